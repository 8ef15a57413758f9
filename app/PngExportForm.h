#pragma once
#include <wx/timer.h>

#include <functional>
#include <string>

#include "app/mainForm.h"

class NetworkViewCanvas;

// The main window of `zarnex --export-png`: opens one plan, runs it, writes
// the first network view's frame as a PNG of the given size and ends the
// program through finished(exit status). Errors go to standard error instead
// of dialogs; a plan that cannot be opened, a run that does not complete, a
// plan without a network view and a file that cannot be written end with
// status 1 and the reason.
class PngExportForm : public mainForm {
 public:
  PngExportForm(const HandlerFactory& factory, std::wstring plan, std::wstring png, wxSize size,
                std::function<void(int status)> finished);

  // Opens the plan and starts its run (call once the window is shown).
  void start();

  void appendPlanOutput(const void* plan, const std::wstring& name, const std::wstring& text) override;
  void showError(const std::wstring& message) override;

 private:
  void onPoll(wxTimerEvent& event);
  void exportView(NetworkViewCanvas& canvas);
  void fail(const std::string& reason);

  std::wstring plan_, png_;
  wxSize size_;
  std::function<void(int)> finished_;
  wxTimer poll_;
  int glTries_ = 0;
  bool completed_ = false;
  bool ended_ = false;
};

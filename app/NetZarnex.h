#pragma once
#include <wx/app.h>
#include <wx/gdicmn.h>

#include <string>
#include <vector>

class mainForm;

// The workbench application:
//   zarnex [--root DIR] [--run] [FILE.xap|FILE.zrx ...]
// finds and prints the program root, loads the colour scheme "Default",
// opens the main window and then the plans and projects named; with --run
// it runs the plan shown last.
//   zarnex [--root DIR] --export-png OUT.png [--size WxH] PLAN.xap
// runs the plan and writes its first network view as a PNG, then ends:
// status 0 when written, else 1 with the reason on standard error.
class NetZarnex : public wxApp {
 public:
  bool OnInit() override;
  // An exception that reached the event loop: shown, and the program goes on
  // with everything open.
  bool OnExceptionInMainLoop() override;
  int OnExit() override;
  int OnRun() override;

 private:
  // Reads the command line; false (after a message) when it is wrong.
  bool readArguments(std::wstring& root, std::vector<std::wstring>& files);

  mainForm* window_ = nullptr;
  std::wstring exportPng_;  // with --export-png: the PNG to write
  int exportWidth_ = 1600, exportHeight_ = 1200;
  int exitStatus_ = 0;
  bool runOpened_ = false;
};

#pragma once
#include <wx/app.h>

#include <string>
#include <vector>

class mainForm;

// The workbench application:
//   zarnex [--root DIR] [FILE.xap|FILE.zrx ...]
// finds and prints the program root, loads the colour scheme "Default",
// opens the main window and then the plans and projects named.
class NetZarnex : public wxApp {
 public:
  bool OnInit() override;
  // An exception that reached the event loop: shown, and the program goes on
  // with everything open.
  bool OnExceptionInMainLoop() override;
  int OnExit() override;

 private:
  // Reads the command line; false (after a message) when it is wrong.
  bool readArguments(std::wstring& root, std::vector<std::wstring>& files);

  mainForm* window_ = nullptr;
};

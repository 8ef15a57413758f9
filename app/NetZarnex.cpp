#include "app/NetZarnex.h"

#include <wx/image.h>
#include <wx/display.h>
#include <wx/msgdlg.h>

#include <clocale>
#include <cstdio>
#include <exception>

#include "app/WindowWidgetFactory.h"
#include "app/mainForm.h"
#include "framework/ParameterWidgetFactory.h"
#include "handlers/HandlerRegistry.h"
#include "io/ColourScheme.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"

namespace {

const char* kUsage = "usage: zarnex [--root DIR] [FILE.xap|FILE.zrx ...]\n";

// wx asserts would open a dialog that nobody answers in a headless run.
void assertToStderr(const wxString& file, int line, const wxString& function, const wxString& condition,
                    const wxString& message) {
  std::fprintf(stderr, "wx assertion failed: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
               line, static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
               static_cast<const char*>(message.utf8_str()));
}

}  // namespace

bool NetZarnex::readArguments(std::wstring& root, std::vector<std::wstring>& files) {
  root = ProgramRoot::fromEnvironment();
  for (int i = 1; i < argc; ++i) {
    const wxString argument = argv[i];
    if (argument == "--root" && i + 1 < argc) {
      root = argv[++i].ToStdWstring();
    } else if (argument.StartsWith("--root=")) {
      root = argument.Mid(7).ToStdWstring();
    } else if (argument == "--help") {
      std::fputs(kUsage, stdout);
      return false;
    } else if (argument.StartsWith("-")) {
      std::fprintf(stderr, "zarnex: unknown option %s\n%s", static_cast<const char*>(argument.utf8_str()), kUsage);
      return false;
    } else {
      files.push_back(argument.ToStdWstring());
    }
  }
  return true;
}

bool NetZarnex::OnInit() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  wxSetAssertHandler(assertToStderr);
  std::wstring root;
  std::vector<std::wstring> files;
  if (!readArguments(root, files)) return false;
  ProgramRoot::set(root);
  std::printf("Zarnex root: %s\n", toNarrow(root).c_str());
  std::fflush(stdout);
  try {
    loadColourScheme(L"Default", colourTable());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Colour scheme \"Default\" not loaded from %s/settings.xml: %s\n", toNarrow(root).c_str(),
                 error.what());
  }
  wxInitAllImageHandlers();
  window_ = new mainForm(handlerRegistry());
  ParameterWidgetFactory::install(std::make_unique<WindowWidgetFactory>(
      window_->controlsPane(), window_->userPanes(), window_->viewHost()));
  window_->SetSize(wxGetClientDisplayRect());  // where no window manager maximises
  window_->Show();
  window_->Maximize();
  if (!files.empty()) CallAfter([this, files] { window_->openFiles(files); });
  return true;
}

int NetZarnex::OnExit() {
  ParameterWidgetFactory::install(nullptr);
  return wxApp::OnExit();
}

bool NetZarnex::OnExceptionInMainLoop() {
  wxString message = "An operation failed";
  try {
    throw;
  } catch (const std::exception& error) {
    message += ": " + wxString::FromUTF8(error.what());
  } catch (...) {
  }
  std::fprintf(stderr, "%s\n", static_cast<const char*>(message.utf8_str()));
  wxMessageBox(message + "\nThe program goes on; nothing open was closed.", "Exception", wxOK | wxICON_INFORMATION);
  return true;
}

wxIMPLEMENT_APP(NetZarnex);

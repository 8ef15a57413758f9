/*
 * Starts the workbench. OnInit sets the locales, sends wx assertions to standard error, reads the
 * command line, records the program root and loads the colour scheme. It then builds either the
 * main window or a form that exports a PNG. Work that needs a running event loop, such as starting
 * the export, opening the named files and running the plan, is queued with CallAfter so that it
 * runs after OnInit returns. The export form's callback stores its status, destroys the window and
 * leaves the loop, and OnRun returns that status in place of the loop's own when it is not 0.
 */
#include "app/NetZarnex.h"

#include <wx/image.h>
#include <wx/display.h>
#include <wx/msgdlg.h>

#include <clocale>
#include <cstdio>
#include <exception>

#include "app/PngExportForm.h"
#include "app/mainForm.h"
#include "framework/ParameterWidgetFactory.h"
#include "handlers/HandlerRegistry.h"
#include "io/ColourScheme.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"
#include "plan/PlanRecovery.h"

namespace {

const char* kUsage =
    "usage: zarnex [--root DIR] [--run] [FILE.xap|FILE.zrx ...]\n"
    "       zarnex [--root DIR] --export-png OUT.png [--size WxH] PLAN.xap\n";

// wx asserts would open a dialog that nobody answers in a headless run.
void assertToStderr(const wxString& file, int line, const wxString& function, const wxString& condition,
                    const wxString& message) {
  // Each assertion becomes one line on standard error and the handler returns, so a run without a
  // user goes on.
  std::fprintf(stderr, "wx assertion failed: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
               line, static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
               static_cast<const char*>(message.utf8_str()));
}

}  // namespace

bool NetZarnex::readArguments(std::wstring& root, std::vector<std::wstring>& files) {
  // The environment gives the default root; every later --root option replaces it, so the last one
  // wins.
  root = ProgramRoot::fromEnvironment();
  for (int i = 1; i < argc; ++i) {
    const wxString argument = argv[i];
    // A --root with no value after it fails this test and the next one, so it ends in the
    // unknown-option branch and the program does not start.
    if (argument == "--root" && i + 1 < argc) {
      root = argv[++i].ToStdWstring();
    } else if (argument.StartsWith("--root=")) {
      // Mid(7) skips the seven characters of "--root=", so "--root=/opt/z" gives "/opt/z".
      root = argument.Mid(7).ToStdWstring();
    } else if (argument == "--export-png" && i + 1 < argc) {
      exportPng_ = argv[++i].ToStdWstring();
    } else if (argument == "--size" && i + 1 < argc) {
      const wxString size = argv[++i];
      long width = 0, height = 0;
      // "800x600" gives 800 and 600; "800" has nothing after the 'x', so ToLong fails and the size
      // is refused, as is "0x600" or "20000x10".
      if (!size.BeforeFirst('x').ToLong(&width) || !size.AfterFirst('x').ToLong(&height) || width < 1 ||
          height < 1 || width > 16384 || height > 16384) {
        std::fprintf(stderr, "zarnex: --size takes WIDTHxHEIGHT (1 to 16384 pixels each), not %s\n",
                     static_cast<const char*>(size.utf8_str()));
        return false;
      }
      exportWidth_ = int(width);
      exportHeight_ = int(height);
    } else if (argument == "--run") {
      runOpened_ = true;
    } else if (argument == "--help") {
      std::fputs(kUsage, stdout);
      // Returning false makes OnInit fail, so --help ends the program without opening a window.
      return false;
    } else if (argument.StartsWith("-")) {
      std::fprintf(stderr, "zarnex: unknown option %s\n%s", static_cast<const char*>(argument.utf8_str()), kUsage);
      return false;
    } else {
      files.push_back(argument.ToStdWstring());
    }
  }
  // The export uses files.front(), so it needs exactly one file; none or several is an error.
  if (!exportPng_.empty() && files.size() != 1) {
    std::fprintf(stderr, "zarnex: --export-png takes one plan file\n%s", kUsage);
    return false;
  }
  return true;
}

bool NetZarnex::OnInit() {
  // The user's locale is set for every category, then numbers go back to "C" so that they are read
  // and written with '.' whatever the user's language.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  wxSetAssertHandler(assertToStderr);
  std::wstring root;
  std::vector<std::wstring> files;
  if (!readArguments(root, files)) return false;
  ProgramRoot::set(root);
  std::printf("Zarnex root: %s\n", toNarrow(root).c_str());
  // Flushed so that the root line appears at once even when standard output is a pipe or a file.
  std::fflush(stdout);
  try {
    // A scheme that fails to load is reported and the program goes on with the colour table as it
    // stands.
    loadColourScheme(L"Default", colourTable());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Colour scheme \"Default\" not loaded from %s/settings.xml: %s\n", toNarrow(root).c_str(),
                 error.what());
  }
  wxInitAllImageHandlers();
  if (exportPng_.empty()) {
    window_ = new mainForm(handlerRegistry());
  } else {
    // The callback runs when the export ends: it keeps the status for OnRun, then closes the
    // window and the loop.
    window_ = new PngExportForm(handlerRegistry(), files.front(), exportPng_, wxSize(exportWidth_, exportHeight_),
                                [this](int status) {
                                  exitStatus_ = status;
                                  window_->Destroy();
                                  ExitMainLoop();
                                });
  }
  ParameterWidgetFactory::install(window_->widgetFactory());
  // The window first takes the display's client area; Maximize alone has no effect where no window
  // manager maximises.
  window_->SetSize(wxGetClientDisplayRect());  // where no window manager maximises
  window_->Show();
  window_->Maximize();
  window_->resetLayout();
  // Only the export form is a PngExportForm; it starts once the loop runs and never keeps recovery
  // copies or opens other files.
  if (auto* exporter = dynamic_cast<PngExportForm*>(window_)) {
    CallAfter([exporter] { exporter->start(); });
  } else {
    window_->keepRecoveryCopies(PlanRecovery::defaultFolder());
    if (!files.empty())
      CallAfter([this, files] {
        window_->openFiles(files);
        // Runs after openFiles, so the plan that is current is the one opened last.
        if (runOpened_) window_->runCurrentPlan();
      });
  }
  return true;
}

int NetZarnex::OnRun() {
  const int status = wxApp::OnRun();
  // An exitStatus_ of 0 means no export set one, so the loop's own status is returned.
  return exitStatus_ ? exitStatus_ : status;
}

int NetZarnex::OnExit() {
  // The widget factory is dropped here, while the application still exists.
  ParameterWidgetFactory::install(nullptr);
  return wxApp::OnExit();
}

bool NetZarnex::OnExceptionInMainLoop() {
  wxString message = "An operation failed";
  try {
    // Rethrowing the current exception lets its type be tested; an exception not derived from
    // std::exception keeps the general message.
    throw;
  } catch (const std::exception& error) {
    message += ": " + wxString::FromUTF8(error.what());
  } catch (...) {
  }
  std::fprintf(stderr, "%s\n", static_cast<const char*>(message.utf8_str()));
  wxMessageBox(message + "\nThe program goes on; nothing open was closed.", "Exception", wxOK | wxICON_INFORMATION);
  // Returning true keeps the event loop running after the message.
  return true;
}

wxIMPLEMENT_APP(NetZarnex);

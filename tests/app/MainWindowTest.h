#pragma once
#include <gtest/gtest.h>
#include <wx/app.h>

#include "app/mainForm.h"
#include "handlers/HandlerRegistry.h"

// A test with a shown main window of type Form (mainForm or a subclass),
// destroyed after the test, and its menu commands.
template <typename Form = mainForm>
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : frame(new Form) { frame->Show(); }
  ~MainWindowTest() override {
    frame->Destroy();
    wxTheApp->ProcessIdle();
  }
  // Runs the command as its menu item or tool does.
  void command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
  }

  Form* frame;
};

// The plain main window, made with the program's handlers.
class PlainMainForm : public mainForm {
 public:
  PlainMainForm() : mainForm(handlerRegistry()) {}
};

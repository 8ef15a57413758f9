// Details of the main window: Run, Pause and Stop enabled as the shown plan
// allows, an About window that closes with its button or Esc, catalogue
// submenus without an entry disabled.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include <memory>
#include <string>

#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"
#include "app/HandlerMenus.h"
#include "app/ToolTable.h"
#include "app/mainForm.h"
#include "tests/app/MainWindowTest.h"
#include "framework/HandlerCatalogue.h"
#include "handlers/HandlerRegistry.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace {

// Fixture on the plain main form, with the frame and the `command` helper that chooses a menu or
// tool item by id.
class WindowDetailsTest : public MainWindowTest<PlainMainForm> {
 protected:
  // Run, Pause, Stop: "1" enabled, "0" disabled, on the toolbar and in the menu alike.
  std::string runCommands() {
    // The planner's current state is pushed to the frame first, so the tools and menu items
    // reflect it before they are read.
    frame->showPlanState(frame->planner().current());
    std::string states;
    for (int id : {ID_RUN, ID_PAUSE, ID_STOP}) {
      const bool tool = frame->toolBarOf(id)->GetToolEnabled(id);
      // The menu item must agree with the tool for each id. The returned string is built from the
      // toolbar alone.
      EXPECT_EQ(frame->GetMenuBar()->IsEnabled(id), tool) << id;
      states += tool ? "1" : "0";
    }
    return states;
  }

  // Folder for the plan files a test writes. It lives as long as the fixture, so opened files stay
  // in place while the test runs.
  TempDir dir;
};

// Expected states: no plan gives "000", and an opened plan gives "100". Running gives "011", so
// Run is disabled. Pausing gives "101", so Run can resume and Stop stays usable. Stopping returns
// to "100". The one-handler plan is the one the command-line tests see still running after 10
// steps, so it is still running when Pause and Stop are checked.
TEST_F(WindowDetailsTest, PauseAndStopOnlyWhileAPlanRuns) {
  EXPECT_EQ(runCommands(), "000") << "no plan";
  frame->openFiles({toWide(dir.write("endless.xap", "<XAP><HANDLERS><HANDLER INDEX=\"1\" TYPE=\"3\" "
                                                    "DESCRIPTION=\"DFS\"/></HANDLERS></XAP>"))});
  EXPECT_EQ(runCommands(), "100");
  command(ID_RUN);
  EXPECT_EQ(runCommands(), "011");
  command(ID_PAUSE);
  EXPECT_EQ(runCommands(), "101");
  command(ID_STOP);
  EXPECT_EQ(runCommands(), "100");
}

TEST_F(WindowDetailsTest, TheAboutWindowClosesWithItsButtonAndEsc) {
  // The About window is located among the frame's children by its title; the last match wins.
  command(wxID_ABOUT);
  wxDialog* about = nullptr;
  for (wxWindow* window : frame->GetChildren())
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->GetTitle() == "About") about = dialog;
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->GetEscapeId(), wxID_CLOSE) << "Esc presses Close";
  auto* close = dynamic_cast<wxButton*>(about->FindWindow(wxID_CLOSE));
  ASSERT_NE(close, nullptr);
  // The press is sent to the Close button itself, as a click on it would be.
  wxCommandEvent press(wxEVT_BUTTON, wxID_CLOSE);
  press.SetEventObject(close);
  close->ProcessWindowEvent(press);
  // Idle processing runs wxWidgets' deferred deletion of closed windows, so the children scanned
  // next no longer hold a dialog that was only closed.
  wxTheApp->ProcessIdle();
  for (wxWindow* window : frame->GetChildren())
    EXPECT_FALSE(dynamic_cast<wxDialog*>(window) && window->GetLabel() == "About");
}

// A submenu is enabled exactly when an entry below it can be chosen.
bool checkSubmenus(const wxMenu& menu) {
  // The function returns whether any item below `menu`, at any depth, can be chosen. An empty menu
  // returns false.
  bool any = false;
  for (const wxMenuItem* item : menu.GetMenuItems()) {
    // For a submenu, usability comes from recursion, so every nested submenu is checked even after
    // a usable entry has already been found at this level.
    const bool usable = item->IsSubMenu() ? checkSubmenus(*item->GetSubMenu()) : item->IsEnabled();
    if (item->IsSubMenu()) {
      EXPECT_EQ(item->IsEnabled(), usable) << item->GetItemLabelText();
    }
    any = any || usable;
  }
  return any;
}

TEST_F(WindowDetailsTest, CatalogueSubmenusWithoutEntriesAreDisabled) {
  // Each group's menu is built outside any menu bar with a no-op callback. unique_ptr owns it,
  // since no bar would delete it. Only the nested checks matter; the top-level result is dropped.
  const HandlerCatalogue catalogue = buildCatalogue(handlerRegistry());
  for (int group = 0; group < HandlerCatalogue::kGroupCount; ++group) {
    SCOPED_TRACE(group);
    std::unique_ptr<wxMenu> menu(buildGroupMenu(catalogue.group(group), handlerRegistry(), [](int) {}));
    checkSubmenus(*menu);
  }
}

}  // namespace

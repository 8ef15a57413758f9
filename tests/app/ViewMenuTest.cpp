// The View menu shows every pane again, also one closed with its own button,
// and Reset Layout returns to the layout the window was built with.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

#include <string>

#include "app/ToolTable.h"
#include "app/ViewMenu.h"
#include "app/mainForm.h"
#include "tests/app/MainWindowTest.h"
#include "handlers/HandlerRegistry.h"

namespace {

// Fixture on the plain main form. It supplies `frame` and `command`, which the tests below use to
// reach the window and choose menu items.
class ViewMenuTest : public MainWindowTest<PlainMainForm> {
 protected:
  // The check mark is read only after the frame has processed a menu-open event. The test
  // therefore sees the state the frame gives the item when the View menu opens, not a state left
  // over from an earlier change.
  bool checked(int id) {
    wxMenuEvent open(wxEVT_MENU_OPEN);
    frame->ProcessWindowEvent(open);
    return frame->GetMenuBar()->FindItem(id)->IsChecked();
  }

};

// The test covers every pane that is not a toolbar. Each must have a View item. Closing it as its
// own button does must only hide it and clear the check mark. Choosing the item must then show the
// pane and check the item again.
TEST_F(ViewMenuTest, EveryPaneClosedByItsButtonComesBackFromTheViewMenu) {
  wxAuiPaneInfoArray& panes = frame->aui().GetAllPanes();
  int listed = 0;
  for (size_t i = 0; i < panes.GetCount(); ++i) {
    if (panes[i].IsToolbar()) continue;
    const wxString name = panes[i].name;
    SCOPED_TRACE(name.ToStdString());
    const int item = ViewMenu::itemOf(name);
    ASSERT_NE(item, wxNOT_FOUND);
    ASSERT_NE(frame->GetMenuBar()->FindItem(item), nullptr);
    ++listed;
    // The close event is processed before ClosePane runs, in the order a click on the pane's
    // button produces.
    wxAuiManagerEvent close(wxEVT_AUI_PANE_CLOSE);  // its own close button
    close.SetManager(&frame->aui());
    close.SetPane(&frame->aui().GetPane(name));
    frame->ProcessWindowEvent(close);
    frame->aui().ClosePane(frame->aui().GetPane(name));
    frame->aui().Update();
    // A pane that is only hidden keeps its window; a null window here would mean the pane was
    // destroyed.
    EXPECT_NE(frame->aui().GetPane(name).window, nullptr) << "only hidden";
    EXPECT_FALSE(checked(item));
    command(item);
    EXPECT_TRUE(frame->aui().GetPane(name).IsShown());
    EXPECT_TRUE(checked(item));
  }
  // Only panes that passed the checks above are counted, so this also fails when a pane is added
  // or dropped.
  EXPECT_EQ(listed, 12);
}

TEST_F(ViewMenuTest, ResetLayoutBringsBackTheDefaultLayout) {
  wxAuiManager& aui = frame->aui();
  // The dock direction is taken before anything moves, so the reset can be compared with the
  // layout the window was built with.
  const int controlsDock = aui.GetPane("paneControls").dock_direction;
  // Each item toggles its pane. paneControls and paneOutput, shown by default, are hidden.
  // paneTextures, hidden at start, is shown.
  command(ViewMenu::itemOf("paneControls"));
  command(ViewMenu::itemOf("paneOutput"));
  command(ViewMenu::itemOf("paneTextures"));
  ASSERT_TRUE(aui.GetPane("paneTextures").IsShown());
  // Floating and docking at the bottom only change the pane info; Update applies them before the
  // reset.
  aui.GetPane("paneProject").Float();
  aui.GetPane("paneStreams").Bottom();
  aui.Update();
  command(ID_RESET_LAYOUT);
  for (const char* name : {"paneControls", "paneOutput", "paneProject", "paneStreams"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(aui.GetPane(name).IsShown());
    EXPECT_TRUE(aui.GetPane(name).IsDocked());
  }
  EXPECT_EQ(aui.GetPane("paneControls").dock_direction, controlsDock);
  // paneStreams was moved to the bottom above, so this checks that the reset puts it back on the
  // right.
  EXPECT_EQ(aui.GetPane("paneStreams").dock_direction, wxAUI_DOCK_RIGHT);
  EXPECT_FALSE(aui.GetPane("paneTextures").IsShown()) << "panes of rare use start hidden";
}

}  // namespace

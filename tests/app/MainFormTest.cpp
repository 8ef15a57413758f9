// The main window in the process, on the display of the test run: panes,
// tools, the View menu, command routing, runs driven from idle time, tabs.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <clocale>
#include <string>
#include <vector>

#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"
#include "app/OutputPane.h"
#include "app/ViewsArea.h"
#include "app/mainForm.h"
#include "tests/app/MainWindowTest.h"
#include "framework/ParameterWidgetFactory.h"
#include "handlers/HandlerRegistry.h"
#include "io/ColourScheme.h"
#include "io/ProgramRoot.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace {

// The main window with its error dialogs recorded instead of shown.
class RecordingForm : public mainForm {
 public:
  // Every error is also appended to the output pane followed by a newline, which is where the
  // malformed-plan test finds the file name.
  RecordingForm() : mainForm(handlerRegistry()) {}
  void showError(const std::wstring& message) override {
    errors.push_back(message);
    appendOutput(message + L"\n");
  }
  std::vector<std::wstring> errors;
};

class MainFormTest : public MainWindowTest<RecordingForm> {
 protected:
  // Returns the whole text of the output pane, which keeps growing across the test.
  std::string output() {
    auto* pane = dynamic_cast<OutputPane*>(frame->aui().GetPane("paneOutput").window);
    return pane->GetValue().ToStdString();
  }
  // Idle passes until no plan is running any more (at most a few seconds of steps).
  void runToIdle() {
    for (int pass = 0; pass < 2000; ++pass) {
      bool running = false;
      // A plan counts as running while any planner panel reports it. The loop returns as soon as
      // none does; after 2000 idle passes it gives up silently and leaves the outcome to the
      // caller's assertions.
      for (AnalysisPlannerPanel* panel : frame->planner().panels()) running = running || panel->isRunning();
      if (!running) return;
      wxTheApp->ProcessIdle();
    }
  }
  // Writes a plan file holding only the given handler elements and no streams, with the file name
  // as the plan's NAME; the returned path is wide for openFiles.
  std::wstring writePlan(const std::string& name, const std::string& handlers) {
    return toWide(dir.write(name, "<XAP version=\"1.0\"><INFO NAME=\"" + name + "\"/><HANDLERS>" + handlers +
                                      "</HANDLERS><STREAMS/></XAP>"));
  }

  TempDir dir;
};

// IsShown is the AUI manager's flag and IsShownOnScreen the window's real state, so both must
// match the table; toolbars carry empty captions.
TEST_F(MainFormTest, EveryPaneAndToolbarHasItsCaptionAndThePanesOfOrdinaryWorkShow) {
  const struct {
    const char* name;
    const char* caption;
    bool shown;
  } panes[] = {{"paneAnalysisPlanner", "Analysis Planner", true},
               {"paneControls", "Controls", true},
               {"paneOutput", "Output", true},
               {"panePortData", "Output Port Data", true},
               {"paneProject", "Project", true},
               {"paneStreams", "Streams", true},
               {"paneViews", "Views", false},  // shows while the plan has viewers
               {"paneProperties", "Properties", false},
               {"paneTexPreview", "Texture Preview", false},
               {"paneTextures", "Textures", false},
               {"paneStructureEditor", "Structure Editor", false},
               {"paneHierarchyEditor", "Hierarchy Editor", false},
               {"paneToolBarGeneral", "", true},
               {"paneToolBarPivot", "", true},
               {"paneToolBarPlane", "", true},
               {"paneToolBarDisplay", "", true},
               {"paneToolBarSelection", "", true},
               {"paneToolBarZoom", "", true},
               {"paneToolBarEdit", "", true}};
  for (const auto& p : panes) {
    SCOPED_TRACE(p.name);
    wxAuiPaneInfo& pane = frame->aui().GetPane(p.name);
    ASSERT_TRUE(pane.IsOk());
    EXPECT_EQ(pane.IsShown(), p.shown);
    EXPECT_EQ(pane.window->IsShownOnScreen(), p.shown);
    EXPECT_EQ(pane.caption.ToStdString(), p.caption);
  }
  EXPECT_EQ(frame->GetTitle().ToStdString(), "Brenlow net.Zarnex");
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 4);
}

// The plan canvas and the views area take most of the window at common
// screen sizes, neither less than a quarter.
TEST_F(MainFormTest, TheCanvasAndTheViewsTakeMostOfTheWindow) {
  // With the window's own factory installed, the plan's single handler gets a page in the views
  // area, the precondition the assertion below checks.
  ParameterWidgetFactory::install(frame->widgetFactory());
  frame->openFiles({writePlan("tree.xap", "<HANDLER INDEX=\"1\" TYPE=\"23\" DESCRIPTION=\"Tree\"/>")});
  wxTheApp->ProcessIdle();
  ASSERT_EQ(frame->viewsArea().GetPageCount(), 1u);
  for (const wxSize screen : {wxSize(1920, 1200), wxSize(1366, 768)}) {
    SCOPED_TRACE(screen.x);
    frame->SetSize(screen);
    // resetLayout follows each resize, so both screen sizes are measured in the default
    // arrangement.
    frame->resetLayout();
    wxTheApp->ProcessIdle();
    const wxSize client = frame->GetClientSize();
    // Areas are compared as fractions of the client area. For example, in a 1000 × 800 client, a
    // 600 × 400 pane with a 20-pixel caption counts as 600 × 420 / 800000 = 0.315.
    const double whole = double(client.x) * client.y;
    const int caption = frame->aui().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    // A pane's part of the window: its window and its caption bar.
    auto part = [&](const char* name) {
      const wxRect rect = frame->aui().GetPane(name).rect;
      return double(rect.width) * (rect.height + caption) / whole;
    };
    const double canvas = part("paneAnalysisPlanner"), views = part("paneViews");
    EXPECT_GE(canvas + views, 0.70) << canvas << " + " << views;
    EXPECT_GE(canvas, 0.25);
    EXPECT_GE(views, 0.25);
  }
  // The plan is closed and the factory removed while the frame still exists; the fixture destroys
  // the frame afterwards.
  frame->planner().closeCurrent();
  ParameterWidgetFactory::install(nullptr);
}

// toolBarOf must find the toolbar holding each id; six tools start toggled on and three off.
TEST_F(MainFormTest, ToolsStartInTheirStatesAndCarryTheirTexts) {
  const struct {
    int id;
    bool toggled;
  } tools[] = {{1007, true}, {1003, true}, {1018, true}, {1022, true}, {1020, true}, {1021, true},
               {1004, false}, {1023, false}, {1010, false}};
  for (const auto& t : tools) {
    SCOPED_TRACE(t.id);
    wxAuiToolBar* bar = frame->toolBarOf(t.id);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetToolToggled(t.id), t.toggled);
  }
  EXPECT_EQ(frame->toolBarOf(1042)->GetToolShortHelp(1042).ToStdString(), "Stop Algorithm");
  EXPECT_EQ(frame->toolBarOf(1029)->GetToolShortHelp(1029).ToStdString(), "Zoom Out");
}

TEST_F(MainFormTest, TheViewMenuTogglesPanesAndShowsTheirVisibility) {
  // Each command flips the Output pane, so the second call brings it back.
  command(1044);
  EXPECT_FALSE(frame->aui().GetPane("paneOutput").IsShown());
  command(1044);
  EXPECT_TRUE(frame->aui().GetPane("paneOutput").IsShown());

  frame->aui().GetPane("paneStreams").Hide();  // as its own close button does
  frame->aui().Update();
  // The check marks are refreshed when the menu opens, so this event is sent before they are read.
  wxMenuEvent open(wxEVT_MENU_OPEN);
  frame->ProcessWindowEvent(open);
  EXPECT_FALSE(frame->GetMenuBar()->FindItem(1047)->IsChecked());
  EXPECT_TRUE(frame->GetMenuBar()->FindItem(1044)->IsChecked());
  EXPECT_FALSE(frame->GetMenuBar()->FindItem(1043)->IsChecked()) << "Properties starts hidden";
}

TEST_F(MainFormTest, RunCommandsReachTheActivePlanWhichRunsFromIdleTime) {
  // Two empty plans are opened together, and the later one becomes current.
  const std::wstring first = writePlan("first.xap", "");
  const std::wstring second = writePlan("second.xap", "");
  frame->openFiles({first, second});
  ASSERT_EQ(frame->planner().panels().size(), 2u);
  EXPECT_EQ(frame->planner().current(), frame->planner().panels()[1]);

  // The run command reaches only the current plan and advances during idle passes, so runToIdle is
  // needed before the output holds the completion message.
  command(1040);
  runToIdle();
  EXPECT_NE(output().find("Performing Analysis:\n"), std::string::npos);
  EXPECT_NE(output().find("Analysis completed in "), std::string::npos);
  command(1028);  // a view command with no view open: nothing happens
}

TEST_F(MainFormTest, ClosingARunningPlanStopsItsRunFirst) {
  // One idle pass must leave this plan still running. Closing it must then stop the run, log the
  // termination and remove its panel.
  frame->openFiles({writePlan("endless.xap", "<HANDLER INDEX=\"1\" TYPE=\"3\" DESCRIPTION=\"DFS\"/>")});
  command(1040);
  wxTheApp->ProcessIdle();
  ASSERT_TRUE(frame->planner().current()->isRunning());
  command(ID_CLOSE_PLAN);
  EXPECT_TRUE(frame->planner().panels().empty());
  EXPECT_NE(output().find("Analysis terminated by user ("), std::string::npos);
  wxTheApp->ProcessIdle();  // no step reaches the closed plan
}

TEST_F(MainFormTest, AMalformedPlanIsReportedAndTheOthersOpen) {
  // A truncated file fails to parse. The error is recorded once and names the file, while the
  // well-formed plan still opens.
  const std::wstring broken = toWide(dir.write("broken.xap", "<XAP"));
  const std::wstring good = writePlan("good.xap", "");
  frame->openFiles({broken, good});
  ASSERT_EQ(frame->planner().panels().size(), 1u);
  ASSERT_EQ(frame->errors.size(), 1u);
  EXPECT_NE(output().find("broken.xap: Error: unable to parse file..."), std::string::npos);
}

TEST_F(MainFormTest, EditingTheNameMarksTheTabModified) {
  frame->openFiles({writePlan("named.xap", "")});
  AnalysisPlannerPanel* panel = frame->planner().current();
  EXPECT_EQ(panel->tabLabel().ToStdString(), "named.xap");
  // The tab shows the file name, not the plan's name, so renaming changes only the modified mark.
  panel->name = L"Renamed";
  panel->setModified(true);
  auto* notebook = dynamic_cast<wxAuiNotebook*>(panel->GetParent());
  ASSERT_NE(notebook, nullptr);
  EXPECT_EQ(notebook->GetPageText(0).ToStdString(), "named.xap*");
  // Writing the plan to its own path clears the trailing '*'.
  panel->writePlan(panel->path);
  EXPECT_EQ(notebook->GetPageText(0).ToStdString(), "named.xap");
}

TEST_F(MainFormTest, ApplyDeletesExactlyTheTexturesMarkedRemoved) {
  wxWindow* pane = frame->aui().GetPane("paneTextures").window;
  wxGrid* grid = nullptr;
  for (wxWindow* child : pane->GetChildren())
    if (!grid) grid = dynamic_cast<wxGrid*>(child);
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetNumberRows(), 6);
  grid->SelectRow(1);
  // Passing true adds row 3 to the selection instead of replacing row 1.
  grid->SelectRow(3, true);
  wxCommandEvent remove(wxEVT_BUTTON, ID_TEXTURE_REMOVE);
  frame->ProcessWindowEvent(remove);
  // Remove only marks the selected rows; Apply then deletes them, leaving the other four in their
  // order.
  EXPECT_EQ(grid->GetNumberRows(), 6) << "marked, not yet removed";
  wxCommandEvent apply(wxEVT_BUTTON, ID_TEXTURE_APPLY);
  frame->ProcessWindowEvent(apply);
  ASSERT_EQ(grid->GetNumberRows(), 4);
  const char* kept[] = {"P1.jp2", "N1.jp2", "H1.jp2", "eye.jp2"};
  // EndsWith is used because each cell holds a path that ends in the file name.
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(grid->GetCellValue(row, 1).EndsWith(kept[row])) << row;
}

// The application of the test program: wx initialised without a main window.
class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

// Test flags are parsed first, so wx sees argv without them; wx then starts without an event loop,
// and a failed start returns 2.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new TestApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  // Set after wx starts, so numbers print and parse with '.' whatever locale wx set.
  std::setlocale(LC_NUMERIC, "C");
  // wx assertions become test failures instead of dialogs, which is what the panel test relies on.
  wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                        const wxString& message) {
    ADD_FAILURE() << "wx assertion " << file << ":" << line << " " << condition << " " << message;
  });
  // Resources are looked up under the build directory, and the Default colour scheme is loaded
  // before any window is made.
  ProgramRoot::set(toWide(ZARNEX_BUILD_DIR));
  loadColourScheme(L"Default", colourTable());
  // Image handlers are needed to read and write the PNG files used by export and the image checks.
  wxInitAllImageHandlers();
  const int result = RUN_ALL_TESTS();
  // OnExit runs before wxEntryCleanup, pairing with the wxEntryStart above.
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}

// Parameter widgets in the real main window: typed slider values, refused
// texts and failures shown instead of thrown, the integer grid, the Controls
// pane following the current plan and the selection, floating panes.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/settings.h>

#include <memory>
#include <string>

#include "app/AnalysisPlanner.h"
#include "app/AnalysisPlannerPanel.h"
#include "app/UserPanel.h"
#include "app/mainForm.h"
#include "app/parameterContainer.h"
#include "app/parameterQuickIntArray.h"
#include "app/parameterSlider.h"
#include "framework/ParameterWidgetFactory.h"
#include "handlers/HandlerRegistry.h"
#include "handlers/parameters/ZarnDoubleSliderParameter.h"
#include "handlers/parameters/ZarnUserDefinedVector.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"
#include "tests/TempDir.h"

namespace {

class ParameterPanesTest : public ::testing::Test {
 protected:
  // Shows the window before installing its widget factory as the global one; the destructor undoes
  // both in reverse order.
  ParameterPanesTest() : frame(new mainForm(handlerRegistry())) {
    frame->Show();
    ParameterWidgetFactory::install(frame->widgetFactory());
  }
  ~ParameterPanesTest() override {
    frame->Destroy();
    // Destroy only schedules deletion of a top-level window, so an idle pass is needed to actually
    // delete it before the factory is uninstalled.
    wxTheApp->ProcessIdle();
    ParameterWidgetFactory::install(nullptr);
  }

  // Opens a plan of a threshold slider (handler 1) and a user vector (handler 2).
  AnalysisPlannerPanel& openPlan(const std::string& name) {
    // Handler 1 ranges from 0 to 1 with default 0.5 in 100 steps; handler 2 has no context. The
    // file name becomes the prefix of each pane caption, as in "first.xap: Threshold".
    const std::string path =
        dir.write(name,
                  "<XAP version=\"1.0\"><INFO NAME=\"p\"/><HANDLERS>"
                  "<HANDLER INDEX=\"1\" TYPE=\"16\" DESCRIPTION=\"Threshold\"><CONTEXT>"
                  "<MIN><OBJECT TYPE=\"15\" VALUE=\"0\"/></MIN><MAX><OBJECT TYPE=\"15\" VALUE=\"1\"/></MAX>"
                  "<DEFAULT><OBJECT TYPE=\"15\" VALUE=\"0.5\"/></DEFAULT>"
                  "<STEPS><OBJECT TYPE=\"17\" VALUE=\"100\"/></STEPS></CONTEXT></HANDLER>"
                  "<HANDLER INDEX=\"2\" TYPE=\"26\" DESCRIPTION=\"Clusters\"/>"
                  "</HANDLERS><STREAMS/></XAP>");
    frame->openFiles({toWide(path)});
    // Lets the work queued by opening the file run before the current plan is read.
    wxTheApp->ProcessIdle();
    return *frame->planner().current();
  }
  // Takes the handler's first container; the reference dynamic_cast throws std::bad_cast if it is
  // not a parameterContainer.
  static parameterContainer& containerOf(const ZarnHandler& handler) {
    return dynamic_cast<parameterContainer&>(*handler.parameterContainers().front());
  }
  // ChangeValue sets the text without sending wxEVT_TEXT, so only the synthetic Enter event,
  // handled at once, makes the widget read the typed text.
  static void typeInto(wxTextCtrl* text, const wxString& typed) {
    text->ChangeValue(typed);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, text->GetId());
    enter.SetEventObject(text);
    text->ProcessWindowEvent(enter);
  }

  TempDir dir;
  mainForm* frame;
};

// Here 50 split into 1000 steps gives a step of 0.05. The start value 10 sits at 10 / 0.05 = 200,
// and the three decimals give "10.000".
TEST_F(ParameterPanesTest, SliderTakesTypedValuesSnappedToTheNearestStep) {
  ZarnDoubleSliderParameter handler(nullptr, nullptr, 0, 0);
  auto& slider = dynamic_cast<parameterSlider&>(handler.slider());
  slider.setup(3, 1000, 0.0, 50.0, 0.0, 10.0);
  EXPECT_EQ(slider.position(), 200);
  EXPECT_EQ(slider.valueText()->GetValue(), "10.000");
  EXPECT_EQ(slider.slider()->GetToolTipText(), "Range 0.000 to 50.000 in 1000 steps");

  struct Case {
    const char* typed;
    int position;
    const char* shown;
    bool refused;
  };
  // Each typed value is divided by the step and rounded: 12.52 gives 250.4, so 250 and "12.500";
  // 12.53 gives 250.6, so 251. Values outside the range clamp to 0 or 1000. Unparsable text leaves
  // the position alone, keeps the typed text and sets refused; "1e1" is read as 10.
  const Case cases[] = {
      {"12.5", 250, "12.500", false}, {"12.52", 250, "12.500", false}, {"12.53", 251, "12.550", false},
      {"-7", 0, "0.000", false},      {"80", 1000, "50.000", false},   {"abc", 1000, "abc", true},
      {"", 1000, "", true},           {"3x", 1000, "3x", true},        {"1e1", 200, "10.000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeInto(slider.valueText(), c.typed);
    EXPECT_EQ(slider.position(), c.position);
    EXPECT_EQ(slider.slider()->GetValue(), c.position);
    EXPECT_EQ(slider.valueText()->GetValue(), c.shown);
    EXPECT_EQ(slider.refused(), c.refused);
    // The handler's stored value follows the slider after every case, so refused texts keep the
    // last accepted value.
    EXPECT_DOUBLE_EQ(ZarnDoubleSliderParameter::kValue.read(handler.context()), slider.value());
  }
}

// With zero steps the slider is disabled and holds its minimum: both the start value 1.5 and the
// typed 1.7 give 1.0.
TEST_F(ParameterPanesTest, SliderWithoutStepsStaysAtItsMinimum) {
  ZarnDoubleSliderParameter handler(nullptr, nullptr, 0, 0);
  auto& slider = dynamic_cast<parameterSlider&>(handler.slider());
  slider.setup(2, 0, 1.0, 2.0, 1.0, 1.5);
  EXPECT_FALSE(slider.slider()->IsEnabled());
  EXPECT_EQ(slider.valueText()->GetValue(), "1.00");
  typeInto(slider.valueText(), "1.7");
  EXPECT_DOUBLE_EQ(slider.value(), 1.0);
  EXPECT_EQ(slider.valueText()->GetValue(), "1.00");
}

// The container has no owner, yet the typed 0.5 still moves the slider to step 5 of 10. The
// failure to hand the value on is recorded on the container and no exception is raised.
TEST_F(ParameterPanesTest, AChangeWithoutOwnerIsShownNotThrown) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(nullptr);
  auto& slider = dynamic_cast<parameterSlider&>(widgets.createSlider(*container, L"Value:"));
  slider.setup(1, 10, 0.0, 1.0, 0.0, 0.0);
  EXPECT_NO_THROW(typeInto(slider.valueText(), "0.5"));
  EXPECT_EQ(parameterContainer::of(*container).failure(), L"Parameter owner is not specified!");
  EXPECT_EQ(slider.position(), 5);
}

TEST_F(ParameterPanesTest, IntegerGridRefusesTextsSortsAndClears) {
  ZarnUserDefinedVector handler(nullptr, nullptr, 0, 0);
  auto& list = dynamic_cast<parameterQuickIntArray&>(handler.list());
  // VectorInt is indexed from 1 here, so a size of 2 gives the elements 1 and 2.
  VectorInt values(2);
  values[1] = 4;
  values[2] = 7;
  list.loadVector(values);
  wxGrid* grid = list.grid();
  // Renders each row as "label=value "; the last row, labelled "*", is the empty row for
  // appending.
  auto rows = [grid] {
    std::string shown;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
      shown += (grid->GetRowLabelValue(row) + "=" + grid->GetCellValue(row, 0) + " ").ToStdString();
    return shown;
  };
  auto stored = [&handler] {
    std::string text;
    const VectorInt& vector = *ZarnUserDefinedVector::kVec.object(*handler.context());
    for (int k = 1; k <= vector.size(); ++k) text += std::to_string(vector[k]) + " ";
    return text;
  };
  EXPECT_EQ(rows(), "1=4 2=7 *= ");

  // A non-integer edit is vetoed in the changing event, and the refusal text is stored on the
  // list.
  wxGridEvent changing(grid->GetId(), wxEVT_GRID_CELL_CHANGING, grid, 0, 0);
  changing.SetString("abc");
  grid->ProcessWindowEvent(changing);
  EXPECT_FALSE(changing.IsAllowed());
  EXPECT_EQ(list.refusal(), "\"abc\" is not an integer: not taken");

  // Editing row 2, the "*" row, appends a new element 3; a later accepted edit clears the previous
  // refusal.
  list.editCell(2, "12");
  EXPECT_EQ(rows(), "1=4 2=7 3=12 *= ");
  EXPECT_TRUE(list.refusal().empty());
  list.editCell(0, "x");
  EXPECT_EQ(rows(), "1=4 2=7 3=12 *= ");
  EXPECT_EQ(stored(), "4 7 12 ");
  // Replaces 7 with -2; sorting then reorders both the grid and the stored vector to -2 4 12.
  list.editCell(1, "-2");
  list.sort();
  EXPECT_EQ(rows(), "1=-2 2=4 3=12 *= ");
  EXPECT_EQ(stored(), "-2 4 12 ");
  // An empty text deletes the row, so -2 is removed and the labels renumber.
  list.editCell(0, "");
  EXPECT_EQ(rows(), "1=4 2=12 *= ");
  list.clearAll();
  EXPECT_EQ(rows(), "*= ");
  EXPECT_EQ(stored(), "");
}

// A placed container is visible in the Controls pane but collapsed, with its shown flag off, until
// its handler is selected.
TEST_F(ParameterPanesTest, ControlsPaneShowsTheCurrentPlansContainersAndTheSelection) {
  AnalysisPlannerPanel& first = openPlan("first.xap");
  parameterContainer& threshold = containerOf(*first.handlers().at(1));
  EXPECT_TRUE(threshold.placed());
  EXPECT_TRUE(threshold.IsShown());
  EXPECT_FALSE(threshold.shown());
  EXPECT_EQ(threshold.paneCaption(), L"first.xap: Threshold");

  first.handlers().at(1)->setSelected(true);
  EXPECT_TRUE(threshold.shown());
  EXPECT_TRUE(threshold.innerPanel()->IsShown());
  // Selection gives the container a background other than the button face colour; deselecting
  // restores that colour.
  EXPECT_NE(threshold.GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  first.handlers().at(1)->setSelected(false);
  EXPECT_FALSE(threshold.innerPanel()->IsShown());
  EXPECT_EQ(threshold.GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  // toggleShown expands and collapses the container by hand, independently of selection.
  threshold.toggleShown();
  EXPECT_TRUE(threshold.shown());
  EXPECT_TRUE(threshold.innerPanel()->IsShown());
  threshold.toggleShown();
  EXPECT_FALSE(threshold.innerPanel()->IsShown());

  // Opening a second plan hides the first plan's containers; activating the first plan again swaps
  // them back.
  AnalysisPlannerPanel& second = openPlan("second.xap");
  EXPECT_FALSE(threshold.IsShown());
  EXPECT_TRUE(containerOf(*second.handlers().at(1)).IsShown());
  frame->planner().activatePlan(&first);
  EXPECT_TRUE(threshold.IsShown());
  EXPECT_FALSE(containerOf(*second.handlers().at(1)).IsShown());
}

TEST_F(ParameterPanesTest, DetachedWidgetsFloatInNumberedPanesAndDockAgain) {
  AnalysisPlannerPanel& plan = openPlan("floating.xap");
  parameterContainer& threshold = containerOf(*plan.handlers().at(1));
  parameterContainer& clusters = containerOf(*plan.handlers().at(2));
  plan.handlers().at(1)->setSelected(true);
  UserPaneManager& panes = frame->userPanes();

  // Detaching moves the widget into a floating user pane whose caption is the container caption;
  // the show button is hidden meanwhile.
  threshold.toggleDetached();
  ASSERT_TRUE(threshold.detached());
  UserPanel* panel = threshold.userPanel();
  ASSERT_NE(panel, nullptr);
  wxAuiPaneInfo& info = panes.paneOf(*panel);
  EXPECT_EQ(info.name, "UserPane0");
  EXPECT_EQ(info.caption, "floating.xap: Threshold");
  EXPECT_TRUE(info.IsFloating());
  EXPECT_TRUE(info.IsShown());
  // The widget's grandparent is the user panel, so at least one window sits between them.
  EXPECT_EQ(threshold.widgetWindow()->GetGrandParent(), panel);
  EXPECT_FALSE(threshold.showButton()->IsShown());

  // Hidden while floating: only the flag changes.
  plan.handlers().at(1)->setSelected(false);
  EXPECT_TRUE(panes.paneOf(*panel).IsShown());

  // Closing the pane docks the widget back into the inner panel and brings back the show button.
  panes.paneClosed(panel);
  EXPECT_FALSE(threshold.detached());
  EXPECT_EQ(threshold.widgetWindow()->GetParent(), threshold.innerPanel());
  EXPECT_TRUE(threshold.showButton()->IsShown());

  // Detaching again reuses the same panel and name; the next widget to be detached gets the next
  // number.
  threshold.toggleDetached();
  EXPECT_EQ(threshold.userPanel(), panel);
  EXPECT_EQ(panes.paneOf(*panel).name, "UserPane0");
  clusters.toggleDetached();
  EXPECT_EQ(panes.paneOf(*clusters.userPanel()).name, "UserPane1");
  // Docking hides the pane but keeps its panel, so two panels remain.
  clusters.toggleDetached();
  EXPECT_FALSE(panes.paneOf(*clusters.userPanel()).IsShown());
  EXPECT_EQ(panes.panels().size(), 2u);

  // Closing the plan while a widget floats takes its pane with it.
  frame->planner().closeCurrent();
  wxTheApp->ProcessIdle();
  EXPECT_TRUE(panes.panels().empty());
  EXPECT_EQ(frame->planner().current(), nullptr);
}

}  // namespace

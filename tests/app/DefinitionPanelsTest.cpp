/*
 * Builds each of eight definition-panel kinds, first its model and then its panel, inside a
 * throwaway frame, checking that neither factory returns null and that layout runs. QuietHost
 * ignores every host callback, so the test covers only construction and layout. Each iteration
 * uses its own frame, so one kind's windows never affect the next.
 */
#include "app/definitions/DefinitionPanels.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>

#include "framework/definitions/DefinitionModel.h"

namespace {

class QuietHost : public DefinitionHost {
 public:
  void setDescription(const std::wstring&) override {}
  void definitionChanged() override {}
};

// The panel of every kind builds and lays out without a wx assertion (the
// test program turns each into a failure).
TEST(DefinitionPanelsTest, EveryKindBuildsWithoutAssertions) {
  const DefinitionPanel kinds[] = {DefinitionPanel::BLANK,           DefinitionPanel::DOUBLE_SLIDER,
                                   DefinitionPanel::HIERARCHY_EDITOR, DefinitionPanel::REMOVE_FROM_NETWORK,
                                   DefinitionPanel::SORT_LINES,      DefinitionPanel::SPRING_EMBEDDER,
                                   DefinitionPanel::STRUCTURE_LOADER, DefinitionPanel::STRUCTURE_SAVER};
  QuietHost host;
  for (DefinitionPanel kind : kinds) {
    // The kind's integer value labels any failure raised in this iteration.
    SCOPED_TRACE(static_cast<int>(kind));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "definition");
    std::unique_ptr<DefinitionModel> model = createDefinitionModel(kind);
    ASSERT_NE(model, nullptr);
    defParameterBase* panel = createDefinitionPanel(kind, frame, *model, host, true);
    ASSERT_NE(panel, nullptr);
    frame->Layout();
    // Destroy schedules the frame, together with the panel made inside it, for deletion; the panel
    // pointer is not touched after this.
    frame->Destroy();
  }
}

}  // namespace

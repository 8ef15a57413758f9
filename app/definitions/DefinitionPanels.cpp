/*
 * Builds the definition panel for each kind of definition model. Each kind has one small panel
 * class whose constructor adds labelled controls, each bound to one of the model's public fields.
 * createDefinitionPanel switches on the kind, casts the generic model to that kind's model type
 * and constructs the matching panel. The cast is a static_cast, so the kind and the model must
 * agree. Controls only get their values when the caller runs loadControls.
 */
#include "app/definitions/DefinitionPanels.h"

#include "framework/definitions/BlankDefinition.h"
#include "framework/definitions/DoubleSliderDefinition.h"
#include "framework/definitions/HierarchyEditorDefinition.h"
#include "framework/definitions/RemoveFromNetworkDefinition.h"
#include "framework/definitions/SortLinesDefinition.h"
#include "framework/definitions/SpringEmbedderDefinition.h"
#include "framework/definitions/StructureLoaderDefinition.h"
#include "framework/definitions/StructureSaverDefinition.h"

namespace {

// Turns a fixed array of N wide strings into a vector of the same pointers, in the same order, so
// the model's constant tables can feed addChoice and addRadios.
template <size_t N>
std::vector<const wchar_t*> entries(const wchar_t* const (&texts)[N]) {
  return {texts, texts + N};
}

// Has no controls, only a fixed 276x22 panel; loadControls still ends in changed, so the host
// still checks the model's rule.
class defBlankParameter : public defParameterBase {
 public:
  defBlankParameter(wxWindow* parent, BlankDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxSize(276, 22)) {}
};

class defDoubleSliderParameter : public defParameterBase {
 public:
  defDoubleSliderParameter(wxWindow* parent, DoubleSliderDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxSize(276, 155)) {
    // The four values stay as text here, and each keystroke writes its string field; the model
    // judges them when the host asks whether it accepts.
    addText("Min. value:", model.minText);
    addText("Max. value:", model.maxText);
    addText("Default value:", model.defaultText);
    addText("Steps:", model.stepsText);
  }
};

class defHierarchyEditor : public defParameterBase {
 public:
  defHierarchyEditor(wxWindow* parent, HierarchyEditorDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxSize(198, 192)) {
    // A choice stores its index, then chooseDisplayType returns the text written into the dialog's
    // description. addChoice then reloads every control.
    addChoice("Display:", entries(HierarchyEditorDefinition::kDisplayTypes), model.displayType,
              [this, &model](int index) { setDescription(model.chooseDisplayType(index)); });
    addText("Display depth:", model.depthText);
    addText("Selected node:", model.selectedNodeText);
  }
};

class defRemoveFromNetwork : public defParameterBase {
 public:
  defRemoveFromNetwork(wxWindow* parent, RemoveFromNetworkDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxSize(176, 168)) {
    addChoice("Remove", entries(RemoveFromNetworkDefinition::kOptions), model.option,
              [this, &model](int index) { setDescription(model.chooseOption(index)); });
    // The returned buttons are kept so controlsLoaded can show or hide them as one group.
    radios_ = addRadios(entries(RemoveFromNetworkDefinition::kSubOptions), model.subOption);
  }
  // Runs after every load, including the reload addChoice starts when the Remove option changes,
  // so the sub-option buttons follow the current option.
  void controlsLoaded() override {
    for (wxWindow* radio : radios_)
      radio->Show(static_cast<RemoveFromNetworkDefinition&>(model_).subOptionsShown());
  }

 private:
  std::vector<wxWindow*> radios_;
};

class defSortLines : public defParameterBase {
 public:
  defSortLines(wxWindow* parent, SortLinesDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxDefaultSize) {
    // The default size lets the sizer fit the radios; option takes the chosen direction's
    // position, because no values are passed.
    addRadios(entries(SortLinesDefinition::kDirections), model.option);
  }
};

class defSpringEmbedder : public defParameterBase {
 public:
  defSpringEmbedder(wxWindow* parent, SpringEmbedderDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxSize(276, 191)) {
    addCheck("GPU Accelerate:", model.useGpu);
    addCheck("Spacial arrangement:", model.spacial);
    addText("Max. algorithm iterations:", model.maxIterationsText);
    addText("Recalculate K-D tree every ? iterations:", model.kdIterationsText);
    addText("Check displacement every ? iterations:", model.dispIterationsText);
    addText("Coarsening pyramid limit size:", model.limitSizeText);
    // The two entries are listed here, not taken from a model table, so model.model holds 0 or 1.
    addChoice("Layout model:", {L"Spring embedder", L"Multilevel electrical"}, model.model);
  }
};

class defStructureLoader : public defParameterBase {
 public:
  defStructureLoader(wxWindow* parent, StructureLoaderDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxDefaultSize) {
    std::vector<const wchar_t*> labels;
    std::vector<int> types;
    // kChoices pairs each label with a type code. The codes become the radio values, so model.type
    // holds the chosen button's code, not its position.
    for (const auto& choice : StructureLoaderDefinition::kChoices) {
      labels.push_back(choice.label);
      types.push_back(choice.type);
    }
    addRadios(labels, model.type, types);
    addCheck("Read CSV and TSV edge lists as arcs", model.directed);
  }
};

class defStructureSaver : public defParameterBase {
 public:
  defStructureSaver(wxWindow* parent, StructureSaverDefinition& model, DefinitionHost& host)
      : defParameterBase(parent, model, host, wxDefaultSize) {
    addCheck("Allow automatic output file overwrite", model.autoOverwrite);
    addCheck("Write networks in the portable form (igraph, networkx)", model.portable);
  }
};

}  // namespace

// A kind not listed in the switch leaves panel null.
defParameterBase* createDefinitionPanel(DefinitionPanel kind, wxWindow* parent, DefinitionModel& model,
                                        DefinitionHost& host, bool editable) {
  defParameterBase* panel = nullptr;
  switch (kind) {
    case DefinitionPanel::BLANK:
      panel = new defBlankParameter(parent, static_cast<BlankDefinition&>(model), host);
      break;
    case DefinitionPanel::DOUBLE_SLIDER:
      panel = new defDoubleSliderParameter(parent, static_cast<DoubleSliderDefinition&>(model), host);
      break;
    case DefinitionPanel::HIERARCHY_EDITOR:
      panel = new defHierarchyEditor(parent, static_cast<HierarchyEditorDefinition&>(model), host);
      break;
    case DefinitionPanel::REMOVE_FROM_NETWORK:
      panel = new defRemoveFromNetwork(parent, static_cast<RemoveFromNetworkDefinition&>(model), host);
      break;
    case DefinitionPanel::SORT_LINES:
      panel = new defSortLines(parent, static_cast<SortLinesDefinition&>(model), host);
      break;
    case DefinitionPanel::SPRING_EMBEDDER:
      panel = new defSpringEmbedder(parent, static_cast<SpringEmbedderDefinition&>(model), host);
      break;
    case DefinitionPanel::STRUCTURE_LOADER:
      panel = new defStructureLoader(parent, static_cast<StructureLoaderDefinition&>(model), host);
      break;
    case DefinitionPanel::STRUCTURE_SAVER:
      panel = new defStructureSaver(parent, static_cast<StructureSaverDefinition&>(model), host);
      break;
  }
  // Only kinds for which takesEditableFlag holds are disabled; for every other kind editable is
  // ignored.
  if (takesEditableFlag(kind)) panel->Enable(editable);
  return panel;
}

/*
 * Tests the definition models, one per DefinitionPanel, that fill a HandlerContext with defaults,
 * judge the texts and choices a user edits, and copy values between their own fields and the
 * context. The tests follow one call order: initContext writes the defaults and fills the model's
 * fields, the fields are edited, accepts() judges them, and storeContext writes them back, with
 * loadContext reading a stored context into a fresh model. The dump helper turns a whole context
 * into one string, so a single comparison checks every key and value, relying on the context
 * iterating in key order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/ContextKey.h"
#include "framework/HandlerContext.h"
#include "framework/definitions/DefinitionModel.h"
#include "framework/definitions/DoubleSliderDefinition.h"
#include "framework/definitions/HierarchyEditorDefinition.h"
#include "framework/definitions/RemoveFromNetworkDefinition.h"
#include "framework/definitions/SortLinesDefinition.h"
#include "framework/definitions/SpringEmbedderDefinition.h"
#include "framework/definitions/StructureLoaderDefinition.h"
#include "framework/definitions/StructureSaverDefinition.h"
#include "model/SimpleValues.h"

namespace {

// "KEY=value" for every single-value parameter of a context, in key order.
std::string dump(const HandlerContext& context) {
  // Each entry ends with a space, so expected strings end in a space and an empty context dumps as
  // "".
  std::string text;
  for (const auto& [key, object] : context) {
    // Keys are wide strings; each character is copied into a char, which keeps the plain ASCII
    // keys readable.
    text += std::string(key.begin(), key.end()) + "=";
    // Each cast tries one value class in turn; an object of none of them, or a null object, leaves
    // just "KEY=", so an unexpected class shows up in the comparison.
    if (auto* i = dynamic_cast<SimpleInt*>(object.get())) text += std::to_string(i->value);
    if (auto* d = dynamic_cast<SimpleDouble*>(object.get())) text += std::to_string(d->value);
    if (auto* b = dynamic_cast<SimpleBool*>(object.get())) text += b->value ? "true" : "false";
    // Object types print as "type" followed by their number, for example "TYPE=type0" for the
    // loader's default.
    if (auto* t = dynamic_cast<SimpleObjectType*>(object.get())) text += "type" + std::to_string(t->value);
    text += " ";
  }
  return text;
}

}  // namespace

// Each row gives a panel's default context and whether accepts() holds on those defaults; panels
// that start with no choice made, such as OPTION=-1 or TYPE=type0, refuse until one is picked.
TEST(DefinitionModel, DefaultsOfNewHandlers) {
  struct Row {
    DefinitionPanel panel;
    const char* context;
    bool accepts;
  } rows[] = {
      {DefinitionPanel::BLANK, "", true},
      {DefinitionPanel::DOUBLE_SLIDER, "DEFAULT=0.000000 MAX=1.000000 MIN=-1.000000 STEPS=100 ", true},
      {DefinitionPanel::HIERARCHY_EDITOR, "DISP_DEPTH=5 DISP_TYPE=0 SEL_NODE=-1 ", true},
      {DefinitionPanel::REMOVE_FROM_NETWORK, "OPTION=-1 SUB_OPTION=-1 ", false},
      {DefinitionPanel::SORT_LINES, "OPTION=-1 ", false},
      {DefinitionPanel::SPRING_EMBEDDER,
       "DISP_ITERATIONS=50 KD_ITERATIONS=4 LIMIT_SIZE=50 MAX_ITERATIONS=500 MODEL=1 SPACIAL=true USE_GPU=true ",
       true},
      {DefinitionPanel::STRUCTURE_LOADER, "DIRECTED=false TYPE=type0 ", false},
      {DefinitionPanel::STRUCTURE_SAVER, "AUTO_OVERWRITE=false PORTABLE=false ", true},
  };
  for (const Row& row : rows) {
    // The expected context labels a failing row; BLANK's label is empty.
    SCOPED_TRACE(row.context);
    HandlerContext context;
    auto model = createDefinitionModel(row.panel);
    // The context starts empty, so dump shows only what initContext writes.
    model->initContext(context);
    EXPECT_EQ(dump(context), row.context);
    EXPECT_EQ(model->accepts(), row.accepts);
  }
}

// keys() lists exactly what a panel writes, so the handler descriptions that
// name the panel know every key of a defined context.
TEST(DefinitionModel, KeysAreWhatThePanelStores) {
  // Both an initialised and a stored context must hold exactly the keys that keys() names, no more
  // and no fewer.
  for (DefinitionPanel panel :
       {DefinitionPanel::BLANK, DefinitionPanel::DOUBLE_SLIDER, DefinitionPanel::HIERARCHY_EDITOR,
        DefinitionPanel::REMOVE_FROM_NETWORK, DefinitionPanel::SORT_LINES, DefinitionPanel::SPRING_EMBEDDER,
        DefinitionPanel::STRUCTURE_LOADER, DefinitionPanel::STRUCTURE_SAVER}) {
    SCOPED_TRACE(static_cast<int>(panel));
    auto model = createDefinitionModel(panel);
    HandlerContext initialised, stored;
    model->initContext(initialised);
    // storeContext runs on a fresh context without initContext, so it must create every key
    // itself.
    model->storeContext(stored);
    std::set<std::wstring> keys;
    for (const ContextKeyBase* key : model->keys()) keys.insert(key->name);
    for (const HandlerContext* context : {&initialised, &stored}) {
      std::set<std::wstring> written;
      for (const auto& entry : *context) written.insert(entry.first);
      EXPECT_EQ(written, keys);
    }
  }
}

TEST(DefinitionModel, DoubleSliderTexts) {
  HandlerContext context;
  DoubleSliderDefinition model;
  model.initContext(context);
  EXPECT_EQ(model.minText, L"-1.000000");
  EXPECT_EQ(model.maxText, L"1.000000");
  EXPECT_EQ(model.defaultText, L"0.000000");
  EXPECT_EQ(model.stepsText, L"100");
  // 1.5 lies above the default MAX of 1, so accepts() refuses it.
  model.defaultText = L"1.5";
  EXPECT_FALSE(model.accepts());
  model.defaultText = L"0.25";
  // 1000 lies within the 1 to 1000000 steps the rules allow.
  model.stepsText = L"1000";
  ASSERT_TRUE(model.accepts());
  // The object's address is kept to show that storeContext writes into the existing DEFAULT object
  // instead of replacing it.
  ZarnObject* before = context.getParameter(L"DEFAULT");
  model.storeContext(context);
  EXPECT_EQ(context.getParameter(L"DEFAULT"), before) << "stored into the existing object";
  EXPECT_EQ(dump(context), "DEFAULT=0.250000 MAX=1.000000 MIN=-1.000000 STEPS=1000 ");

  DoubleSliderDefinition loaded;
  // The texts are rebuilt from the stored doubles, so the typed "0.25" comes back as "0.250000".
  loaded.loadContext(context);
  EXPECT_EQ(loaded.defaultText, L"0.250000");
  EXPECT_EQ(loaded.stepsText, L"1000");
}

// MIN holds a SimpleInt where a double is expected, so loadContext ignores it and keeps the
// default; storeContext then writes a double, which dumps as "-1.000000" rather than "-1".
TEST(DefinitionModel, MissingOrForeignKeysKeepDefaultsAndAreCreatedOnStore) {
  HandlerContext context;
  context.setParameter(L"MIN", std::make_unique<SimpleInt>(3));
  DoubleSliderDefinition model;
  model.loadContext(context);
  EXPECT_EQ(model.minText, L"-1.000000");
  EXPECT_EQ(model.stepsText, L"100");
  model.storeContext(context);
  EXPECT_EQ(dump(context), "DEFAULT=0.000000 MAX=1.000000 MIN=-1.000000 STEPS=100 ");
}

// Option 2 shows sub-options and needs one before accepting; switching to option 3 hides them and
// resets subOption to -1; a stored option 2 with sub-option 4 loads back with the sub-options
// shown.
TEST(DefinitionModel, RemoveFromNetworkChoices) {
  HandlerContext context;
  RemoveFromNetworkDefinition model;
  model.initContext(context);
  EXPECT_FALSE(model.subOptionsShown());
  EXPECT_EQ(model.chooseOption(2), L"Remove Multiple Lines");
  EXPECT_TRUE(model.subOptionsShown());
  EXPECT_FALSE(model.accepts());
  model.chooseSubOption(1);
  EXPECT_TRUE(model.accepts());
  EXPECT_EQ(model.chooseOption(3), L"Remove Loops");
  EXPECT_FALSE(model.subOptionsShown());
  EXPECT_TRUE(model.accepts());
  EXPECT_EQ(model.subOption, -1);
  model.chooseOption(2);
  model.chooseSubOption(4);
  model.storeContext(context);
  EXPECT_EQ(dump(context), "OPTION=2 SUB_OPTION=4 ");
  RemoveFromNetworkDefinition loaded;
  loaded.loadContext(context);
  EXPECT_TRUE(loaded.subOptionsShown());
  EXPECT_EQ(loaded.subOption, 4);
  EXPECT_TRUE(loaded.accepts());
}

// Depth 21 is refused and 20 accepted, matching the 2 to 20 range in the rules.
TEST(DefinitionModel, HierarchyEditorChoices) {
  HandlerContext context;
  HierarchyEditorDefinition model;
  model.initContext(context);
  EXPECT_EQ(model.depthText, L"5");
  EXPECT_EQ(model.selectedNodeText, L"-1");
  EXPECT_EQ(model.chooseDisplayType(1), L"Hierarchy view (complex view) Split Box");
  model.depthText = L"21";
  EXPECT_FALSE(model.accepts());
  model.depthText = L"20";
  model.selectedNodeText = L"12";
  ASSERT_TRUE(model.accepts());
  model.storeContext(context);
  EXPECT_EQ(dump(context), "DISP_DEPTH=20 DISP_TYPE=1 SEL_NODE=12 ");
}

// All four panels share one context, and each stores only its own keys, so the final dump holds
// the union of their keys in key order.
TEST(DefinitionModel, ChoicePanelsStoreTheirChoice) {
  HandlerContext context;
  SortLinesDefinition sort;
  sort.initContext(context);
  sort.option = 1;
  EXPECT_TRUE(sort.accepts());
  sort.storeContext(context);
  StructureLoaderDefinition loader;
  loader.initContext(context);
  EXPECT_FALSE(loader.accepts());
  // The choice at index 2 stores type number 5, as the dump shows TYPE=type5: a choice's index and
  // its type differ.
  loader.type = StructureLoaderDefinition::kChoices[2].type;
  loader.directed = true;
  EXPECT_TRUE(loader.accepts());
  loader.storeContext(context);
  StructureSaverDefinition saver;
  saver.initContext(context);
  saver.autoOverwrite = true;
  saver.storeContext(context);
  SpringEmbedderDefinition spring;
  spring.initContext(context);
  spring.useGpu = false;
  spring.limitSizeText = L"1000";
  spring.storeContext(context);
  EXPECT_EQ(dump(context),
            "AUTO_OVERWRITE=true DIRECTED=true DISP_ITERATIONS=50 KD_ITERATIONS=4 LIMIT_SIZE=1000 "
            "MAX_ITERATIONS=500 MODEL=1 OPTION=1 PORTABLE=false SPACIAL=true TYPE=type5 USE_GPU=false ");
  EXPECT_EQ(std::wstring(StructureLoaderDefinition::kChoices[2].label), L"Vector (Int)");
}

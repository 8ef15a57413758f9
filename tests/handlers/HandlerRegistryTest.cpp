/*
 * Checks the handler registry against its descriptions across types 0..45. Covers which types have
 * a class, and that created handlers carry the described owner, position, description and pins.
 * Covers that each kind matches the catalogue group and that descriptions know every context key
 * their handlers store. Also covers the definition panel of selected types, and that placeholder
 * handlers run without finishing until stopped. A RecordingManager stands in as the owning plan
 * and records the log.
 */
#include <gtest/gtest.h>

#include "framework/HandlerCatalogue.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/DefinitionModel.h"
#include "handlers/HandlerRegistry.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"
#include "tests/handlers/DefinedContext.h"
#include "tests/plan/RecordingManager.h"

namespace {

// Whether a leaf of the type with the name lies in the subtree.
bool holdsLeaf(const CatalogueNode& node, int type, const std::wstring& name) {
  // Searches depth-first below node, not node itself, and returns on the first match.
  for (const auto& child : node.children)
    if ((child->type == type && child->name == name) || holdsLeaf(*child, type, name)) return true;
  return false;
}

}  // namespace

TEST(HandlerRegistry, EveryTypeWithAClassIsCreatedAsDescribed) {
  RecordingManager plan;
  int classes = 0;
  // Each type without a description must have no class and must make createHandler throw "Unknown
  // ID!".
  for (int type = 0; type <= 45; ++type) {
    SCOPED_TRACE(type);
    const HandlerDescription* described = handlerRegistry().description(type);
    EXPECT_EQ(handlerRegistry().hasClass(type), described != nullptr);
    if (!described) {
      try {
        handlerRegistry().createHandler(&plan, std::make_unique<HandlerContext>(), type, 1, 2);
        FAIL() << "created a handler";
      } catch (const ZarnException& e) {
        EXPECT_STREQ(e.what(), "Unknown ID!");
      }
      continue;
    }
    ++classes;
    // 7 and 9 differ, so swapped coordinates would be caught.
    auto handler = handlerRegistry().createHandler(&plan, definedContext(type), type, 7, 9);
    EXPECT_EQ(&handler->handlerDescription(), described);
    EXPECT_EQ(handler->handlerType(), type);
    EXPECT_EQ(handler->owner(), &plan);
    EXPECT_EQ(handler->x, 7);
    EXPECT_EQ(handler->y, 9);
    EXPECT_EQ(handler->description, described->boxDescription);
    // Pins named "?" are named from the context (loader and saver).
    for (const auto& [pins, declared, required] :
         {std::make_tuple(&handler->inputs, &described->inputs, true),
          std::make_tuple(&handler->outputs, &described->outputs, false)}) {
      // Inputs and outputs are checked together. Each tuple holds the created pins, the declared
      // pins and the default for required when the declaration leaves it unset: true for inputs,
      // false for outputs.
      ASSERT_EQ(pins->size(), static_cast<int>(declared->size()));
      for (int i = 0; i < pins->size(); ++i) {
        const PinDescription& pin = (*declared)[static_cast<size_t>(i)];
        EXPECT_EQ((*pins)[i].required, pin.required.value_or(required));
        // The required flag is checked before this, so "?" pins skip only the name, label and type
        // checks.
        if (std::wstring(pin.name) == L"?") continue;
        EXPECT_EQ((*pins)[i].name, pin.name);
        EXPECT_EQ((*pins)[i].label, pin.label);
        EXPECT_EQ((*pins)[i].type, pin.type);
      }
    }
  }
  // The number of created classes must equal the number of descriptions, so every description has
  // a type within 0..45.
  EXPECT_EQ(classes, static_cast<int>(handlerRegistry().descriptions().size()));
  // This type has no class, although the catalogue lists a Degree Partition leaf.
  EXPECT_FALSE(handlerRegistry().hasClass(HT_DEGREE_PARTITION));
}

// A handler's kind is the catalogue group of its type's own leaf; the
// hierarchy viewers are conversions shown in group 4.
TEST(HandlerRegistry, KindIsTheCatalogueGroup) {
  HandlerCatalogue catalogue = buildCatalogue(handlerRegistry());
  for (const HandlerDescription* described : handlerRegistry().descriptions()) {
    SCOPED_TRACE(described->type);
    // The two viewers must have kind CONVERSION, yet are searched for in group 4; every other kind
    // is used directly as the group index.
    const bool viewer = described->type == HT_TREE_VIEW || described->type == HT_HIERARCHY_VIEW;
    if (viewer) {
      EXPECT_EQ(described->kind, HandlerKind::CONVERSION);
    }
    EXPECT_TRUE(holdsLeaf(catalogue.group(viewer ? 4 : static_cast<int>(described->kind)), described->type,
                          described->catalogueName));
  }
}

// Every key a new handler's context holds, from its definition panel or from
// the handler, is one its description knows: a plan file written from it
// reads back without warnings.
TEST(HandlerRegistry, DescriptionsKnowEveryKeyTheirHandlersStore) {
  RecordingManager plan;
  for (const HandlerDescription* described : handlerRegistry().descriptions()) {
    SCOPED_TRACE(described->type);
    auto handler =
        handlerRegistry().createHandler(&plan, definedContext(described->type), described->type, 0, 0);
    // Called before reading the context, so keys the handler adds at that point are checked too.
    handler->parametersChanged();
    for (const auto& entry : *handler->context())
      EXPECT_TRUE(described->knowsKey(entry.first)) << toNarrow(entry.first);
    // Every key the definition panel's model declares must be known as well.
    for (const ContextKeyBase* key : createDefinitionModel(described->panel)->keys())
      EXPECT_TRUE(described->knowsKey(key->name));
    // An unknown name must be refused, showing knowsKey does not accept every key.
    EXPECT_FALSE(described->knowsKey(L"NO_SUCH_KEY"));
  }
}

TEST(HandlerRegistry, DefinitionPanelOfEachType) {
  struct Row {
    int type;
    DefinitionPanel panel;
    bool editableFlag;
  } rows[] = {
      {12, DefinitionPanel::SPRING_EMBEDDER, false},
      {16, DefinitionPanel::DOUBLE_SLIDER, false},
      {17, DefinitionPanel::STRUCTURE_LOADER, true},
      {18, DefinitionPanel::STRUCTURE_SAVER, false},
      {32, DefinitionPanel::REMOVE_FROM_NETWORK, true},
      {37, DefinitionPanel::SORT_LINES, true},
      {39, DefinitionPanel::HIERARCHY_EDITOR, false},
      {38, DefinitionPanel::BLANK, false},
      {14, DefinitionPanel::BLANK, false},
      {23, DefinitionPanel::BLANK, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Whether an editable flag is taken depends on the panel alone.
    EXPECT_EQ(definitionPanelFor(row.type, handlerRegistry()), row.panel);
    EXPECT_EQ(takesEditableFlag(row.panel), row.editableFlag);
  }
}
TEST(HandlerRegistry, Placeholders) {
  struct Row {
    int type;
    const char* description;
  } rows[] = {
      {HT_DFS, "DFS"},
      {HT_DIJKSTRA, "Dijkstra"},
      {HT_FIND_CORES, "Find cores"},
      {HT_HIERARCHICAL_DECOMPOSITION, "Hierarchical decomposition"},
      {HT_NETWORK_MULTIPLICATION, "Multiplication"},
      {HT_SCCS, "SCCs"},
      {HT_VF2, "VF2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.description);
    RecordingManager plan;
    // Created with a null context; placeholders must have no pins and no context.
    auto handler = handlerRegistry().createHandler(&plan, nullptr, row.type, 0, 0);
    EXPECT_EQ(toNarrow(handler->description), row.description);
    EXPECT_EQ(handler->inputs.size() + handler->outputs.size(), 0);
    EXPECT_EQ(handler->context(), nullptr);
    plan.registerHandler(handler.release());
    plan.postEvent(EVENT_RUN);
    // Using all 50 ticks without finishing is the expected behaviour; the stop event must then
    // leave the plan idle and log the termination.
    EXPECT_EQ(plan.runTicks(50), 50) << "never finishes";
    EXPECT_EQ(plan.unfinished(), 1);
    plan.postEvent(EVENT_STOP);
    EXPECT_TRUE(plan.isIdle());
    EXPECT_EQ(plan.logged,
              "Performing Analysis:\nStatic check...\nInitializing handlers...\nExecuting...\n"
              "Analysis terminated by user (0.000 seconds)!\n");
  }
}

#pragma once

// Which definition panel the definition window shows for a handler type.
enum class DefinitionPanel {
  BLANK,
  DOUBLE_SLIDER,
  HIERARCHY_EDITOR,
  REMOVE_FROM_NETWORK,
  SORT_LINES,
  SPRING_EMBEDDER,
  STRUCTURE_LOADER,
  STRUCTURE_SAVER,
};

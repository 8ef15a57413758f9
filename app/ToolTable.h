#pragma once

// The main window's toolbars, in the order they are docked.
enum class ToolBarId { GENERAL, PIVOT, PLANE, DISPLAY, SELECTION, ZOOM, EDIT };
inline constexpr int kToolBarCount = 7;

enum class ToolKind { NORMAL, CHECK, RADIO, SLIDER, SIZE_TEXT, COMBO };

// One tool or control of a toolbar: its command id, bitmap under "Graphics/",
// label and tooltip.
struct ToolSpec {
  int id;
  ToolBarId toolBar;
  ToolKind kind;
  const char* bitmap;  // null for the controls
  const wchar_t* label;
  const wchar_t* tip;
};

// Every tool and control of the seven toolbars, in toolbar order.
const ToolSpec* toolSpecs(int* count);
// The AUI pane name of a toolbar ("paneToolBarGeneral", ...).
const char* toolBarPaneName(ToolBarId toolBar);

// Command ids of the main window beyond the toolbars.
enum MainCommand {
  ID_NEW_PROJECT = 1000,
  ID_OPEN_PROJECT = 1001,
  ID_SAVE_PROJECT = 1002,
  ID_PLANES_VISIBLE = 1007,
  ID_SELECT = 1003,
  ID_SELECT_NODES = 1020,
  ID_SELECT_EDGES = 1021,
  ID_REPLACE_SELECTION = 1022,
  ID_NEW_PLAN = 1031,
  ID_OPEN_PLAN = 1032,
  ID_SAVE_PLAN = 1033,
  ID_SAVE_PLAN_AS = 1034,
  ID_RUN = 1040,
  ID_PAUSE = 1041,
  ID_STOP = 1042,
  // 1043..1050: the View menu's first pane items (ViewMenu)
  ID_VECTOR_FROM_PROPERTIES = 1051,
  ID_PROPERTIES_FROM_VECTOR = 1052,
  ID_TEXTURE_ADD = 1055,
  ID_TEXTURE_REMOVE = 1056,
  ID_TEXTURE_UP = 1057,
  ID_TEXTURE_DOWN = 1058,
  ID_TEXTURE_APPLY = 1059,
  ID_CLOSE_PLAN = 1100,  // the Plan menu's own
  ID_VIEW_PLANNER = 1101,  // the View menu's items for the panes after 1043..1050
  ID_VIEW_CONTROLS = 1102,
  ID_VIEW_HIERARCHY_EDITOR = 1103,
  ID_RESET_LAYOUT = 1104,
  ID_RUN_ON_CHANGE = 1105,
  ID_VIEW_VIEWS = 1106,
  ID_RECENT_FIRST = 1110,
};

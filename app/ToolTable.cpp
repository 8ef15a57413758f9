/*
 * Holds the static table of every tool in the main window's tool bars. Each entry gives a command
 * id, the bar it joins, its kind, an image file (null for controls) and two texts. toolSpecs
 * exposes the table with its entry count. toolBarPaneName maps a ToolBarId to the name of that
 * bar's pane.
 */
#include "app/ToolTable.h"

namespace {

using B = ToolBarId;
using K = ToolKind;

// Ids 1011, 1013 and 1015 each appear twice: a slider and its SIZE_TEXT companion, which starts at
// "1.0000", share one command id. Code that looks tools up by id, as toolState does with controls,
// can therefore meet both. Id 1040 must stay the command PngExportForm sends to start a run.
const ToolSpec kTools[] = {
    {1000, B::GENERAL, K::NORMAL, "new.bmp", L"New", L"New Project"},
    {1001, B::GENERAL, K::NORMAL, "open.png", L"Open", L"Open Project"},
    {1002, B::GENERAL, K::NORMAL, "close.png", L"", L"Save Project"},
    {1003, B::PIVOT, K::RADIO, "select.png", L"Select", L"Select"},
    {1004, B::PIVOT, K::RADIO, "move.png", L"Move", L"Move"},
    {1005, B::PIVOT, K::RADIO, "rotate.png", L"Rotate", L"Rotate"},
    {1006, B::PIVOT, K::RADIO, "scale.png", L"Scale", L"Scale"},
    {1007, B::PLANE, K::CHECK, "plane.png", L"Planes visible", L"Planes visible"},
    {1008, B::PLANE, K::NORMAL, "planeAdd.png", L"Add Plane", L"Add Plane"},
    {1009, B::PLANE, K::NORMAL, "planeDelAll.png", L"Remove all Planes", L"Remove all Planes"},
    {1010, B::DISPLAY, K::CHECK, "nodes.png", L"nodes", L"nodes"},
    {1011, B::DISPLAY, K::SLIDER, nullptr, L"", L"Node size"},
    {1011, B::DISPLAY, K::SIZE_TEXT, nullptr, L"1.0000", L""},
    {1012, B::DISPLAY, K::CHECK, "edges.png", L"edges", L"edges"},
    {1013, B::DISPLAY, K::SLIDER, nullptr, L"", L"Edge size"},
    {1013, B::DISPLAY, K::SIZE_TEXT, nullptr, L"1.0000", L""},
    {1014, B::DISPLAY, K::CHECK, "label.png", L"labels", L"labels"},
    {1015, B::DISPLAY, K::SLIDER, nullptr, L"", L"Label size"},
    {1015, B::DISPLAY, K::SIZE_TEXT, nullptr, L"1.0000", L""},
    {1016, B::DISPLAY, K::CHECK, "background.png", L"Background", L"Background"},
    {1017, B::DISPLAY, K::COMBO, nullptr, L"Full", L"Background"},
    {1018, B::DISPLAY, K::CHECK, "navigation.png", L"Navigation Map", L"Navigation Map"},
    {1019, B::DISPLAY, K::CHECK, "depthFade.png", L"Fade Network with depth", L"Fade Network with depth"},
    {1020, B::SELECTION, K::CHECK, "selectNodes.png", L"select nodes", L"select nodes"},
    {1021, B::SELECTION, K::CHECK, "selectEdges.png", L"select edges", L"select edges"},
    {1022, B::SELECTION, K::RADIO, "selection.png", L"replace selection", L"replace selection"},
    {1023, B::SELECTION, K::RADIO, "selectionAdd.png", L"add to selection", L"add to selection"},
    {1024, B::SELECTION, K::RADIO, "selectionSub.png", L"subtract from selection", L"subtract from selection"},
    {1025, B::SELECTION, K::RADIO, "selectionInt.png", L"intersect with selection", L"intersect with selection"},
    {1026, B::ZOOM, K::NORMAL, "target.png", L"Put Pivot into Center", L"Put Pivot into Center"},
    {1027, B::ZOOM, K::NORMAL, "expandView.png", L"Expand View", L"Expand View To All"},
    {1028, B::ZOOM, K::NORMAL, "zoomIn.png", L"Zoom In", L"Zoom In"},
    {1029, B::ZOOM, K::NORMAL, "zoomOut.png", L"Zoom Out", L"Zoom Out"},
    {1030, B::ZOOM, K::NORMAL, "actualSize.png", L"Zoom Default", L"Actual Size"},
    {1031, B::EDIT, K::NORMAL, "addPlan.png", L"Add Analysis Plan", L"Open Analysis Plan File"},
    {1032, B::EDIT, K::NORMAL, "openPlan.png", L"Open Analysis Plan", L"Open Analysis Plan File"},
    {1033, B::EDIT, K::NORMAL, "savePlan.png", L"Save Analysis Plan", L"Save Analysis Plan File"},
    {1034, B::EDIT, K::NORMAL, "savePlan.png", L"Save Analysis Plan", L"Save Analysis Plan File As"},
    {1035, B::EDIT, K::NORMAL, "disk.png", L"Add Source", L"Input / Output"},
    {1036, B::EDIT, K::NORMAL, "gauge.png", L"Push Relabel Algorithm (Maximal flow finding)", L"User Parameters"},
    {1037, B::EDIT, K::NORMAL, "Cogwheel.png", L"Add Algorithm", L"Miscellaneous"},
    {1038, B::EDIT, K::NORMAL, "toolbox.png", L"Miscellaneous", L"Process"},
    {1039, B::EDIT, K::NORMAL, "Eye.png", L"Generate Full Subgraph", L"View / Edit"},
    {1040, B::EDIT, K::NORMAL, "Play.png", L"Run Algorithm", L"Run Algorithm"},
    {1041, B::EDIT, K::NORMAL, "Pause.png", L"Pause Algorithm", L"Pause Algorithm"},
    {1042, B::EDIT, K::NORMAL, "stop.png", L"Stop Algorithm", L"Stop Algorithm"},
    {ID_RUN_ON_CHANGE, B::EDIT, K::CHECK, "runOnChange.png", L"Run on Change",
     L"Run on Change: a change runs what it made obsolete at once"},
};

}  // namespace

// The count comes from sizeof, so it follows the table as entries are added; it is 47 for the
// table as listed.
const ToolSpec* toolSpecs(int* count) {
  *count = static_cast<int>(sizeof kTools / sizeof kTools[0]);
  return kTools;
}

const char* toolBarPaneName(ToolBarId toolBar) {
  // The names must follow ToolBarId's order: GENERAL, PIVOT, PLANE, DISPLAY, SELECTION, ZOOM,
  // EDIT. If kToolBarCount grew past seven, the extra entries would be null pointers.
  static const char* const kNames[kToolBarCount] = {
      "paneToolBarGeneral", "paneToolBarPivot", "paneToolBarPlane", "paneToolBarDisplay",
      "paneToolBarSelection", "paneToolBarZoom", "paneToolBarEdit"};
  // The enum value indexes the array directly; a value outside 0 to kToolBarCount - 1 is not
  // checked.
  return kNames[static_cast<int>(toolBar)];
}

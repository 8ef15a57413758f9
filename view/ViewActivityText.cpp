/*
 * Maps the name of a view machine state to its status bar text through a fixed table. Several
 * state names share one text, and any name not in the table gives an empty string.
 */
#include "view/ViewActivityText.h"

#include <map>

std::wstring viewActivityText(const std::wstring& stateName) {
  static const std::map<std::wstring, std::wstring> texts{
      {L"Moving", L"Moving the selection"},
      {L"TOOL_MOVE", L"Moving the selection"},
      {L"PlanarMoving", L"Moving the selection in the view's plane"},
      {L"Scaling", L"Scaling the selection"},
      {L"TOOL_SCALE", L"Scaling the selection"},
      {L"TOOL_ROTATE", L"Turning the selection"},
      {L"SelectingInit", L"Selecting"},
      {L"Selecting", L"Selecting"},
      {L"Rotating", L"Turning the view"},
      {L"PlanarRotating", L"Turning the view in its plane"},
  };
  auto text = texts.find(stateName);
  // Matching is exact, so "moving" or a name with trailing spaces gives an empty string.
  return text == texts.end() ? std::wstring() : text->second;
}

#pragma once
#include <string>

// What the status bar says the user is doing in a network view, from the
// state of the view's machine: "Turning the view", "Selecting", ...; empty
// for the states in which the view only waits or draws.
std::wstring viewActivityText(const std::wstring& stateName);

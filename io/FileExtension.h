#pragma once
#include <string>

// A file name typed into a save dialog with the extension of its kind added
// when its last part has none ("klc-copy" -> "klc-copy.xap"); a name with
// any extension stays as it is. extension starts with the dot.
std::wstring withDefaultExtension(const std::wstring& path, const std::wstring& extension);

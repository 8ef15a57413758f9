#pragma once
#include <string>

// The folder the structure paths of a plan are read from: the folder of its
// plan file. Paths are kept as typed; they are resolved when a file is read
// or written.
class PlanFolder {
 public:
  // The folder of a plan file ("" for a file named without a folder, and for
  // a plan not saved yet: the current folder).
  static std::wstring of(const std::wstring& planFile);
  // A structure path as typed: "#rest" is under the program root, an absolute
  // path stays as it is, a relative one is joined to folder (unchanged when
  // folder is empty).
  static std::wstring resolve(const std::wstring& typed, const std::wstring& folder);
  // A path chosen in a file dialog as the plan stores it: relative to folder
  // (itself taken from the current folder when relative) when the file lies
  // in it or below it, else unchanged; unchanged for an empty folder.
  static std::wstring storedForm(const std::wstring& chosen, const std::wstring& folder);
};

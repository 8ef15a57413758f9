#pragma once
#include <string>

// The program root folder: run-time resources ("/settings.xml", "/CL", ...)
// and structure paths beginning with "#" are found under it. Process-wide;
// empty until set.
class ProgramRoot {
 public:
  static const std::wstring& get();
  static void set(const std::wstring& root);

  // The root the program starts with: the environment variable ZARNEX_ROOT
  // followed by "/net.Zarnex" when it is set and not empty, else the folder
  // of the running executable (no trailing "/").
  static std::wstring fromEnvironment();
  // The folder of an executable path: backslashes become "/", and the path is
  // cut before its last "/" (empty when it has none).
  static std::wstring folderOf(const std::wstring& executablePath);

  // A structure path as typed: "#rest" is the root followed directly by rest;
  // any other path is returned unchanged.
  static std::wstring resolve(const std::wstring& path);
};

#pragma once
#include <string>
#include <vector>

// One analysis plan listed in a project file.
struct ProjectPlan {
  std::wstring file;    // as written in FILE: relative to the project's folder
  bool opened = false;  // IS_OPENED: open the plan when the project is loaded
};

// A project file (.zrx): root ZRX holding one ANALYSIS_PLAN element per plan,
// with the attributes FILE and IS_OPENED.
class ProjectFile {
 public:
  // Reads the plans of /ZRX/ANALYSIS_PLAN in document order: the last FILE and
  // the last IS_OPENED (atoi != 0) of each element count. Throws ZarnException
  // "Error: unable to parse file...", "Error: unable to create new XPath
  // context" or "Error: unable to evaluate xpath expression".
  static ProjectFile read(const std::wstring& path);

  // Writes the plans, replacing the file only once all is written; throws
  // ZarnException "Error: unable to write file \"PATH\": " and the system's
  // reason when the file cannot be written.
  void write(const std::wstring& path) const;

  // The path of a listed plan: the project's folder joined with the plan's
  // file name, in which "\" and "/" both separate folders.
  std::wstring planPath(const ProjectPlan& plan) const;

  std::wstring folder;  // folder of the file read, without a trailing separator
  std::vector<ProjectPlan> plans;
};

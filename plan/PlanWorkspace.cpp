/*
 * Carries out the steps that open, restore and close plans and read or write projects on the list
 * of open plans, and leaves each window-specific step to the virtual hooks. Closing always passes
 * through mayClose, which asks once about the modified plans and saves them when told; only then
 * does forget() take each plan out of plans_ and destroy it. Projects go through ProjectFile:
 * openProject reads the file before closing anything, and saveProject rebuilds the project's list
 * from the listed plans and the open ones.
 */
#include "plan/PlanWorkspace.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"

namespace fs = std::filesystem;

namespace {

// The path is made absolute and lexically normal without touching the file system, so equal paths
// compare equal as fs::path values in saveProject.
fs::path normalised(const std::wstring& path) { return fs::absolute(fs::path(path)).lexically_normal(); }

// The plan's FILE in a project in folder: relative when the plan lies below it.
std::wstring fileInProject(const fs::path& plan, const fs::path& folder) {
  const fs::path relative = plan.lexically_relative(folder);
  // With folder /p, plan /p/a/b.xap gives "a/b.xap"; for /q/x.xap the relative "../q/x.xap" starts
  // with "..", so the full path is kept, and an empty result (different roots) is treated the same
  // way.
  if (relative.empty() || *relative.begin() == "..") return plan.wstring();
  return relative.generic_wstring();
}

std::wstring messageOf(const std::exception& error) { return toWide(error.what()); }

}  // namespace

AnalysisPlan* PlanWorkspace::openPlans(const std::vector<std::wstring>& paths) {
  AnalysisPlan* last = nullptr;
  for (const std::wstring& path : paths) {
    if (AnalysisPlan* open = openPlanOf(path)) {
      showPlan(*open);
      last = open;
      continue;
    }
    try {
      // createPlan may throw; the plan is then neither in plans_ nor returned, and last keeps the
      // plan before it.
      last = createPlan(path);
      plans_.push_back(last);
    } catch (const std::exception& error) {
      showError(path + L": " + messageOf(error));
    }
  }
  return last;
}

AnalysisPlan* PlanWorkspace::restorePlans(const std::vector<RecoveredPlan>& recovered) {
  AnalysisPlan* last = nullptr;
  for (const RecoveredPlan& copy : recovered) {
    try {
      AnalysisPlan* plan = createPlan(copy.copy);
      plans_.push_back(plan);
      // The copy is read first; then the plan takes its own file name and is marked modified, so
      // saving goes to its file and closing asks before the recovered edits go.
      plan->path = copy.path;
      plan->setModified(true);
      last = plan;
    } catch (const std::exception& error) {
      showError(copy.copy + L": " + messageOf(error));
    }
  }
  return last;
}

bool PlanWorkspace::mayClose(const std::vector<AnalysisPlan*>& closing) {
  std::vector<AnalysisPlan*> modified;
  std::copy_if(closing.begin(), closing.end(), std::back_inserter(modified),
               [](AnalysisPlan* plan) { return plan->modified(); });
  if (modified.empty()) return true;
  switch (askUnsaved(modified)) {
    case UnsavedAnswer::CANCEL:
      return false;
    case UnsavedAnswer::DISCARD:
      return true;
    case UnsavedAnswer::SAVE:
      break;
  }
  // Plans are saved in order and saving stops at the first failure or cancel; the plans saved
  // before it stay saved, and nothing closes.
  for (AnalysisPlan* plan : modified)
    if (!savePlan(*plan)) return false;
  return true;
}

void PlanWorkspace::forget(AnalysisPlan& plan) {
  // The plan leaves the list before destroyPlan, so plans_ never holds a destroyed plan.
  plans_.erase(std::remove(plans_.begin(), plans_.end(), &plan), plans_.end());
  destroyPlan(plan);
}

AnalysisPlan* PlanWorkspace::openPlanOf(const std::wstring& path) const {
  for (AnalysisPlan* plan : plans_) {
    std::error_code error;
    // fs::equivalent needs both files to exist; an error counts as no match, and a plan without a
    // file never matches.
    if (!plan->path.empty() && fs::equivalent(fs::path(path), fs::path(plan->path), error)) return plan;
  }
  return nullptr;
}

AnalysisPlan* PlanWorkspace::openListedPlan(size_t index) {
  if (index >= listed_.plans.size()) return nullptr;
  return openPlans({listed_.planPath(listed_.plans[index])});
}

bool PlanWorkspace::closePlan(AnalysisPlan& plan) {
  if (!mayClose({&plan})) return false;
  forget(plan);
  return true;
}

bool PlanWorkspace::closeAll() {
  if (!mayClose(plans_)) return false;
  while (!plans_.empty()) forget(*plans_.back());
  return true;
}

void PlanWorkspace::listProject(ProjectFile project) {
  listed_ = std::move(project);
  showProject(listed_.plans);
}

bool PlanWorkspace::newProject() {
  if (!closeAll()) return false;
  listProject({});
  return true;
}

bool PlanWorkspace::openProject(const std::wstring& path) {
  // Read before closeAll, so a project file that fails to read throws and leaves the open plans
  // untouched.
  ProjectFile project = ProjectFile::read(path);
  if (!closeAll()) return false;
  std::vector<std::wstring> opened;
  for (const ProjectPlan& plan : project.plans)
    if (plan.opened) opened.push_back(project.planPath(plan));
  listProject(std::move(project));
  openPlans(opened);
  return true;
}

void PlanWorkspace::saveProject(const std::wstring& path) {
  const fs::path folder = normalised(path).parent_path();
  std::vector<fs::path> files;
  auto add = [&files](const fs::path& file) {
    // Only the first occurrence is kept, so the listed plans come first in their order, followed
    // by the open plans not already listed.
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  };
  for (const ProjectPlan& plan : listed_.plans) add(normalised(listed_.planPath(plan)));
  std::vector<fs::path> open;
  for (const AnalysisPlan* plan : plans_)
    if (!plan->path.empty()) open.push_back(normalised(plan->path));
  for (const fs::path& file : open) add(file);

  ProjectFile project;
  project.folder = folder.wstring();
  for (const fs::path& file : files)
    project.plans.push_back(
        {fileInProject(file, folder), std::find(open.begin(), open.end(), file) != open.end()});
  project.write(path);
  listProject(std::move(project));
}

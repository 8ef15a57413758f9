#pragma once
#include <string>

// The Output pane gathers the lines of every open plan: a heading that names
// the plan opens each block of lines from one plan, so that the logs of
// plans running together can be told apart.
class OutputBlocks {
 public:
  // The heading to put before text from the plan (null: from no plan), named
  // name; empty while the plan that wrote last goes on writing.
  std::wstring heading(const void* plan, const std::wstring& name);

 private:
  const void* last_ = nullptr;
};

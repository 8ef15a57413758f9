#pragma once
#include <string_view>

// The line forms of network and element files. Each form is the language of
// one ECMAScript regular expression (linePattern) matched against the whole
// line; scanLine accepts exactly that language and reports the same groups as
// std::regex_match would, without a regex engine.

enum class LineForm {
  VERTICES_HEADER,
  EDGES_HEADER,
  ARCS_HEADER,
  VERTEX,
  LINE,
  ELEMENTS_HEADER,
  INT_VALUE,
  DECIMAL_VALUE,
  STRING_VALUE,
  BOOL_VALUE,
};

constexpr int kLineFormCount = 10;

// One capture group: [begin, end) when the group took part in the match.
struct LineGroup {
  const char* begin = nullptr;
  const char* end = nullptr;
  bool matched() const { return begin != nullptr; }
  std::string_view text() const { return std::string_view(begin, static_cast<size_t>(end - begin)); }
};

// Groups of the last match; group 0 is the whole line.
struct LineMatch {
  static constexpr int kMaxGroups = 11;
  LineGroup group[kMaxGroups];
};

const char* linePattern(LineForm form);
// Capture groups of the form's pattern, group 0 included.
int lineGroupCount(LineForm form);
// Matches [begin, end) against form; on success fills match.group[0..count).
bool scanLine(LineForm form, const char* begin, const char* end, LineMatch& match);

#pragma once
#include <regex>
#include <string>

#include "io/LineScanner.h"

// Compares scanLine with std::regex_match of the form's ECMAScript pattern on
// one line: acceptance, and the position and length of every group. Empty when
// they agree, else what differs.
inline std::string scannerRegexMismatch(LineForm form, const std::string& line) {
  static std::regex patterns[kLineFormCount];
  std::regex& pattern = patterns[static_cast<int>(form)];
  if (pattern.mark_count() == 0) pattern.assign(linePattern(form), std::regex::ECMAScript);
  std::smatch expected;
  LineMatch match;
  const char* begin = line.data();
  const bool regexAccepts = std::regex_match(line, expected, pattern);
  if (scanLine(form, begin, begin + line.size(), match) != regexAccepts)
    return regexAccepts ? "regex accepts, scanner rejects" : "scanner accepts, regex rejects";
  if (!regexAccepts) return "";
  for (int k = 0; k < lineGroupCount(form); ++k) {
    const LineGroup& g = match.group[k];
    if (g.matched() != expected[k].matched ||
        (g.matched() && (g.begin - begin != expected.position(k) || g.end - g.begin != expected.length(k))))
      return "group " + std::to_string(k) + " differs";
  }
  return "";
}

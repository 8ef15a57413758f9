/*
 * Tests the line scanner and number conversions against the C++ standard library. For each
 * LineForm, LineGenerator produces valid lines built from the form's grammar, mutated copies of
 * them, and random lines. scannerRegexMismatch must find no difference from std::regex on each
 * line, and scanLine counts how many lines it accepts. Further tests compare textToDouble bit for
 * bit with std::atof, check that digitsToInt stops at 2147483647, and scan lines of several
 * megabytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "ScannerRegexCheck.h"
#include "io/LineScanner.h"
#include "io/NumberText.h"

// The scanner must accept exactly the language of each ECMAScript pattern and
// report the same groups as std::regex_match. Lines are generated from each
// form's grammar, then mutated, plus random lines over the characters that
// matter to the patterns.

namespace {
// A seeded mt19937 gives the same sequence of lines on every run, so a failing line can be
// reproduced.
class LineGenerator {
 public:
  explicit LineGenerator(unsigned seed) : rng_(seed) {}

  std::string line(LineForm form) {
    // The three kinds are equally likely: a valid line, a valid line with 1 to 3 mutations, or 0
    // to 23 random characters.
    switch (pick(3)) {
      case 0:
        return valid(form);
      case 1:
        return mutate(valid(form), 1 + pick(3));
      default:
        return random(pick(24));
    }
  }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool coin() { return pick(2) == 0; }
  char from(const char* set) { return set[pick(static_cast<int>(std::strlen(set)))]; }

  // The result has atLeast blanks plus up to two more, and each one becomes a tab, CR, VT or FF
  // with chance 1 in 4, so every whitespace character the patterns accept is exercised.
  std::string spaces(int atLeast) {
    std::string s(static_cast<size_t>(atLeast + pick(3)), ' ');
    for (char& c : s)
      if (pick(4) == 0) c = from("\t\r\v\f");
    return s;
  }
  std::string run(const char* set, int atLeast) {
    std::string s;
    for (int n = atLeast + pick(6); n > 0; --n) s += from(set);
    return s;
  }
  std::string digits() { return run("0123456789", 1); }
  std::string number() { return run("0123456789.+-eE", 1); }
  // Draws up to five characters from a mix of separators, quotes, brackets, digits, a control byte
  // and a high byte; characters in exclude are dropped rather than replaced, so the result can be
  // shorter.
  std::string free(const char* exclude) {
    std::string s;
    for (int n = pick(6); n > 0; --n) {
      char c = from("ab \t\r\"[]:*09.-xE\x01\xe9");
      if (!std::strchr(exclude, c)) s += c;
    }
    return s;
  }
  std::string quoted() { return "\"" + free("\"") + "\""; }
  std::string bracket() { return "[" + free("]") + "]"; }
  // Only the first letter's case varies: keyword("V", "vertices") gives "*Vertices" or
  // "*vertices".
  std::string keyword(const char* upper, const char* lower) {
    std::string k = lower;
    k[0] = coin() ? upper[0] : lower[0];
    return "*" + k;
  }

  // Each case follows its form's grammar, with optional parts chosen by coin(), so valid lines
  // cover both the presence and the absence of every optional group.
  std::string valid(LineForm form) {
    switch (form) {
      case LineForm::VERTICES_HEADER:
        return keyword("V", "vertices") + spaces(1) + digits() + (coin() ? spaces(1) + digits() : "") +
               spaces(0);
      case LineForm::EDGES_HEADER:
      case LineForm::ARCS_HEADER:
        return keyword(form == LineForm::EDGES_HEADER ? "E" : "A",
                       form == LineForm::EDGES_HEADER ? "edges" : "arcs") +
               spaces(0) + (coin() ? ":" + spaces(0) + digits() + spaces(1) + quoted() : "") + spaces(0);
      case LineForm::VERTEX:
        return spaces(0) + digits() + (coin() ? spaces(1) + quoted() : "") +
               (coin() ? spaces(1) + number() + spaces(1) + number() + spaces(1) + number() : "") +
               (coin() ? spaces(1) + bracket() : "") + spaces(0) + free("\r");
      case LineForm::LINE:
        return spaces(0) + (coin() ? digits() + spaces(0) + ":" : "") + spaces(0) + digits() + spaces(1) +
               digits() + (coin() ? spaces(1) + number() : "") + (coin() ? spaces(1) + bracket() : "") +
               spaces(0);
      case LineForm::ELEMENTS_HEADER: {
        const char* words[] = {"", "bool", "int", "float", "double", "string", "nodes", "links"};
        return keyword("E", "elements") + spaces(1) + digits() + spaces(0) + words[pick(8)] + spaces(0);
      }
      case LineForm::INT_VALUE:
        return spaces(0) + digits() + spaces(0);
      case LineForm::DECIMAL_VALUE:
        return spaces(0) + digits() + (coin() ? "." + digits() : "") + spaces(0);
      case LineForm::STRING_VALUE:
        return free("\r");
      case LineForm::BOOL_VALUE:
        return coin() ? "0" : "1";
    }
    return "";
  }

  std::string mutate(std::string s, int times) {
    // strlen stops at the embedded \x00, and the pick below ranges over strlen + 1, so the last
    // index selects the terminating NUL and NUL bytes get inserted into lines.
    const char* alphabet = " \t\r\n\v\f0123456789.+-eE\"[]:*vVaAlx\x00\xff";
    for (; times > 0; --times) {
      // The position ranges over 0..size, so an insertion can land at the end; erase and replace
      // skip that position, and then the step leaves the string unchanged.
      const size_t at = s.empty() ? 0 : static_cast<size_t>(pick(static_cast<int>(s.size()) + 1));
      const char c = alphabet[pick(static_cast<int>(std::strlen(alphabet)) + 1)];
      switch (pick(3)) {
        case 0:
          s.insert(at, 1, c);
          break;
        case 1:
          if (at < s.size()) s.erase(at, 1);
          break;
        default:
          if (at < s.size()) s[at] = c;
      }
    }
    return s;
  }

  std::string random(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += from("  \t\r\v0123456789.+-eE\"[]:*ervtiAsdgl\x01\xfe");
    return s;
  }

  std::mt19937 rng_;
};

// Escapes bytes outside printable ASCII as \xNN, using lowercase hex, so failure messages show
// control and high bytes.
std::string printable(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 32 && c < 127)
      out += static_cast<char>(c);
    else
      out += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
  }
  return out;
}
}  // namespace

TEST(LineScanner, MatchesStdRegexOnGeneratedLines) {
  LineGenerator generator(20261213);
  for (int f = 0; f < kLineFormCount; ++f) {
    const auto form = static_cast<LineForm>(f);
    // The scanner's group count must equal the regex's capture count plus one, for the whole match
    // as group 0.
    ASSERT_EQ(static_cast<int>(std::regex(linePattern(form)).mark_count()) + 1, lineGroupCount(form));
    int accepted = 0;
    const int lines = 40000;
    for (int i = 0; i < lines; ++i) {
      const std::string line = generator.line(form);
      ASSERT_EQ(scannerRegexMismatch(form, line), "")
          << "form " << f << " line \"" << printable(line) << "\"";
      LineMatch match;
      accepted += scanLine(form, line.data(), line.data() + line.size(), match);
    }
    // Both sides must be exercised: a fair share of accepted and of rejected lines.
    EXPECT_GT(accepted, lines / 10) << "form " << f;
    EXPECT_LT(accepted, lines * 9 / 10) << "form " << f;
  }
}

// std::atof is the reference. memcmp compares the bytes, so the sign of zero and every rounding
// bit must agree, not only the values.
TEST(NumberText, TextToDoubleIsAtof) {
  std::mt19937 rng(7);
  const char* set = "0123456789.+-eE";
  std::vector<std::string> texts = {
      "1e-3",
      "-2.5",
      "+4",
      "1.2.3",
      "e",
      ".",
      "-",
      "+-5",
      "--5",
      "-0",
      "1e",
      "1e+",
      ".5",
      "5.",
      "1e999",
      "-1e999",
      "1e-400",
      "4e-320",
      "0.1",
      "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096"
      "330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730"
      "270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497"
      "791.9999999999999999999999999999999999999999999999999999999999999999999999"};
  for (int i = 0; i < 200000; ++i) {
    std::string s;
    // Each random text has 1 to 12 characters, indexed straight from the 15 number characters with
    // rng() % 15.
    for (int n = 1 + static_cast<int>(rng() % 12); n > 0; --n) s += set[rng() % 15];
    texts.push_back(s);
  }
  for (const std::string& t : texts) {
    const double expected = std::atof(t.c_str());
    const double got = textToDouble(t);
    ASSERT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << t << ": " << expected << " vs " << got;
  }
}

TEST(NumberText, DigitsToInt) {
  // Leading zeros are accepted, and any value above 2147483647 gives 2147483647 instead of
  // wrapping.
  EXPECT_EQ(digitsToInt("0"), 0);
  EXPECT_EQ(digitsToInt("007"), 7);
  EXPECT_EQ(digitsToInt("2147483647"), 2147483647);
  EXPECT_EQ(digitsToInt("2147483648"), 2147483647);
  EXPECT_EQ(digitsToInt("99999999999999999999999"), 2147483647);
}

TEST(LineScanner, LongLines) {
  // Scanning is linear: a label of 8 MiB and a string value of the same size.
  std::string label(8 << 20, 'a');
  std::string line = "1 \"" + label + "\" 1 2 3";
  LineMatch m;
  ASSERT_TRUE(scanLine(LineForm::VERTEX, line.data(), line.data() + line.size(), m));
  // Group 4 holds the label without its quotes, and group 8 holds the third coordinate.
  EXPECT_EQ(m.group[4].text().size(), label.size());
  EXPECT_EQ(m.group[8].text(), "3");
  ASSERT_TRUE(scanLine(LineForm::STRING_VALUE, label.data(), label.data() + label.size(), m));
  // A trailing carriage return makes a string value fail to match; the generator's free("\r")
  // keeps CR out of valid string values for the same reason.
  label.back() = '\r';
  EXPECT_FALSE(scanLine(LineForm::STRING_VALUE, label.data(), label.data() + label.size(), m));
}

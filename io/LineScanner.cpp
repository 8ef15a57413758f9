/*
 * Hand-written matchers for the LineForm patterns. Each matcher walks a Cursor over [begin, end)
 * in the order of its regular expression and stores captures into the group array. scanLine clears
 * the form's groups, dispatches by form and, on success, sets group 0 to the whole line. Groups of
 * optional parts that did not match are left with a null begin. kForms keeps each pattern text
 * with its group count, so that linePattern and lineGroupCount describe the forms the matchers
 * implement.
 */
#include "io/LineScanner.h"

#include <algorithm>
#include <cstring>

// Every optional group of these patterns starts with a character that cannot
// continue the text before it, and every repetition stops at a character its
// successor needs. A greedy left-to-right scan that takes each optional group
// when it matches therefore finds the match ECMAScript backtracking finds,
// with the same captures.

namespace {
// \s of the classic locale: blank, tab, line feed, vertical tab, form feed, carriage return.
inline bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// [\d\.\+\-eE]
inline bool isNumberChar(char c) {
  return isDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// p only moves forward, except when optional() rewinds it; end stays fixed.
class Cursor {
 public:
  Cursor(const char* begin, const char* end) : p(begin), end(end) {}

  bool atEnd() const { return p == end; }
  // The true result serves the patterns' \s+, which needs at least one space.
  bool skipSpaces() {  // \s*; true when at least one was skipped
    const char* start = p;
    while (p != end && isSpace(*p)) ++p;
    return p != start;
  }
  bool digits(LineGroup* group = nullptr) {  // (\d+)
    const char* start = p;
    while (p != end && isDigit(*p)) ++p;
    // The group is set only when at least one digit was read.
    if (group && p != start) *group = {start, p};
    return p != start;
  }
  bool numberChars(LineGroup& group) {  // ([\d\.\+\-eE]+)
    const char* start = p;
    while (p != end && isNumberChar(*p)) ++p;
    if (p == start) return false;
    group = {start, p};
    return true;
  }
  bool literal(char c) {
    if (p == end || *p != c) return false;
    ++p;
    return true;
  }
  bool word(const char* text) {
    const size_t n = std::strlen(text);
    // Exact, case-sensitive bytes, as "ertices" after the V or v.
    if (static_cast<size_t>(end - p) < n || std::memcmp(p, text, n) != 0) return false;
    p += n;
    return true;
  }
  // "([^"]*)" : a quoted text; groups the quotes (outer) and the inside (inner).
  bool quoted(LineGroup& outer, LineGroup& inner) {
    if (p == end || *p != '"') return false;
    // The first quote after the opening one closes the text, because the inside cannot hold a
    // quote. Without a closing quote the call fails and p does not move.
    const char* close = static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(end - p - 1)));
    if (!close) return false;
    outer = {p, close + 1};
    inner = {p + 1, close};
    p = close + 1;
    return true;
  }
  // \[[^\]]*\]
  bool bracketed() {
    if (p == end || *p != '[') return false;
    // Same rule as quoted(): the first ']' closes, and an unclosed '[' fails without moving p.
    const char* close = static_cast<const char*>(std::memchr(p + 1, ']', static_cast<size_t>(end - p - 1)));
    if (!close) return false;
    p = close + 1;
    return true;
  }
  // \s*$
  bool spacesToEnd() {
    skipSpaces();
    return p == end;
  }
  // .* : anything but a line feed or carriage return, to the end.
  bool dotsToEnd() {
    // Fails on a line feed or carriage return anywhere in the rest, since '.' matches neither.
    for (; p != end; ++p)
      if (*p == '\n' || *p == '\r') return false;
    return true;
  }

  const char* p;
  const char* const end;
};

// An optional group: runs scan from the cursor and rewinds when it fails.
template <typename Scan>
bool optional(Cursor& c, Scan scan) {
  // Only the cursor is rewound. Groups that a failed attempt filled are cleared by the callers'
  // else branches.
  const char* start = c.p;
  if (scan()) return true;
  c.p = start;
  return false;
}

// ^\*[Vv]ertices\s+(\d+)(\s+(\d+))?\s*$
bool verticesHeader(Cursor& c, LineGroup* g) {
  if (!c.literal('*') || !(c.literal('V') || c.literal('v')) || !c.word("ertices")) return false;
  // "*Vertices5" fails because \s+ needs a space before the count.
  if (!c.skipSpaces() || !c.digits(&g[1])) return false;
  const char* start = c.p;
  // For "*Vertices 10 4": g[1] = "10", g[2] = " 4", g[3] = "4".
  if (optional(c, [&] { return c.skipSpaces() && c.digits(&g[3]); }))
    g[2] = {start, c.p};
  else
    g[3] = {};
  return c.spacesToEnd();
}

// ^\*[Ee]dges\s*(\:\s*(\d+)\s+("([^"]*)"))?\s*$ and the same for [Aa]rcs.
bool sectionHeader(Cursor& c, LineGroup* g, char upper, const char* rest) {
  // upper + 32 is the lowercase ASCII letter, so both "*Edges" and "*edges" match.
  if (!c.literal('*') || !(c.literal(upper) || c.literal(static_cast<char>(upper + 32))) || !c.word(rest))
    return false;
  c.skipSpaces();
  const char* start = c.p;
  if (optional(c, [&] {
        // The comma operator makes spaces after the colon optional, while spaces after the number
        // are required: "*Edges :2 \"friends\"" gives g[2] = "2", g[3] = "\"friends\"", g[4] =
        // "friends".
        return c.literal(':') && (c.skipSpaces(), c.digits(&g[2])) && c.skipSpaces() && c.quoted(g[3], g[4]);
      }))
    g[1] = {start, c.p};
  else
    g[2] = g[3] = g[4] = {};
  return c.spacesToEnd();
}

// ^\s*(\d+)(\s+("([^"]*)"))?(\s+([\d\.\+\-eE]+)\s+([\d\.\+\-eE]+)\s+([\d\.\+\-eE]+))?
//   (\s+\[[^\]]*\])?(\s*.*)$
bool vertexLine(Cursor& c, LineGroup* g) {
  c.skipSpaces();
  // Only a leading number is required, because the trailing (\s*.*) takes any rest: even "12x"
  // matches, with g[10] = "x".
  if (!c.digits(&g[1])) return false;
  const char* start = c.p;
  if (optional(c, [&] { return c.skipSpaces() && c.quoted(g[3], g[4]); }))
    g[2] = {start, c.p};
  else
    g[3] = g[4] = {};
  start = c.p;
  // All three coordinates or none. "3 0.1 0.2 x" fails at the third, which leaves g[6] and g[7]
  // filled; the else branch clears them and " 0.1 0.2 x" goes to g[10].
  if (optional(c, [&] {
        return c.skipSpaces() && c.numberChars(g[6]) && c.skipSpaces() && c.numberChars(g[7]) &&
               c.skipSpaces() && c.numberChars(g[8]);
      }))
    g[5] = {start, c.p};
  else
    g[6] = g[7] = g[8] = {};
  start = c.p;
  // No else branch is needed, because bracketed() fills no group.
  if (optional(c, [&] { return c.skipSpaces() && c.bracketed(); })) g[9] = {start, c.p};
  start = c.p;
  c.skipSpaces();
  if (!c.dotsToEnd()) return false;
  // g[10] starts before the skipped spaces, so it keeps them: "3 \"a\" ic Red" gives g[10] = " ic
  // Red".
  g[10] = {start, c.p};
  return true;
}

// ^\s*((\d+)\s*\:)?\s*(\d+)\s+(\d+)(\s+([\d\.\+\-eE]+))?(\s+\[[^\]]*\])?\s*$
bool lineLine(Cursor& c, LineGroup* g) {
  c.skipSpaces();
  const char* start = c.p;
  // For "5 7" the attempt reads "5" into g[2] and then fails at the missing ':'; the rewind and
  // the cleared g[2] leave "5" to g[3]. "2: 5 7 1.5" gives g[2] = "2", g[3] = "5", g[4] = "7",
  // g[6] = "1.5".
  if (optional(c, [&] { return c.digits(&g[2]) && (c.skipSpaces(), c.literal(':')); }))
    g[1] = {start, c.p};
  else
    g[2] = {};
  c.skipSpaces();
  if (!c.digits(&g[3]) || !c.skipSpaces() || !c.digits(&g[4])) return false;
  start = c.p;
  if (optional(c, [&] { return c.skipSpaces() && c.numberChars(g[6]); }))
    g[5] = {start, c.p};
  else
    g[6] = {};
  start = c.p;
  if (optional(c, [&] { return c.skipSpaces() && c.bracketed(); })) g[7] = {start, c.p};
  return c.spacesToEnd();
}

// ^\*[Ee]lements\s+(\d+)\s*(|bool|int|float|double|string|nodes|links)\s*$
bool elementsHeader(Cursor& c, LineGroup* g) {
  if (!c.literal('*') || !(c.literal('E') || c.literal('e')) || !c.word("lements")) return false;
  if (!c.skipSpaces() || !c.digits(&g[1])) return false;
  c.skipSpaces();
  // The type is the empty alternative here: g[2] is empty but matched, since begin is not null.
  if (c.atEnd()) {
    g[2] = {c.p, c.p};
    return true;
  }
  for (const char* w : {"bool", "int", "float", "double", "string", "nodes", "links"}) {
    const char* start = c.p;
    // A word that matches but is followed by more text, as "boolean", fails at once; no other word
    // could start there.
    if (c.word(w)) {
      g[2] = {start, c.p};
      return c.spacesToEnd();
    }
  }
  return false;
}

// ^\s*(\d+)\s*$
bool intValue(Cursor& c, LineGroup* g) {
  c.skipSpaces();
  return c.digits(&g[1]) && c.spacesToEnd();
}

// ^\s*(\d+(\.\d+)?)\s*$
bool decimalValue(Cursor& c, LineGroup* g) {
  c.skipSpaces();
  const char* start = c.p;
  // "3." fails: the optional fraction needs a digit after the dot, so spacesToEnd stops at '.'.
  // "2.50" gives g[1] = "2.50" and g[2] = ".50".
  if (!c.digits()) return false;
  const char* fraction = c.p;
  if (optional(c, [&] { return c.literal('.') && c.digits(); })) g[2] = {fraction, c.p};
  g[1] = {start, c.p};
  return c.spacesToEnd();
}

// ^(.*)$
bool stringValue(Cursor& c, LineGroup* g) {
  const char* start = c.p;
  // Any line without a line feed or carriage return matches, the empty line included.
  if (!c.dotsToEnd()) return false;
  g[1] = {start, c.p};
  return true;
}

// ^([01])$
bool boolValue(Cursor& c, LineGroup* g) {
  const char* start = c.p;
  // Exactly one character, with no spaces around it.
  if (!(c.literal('0') || c.literal('1')) || !c.atEnd()) return false;
  g[1] = {start, c.p};
  return true;
}

struct FormEntry {
  const char* pattern;
  int groups;
};

// Indexed by the LineForm value, so the order must follow the enum; counts include group 0. The
// VERTEX pattern is two adjacent raw literals that the compiler joins.
const FormEntry kForms[kLineFormCount] = {
    {R"re(^\*[Vv]ertices\s+(\d+)(\s+(\d+))?\s*$)re", 4},
    {R"re(^\*[Ee]dges\s*(\:\s*(\d+)\s+("([^"]*)"))?\s*$)re", 5},
    {R"re(^\*[Aa]rcs\s*(\:\s*(\d+)\s+("([^"]*)"))?\s*$)re", 5},
    {R"re(^\s*(\d+)(\s+("([^"]*)"))?(\s+([\d\.\+\-eE]+)\s+([\d\.\+\-eE]+)\s+([\d\.\+\-eE]+))?)re"
     R"re((\s+\[[^\]]*\])?(\s*.*)$)re",
     11},
    {R"re(^\s*((\d+)\s*\:)?\s*(\d+)\s+(\d+)(\s+([\d\.\+\-eE]+))?(\s+\[[^\]]*\])?\s*$)re", 8},
    {R"re(^\*[Ee]lements\s+(\d+)\s*(|bool|int|float|double|string|nodes|links)\s*$)re", 3},
    {R"re(^\s*(\d+)\s*$)re", 2},
    {R"re(^\s*(\d+(\.\d+)?)\s*$)re", 3},
    {R"re(^(.*)$)re", 2},
    {R"re(^([01])$)re", 2},
};
}  // namespace

const char* linePattern(LineForm form) { return kForms[static_cast<int>(form)].pattern; }

int lineGroupCount(LineForm form) { return kForms[static_cast<int>(form)].groups; }

bool scanLine(LineForm form, const char* begin, const char* end, LineMatch& match) {
  LineGroup* g = match.group;
  // Only the form's own groups are cleared. After a failed match they hold whatever the attempt
  // left, so only a true result makes them meaningful.
  std::fill(g, g + lineGroupCount(form), LineGroup{});
  Cursor c(begin, end);
  bool ok = false;
  switch (form) {
    case LineForm::VERTICES_HEADER:
      ok = verticesHeader(c, g);
      break;
    case LineForm::EDGES_HEADER:
      ok = sectionHeader(c, g, 'E', "dges");
      break;
    case LineForm::ARCS_HEADER:
      ok = sectionHeader(c, g, 'A', "rcs");
      break;
    case LineForm::VERTEX:
      ok = vertexLine(c, g);
      break;
    case LineForm::LINE:
      ok = lineLine(c, g);
      break;
    case LineForm::ELEMENTS_HEADER:
      ok = elementsHeader(c, g);
      break;
    case LineForm::INT_VALUE:
      ok = intValue(c, g);
      break;
    case LineForm::DECIMAL_VALUE:
      ok = decimalValue(c, g);
      break;
    case LineForm::STRING_VALUE:
      ok = stringValue(c, g);
      break;
    case LineForm::BOOL_VALUE:
      ok = boolValue(c, g);
      break;
  }
  if (ok) g[0] = {begin, end};
  return ok;
}

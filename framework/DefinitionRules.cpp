/*
 * Checks the text fields of the definition panels. isWholeDouble and isWholeInteger convert the
 * whole narrowed text with strtod or strtol, and the accept rules add range checks on top.
 * doubleSliderProblem returns the message of the first condition that fails, in a fixed order, and
 * acceptsDoubleSlider holds only when it returns none.
 */
#include "framework/DefinitionRules.h"

#include <climits>
#include <cstdlib>

#include "model/TextConversion.h"

bool isWholeDouble(const std::wstring& text, double* value) {
  std::string narrow = toNarrow(text);
  if (narrow.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(narrow.c_str(), &end);
  // A trailing character fails the text, so "1.5x" is rejected; strtod still skips leading spaces
  // and takes texts such as "inf" or "nan".
  if (*end != '\0') return false;
  if (value) *value = v;
  return true;
}

bool isWholeInteger(const std::wstring& text, int* value) {
  std::string narrow = toNarrow(text);
  if (narrow.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(narrow.c_str(), &end, 10);
  // The range test keeps the cast below from changing the value; "12.0" fails on the '.', "-7"
  // passes.
  if (*end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  if (value) *value = static_cast<int>(v);
  return true;
}

namespace {

bool integerIn(const std::wstring& text, int low, int high) {
  int v = 0;
  return isWholeInteger(text, &v) && v >= low && v <= high;
}

}  // namespace

std::wstring doubleSliderProblem(const std::wstring& minText, const std::wstring& maxText,
                                 const std::wstring& defaultText, const std::wstring& stepsText) {
  double low = 0, high = 0, initial = 0;
  if (!isWholeDouble(minText, &low) || !isWholeDouble(maxText, &high) ||
      !isWholeDouble(defaultText, &initial))
    return L"Min. value, Max. value and Default value must be numbers.";
  if (!integerIn(stepsText, 1, 1000000)) return L"Steps must be a whole number from 1 to 1000000.";
  // Written as a negated comparison, so a NaN bound fails here too; min 5 with max 5 fails as
  // well.
  if (!(low < high)) return L"Min. value must be below Max. value.";
  if (!(low <= initial && initial <= high))
    return L"Default value must lie between Min. value and Max. value.";
  return {};
}

bool acceptsDoubleSlider(const std::wstring& minText, const std::wstring& maxText,
                         const std::wstring& defaultText, const std::wstring& stepsText) {
  return doubleSliderProblem(minText, maxText, defaultText, stepsText).empty();
}

bool acceptsHierarchyEditor(const std::wstring& depthText, const std::wstring& selectedNodeText) {
  return integerIn(depthText, 2, 20) && isWholeInteger(selectedNodeText);
}

bool acceptsRemoveFromNetwork(int option, int subOption) {
  // Option 2 passes only with a sub-option other than -1; any option outside 0 to 3 fails.
  return option == 0 || option == 1 || option == 3 || (option == 2 && subOption != -1);
}

bool acceptsSortLines(int option) { return option != -1; }

bool acceptsSpringEmbedder(const std::wstring& maxIterationsText, const std::wstring& kdIterationsText,
                           const std::wstring& dispIterationsText, const std::wstring& limitSizeText) {
  int maxIterations = 0, kdIterations = 0, dispIterations = 0;
  return isWholeInteger(maxIterationsText, &maxIterations) && maxIterations >= 1 &&
         isWholeInteger(kdIterationsText, &kdIterations) && kdIterations >= 0 &&
         isWholeInteger(dispIterationsText, &dispIterations) && dispIterations >= 0 &&
         integerIn(limitSizeText, 0, 1000);
}

bool acceptsStructureLoader(int type) { return type != 0; }

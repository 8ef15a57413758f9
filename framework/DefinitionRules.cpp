#include "framework/DefinitionRules.h"

#include <climits>
#include <cstdlib>

#include "model/TextConversion.h"

bool isWholeDouble(const std::wstring& text, double* value) {
  std::string narrow = toNarrow(text);
  if (narrow.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(narrow.c_str(), &end);
  if (*end != '\0') return false;
  if (value) *value = v;
  return true;
}

bool isWholeInteger(const std::wstring& text, int* value) {
  std::string narrow = toNarrow(text);
  if (narrow.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(narrow.c_str(), &end, 10);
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

bool acceptsDoubleSlider(const std::wstring& minText, const std::wstring& maxText,
                         const std::wstring& defaultText, const std::wstring& stepsText) {
  double low = 0, high = 0, initial = 0;
  return isWholeDouble(minText, &low) && isWholeDouble(maxText, &high) &&
         isWholeDouble(defaultText, &initial) && integerIn(stepsText, 0, 1000000) && low <= high &&
         low <= initial && initial <= high;
}

bool acceptsHierarchyEditor(const std::wstring& depthText, const std::wstring& selectedNodeText) {
  return integerIn(depthText, 2, 20) && isWholeInteger(selectedNodeText);
}

bool acceptsRemoveFromNetwork(int option, int subOption) {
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

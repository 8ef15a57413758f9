#pragma once
#include <string>

// Accept-button rules of the handler definition panels: the panel enables its
// window's accept button exactly while its rule holds. Texts are the panels'
// text fields; a text check passes only when the whole text is one number.

// The whole text is a number for strtod.
bool isWholeDouble(const std::wstring& text, double* value = nullptr);
// The whole text is a base-10 number for strtol, within the range of int (the
// panels store integers as SimpleInt).
bool isWholeInteger(const std::wstring& text, int* value = nullptr);

// defDoubleSliderParameter: min < max, min <= default <= max, 1 <= steps <=
// 1000000 (a slider without steps or range has no positions to map to).
bool acceptsDoubleSlider(const std::wstring& minText, const std::wstring& maxText,
                         const std::wstring& defaultText, const std::wstring& stepsText);
// Why the double slider rule fails, for the definition window; empty when it holds.
std::wstring doubleSliderProblem(const std::wstring& minText, const std::wstring& maxText,
                                 const std::wstring& defaultText, const std::wstring& stepsText);
// defHierarchyEditor: display depth 2..20, selected node any integer.
bool acceptsHierarchyEditor(const std::wstring& depthText, const std::wstring& selectedNodeText);
// defRemoveFromNetwork: option 0, 1 or 3, or option 2 with a sub-option chosen.
bool acceptsRemoveFromNetwork(int option, int subOption);
// defSortLines: a direction is chosen.
bool acceptsSortLines(int option);
// defSpringEmbedder: iterations >= 1, k-d tree and displacement periods >= 0,
// pyramid limit 0..1000.
bool acceptsSpringEmbedder(const std::wstring& maxIterationsText, const std::wstring& kdIterationsText,
                           const std::wstring& dispIterationsText, const std::wstring& limitSizeText);
// defStructureLoader: a type is chosen.
bool acceptsStructureLoader(int type);

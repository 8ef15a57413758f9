#pragma once
#include <string>

class TreeNode;
class VectorString;

// The label of a leaf: element id + 1 of labels.
const std::wstring& leafLabel(const VectorString& labels, const TreeNode& leaf);
// "%.4f" of the node's height.
std::wstring heightText(const TreeNode& node);
// Throws ZarnException unless labels hold an entry for every leaf below root.
void requireLabelsFor(const VectorString& labels, const TreeNode& root);

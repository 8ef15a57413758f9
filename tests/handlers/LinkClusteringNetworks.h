/*
 * Builds the networks the link clustering tests share: a fixed karate club edge list and two-mode
 * keyword networks. Keyword vertices follow the n ordinary ones, so keyword w of vertex v becomes
 * an edge from v to n + w.
 */
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "model/Network.h"
#include "tests/handlers/TestNetworks.h"

// Zachary's karate club: 34 members, 78 friendships.
inline const EdgeList& karateClubEdges() {
  // A function-local static, built on the first call and returned by reference to every caller.
  static const EdgeList edges = {
      {1, 2},   {1, 3},   {1, 4},   {1, 5},   {1, 6},   {1, 7},   {1, 8},   {1, 9},   {1, 11},  {1, 12},
      {1, 13},  {1, 14},  {1, 18},  {1, 20},  {1, 22},  {1, 32},  {2, 3},   {2, 4},   {2, 8},   {2, 14},
      {2, 18},  {2, 20},  {2, 22},  {2, 31},  {3, 4},   {3, 8},   {3, 9},   {3, 10},  {3, 14},  {3, 28},
      {3, 29},  {3, 33},  {4, 8},   {4, 13},  {4, 14},  {5, 7},   {5, 11},  {6, 7},   {6, 11},  {6, 17},
      {7, 17},  {9, 31},  {9, 33},  {9, 34},  {10, 34}, {14, 34}, {15, 33}, {15, 34}, {16, 33}, {16, 34},
      {19, 33}, {19, 34}, {20, 34}, {21, 33}, {21, 34}, {23, 33}, {23, 34}, {24, 26}, {24, 28}, {24, 30},
      {24, 33}, {24, 34}, {25, 26}, {25, 28}, {25, 32}, {26, 32}, {27, 30}, {27, 34}, {28, 34}, {29, 32},
      {29, 34}, {30, 33}, {30, 34}, {31, 33}, {31, 34}, {32, 33}, {32, 34}, {33, 34}};
  return edges;
}

// A two-mode keyword network: vertices 1..n first, then keywords n+1..n+k;
// keywords[v-1] lists the keywords (1..k) of vertex v.
inline std::unique_ptr<Network> keywordNetwork(int n, int k, const std::vector<std::vector<int>>& keywords) {
  // The network holds n + k vertices, the ordinary ones first, then the keywords.
  auto net = std::make_unique<Network>(n + k);
  net->twoMode = true;
  net->firstModeCount = n;
  net->secondModeCount = k;
  // Vertices past keywords.size() get no lines; each keyword line is an edge of value 1.
  for (int v = 1; v <= static_cast<int>(keywords.size()); ++v)
    for (int w : keywords[static_cast<size_t>(v - 1)]) net->addLine(v, n + w, LINE_EDGE, 0, 1.0);
  return net;
}

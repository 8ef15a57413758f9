/*
 * Drives one clustering of a network's edges. begin checks the network, finds the connected parts
 * by union-find, lets the engine prepare, builds one leaf group per line with its neighbour list,
 * and calls finishInit. advance then pairs each leaf with its higher-numbered neighbours through
 * addCandidate, and makes partMerges_ merges, each popping the best live pair into a new group. On
 * completion the per-run state is released, the merge keys are normalised and the parts' roots are
 * joined. Any exception releases the per-run state before it is rethrown.
 */
#include "handlers/linkclustering/engine/LinkClustering.h"

#include <algorithm>

#include "model/Exceptions.h"

LinkClustering::~LinkClustering() = default;

void LinkClustering::run(const Network& network, LinkHierarchy& hierarchy, VectorDouble& dissimilarities) {
  begin(network, hierarchy, dissimilarities);
  runToEnd();
}

void LinkClustering::begin(const Network& network, LinkHierarchy& hierarchy, VectorDouble& dissimilarities) {
  network_ = &network;
  hierarchy_ = &hierarchy;
  dissimilarities_ = &dissimilarities;
  if (network.arcCount() > 0 || network.loopCount() > 0)
    throw ZarnException(L"LinkClustering: Loops and arcs are forbidden...");
  edgeCount_ = network.edgeCount();
  if (edgeCount_ == 0) throw ZarnException(L"LinkClustering: The network has no lines.");
  // Leaves fill slots 0..m-1 and each merged group is appended, so a group's slot is always id -
  // 1.
  groups_.assign(static_cast<size_t>(edgeCount_), nullptr);
  // Vertices are numbered from 1, so slot 0 is unused.
  shareCount.assign(static_cast<size_t>(network.vertexCount) + 1, 0);
  firstLines_ = firstLinesOfParts();
  // A part with p lines takes p - 1 merges, so m lines in P parts need m - P; for example, 5 lines
  // in 2 parts give 3, and joinParts adds the remaining 1.
  partMerges_ = edgeCount_ - static_cast<int>(firstLines_.size());
  nextLeaf_ = 0;
  nextNode_ = edgeCount_ + 1;
  try {
    prepare();
    createLeaves();
    finishInit();
  } catch (...) {
    releaseRun();
    throw;
  }
}

bool LinkClustering::runSlice(Clock::duration budget) { return advance(Clock::now() + budget); }

void LinkClustering::runToEnd() { advance(Clock::time_point::max()); }

bool LinkClustering::advance(Clock::time_point deadline) {
  // Merges inside parts make nodes m+1 through m+partMerges_.
  const int lastNode = edgeCount_ + partMerges_;
  try {
    while (nextLeaf_ < edgeCount_) {
      const int end = std::min(edgeCount_, nextLeaf_ + kUnitsPerClockRead);
      for (; nextLeaf_ < end; ++nextLeaf_) pairLeaf(nextLeaf_);
      // nextLeaf_ keeps the progress, so the next call resumes at the same leaf.
      if (Clock::now() >= deadline) return false;
    }
    while (nextNode_ <= lastNode) {
      const int end = std::min(lastNode + 1, nextNode_ + kUnitsPerClockRead);
      for (; nextNode_ < end; ++nextNode_) mergeInto(nextNode_);
      // After the final batch the clock is not read, so a finished clustering reports true in the
      // same call.
      if (nextNode_ <= lastNode && Clock::now() >= deadline) return false;
    }
  } catch (...) {
    releaseRun();
    throw;
  }
  // The engine state is freed before the normalising and the joins, which use only the hierarchy
  // and the dissimilarities.
  releaseRun();
  // Only the merges inside parts are scaled, so the join entries written next stay at
  // kPartJoinDissimilarity.
  normalise(*dissimilarities_, partMerges_);
  joinParts(*hierarchy_, *dissimilarities_, firstLines_);
  firstLines_ = std::vector<int>();
  return true;
}

double LinkClustering::fractionDone() const {
  const double units = double(edgeCount_) + double(partMerges_);
  // Leaves paired plus merges done, over m + partMerges_; for example, with m = 4 in one part, 4
  // leaves and 1 merge give 5/7.
  return units > 0 ? (nextLeaf_ + mergesDone()) / units : 0.0;
}

std::vector<int> LinkClustering::firstLinesOfParts() const {
  // Union-find over the vertices; a part is known by its first line.
  std::vector<int> parent(static_cast<size_t>(network_->vertexCount) + 1);
  for (size_t v = 0; v < parent.size(); ++v) parent[v] = static_cast<int>(v);
  auto find = [&parent](int v) {
    while (parent[static_cast<size_t>(v)] != v) {
      int& up = parent[static_cast<size_t>(v)];
      // Path halving: each visited vertex is pointed at its grandparent.
      up = parent[static_cast<size_t>(up)];
      v = up;
    }
    return v;
  };
  for (int k = 1; k <= edgeCount_; ++k) {
    const Line& line = network_->line(k);
    // Joins the sets of the two endpoints. Vertices without lines are never visited and never form
    // a part.
    parent[static_cast<size_t>(find(line.from))] = find(line.to);
  }
  std::vector<bool> seen(parent.size(), false);
  std::vector<int> firstLines;
  // Lines are scanned in ascending order, so the first line that reaches a new root names its part
  // and the list comes out ascending. For example, lines (1,2), (3,4), (2,1) give {1, 2}.
  for (int k = 1; k <= edgeCount_; ++k) {
    const int part = find(network_->line(k).from);
    if (seen[static_cast<size_t>(part)]) continue;
    seen[static_cast<size_t>(part)] = true;
    firstLines.push_back(k);
  }
  return firstLines;
}

void LinkClustering::joinParts(LinkHierarchy& hierarchy, VectorDouble& dissimilarities,
                               const std::vector<int>& firstLines) {
  const int m = edgeCount_;
  auto rootOf = [&hierarchy](int node) {
    while (hierarchy.element(node) != 0) node = hierarchy.element(node);
    return node;
  };
  // Starts from the last node made inside the parts. For example, with m = 5 in parts first lines
  // {1, 3}, the one join makes node 9 = 2m-1 with entry 4.
  int node = m + (m - static_cast<int>(firstLines.size()));
  int joined = rootOf(firstLines.front());
  for (size_t i = 1; i < firstLines.size(); ++i) {
    ++node;
    hierarchy.element(joined) = node;
    // The next part's root is still separate from the joined tree, so rootOf finds it.
    hierarchy.element(rootOf(firstLines[i])) = node;
    hierarchy.element(node) = 0;
    dissimilarities.element(node - m) = kPartJoinDissimilarity;
    joined = node;
  }
}

void LinkClustering::releaseRun() {
  release();
  groups_ = std::vector<LCGroup*>();
  boundaryScratch_ = std::vector<int>();
  neighbourScratch_ = std::vector<int>();
  shareCount = std::vector<int>();
}

void LinkClustering::createLeaves() {
  LinkHierarchy& hierarchy = *hierarchy_;
  const Network& net = *network_;
  // Lines incident to each vertex, ascending: lines are walked in order.
  std::vector<int> start(static_cast<size_t>(net.vertexCount) + 2, 0);
  for (int k = 1; k <= edgeCount_; ++k) {
    const Line& line = net.line(k);
    ++start[static_cast<size_t>(line.from) + 1];
    ++start[static_cast<size_t>(line.to) + 1];
  }
  for (size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
  std::vector<int> incident(static_cast<size_t>(start.back()));
  // These are the write cursors per vertex. Lines are written in ascending k, so each vertex's
  // list is ascending.
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (int k = 1; k <= edgeCount_; ++k) {
    const Line& line = net.line(k);
    incident[static_cast<size_t>(fill[static_cast<size_t>(line.from)]++)] = k;
    incident[static_cast<size_t>(fill[static_cast<size_t>(line.to)]++)] = k;
  }
  auto linesAt = [&](int v) {
    return std::make_pair(incident.data() + start[static_cast<size_t>(v)],
                          incident.data() + start[static_cast<size_t>(v) + 1]);
  };
  for (int k = 1; k <= edgeCount_; ++k) {
    const Line& line = net.line(k);
    // Groups are taken in line order, so leaf k gets the object of index k-1.
    LCGroup* g = newGroup();
    groups_[static_cast<size_t>(k - 1)] = g;
    initGroup(*g, k, line.from, line.to);
    const auto [s, sEnd] = linesAt(line.from);
    const auto [t, tEnd] = linesAt(line.to);
    // Line k appears once at each endpoint and is excluded, hence the -2.
    g->neighbours.reserve(static_cast<size_t>((sEnd - s) + (tEnd - t) - 2));
    mergeAscending(s, sEnd, t, tEnd, [g, k](int other) {
      // Neighbours are stored as indices, that is, line number minus 1.
      if (other != k) g->neighbours.push_back(other - 1);
    });
    // A leaf is a root until it merges.
    hierarchy.element(k) = 0;
  }
}

void LinkClustering::pairLeaf(int i) {
  LCGroup& g = group(i);
  // Only neighbours above i are paired, so each adjacent pair of leaves is inserted once, by its
  // lower index.
  for (auto it = std::upper_bound(g.neighbours.begin(), g.neighbours.end(), i); it != g.neighbours.end();
       ++it)
    addCandidate(g, group(*it));
}

void LinkClustering::mergeInto(int node) {
  LCGroup* a = nullptr;
  LCGroup* b = nullptr;
  // Both returned groups are live. Merge node m+j writes dissimilarity entry j.
  const double key = popBest(a, b);
  LinkHierarchy& hierarchy = *hierarchy_;
  hierarchy.element(b->id) = node;
  hierarchy.element(a->id) = node;
  hierarchy.element(node) = 0;
  dissimilarities_->element(node - edgeCount_) = key;
  // The m leaves and the earlier merges have used indices 0..node-2, so c gets index node-1. Its
  // id must be set before mergeGroups reads c.index().
  LCGroup* c = newGroup();
  c->id = node;
  mergeGroups(*a, *b, *c);
  groups_.push_back(c);
  // Every neighbour of c has a lower index and no other call pairs with c, so each of these pairs
  // is inserted only here.
  for (int h : c->neighbours) addCandidate(*c, group(h));
}

// The neighbours of c become (a's ∪ b's) minus the dead groups, ascending, and
// each of them gains c at the end of its list.
void LinkClustering::mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) {
  // Marked dead before the union, so a and b, which are in each other's lists, are left out of c's
  // list.
  b.dead = true;
  a.dead = true;
  c.dead = false;
  const int ci = c.index();
  std::vector<int>& joined = neighbourScratch_;
  joined.clear();
  joined.reserve(a.neighbours.size() + b.neighbours.size());
  mergeAscending(a.neighbours.data(), a.neighbours.data() + a.neighbours.size(), b.neighbours.data(),
                 b.neighbours.data() + b.neighbours.size(), [this, &joined, ci](int hi) {
                   LCGroup& h = group(hi);
                   if (h.dead) return;
                   joined.push_back(hi);
                   // ci is the highest index so far, so the list stays ascending.
                   h.neighbours.push_back(ci);
                 });
  // c takes the joined list and the scratch takes a's buffer, so that a merge
  // allocates only when the scratch has to grow.
  c.neighbours.swap(joined);
  joined.swap(a.neighbours);
  std::vector<int>().swap(b.neighbours);
}

void LinkClustering::initLeaf(LCGroup& group, int line, int first, int second) {
  // The count is how many leaves touch the vertex. Loops are rejected in begin, so the two
  // endpoints differ.
  ++shareCount[static_cast<size_t>(first)];
  ++shareCount[static_cast<size_t>(second)];
  group.init(line);
  group.boundary.assign({std::min(first, second), std::max(first, second)});
}

void LinkClustering::pruneLeafBoundaries() {
  for (int i = 0; i < edgeCount_; ++i) {
    std::vector<int>& boundary = group(i).boundary;
    boundary.erase(std::remove_if(boundary.begin(), boundary.end(),
                                  [this](int v) {
                                    int& share = shareCount[static_cast<size_t>(v)];
                                    // A count of 1 means no other edge holds the vertex, so it is
                                    // interior and leaves that boundary only. For example, lines
                                    // (1,2) and (2,3) keep only vertex 2 in both boundaries.
                                    if (share != 1) return false;
                                    share = 0;
                                    return true;
                                  }),
                   boundary.end());
  }
}

void LinkClustering::normalise(VectorDouble& dissimilarities, int count) {
  // Starting at 1.0 divides only when some key exceeds 1; for example, keys {0, 3, 6} become {0,
  // 0.5, 1}.
  double x = 1.0;
  const int size = count;
  double* d = dissimilarities.raw();
  for (int i = 1; i <= size; ++i)
    if (x < d[i]) x = d[i];
  for (int i = 1; i <= size; ++i) d[i] /= x;
}

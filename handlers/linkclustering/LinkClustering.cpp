/*
 * Clusters the lines of a network bottom-up, one merge at a time. Every line starts as a leaf
 * group. Every pair of groups whose lines share a vertex becomes a candidate, and the best
 * candidate is merged until one group remains. run fixes the order of the engine's hooks and frees
 * the engine's storage whether run ends normally or by an error. The hierarchy gets each group's
 * parent node. The dissimilarities get the merge keys, which are divided by the largest key when
 * that key exceeds 1.
 */
#include "handlers/linkclustering/LinkClustering.h"

#include "model/Exceptions.h"

LinkClustering::~LinkClustering() = default;

void LinkClustering::run(const Network& network, LinkHierarchy& hierarchy, VectorDouble& dissimilarities) {
  network_ = &network;
  // Arcs and loops reject the whole network before anything is allocated.
  if (network.arcCount() > 0 || network.loopCount() > 0)
    throw ZarnException(L"LinkClustering: Loops and arcs are forbidden...");
  edgeCount_ = network.edgeCount();
  if (edgeCount_ == 0) throw ZarnException(L"LinkClustering: The network has no lines.");
  groups_.assign(static_cast<size_t>(edgeCount_), nullptr);
  // Indexed by vertex number from 1, hence the extra slot; initLeaf counts the lines at each
  // vertex.
  shareCount.assign(static_cast<size_t>(network.vertexCount) + 1, 0);
  try {
    prepare();
    createLeaves(hierarchy);
    finishInit();
    addInitialCandidates();
    mergeAll(hierarchy, dissimilarities);
  } catch (...) {
    // Engine storage is freed before the error propagates; the outputs stay partly filled.
    releaseRun();
    throw;
  }
  releaseRun();
  normalise(dissimilarities);
}

void LinkClustering::releaseRun() {
  release();
  // Unlike clear, assigning empty vectors also returns their capacity.
  groups_ = std::vector<LCGroup*>();
  shareCount = std::vector<int>();
}

void LinkClustering::createLeaves(LinkHierarchy& hierarchy) {
  const Network& net = *network_;
  for (int k = 1; k <= edgeCount_; ++k) {
    const Line& line = net.line(k);
    LCGroup* g = newGroup();
    groups_[static_cast<size_t>(k - 1)] = g;
    initGroup(*g, k, line.from, line.to);
    // A parallel line shares both ends but enters the set once.
    for (int end : {line.from, line.to}) {
      for (int other : net.incidentLines(end, EDGES_ONLY))
        if (other != k) g->neighbours.insert(other - 1);
    }
    hierarchy.element(k) = 0;
  }
}

void LinkClustering::addInitialCandidates() {
  for (int i = 0; i < edgeCount_; ++i) {
    LCGroup& g = group(i);
    // Starting above i offers each adjacent pair exactly once, from its lower index.
    for (auto it = g.neighbours.upper_bound(i); it != g.neighbours.end(); ++it) addCandidate(g, group(*it));
  }
}

void LinkClustering::mergeAll(LinkHierarchy& hierarchy, VectorDouble& dissimilarities) {
  const int m = edgeCount_;
  // m leaves need m-1 merges, numbered m+1..2m-1. With m = 3, nodes 4 and 5 write dissimilarities
  // 1 and 2; with m = 1 the loop never runs.
  for (int node = m + 1; node <= 2 * m - 1; ++node) {
    LCGroup* a = nullptr;
    LCGroup* b = nullptr;
    const double key = popBest(a, b);
    hierarchy.element(b->id) = node;
    hierarchy.element(a->id) = node;
    hierarchy.element(node) = 0;
    dissimilarities.element(node - m) = key;
    LCGroup* c = newGroup();
    c->id = node;
    mergeGroups(*a, *b, *c);
    groups_.push_back(c);
    for (int h : c->neighbours) addCandidate(*c, group(h));
  }
}

// The neighbours of c become (a's ∪ b's) minus the dead groups, and each of
// them gains c. A set may still name groups that died since it was last taken
// over; they are dropped when it is (only live entries are ever read). c has
// the highest index so far, so it always goes to the end of a set, and a set
// holds c exactly when its last element is c.
void LinkClustering::mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c) {
  // a and b neighbour each other, so marking them dead first drops b in the first pass and skips a
  // in the second.
  b.dead = true;
  a.dead = true;
  c.dead = false;
  c.neighbours.swap(a.neighbours);
  const int ci = c.index();
  for (auto it = c.neighbours.begin(); it != c.neighbours.end();) {
    LCGroup& h = group(*it);
    if (h.dead) {
      it = c.neighbours.erase(it);
      continue;
    }
    h.neighbours.insert(h.neighbours.end(), ci);
    ++it;
  }
  for (int hi : b.neighbours) {
    LCGroup& h = group(hi);
    if (h.dead || *h.neighbours.rbegin() == ci) continue;
    c.neighbours.insert(hi);
    h.neighbours.insert(h.neighbours.end(), ci);
  }
  b.neighbours.clear();
}

void LinkClustering::initLeaf(LCGroup& group, int line, int first, int second) {
  ++shareCount[static_cast<size_t>(first)];
  ++shareCount[static_cast<size_t>(second)];
  group.init(line);
  group.boundary.clear();
  group.boundary.insert(first);
  group.boundary.insert(second);
}

void LinkClustering::pruneLeafBoundaries() {
  for (int i = 0; i < edgeCount_; ++i) {
    LCIndexSet& boundary = group(i).boundary;
    for (auto it = boundary.begin(); it != boundary.end();) {
      int& share = shareCount[static_cast<size_t>(*it)];
      // Only this line touches the vertex, so it can never be common to two leaves.
      if (share == 1) {
        share = 0;
        it = boundary.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void LinkClustering::normalise(VectorDouble& dissimilarities) {
  // Starting at 1 divides only when some key exceeds 1: keys 0.5 and 2.5 become 0.2 and 1.
  double x = 1.0;
  const int size = dissimilarities.size();
  double* d = dissimilarities.raw();
  for (int i = 1; i <= size; ++i)
    if (x < d[i]) x = d[i];
  for (int i = 1; i <= size; ++i) d[i] /= x;
}

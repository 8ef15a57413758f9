#pragma once
#include <chrono>
#include <vector>

#include "handlers/linkclustering/engine/AscendingUnion.h"
#include "handlers/linkclustering/engine/LCGroup.h"
#include "model/Hierarchy.h"
#include "model/Network.h"
#include "model/TypedVectors.h"

// Agglomerative clustering of the edges of an undirected network: every edge
// starts as a group, adjacent groups (sharing a vertex) are candidates, and the
// live candidate pair with the smallest key is merged until one group is left.
// The engines differ in what a group remembers and how a pair is scored.
//
// A network whose edges fall into several connected parts is clustered part
// by part in the same way; the parts' roots are then joined at the top, in
// the order of their smallest line numbers, at kPartJoinDissimilarity, above
// every normalised merge inside a part.
//
// Node numbers: 1..m are the edges (leaf k is line k), m+j is the j-th merge.
//
// A clustering runs whole (run) or in slices: begin, then runSlice until it
// returns true. Either way the merges, their order and keys are the same.
class LinkClustering {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~LinkClustering();

  // Dissimilarity of the merges that join separate parts.
  static constexpr double kPartJoinDissimilarity = 2.0;

  // Fills hierarchy (2m-1 parents, 0 for the root) and dissimilarities (m-1 merge
  // keys, normalised). Requires edges numbered 1..m; throws ZarnException.
  void run(const Network& network, LinkHierarchy& hierarchy, VectorDouble& dissimilarities);

  // Starts a clustering as run does: checks the network and makes the leaf
  // groups. The three arguments must outlive the clustering, unchanged but for
  // what it writes. Throws ZarnException.
  void begin(const Network& network, LinkHierarchy& hierarchy, VectorDouble& dissimilarities);
  // Continues the begun clustering for about budget (the clock is read once per
  // kUnitsPerClockRead leaves paired or groups merged); true once it is
  // complete, with the dissimilarities normalised, the parts joined and the
  // per-run state released. An exception releases the per-run state too.
  bool runSlice(Clock::duration budget);
  // Continues the begun clustering to its end.
  void runToEnd();

  // Work of the begun clustering: pairing each leaf with its neighbours, then
  // each merge inside a part.
  int leavesPaired() const { return nextLeaf_; }
  int mergesDone() const { return nextNode_ - edgeCount_ - 1; }
  int mergeCount() const { return partMerges_; }
  bool merging() const { return nextLeaf_ == edgeCount_; }
  double fractionDone() const;

  static constexpr int kUnitsPerClockRead = 64;

  // Candidate pairs inserted into the heap by the last run.
  virtual long long candidatesInserted() const = 0;

 protected:
  // Makes c out of a and b with the key of the last popBest. The base updates the
  // neighbour sets; engines call it first and then merge their own data.
  virtual void mergeGroups(LCGroup& a, LCGroup& b, LCGroup& c);
  // Makes the leaf group of line number line with endpoints first and second.
  virtual void initGroup(LCGroup& group, int line, int first, int second) = 0;
  // Scores the pair and inserts it into the candidate heap.
  virtual void addCandidate(LCGroup& a, LCGroup& b) = 0;
  // Allocates the per-run structures for edgeCount() edges.
  virtual void prepare() = 0;
  virtual void release() = 0;
  // Runs once after all leaf groups and neighbour sets exist.
  virtual void finishInit() = 0;
  // Removes the best live candidate; returns the first double of its key.
  virtual double popBest(LCGroup*& a, LCGroup*& b) = 0;
  // Hands out the group objects in index order.
  virtual LCGroup* newGroup() = 0;

  const Network& network() const { return *network_; }
  int edgeCount() const { return edgeCount_; }
  LCGroup& group(int index) { return *groups_[index]; }

  // Adds 1 to the share counts of both endpoints and gives the leaf its boundary.
  void initLeaf(LCGroup& group, int line, int first, int second);
  // Drops from every leaf boundary the vertices that belong to that edge only.
  void pruneLeafBoundaries();
  // Merges b's boundary into c's (which holds a's); calls onShared(v) for every
  // vertex v that a and b shared. Vertices no other live group holds are dropped.
  template <typename OnShared>
  void mergeBoundary(LCGroup& c, LCGroup& b, OnShared onShared);

  // How many live groups contain each vertex (index 1..n), 0 once interior.
  std::vector<int> shareCount;

 private:
  void releaseRun();
  // Works until the deadline or the end; true at the end.
  bool advance(Clock::time_point deadline);
  void createLeaves();
  // Adds the candidates of leaf i with the neighbours numbered above it.
  void pairLeaf(int i);
  // Pops the best pair and merges it into group node.
  void mergeInto(int node);
  // The first line of each connected part of the edges, ascending.
  std::vector<int> firstLinesOfParts() const;
  // Joins the roots of the parts that firstLines name, in that order.
  void joinParts(LinkHierarchy& hierarchy, VectorDouble& dissimilarities, const std::vector<int>& firstLines);
  // Divides entries 1..count by their maximum when it exceeds 1.
  static void normalise(VectorDouble& dissimilarities, int count);

  const Network* network_ = nullptr;
  LinkHierarchy* hierarchy_ = nullptr;
  VectorDouble* dissimilarities_ = nullptr;
  std::vector<int> firstLines_;  // of the parts, see firstLinesOfParts
  int partMerges_ = 0;           // merges inside the parts: m - parts
  int nextLeaf_ = 0;             // leaves 0..nextLeaf_-1 are paired
  int nextNode_ = 1;             // the node the next merge makes
  std::vector<int> boundaryScratch_;
  std::vector<int> neighbourScratch_;
  int edgeCount_ = 0;
  std::vector<LCGroup*> groups_;
};

template <typename OnShared>
void LinkClustering::mergeBoundary(LCGroup& c, LCGroup& b, OnShared onShared) {
  std::vector<int>& joined = boundaryScratch_;
  joined.clear();
  const std::vector<int>& own = c.boundary;
  auto it = own.begin();
  for (int v : b.boundary) {
    while (it != own.end() && *it < v) joined.push_back(*it++);
    if (it == own.end() || *it != v) {
      joined.push_back(v);
      continue;
    }
    ++it;
    int& share = shareCount[static_cast<size_t>(v)];
    if (share == 2) {
      share = 0;
    } else {
      --share;
      joined.push_back(v);
    }
    onShared(v);
  }
  joined.insert(joined.end(), it, own.end());
  c.boundary.swap(joined);
  std::vector<int>().swap(b.boundary);
}

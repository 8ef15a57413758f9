#pragma once
// The k nearest points of a point of a layout, through a uniform grid of cells
// holding about two points each. Ties are broken by the lower point number, so the
// answer is the same as sorting every other point by (distance, number).
#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <utility>
#include <vector>

class NearestPoints {
 public:
  using Point = std::array<double, 3>;

  explicit NearestPoints(const std::vector<Point>& points) : points_(points) {
    Point low = points.empty() ? Point{} : points[0], high = low;
    for (const Point& p : points)
      for (int a = 0; a < 3; ++a) low[a] = std::min(low[a], p[a]), high[a] = std::max(high[a], p[a]);
    int flat = 0;
    double volume = 1;
    for (int a = 0; a < 3; ++a)
      if (high[a] > low[a])
        volume *= high[a] - low[a];
      else
        ++flat;
    const int dims = 3 - flat;
    cell_ = dims == 0 ? 1.0 : std::pow(2.0 * volume / std::max<size_t>(points.size(), 1), 1.0 / dims);
    for (int a = 0; a < 3; ++a) {
      low_[a] = low[a];
      cells_[a] = high[a] > low[a] ? static_cast<int>((high[a] - low[a]) / cell_) + 1 : 1;
    }
    starts_.assign(static_cast<size_t>(cells_[0]) * cells_[1] * cells_[2] + 1, 0);
    for (const Point& p : points) ++starts_[cellIndex(cellOf(p)) + 1];
    for (size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    members_.resize(points.size());
    std::vector<size_t> next(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < points.size(); ++i)
      members_[next[cellIndex(cellOf(points[i]))]++] = static_cast<int>(i);
  }

  // The k points nearest to point v, v itself left out, in no particular order.
  std::vector<int> nearest(int v, size_t k) const {
    using Candidate = std::pair<double, int>;  // squared distance, point
    std::priority_queue<Candidate> best;       // the farthest kept on top
    const Point& p = points_[static_cast<size_t>(v)];
    const std::array<int, 3> centre = cellOf(p);
    const int widest = std::max({cells_[0], cells_[1], cells_[2]});
    for (int ring = 0; ring <= widest; ++ring) {
      // Points of this ring lie at least (ring - 1) cells away.
      const double reach = (ring - 1) * cell_;
      if (best.size() == k && ring > 0 && best.top().first < reach * reach) break;
      visitRing(centre, ring, [&](int u) {
        if (u == v) return;
        const Candidate candidate{distance2(p, points_[static_cast<size_t>(u)]), u};
        if (best.size() < k)
          best.push(candidate);
        else if (candidate < best.top())
          best.pop(), best.push(candidate);
      });
    }
    std::vector<int> result;
    for (; !best.empty(); best.pop()) result.push_back(best.top().second);
    return result;
  }

 private:
  static double distance2(const Point& p, const Point& q) {
    return (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]);
  }

  std::array<int, 3> cellOf(const Point& p) const {
    std::array<int, 3> c;
    for (int a = 0; a < 3; ++a)
      c[a] = std::clamp(static_cast<int>((p[a] - low_[a]) / cell_), 0, cells_[a] - 1);
    return c;
  }
  size_t cellIndex(const std::array<int, 3>& c) const {
    return (static_cast<size_t>(c[2]) * cells_[1] + c[1]) * cells_[0] + c[0];
  }

  // Visits the points of the cells whose largest axis offset from centre is ring.
  template <class Visit>
  void visitRing(const std::array<int, 3>& centre, int ring, Visit visit) const {
    std::array<int, 3> from, to;
    for (int a = 0; a < 3; ++a)
      from[a] = std::max(centre[a] - ring, 0), to[a] = std::min(centre[a] + ring, cells_[a] - 1);
    for (int z = from[2]; z <= to[2]; ++z)
      for (int y = from[1]; y <= to[1]; ++y)
        for (int x = from[0]; x <= to[0]; ++x) {
          const int offset =
              std::max({std::abs(x - centre[0]), std::abs(y - centre[1]), std::abs(z - centre[2])});
          if (offset < ring) {  // inside the ring: on to its far side
            x = centre[0] + ring - 1;
            continue;
          }
          const size_t c = cellIndex({x, y, z});
          for (size_t m = starts_[c]; m < starts_[c + 1]; ++m) visit(members_[m]);
        }
  }

  const std::vector<Point>& points_;
  double cell_ = 1;
  std::array<double, 3> low_{};
  std::array<int, 3> cells_{};
  std::vector<size_t> starts_;  // per cell: its first entry in members_
  std::vector<int> members_;
};

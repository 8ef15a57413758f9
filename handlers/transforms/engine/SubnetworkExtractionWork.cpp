/*
 * Extracts a subnetwork in four phases. It numbers the selected vertices, builds the subset
 * without lines once their count is known, copies each line with both ends selected under the new
 * numbers, and copies the selected partition values.
 */
#include "handlers/transforms/engine/SubnetworkExtractionWork.h"

#include "handlers/transforms/engine/NetworkShape.h"
#include "model/Exceptions.h"

SubnetworkExtractionWork::SubnetworkExtractionWork(const Network& source, const Partition& p)
    : source_(source), p_(p) {
  addPhase(
      [this] {
        const int n = source_.vertexCount;
        if (p_.size() != n) throw ZarnException(L"Network and partition size mismatch!");
        newNumber_.assign(static_cast<size_t>(n) + 1, 0);
        return static_cast<long long>(n);
      },
      [this](long long first, long long last) {
        for (int i = int(first) + 1; i <= int(last); ++i)
          if (p_[i] != 0) newNumber_[static_cast<size_t>(i)] = ++count_;
      });
  addStep([this] { network_ = vertexSubset(source_, newNumber_, count_); });
  addPhase([this] { return static_cast<long long>(source_.lines.last()); },
           [this](long long first, long long last) {
             for (int index : source_.linesBetween(int(first) + 1, int(last))) {
               const Line& l = source_.line(index);
               const int from = newNumber_[static_cast<size_t>(l.from)];
               const int to = newNumber_[static_cast<size_t>(l.to)];
               // In that example a line from vertex 2 to vertex 4 becomes one from 1 to 2, and a
               // line touching vertex 1 or 3 is dropped.
               if (from != 0 && to != 0) network_->addLine(from, to, l.kind, l.relation, l.weight);
             }
           });
  addPhase(
      [this] {
        partition_ = std::make_unique<Partition>(count_);
        return static_cast<long long>(source_.vertexCount);
      },
      [this](long long first, long long last) {
        for (int i = int(first) + 1; i <= int(last); ++i)
          if (p_[i] != 0) (*partition_)[newNumber_[static_cast<size_t>(i)]] = p_[i];
      });
}

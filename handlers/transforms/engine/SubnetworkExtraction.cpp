#include "handlers/transforms/engine/SubnetworkExtraction.h"

#include <vector>

#include "handlers/transforms/engine/NetworkShape.h"
#include "model/Exceptions.h"

SubnetworkExtraction::SubnetworkExtraction(const Network& source, const Partition& p) {
  const int n = source.vertexCount;
  if (p.size() != n) throw ZarnException(L"Network and partition size mismatch!");

  std::vector<int> newNumber(static_cast<size_t>(n) + 1, 0);
  int count = 0;
  for (int i = 1; i <= n; ++i)
    if (p[i] != 0) newNumber[static_cast<size_t>(i)] = ++count;

  network = vertexSubset(source, newNumber, count);
  for (int index : source.allLines()) {
    const Line& l = source.line(index);
    const int from = newNumber[static_cast<size_t>(l.from)];
    const int to = newNumber[static_cast<size_t>(l.to)];
    if (from != 0 && to != 0) network->addLine(from, to, l.kind, l.relation, l.weight);
  }

  partition = std::make_unique<Partition>(count);
  for (int i = 1; i <= n; ++i)
    if (p[i] != 0) (*partition)[newNumber[static_cast<size_t>(i)]] = p[i];
}

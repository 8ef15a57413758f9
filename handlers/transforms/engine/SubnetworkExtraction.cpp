/*
 * Runs a SubnetworkExtractionWork to its end at once and moves its results into the public fields.
 */
#include "handlers/transforms/engine/SubnetworkExtraction.h"

#include "handlers/transforms/engine/SubnetworkExtractionWork.h"

SubnetworkExtraction::SubnetworkExtraction(const Network& source, const Partition& p) {
  SubnetworkExtractionWork work(source, p);
  work.runToEnd();
  network = work.takeNetwork();
  partition = work.takePartition();
}

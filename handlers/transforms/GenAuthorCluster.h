#pragma once
#include <memory>

#include "handlers/transforms/SlicedTransform.h"

// The two-mode network authors x link clusters (see AuthorClusterNetwork), in
// slices (see SlicedTransform).
class GenAuthorCluster : public SlicedTransform {
 public:
  static const HandlerDescription& describe();

  GenAuthorCluster(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x, int y);

  void applyContext() override {}

 protected:
  Transform beginTransform() override;
};

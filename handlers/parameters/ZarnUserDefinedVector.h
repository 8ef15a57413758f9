#pragma once
#include <memory>

#include "framework/ContextKey.h"
#include "framework/ZarnHandler.h"
#include "model/TypedVectors.h"

class ParameterQuickIntArray;

// Publishes the integer vector that the user types into a list widget; the
// list is kept in the context under VEC (a VectorInt).
class ZarnUserDefinedVector : public ZarnHandler {
 public:
  static const ObjectKey<VectorInt> kVec;
  static const HandlerDescription& describe();

  ZarnUserDefinedVector(ExecutionManagerInterface* owner, std::unique_ptr<HandlerContext> context, int x,
                        int y);

  // Loads VEC into the list.
  void applyContext() override;
  // Stores the list under VEC and makes the output (and everything downstream) obsolete.
  void parametersChanged() override;
  // Publishes a copy of VEC when the output is obsolete.
  void prepareRun() override;
  void execute() override { reportDone(); }

  ParameterQuickIntArray& list() const { return *list_; }

 private:
  ParameterQuickIntArray* list_;
};

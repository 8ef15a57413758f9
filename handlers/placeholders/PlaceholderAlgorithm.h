#pragma once
#include "framework/ZarnHandler.h"

// An algorithm that can be placed in a plan, saved and loaded, but has no
// pins and never runs, so a plan holding one runs until it is stopped.
class PlaceholderAlgorithm : public ZarnHandler {
 public:
  using ZarnHandler::ZarnHandler;

  void applyContext() override {}
  void execute() override {}

 protected:
  // A pinless algorithm type with a blank definition panel.
  static HandlerDescription describePlaceholder(int type, HandlerDescription::Creator create,
                                                const wchar_t* catalogueName,
                                                const wchar_t* catalogueDescription,
                                                const wchar_t* boxDescription) {
    return {type,
            create,
            HandlerKind::ALGORITHM,
            catalogueName,
            catalogueDescription,
            boxDescription,
            DefinitionPanel::BLANK,
            {},
            {},
            {}};
  }
};

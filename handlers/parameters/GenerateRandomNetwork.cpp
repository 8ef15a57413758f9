/*
 * A source handler with no inputs or parameters. Its single network output is filled by
 * RandomNetworkGrower during prepareRun, but only while that output is obsolete. Execution itself
 * only reports completion.
 */
#include "handlers/parameters/GenerateRandomNetwork.h"

#include <cstdlib>
#include <ctime>

#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/parameters/engine/RandomNetworkGrower.h"

const HandlerDescription& GenerateRandomNetwork::describe() {
  static const HandlerDescription description{HT_GENERATE_RANDOM_NETWORK,
                                              &createHandlerOf<GenerateRandomNetwork>,
                                              HandlerKind::SOURCE_OR_SINK,
                                              L"Generate random network",
                                              L"Generates random network",
                                              L"",
                                              DefinitionPanel::BLANK,
                                              {},
                                              {},
                                              {{L"Scale-free network", L"net", NETWORK}}};
  return description;
}

GenerateRandomNetwork::GenerateRandomNetwork(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(describe(), owner, std::move(context), x, y) {}

void GenerateRandomNetwork::prepareRun() {
  ZarnHandler::prepareRun();
  // Seeded with the current second on every preparation, so two preparations within the same
  // second grow identical networks.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (outputs[0].obsolete) {
    // The grower draws from rand(), so the seeding must come first.
    publish(RandomNetworkGrower().grow().release(), outputs[0]);
    log(L"Generating network...\n");
  } else {
    // A network published by an earlier run stays on the output.
    log(L"Using preloaded structure.\n");
  }
}

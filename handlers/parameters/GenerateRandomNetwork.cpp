#include "handlers/parameters/GenerateRandomNetwork.h"

#include <cstdlib>
#include <ctime>

#include "framework/ZarnHandlerType.h"
#include "handlers/PinDeclaration.h"
#include "handlers/parameters/engine/RandomNetworkGrower.h"

GenerateRandomNetwork::GenerateRandomNetwork(ExecutionManagerInterface* owner,
                                             std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 0, HT_GENERATE_RANDOM_NETWORK, x, y, std::move(context)) {
  outputs.append(1);
  declarePin(outputs[0], L"Scale-free network", L"net", NETWORK);
}

void GenerateRandomNetwork::prepareRun() {
  ZarnHandler::prepareRun();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (outputs[0].obsolete) {
    publish(RandomNetworkGrower().grow().release(), outputs[0]);
    log(L"Generating network...\n");
  } else {
    log(L"Using preloaded structure.\n");
  }
}

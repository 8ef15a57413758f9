#pragma once
#include "framework/HandlerFactory.h"

// The factory of every handler class of the program, built from their descriptions.
const HandlerFactory& handlerRegistry();

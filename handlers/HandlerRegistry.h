#pragma once
#include "framework/HandlerFactory.h"

// The factory of every handler class of the program.
const HandlerFactory& handlerRegistry();

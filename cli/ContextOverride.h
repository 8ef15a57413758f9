#pragma once
#include <string>

class ZarnExecutionManager;

// Applies one --set text, INDEX.KEY=VALUE, to the plan: the context value KEY
// of the handler with id INDEX becomes VALUE, read as the type of the value
// it holds, and the handler takes its context again. Returns an empty text on
// success, else the message that names what is wrong. The handler's own
// exceptions from taking its context pass through.
std::string applyContextOverride(ZarnExecutionManager& plan, const std::string& setting);

#pragma once
#include <string>

class AnalysisPlan;

// Applies one --set text, INDEX.KEY=VALUE, to the plan: the context value KEY
// of the handler with id INDEX becomes VALUE, read as the type of the value
// it holds (a DOUBLE must be finite), and the handler takes its context again;
// a value outside a slider's range is kept with the plan reader's warning
// (plan.warn). Returns an empty text on success, else the message that names
// what is wrong. The handler's own exceptions from taking its context pass
// through.
std::string applyContextOverride(AnalysisPlan& plan, const std::string& setting);

#pragma once

class ZarnHandler;

// How the planner marks a handler's box during and after a run.
enum class HandlerRunState { WAITING, RUNNING, DONE, FAILED, OBSOLETE };

// The state of the handler's box. planRunning: its plan's run is under way
// (running or paused); working: the handler is the one doing long work now.
// A handler that finished keeps DONE until an output, or the source of an
// input, turns obsolete again; outside a run, such a handler is OBSOLETE.
HandlerRunState handlerRunState(const ZarnHandler& handler, bool planRunning, bool working);

// "waiting", "running", "done", "failed", "obsolete".
const wchar_t* runStateName(HandlerRunState state);

#pragma once
#include <chrono>

// How long one execution step of a handler may work before it returns and
// continues in the next step, so that Pause and Stop act within a tenth of a
// second and a window keeps painting.
inline constexpr std::chrono::milliseconds kStepBudget{10};

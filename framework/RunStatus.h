#pragma once

// Where a handler stands in the current run.
enum class RunStatus { PENDING, DONE, FAILED };

#pragma once
#include "framework/ContextKey.h"
#include "model/SimpleValues.h"

// The structure file of the loader and the saver, as typed ("#..." is under
// the program root).
inline const ContextKey<SimpleString> kStructurePath{L"PATH", L""};

#pragma once
#include "model/ObjectType.h"

// The file dialog filter of a structure type (NETWORK..LINK_HIERARCHY):
// "Network file (*.net)|*.net" for NETWORK and so on; empty for any other type.
const wchar_t* structureFileFilter(ObjectType type);

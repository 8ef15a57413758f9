#pragma once
#include "model/ObjectType.h"

// The file dialog filter of a structure type (NETWORK..LINK_HIERARCHY):
// "Network file (*.net)|*.net" for NETWORK, followed by the entries of the
// other tools' network files, "Partition file (*.clu)|*.clu" for PARTITION
// and so on; empty for any other type.
const wchar_t* structureFileFilter(ObjectType type);

#pragma once

// The file dialog filter of a structure type (1..14): "Network file
// (*.net)|*.net" for 1 and so on; empty for any other type.
const wchar_t* structureFileFilter(int type);

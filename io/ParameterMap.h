#pragma once
#include <map>
#include <memory>
#include <string>

#include "model/ZarnObject.h"

// Named parameters of a handler, in key order; a key may hold no object.
using ParameterMap = std::map<std::wstring, std::unique_ptr<ZarnObject>>;

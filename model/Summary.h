#pragma once
#include <string>

#include "model/ObjectType.h"

class ZarnObject;

// Text the planner shows for the data on a pin: its name, type and, for the
// object it holds (may be null), counts or value.
std::wstring summaryText(const std::wstring& pinName, ObjectType pinType, const ZarnObject* object);

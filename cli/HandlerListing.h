#pragma once
#include <cstdio>

class HandlerFactory;

// Describes handler types as a handler of the type is made for the planner:
// created with the defaults of its definition panel, then asked for its pins
// (index, name, type, direction) and context keys with their values.

// One block per type the factory can create, in type order.
void listHandlerTypes(const HandlerFactory& factory, std::FILE* out);
// The block of one type; false when the factory has no class for it.
bool describeHandlerType(const HandlerFactory& factory, int type, std::FILE* out);

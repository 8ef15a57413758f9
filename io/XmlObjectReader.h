#pragma once
#include <libxml/tree.h>

#include <memory>

#include "io/ParameterMap.h"
#include "model/ZarnObject.h"

// Creates the data object an OBJECT element describes: single values of types
// 15, 17, 18, 19 and 21, and VectorInt (5). Any other TYPE throws ZarnException
// "Can not instantiate ZarnObject from XML!"; a VectorInt whose SIZE differs
// from its number of VALUE children throws ZarnException as well.
std::unique_ptr<ZarnObject> readObject(const xmlNode* objectElement);

// Stores one parameter per child element of a CONTEXT element: the key is the
// child's name, the object is read from its last OBJECT child (none without one).
// A key already present is replaced.
void readContext(const xmlNode* contextElement, ParameterMap& parameters);

#pragma once
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "io/ParameterMap.h"
#include "model/ZarnObject.h"

// Creates the data object an OBJECT element describes: single values of types
// 15, 17, 18, 19 and 21, and VectorInt (5). Any other TYPE throws ZarnException
// "Can not instantiate ZarnObject from XML!"; a VectorInt whose SIZE differs
// from its number of VALUE children throws ZarnException as well.
std::unique_ptr<ZarnObject> readObject(const xmlNode* objectElement);

// Stores one parameter per child element of a CONTEXT element: the key is the
// child's name, the object is read from its last OBJECT child (none without one).
// A key already present is replaced. Keys whose VALUE text is not a whole
// value of the object's type (read as that type reads it all the same) are
// added to unreadKeys when it is given.
void readContext(const xmlNode* contextElement, ParameterMap& parameters,
                 std::vector<std::wstring>* unreadKeys = nullptr);

// True when text is a whole value of single value type: a finite decimal
// number for DOUBLE, an integer for INTEGER and TYPE, "TRUE" or "FALSE" for BOOL; any
// text for others.
bool isWholeValueText(ObjectType type, const std::string& text);

#pragma once
#include <libxml/xmlwriter.h>

#include "io/ParameterMap.h"
#include "model/ZarnObject.h"

// OBJECT and CONTEXT elements written through a libxml2 text writer. Every
// writer call is checked; a failing one throws ZarnException
// "Error reading/writing XML...".

// The OBJECT element of a data object, by its class: TYPE always; SIZE and one
// VALUE child per element for a typed vector or hierarchy vector; VALUE for a
// single value (integers "%d", floating point "%f", "TRUE"/"FALSE", UTF-8 text).
void writeObject(const ZarnObject& object, xmlTextWriterPtr writer);
// CONTEXT with one child per parameter, named after its key, holding its OBJECT.
void writeContext(const ParameterMap& parameters, xmlTextWriterPtr writer);

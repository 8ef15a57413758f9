#pragma once
#include <string>

#include "io/ParameterMap.h"
#include "model/ZarnObject.h"

class npVectorBase;

// OBJECT and CONTEXT elements written through a libxml2 text writer. Every
// writer call is checked; a failing one throws ZarnException
// "Error reading/writing XML...".

// OBJECT with the attribute TYPE only.
void writeTypeObject(xmlTextWriterPtr writer, int type);
// OBJECT with TYPE and VALUE (UTF-8 text).
void writeValueObject(xmlTextWriterPtr writer, int type, const std::string& value);
// OBJECT with TYPE, SIZE and one VALUE child per element.
void writeVectorObject(xmlTextWriterPtr writer, const npVectorBase& vector);
// CONTEXT with one child per parameter, named after its key, holding its OBJECT.
void writeContext(const ParameterMap& parameters, xmlTextWriterPtr writer);

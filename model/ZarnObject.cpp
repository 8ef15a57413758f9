/*
 * XML form of an object that carries only its type identifier.
 */
#include "model/ZarnObject.h"

#include "io/XmlObjectWriter.h"

void ZarnObject::writeXML(xmlTextWriterPtr writer) const { writeTypeObject(writer, type); }

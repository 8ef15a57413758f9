#include "model/npVector.h"

#include "io/XmlObjectWriter.h"

void npVectorBase::writeXML(xmlTextWriterPtr writer) const { writeVectorObject(writer, *this); }

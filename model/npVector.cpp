/*
 * Vector output: XML goes through writeVectorObject, and files go through ElementWriter after the
 * wide path is narrowed to the code page.
 */
#include "model/npVector.h"

#include "io/ElementWriter.h"
#include "io/XmlObjectWriter.h"
#include "model/TextConversion.h"

void npVectorBase::writeXML(xmlTextWriterPtr writer) const { writeVectorObject(writer, *this); }

void npVectorBase::saveToFile(const std::wstring& path) const { ElementWriter::write(toNarrow(path), *this); }

/*
 * Thin wrappers over the libxml2 text writer that turn negative results into ZarnException. The
 * file also serialises a document to bytes and provides an owner for a writer that builds an
 * in-memory document. Call XmlDocumentWriter::finish before using the document: it ends the
 * document, frees the writer and hands over the tree.
 */
#include "io/XmlWriterCalls.h"

#include "model/Exceptions.h"
#include "model/TextConversion.h"

void checkXml(int result) {
  if (result < 0) throw ZarnException(L"Error reading/writing XML...");
}

// xmlChar is unsigned char, so only a pointer cast is needed.
const xmlChar* xmlText(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

void startXmlElement(xmlTextWriterPtr writer, const char* name) {
  checkXml(xmlTextWriterStartElement(writer, xmlText(name)));
}

void endXmlElement(xmlTextWriterPtr writer) { checkXml(xmlTextWriterEndElement(writer)); }

void writeXmlAttribute(xmlTextWriterPtr writer, const char* name, const std::string& value) {
  checkXml(xmlTextWriterWriteAttribute(writer, xmlText(name), xmlText(value.c_str())));
}

void writeXmlAttribute(xmlTextWriterPtr writer, const char* name, int value) {
  // std::to_string gives the same text as "%d" for an int.
  writeXmlAttribute(writer, name, std::to_string(value));
}

std::string xmlDocumentBytes(xmlDoc* doc, const char* encoding, bool indent) {
  xmlChar* bytes = nullptr;
  int size = 0;
  // The call's own result is not examined; failure is detected through the null buffer.
  xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, encoding, indent ? 1 : 0);
  if (!bytes) throw ZarnException(L"Error reading/writing XML...");
  // The bytes belong to libxml2, so they are copied first and then released with xmlFree.
  std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
  xmlFree(bytes);
  return text;
}

XmlDocumentWriter::XmlDocumentWriter() {
  // The locale is set before the writer exists, so all number text produced while writing follows
  // the classic locale.
  useClassicNumericLocale();
  xmlDocPtr doc = nullptr;
  // Compression 0; the call fills doc with the document the writer builds.
  writer_.reset(xmlNewTextWriterDoc(&doc, 0));
  if (!writer_) throw ZarnException(L"testXmlwriterDoc: Error creating the xml writer");
  doc_.reset(doc);
}

OwnedXmlDoc XmlDocumentWriter::finish() {
  checkXml(xmlTextWriterEndDocument(writer_.get()));
  // The writer refers to the document, so it is freed before the document is handed over. For the
  // same reason writer_ is declared after doc_, which makes it destroyed first.
  writer_.reset();
  return std::move(doc_);
}

#pragma once
#include <libxml/xmlwriter.h>

#include <memory>
#include <string>

// Checked calls of the libxml2 text writer: a negative result throws
// ZarnException "Error reading/writing XML...". Names and values are UTF-8.

void checkXml(int result);
const xmlChar* xmlText(const char* text);

void startXmlElement(xmlTextWriterPtr writer, const char* name);
void endXmlElement(xmlTextWriterPtr writer);
void writeXmlAttribute(xmlTextWriterPtr writer, const char* name, const std::string& value);
// The value with "%d".
void writeXmlAttribute(xmlTextWriterPtr writer, const char* name, int value);

struct FreeXmlDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using OwnedXmlDoc = std::unique_ptr<xmlDoc, FreeXmlDoc>;

// The document's bytes in the encoding, as libxml2 saves it to a file
// (indented when indent is set). Throws ZarnException "Error reading/writing
// XML..." when it cannot be serialised.
std::string xmlDocumentBytes(xmlDoc* doc, const char* encoding, bool indent = false);

// A text writer on a new in-memory document, numbers in the classic locale.
// Throws ZarnException "testXmlwriterDoc: Error creating the xml writer" when
// libxml2 cannot make one.
class XmlDocumentWriter {
 public:
  XmlDocumentWriter();
  xmlTextWriterPtr get() const { return writer_.get(); }
  // Ends the document and the writer and hands over the document.
  OwnedXmlDoc finish();

 private:
  struct FreeWriter {
    void operator()(xmlTextWriter* writer) const { xmlFreeTextWriter(writer); }
  };
  OwnedXmlDoc doc_;
  std::unique_ptr<xmlTextWriter, FreeWriter> writer_;
};

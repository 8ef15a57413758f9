/*
 * Parses the input as XML and checks each OBJECT and CONTEXT element at any depth. Each element is
 * read and written back as text with a libxml2 text writer; that text is parsed, read and written
 * again, and the second text must equal the first. A ZarnException while reading one element skips
 * only that element and does not stop the walk.
 */
#include <libxml/xmlwriter.h>

#include <cstdint>
#include <functional>
#include <string>

#include "io/XmlDocument.h"
#include "io/XmlNodes.h"
#include "io/XmlObjectReader.h"
#include "io/XmlObjectWriter.h"
#include "model/Exceptions.h"

namespace {
// Runs the write callback against a new in-memory libxml2 writer and returns the buffer as a
// string. The writer is freed before the buffer is read, so its output has been handed on to the
// buffer.
std::string written(const std::function<void(xmlTextWriterPtr)>& write) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
  write(writer);
  xmlFreeTextWriter(writer);
  std::string text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
  xmlBufferFree(buffer);
  return text;
}

// What was read is written; reading that text back must give the same text.
void checkRoundTrip(const std::string& text, const std::function<std::string(const xmlNode*)>& readAndWrite) {
  XmlDocument again = XmlDocument::parseMemory(text.data(), text.size());
  if (!again.parsed() || readAndWrite(again.root()) != text) __builtin_trap();
}

std::string objectText(const xmlNode* element) {
  auto object = readObject(element);
  return written([&](xmlTextWriterPtr w) { writeObject(*object, w); });
}

std::string contextText(const xmlNode* element) {
  ParameterMap parameters;
  readContext(element, parameters);
  return written([&](xmlTextWriterPtr w) { writeContext(parameters, w); });
}

// Every OBJECT and CONTEXT element of the document, at any depth.
void visit(const xmlNode* node) {
  // nextElement skips non-element siblings. The recursion into the children runs even when the
  // element itself threw, so nested elements are still checked.
  for (; node; node = nextElement(node->next)) {
    try {
      if (isElement(node, "OBJECT")) checkRoundTrip(objectText(node), objectText);
      if (isElement(node, "CONTEXT")) checkRoundTrip(contextText(node), contextText);
    } catch (const ZarnException&) {
    }
    visit(nextElement(node->children));
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XmlDocument document = XmlDocument::parseMemory(reinterpret_cast<const char*>(data), size);
  if (document.parsed()) visit(document.root());
  return 0;
}

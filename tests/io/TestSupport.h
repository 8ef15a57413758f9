#pragma once
#include <libxml/xmlwriter.h>

#include <exception>
#include <functional>
#include <string>

// what() of the exception that call throws; "(no exception)" when it returns.
template <typename Call>
std::string thrownText(Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

// XML text that write produces on a fresh in-memory text writer (no declaration).
inline std::string xmlText(const std::function<void(xmlTextWriterPtr)>& write) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
  std::string text;
  try {
    write(writer);
    xmlTextWriterFlush(writer);
    text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
  } catch (...) {
    xmlFreeTextWriter(writer);
    xmlBufferFree(buffer);
    throw;
  }
  xmlFreeTextWriter(writer);
  xmlBufferFree(buffer);
  return text;
}

/*
 * Tests that a handler writes its INDEX, TYPE, DESCRIPTION and PIN_PARAMETERS attributes, its BOX
 * position and its CONTEXT parameters into a HANDLER element that the caller has already opened,
 * and that a writer refusal becomes a ZarnException. handlerElement drives a libxml2 memory text
 * writer. It opens HANDLER, lets the handler fill it in, closes the element and the document, and
 * copies the buffer text out before freeing it.
 */
#include <gtest/gtest.h>
#include <libxml/xmlwriter.h>

#include <string>

#include "io/XmlWriterCalls.h"
#include "model/Exceptions.h"
#include "tests/support/TestDescriptions.h"
#include "tests/support/TestHandlers.h"

using namespace testing_handlers;

namespace {

// The HANDLER element the handler writes, as text.
std::string handlerElement(const ZarnHandler& handler, int index) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
  startXmlElement(writer, "HANDLER");
  // writeXml adds only attributes and children, so the enclosing element has to be open before it
  // is called.
  handler.writeXml(writer, index);
  endXmlElement(writer);
  // Ending the document closes the output, and libxml2 appends the trailing newline that every
  // expected string ends with.
  xmlTextWriterEndDocument(writer);
  xmlFreeTextWriter(writer);
  // The text is copied into a std::string before the buffer that owns it is freed.
  std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
  xmlBufferFree(buffer);
  return text;
}

}  // namespace

TEST(HandlerXml, WritesAttributesBoxAndContext) {
  class Described : public ZarnHandler {
   public:
    explicit Described(std::unique_ptr<HandlerContext> context)
        : ZarnHandler(testDescription<17, HandlerKind::SOURCE_OR_SINK>(), nullptr, std::move(context), 5,
                      -7) {}
    void applyContext() override {}
    void execute() override {}
  };
  auto context = std::make_unique<HandlerContext>();
  context->setParameter(L"PATH", std::make_unique<SimpleString>(L"x.net"));
  context->setParameter(L"ID", std::make_unique<SimpleInt>(2));
  Described handler(std::move(context));
  // The quotes and ampersand check that the description is escaped as &quot; and &amp; in the
  // attribute.
  handler.description = L"Loader \"a\" & b";
  handler.pinParameters = true;
  // PATH is set before ID, but ID is written first in the CONTEXT element.
  EXPECT_EQ(handlerElement(handler, 3),
            "<HANDLER INDEX=\"3\" TYPE=\"17\" DESCRIPTION=\"Loader &quot;a&quot; &amp; b\" "
            "PIN_PARAMETERS=\"1\"><BOX><POSITION X=\"5\" Y=\"-7\"/></BOX><CONTEXT>"
            "<ID><OBJECT TYPE=\"17\" VALUE=\"2\"/></ID>"
            "<PATH><OBJECT TYPE=\"18\" VALUE=\"x.net\"/></PATH></CONTEXT></HANDLER>\n");

  // A handler built without a context writes no CONTEXT element, and its box sits at 0,0.
  Source plain(nullptr);
  EXPECT_EQ(handlerElement(plain, 1),
            "<HANDLER INDEX=\"1\" TYPE=\"100\" DESCRIPTION=\"\" PIN_PARAMETERS=\"0\">"
            "<BOX><POSITION X=\"0\" Y=\"0\"/></BOX></HANDLER>\n");
}

TEST(HandlerXml, WriterFailureThrows) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
  Source handler(nullptr);
  // Attributes outside any element are refused by the writer.
  try {
    // No element is open on this fresh writer, so the first attribute write fails and writeXml
    // must throw.
    handler.writeXml(writer, 1);
    FAIL() << "no exception";
  } catch (const ZarnException& e) {
    EXPECT_STREQ(e.what(), "Error reading/writing XML...");
  }
  xmlFreeTextWriter(writer);
  xmlBufferFree(buffer);
}

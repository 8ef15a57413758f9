/*
 * Tests the XML form of model objects. writeObject emits one OBJECT element with a numeric TYPE,
 * plus either a VALUE attribute for simple values or a SIZE and VALUE children for vectors.
 * readObject rebuilds the object from a parsed XmlDocument root. The tests also cover writeContext
 * and readContext, which map parameter names to child elements each holding an OBJECT, along with
 * what the reader rejects and that a failing output makes the writer throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "io/XmlDocument.h"
#include "io/XmlObjectReader.h"
#include "io/XmlObjectWriter.h"
#include "model/Hierarchy.h"
#include "model/HierarchyTree.h"
#include "model/Network.h"
#include "model/SimpleValues.h"
#include "model/StringPool.h"
#include "model/TreeNode.h"
#include "model/TypedVectors.h"

namespace {
std::string objectXml(const ZarnObject& object) {
  // xmlText adds no declaration, so the result can be compared directly with literal expected XML.
  return xmlText([&](xmlTextWriterPtr w) { writeObject(object, w); });
}

std::unique_ptr<ZarnObject> readXml(const std::string& text) {
  XmlDocument doc = XmlDocument::parseMemory(text.data(), text.size());
  // A failed parse is recorded but does not stop the test; readObject still gets doc.root().
  EXPECT_TRUE(doc.parsed()) << text;
  return readObject(doc.root());
}

template <typename V>
std::unique_ptr<V> vectorOf(std::initializer_list<typename std::decay_t<decltype(*V().raw())>> values) {
  auto v = std::make_unique<V>(static_cast<int>(values.size()));
  int i = 0;
  // Pre-increment because elements are indexed from 1.
  for (const auto& x : values) v->element(++i) = x;
  return v;
}
}  // namespace

TEST(XmlObject, WrittenForms) {
  auto vectorString = vectorOf<VectorString>({L"x<y", L""});
  NodeHierarchy hierarchy(2);
  // A hierarchy of size 2 with an entry of 3 is written with SIZE 3 and a trailing 0, as in
  // element files.
  hierarchy.element(1) = 3;
  struct Case {
    std::shared_ptr<ZarnObject> object;
    std::string xml;
  } cases[] = {
      {std::make_shared<SimpleInt>(7), R"(<OBJECT TYPE="17" VALUE="7"/>)"},
      {std::make_shared<SimpleInt>(-12), R"(<OBJECT TYPE="17" VALUE="-12"/>)"},
      {std::make_shared<SimpleObjectType>(3), R"(<OBJECT TYPE="21" VALUE="3"/>)"},
      {std::make_shared<SimpleDouble>(0.1), R"(<OBJECT TYPE="15" VALUE="0.100000"/>)"},
      // "%f" would give 0.000000: the shortest fixed text that reads back instead.
      {std::make_shared<SimpleDouble>(1e-9), R"(<OBJECT TYPE="15" VALUE="0.000000001"/>)"},
      {std::make_shared<SimpleFloat>(2.5f), R"(<OBJECT TYPE="16" VALUE="2.500000"/>)"},
      {std::make_shared<SimpleBool>(true), R"(<OBJECT TYPE="19" VALUE="TRUE"/>)"},
      {std::make_shared<SimpleBool>(false), R"(<OBJECT TYPE="19" VALUE="FALSE"/>)"},
      {std::make_shared<SimpleString>(L"a\"b&c<d\u00e9"),
       "<OBJECT TYPE=\"18\" VALUE=\"a&quot;b&amp;c&lt;d&#xE9;\"/>"},
      {std::shared_ptr<ZarnObject>(vectorOf<VectorInt>({4, 9})),
       R"(<OBJECT TYPE="5" SIZE="2"><VALUE>4</VALUE><VALUE>9</VALUE></OBJECT>)"},
      {std::shared_ptr<ZarnObject>(vectorOf<VectorDouble>({0.5})),
       R"(<OBJECT TYPE="3" SIZE="1"><VALUE>0.5000000000000000</VALUE></OBJECT>)"},
      {std::shared_ptr<ZarnObject>(vectorOf<VectorBool>({true, false})),
       R"(<OBJECT TYPE="8" SIZE="2"><VALUE>1</VALUE><VALUE>0</VALUE></OBJECT>)"},
      {std::shared_ptr<ZarnObject>(std::move(vectorString)),
       R"(<OBJECT TYPE="6" SIZE="2"><VALUE>x&lt;y</VALUE><VALUE></VALUE></OBJECT>)"},
      {std::make_shared<Partition>(0), R"(<OBJECT TYPE="2" SIZE="0"/>)"},
      {std::shared_ptr<ZarnObject>(hierarchy.clone()),
       R"(<OBJECT TYPE="13" SIZE="3"><VALUE>3</VALUE><VALUE>0</VALUE><VALUE>0</VALUE></OBJECT>)"},
      {std::make_shared<Network>(3), R"(<OBJECT TYPE="1"/>)"},
      {std::make_shared<Graph>(2), R"(<OBJECT TYPE="1"/>)"},
      {std::make_shared<StringPool>(4), R"(<OBJECT TYPE="7"/>)"},
      {std::make_shared<HierarchyTree>(), R"(<OBJECT TYPE="12"/>)"},
      {std::make_shared<TreeNode>(), R"(<OBJECT TYPE="22"/>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(objectXml(*c.object), c.xml);
  }
}

TEST(XmlObject, ReadBackValues) {
  auto d = readXml(objectXml(SimpleDouble(0.1)));
  EXPECT_EQ(dynamic_cast<SimpleDouble&>(*d).value, 0.1);
  // The exact comparison means the written text must be longer than six decimals whenever six
  // would lose the value, for example 1/3.
  for (double v : {1e-9, 1.0 / 3, 0.123456789, -2.5e-7, 1e300, 5e-324, 1234567.0}) {
    SCOPED_TRACE(v);
    d = readXml(objectXml(SimpleDouble(v)));
    EXPECT_EQ(dynamic_cast<SimpleDouble&>(*d).value, v);
  }

  // A raw tab or newline inside an attribute would be normalized to a space by an XML parser, so
  // this round trip shows the writer escapes them.
  const std::wstring text = L"quote \" amp & lt < tab\t line\nfeed \u00e9\u4e2d";
  auto s = readXml(objectXml(SimpleString(text)));
  EXPECT_EQ(dynamic_cast<SimpleString&>(*s).value, text);

  EXPECT_TRUE(dynamic_cast<SimpleBool&>(*readXml(objectXml(SimpleBool(true)))).value);
  // Only upper-case "TRUE" reads as true; "true" gives false.
  EXPECT_FALSE(dynamic_cast<SimpleBool&>(*readXml(R"(<OBJECT TYPE="19" VALUE="true"/>)")).value);
  EXPECT_EQ(dynamic_cast<SimpleInt&>(*readXml(objectXml(SimpleInt(-42)))).value, -42);
  EXPECT_EQ(dynamic_cast<SimpleObjectType&>(*readXml(objectXml(SimpleObjectType(13)))).value, 13);

  auto v = readXml(objectXml(*vectorOf<VectorInt>({4, -9, 0})));
  auto& vi = dynamic_cast<VectorInt&>(*v);
  ASSERT_EQ(vi.size(), 3);
  EXPECT_EQ(vi[1], 4);
  EXPECT_EQ(vi[2], -9);
  EXPECT_EQ(vi[3], 0);
}

TEST(XmlObject, ReaderDetails) {
  // Only element children count; CDATA is text; an empty VALUE is 0; a missing VALUE attribute is empty.
  auto v = readXml(
      "<OBJECT TYPE=\"5\" SIZE=\"3\"> <!-- c --> <VALUE>7</VALUE>\n<VALUE/><VALUE><![CDATA[12]]></VALUE>"
      "</OBJECT>");
  auto& vi = dynamic_cast<VectorInt&>(*v);
  EXPECT_EQ(vi[1], 7);
  EXPECT_EQ(vi[2], 0);
  EXPECT_EQ(vi[3], 12);
  EXPECT_EQ(dynamic_cast<SimpleString&>(*readXml(R"(<OBJECT TYPE="18"/>)")).value, L"");
  // Without SIZE or VALUE children the vector is empty.
  EXPECT_EQ(dynamic_cast<VectorInt&>(*readXml(R"(<OBJECT TYPE="5"/>)")).size(), 0);
}

TEST(XmlObject, EntitiesAreNotExpanded) {
  const std::string text =
      "<!DOCTYPE OBJECT [<!ENTITY e \"XX\"><!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
      "<OBJECT TYPE=\"18\" VALUE=\"a&e;b&amp;\"><VALUE>&x;</VALUE></OBJECT>";
  // The internal entity is dropped, "&amp;" is decoded, and the external entity in the VALUE child
  // is not loaded, leaving "ab&".
  EXPECT_EQ(dynamic_cast<SimpleString&>(*readXml(text)).value, L"ab&");
}

TEST(XmlObject, ReaderRejects) {
  // A missing TYPE, a lower-case attribute name, and types the writer emits but the reader has no
  // case for all fail with one generic message. A SIZE that differs from the number of VALUE
  // children, even a negative or huge one, gets its own message.
  const std::string cannot = "Can not instantiate ZarnObject from XML!";
  const struct {
    const char* xml;
    std::string error;
  } cases[] = {
      {R"(<OBJECT TYPE="16" VALUE="2.500000"/>)", cannot},
      {R"(<OBJECT TYPE="3" SIZE="1"><VALUE>0.5</VALUE></OBJECT>)", cannot},
      {R"(<OBJECT VALUE="1"/>)", cannot},
      {R"(<OBJECT type="17" VALUE="1"/>)", cannot},
      {R"(<OBJECT TYPE="1"/>)", cannot},
      {R"(<OBJECT TYPE="22"/>)", cannot},
      {R"(<OBJECT TYPE="5" SIZE="1"><VALUE>1</VALUE><VALUE>2</VALUE></OBJECT>)",
       "Can not instantiate ZarnObject from XML: SIZE 1 does not match 2 VALUE elements!"},
      {R"(<OBJECT TYPE="5" SIZE="3"><VALUE>1</VALUE></OBJECT>)",
       "Can not instantiate ZarnObject from XML: SIZE 3 does not match 1 VALUE elements!"},
      {R"(<OBJECT TYPE="5" SIZE="-1"/>)",
       "Can not instantiate ZarnObject from XML: SIZE -1 does not match 0 VALUE elements!"},
      {R"(<OBJECT TYPE="5" SIZE="2000000000"/>)",
       "Can not instantiate ZarnObject from XML: SIZE 2000000000 does not match 0 VALUE elements!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(thrownText([&] { readXml(c.xml); }), c.error);
  }
}

TEST(XmlContext, WriteAndReadBack) {
  ParameterMap parameters;
  parameters[L"TYPE"] = std::make_unique<SimpleObjectType>(2);
  parameters[L"PATH"] = std::make_unique<SimpleString>(L"#/data/a&b.clu");
  parameters[L"NONE"] = nullptr;
  const std::string xml = xmlText([&](xmlTextWriterPtr w) { writeContext(parameters, w); });
  // Entries are written in key order; a null entry becomes an empty element with no OBJECT.
  EXPECT_EQ(xml,
            "<CONTEXT><NONE/><PATH><OBJECT TYPE=\"18\" VALUE=\"#/data/a&amp;b.clu\"/></PATH>"
            "<TYPE><OBJECT TYPE=\"21\" VALUE=\"2\"/></TYPE></CONTEXT>");

  XmlDocument doc = XmlDocument::parseMemory(xml.data(), xml.size());
  ParameterMap read;
  // A value already in the map is replaced by what is read, and nothing is added beyond the three
  // names.
  read[L"PATH"] = std::make_unique<SimpleString>(L"replaced");
  readContext(doc.root(), read);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[L"NONE"], nullptr);
  EXPECT_EQ(dynamic_cast<SimpleString&>(*read[L"PATH"]).value, L"#/data/a&b.clu");
  EXPECT_EQ(dynamic_cast<SimpleObjectType&>(*read[L"TYPE"]).value, 2);
}

TEST(XmlContext, LastObjectChildCounts) {
  const std::string xml =
      "<CONTEXT> <MIN><OBJECT TYPE=\"16\"/><OBJECT TYPE=\"17\" VALUE=\"4\"/>text</MIN>"
      "<MAX>3</MAX></CONTEXT>";
  XmlDocument doc = XmlDocument::parseMemory(xml.data(), xml.size());
  ParameterMap read;
  readContext(doc.root(), read);
  ASSERT_EQ(read.size(), 2u);
  // Within an entry the last OBJECT child wins, and text beside it is ignored.
  EXPECT_EQ(dynamic_cast<SimpleInt&>(*read[L"MIN"]).value, 4);
  // An entry without an OBJECT child reads as null.
  EXPECT_EQ(read[L"MAX"], nullptr);
}

TEST(XmlContext, WriterErrorsThrow) {
  // An output that refuses every write makes the writer fail once its buffer is flushed.
  xmlOutputBufferPtr out = xmlOutputBufferCreateIO([](void*, const char*, int) { return -1; },
                                                   [](void*) { return 0; }, nullptr, nullptr);
  xmlTextWriterPtr writer = xmlNewTextWriter(out);
  // Ten writes of a 5000-element vector are enough to fill the buffer and force a flush into the
  // failing output.
  VectorInt big(5000);
  EXPECT_EQ(thrownText([&] {
              for (int i = 0; i < 10; ++i) writeObject(big, writer);
            }),
            "Error reading/writing XML...");
  xmlFreeTextWriter(writer);
}

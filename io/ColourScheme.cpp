/*
 * Keeps the process-wide colour table and fills it from the settings file. loadColourScheme parses
 * the settings file under the program root and hands the document to applyColourScheme. That
 * function visits every scheme whose NAME attribute matches and stores one colour per COLOR
 * element, keyed by the name of that element's first attribute. colour() reads the shared table.
 */
#include "io/ColourScheme.h"

#include <sstream>

#include "io/ProgramRoot.h"
#include "io/XPathQuery.h"
#include "io/XmlNodes.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"

namespace {
// Hexadecimal text as an output stream reads it, bytes blue-green-red from the top.
Colour colourOf(const std::string& hex) {
  // For example, "FF8000" gives v = 0xFF8000, so red 0x00, green 0x80 and blue 0xFF. Text that
  // does not read as hexadecimal leaves v at 0, which is black, still marked set.
  unsigned int v = 0;
  std::istringstream(hex) >> std::hex >> v;
  Colour c;
  c.red = static_cast<unsigned char>(v & 0xFF);
  c.green = static_cast<unsigned char>((v >> 8) & 0xFF);
  c.blue = static_cast<unsigned char>((v >> 16) & 0xFF);
  c.alpha = 255;
  c.set = true;
  return c;
}
}  // namespace

ColourTable& colourTable() {
  static ColourTable table;
  return table;
}

// operator[] inserts a default Colour for an unknown key, so the key stays in the table, unset.
Colour colour(const std::wstring& key) { return colourTable()[key]; }

void loadColourScheme(const std::wstring& schemeName, ColourTable& table) {
  useClassicNumericLocale();
  XmlDocument settings = XmlDocument::parseFile(toNarrow(ProgramRoot::get() + L"/settings.xml"));
  if (!settings.parsed()) throw ZarnException(L"Error: unable to parse file...");
  applyColourScheme(settings, schemeName, table);
}

void applyColourScheme(const XmlDocument& settings, const std::wstring& schemeName, ColourTable& table) {
  for (const xmlNode* scheme : selectNodes(settings, "/ZARN_SETTINGS/COLOR_SCHEMES/*")) {
    std::string name;
    attributeText(scheme, "NAME", name);
    if (fromUtf8(name) != schemeName) continue;
    // A later scheme with the same name overwrites the keys an earlier one set.
    for (const xmlNode* c = nextElement(scheme->children); c; c = nextElement(c->next)) {
      if (!isElement(c, "COLOR") || !c->properties) continue;
      std::string value;
      // Only the first attribute is read: its name is the table key and its value is the hex text.
      attributeText(c, reinterpret_cast<const char*>(c->properties->name), value);
      table[fromUtf8(reinterpret_cast<const char*>(c->properties->name))] = colourOf(value);
    }
  }
}

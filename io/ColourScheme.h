#pragma once
#include <map>
#include <string>

#include "io/XmlDocument.h"

// A colour of the settings file; `set` is false for a key no scheme defined.
struct Colour {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  unsigned char alpha = 0;
  bool set = false;
};

using ColourTable = std::map<std::wstring, Colour>;

// The process-wide colour table the drawing code asks; empty until loaded.
ColourTable& colourTable();
// The colour under key in the process-wide table; a key no scheme defined is
// inserted and returned unset.
Colour colour(const std::wstring& key);

// Reads the program root's "/settings.xml" and stores in table the colours of
// every scheme named schemeName. Throws ZarnException "Error: unable to parse
// file..." when the file does not parse, and the XPath errors of selectNodes.
void loadColourScheme(const std::wstring& schemeName, ColourTable& table);
// Stores the colours of the schemes named schemeName of a parsed settings document.
void applyColourScheme(const XmlDocument& settings, const std::wstring& schemeName, ColourTable& table);

/*
 * Parses the input as XML and applies its Default colour scheme to an empty table. Every entry
 * stored, even before an exception, must be flagged set, opaque and keyed by a non-empty name.
 */
#include <cstdint>

#include "io/ColourScheme.h"
#include "model/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XmlDocument settings = XmlDocument::parseMemory(reinterpret_cast<const char*>(data), size);
  if (!settings.parsed()) return 0;
  ColourTable table;
  try {
    applyColourScheme(settings, L"Default", table);
  } catch (const ZarnException&) {
  }
  for (const auto& [key, colour] : table)
    if (!colour.set || colour.alpha != 255 || key.empty()) __builtin_trap();
  return 0;
}

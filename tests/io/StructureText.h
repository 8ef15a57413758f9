#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "io/ElementReader.h"
#include "io/NetworkReader.h"
#include "model/Network.h"
#include "model/TextConversion.h"

// Readers fed from memory, and compact text forms of what they built.

// fmemopen cannot hold zero bytes; an empty temporary file stands in for them.
inline std::unique_ptr<std::FILE, int (*)(std::FILE*)> memoryFile(std::string& text) {
  return {text.empty() ? std::tmpfile() : fmemopen(text.data(), text.size(), "r"), &std::fclose};
}

inline std::unique_ptr<Network> networkFromText(std::string text) {
  auto file = memoryFile(text);
  return NetworkReader(file.get()).read();
}

inline std::unique_ptr<npVectorBase> elementsFromText(std::string text, const std::wstring& extension) {
  auto file = memoryFile(text);
  return ElementReader(file.get(), extension).read();
}

// "n=3 two-mode 1/2 | 1"A b"(1,2,3) ... | E1-2 r0 w1 A2-3 r2 w0.5": vertices with a
// label or coordinates other than 0 are listed; every line is.
inline std::string describe(const Network& network) {
  std::ostringstream s;
  s << "n=" << network.vertexCount;
  if (network.twoMode) s << " two-mode " << network.firstModeCount << "/" << network.secondModeCount;
  if (!network.labels) s << " no labels";
  s << " |";
  for (int v = 1; v <= network.vertexCount; ++v) {
    const std::string label = network.labels ? network.vertexLabel(v) : "";
    const float x = network.x->element(v), y = network.y->element(v), z = network.z->element(v);
    if (label.empty() && x == 0 && y == 0 && z == 0) continue;
    s << " " << v;
    if (!label.empty()) s << '"' << label << '"';
    if (x != 0 || y != 0 || z != 0) s << "(" << x << "," << y << "," << z << ")";
  }
  s << " |";
  for (int i = 1; i <= network.lines.last(); ++i) {
    const Line& l = network.lines.record(i);
    s << " " << (l.kind == LINE_EDGE ? "E" : "A") << l.from << "-" << l.to << " r" << l.relation << " w"
      << l.weight;
  }
  return s.str();
}

// "TYPE size: e1 e2 ..." with the elements' text.
inline std::string describe(const npVectorBase& vector) {
  std::string s = toNarrow(typeName(vector.getType())) + " " + std::to_string(vector.size()) + ":";
  for (int i = 1; i <= vector.size(); ++i) s += " " + toNarrow(vector.elementToString(i));
  return s;
}

// A network file of vertices labelled vertices and lines edge lines, each
// vertex joined to later ones in turn, some weighted.
inline std::string manyLinesNetworkText(int vertices, int lines) {
  std::string text = "*Vertices " + std::to_string(vertices) + "\n";
  for (int v = 1; v <= vertices; ++v) text += std::to_string(v) + " \"v" + std::to_string(v) + "\"\n";
  text += "*Edges\n";
  for (int i = 0; i < lines; ++i) {
    text += std::to_string(i % vertices + 1) + " " + std::to_string((i * 7 + 3) % vertices + 1);
    text += i % 3 == 0 ? " 0.5\n" : "\n";
  }
  return text;
}

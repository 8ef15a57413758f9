/*
 * Projects the network into an SVG picture in view pixels and writes it to a file. svgDocument
 * writes the root, a layer group and a white frame, then the edges as four-cornered polygons (when
 * edges are visible), then the nodes as circles with optional labels. Every point goes through one
 * Projection built from the picture's matrix and viewport. Colours and widths come from the
 * picture's vectors by position, with defaults when a vector is short. writeNetworkSvg serialises
 * the document to UTF-8 bytes and writes them through AtomicFileWriter.
 */
#include "view/NetworkSvgWriter.h"

#include <libxml/parser.h>
#include <libxml/xmlwriter.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "io/AtomicFileWriter.h"
#include "io/XmlWriterCalls.h"
#include "model/Exceptions.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "view/NetworkEdits.h"
#include "view/PackedColour.h"

namespace {

// Added to every pixel coordinate; the viewBox is width + 10 by height + 10, which leaves this
// margin on each side of the frame.
constexpr float kMargin = 5.0f;
constexpr float kWidthPerWeight = 0.02f;
constexpr float kNodeEndFraction = 0.25f;  // edges end this many node sizes short of the node centre
// Multiplied by nodeSizeFactor and by 1 / w of a node's clip position, this turns node sizes into
// pixel radii and font sizes.
constexpr float kPixelsPerNodeSize = 0.5f * 256.0f;

// "%f" always gives six decimals, so 2.5 is written "2.500000".
std::string number(float value) { return formatText("%f", double(value)); }

// Red sits in the packed value's lowest byte, then green, then blue, so a packed 0x0000FF becomes
// "#FF0000".
std::string colourText(const glm::vec3& colour) {
  const int packed = packColour(colour);
  return formatText("#%02X%02X%02X", packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff);
}

// The lead byte gives the sequence length (0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4), and
// each following byte must match 10xxxxxx. For example, C3 A9 passes: C3 >> 5 is 6, and A9 & 0xC0
// is 0x80. An empty string passes.
bool isUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte, a byte above 11110xxx, or a sequence cut off at the end rejects
    // the whole text.
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// A label as UTF-8: kept when it is UTF-8 already, else read in the
// system's code page.
std::string labelText(const char* label) {
  // A null label becomes empty, which passes the UTF-8 test.
  const std::string narrow = label ? label : "";
  return isUtf8(narrow) ? narrow : toUtf8(toWide(narrow));
}

class Projection {
 public:
  explicit Projection(const NetworkPicture& picture) : mvp_(picture.mvp), viewport_(picture.viewport) {}

  glm::vec4 clip(const glm::vec3& point) const { return mvp_ * glm::vec4(point, 1.0f); }
  // Pixel of clip coordinates, margin included; none behind the camera.
  std::optional<glm::vec2> pixel(const glm::vec4& c) const {
    // Written as a negation so that a NaN w is rejected together with points on or behind the
    // camera plane.
    if (!(c.w > 0.0f)) return std::nullopt;
    // Maps normalised coordinates to pixels and flips y so that it grows downwards, as in SVG.
    // With viewport (0, 0, 800, 600), the centre (0, 0) gives (400, 300), then (405, 305) with the
    // margin.
    const float x = (c.x / c.w + 1.0f) * viewport_.z / 2.0f + viewport_.x;
    const float y = viewport_.w - ((c.y / c.w + 1.0f) * viewport_.w / 2.0f + viewport_.y);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return glm::vec2(x + kMargin, y + kMargin);
  }

 private:
  glm::mat4 mvp_;
  glm::vec4 viewport_;
};

// "x1, y1 x2, y2 x3, y3 x4, y4" of the band of an edge from p to q, or none
// when it has no length or an end lies behind the camera.
std::optional<std::string> edgePoints(const NetworkPicture& picture, const Projection& projection, int from,
                                      int to, float width) {
  const Network& network = picture.network;
  const DisplaySettings& settings = picture.settings;
  const glm::vec3 p = nodePosition(network, from), q = nodePosition(network, to);
  const float length = glm::length(q - p);
  if (!(length > 0.0f)) return std::nullopt;
  const glm::vec3 d = (q - p) / length;
  // Each end is pulled in towards the other by a quarter of that node's scaled size, so the band
  // stops short of the node centres.
  const glm::vec4 cs = projection.clip(p + d * (settings.nodeSizeFactor * nodeSize(network, from) * kNodeEndFraction));
  const glm::vec4 ce = projection.clip(q - d * (settings.nodeSizeFactor * nodeSize(network, to) * kNodeEndFraction));
  if (!(cs.w > 0.0f) || !(ce.w > 0.0f)) return std::nullopt;
  const float aspect = picture.viewport.z / picture.viewport.w;
  // x is scaled by the aspect ratio so the perpendicular is taken in square screen units.
  // Otherwise a wide viewport would draw slanted edges too thin.
  const glm::vec2 along((ce.x / ce.w - cs.x / cs.w) * aspect, ce.y / ce.w - cs.y / cs.w);
  const float alongLength = glm::length(along);
  // Catches an edge that points almost straight at the camera, which has no direction on screen.
  if (!(alongLength > 1e-12f)) return std::nullopt;
  // Rotates the screen direction by 90 degrees and scales it to the edge's half-width, then undoes
  // the aspect scaling on x. The offset is added to clip coordinates before the divide by w, so
  // farther edges come out thinner.
  glm::vec2 offset = glm::vec2(-along.y, along.x) / alongLength * (settings.edgeWidthFactor * width);
  offset.x /= aspect;
  const glm::vec4 o(offset, 0.0f, 0.0f);
  std::string points;
  // The corners go around the band, one side and then back along the other, so the polygon never
  // crosses itself.
  for (const glm::vec4& corner : {cs + o, ce + o, ce - o, cs - o}) {
    const std::optional<glm::vec2> pixel = projection.pixel(corner);
    if (!pixel) return std::nullopt;
    if (!points.empty()) points += ' ';
    points += number(pixel->x) + ", " + number(pixel->y);
  }
  return points;
}

void writeEdges(xmlTextWriterPtr w, const NetworkPicture& picture, const Projection& projection) {
  // k counts edges in line order, whatever their line index, which is how edgeWidths and
  // edgeColours are indexed.
  int k = 0;
  for (int index : picture.network.allLines(LINE_EDGE)) {
    const size_t edge = size_t(k++);
    // An edge without a width counts as hidden, like an edge with width 0, and gets no polygon.
    const float width = edge < picture.edgeWidths.size() ? picture.edgeWidths[edge] : 0.0f;
    if (!(width > 0.0f)) continue;
    const Line& line = picture.network.line(index);
    const std::optional<std::string> points = edgePoints(picture, projection, line.from, line.to, width);
    if (!points) continue;
    startXmlElement(w, "polygon");
    writeXmlAttribute(w, "points", *points);
    // An edge without a colour is drawn mid grey.
    writeXmlAttribute(w, "fill", colourText(edge < picture.edgeColours.size() ? picture.edgeColours[edge]
                                                                             : glm::vec3(0.5f)));
    endXmlElement(w);
  }
}

void writeNodes(xmlTextWriterPtr w, const NetworkPicture& picture, const Projection& projection) {
  const Network& network = picture.network;
  const DisplaySettings& settings = picture.settings;
  // Labels need both the display setting and label data in the network.
  const bool labels = settings.labelsVisible && network.labels;
  for (int v = 1; v <= network.vertexCount; ++v) {
    const glm::vec4 c = projection.clip(nodePosition(network, v));
    const std::optional<glm::vec2> pixel = projection.pixel(c);
    if (!pixel) continue;
    // k is pixels per unit of node size at this depth. With w = 2, a factor of 1 and a node size
    // of 1, k is 64 and the radius is 64 px.
    const float k = (1.0f / c.w) * settings.nodeSizeFactor * kPixelsPerNodeSize;
    if (settings.nodesVisible) {
      // Element v - 1 holds vertex v's colour, because vertices are numbered from 1; a missing
      // colour draws white.
      const size_t element = size_t(v - 1);
      startXmlElement(w, "circle");
      writeXmlAttribute(w, "cx", number(pixel->x));
      writeXmlAttribute(w, "cy", number(pixel->y));
      writeXmlAttribute(w, "r", number(nodeSize(network, v) * k));
      writeXmlAttribute(w, "stroke", std::string("#000000"));
      writeXmlAttribute(w, "stroke-width", 1);
      writeXmlAttribute(w, "fill", colourText(element < picture.nodeColours.size() ? picture.nodeColours[element]
                                                                                   : glm::vec3(1.0f)));
      endXmlElement(w);
    }
    // Labels are written even when the node circles are hidden.
    if (labels) {
      startXmlElement(w, "text");
      writeXmlAttribute(w, "x", number(pixel->x));
      writeXmlAttribute(w, "y", number(pixel->y));
      writeXmlAttribute(w, "fill", std::string("#005500"));
      writeXmlAttribute(w, "font-size", number(settings.labelSizeFactor * k) + "px");
      writeXmlAttribute(w, "font-family", std::string("MS Sans Serif"));
      // The libxml writer escapes markup characters in the label text.
      checkXml(xmlTextWriterWriteString(w, xmlText(labelText(network.vertexLabel(v)).c_str())));
      endXmlElement(w);
    }
  }
}

OwnedXmlDoc svgDocument(const NetworkPicture& picture) {
  XmlDocumentWriter writer;
  xmlTextWriterPtr w = writer.get();
  // The viewport is truncated to whole pixels for the viewBox and the frame.
  const int width = int(picture.viewport.z), height = int(picture.viewport.w);

  checkXml(xmlTextWriterStartDocument(w, nullptr, "UTF-8", nullptr));
  startXmlElement(w, "svg");
  writeXmlAttribute(w, "xml:space", std::string("preserve"));
  writeXmlAttribute(w, "xmlns", std::string("http://www.w3.org/2000/svg"));
  writeXmlAttribute(w, "xmlns:xlink", std::string("http://www.w3.org/1999/xlink"));
  writeXmlAttribute(w, "xmlns:inkscape", std::string("http://www.inkscape.org/namespaces/inkscape"));
  writeXmlAttribute(w, "viewBox", formatText("%d %d %d %d", 0, 0, width + 10, height + 10));
  startXmlElement(w, "g");
  writeXmlAttribute(w, "inkscape:groupmode", std::string("layer"));
  writeXmlAttribute(w, "id", std::string("NetLayer"));
  writeXmlAttribute(w, "inkscape:label", std::string("Network Layer"));
  startXmlElement(w, "rect");
  writeXmlAttribute(w, "x", number(kMargin));
  writeXmlAttribute(w, "y", number(kMargin));
  writeXmlAttribute(w, "width", number(float(width)));
  writeXmlAttribute(w, "height", number(float(height)));
  writeXmlAttribute(w, "fill", std::string("#FFFFFF"));
  writeXmlAttribute(w, "stroke", std::string("#000000"));
  writeXmlAttribute(w, "stroke-width", 1);
  endXmlElement(w);

  const Projection projection(picture);
  // Edges are written before nodes, so the circles painted later cover the ends of the bands.
  if (picture.settings.edgesVisible) writeEdges(w, picture, projection);
  writeNodes(w, picture, projection);

  endXmlElement(w);  // the layer
  return writer.finish();
}

}  // namespace

void writeNetworkSvg(const NetworkPicture& picture, const std::string& path) {
  const OwnedXmlDoc doc = svgDocument(picture);
  std::string error;
  // A write failure becomes a ZarnException that carries the path and the writer's error text,
  // both widened.
  if (!AtomicFileWriter::writeFile(path, xmlDocumentBytes(doc.get(), "UTF-8"), error))
    throw ZarnException(L"Cannot write the file " + toWide(path) + L": " + toWide(error));
}

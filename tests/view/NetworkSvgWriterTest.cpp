/*
 * Tests writeNetworkSvg end to end. Each test builds a three-node network and wraps it in a
 * NetworkPicture with a flat camera and an 800 × 600 viewport. The SVG is written into a temporary
 * directory, then parsed back with libxml2 and checked by XPath. The cases cover the header and
 * layer, pixel placement, visibility switches, colour bytes, UTF-8 labels, points behind the
 * camera, and an unwritable path.
 */
#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <memory>
#include <sstream>
#include <string>

#include "io/XPathQuery.h"
#include "io/XmlDocument.h"
#include "model/Exceptions.h"
#include "model/Network.h"
#include "tests/TempDir.h"
#include "view/NetworkSvgWriter.h"

namespace {

// A camera that maps x and y unchanged to normalised device coordinates and
// puts points with z >= 1 behind it (w = 1 - z).
glm::mat4 flatCamera() {
  glm::mat4 mvp(1.0f);
  // Column 2, row 3 makes w = 1 − z while x, y and z pass through, so z ≥ 1 gives w ≤ 0.
  mvp[2][3] = -1.0f;
  return mvp;
}

// Nodes 1 at (-0.5, 0, 0), 2 at (0.5, 0, 0), 3 at (0, 0.5, 0), labelled a, b, c;
// edges 1-2 and 1-3, arc 2-3.
std::unique_ptr<Network> triangle() {
  auto network = std::make_unique<Network>(3);
  network->x = std::make_unique<VectorFloat>(3);
  network->y = std::make_unique<VectorFloat>(3);
  (*network->x)[1] = -0.5f;
  (*network->x)[2] = 0.5f;
  (*network->y)[3] = 0.5f;
  network->labels = std::make_unique<StringPool>(4);
  for (int v = 1; v <= 3; ++v) network->labels->assign(v, std::string(1, char('a' + v - 1)));
  network->addLine(1, 2, LINE_EDGE, 0, 1.0);
  network->addLine(1, 3, LINE_EDGE, 0, 1.0);
  // The arc gets no polygon, so the two polygons are edges 1-2 and 1-3 in that order.
  network->addLine(2, 3, LINE_ARC, 0, 1.0);
  return network;
}

NetworkPicture pictureOf(const Network& network) {
  // The viewport (0, 0, 800, 600) scales NDC x by 400 pixels and y by 300, before the writer's
  // 5-pixel margin.
  NetworkPicture picture{network, flatCamera(), glm::vec4(0.0f, 0.0f, 800.0f, 600.0f), {}, {}, {}, {}};
  picture.nodeColours.assign(size_t(network.vertexCount), glm::vec3(1.0f));
  picture.edgeColours.assign(size_t(network.edgeCount()), glm::vec3(0.5f));
  picture.edgeWidths.assign(size_t(network.edgeCount()), 0.02f);
  return picture;
}

// The written file, parsed.
struct WrittenSvg {
  TempDir dir;
  std::string text;
  // Starts as the parse of an empty buffer and is replaced once the written file has been read.
  XmlDocument document = XmlDocument::parseMemory("", 0);

  explicit WrittenSvg(const NetworkPicture& picture) {
    writeNetworkSvg(picture, dir.path("view.svg"));
    text = readWholeFile(dir.path("view.svg"));
    document = XmlDocument::parseMemory(text.data(), text.size());
  }
  std::vector<xmlNode*> elements(const std::string& name) const {
    // local-name() matches elements in the default SVG namespace without registering a prefix.
    return selectNodes(document, ("//*[local-name()='" + name + "']").c_str());
  }
  std::string attribute(const std::string& name, int index, const char* key) const {
    xmlChar* value = xmlGetProp(elements(name).at(size_t(index)), reinterpret_cast<const xmlChar*>(key));
    // xmlGetProp returns a copy that the caller frees; a missing attribute gives an empty string.
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
  }
};

TEST(NetworkSvgWriter, TheDocumentHoldsTheFrameInOneInkscapeLayer) {
  const auto network = triangle();
  // The viewBox of 810 × 610 is the viewport plus a 5-pixel margin on each side, and the frame
  // rectangle sits at that margin.
  const WrittenSvg svg(pictureOf(*network));
  ASSERT_TRUE(svg.document.parsed()) << svg.text;
  // The document puts the namespace declarations first.
  EXPECT_EQ(svg.text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
                           "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" xml:space=\"preserve\" "
                           "viewBox=\"0 0 810 610\"><g inkscape:groupmode=\"layer\" id=\"NetLayer\" "
                           "inkscape:label=\"Network Layer\"><rect x=\"5.000000\" y=\"5.000000\" "
                           "width=\"800.000000\" height=\"600.000000\" fill=\"#FFFFFF\" stroke=\"#000000\" "
                           "stroke-width=\"1\"/>",
                           0),
            0u)
      << svg.text;
}

TEST(NetworkSvgWriter, NodesAndEdgesAreProjectedToPixelsInsideTheMargin) {
  const auto network = triangle();
  const WrittenSvg svg(pictureOf(*network));
  ASSERT_EQ(svg.elements("circle").size(), 3u);
  // Node 1 at x = -0.5: pixel (0.5 × 400, 300), shifted by 5; radius 1 × 0.5 × 256.
  EXPECT_EQ(svg.attribute("circle", 0, "cx"), "205.000000");
  EXPECT_EQ(svg.attribute("circle", 0, "cy"), "305.000000");
  EXPECT_EQ(svg.attribute("circle", 0, "r"), "128.000000");
  // Node 3 at y = 0.5 maps to (1 − 0.5) × 300 = 150, plus the margin.
  EXPECT_EQ(svg.attribute("circle", 2, "cy"), "155.000000") << "y grows downwards";
  ASSERT_EQ(svg.elements("polygon").size(), 2u) << "edges only, no arc";
  // Edge 1-2 runs along x from 0.25 units inside each end; its band reaches
  // 0.02 units of clip space to each side, 6 pixels at a height of 600.
  const float expected[8] = {305, 299, 505, 299, 505, 311, 305, 311};
  // The trimmed ends at −0.25 and 0.25 map to 300 and 500, plus 5. The band spans 305 ± 6 in y,
  // and the corners run clockwise on screen from the top left.
  std::istringstream points(svg.attribute("polygon", 0, "points"));
  for (float corner : expected) {
    float value = 0.0f;
    points >> value;
    points.ignore(1);  // the comma after x
    EXPECT_NEAR(value, corner, 1e-3);
  }
  // After the eight numbers only whitespace may remain.
  EXPECT_TRUE(points.eof() || (points >> std::ws).eof());
}

TEST(NetworkSvgWriter, HiddenPartsAreLeftOut) {
  const auto network = triangle();
  const struct {
    const char* name;
    bool nodes, edges, labels;
    size_t circles, polygons, texts;
  } rows[] = {
      {"all shown", true, true, true, 3, 2, 3},
      {"labels hidden", true, true, false, 3, 2, 0},
      {"edges hidden", true, false, true, 3, 0, 3},
      {"nodes hidden", false, true, true, 0, 2, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from a fresh picture, so only its three switches differ.
    NetworkPicture picture = pictureOf(*network);
    picture.settings.nodesVisible = row.nodes;
    picture.settings.edgesVisible = row.edges;
    picture.settings.labelsVisible = row.labels;
    const WrittenSvg svg(picture);
    EXPECT_EQ(svg.elements("circle").size(), row.circles);
    EXPECT_EQ(svg.elements("polygon").size(), row.polygons);
    EXPECT_EQ(svg.elements("text").size(), row.texts);
  }
  NetworkPicture hiddenEdge = pictureOf(*network);
  hiddenEdge.edgeWidths[0] = 0.0f;  // hidden by the visibility vector
  // Only edge 0 is dropped; edge 1 keeps its width and its polygon.
  EXPECT_EQ(WrittenSvg(hiddenEdge).elements("polygon").size(), 1u);
}

TEST(NetworkSvgWriter, ColoursAreTheViewsTruncatedToBytes) {
  const auto network = triangle();
  NetworkPicture picture = pictureOf(*network);
  picture.nodeColours[0] = glm::vec3(1.0f, 0.5f, 0.0f);
  picture.edgeColours[1] = glm::vec3(0.0f, 0.2f, 1.0f);
  const WrittenSvg svg(picture);
  // Channels are multiplied by 255 and truncated: 0.5 gives 127.5, written 7F, and 0.2 gives 51,
  // written 33.
  EXPECT_EQ(svg.attribute("circle", 0, "fill"), "#FF7F00");
  EXPECT_EQ(svg.attribute("circle", 1, "fill"), "#FFFFFF");
  EXPECT_EQ(svg.attribute("polygon", 0, "fill"), "#7F7F7F");
  EXPECT_EQ(svg.attribute("polygon", 1, "fill"), "#0033FF");
}

TEST(NetworkSvgWriter, LabelsAreWrittenInUtf8WithTheirSizeAndPlace) {
  auto network = triangle();
  // Multi-byte UTF-8 characters must reach the file unchanged.
  network->labels->assign(2, "Zürich 東京");
  NetworkPicture picture = pictureOf(*network);
  picture.settings.labelsVisible = true;
  picture.settings.labelSizeFactor = 0.5f;
  const WrittenSvg svg(picture);
  const std::vector<xmlNode*> texts = svg.elements("text");
  ASSERT_EQ(texts.size(), 3u);
  xmlChar* content = xmlNodeGetContent(texts[1]);
  EXPECT_STREQ(reinterpret_cast<const char*>(content), "Zürich 東京");
  xmlFree(content);
  // Node 2 at x = 0.5 maps to 1.5 × 400 = 600, plus the margin.
  EXPECT_EQ(svg.attribute("text", 1, "x"), "605.000000");
  EXPECT_EQ(svg.attribute("text", 1, "font-size"), "64.000000px");
  EXPECT_EQ(svg.attribute("text", 1, "font-family"), "MS Sans Serif");
  EXPECT_EQ(svg.attribute("text", 1, "fill"), "#005500");
}

TEST(NetworkSvgWriter, PointsBehindTheCameraAndEdgesOfNoLengthAreLeftOut) {
  auto network = triangle();
  // Under flatCamera, node 3's z = 2 gives w = 1 − 2 = −1.
  network->z = std::make_unique<VectorFloat>(3);
  (*network->z)[3] = 2.0f;  // behind the camera: edge 1-3 and node 3 go
  network->addLine(1, 1, LINE_EDGE, 0, 1.0);  // a loop has no length
  NetworkPicture picture = pictureOf(*network);
  picture.settings.labelsVisible = true;
  const WrittenSvg svg(picture);
  EXPECT_EQ(svg.elements("circle").size(), 2u);
  EXPECT_EQ(svg.elements("text").size(), 2u);
  ASSERT_EQ(svg.elements("polygon").size(), 1u);
  // The points start at 305.000000, the trimmed left end of edge 1-2, not a point of the loop or
  // of edge 1-3.
  EXPECT_EQ(svg.attribute("polygon", 0, "points").rfind("305.000000", 0), 0u) << "edge 1-2";
  // Neither the clipped point nor the zero-length loop may write a non-finite number.
  EXPECT_EQ(svg.text.find("nan"), std::string::npos);
  EXPECT_EQ(svg.text.find("inf"), std::string::npos);
}

TEST(NetworkSvgWriter, AFileThatCannotBeWrittenThrowsWithItsPathAndReason) {
  const auto network = triangle();
  TempDir dir;
  // The directory named missing does not exist, so opening the file fails.
  const std::string path = dir.path("missing/view.svg");
  try {
    writeNetworkSvg(pictureOf(*network), path);
    FAIL() << "no exception";
  } catch (const ZarnException& e) {
    // The message joins the path and the system's error text for the failed open.
    EXPECT_EQ(std::string(e.what()), "Cannot write the file " + path + ": No such file or directory");
  }
}

}  // namespace

// The network view's cost on big networks, under a display (run it through
// view_orbit.sh): for each line count, a random network of count / 4 nodes
// in a cube of side 50 is loaded into the view (seconds, and resident memory
// per line: llvmpipe keeps GPU buffers in process memory), then the camera
// orbits it for a few seconds (frames per second, each frame finished with
// glFinish). The peer draws the same lines as plain one-pixel GL_LINES from a
// buffer of their end positions with a one-line shader, in the same window
// and camera: the floor of what the renderer can do with these lines. Then
// a click and a rectangle over the middle quarter of the view select on the
// GPU (milliseconds each, and as frames of the view).
//
// usage: bench_view_orbit [lines ...]   (default 100000 1000000)
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/NetworkViewCanvas.h"
#include "io/ProgramRoot.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "view/NetworkPicking.h"
#include "view/NetworkScene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kOrbitSeconds = 4.0;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resident memory of the process in bytes.
double residentBytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib * 1024.0;
    }
  return 0;
}

std::unique_ptr<Network> randomNetwork(int lines) {
  const int n = std::max(2, lines / 4);
  auto network = std::make_unique<Network>(n);
  network->x = std::make_unique<VectorFloat>(n);
  network->y = std::make_unique<VectorFloat>(n);
  network->z = std::make_unique<VectorFloat>(n);
  std::srand(7);
  auto coordinate = [] { return float(std::rand() % 10000) / 200.0f - 25.0f; };
  for (int v = 1; v <= n; ++v) {
    (*network->x)[v] = coordinate();
    (*network->y)[v] = coordinate();
    (*network->z)[v] = coordinate();
  }
  for (int k = 0; k < lines; ++k)
    network->appendLine(1 + std::rand() % n, 1 + std::rand() % n, LINE_EDGE, 0, 1.0);
  network->linkAppendedLines();
  return network;
}

// Frames per second while the camera turns a little each frame.
template <typename DrawFrame>
double orbitRate(NetworkScene& scene, DrawFrame draw) {
  int frames = 0;
  const auto start = Clock::now();
  while (secondsSince(start) < kOrbitSeconds || frames < 3) {
    scene.state.orbit(0.02f, 0.005f);
    draw();
    glFinish();
    ++frames;
  }
  return frames / secondsSince(start);
}

// The peer: each line's two end positions in one buffer, drawn as GL_LINES.
class PlainLines {
 public:
  explicit PlainLines(const Network& network) {
    std::vector<float> ends;
    ends.reserve(size_t(network.lineCount) * 6);
    for (int index : network.allLines()) {
      const Line& line = network.line(index);
      for (int v : {line.from, line.to})
        ends.insert(ends.end(), {(*network.x)[v], (*network.y)[v], (*network.z)[v]});
    }
    count_ = GLsizei(ends.size() / 3);
    glGenVertexArrays(1, &array_);
    glBindVertexArray(array_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ends.size() * sizeof(float)), ends.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    program_ = glCreateProgram();
    attach(GL_VERTEX_SHADER,
           "#version 150\nin vec3 p; uniform mat4 m; void main() { gl_Position = m * vec4(p, 1.0); }\n");
    attach(GL_FRAGMENT_SHADER, "#version 150\nout vec4 c; void main() { c = vec4(0.5, 0.5, 0.5, 1.0); }\n");
    glBindAttribLocation(program_, 0, "p");
    glLinkProgram(program_);
  }
  ~PlainLines() {
    glDeleteProgram(program_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
  }
  void draw(const glm::mat4& mvp, int width, int height) const {
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "m"), 1, GL_FALSE, glm::value_ptr(mvp));
    glBindVertexArray(array_);
    glDrawArrays(GL_LINES, 0, count_);
    glBindVertexArray(0);
    glUseProgram(0);
  }

 private:
  void attach(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    glDeleteShader(shader);
  }
  GLuint array_ = 0, buffer_ = 0, program_ = 0;
  GLsizei count_ = 0;
};

// Milliseconds of one selection of the nodes and lines in the area.
double selectMs(NetworkScene& scene, NetworkPicking& picking, const PickArea& area, wxSize size) {
  const PickView view{scene.state.viewProjection(float(size.x), float(size.y)), glm::vec2(size.x, size.y)};
  constexpr int kRepeats = 5;
  const auto start = Clock::now();
  for (int i = 0; i < kRepeats; ++i)
    scene.shown()->selectInRectangle(picking, view, true, true, SELECT_REPLACE, area);
  glFinish();
  return secondsSince(start) * 1000.0 / kRepeats;
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {100000, 1000000};
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  std::setlocale(LC_NUMERIC, "C");
  ProgramRoot::set(toWide(ZARNEX_BUILD_DIR));
  auto* frame = new wxFrame(nullptr, wxID_ANY, "view bench", wxPoint(0, 0), wxSize(800, 600));
  frame->SetSizer(new wxBoxSizer(wxVERTICAL));
  auto* canvas = new NetworkViewCanvas(frame, {});
  frame->GetSizer()->Add(canvas, 1, wxEXPAND);
  frame->Show();
  for (int pass = 0; pass < 1000 && !canvas->ensureGL(); ++pass) {
    wxTheApp->Yield();
    wxMilliSleep(5);
  }
  if (!canvas->glReady()) {
    std::fprintf(stderr, "no GL context\n");
    return 1;
  }
  canvas->makeCurrent();
  NetworkScene& scene = *canvas->scene();
  const wxSize size = canvas->GetClientSize();
  std::printf("view %d x %d, %s\n", size.x, size.y, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("%10s %10s %12s %12s %12s %12s %10s %10s %12s\n", "lines", "load s", "bytes/line", "view fps",
              "peer fps", "view/peer", "click ms", "rect ms", "rect/frame");
  for (int lines : counts) {
    std::unique_ptr<Network> network = randomNetwork(lines);
    const double before = residentBytes();
    const auto start = Clock::now();
    scene.attach(network.get());
    glFinish();
    const double load = secondsSince(start);
    const double perLine = (residentBytes() - before) / lines;
    scene.state.settings.navigationMapVisible = false;
    const double view = orbitRate(scene, [&] { scene.render(size.x, size.y); });
    double peer = 0;
    {
      PlainLines plain(*network);
      peer =
          orbitRate(scene, [&] { plain.draw(scene.state.viewProjection(size.x, size.y), size.x, size.y); });
    }
    const glm::ivec2 centre(size.x / 2, size.y / 2), quarter(size.x / 4, size.y / 4);
    const double click = selectMs(scene, *canvas->picking(), PickArea{centre, centre}, size);
    const double rectangle =
        selectMs(scene, *canvas->picking(), PickArea{centre - quarter, centre + quarter}, size);
    scene.attach(nullptr);
    std::printf("%10d %10.3f %12.1f %12.2f %12.2f %12.2f %10.1f %10.1f %12.2f\n", lines, load, perLine, view,
                peer, view / peer, click, rectangle, rectangle * view / 1000.0);
    std::fflush(stdout);
  }
  frame->Destroy();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}

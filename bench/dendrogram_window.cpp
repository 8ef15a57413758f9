// Drawing the dendrogram picture of big merge trees with wxWidgets (run it
// through dendrogram_window.sh, under a display): the picture data of a view
// of the whole tree and of a zoomed part painted into a bitmap as the widget
// paints it, against painting the plain drawing of every merge (the peer),
// in the same run. Processor and wall milliseconds.
//
// usage: bench_dendrogram_window [leaves] [width] [height]
#include <wx/app.h>
#include <wx/font.h>
#include <wx/settings.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "BenchUtil.h"
#include "DendrogramTrees.h"
#include "app/HierarchyPicturePainter.h"
#include "handlers/hierarchy/engine/DendrogramLayout.h"

namespace {

struct Timing {
  double cpu;
  double wall;
};

template <typename Work>
Timing timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = cpuSeconds(RUSAGE_SELF);
  work();
  return {1000 * (cpuSeconds(RUSAGE_SELF) - cpuStart),
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  std::setlocale(LC_NUMERIC, "C");
  const int leaves = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const int width = argc > 2 ? std::atoi(argv[2]) : 1600;
  const int height = argc > 3 ? std::atoi(argv[3]) : 600;
  const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  std::printf("dendrogram of %d leaves in %d x %d pixels painted with wxWidgets (ms, processor / wall)\n", leaves,
              width, height);
  std::printf("%-9s %15s %15s %8s | %15s %9s %7s\n", "tree", "view + paint", "zoomed + paint", "shapes",
              "plain paint", "shapes", "ratio");
  for (int shape = 0; shape < 3; ++shape) {
    const char* names[] = {"balanced", "chain", "random"};
    const Tree t = makeTree(names[shape], leaves, shape, 17);
    const DendrogramData data = t.data();
    DendrogramLayout layout(data);
    layout.setArea(width, height, false);
    HierarchyPicture whole;
    const Timing drawWhole = timed([&] {
      DendrogramViewport view;
      whole = layout.renderView(view);
      pictureBitmap(whole, font);
    });
    const Timing drawZoomed = timed([&] {
      DendrogramViewport view;
      layout.zoomAt(view, 50, 4, width / 3, height / 2);
      pictureBitmap(layout.renderView(view), font);
    });
    HierarchyPicture plain;
    const size_t plainShapes = plainDrawing(t, layout.leafSpacing, layout.plotHeight, plain);
    plain.width = whole.width;
    plain.height = whole.height;
    plain.background = whole.background;
    const Timing paintPlain = timed([&] { pictureBitmap(plain, font); });
    std::printf("%-9s %7.1f/%7.1f %7.1f/%7.1f %8zu | %7.0f/%7.0f %9zu %6.4fx\n", t.name, drawWhole.cpu, drawWhole.wall,
                drawZoomed.cpu, drawZoomed.wall, whole.lines.size() + whole.dots.size(), paintPlain.cpu,
                paintPlain.wall, plainShapes, drawWhole.wall / paintPlain.wall);
  }
  std::printf("view + paint: picture data of the whole tree and its bitmap; plain paint: every merge's lines and "
              "every leaf's dot into a bitmap; ratio: view + paint / plain paint (wall)\npeak RSS %.0f MB\n",
              peakRssBytes() / 1e6);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}

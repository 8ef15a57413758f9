#include "app/NetworkViewCanvas.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>

#include <cstdio>
#include <vector>

#include "app/NetworkViewDrag.h"
#include "io/ProgramRoot.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "view/FindVertex.h"
#include "view/NetworkScene.h"
#include "view/ViewMenuItems.h"

NetworkViewCanvas::NetworkViewCanvas(wxWindow* parent, std::function<void(const std::wstring&)> reporter)
    : GLPanel(parent),
      reporter_(std::move(reporter)),
      drag_(std::make_unique<NetworkViewDrag>(*this)),
      interaction_(std::make_unique<NetworkViewInteraction>(*this)) {
  interaction_->setPivotDrag(drag_.get());
  interaction_->onMenuCommand(MENU_PROJECT_NODES, [this] { projectNodesOnPlane(); });
}

NetworkViewCanvas::~NetworkViewCanvas() {
  interaction_.reset();
  makeCurrent();  // when the window is gone, its context frees the GL objects
  picking_.reset();
  scene_.reset();
}

void NetworkViewCanvas::report(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  if (reporter_) reporter_(toWide(line) + L"\n");
}

void NetworkViewCanvas::initGL() {
  scene_ = std::make_unique<NetworkScene>(toNarrow(ProgramRoot::get()));
  for (const std::string& problem : scene_->problems()) report(problem);
  picking_ = std::make_unique<NetworkPicking>(toNarrow(ProgramRoot::get()));
  for (const std::string& problem : picking_->problems()) report(problem);
  attachNetwork();
}

void NetworkViewCanvas::showEditableNetwork(Network* network, std::function<void()> edited) {
  showNetwork(network);
  editable_ = network;
  edited_ = std::move(edited);
}

void NetworkViewCanvas::networkEdited() {
  if (edited_) edited_();
}

PivotDrag& NetworkViewCanvas::pivotDrag() { return *drag_; }

bool NetworkViewCanvas::undoViewEdit() { return drag_->undo(); }

bool NetworkViewCanvas::redoViewEdit() { return drag_->redo(); }

bool NetworkViewCanvas::projectNodesOnPlane() { return drag_->projectOnPlane(); }

void NetworkViewCanvas::showNetwork(const Network* network) {
  if (network != network_) drag_->forget();
  network_ = network;
  editable_ = nullptr;
  attachNetwork();
}

void NetworkViewCanvas::attachNetwork() {
  if (!scene_ || !makeCurrent()) return requestRefresh();
  scene_->attach(network_);
  // A new network starts white with grey lines, all shown; the vectors given apply to it.
  if (network_ && nodeColours_) showNodeColours(nodeColours_);
  if (network_ && edgeColours_) showEdgeColours(edgeColours_);
  if (network_ && edgeVisibility_) showEdgeVisibility(edgeVisibility_);
  requestRefresh();
}

void NetworkViewCanvas::showNodeColours(const VectorInt* colours) {
  nodeColours_ = colours;
  if (!scene_ || !scene_->shown() || !makeCurrent()) return;
  scene_->shown()->setNodeColours(colours);
  requestRefresh();
}

void NetworkViewCanvas::showEdgeColours(const VectorInt* colours) {
  edgeColours_ = colours;
  if (!scene_ || !scene_->shown() || !makeCurrent()) return;
  scene_->shown()->setEdgeColours(colours);
  requestRefresh();
}

void NetworkViewCanvas::showEdgeVisibility(const Partition* visibility) {
  edgeVisibility_ = visibility;
  if (!scene_ || !scene_->shown() || !makeCurrent()) return;
  scene_->shown()->setEdgeVisibility(visibility);
  requestRefresh();
}

void NetworkViewCanvas::networkMoved() {
  if (!scene_ || !scene_->shown() || !makeCurrent()) return;
  scene_->shown()->positionsChanged();
  requestRefresh();
}

void NetworkViewCanvas::command(int id, int value) {
  if (!scene_) return;
  NetworkObject* shown = scene_->shown();
  scene_->state.command(id, value, shown ? shown->nodePositions() : std::vector<glm::vec3>{});
  requestRefresh();
}

bool NetworkViewCanvas::loadBackground(const std::wstring& path) {
  if (!scene_ || !makeCurrent()) return false;
  const std::string why = scene_->loadBackground(path);
  if (!why.empty()) report("Background " + toNarrow(path) + " failed: " + why);
  requestRefresh();
  return why.empty();
}

bool NetworkViewCanvas::centreOnVertex(const std::string& text) {
  if (!scene_ || !network_) return false;
  const std::optional<int> vertex = findVertex(*network_, text);
  if (!vertex) return false;
  const Network& network = *network_;
  auto coordinate = [&](const std::unique_ptr<VectorFloat>& axis) { return axis ? (*axis)[*vertex] : 0.0f; };
  scene_->state.camera.lookAtTarget(
      glm::vec3(coordinate(network.x), coordinate(network.y), coordinate(network.z)));
  requestRefresh();
  return true;
}

void NetworkViewCanvas::settleCamera() {
  if (!scene_) return;
  ViewCamera& camera = scene_->state.camera;
  camera.camera() = camera.destination();
}

wxImage NetworkViewCanvas::capture(wxSize size) {
  if (!ensureGL() || !makeCurrent()) return {};
  if (size == wxDefaultSize) size = GetClientSize() * GetContentScaleFactor();
  std::vector<unsigned char> pixels = scene_->renderImage(size.x, size.y);
  if (pixels.empty()) return {};
  wxImage image(size.x, size.y, false);
  std::copy(pixels.begin(), pixels.end(), image.GetData());
  return image;
}

bool NetworkViewCanvas::exportPng(const wxString& path, wxSize size) {
  const wxImage image = capture(size);
  wxLogNull quiet;  // the caller reports a failure
  return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

void NetworkViewCanvas::findVertexDialog() {
  const wxString text = wxGetTextFromUser("Number or label of the vertex", "Find vertex", "", this);
  if (!text.empty() && !centreOnVertex(text.ToStdString())) report("No vertex " + text.ToStdString());
}

void NetworkViewCanvas::exportPngDialog() {
  wxFileDialog dialog(this, "Export as", "", "", "PNG (*.png)|*.png", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxSize size = GetClientSize() * GetContentScaleFactor();
  const long width = wxGetNumberFromUser("Width of the picture in pixels", "Width:", "Export as PNG", size.x,
                                         1, 16384, this);
  if (width < 0) return;
  const long height = wxGetNumberFromUser("Height of the picture in pixels", "Height:", "Export as PNG",
                                          size.y, 1, 16384, this);
  if (height < 0) return;
  if (!exportPng(dialog.GetPath(), wxSize(int(width), int(height))))
    report("The view could not be written to " + dialog.GetPath().ToStdString());
}

void NetworkViewCanvas::Render(int width, int height) {
  if (!scene_) return;
  scene_->render(width, height);
  interaction_->drawOverlay(width, height);
}

void NetworkViewCanvas::requestRefresh() { interaction_->requestRefresh(); }

/*
 * Shows one network in a GL panel. What it is told to show (the network, colour vectors, edge
 * visibility, highlight) is kept as plain pointers and pushed into the NetworkScene once the scene
 * exists and the GL context can be made current. Before initGL creates the scene, those calls only
 * store the values and ask for a redraw. Edits go through editable_, through a SelectionEditor
 * built from the shown object and the editable network, and through edited_, which networkEdited
 * calls. Each selection change moves the pivot and refreshes the properties page, and Render
 * places labels, draws the scene, then draws the interaction's overlay.
 */
#include "app/NetworkViewCanvas.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>

#include <cstdio>
#include <vector>

#include "app/NetworkViewCommands.h"
#include "app/NetworkViewDrag.h"
#include "app/NodeShapes.h"
#include "app/PngFile.h"
#include "app/SelectionPropertiesPage.h"
#include "app/WxLabelPainter.h"
#include "io/ProgramRoot.h"
#include "model/Exceptions.h"
#include "model/Network.h"
#include "model/TextConversion.h"
#include "view/FindVertex.h"
#include "view/NetworkEdits.h"
#include "view/NetworkScene.h"
#include "view/ScenePicture.h"
#include "view/ViewMenuItems.h"

NetworkViewCanvas::NetworkViewCanvas(wxWindow* parent, std::function<void(const std::wstring&)> reporter)
    : GLPanel(parent),
      reporter_(std::move(reporter)),
      drag_(std::make_unique<NetworkViewDrag>(*this)),
      interaction_(std::make_unique<NetworkViewInteraction>(*this)) {
  // The default chooser; cancelling returns an empty path, which toggleBackground then ignores.
  chooseBackground_ = [this] {
    wxFileDialog dialog(this, "Choose a background image file", "", "",
                        "Targa (*.tga)|*.tga|JPeg 2000 (*.jp2)|*.jp2", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath().ToStdWstring() : std::wstring();
  };
  // The interaction hands pivot-gizmo drags to drag_, which also keeps the node moves for undo and
  // redo.
  interaction_->setPivotDrag(drag_.get());
  // These four context-menu items run through runViewMenuItem, which checks again that the item is
  // enabled.
  for (int item : {MENU_EXPORT_SVG, MENU_NODE_PARTITION, MENU_LINK_PARTITION, MENU_PROJECT_NODES})
    interaction_->onMenuCommand(item, [this, item] { runViewMenuItem(*this, item); });
  NodeShapes::instance().addView(this);
}

NetworkViewCanvas::~NetworkViewCanvas() {
  // Paired with addView in the constructor, so that NodeShapes no longer sends shapes to a
  // destroyed view.
  NodeShapes::instance().removeView(this);
  // The page and the interaction go first, while the scene they may use still exists.
  page_.reset();
  interaction_.reset();
  makeCurrent();  // when the window is gone, its context frees the GL objects
  // Picking and scene are destroyed after makeCurrent, so their GL objects are released with this
  // window's context current.
  picking_.reset();
  scene_.reset();
}

void NetworkViewCanvas::report(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  // Standard error always gets the line; the reporter, when set, gets it as a wide string ending
  // in a newline.
  if (reporter_) reporter_(toWide(line) + L"\n");
}

void NetworkViewCanvas::initGL() {
  // Scene and picking are built from the program root; their problems are reported but do not stop
  // the view.
  scene_ = std::make_unique<NetworkScene>(toNarrow(ProgramRoot::get()));
  for (const std::string& problem : scene_->problems()) report(problem);
  scene_->setShapes(*NodeShapes::instance().current());
  scene_->setLabelPainter(std::make_unique<WxLabelPainter>());
  picking_ = std::make_unique<NetworkPicking>(toNarrow(ProgramRoot::get()));
  for (const std::string& problem : picking_->problems()) report(problem);
  // Applies the network and vectors given before GL was ready.
  attachNetwork();
}

void NetworkViewCanvas::showEditableNetwork(Network* network, std::function<void()> edited) {
  showNetwork(network);
  // Set after showNetwork, because showNetwork clears editable_.
  editable_ = network;
  edited_ = std::move(edited);
  selectionChanged();
}

void NetworkViewCanvas::networkEdited() {
  if (edited_) edited_();
}

PivotDrag& NetworkViewCanvas::pivotDrag() { return *drag_; }

bool NetworkViewCanvas::undoViewEdit() { return drag_->undo(); }

bool NetworkViewCanvas::redoViewEdit() { return drag_->redo(); }

bool NetworkViewCanvas::projectNodesOnPlane() { return drag_->projectOnPlane(); }

void NetworkViewCanvas::showNetwork(const Network* network) {
  // The drag history is forgotten only for a different network; showing the same pointer again
  // keeps undo and redo.
  if (network != network_) drag_->forget();
  network_ = network;
  editable_ = nullptr;
  attachNetwork();
}

void NetworkViewCanvas::attachNetwork() {
  // Without a scene or a current context there is only a redraw request; network_ stays stored for
  // initGL.
  if (!scene_ || !makeCurrent()) return requestRefresh();
  scene_->attach(network_);
  // A new network starts white with grey lines, all shown; the vectors given apply to it.
  if (network_ && nodeColours_) showNodeColours(nodeColours_);
  if (network_ && edgeColours_) showEdgeColours(edgeColours_);
  if (network_ && edgeVisibility_) showEdgeVisibility(edgeVisibility_);
  if (network_ && edgeHighlight_) showEdgeHighlight(edgeHighlight_);
  selectionChanged();
  requestRefresh();
}

void NetworkViewCanvas::showNodeColours(const VectorInt* colours) {
  nodeColours_ = colours;
  // The pointer is stored even when it cannot be applied yet, so attachNetwork applies it later.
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

void NetworkViewCanvas::showEdgeHighlight(const Partition* highlight) {
  edgeHighlight_ = highlight;
  if (!highlight || !scene_ || !scene_->shown() || !makeCurrent()) return;
  std::vector<size_t> lines;
  // Partition elements are numbered from 1 and edges from 0: with elements 2 and 4 non-zero out of
  // four, edges 1 and 3 are selected.
  for (int line = 1; line <= highlight->size(); ++line)
    if ((*highlight)[line] != 0) lines.push_back(size_t(line - 1));
  if (lines.empty()) return;  // nothing picked: the selection stays the user's
  NetworkLinks& edges = scene_->shown()->edges();
  edges.selection().clear();
  for (size_t line : lines) edges.selection().select(line);
  // The changed selection is uploaded before the redraw so that the drawing shows it.
  edges.uploadSelection();
  selectionChanged();
  requestRefresh();
}

void NetworkViewCanvas::networkMoved() {
  if (!scene_ || !scene_->shown() || !makeCurrent()) return;
  scene_->shown()->positionsChanged();
  requestRefresh();
}

void NetworkViewCanvas::command(int id, int value) {
  if (!scene_) return;
  // Background and Expand View are handled by the canvas; every other id goes to the view state.
  if (id == CMD_BACKGROUND) return toggleBackground(value != 0);
  if (id == CMD_EXPAND_VIEW) return frameNetwork();
  scene_->state.command(id, value);
  requestRefresh();
}

void NetworkViewCanvas::frameNetwork() {
  const NetworkObject* shown = scene_->shown();
  // With no network shown, the camera is framed on an empty list; frame returns how many positions
  // it left out.
  const size_t skipped = scene_->state.frame(shown ? shown->framedPositions() : std::vector<glm::vec3>{});
  if (skipped > 0)
    report(formatText("Expand View left out %zu node(s) whose coordinates are not finite or too large", skipped));
  requestRefresh();
}

void NetworkViewCanvas::showShapes(const ShapeSet& shapes) {
  if (!scene_ || !makeCurrent()) return;
  scene_->setShapes(shapes);
  requestRefresh();
}

bool NetworkViewCanvas::loadBackground(const std::wstring& path) {
  if (!scene_ || !makeCurrent()) return false;
  const std::string why = scene_->loadBackground(path);
  if (!why.empty()) report("Background " + toNarrow(path) + " failed: " + why);
  requestRefresh();
  return why.empty();
}

void NetworkViewCanvas::toggleBackground(bool on) {
  if (!on) {
    // Off drops the picture only when the context can be made current, but it asks for a redraw
    // either way.
    if (makeCurrent()) scene_->removeBackground();
    return requestRefresh();
  }
  // On while a picture is loaded does nothing, so the chooser is not shown again.
  if (scene_->hasBackground()) return;
  const std::wstring path = chooseBackground_();
  if (!path.empty()) loadBackground(path);
}

bool NetworkViewCanvas::centreOnVertex(const std::string& text) {
  if (!scene_ || !network_) return false;
  const std::optional<int> vertex = findVertex(*network_, text);
  if (!vertex) return false;
  const Network& network = *network_;
  // A missing axis counts as 0: in a network with only x and y, the target lies at z = 0.
  auto coordinate = [&](const std::unique_ptr<VectorFloat>& axis) { return axis ? (*axis)[*vertex] : 0.0f; };
  scene_->state.camera.lookAtTarget(
      glm::vec3(coordinate(network.x), coordinate(network.y), coordinate(network.z)));
  requestRefresh();
  return true;
}

void NetworkViewCanvas::settleCamera() {
  if (!scene_) return;
  ViewCamera& camera = scene_->state.camera;
  // Copying the destination into the camera skips the easing towards it.
  camera.camera() = camera.destination();
}

wxImage NetworkViewCanvas::capture(wxSize size) {
  // ensureGL may create GL for a capture from a window that has not drawn yet; without GL the
  // image is empty.
  if (!ensureGL() || !makeCurrent()) return {};
  // The default size is in physical pixels: a client area of 800×600 at scale 2 gives 1600×1200.
  if (size == wxDefaultSize) size = GetClientSize() * GetContentScaleFactor();
  // Labels are placed for the capture's size, not the window's.
  scene_->placeLabels(size.x, size.y);
  std::vector<unsigned char> pixels = scene_->renderImage(size.x, size.y);
  if (pixels.empty()) return {};
  wxImage image(size.x, size.y, false);
  std::copy(pixels.begin(), pixels.end(), image.GetData());
  return image;
}

bool NetworkViewCanvas::exportPng(const wxString& path, wxSize size) {
  return writePngFile(capture(size), path);
}

void NetworkViewCanvas::exportSvg(const std::string& path) {
  if (!scene_ || !scene_->shown()) throw ZarnException(L"No network is shown");
  const wxSize size = GetClientSize() * GetContentScaleFactor();
  writeNetworkSvg(scenePicture(*scene_, float(size.x), float(size.y)), path);
}

std::optional<SelectionEditor> NetworkViewCanvas::selection() {
  // No selection editor without an editable network, so the page and the edits see nothing for a
  // network that is only looked at.
  if (!scene_ || !scene_->shown() || !editable_) return std::nullopt;
  return SelectionEditor(*scene_->shown(), *editable_);
}

void NetworkViewCanvas::selectionChanged() {
  if (scene_ && scene_->shown()) {
    const std::optional<glm::vec3> centre = scene_->shown()->selectionCentroid();
    // With no centroid the pivot is hidden and keeps its last position.
    scene_->state.pivotVisible = centre.has_value();
    if (centre) scene_->state.pivot = *centre;
  }
  if (!page_) return;
  const std::optional<SelectionEditor> selected = selection();
  // Without an editable selection the page is refreshed with null.
  page_->refresh(selected ? &*selected : nullptr);
}

void NetworkViewCanvas::showSelectionProperties(wxPropertyGridManager* pane) {
  // A null pane drops the page.
  if (!pane) return page_.reset();
  // The page is created only once; later activations only refresh it.
  if (!page_) page_ = std::make_unique<SelectionPropertiesPage>(*pane);
  selectionChanged();
}

void NetworkViewCanvas::hideSelectionProperties() { page_.reset(); }

void NetworkViewCanvas::propertyChanged(const wxPGProperty& changed) {
  std::optional<SelectionEditor> selected = selection();
  // The conditions are tested in order, so apply runs only with a page, a selection and a current
  // context; only when it returns true does the view refresh and tell the listener.
  if (!page_ || !selected || !makeCurrent() || !page_->apply(changed, *selected)) return;
  selectionChanged();
  requestRefresh();
  networkEdited();
}

void NetworkViewCanvas::setSelectionPublisher(
    std::function<void(SelectionPartition, std::unique_ptr<Partition>)> publisher) {
  publishSelection_ = std::move(publisher);
}

void NetworkViewCanvas::publishSelection(SelectionPartition kind) {
  if (!publishSelection_ || !scene_ || !scene_->shown()) return;
  NetworkObject& shown = *scene_->shown();
  // The node partition comes from the node selection; the link partition comes from the edge and
  // arc selections together.
  publishSelection_(kind, kind == SelectionPartition::NODES
                              ? nodeSelectionPartition(shown.network(), shown.nodes().selection())
                              : linkSelectionPartition(shown.network(), shown.edges().selection(),
                                                       shown.arcs().selection()));
}

void NetworkViewCanvas::findVertexDialog() {
  const wxString text = wxGetTextFromUser("Number or label of the vertex", "Find vertex", "", this);
  // An empty answer, including a cancelled dialog, does nothing.
  if (!text.empty() && !centreOnVertex(text.ToStdString())) report("No vertex " + text.ToStdString());
}

void NetworkViewCanvas::exportPngDialog() {
  wxFileDialog dialog(this, "Export as", "", "", "PNG (*.png)|*.png", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxSize size = GetClientSize() * GetContentScaleFactor();
  const long width = wxGetNumberFromUser("Width of the picture in pixels", "Width:", "Export as PNG", size.x,
                                         1, 16384, this);
  // wxGetNumberFromUser returns -1 when cancelled, which ends the export; the suggested size is
  // the window's in physical pixels.
  if (width < 0) return;
  const long height = wxGetNumberFromUser("Height of the picture in pixels", "Height:", "Export as PNG",
                                          size.y, 1, 16384, this);
  if (height < 0) return;
  if (!exportPng(dialog.GetPath(), wxSize(int(width), int(height))))
    report("The view could not be written to " + dialog.GetPath().ToStdString());
}

void NetworkViewCanvas::Render(int width, int height) {
  // Nothing is drawn before initGL has created the scene.
  if (!scene_) return;
  scene_->placeLabels(width, height);
  scene_->render(width, height);
  interaction_->drawOverlay(width, height);
}

// Redraws go through the interaction rather than straight to the panel.
void NetworkViewCanvas::requestRefresh() { interaction_->requestRefresh(); }

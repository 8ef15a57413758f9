#pragma once
#include <wx/image.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GLPanel.h"
#include "app/NetworkViewInteraction.h"
#include "framework/ParameterNetworkEdit.h"
#include "view/SelectionEditor.h"

class Network;
class NetworkPicking;
class NetworkScene;
class NetworkViewDrag;
class PivotDrag;
class Partition;
class SelectionPropertiesPage;
struct ShapeSet;
class VectorInt;
class wxPGProperty;
class wxPropertyGridManager;

// The 3D view of one network: draws its scene; its interaction (the view
// machine) orbits with the right mouse button, zooms with the wheel, selects
// or drags with the left button and its tool, moves the camera with held keys
// and eases it towards its destination. What it is given before GL is ready
// is shown once it is.
class NetworkViewCanvas : public GLPanel {
 public:
  // reporter receives each problem of the view (shaders, textures, GL).
  NetworkViewCanvas(wxWindow* parent, std::function<void(const std::wstring&)> reporter);
  ~NetworkViewCanvas() override;

  // Shows a network for looking only.
  void showNetwork(const Network* network);
  // Shows a network the user may edit; edited is called after each edit
  // written into it.
  void showEditableNetwork(Network* network, std::function<void()> edited);
  // The shown network when it may be edited; else null.
  Network* editableNetwork() const { return editable_; }
  // Ends every edit of the network: tells the listener.
  void networkEdited();
  void showNodeColours(const VectorInt* colours);
  void showEdgeColours(const VectorInt* colours);
  void showEdgeVisibility(const Partition* visibility);
  // Selects exactly the edges whose element is not 0; null, or no such
  // element, leaves the selection to the user.
  void showEdgeHighlight(const Partition* highlight);
  // The shown network's coordinates changed.
  void networkMoved();
  // Draws the nodes with these shapes (every view gets them from NodeShapes).
  void showShapes(const ShapeSet& shapes);

  // Carries out a view command (1003-1030); value as NetworkViewState::command.
  void command(int id, int value);
  // Loads a background picture; false with the reason reported.
  bool loadBackground(const std::wstring& path);
  // Where the Background tool asks for a picture when none is loaded: returns
  // the chosen file, or nothing when cancelled (default: a file dialog).
  void setBackgroundChooser(std::function<std::wstring()> chooser) { chooseBackground_ = std::move(chooser); }
  // Turns the camera towards the vertex named by its number or label, at the
  // focus distance; false when the network has no such vertex.
  bool centreOnVertex(const std::string& text);
  // Moves the camera to its destination at once.
  void settleCamera();
  // Dragging the selected nodes with the pivot gizmo (the view's machine calls it).
  PivotDrag& pivotDrag();
  // Takes back the last node move of the view, or does again the last one
  // taken back; false when there is none.
  bool undoViewEdit();
  bool redoViewEdit();
  // Moves the selected nodes onto the helper plane when planes are shown and
  // there is exactly one; false when nothing was written.
  bool projectNodesOnPlane();
  // The state of the view (settings, camera), once GL is ready; else null.
  NetworkScene* scene() const { return scene_.get(); }
  // The node and line pickers, once GL is ready; else null.
  NetworkPicking* picking() const { return picking_.get(); }

  // The main window's machine definition, status bar and toolbar.
  void linkWindow(ViewWindowLinks links) { interaction_->linkWindow(std::move(links)); }
  // The gizmo drag of the selection (null: none, every left press selects).
  void setPivotDrag(PivotDrag* drag) { interaction_->setPivotDrag(drag); }
  // The handler of a context-menu item (1060-1063); items without one are shown disabled.
  void onMenuCommand(int id, std::function<void()> handler) {
    interaction_->onMenuCommand(id, std::move(handler));
  }
  const NetworkViewInteraction& interaction() const { return *interaction_; }
  // Asks for a vertex and turns the camera to it.
  void findVertexDialog();
  // Asks for a file and a size and writes the view as a PNG picture.
  void exportPngDialog();

  // A frame of width × height pixels (default: the window's size) drawn
  // offscreen; an empty image while GL is not ready.
  wxImage capture(wxSize size = wxDefaultSize);
  // Writes a frame of width × height pixels as a PNG file; false when GL is
  // not ready or the file cannot be written.
  bool exportPng(const wxString& path, wxSize size);
  // Writes the view as an SVG drawing of the window's size; throws
  // ZarnException with the reason when no network is shown or the file
  // cannot be written.
  void exportSvg(const std::string& path);

  // The selection of the shown network with its summaries and edits; none
  // unless an editable network is shown.
  std::optional<SelectionEditor> selection();
  // To be called after each change of the selection: the pivot and the
  // "Selection properties" page follow it.
  void selectionChanged();
  // Adds the "Selection properties" page to pane (null: none) while the
  // view is the active one, once however often it is activated;
  // hideSelectionProperties removes it.
  void showSelectionProperties(wxPropertyGridManager* pane);
  void hideSelectionProperties();
  SelectionPropertiesPage* selectionProperties() const { return page_.get(); }
  // A property of the page changed: applies it to the selection, then
  // networkEdited.
  void propertyChanged(const wxPGProperty& changed);
  // Hands the partition of the selected nodes or lines to the publisher set
  // (the viewer's output pins); nothing without a network or a publisher.
  void publishSelection(SelectionPartition kind);
  void setSelectionPublisher(std::function<void(SelectionPartition, std::unique_ptr<Partition>)> publisher);

 protected:
  void initGL() override;
  void Render(int width, int height) override;
  void report(const std::string& line) override;

 private:
  void requestRefresh();
  // Expand View: fits the camera to the selected nodes, or to all, and
  // reports the nodes left out for coordinates that are not finite.
  void frameNetwork();
  // The Background tool: on, asks for a picture unless one is loaded; off,
  // drops the picture.
  void toggleBackground(bool on);
  // Shows network_ in the scene, once GL is ready.
  void attachNetwork();

  std::function<void(const std::wstring&)> reporter_;
  std::function<std::wstring()> chooseBackground_;
  std::unique_ptr<NetworkScene> scene_;
  std::unique_ptr<NetworkPicking> picking_;
  std::unique_ptr<NetworkViewDrag> drag_;
  std::unique_ptr<NetworkViewInteraction> interaction_;
  // Given before GL was ready.
  const Network* network_ = nullptr;
  Network* editable_ = nullptr;
  std::function<void()> edited_;
  const VectorInt* nodeColours_ = nullptr;
  const VectorInt* edgeColours_ = nullptr;
  const Partition* edgeVisibility_ = nullptr;
  const Partition* edgeHighlight_ = nullptr;
  std::unique_ptr<SelectionPropertiesPage> page_;
  std::function<void(SelectionPartition, std::unique_ptr<Partition>)> publishSelection_;
};

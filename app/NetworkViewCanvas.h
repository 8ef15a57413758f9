#pragma once
#include <wx/image.h>

#include <functional>
#include <memory>
#include <string>

#include "app/GLPanel.h"
#include "app/NetworkViewInteraction.h"

class Network;
class NetworkPicking;
class NetworkScene;
class NetworkViewDrag;
class PivotDrag;
class Partition;
class VectorInt;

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
  // The shown network's coordinates changed.
  void networkMoved();

  // Carries out a view command (1003-1030); value as NetworkViewState::command.
  void command(int id, int value);
  // Loads a background picture; false with the reason reported.
  bool loadBackground(const std::wstring& path);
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

 protected:
  void initGL() override;
  void Render(int width, int height) override;
  void report(const std::string& line) override;

 private:
  void requestRefresh();
  // Shows network_ in the scene, once GL is ready.
  void attachNetwork();

  std::function<void(const std::wstring&)> reporter_;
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
};

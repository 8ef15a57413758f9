/*
 * Draws one analysis plan on a scrollable, zoomable canvas and turns mouse, key, scroll and
 * file-drop input into calls on its PlannerEditor, in unzoomed plan coordinates shifted by offsetX
 * and offsetY. As the plan's progress reporter and AnalysisPlan subclass it keeps run display
 * state: failures per handler, the handler now working and its progress line, which stateOf,
 * painting and the tooltip read. Most changes end in planner_.planChanged so the tab label and the
 * workbench panes follow. Two timers drive it: a one-shot timer that gathers repaint requests, and
 * a 10 ms editor tick that runs while the pointer is inside or the editor wants ticks.
 */
#include "app/AnalysisPlannerPanel.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/time.h>

#include <cstdlib>
#include <exception>
#include <map>

#include "app/AnalysisPlanner.h"
#include "app/FileDrop.h"
#include "app/SaveFileDialog.h"
#include "app/WorkbenchWindow.h"
#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/Stream.h"
#include "framework/ZarnHandler.h"
#include "handlers/structure/LoaderForFile.h"
#include "model/TextConversion.h"
#include "plan/StateEvent.h"

// The editor gets this panel as plan and as view, the planner's shared editor machine, the measure
// and a millisecond clock.
AnalysisPlannerPanel::AnalysisPlannerPanel(wxWindow* parent, AnalysisPlanner& planner,
                                           const HandlerFactory& factory)
    : ContextPanel(parent, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      AnalysisPlan(factory),
      planner_(planner),
      repaintTimer_(this),
      editorTimer_(this),
      info_(new HoverInfo(this)),
      measure_(*this),
      editor_(*this, planner.editorMachine(), measure_, *this,
              [] { return static_cast<long long>(wxGetLocalTimeMillis().GetValue()); }) {
  // The hover popup, a child, counted as focusable while it was being built
  // and so took the focus flag from the panel: keys would never reach it.
  SetCanFocus(true);
  // Needed for the wxAutoBufferedPaintDC used in onPaint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
  setContext(&planner.registry(), kPlannerContext);
  setProgressReporter(this);
  Bind(wxEVT_PAINT, &AnalysisPlannerPanel::onPaint, this);
  // Every scroll kind goes to onScroll, which maps it to a ScrollRequest; only the kinds listed
  // here have an entry in that map.
  for (wxEventType scroll : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                             wxEVT_SCROLLWIN_THUMBTRACK})
    Bind(wxEventTypeTag<wxScrollWinEvent>(scroll), &AnalysisPlannerPanel::onScroll, this);
  // Entering the window is bound only to start the editor tick; onMouse returns before passing it
  // to the editor.
  for (wxEventType mouse : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                            wxEVT_MOUSEWHEEL, wxEVT_MOTION, wxEVT_ENTER_WINDOW})
    Bind(wxEventTypeTag<wxMouseEvent>(mouse), &AnalysisPlannerPanel::onMouse, this);
  Bind(wxEVT_KEY_DOWN, &AnalysisPlannerPanel::onKey, this);
  Bind(wxEVT_KEY_UP, &AnalysisPlannerPanel::onKey, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { repaintNow(); }, repaintTimer_.GetId());
  Bind(wxEVT_TIMER, &AnalysisPlannerPanel::onEditorTick, this, editorTimer_.GetId());
  // Each drop is accepted; dropFiles sorts the files into loaders and files for the workbench.
  SetDropTarget(new FileDrop([this](wxPoint at, const std::vector<std::wstring>& paths) {
    dropFiles(at, paths);
    return true;
  }));
}

// Files of a known structure type become loaders in a row from the drop point: each is laid out so
// its width is known, and the next starts 20 units to its right, e.g. a loader at x 100 that is
// 120 wide puts the next at 240. Offsets are subtracted to turn the view point into plan
// coordinates. While the plan is not idle such files get a log line instead and are not passed on;
// the other files go to the workbench to be opened.
void AnalysisPlannerPanel::dropFiles(wxPoint pixel, const std::vector<std::wstring>& paths) {
  wxPoint at = unzoomed(pixel);
  std::vector<std::wstring> others;
  for (const std::wstring& file : paths) {
    if (structureTypeOfFile(file) == ObjectType::UNKNOWN) {
      others.push_back(file);
    } else if (!isIdle()) {
      log(L"The plan is running: no loader added for " + file + L"\n");
    } else {
      ZarnHandler* loader = addLoaderForFile(*this, factory(), file, at.x - offsetX, at.y - offsetY);
      layoutBox(*loader, measure_);
      at.x += loader->layout.boxWidth + 20;  // the next file's loader beside it
    }
  }
  Refresh();
  planner_.window().openFiles(others);
}

// Stops both timers and takes the panel off as progress reporter before it is destroyed.
AnalysisPlannerPanel::~AnalysisPlannerPanel() {
  repaintTimer_.Stop();
  editorTimer_.Stop();
  setProgressReporter(nullptr);
}

// Any other id returns without a refresh; after a save, save-as or a run, pause or stop event the
// tab and panes are refreshed.
void AnalysisPlannerPanel::command(ContextRegistry& /*registry*/, int commandId) {
  switch (commandId) {
    case 1033: save(); break;
    case 1034: saveAs(); break;
    case 1040: postEvent(EVENT_RUN); break;
    case 1041: postEvent(EVENT_PAUSE); break;
    case 1042: postEvent(EVENT_STOP); break;
    default: return;
  }
  planner_.planChanged(*this);
}

// With no path it goes to saveAs, which sets one and calls back here. A write failure is shown
// with the path and reported as false.
bool AnalysisPlannerPanel::save() {
  if (path.empty()) return saveAs();
  try {
    writePlan(path);
    return true;
  } catch (const std::exception& error) {
    planner_.showError(L"Cannot save " + path + L": " + toWide(error.what()));
    return false;
  }
}

// An empty choice means the dialog was cancelled. The path is switched before save so save writes
// there; on failure the previous path comes back, so a never-saved plan asks for a file again next
// time.
bool AnalysisPlannerPanel::saveAs() {
  const std::wstring chosen =
      chooseSaveFile(this, "Specify a Zarnex Analysis Plan file", "Analysis Plan (*.xap)|*.xap", L".xap");
  if (chosen.empty()) return false;
  const std::wstring previous = path;
  path = chosen;
  if (save()) return true;
  path = previous;
  return false;
}

// A modified plan shows a trailing '*' after its title.
wxString AnalysisPlannerPanel::tabLabel() const { return wxString(tabTitle()) + (modified() ? "*" : ""); }

wxString AnalysisPlannerPanel::runStatusText() const { return statusText_.text(*this, progress_); }

void AnalysisPlannerPanel::log(const std::wstring& message) {
  planner_.window().appendPlanOutput(this, tabTitle(), message);
}

// The box is laid out first so its size is known, then a spot is sought in the visible area, whose
// top-left in plan coordinates is (-offsetX, -offsetY), with the client size in plan units.
void AnalysisPlannerPanel::placeAtFreeSpot(ZarnHandler& handler) {
  layoutBox(handler, measure_);
  const wxSize client = unzoomedClientSize();
  const PlannerPoint spot = freeSpot(handlers(), handler, -offsetX, -offsetY, client.GetWidth(), client.GetHeight());
  handler.x = spot.x;
  handler.y = spot.y;
}

// StartOnce restarts the 500 ms one-shot on each call, so a burst of requests gives one repaint
// 500 ms after the last. It also tells run-on-change that the plan changed and wakes idle
// processing, so onIdle gets to act on it.
void AnalysisPlannerPanel::requestRepaint() {
  repaintTimer_.StartOnce(500);
  runOnChange_.changed();
  wxWakeUpIdle();
}

void AnalysisPlannerPanel::repaintNow() {
  Refresh();
  planner_.planChanged(*this);
}

void AnalysisPlannerPanel::streamChanged(Stream& /*stream*/) { planner_.planChanged(*this); }

void AnalysisPlannerPanel::registerStream(Stream* stream) {
  AnalysisPlan::registerStream(stream);
  planner_.planChanged(*this);
}

// The editor forgets the stream before the base class disconnects it, so no editor mark is left on
// it.
bool AnalysisPlannerPanel::disconnect(Stream* stream) {
  editor_.forget(stream);
  const bool disconnected = AnalysisPlan::disconnect(stream);
  planner_.planChanged(*this);
  return disconnected;
}

// The editor's marks are dropped before the base class clears the plan.
void AnalysisPlannerPanel::clear() {
  editor_.forgetAll();
  AnalysisPlan::clear();
  planner_.planChanged(*this);
}

// What the panel and editor hold on the handler is dropped before the base class removes it: marks
// on the streams of each of its pins, the handler's mark, a recorded failure, hover texts and the
// working pointer.
void AnalysisPlannerPanel::removeHandler(ZarnHandler* handler) {
  for (const PinList* pins : {&handler->inputs, &handler->outputs})
    for (const auto& pin : *pins)
      for (const Stream* stream : pin->streams) editor_.forget(stream);
  editor_.forget(handler);
  failures_.erase(handler);
  forgetHoverTexts();
  if (working_ == handler) working_ = nullptr;
  AnalysisPlan::removeHandler(handler);
  planner_.planChanged(*this);
}

// A non-empty message is a failure and stays shown until the next beginAnalysis clears failures_.
// Progress is cleared only when the finished handler was the working one.
void AnalysisPlannerPanel::handlerFinished(ZarnHandler& handler, const std::wstring& message) {
  AnalysisPlan::handlerFinished(handler, message);
  if (!message.empty()) failures_[&handler] = message;
  if (working_ == &handler) {
    working_ = nullptr;
    progress_.clear();
  }
}

// Display state from the last run is reset before the base class starts, then the planner's run
// timer is started.
void AnalysisPlannerPanel::beginAnalysis(int* event) {
  failures_.clear();
  working_ = nullptr;
  progress_.clear();
  AnalysisPlan::beginAnalysis(event);
  planner_.runStarted();
}

// The failure is stored and shown at once, with the tab and panes refreshed.
void AnalysisPlannerPanel::staticCheckFailed(ZarnHandler& handler, const std::wstring& reason) {
  failures_[&handler] = reason;
  Refresh();
  planner_.planChanged(*this);
}

void AnalysisPlannerPanel::modifiedChanged() { planner_.planChanged(*this); }

// Elapsed time counts from the first report of the current handler, since a new handler resets
// workStartMs_: a first report at 10000 ms and a later one at 12500 ms give 2.5 s.
void AnalysisPlannerPanel::report(const ZarnHandler& handler, const std::wstring& text,
                                  std::optional<double> fraction) {
  const long long now = wxGetLocalTimeMillis().GetValue();
  if (working_ != &handler) {
    working_ = &handler;
    workStartMs_ = now;
  }
  progress_ = progressLine(handler.description, text, fraction, (now - workStartMs_) / 1000.0);
}

HandlerRunState AnalysisPlannerPanel::stateOf(const ZarnHandler& handler) const {
  // A handler that failed the static check has not run: its failure shows until the next run.
  if (isIdle() && failures_.count(&handler)) return HandlerRunState::FAILED;
  // Otherwise the state comes from whether a run is active and whether this handler is the working
  // one.
  return handlerRunState(handler, !isIdle(), &handler == working_);
}

// The DC is scaled by zoom_, so the painter works in plan units. The update box is turned into
// plan units and widened by one unit at the top-left and two at the bottom-right to cover rounding
// at the edges. The painted bounds are kept in bounds_ for the scroll bars, scrolling and fitting.
void AnalysisPlannerPanel::onPaint(wxPaintEvent& /*event*/) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetUserScale(zoom_, zoom_);
  dc.SetFont(GetFont());
  dc.SetTextForeground(*wxBLACK);
  const wxRect update = GetUpdateRegion().GetBox();
  const wxPoint topLeft = unzoomed(update.GetTopLeft()), bottomRight = unzoomed(update.GetBottomRight());
  const wxRect visible(topLeft - wxPoint(1, 1), bottomRight + wxPoint(2, 2));
  bounds_ = painter_.paint(dc, visible, *this, wxPoint(offsetX, offsetY), editor_.marks(),
                           [this](const ZarnHandler& handler) { return stateOf(handler); });
  updateScrollBars(bounds_);
  // A plan read from file fits once, at the first paint that drew something, after painting ends,
  // and only when the drawing is larger than the client: bounds 1500 wide in an 800-pixel client
  // fit, 600 wide leave the zoom alone.
  if (fitPending_ && !bounds_.empty()) {
    fitPending_ = false;
    CallAfter([this] {
      const wxSize client = GetClientSize();
      if (bounds_.maxX - bounds_.minX > client.GetWidth() || bounds_.maxY - bounds_.minY > client.GetHeight())
        fitToWindow();
    });
  }
}

void AnalysisPlannerPanel::updateScrollBars(const BoundingBox& drawn) {
  BoundingBox bounds = drawn;
  // An empty drawing is replaced by a zero-size box at the offset point, so the scroll ranges stay
  // defined; the comma runs both steps under the if.
  if (bounds.empty()) bounds = BoundingBox(), bounds.grow(offsetX, offsetY, offsetX, offsetY);
  const wxSize client = unzoomedClientSize();
  const ScrollBarSetting h = scrollBarSetting(bounds.minX, bounds.maxX, offsetX, client.GetWidth());
  const ScrollBarSetting v = scrollBarSetting(bounds.minY, bounds.maxY, offsetY, client.GetHeight());
  SetScrollbar(wxHORIZONTAL, h.position, h.thumb, h.range);
  SetScrollbar(wxVERTICAL, v.position, v.thumb, v.range);
}

void AnalysisPlannerPanel::onScroll(wxScrollWinEvent& event) {
  static const std::map<wxEventType, ScrollRequest> requests{
      {wxEVT_SCROLLWIN_TOP, ScrollRequest::TOP},           {wxEVT_SCROLLWIN_BOTTOM, ScrollRequest::BOTTOM},
      {wxEVT_SCROLLWIN_LINEUP, ScrollRequest::LINE_UP},     {wxEVT_SCROLLWIN_LINEDOWN, ScrollRequest::LINE_DOWN},
      {wxEVT_SCROLLWIN_PAGEUP, ScrollRequest::PAGE_UP},     {wxEVT_SCROLLWIN_PAGEDOWN, ScrollRequest::PAGE_DOWN},
      {wxEVT_SCROLLWIN_THUMBTRACK, ScrollRequest::THUMB_TRACK}};
  const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
  // Only the offset of the scrolled direction changes; scrolledOffset works from the request, the
  // thumb position, the drawing's extent in that direction, the current offset and the visible
  // length.
  int& offset = horizontal ? offsetX : offsetY;
  BoundingBox bounds = bounds_;
  if (bounds.empty()) bounds = BoundingBox(), bounds.grow(offsetX, offsetY, offsetX, offsetY);
  offset =
      scrolledOffset(requests.at(event.GetEventType()), event.GetPosition(),
                     horizontal ? bounds.minX : bounds.minY, horizontal ? bounds.maxX : bounds.maxY, offset,
                     horizontal ? unzoomedClientSize().GetWidth() : unzoomedClientSize().GetHeight());
  Refresh();
}

// Skip lets the event go on to other handlers as well. Any mouse event, entering included, starts
// the editor tick. Presses and wheel turns focus the panel and make its plan current; presses, not
// wheel turns, also move the status text on.
void AnalysisPlannerPanel::onMouse(wxMouseEvent& event) {
  static const std::map<wxEventType, int> events{
      {wxEVT_LEFT_DOWN, EVENT_LEFT_DOWN}, {wxEVT_LEFT_UP, EVENT_LEFT_UP},   {wxEVT_LEFT_DCLICK, EVENT_LEFT_DOUBLE_CLICK},
      {wxEVT_RIGHT_DOWN, EVENT_RIGHT_DOWN}, {wxEVT_RIGHT_UP, EVENT_RIGHT_UP}, {wxEVT_MOTION, EVENT_MOTION}};
  const wxEventType type = event.GetEventType();
  const wxPoint pixel = event.GetPosition();
  const wxPoint at = unzoomed(pixel);
  event.Skip();
  wakeEditor();
  if (type == wxEVT_ENTER_WINDOW) return;
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN || type == wxEVT_MOUSEWHEEL) {
    if (type != wxEVT_MOUSEWHEEL) statusText_.nextAction(*this);
    SetFocus();
    activate();
    planner_.activatePlan(this);
  }
  if (type == wxEVT_MOUSEWHEEL && event.ControlDown()) {
    // Zoom goes in whole notches: a rotation of 240 with a delta of 120 is 2, and a smaller turn
    // gives 0 and is ignored. std::max keeps a zero delta from dividing by zero.
    const int notches = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
    if (notches != 0) setZoom(zoom().zoomedAbout(notches, pixel.x, pixel.y));
  } else if (type == wxEVT_MOUSEWHEEL)
    editor_.wheel(at.x, at.y, event.GetWheelRotation());
  else
    editor_.mouse(events.at(type), at.x, at.y, event.ShiftDown());
  // The menu opens only if the release is within 3 pixels of the press in each axis, so a right
  // drag does not open it: press (100,100) and release (103,98) open it, (105,100) does not. It
  // opens after this event has been handled.
  if (type == wxEVT_RIGHT_DOWN) rightPress_ = pixel;
  if (type == wxEVT_RIGHT_UP && std::abs(pixel.x - rightPress_.x) <= 3 &&
      std::abs(pixel.y - rightPress_.y) <= 3)
    CallAfter([this, pixel] { showContextMenu(pixel); });
  if (type == wxEVT_MOTION) updateToolTip(at);
}

void AnalysisPlannerPanel::onKey(wxKeyEvent& event) {
  // Exactly Ctrl with 0 fits and with 1 shows actual size; the key is used up without Skip and
  // never reaches the editor.
  if (event.GetEventType() == wxEVT_KEY_DOWN && event.GetModifiers() == wxMOD_CONTROL &&
      (event.GetKeyCode() == '0' || event.GetKeyCode() == '1')) {
    event.GetKeyCode() == '0' ? fitToWindow() : actualSize();
    return;
  }
  event.Skip();
  wakeEditor();
  if (event.GetEventType() == wxEVT_KEY_DOWN) {
    statusText_.nextAction(*this);
    editor_.keyDown(event.GetKeyCode());
  } else {
    editor_.keyUp(event.GetKeyCode());
  }
}

// Ticks every 10 ms; a running timer is left as it is.
void AnalysisPlannerPanel::wakeEditor() {
  if (!editorTimer_.IsRunning()) editorTimer_.Start(10);
}

// The editor learns whether the pointer is inside the client area. The timer stops once the
// pointer is outside and the editor wants no ticks there, and the next mouse or key event starts
// it again.
void AnalysisPlannerPanel::onEditorTick(wxTimerEvent& /*event*/) {
  const bool inside = GetClientRect().Contains(ScreenToClient(wxGetMousePosition()));
  editor_.tick(inside);
  if (!inside && !editor_.needsTicksOutside()) editorTimer_.Stop();
}

void AnalysisPlannerPanel::showInfo(const std::wstring& text, int x, int y) {
  // One text at a time beside the pointer: the Info window replaces the tooltip.
  toolTip_.clear();
  UnsetToolTip();
  // x and y are plan-view units; scaled by zoom_ they give client pixels, e.g. (50,20) at zoom 1.5
  // is (75,30).
  info_->showAt(text, ClientToScreen(wxPoint(static_cast<int>(x * zoom_), static_cast<int>(y * zoom_))));
}

void AnalysisPlannerPanel::hideInfo() {
  if (info_->IsShown()) info_->Hide();
}

void AnalysisPlannerPanel::status(const std::wstring& text) {
  statusText_.notice(text, !isIdle());
  planner_.planChanged(*this);
}

void AnalysisPlannerPanel::editHandler(ZarnHandler& handler) {
  // After the double click that asked for it has been handled.
  const int id = handlerId(&handler);
  CallAfter([this, id] {
    auto found = handlers().find(id);
    if (found != handlers().end()) planner_.editHandler(*this, *found->second);
  });
}

// On empty canvas this shows the add-handler menu for that plan point plus the zoom items, and
// owns the menu. On a box it offers edit, delete and run from here, and finds the handler again by
// id after the popup, returning if it is gone.
void AnalysisPlannerPanel::showContextMenu(wxPoint pixel) {
  const wxPoint at = unzoomed(pixel);
  ZarnHandler* box = boxAt(handlers(), at.x, at.y, offsetX, offsetY);
  if (!box) {
    std::unique_ptr<wxMenu> menu(planner_.addHandlerMenu(at));
    menu->AppendSeparator();
    menu->Append(wxID_ZOOM_FIT, "Fit plan to window\tCtrl+0");
    menu->Append(wxID_ZOOM_100, "Actual size\tCtrl+1");
    const int chosen = GetPopupMenuSelectionFromUser(*menu, pixel);
    if (chosen == wxID_ZOOM_FIT) fitToWindow();
    if (chosen == wxID_ZOOM_100) actualSize();
    return;
  }
  const int id = handlerId(box);
  enum { EDIT = 1, DELETE, RUN_FROM_HERE };
  wxMenu menu;
  menu.Append(EDIT, "Edit...");
  menu.Append(DELETE, "Delete");
  menu.Append(RUN_FROM_HERE, "Run from here");
  const int chosen = GetPopupMenuSelectionFromUser(menu, pixel);
  auto found = handlers().find(id);
  if (found == handlers().end()) return;
  ZarnHandler& handler = *found->second;
  if (chosen == EDIT) planner_.editHandler(*this, handler);
  if (chosen == DELETE) {
    editor_.select(handler);
    editor_.deleteSelected();
  }
  if (chosen == RUN_FROM_HERE) {
    // Running from here needs an idle plan; the handler's outputs are marked obsolete before the
    // run is posted.
    if (!isIdle()) return status(L"The plan is running or paused: stop it before running from here.");
    markOutputsObsolete(handler);
    postEvent(EVENT_RUN);
  }
}

// Handler pointers held for display are dropped, since the handlers they named have been replaced.
void AnalysisPlannerPanel::handlersReplaced() {
  working_ = nullptr;
  forgetHoverTexts();
  planner_.planChanged(*this);
}

void AnalysisPlannerPanel::forgetHoverTexts() {
  hideInfo();
  toolTip_.clear();
  UnsetToolTip();
}

// Nothing changes while the Info window shows. The text is the box label with its recorded failure
// or state name, and it is set only when it differs, so moving within one box does not reset the
// tooltip on each motion.
void AnalysisPlannerPanel::updateToolTip(wxPoint pointer) {
  if (info_->IsShown()) return;
  wxString text;
  const wxPoint at = unzoomed(pointer);
  if (const ZarnHandler* handler = boxAt(handlers(), at.x, at.y, offsetX, offsetY)) {
    auto failure = failures_.find(handler);
    text = wxString(handlerLabel(*handler)) + ": " +
           (failure != failures_.end() ? wxString(failure->second) : wxString(runStateName(stateOf(*handler))));
  }
  if (text == toolTip_) return;
  toolTip_ = text;
  if (text.empty())
    UnsetToolTip();
  else
    SetToolTip(text);
}

wxPoint AnalysisPlannerPanel::unzoomed(wxPoint pixel) const {
  return wxPoint(zoom().unzoomed(pixel.x), zoom().unzoomed(pixel.y));
}

wxSize AnalysisPlannerPanel::unzoomedClientSize() const {
  const wxSize client = GetClientSize();
  return wxSize(zoom().unzoomed(client.GetWidth()), zoom().unzoomed(client.GetHeight()));
}

// Factor and offsets change together, so zooming about a point keeps that point under the pointer.
void AnalysisPlannerPanel::setZoom(const PlannerZoom& zoom) {
  zoom_ = zoom.factor;
  offsetX = zoom.offsetX;
  offsetY = zoom.offsetY;
  Refresh();
}

// Fitting uses bounds_ from the last paint.
void AnalysisPlannerPanel::fitToWindow() {
  const wxSize client = GetClientSize();
  setZoom(PlannerZoom::fitted(bounds_, client.GetWidth(), client.GetHeight()));
}

// Zoom 1.0 about the client's centre: an 800 by 600 client zooms about (400,300).
void AnalysisPlannerPanel::actualSize() {
  const wxSize client = GetClientSize();
  setZoom(zoom().zoomedTo(1.0, client.GetWidth() / 2, client.GetHeight() / 2));
}

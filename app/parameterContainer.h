#pragma once
#include <wx/bmpbuttn.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <functional>
#include <string>

#include "framework/ParameterContainer.h"

class AnalysisPlan;
class PlanHistory;
class UserPaneManager;
class UserPanel;
class ViewsArea;

// A handler's parameter widget in the Controls pane: a caption naming the
// plan and the handler, the widget in an inner panel, and buttons that show
// or hide the widget and move it into a floating pane of its own (a
// UserPanel) and back. Owned by its handler; destroyed before the Controls
// pane, its floating pane first.
//
// The container is created hidden; the Controls pane shows the placed
// containers of the current plan. A change the user makes in the widget runs
// through runChange, so that what fails is shown here and nothing is thrown
// out of an event handler.
class parameterContainer : public wxPanel, public ParameterContainer {
 public:
  // plan may be null (a handler outside any plan): the container then never shows.
  parameterContainer(wxWindow& controlsPane, UserPaneManager& panes, AnalysisPlan* plan);
  ~parameterContainer() override;

  // The window container holding a widget the window factory made.
  static parameterContainer& of(ParameterContainer& container) {
    return dynamic_cast<parameterContainer&>(container);
  }

  // Where a widget's window is created.
  wxPanel* innerPanel() const { return inner_; }
  // Puts the widget's window into the inner panel: stretched in a viewer,
  // not stretched in the Controls pane. A viewer's window may go before its
  // container does; the container then shows nothing until it gets another.
  void setWidget(wxWindow& widget);
  // Makes the container a viewer: a page of the views area, always shown,
  // its widget filling the page, not in the Controls pane.
  void becomeView(ViewsArea& views);
  bool isView() const { return views_ != nullptr; }
  // The page caption of a viewer: "HANDLER (PLAN)".
  std::wstring viewCaption() const;
  // The widget's window; null when the widget has none (it is never shown).
  wxWindow* widgetWindow() const { return widgetWindow_; }

  void setHighlighted(bool on) override;
  // Detached, only the flag changes; docked, the widget and the detach
  // button are shown or hidden and the widget is told.
  void setShown(bool shown) override;
  void placeInPane(bool shown) override;
  // The caption in the pane ("HANDLER (PLAN)", handler first where the pane
  // is narrow) and the floating pane's caption follow the plan's file name
  // and the handler's description.
  void refreshCaption() override;

  void toggleShown();
  void toggleDetached();
  // Moves a detached widget back from its floating pane; forgetPane: the
  // pane is going away and the container forgets it.
  void reattach(bool forgetPane);
  // "PLAN: HANDLER": the plan's file name with extension ("Unnamed" without
  // a file) and the owner's description.
  std::wstring paneCaption() const;

  // Runs a change made by the user; what it throws is shown in the container
  // until a change succeeds. A change that succeeds marks the plan modified,
  // as the plan file holds the parameters, and is an edit of the plan to
  // undo: the changes of one drag or one spell of typing are one edit.
  void runChange(const std::function<void()>& change);
  std::wstring failure() const { return failure_->GetLabel().ToStdWstring(); }
  // The user let go of the widget (button released, focus gone): its next
  // change is an edit of its own.
  void endGesture();

  AnalysisPlan* plan() const { return plan_; }
  bool detached() const { return detached_; }
  UserPanel* userPanel() const { return userPanel_; }
  wxBitmapButton* showButton() const { return showButton_; }

 private:
  std::wstring planTitle() const;
  // The undo history of the plan's tab; null outside a plan tab.
  PlanHistory* planHistory() const;
  std::wstring handlerDescription() const;
  // Lays the Controls pane, or a viewer's page, out again.
  void layoutPane();
  void onWidgetDestroyed(wxWindowDestroyEvent& event);
  int widgetProportion() const { return isView() ? 1 : 0; }

  UserPaneManager& panes_;
  AnalysisPlan* plan_;
  wxBitmapButton* showButton_;
  wxBitmapButton* detachButton_;
  wxStaticText* caption_;
  wxStaticText* failure_;
  wxPanel* inner_;
  wxBoxSizer* content_;
  ViewsArea* views_ = nullptr;
  wxWindow* widgetWindow_ = nullptr;
  UserPanel* userPanel_ = nullptr;
  bool detached_ = false;
};

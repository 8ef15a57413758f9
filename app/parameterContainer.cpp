/*
 * Shows one handler's parameter widget either docked in the Controls pane, floating in a pane of
 * its own through the UserPaneManager, or as a page of the views area once becomeView has run. The
 * widget's window arrives through setWidget after construction and is tracked through its destroy
 * event, so the container can outlive it. Showing, detaching and reattaching move the same window
 * between the inner panel and the floating pane and keep the buttons in step with the shown flag.
 * Every user edit goes through runChange, which records it in the plan tab's history, marks the
 * plan modified and shows or clears the failure line.
 */
#include "app/parameterContainer.h"

#include <wx/sizer.h>

#include <exception>

#include "app/AnalysisPlannerPanel.h"
#include "app/Artwork.h"
#include "app/Highlight.h"
#include "app/UserPaneManager.h"
#include "app/UserPanel.h"
#include "app/ViewsArea.h"
#include "framework/ZarnHandler.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"

parameterContainer::parameterContainer(wxWindow& controlsPane, UserPaneManager& panes, AnalysisPlan* plan)
    : wxPanel(&controlsPane), panes_(panes), plan_(plan) {
  // Hidden until the Controls pane shows the containers of the current plan.
  Hide();
  showButton_ = new wxBitmapButton(this, wxID_ANY, graphicsBitmap("Show.png"));
  showButton_->SetToolTip("Show or hide the parameter");
  detachButton_ = new wxBitmapButton(this, wxID_ANY, graphicsBitmap("ToPanel.png"));
  detachButton_->SetToolTip("Move the parameter into a pane of its own, or back");
  // A long caption is cut, not widening the pane.
  caption_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
  caption_->SetFont(caption_->GetFont().Bold());
  caption_->SetMinSize(wxSize(60, -1));
  failure_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
  failure_->SetMinSize(wxSize(60, -1));
  failure_->SetForegroundColour(wxColour(190, 0, 0));
  failure_->Hide();
  inner_ = new wxPanel(this);
  inner_->SetSizer(new wxBoxSizer(wxVERTICAL));

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(showButton_);
  buttons->Add(detachButton_);
  content_ = new wxBoxSizer(wxVERTICAL);
  content_->Add(caption_, 0, wxEXPAND | wxBOTTOM, 2);
  content_->Add(failure_, 0, wxEXPAND | wxBOTTOM, 2);
  content_->Add(inner_, 0, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(buttons, 0, wxALL, 4);
  // Only the content column stretches sideways; the buttons keep their size.
  sizer->Add(content_, 1, wxTOP | wxRIGHT | wxBOTTOM, 4);
  SetSizer(sizer);
  paintHighlight(*this, false);

  showButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { toggleShown(); });
  detachButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { toggleDetached(); });
}

parameterContainer::~parameterContainer() {
  // The floating pane goes first, while the widget it holds still exists.
  if (userPanel_) panes_.destroyPane(*userPanel_);
  if (views_) views_->removeViewer(*this);
  // Unbinding keeps a later destruction of the widget from calling into this destroyed container.
  if (widgetWindow_) widgetWindow_->Unbind(wxEVT_DESTROY, &parameterContainer::onWidgetDestroyed, this);
  Hide();
  // Detaching from the Controls pane's sizer stops it from holding a pointer to this window once
  // it is gone.
  if (wxSizer* holder = GetContainingSizer()) holder->Detach(this);
  layoutPane();
}

void parameterContainer::setWidget(wxWindow& widget) {
  widgetWindow_ = &widget;
  // The proportion is 1 in a viewer, so the widget fills the page, and 0 in the Controls pane.
  inner_->GetSizer()->Add(&widget, widgetProportion(), wxEXPAND);
  widget.Bind(wxEVT_DESTROY, &parameterContainer::onWidgetDestroyed, this);
  inner_->Layout();
  // In the Controls pane the inner panel shrinks to the widget's size; a viewer's page is sized by
  // the views area.
  if (!isView()) inner_->Fit();
  if (views_) views_->viewerChanged(*this);
}

void parameterContainer::onWidgetDestroyed(wxWindowDestroyEvent& event) {
  // Skipping lets other handlers of the widget's destruction run too.
  event.Skip();
  // Only the widget's own destruction clears the pointer.
  if (event.GetWindow() != widgetWindow_) return;
  widgetWindow_ = nullptr;
  if (views_) views_->viewerChanged(*this);
}

void parameterContainer::becomeView(ViewsArea& views) {
  views_ = &views;
  Reparent(&views);
  caption_->Hide();  // the page's tab names the viewer
  showButton_->Hide();
  // The content column now also stretches downwards, with the inner panel taking all the height.
  GetSizer()->GetItem(content_)->SetFlag(wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM);
  content_->GetItem(inner_)->SetProportion(1);
}

std::wstring parameterContainer::viewCaption() const { return handlerDescription() + L" (" + planTitle() + L")"; }

void parameterContainer::setHighlighted(bool on) {
  ParameterContainer::setHighlighted(on);
  paintHighlight(*this, on);
  if (detached_ && userPanel_) userPanel_->setHighlighted(on);
}

void parameterContainer::setShown(bool shown) {
  // An unchanged flag costs no relayout.
  if (shown == this->shown()) return;
  if (detached_) {
    // The widget stays in its floating pane; reattach applies the recorded flag when it comes
    // back.
    recordShown(shown);
    return;
  }
  showButton_->SetBitmap(graphicsBitmap(shown ? "Show.png" : "Hide.png"));
  detachButton_->Show(shown);
  inner_->Show(shown);
  ParameterContainer::setShown(shown);
  layoutPane();
}

void parameterContainer::placeInPane(bool shown) {
  // A viewer is always shown and is never added to the Controls pane's sizer.
  if (isView()) shown = true;
  else if (!placed()) GetParent()->GetSizer()->Add(this, 0, wxEXPAND);
  ParameterContainer::placeInPane(shown);
  refreshCaption();
  layoutPane();
}

void parameterContainer::refreshCaption() {
  // E.g. plan file "a.xap" and handler "Tree": the label reads "Tree (a.xap)", the tooltip and
  // floating pane "a.xap: Tree".
  const std::wstring caption = paneCaption();
  const wxString label = viewCaption();
  if (views_) views_->viewerChanged(*this);
  // The label is set only when it changed, which avoids needless redraws.
  if (caption_->GetLabel() != label) {
    caption_->SetLabel(label);
    caption_->SetToolTip(caption);
  }
  if (detached_ && userPanel_ && panes_.paneOf(*userPanel_).caption != caption)
    panes_.renamePane(*userPanel_, caption);
}

void parameterContainer::toggleShown() { setShown(!shown()); }

void parameterContainer::toggleDetached() {
  // Without a window there is nothing to move.
  if (!widgetWindow_) return;
  if (!detached_) {
    // Detaching from the sizer keeps the window alive so the floating pane can take it.
    inner_->GetSizer()->Detach(widgetWindow_);
    detached_ = true;
    const std::wstring caption = paneCaption();
    // An earlier pane that was closed but not forgotten is reopened rather than replaced.
    if (!userPanel_)
      userPanel_ = panes_.openPane(caption, *widgetWindow_, *this);
    else
      panes_.reopenPane(*userPanel_, caption);
    userPanel_->setHighlighted(highlighted());
    showButton_->Hide();
    inner_->Hide();
    layoutPane();
  } else {
    // The pane lets go of the widget before it closes, so closing leaves the window for reattach.
    userPanel_->release();
    panes_.closePane(*userPanel_);
    reattach(false);
  }
}

void parameterContainer::reattach(bool forgetPane) {
  // Called while docked, it only forgets the pane when asked to.
  if (detached_) {
    widgetWindow_->Reparent(inner_);
    inner_->GetSizer()->Add(widgetWindow_, widgetProportion(), wxEXPAND);
    detached_ = false;
    widget()->attached(forgetPane);
    showButton_->Show(!isView());
    // Visibility follows shown(), which setShown may have changed while the widget was away.
    inner_->Show(shown());
    detachButton_->Show(shown());
    showButton_->SetBitmap(graphicsBitmap(shown() ? "Show.png" : "Hide.png"));
    inner_->Layout();
    layoutPane();
  }
  // A forgotten pane makes the next detach open a new one.
  if (forgetPane) userPanel_ = nullptr;
}

std::wstring parameterContainer::planTitle() const { return plan_ ? plan_->tabTitle() : L"Unnamed"; }

std::wstring parameterContainer::handlerDescription() const { return caption(); }

std::wstring parameterContainer::paneCaption() const { return planTitle() + L": " + handlerDescription(); }

void parameterContainer::endGesture() {
  if (PlanHistory* history = planHistory()) history->endGesture();
}

PlanHistory* parameterContainer::planHistory() const {
  // Only a plan tab has an editor and an undo history.
  auto* panel = dynamic_cast<AnalysisPlannerPanel*>(plan_);
  return panel ? &panel->editor().history() : nullptr;
}

void parameterContainer::runChange(const std::function<void()>& change) {
  wxString failure;
  try {
    // With a history the change is recorded with this container as the source; without one it
    // simply runs.
    if (PlanHistory* history = planHistory())
      history->recordParameter(this, change);
    else
      change();
  } catch (const std::exception& error) {
    // Only std::exception is caught; its message becomes the failure line.
    failure = toWide(error.what());
  }
  if (failure.empty() && plan_) plan_->setModified(true);
  // The same failure twice, or two successes in a row, leave the line and layout as they are.
  if (failure == failure_->GetLabel()) return;
  failure_->SetLabel(failure);
  failure_->SetToolTip(failure);
  // An empty failure, after a success, hides the line.
  failure_->Show(!failure.empty());
  layoutPane();
}

void parameterContainer::layoutPane() {
  Layout();
  // A viewer's page needs only its own layout.
  if (isView()) return;
  wxWindow* pane = GetParent();
  pane->Layout();
  // FitInside makes the scrolled Controls pane take the new total height of its containers.
  pane->FitInside();
  pane->Refresh();
}

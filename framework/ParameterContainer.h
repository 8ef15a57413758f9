#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/ParameterWidget.h"

class ZarnHandler;

// Holds one parameter widget of a handler and its panel state. The window
// layer derives from it to show the widget; as it is, it is the headless
// container, whose state is only recorded. It stays out of sight until it is
// placed in its pane; `shown` tells whether its widget or only its show/hide
// button is visible. Owned by its handler.
class ParameterContainer {
 public:
  ParameterContainer() = default;
  ParameterContainer(const ParameterContainer&) = delete;
  ParameterContainer& operator=(const ParameterContainer&) = delete;
  virtual ~ParameterContainer() = default;

  // The handler that owns the container (set by addParameterContainer).
  ZarnHandler* owner() const { return owner_; }
  void setOwner(ZarnHandler* owner) { owner_ = owner; }

  // Which of its handler's parameters the container holds, for a handler with
  // several ("step factor"); empty for the only one.
  const std::wstring& group() const { return group_; }
  void setGroup(std::wstring group) { group_ = std::move(group); }
  // The container's caption: the owner's description, then ": " and the group
  // when there is one ("Spring embedder: step factor").
  std::wstring caption() const;

  ParameterWidget* widget() const { return widget_.get(); }
  // Creates the widget W(container, args...) and holds it.
  template <typename W, typename... Args>
  W& emplaceWidget(Args&&... args) {
    auto widget = std::make_unique<W>(*this, std::forward<Args>(args)...);
    W& result = *widget;
    widget_ = std::move(widget);
    return result;
  }

  bool highlighted() const { return highlighted_; }
  bool shown() const { return shown_; }
  bool placed() const { return placed_; }

  virtual void setHighlighted(bool on) { highlighted_ = on; }
  // Shows or hides the widget; tells it when the state changes.
  virtual void setShown(bool shown);
  // Adds the container to its pane once, then shows or hides it.
  virtual void placeInPane(bool shown);
  virtual void refreshCaption() {}
  virtual void refreshParameter();
  virtual void deferredRefreshParameter();

 protected:
  // Records the shown state without telling the widget.
  void recordShown(bool shown) { shown_ = shown; }

 private:
  ZarnHandler* owner_ = nullptr;
  std::wstring group_;
  std::unique_ptr<ParameterWidget> widget_;
  bool highlighted_ = false;
  bool shown_ = true;
  bool placed_ = false;
};

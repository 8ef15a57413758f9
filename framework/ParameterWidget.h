#pragma once

class ParameterContainer;

// A run-time parameter widget of a handler, held by a parameter container.
// The hooks are called by the container and the planner; by default they do
// nothing.
class ParameterWidget {
 public:
  explicit ParameterWidget(ParameterContainer& container) : container_(&container) {}
  ParameterWidget(const ParameterWidget&) = delete;
  ParameterWidget& operator=(const ParameterWidget&) = delete;
  virtual ~ParameterWidget() = default;

  ParameterContainer& container() const { return *container_; }

  virtual void refresh() {}
  virtual void attached(bool /*forgetPane*/) {}
  virtual void shownChanged(bool /*shown*/) {}
  virtual void deferredRefresh() {}

 protected:
  // Ends every change the user makes: the owning handler's parametersChanged,
  // then a repaint request to its plan. Throws ZarnException "Parameter owner
  // is not specified!" when the container has no owner.
  void notifyChanged();

 private:
  ParameterContainer* container_;
};

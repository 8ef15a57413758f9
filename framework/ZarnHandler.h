#pragma once
#include <libxml/xmlwriter.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/HandlerContext.h"
#include "framework/HandlerDescription.h"
#include "framework/HandlerLayout.h"
#include "framework/ParameterContainer.h"
#include "framework/PinList.h"
#include "framework/RunStatus.h"

class ExecutionManagerInterface;

// A box of an analysis plan: typed input and output pins, a parameter context,
// parameter panels, a position and a run status.
//
// The handler's type description (handlerDescription()) outlives it; the
// constructor declares the described pins and takes the described box
// description. execute() must end the work of a run with reportDone() or
// reportFailure(message), or throw: the execution manager turns the exception
// into the handler's failure. A handler whose inputs are not ready just
// returns and is asked again next step. Long work is split into slices of
// about kStepBudget (framework/StepBudget.h), one per step, reported with
// reportProgress between them; Pause and Stop act between steps, and
// terminateRun() abandons the unfinished work.
class ZarnHandler {
 private:
  // First, next to the virtual table pointer: the step loop reads only these.
  RunStatus status_ = RunStatus::PENDING;

 public:
  // Takes ownership of the context (may be null).
  ZarnHandler(const HandlerDescription& description, ExecutionManagerInterface* owner,
              std::unique_ptr<HandlerContext> context, int x, int y);
  ZarnHandler(const ZarnHandler&) = delete;
  ZarnHandler& operator=(const ZarnHandler&) = delete;
  virtual ~ZarnHandler();

  // Highlights every parameter container and shows it while selected or
  // while pinParameters is set.
  virtual void setSelected(bool selected);
  // A parameter widget changed a value.
  virtual void parametersChanged() {}
  // Takes the values of the context after it was defined or edited.
  virtual void applyContext() = 0;
  // A stream was attached to or detached from the pin; inputs abandon the
  // work under way and make the outputs obsolete.
  virtual void pinConnected(HandlerPin& pin);
  virtual void pinDisconnected(HandlerPin& pin);
  virtual void pinTypeChanged(HandlerPin& /*pin*/, ObjectType /*oldType*/) {}
  // New data (or an obsolete mark) arrived on an input pin: abandons the work
  // under way and makes the outputs obsolete.
  virtual void inputChanged(HandlerPin& pin);
  virtual void refreshPanelCaptions();
  // Called by the execution manager just before it deletes the handler.
  virtual void removing() {}
  virtual bool isDefinitionEditable() const { return true; }
  // Writes the attributes and children of the plan file's HANDLER element:
  // INDEX, TYPE, DESCRIPTION, PIN_PARAMETERS, BOX/POSITION, then CONTEXT.
  virtual void writeXml(xmlTextWriterPtr writer, int index) const;
  // Starting a run: status back to pending.
  virtual void prepareRun();
  virtual bool isFinished() const { return status_ != RunStatus::PENDING; }
  // One execution step of a run.
  virtual void execute() = 0;
  virtual void pauseRun() {}
  virtual void resumeRun() {}
  // Stopping a run: abandons the work under way.
  virtual void terminateRun() { abandonWork(); }
  // Drops work under way across steps, unpublished; called when the run is
  // stopped and when an input is connected, disconnected or changes.
  virtual void abandonWork() {}
  // Whether output outIndex may feed input inIndex of target.
  virtual bool canConnect(int outIndex, ZarnHandler& target, int inIndex) const;
  // Whether an untyped input pin accepts data of the type.
  virtual bool acceptsInputType(ObjectType /*type*/, int /*inIndex*/) const { return true; }
  // Static check: every required pin has a stream.
  virtual bool requiredPinsConnected() const;
  // Why the static check failed, for a handler whose requiredPinsConnected()
  // is false: by default the first required pin that has no stream.
  virtual std::wstring staticCheckFailure() const;
  // Ends the handler's work in this run; later reports in the same run are ignored.
  virtual void reportDone();
  virtual void reportFailure(const std::wstring& message);

  ExecutionManagerInterface* owner() const { return owner_; }
  const HandlerDescription& handlerDescription() const { return *described_; }
  int handlerType() const { return described_->type; }
  RunStatus status() const { return status_; }
  HandlerContext* context() const { return context_.get(); }

  // The data object on the source of input pin index, or null; as T, null if
  // it is not one.
  ZarnObject* inputData(int index) const;
  template <typename T>
  T* input(int index) const {
    return dynamic_cast<T*>(inputData(index));
  }
  // A structure path as typed, as the file system finds it: relative paths
  // from the folder of the owner's plan file.
  std::wstring resolvePath(const std::wstring& typed) const;
  // Writes a line to the output through the owner.
  void log(const std::wstring& message) const;
  // Tells the owner's progress listener, if any, what this handler's long work
  // is doing and, when known, the fraction of it that is done.
  void reportProgress(const std::wstring& text, std::optional<double> fraction = std::nullopt) const;

  // Takes ownership of the container and makes this handler its owner.
  ParameterContainer& addParameterContainer(std::unique_ptr<ParameterContainer> container);
  const std::vector<std::unique_ptr<ParameterContainer>>& parameterContainers() const {
    return parameterContainers_;
  }

  PinList inputs;
  PinList outputs;
  std::wstring description;
  bool pinParameters = false;  // show the parameter panels while not selected
  int x;
  int y;
  HandlerLayout layout;

 private:
  friend void markOutputsObsolete(ZarnHandler& handler);

  const HandlerDescription* described_;
  ExecutionManagerInterface* owner_;
  std::unique_ptr<HandlerContext> context_;
  std::vector<std::unique_ptr<ParameterContainer>> parameterContainers_;
  unsigned obsoleteWave_ = 0;  // the last wave of markOutputsObsolete that reached this handler
};

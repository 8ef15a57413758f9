#include "handlers/structure/ZarnStructureSaver.h"

#include <exception>

#include "framework/ParameterContainer.h"
#include "framework/ParameterPath.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "handlers/ContextAccess.h"
#include "handlers/structure/StructureFileFilter.h"
#include "io/ObjectFileWriter.h"
#include "io/ProgramRoot.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

namespace {

struct InputSetup {
  const wchar_t* name;
  const wchar_t* label;
};

// Input pin name and label of the types 0..14; null for those that keep them.
const InputSetup kInputs[15] = {
    {L"Type undefined", L"?"},
    {L"Network file", L"net"},
    {L"Partition file", L"clu"},
    {L"Vector double file", L"vec"},
    {L"Vector float file", L"vec"},
    {L"Vector int file", L"vec"},
    {L"Vector string file", L"vec"},
    {L"Vector string file", L"vec"},
    {L"Vector bool file", L"vec"},
    {L"Vector style file", L"vec"},
    {L"Permutation file", L"per"},
    {L"Cluster file", L"cls"},
    {nullptr, nullptr},
    {L"Node hierarchy file", L"hie"},
    {L"Link hierarchy file", L"hie"},
};

}  // namespace

ZarnStructureSaver::ZarnStructureSaver(ExecutionManagerInterface* owner,
                                       std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(owner, 0, HT_STRUCTURE_SAVER, x, y, orEmptyContext(std::move(context))) {
  inputs.append(1);
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  path_ = &widgets.createPath(*container, L"File:", L"Specify a structure file", L"", PathDialog::SAVE);
  addParameterContainer(std::move(container));
  if (!this->context()->contains(L"TYPE"))
    this->context()->setParameter(L"TYPE", std::make_unique<SimpleObjectType>(0));
  if (!this->context()->contains(L"PATH"))
    this->context()->setParameter(L"PATH", std::make_unique<SimpleString>());
  applyContext();
}

void ZarnStructureSaver::applyContext() {
  path_->setPath(contextValue<SimpleString>(*this, L"PATH", std::wstring()));
  setPinType(contextValue<SimpleObjectType>(*this, L"TYPE", 0), inputs[0]);
}

void ZarnStructureSaver::parametersChanged() {
  context()->setParameter(L"PATH", std::make_unique<SimpleString>(path_->path()));
}

void ZarnStructureSaver::pinTypeChanged(HandlerPin& pin, int /*oldType*/) {
  if (!pin.isInput()) return;
  const int type = pin.type;
  const bool known = type >= 0 && type <= 14 && kInputs[type].name;
  if (known) {
    pin.name = kInputs[type].name;
    pin.label = kInputs[type].label;
  }
  path_->setWildcard(known ? structureFileFilter(type) : L"");
  path_->setEnabled(type != 0);
  context()->setParameter(L"TYPE", std::make_unique<SimpleObjectType>(type));
}

void ZarnStructureSaver::pinDisconnected(HandlerPin& pin) {
  ZarnHandler::pinDisconnected(pin);
  if (pin.isInput()) setPinType(0, pin);
}

void ZarnStructureSaver::execute() {
  HandlerPin* source = inputs[0].sourcePin();
  if (!source || source->obsolete) return;
  const std::wstring typed = contextValue<SimpleString>(*this, L"PATH", std::wstring());
  log(L"Saving structure: " + typed + L"\n");
  try {
    if (source->data) ObjectFileWriter::write(ProgramRoot::resolve(typed), *source->data);
    reportDone();
  } catch (const std::exception& e) {
    reportFailure(L"Error saving structure: \"" + toWide(e.what()) + L"!");
  }
}

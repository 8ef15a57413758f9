/*
 * Implements the structure saver, a sink whose one input pin takes the type of whatever is
 * connected and whose arriving object is written to PATH. The pin's type number is mirrored into
 * TYPE, and the type also renames the pin, sets the dialog filter and enables the path field.
 * Disconnecting the input resets its type to UNKNOWN. Execution waits for a current source, then
 * writes in portable or standard network form as StructureSaverDefinition::kPortable says.
 */
#include "handlers/structure/ZarnStructureSaver.h"

#include <exception>

#include "framework/ParameterContainer.h"
#include "framework/ParameterPath.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/StructureSaverDefinition.h"
#include "handlers/ContextAccess.h"
#include "handlers/structure/StructureFileFilter.h"
#include "handlers/structure/StructurePathKey.h"
#include "io/ObjectFileWriter.h"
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

// Defaults to 0, whose row in kInputs is "Type undefined".
const ContextKey<SimpleObjectType> ZarnStructureSaver::kType{L"TYPE", 0};

const HandlerDescription& ZarnStructureSaver::describe() {
  static const HandlerDescription description{HT_STRUCTURE_SAVER,
                                              &createHandlerOf<ZarnStructureSaver>,
                                              HandlerKind::SOURCE_OR_SINK,
                                              L"Structure saver",
                                              L"Handler which saves any structure to a memory device.",
                                              L"",
                                              DefinitionPanel::STRUCTURE_SAVER,
                                              {&kType, &kStructurePath},
                                              {{L"?", L"?", ObjectType::UNKNOWN}},  // named and typed by TYPE
                                              {}};
  return description;
}

ZarnStructureSaver::ZarnStructureSaver(ExecutionManagerInterface* owner,
                                       std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(describe(), owner, orEmptyContext(std::move(context)), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  path_ = &widgets.createPath(*container, L"File:", L"Specify a structure file", L"", PathDialog::SAVE);
  addParameterContainer(std::move(container));
  // Unlike the loader, every key in the description (TYPE and PATH) is defaulted when absent.
  for (const ContextKeyBase* key : describe().keys)
    if (!this->context()->contains(key->name)) key->reset(*this->context());
  applyContext();
}

void ZarnStructureSaver::applyContext() {
  path_->setPath(kStructurePath.read(context()));
  // A number that objectTypeOrUnknown does not recognise leaves the input UNKNOWN.
  setPinType(objectTypeOrUnknown(kType.read(context())), inputs[0]);
}

void ZarnStructureSaver::parametersChanged() {
  context()->setParameter(kStructurePath.name, std::make_unique<SimpleString>(path_->path()));
}

void ZarnStructureSaver::pinTypeChanged(HandlerPin& pin, ObjectType /*oldType*/) {
  if (!pin.isInput()) return;
  const int number = typeNumber(pin.type);
  // Only numbers up to 14 with a named row count as known; row 12 is null, so such a pin keeps its
  // name and label and the field gets an empty filter.
  const bool known = number <= 14 && kInputs[number].name;
  if (known) {
    pin.name = kInputs[number].name;
    pin.label = kInputs[number].label;
  }
  path_->setWildcard(known ? structureFileFilter(pin.type) : L"");
  // An UNKNOWN input disables the path field; any other type enables it, even one without a
  // filter.
  path_->setEnabled(pin.type != ObjectType::UNKNOWN);
  // TYPE is rewritten on every input type change, so the stored context always carries the pin's
  // current type number.
  context()->setParameter(kType.name, std::make_unique<SimpleObjectType>(number));
}

void ZarnStructureSaver::pinDisconnected(HandlerPin& pin) {
  ZarnHandler::pinDisconnected(pin);
  if (pin.isInput()) setPinType(ObjectType::UNKNOWN, pin);
}

bool ZarnStructureSaver::requiredPinsConnected() const {
  if (!ZarnHandler::requiredPinsConnected()) return false;
  // Unlike the loader, the saver checks only for a non-empty PATH and does not check whether the
  // file exists.
  if (!kStructurePath.read(context()).empty()) return true;
  log(staticCheckFailure() + L"\n");
  return false;
}

std::wstring ZarnStructureSaver::staticCheckFailure() const {
  if (!ZarnHandler::requiredPinsConnected() || !kStructurePath.read(context()).empty())
    return ZarnHandler::staticCheckFailure();
  return L"No file name to save to";
}

void ZarnStructureSaver::execute() {
  HandlerPin* source = inputs[0].sourcePin();
  // Nothing is written while the source is missing or still obsolete; the handler then returns
  // without reporting done or failure.
  if (!source || source->obsolete) return;
  const std::wstring typed = kStructurePath.read(context());
  log(L"Saving structure: " + typed + L"\n");
  try {
    const bool portable = StructureSaverDefinition::kPortable.read(context());
    // A source with null data is reported done without anything being written.
    if (source->data)
      ObjectFileWriter::write(resolvePath(typed), *source->data,
                              portable ? NetFileForm::PORTABLE : NetFileForm::STANDARD);
    reportDone();
  } catch (const std::exception& e) {
    reportFailure(L"Error saving structure: \"" + toWide(e.what()) + L"!");
  }
}

/*
 * Implements the structure loader, a source whose single output is typed from TYPE and filled by
 * reading a file in slices. The constructor builds the path field, defaults PATH and DIRECTED when
 * they are absent, and applies the context. A run with an output that is not obsolete reuses what
 * was already published. Otherwise it opens a StructureFileReader once and reads one budgeted
 * slice per execute call until the file ends, then publishes the object. Editing the path marks
 * the output obsolete, which forces a reload.
 */
#include "handlers/structure/ZarnStructureLoader.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

#include "framework/ParameterContainer.h"
#include "framework/ParameterPath.h"
#include "framework/ParameterWidgetFactory.h"
#include "framework/PinOperations.h"
#include "framework/ProgressText.h"
#include "framework/StepBudget.h"
#include "framework/ZarnHandlerType.h"
#include "framework/definitions/StructureLoaderDefinition.h"
#include "handlers/ContextAccess.h"
#include "handlers/structure/StructureFileFilter.h"
#include "handlers/structure/StructurePathKey.h"
#include "io/StructureFileReader.h"
#include "model/Exceptions.h"
#include "model/Network.h"
#include "model/SimpleValues.h"
#include "model/TextConversion.h"

namespace {

struct OutputSetup {
  const wchar_t* name;
  const wchar_t* label;
};

// Output pin name and label of the types 1..14.
const OutputSetup kOutputs[15] = {
    {L"", L""},
    {L"Loaded network", L"net"},
    {L"Loaded partition", L"clu"},
    {L"Loaded double vector", L"f_vec"},
    {L"Loaded float vector", L"f_vec"},
    {L"Loaded integer vector", L"i_vec"},
    {L"Loaded string vector", L"s_vec"},
    {L"Loaded string vector", L"s_vec"},
    {L"Loaded bool vector", L"b_vec"},
    {L"Loaded style vector", L"t_vec"},
    {L"Loaded permutation", L"per"},
    {L"Loaded cluster", L"cls"},
    {L"Loaded Hierarchy Tree", L"t_hie"},
    {L"Loaded node hierarchy", L"n_hie"},
    {L"Loaded link Hierarchy", L"l_hie"},
};

}  // namespace

const HandlerDescription& ZarnStructureLoader::describe() {
  static const HandlerDescription description{
      HT_STRUCTURE_LOADER,
      &createHandlerOf<ZarnStructureLoader>,
      HandlerKind::SOURCE_OR_SINK,
      L"Structure loader",
      L"Handler which enables you to load any saved structure from a memory device.",
      L"",
      DefinitionPanel::STRUCTURE_LOADER,
      {&kStructurePath},
      {},
      {{L"?", L"?", ObjectType::UNKNOWN}}};  // named and typed by TYPE
  return description;
}

ZarnStructureLoader::ZarnStructureLoader(ExecutionManagerInterface* owner,
                                         std::unique_ptr<HandlerContext> context, int x, int y)
    : ZarnHandler(describe(), owner, orEmptyContext(std::move(context)), x, y) {
  const ParameterWidgetFactory& widgets = ParameterWidgetFactory::instance();
  auto container = widgets.createContainer(owner);
  path_ =
      &widgets.createPath(*container, L"File:", L"Choose a structure file", L"", PathDialog::OPEN_EXISTING);
  addParameterContainer(std::move(container));
  // TYPE is not defaulted here, so applyContext below throws when the stored TYPE is outside
  // 1..14.
  for (const ContextKeyBase* key :
       {static_cast<const ContextKeyBase*>(&kStructurePath),
        static_cast<const ContextKeyBase*>(&StructureLoaderDefinition::kDirected)})
    if (!this->context()->contains(key->name)) key->reset(*this->context());
  applyContext();
}

ZarnStructureLoader::~ZarnStructureLoader() = default;

std::wstring ZarnStructureLoader::typedPath() const { return kStructurePath.read(context()); }

void ZarnStructureLoader::applyContext() {
  path_->setPath(typedPath());
  // The number indexes kOutputs directly, so the 1..14 check must come before the lookup; 0 points
  // at the empty first row and is rejected too.
  const int number = StructureLoaderDefinition::kType.read(context());
  if (number < 1 || number > 14) throw ZarnException(L"Unknown type!");
  const ObjectType type = objectTypeFromNumber(number);
  path_->setWildcard(structureFileFilter(type));
  outputs[0].name = kOutputs[number].name;
  outputs[0].label = kOutputs[number].label;
  setPinType(type, outputs[0]);
}

void ZarnStructureLoader::parametersChanged() {
  context()->setParameter(kStructurePath.name, std::make_unique<SimpleString>(path_->path()));
  // Marking the output obsolete is what makes the next execute reread the file instead of reusing
  // the published object.
  outputs[0].obsolete = true;
  notifyStreams(outputs[0]);
}

bool ZarnStructureLoader::isDefinitionEditable() const { return outputs[0].streams.empty(); }

bool ZarnStructureLoader::requiredPinsConnected() const {
  if (!ZarnHandler::requiredPinsConnected()) return false;
  if (fileExists()) return true;
  log(staticCheckFailure() + L"\n");
  return false;
}

std::wstring ZarnStructureLoader::staticCheckFailure() const {
  // Defers to the base when pins are missing or the file exists, so the file message appears only
  // when it is the only failure.
  if (!ZarnHandler::requiredPinsConnected() || fileExists()) return ZarnHandler::staticCheckFailure();
  return L"File not found: \"" + typedPath() + L"\"";
}

bool ZarnStructureLoader::fileExists() const {
  std::error_code error;
  // Passing an error_code makes a filesystem error count as "not existing" instead of throwing;
  // the path is resolved first, so "#..." is looked up under the program root.
  return std::filesystem::exists(toNarrow(resolvePath(typedPath())), error);
}

void ZarnStructureLoader::execute() {
  // With no reader under way this is a new run: an output that is not obsolete was already loaded,
  // so it is reported done without reading.
  if (!reader_) {
    if (!outputs[0].obsolete) {
      log(L"Using preloaded structure.\n");
      reportDone();
      return;
    }
    // The path is captured once, so edits made during a multi-step read change neither the file
    // being read nor the messages.
    loadingPath_ = typedPath();
    log(L"Loading structure: \"" + loadingPath_ + L"\"\n");
  }
  try {
    if (!reader_) reader_ = openReader();
    const bool ended = reader_->readSlice(kStepBudget);
    reportReading();
    if (ended) publishLoaded();
  } catch (const std::exception& e) {
    reader_.reset();
    reportFailure(L"Error loading structure: \"" + toWide(e.what()) + L"!");
  }
}

std::unique_ptr<StructureFileReader> ZarnStructureLoader::openReader() const {
  const std::string resolved = toNarrow(resolvePath(loadingPath_));
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(resolved, error);
  // A path that exists but is neither a directory nor a regular file, such as a FIFO or a device,
  // is refused with its own message.
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status) &&
      !std::filesystem::is_regular_file(status))
    throw ZarnException(L"Unable to open file " + loadingPath_ +
                        L": not a regular file (a FIFO or device cannot be loaded)");
  // A directory, or any file that ifstream cannot open (missing or unreadable), gives the generic
  // open error.
  if (std::filesystem::is_directory(status) || !std::ifstream(resolved))
    throw ZarnException(L"Unable to open file " + loadingPath_);
  return std::make_unique<StructureFileReader>(resolvePath(loadingPath_),
                                               StructureLoaderDefinition::kDirected.read(context()));
}

void ZarnStructureLoader::reportReading() const {
  const auto read = static_cast<long long>(reader_->bytesRead());
  const auto size = static_cast<long long>(reader_->fileSize());
  std::optional<double> fraction;
  // With a size of zero the progress has text but no fraction, so there is no division by zero;
  // 500 of 2000 bytes gives 0.25.
  if (size > 0) fraction = double(read) / double(size);
  reportProgress(progressText(L"Loading structure", read, size, L"bytes"), fraction);
}

void ZarnStructureLoader::publishLoaded() {
  std::unique_ptr<ZarnObject> object = reader_->take();
  const std::string warning = reader_->warning();
  reader_.reset();
  if (!warning.empty()) log(toWide(warning) + L"\n");
  // These throws reach execute's catch and fail the handler; the reader is already reset, so the
  // next run reopens the file from the start.
  if (!object) throw ZarnException(L"No *Elements header in " + loadingPath_);
  if (auto* network = dynamic_cast<Network*>(object.get()); network && !network->vertices)
    throw ZarnException(L"No *Vertices header in " + loadingPath_);
  publish(object.release(), outputs[0]);
  reportDone();
}

void ZarnStructureLoader::abandonWork() { reader_.reset(); }

#include "io/StructureFileReader.h"

#include <sys/stat.h>

#include "io/ElementReader.h"
#include "io/NetworkReader.h"
#include "io/StructureReader.h"
#include "model/Network.h"
#include "model/TextConversion.h"

StructureFileReader::StructureFileReader(const std::wstring& path)
    : network_(upperExtension(path) == L".NET"), file_(openForReading(path)) {
  useClassicNumericLocale();
  if (!file_) return;
  struct stat status {};
  if (fstat(fileno(file_.get()), &status) == 0) fileSize_ = static_cast<uint64_t>(status.st_size);
  if (network_)
    parser_ = std::make_unique<NetworkReader>(file_.get());
  else
    parser_ = std::make_unique<ElementReader>(file_.get(), upperExtension(path));
}

StructureFileReader::~StructureFileReader() = default;

bool StructureFileReader::readSlice(Clock::duration budget) { return !parser_ || parser_->readSlice(budget); }

void StructureFileReader::readAll() {
  if (parser_) parser_->readAll();
}

uint64_t StructureFileReader::bytesRead() const { return parser_ ? parser_->bytesRead() : 0; }

std::unique_ptr<ZarnObject> StructureFileReader::take() {
  if (parser_) return parser_->takeObject();
  if (network_) return std::make_unique<Network>();
  return nullptr;
}

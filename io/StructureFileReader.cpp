/*
 * Chooses a reader from the path. GraphML and GML go to IgraphNetworkReader and are read whole in
 * one call. CSV and TSV go to CsvEdgeListReader, ".NET" to NetworkReader, and other names to
 * ElementReader; these three are parsed in timed slices. readSlice and readAll drive the chosen
 * reader, bytesRead reports progress, and take hands over the result. file_ is declared before the
 * readers that borrow its FILE, so it is closed only after they are destroyed.
 */
#include "io/StructureFileReader.h"

#include <sys/stat.h>

#include "io/CsvEdgeListReader.h"
#include "io/ElementReader.h"
#include "io/FileError.h"
#include "io/NetworkFileFormat.h"
#include "io/NetworkReader.h"
#include "io/StructureReader.h"
#include "model/Network.h"
#include "model/TextConversion.h"

StructureFileReader::StructureFileReader(const std::wstring& path, bool directed)
    : network_(upperExtension(path) == L".NET"), file_(openForReading(path)) {
  useClassicNumericLocale();
  const NetworkFileFormat format = networkFileFormat(path);
  const std::string name = toNarrow(path);
  if (!file_) {
    if (format != NetworkFileFormat::NONE) throwFileError(name, 0, "Cannot open the file.");
    return;
  }
  struct stat status {};
  // If fstat fails, fileSize_ stays 0.
  if (fstat(fileno(file_.get()), &status) == 0) fileSize_ = static_cast<uint64_t>(status.st_size);
  switch (format) {
    case NetworkFileFormat::GRAPHML:
    case NetworkFileFormat::GML:
      graph_ = std::make_unique<IgraphNetworkReader>(file_.get(), name,
                                                     format == NetworkFileFormat::GML
                                                         ? IgraphNetworkReader::Format::GML
                                                         : IgraphNetworkReader::Format::GRAPHML);
      return;
    case NetworkFileFormat::CSV:
    case NetworkFileFormat::TSV: {
      auto csv = std::make_unique<CsvEdgeListReader>(file_.get(), name,
                                                     format == NetworkFileFormat::TSV ? '\t' : ',', directed);
      // csv_ is a typed view of the same reader for warning(); parser_ owns it.
      csv_ = csv.get();
      parser_ = std::move(csv);
      return;
    }
    case NetworkFileFormat::NONE:
      break;
  }
  if (network_)
    parser_ = std::make_unique<NetworkReader>(file_.get());
  else
    parser_ = std::make_unique<ElementReader>(file_.get(), upperExtension(path));
}

StructureFileReader::~StructureFileReader() = default;

bool StructureFileReader::readSlice(Clock::duration budget) {
  if (graph_) {
    // The whole file is read on the first call; later calls only report that reading has ended.
    if (!graphNetwork_) graphNetwork_ = graph_->read();
    return true;
  }
  return !parser_ || parser_->readSlice(budget);
}

void StructureFileReader::readAll() {
  if (graph_)
    readSlice({});
  else if (parser_)
    parser_->readAll();
}

uint64_t StructureFileReader::bytesRead() const {
  // Graph reading has no partial progress: 0 until read, then the whole file size.
  if (graph_) return graphNetwork_ ? fileSize_ : 0;
  return parser_ ? parser_->bytesRead() : 0;
}

std::string StructureFileReader::warning() const {
  if (graph_) return graph_->warning();
  return csv_ ? csv_->warning() : std::string();
}

std::unique_ptr<ZarnObject> StructureFileReader::take() {
  if (graph_) return std::move(graphNetwork_);
  if (parser_) return parser_->takeObject();
  if (network_) return std::make_unique<Network>();
  return nullptr;
}

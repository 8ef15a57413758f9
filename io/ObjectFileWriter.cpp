/*
 * Sends a data object to a file writer by its dynamic type. A Network goes by the path's suffix to
 * the GraphML/GML, CSV/TSV or native network writer, and a vector goes to ElementWriter. Any other
 * object writes nothing. The suffix is tested on the wide path, and the writer gets the narrowed
 * one.
 */
#include "io/ObjectFileWriter.h"

#include "io/CsvEdgeListWriter.h"
#include "io/ElementWriter.h"
#include "io/IgraphNetworkWriter.h"
#include "io/NetworkFileFormat.h"
#include "model/TextConversion.h"

namespace {
void writeNetwork(const std::wstring& path, const Network& network, NetFileForm networkForm) {
  const std::string narrow = toNarrow(path);
  switch (networkFileFormat(path)) {
    case NetworkFileFormat::GRAPHML:
      return IgraphNetworkWriter::write(narrow, network, IgraphNetworkWriter::Format::GRAPHML);
    case NetworkFileFormat::GML:
      return IgraphNetworkWriter::write(narrow, network, IgraphNetworkWriter::Format::GML);
    case NetworkFileFormat::CSV:
      return CsvEdgeListWriter::write(narrow, network, ',');
    case NetworkFileFormat::TSV:
      return CsvEdgeListWriter::write(narrow, network, '\t');
    case NetworkFileFormat::NONE:
      // Only the native network writer takes networkForm; the foreign formats have no form choice.
      return NETWriter::write(narrow, network, networkForm);
  }
}
}  // namespace

void ObjectFileWriter::write(const std::wstring& path, const ZarnObject& object, NetFileForm networkForm) {
  // The Network test comes first, so only objects that are not networks reach the vector test.
  if (auto* network = dynamic_cast<const Network*>(&object))
    writeNetwork(path, *network, networkForm);
  else if (auto* vector = dynamic_cast<const npVectorBase*>(&object))
    ElementWriter::write(toNarrow(path), *vector);
}

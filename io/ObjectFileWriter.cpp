#include "io/ObjectFileWriter.h"

#include "io/ElementWriter.h"
#include "io/NETWriter.h"
#include "model/TextConversion.h"

void ObjectFileWriter::write(const std::wstring& path, const ZarnObject& object) {
  if (auto* network = dynamic_cast<const Network*>(&object))
    NETWriter::write(toNarrow(path), *network);
  else if (auto* vector = dynamic_cast<const npVectorBase*>(&object))
    ElementWriter::write(toNarrow(path), *vector);
}

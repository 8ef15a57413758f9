#include "io/ObjectFileWriter.h"

#include "io/ElementWriter.h"
#include "model/TextConversion.h"

void ObjectFileWriter::write(const std::wstring& path, const ZarnObject& object, NetFileForm networkForm) {
  if (auto* network = dynamic_cast<const Network*>(&object))
    NETWriter::write(toNarrow(path), *network, networkForm);
  else if (auto* vector = dynamic_cast<const npVectorBase*>(&object))
    ElementWriter::write(toNarrow(path), *vector);
}

#include "io/ElementWriter.h"

#include "io/TextFileWriter.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"

void ElementWriter::write(const std::string& path, const npVectorBase& vector) {
  TextFileWriter out;
  if (!out.open(path))
    throw ZarnException("Cannot create element file \"" + path + "\": " + out.errorText() + ".");
  out.write("*Elements ");
  out.writeInt(vector.size());
  out.write(' ');
  out.write(toNarrow(vector.typeWord()));
  out.write('\n');
  for (int i = 1; i <= vector.size(); ++i) {
    out.write(toNarrow(vector.elementToString(i)));
    out.write('\n');
  }
  if (!out.close())
    throw ZarnException("Cannot write element file \"" + path + "\": " + out.errorText() + ".");
}

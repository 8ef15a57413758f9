/*
 * Writes a typed vector or hierarchy as an element file through TextFileWriter: the header, then
 * each element's text from index 1 to size. Failures at open or close throw with the writer's
 * error text.
 */
#include "io/ElementWriter.h"

#include <algorithm>

#include "io/TextFileWriter.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"

void ElementWriter::write(const std::string& path, const npVectorBase& vector) {
  TextFileWriter out;
  if (!out.open(path))
    throw ZarnException("Cannot create element file \"" + path + "\": " + out.errorText() + ".");
  out.write("*Elements ");
  // A hierarchy of no leaves has size -1 and no elements: written as 0, which reads back.
  out.writeInt(std::max(vector.size(), 0));
  out.write(' ');
  out.write(toNarrow(vector.typeWord()));
  out.write('\n');
  // A size of -1 runs the loop zero times.
  for (int i = 1; i <= vector.size(); ++i) {
    out.write(toNarrow(vector.elementToString(i)));
    out.write('\n');
  }
  if (!out.close())
    throw ZarnException("Cannot write element file \"" + path + "\": " + out.errorText() + ".");
}

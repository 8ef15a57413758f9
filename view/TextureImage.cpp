#include "view/TextureImage.h"

#include <algorithm>

// Swaps the first and last rows, then steps inward; with an odd row count the middle row stays
// put.
void reverseRows(std::vector<uint8_t>& pixels, size_t rowBytes) {
  if (rowBytes == 0) return;
  auto first = pixels.begin();
  auto last = pixels.end() - rowBytes;
  for (; first < last; first += rowBytes, last -= rowBytes) std::swap_ranges(first, first + rowBytes, last);
}

#pragma once

// Calls visit(x) for every value of the union of two ascending ranges, in
// ascending order; a value present in both is visited once.
template <typename Visit>
void mergeAscending(const int* a, const int* aEnd, const int* b, const int* bEnd, Visit visit) {
  while (a != aEnd && b != bEnd) {
    if (*a < *b) {
      visit(*a++);
    } else if (*b < *a) {
      visit(*b++);
    } else {
      visit(*a++);
      ++b;
    }
  }
  while (a != aEnd) visit(*a++);
  while (b != bEnd) visit(*b++);
}

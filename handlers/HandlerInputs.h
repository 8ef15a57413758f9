#pragma once
#include <string>

#include "framework/ZarnHandler.h"
#include "model/Exceptions.h"

// The data object on input pin `index` of a handler whose inputs are ready.
// Throws ZarnException when the source holds no object of type T.
template <typename T>
const T& inputObject(const ZarnHandler& handler, int index) {
  if (const T* object = handler.input<T>(index)) return *object;
  throw ZarnException(L"Input \"" + handler.inputs.at(index).name + L"\" holds no data of its type");
}

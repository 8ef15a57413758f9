/*
 * Parses the text form of the single-value objects and creates one from a type number and its
 * value text.
 */
#include "model/SimpleValues.h"

#include <cstdlib>

#include "model/TextConversion.h"

// atoi gives 0 for text without a leading number and stops at the first non-digit: "12abc" sets
// 12.
void SimpleInt::setFromString(const std::wstring& text) { value = std::atoi(toNarrow(text).c_str()); }

void SimpleDouble::setFromString(const std::wstring& text) {
  // atof takes the decimal point of the current LC_NUMERIC locale.
  value = std::atof(toNarrow(text).c_str());
}

void SimpleFloat::setFromString(const std::wstring& text) {
  value = static_cast<float>(std::atof(toNarrow(text).c_str()));
}

void SimpleObjectType::setFromString(const std::wstring& text) {
  value = std::atoi(toNarrow(text).c_str());
}

ZarnObject* createSimpleValue(int type, const std::wstring& valueText) {
  ZarnObject* object = nullptr;
  switch (type) {
    case DOUBLE: object = new SimpleDouble(); break;
    case INTEGER: object = new SimpleInt(); break;
    case STRING: object = new SimpleString(); break;
    case BOOL: object = new SimpleBool(); break;
    case TYPE: object = new SimpleObjectType(); break;
    // FLOAT also lands here and gets nullptr.
    default: return nullptr;
  }
  object->setFromString(valueText);
  return object;
}

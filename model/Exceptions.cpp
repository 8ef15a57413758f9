/*
 * Builds the narrow message that each exception returns from what(). Wide messages are converted
 * once, at construction, so what() does no conversion and stays noexcept.
 */
#include "model/Exceptions.h"

#include "model/TextConversion.h"

ZarnException::ZarnException(const std::wstring& message) : buffer_(toNarrow(message)) {}

ZarnException::ZarnException(const std::string& narrowMessage) : buffer_(narrowMessage) {}

const char* ZarnException::what() const noexcept {
  // An empty message falls back to the text from std::exception.
  return buffer_.empty() ? std::exception::what() : buffer_.c_str();
}

// Both forms are kept: the wide one for message() and the narrow one for what().
VectorException::VectorException(const std::wstring& message)
    : message_(message), narrow_(toNarrow(message)) {}

const char* VectorException::what() const noexcept { return narrow_.c_str(); }

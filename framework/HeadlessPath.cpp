/*
 * Keeps the path field's dialog settings as given and stores the path text a user enters.
 */
#include "framework/HeadlessPath.h"

HeadlessPath::HeadlessPath(ParameterContainer& container, const std::wstring& caption,
                           const std::wstring& message, const std::wstring& wildcard, PathDialog dialog)
    : ParameterPath(container), caption_(caption), message_(message), wildcard_(wildcard), dialog_(dialog) {}

void HeadlessPath::edit(const std::wstring& path) {
  // Unlike setPath, a user edit calls notifyChanged after storing the text.
  path_ = path;
  notifyChanged();
}

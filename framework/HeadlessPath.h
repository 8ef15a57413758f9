/*
 * Declares a path field that keeps its text, caption, message, wildcard, dialog kind and enabled
 * flag in memory, with accessors so each setting can be read back.
 */
#pragma once
#include <string>

#include "framework/ParameterPath.h"

// A path field without a window: it holds its text and dialog settings.
class HeadlessPath : public ParameterPath {
 public:
  HeadlessPath(ParameterContainer& container, const std::wstring& caption, const std::wstring& message,
               const std::wstring& wildcard, PathDialog dialog);

  std::wstring path() const override { return path_; }
  // Stores the text without notifying anyone, in contrast to edit.
  void setPath(const std::wstring& path) override { path_ = path; }
  void setWildcard(const std::wstring& wildcard) override { wildcard_ = wildcard; }
  // The flag is only recorded; edit still stores text while the field is disabled.
  void setEnabled(bool enabled) override { enabled_ = enabled; }

  // The user types or chooses a path.
  void edit(const std::wstring& path);

  const std::wstring& caption() const { return caption_; }
  const std::wstring& message() const { return message_; }
  const std::wstring& wildcard() const { return wildcard_; }
  PathDialog dialog() const { return dialog_; }
  bool enabled() const { return enabled_; }

 private:
  std::wstring caption_;
  std::wstring message_;
  std::wstring wildcard_;
  PathDialog dialog_;
  // Starts empty until setPath or edit fills it.
  std::wstring path_;
  bool enabled_ = true;
};

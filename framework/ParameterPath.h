#pragma once
#include <string>

#include "framework/ParameterWidget.h"

// How the path widget's file dialog chooses a file.
enum class PathDialog {
  OPEN_EXISTING,  // open a file that must exist
  SAVE,           // save, without asking before overwriting
};

// A captioned text field holding a file path, with a button that opens a file
// dialog.
class ParameterPath : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  virtual std::wstring path() const = 0;
  // Sets the text without notifying the handler.
  virtual void setPath(const std::wstring& path) = 0;
  // The file dialog's filter, e.g. "Network file (*.net)|*.net".
  virtual void setWildcard(const std::wstring& wildcard) = 0;
  // A disabled field takes no input.
  virtual void setEnabled(bool enabled) = 0;

 protected:
  // A file chosen in the dialog as the plan stores it: relative to the folder
  // of the owner's plan file when it lies there.
  std::wstring storedForm(const std::wstring& chosen) const;
};

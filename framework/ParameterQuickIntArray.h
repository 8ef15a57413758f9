#pragma once
#include <memory>
#include <string>

#include "framework/ParameterWidget.h"

class VectorInt;

// A one-column grid of integers that the user edits row by row.
class ParameterQuickIntArray : public ParameterWidget {
 public:
  using ParameterWidget::ParameterWidget;

  virtual void loadVector(const VectorInt& vector) = 0;
  // A new vector with one element per filled row (atoi of its text).
  virtual std::unique_ptr<VectorInt> toVector() const = 0;
  virtual void setColumnLabel(const std::wstring& label) = 0;
};

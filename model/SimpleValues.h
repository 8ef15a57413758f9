#pragma once
#include <string>

#include "model/ZarnObject.h"

// The six single-value data objects. Each holds one value; setFromString
// parses it as the C library does (atoi/atof on the narrow text).

class SimpleInt : public ZarnObject {
 public:
  explicit SimpleInt(int v = 0) : ZarnObject(INTEGER), value(v) {}
  ZarnObject* createEmpty() const override { return new SimpleInt(); }
  void setFromString(const std::wstring& text) override;
  ZarnObject* clone() const override { return new SimpleInt(value); }
  int value;
};

class SimpleDouble : public ZarnObject {
 public:
  explicit SimpleDouble(double v = 0.0) : ZarnObject(DOUBLE), value(v) {}
  ZarnObject* createEmpty() const override { return new SimpleDouble(); }
  void setFromString(const std::wstring& text) override;
  ZarnObject* clone() const override { return new SimpleDouble(value); }
  double value;
};

class SimpleFloat : public ZarnObject {
 public:
  explicit SimpleFloat(float v = 0.0f) : ZarnObject(FLOAT), value(v) {}
  ZarnObject* createEmpty() const override { return new SimpleFloat(); }
  void setFromString(const std::wstring& text) override;
  ZarnObject* clone() const override { return new SimpleFloat(value); }
  float value;
};

class SimpleBool : public ZarnObject {
 public:
  explicit SimpleBool(bool v = false) : ZarnObject(BOOL), value(v) {}
  ZarnObject* createEmpty() const override { return new SimpleBool(); }
  // True exactly for "TRUE".
  void setFromString(const std::wstring& text) override { value = text == L"TRUE"; }
  ZarnObject* clone() const override { return new SimpleBool(value); }
  bool value;
};

class SimpleString : public ZarnObject {
 public:
  SimpleString() : ZarnObject(STRING) {}
  explicit SimpleString(const std::wstring& v) : ZarnObject(STRING), value(v) {}
  ZarnObject* createEmpty() const override { return new SimpleString(); }
  void setFromString(const std::wstring& text) override { value = text; }
  ZarnObject* clone() const override { return new SimpleString(value); }
  std::wstring value;
};

// Holds a type identifier as its value; its own type is TYPE.
class SimpleObjectType : public ZarnObject {
 public:
  explicit SimpleObjectType(int v = 0) : ZarnObject(TYPE), value(v) {}
  ZarnObject* createEmpty() const override { return new SimpleObjectType(); }
  void setFromString(const std::wstring& text) override;
  ZarnObject* clone() const override { return new SimpleObjectType(value); }
  int value;
};

// Creates a single-value object of type 15, 17, 18, 19 or 21 from its value
// text; nullptr for every other type.
ZarnObject* createSimpleValue(int type, const std::wstring& valueText);

#pragma once
#include <memory>
#include <string>

#include "model/ObjectType.h"
#include "model/streamable.h"

// A data object: what flows along streams and what handler parameters hold.
// The type identifier is fixed by the concrete class's constructor. The io layer
// writes objects to structure files (ObjectFileWriter) and to XML (writeObject).
class ZarnObject : public streamable {
 public:
  ~ZarnObject() override = default;

  ZarnObject* createEmpty() const override = 0;
  int getType() const { return type; }
  virtual int size() const { return 0; }
  virtual void setFromString(const std::wstring& /*text*/) {}
  virtual ZarnObject* clone() const = 0;

  // Optional object owned by the data object; never set by the object model.
  std::unique_ptr<streamable> attachment;

 protected:
  explicit ZarnObject(int typeId) : type(typeId) {}
  ZarnObject(const ZarnObject&) = delete;
  ZarnObject& operator=(const ZarnObject&) = delete;

  int type;
};

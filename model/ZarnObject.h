#pragma once
#include <memory>
#include <string>

#include "model/ObjectType.h"
#include "model/streamable.h"

struct _xmlTextWriter;
typedef _xmlTextWriter* xmlTextWriterPtr;

// A data object: what flows along streams and what handler parameters hold.
// The type identifier is fixed by the concrete class's constructor.
class ZarnObject : public streamable {
 public:
  ~ZarnObject() override = default;

  ZarnObject* createEmpty() const override = 0;
  // Writes the object to a text file (vectors: element file; networks: network file).
  virtual void saveToFile(const std::wstring& /*path*/) const {}
  int getType() const { return type; }
  virtual int size() const { return 0; }
  // Appends the object's OBJECT element to an open XML text writer.
  virtual void writeXML(xmlTextWriterPtr writer) const;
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

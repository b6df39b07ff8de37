#pragma once
// BoxObjectData: the base project record of every box object, and the fixed registry of the
// record types a project names by full type name. Records are plain data: the scene makes the
// object of each record type through its creation table (scene/RecordCreation.h).

#include <memory>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv::Serialization {

struct ObjectData;

inline constexpr const char* kRecordNamespace = "DuduverudIzeriv.Serialization.";

// Registers the record types in engine::TypeRegistry::Global() (once; every reader calls it).
void RegisterRecordTypes();

struct BoxObjectData : engine::JsonRecord {
  std::string URL;  // empty: the model comes from the packed resources by skinName
  std::string objId;  // 32 lower-case hex digits, or empty
  std::string skinName;
  engine::Vector3 localPosition;
  engine::Quaternion localRotation = engine::Quaternion::Identity();
  engine::Vector3 boxScale{1, 1, 1};  // x width, y height, z length
  int layer = 0;
  std::string usrId;

  void Fields(engine::JsonFields& f) override;

  // A wrapper with the full name of the record's actual type and its JSON.
  ObjectData ToObjectData() const;
  // A copy of the record's own kind.
  virtual std::shared_ptr<BoxObjectData> Clone() const { return std::make_shared<BoxObjectData>(*this); }
};

}  // namespace DuduverudIzeriv::Serialization

#pragma once
// BoxObjectData: the base project record of every box object. Each record kind creates its own
// object in an area (CreateObjectInternal); as IEntityData it re-creates its object under the
// record's entity id for the snapshot undo.

#include <memory>
#include <string>

#include "core/undo/ISerializableEntity.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {
class BoxArea;
class BoxObject;
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::Serialization {

struct ObjectData;

inline constexpr const char* kRecordNamespace = "DuduverudIzeriv.Serialization.";

struct BoxObjectData : engine::JsonRecord, IEntityData {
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
  std::string ObjectID() const override { return objId; }
  // Reserves objId in the area and creates the object, not yet restored.
  BoxObject* CreateObject(BoxArea& area);
  // Null without an area; otherwise creates the object under objId and restores it.
  BoxObject* CreateAndDeserialize(BoxArea* area);
  ISerializableEntity* CreateAndDeserialize(engine::Object* fabric) override;
  // A copy of the record's own kind.
  virtual std::shared_ptr<BoxObjectData> Clone() const { return std::make_shared<BoxObjectData>(*this); }

 protected:
  // Creates the record's object in the area, empty and unrestored: a plain 1 × 1 × 1 box.
  virtual BoxObject* CreateObjectInternal(BoxArea& area);
};

}  // namespace DuduverudIzeriv::Serialization

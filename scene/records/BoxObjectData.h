#pragma once
// BoxObjectData: the base project record of every box object; as IEntityData it re-creates its
// object inside a box area under the record's entity id.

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

struct BoxObjectData : engine::JsonRecord, IEntityData {
  std::string URL;
  std::string objId;  // 32 lower-case hex digits, or empty
  std::string skinName;
  engine::Vector3 localPosition;
  engine::Quaternion localRotation = engine::Quaternion::Identity();
  engine::Vector3 boxScale{1, 1, 1};
  int layer = 0;
  std::string usrId;

  void Fields(engine::JsonFields& f) override;

  std::string ObjectID() const override { return objId; }
  // The area's reserved id becomes objId; the new object takes this record's state.
  BoxObject* CreateAndDeserialize(BoxArea* area);
  ISerializableEntity* CreateAndDeserialize(engine::Object* fabric) override;
  // A copy of the record's own kind.
  virtual std::shared_ptr<BoxObjectData> Clone() const { return std::make_shared<BoxObjectData>(*this); }

 protected:
  // Creates the record's object in the area, not yet restored.
  virtual BoxObject* CreateObjectInternal(BoxArea& area);
};

}  // namespace DuduverudIzeriv::Serialization

#pragma once
// BoxObject: the base of every placed object: its entity id, its area and its record.
// Lifecycle: OnDestroy leaves the registry, asks for an asset unload and leaves its area.

#include <memory>
#include <string>

#include "core/undo/ISerializableEntity.h"
#include "engine/core/Guid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class BoxArea;
namespace Serialization {
struct BoxObjectData;
}

class BoxObject : public engine::Component, public ISerializableEntity {
 public:
  BoxObject() = default;
  // A copy is a new entity: it registers its own id.
  BoxObject(const BoxObject& other);

  engine::Guid m_objectId;
  engine::Handle<BoxArea> parentArea;

  // False when the id is already registered; else registers with `sReservedId` (or a fresh id).
  virtual bool SetOrCreateEntityID(const std::string& sReservedId);

  // The record of the present state.
  virtual std::shared_ptr<Serialization::BoxObjectData> Serialize();
  // Restores placement, size and layer from a record.
  virtual void Deserialize(const Serialization::BoxObjectData& data);

  std::shared_ptr<IEntityData> ESerialize() override;
  void EDeserialize(const std::shared_ptr<IEntityData>& data) override;
  // Destroys the scene object at once; false when it is already gone.
  bool DestroyObject() override;

 protected:
  void OnDestroy() override;
  // Fills the base fields of a record.
  void Serialize_BoxObject(Serialization::BoxObjectData& data);
};

}  // namespace DuduverudIzeriv

#pragma once
// RoomObject: an object placed in a room, with its furniture component and its rotation angles;
// AttachedRoomObject and CompositeGarnitureObject are two of its kinds.
// Lifecycle: OnDestroy of the box object.

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/box/BoxObject.h"

namespace DuduverudIzeriv {

class FurnitureController;

class RoomObject : public BoxObject {
 public:
  engine::Handle<FurnitureController> furnitureController;
  engine::Vector3 currentRotation;  // degrees

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

  engine::Vector3 CurrentPostion() const;
  void SetWorldPosition(const engine::Vector3& p);
  // Stores the angles (degrees) and re-applies the rotation.
  void UpdateRotation(const engine::Vector3& r);
  void SetScaleAndUpdateMetrics(const engine::Vector3& s);
  // Recomputes the openings the object cuts into walls; it cuts none yet.
  void BooleanUpdate() {}
  virtual void ShowMetrics(bool show) { (void)show; }

 protected:
  void Serialize_RoomObject(Serialization::BoxObjectData& data);
};

class AttachedRoomObject : public RoomObject {
 public:
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

class CompositeGarnitureObject : public RoomObject {
 public:
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

}  // namespace DuduverudIzeriv

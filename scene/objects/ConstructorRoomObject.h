#pragma once
// ConstructorRoomObject: a room object holding one live furniture constructor (a sliding-door
// set, a furniture module or a legs-and-socle set) instead of a catalog model. The constructor's
// root hangs under the object turned 180 degrees and acts as the model; the box and the
// constructor's size follow each other. A module resize keeps the box's bottom back centre in
// place (SaveAnchoredPosition / RestoreAnchoredPosition). A module's own materials, not the
// renderers', are the furniture's editable containers.
// Lifecycle: OnStart makes the box collider a trigger. Main thread only.

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/objects/IConstructorInRoomObject.h"
#include "scene/room/RoomObject.h"

namespace engine {
class Material;
}

namespace DuduverudIzeriv {

class ConstructorRoomObject : public RoomObject, public IOwnMaterialContainers {
 public:
  using ConstructorType = IConstructorInRoomObject::ConstructorType;

  engine::Vector3 m_vSavedAnchoredPosition;  // world

  // The constructor held, or null.
  IConstructorInRoomObject* CurrentConstructor() const;
  // The constructor when it is of that kind, else null.
  IConstructorInRoomObject* FMArea() const { return OfKind(ConstructorType::FurnitureModuleArea); }
  IConstructorInRoomObject* CDConstructor() const { return OfKind(ConstructorType::CupboardDoors); }
  IConstructorInRoomObject* LegsConstructor() const { return OfKind(ConstructorType::CupboardLegs); }
  // The object's own model, else the constructor's root.
  engine::Transform* ConstructorSkinTrs() const;

  // With a constructor its size is set (the box follows its report); without, the box's.
  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;
  // Refuses none, a constructor whose root is gone or is this object's transform. A held one
  // is cleared and the present model destroyed first.
  bool SetConstuctor(IConstructorInRoomObject* constructor);
  // Each makes its constructor on a new scene object ("CpbLegs", "CpbDoors", "FMArea"), which is
  // destroyed again when the constructor cannot be made or taken.
  bool CreateLegsConstructor();
  bool CreateCDConstructor();
  bool CreateCDConstructor(int doorsAmount, engine::Material* doorsSegmentMaterial, engine::Material* doorsMaterial,
                           engine::Material* frameMaterial);
  // False when a module is held already.
  bool CreateFMConstructor();
  // Only the object's own layer changes; the constructor's planks keep theirs.
  void ChangeChildLayers(int layer) override;
  bool FitBetweenLeftRight() { return FitByDirection(engine::Vector3::Right()); }
  // The box point (anchor x, y, z as multiples of the half sizes), world.
  engine::Vector3 GetAnchoredPosition(const engine::Vector3& vAnchor) const;
  void SaveAnchoredPosition() { m_vSavedAnchoredPosition = GetAnchoredPosition(engine::Vector3(0, -1, -1)); }
  void RestoreAnchoredPosition();
  // A held module's shell, tabletop and apron materials become containers of its furniture.
  void InitFMAreaMaterials(FurnitureMaterialContainers& containers);
  // The furniture's containers are this object's: InitFMAreaMaterials, and true.
  bool InitMaterialsContainers(FurnitureMaterialContainers& containers) override;

  // Every kind of constructor is written, legs included (with their own record when they have
  // one), and restored by Deserialize.
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  IConstructorInRoomObject* OfKind(ConstructorType kind) const;
  // Runs when the constructor reports a new size.
  void OnConstructorSizeChanged();
  bool TakeNew(engine::SceneObject* go, IConstructorInRoomObject* made);
  void Deserialize_ConstructorRoomObject(const Serialization::BoxObjectData& data);

  engine::Handle<engine::Component> m_currentConstructor;
};

}  // namespace DuduverudIzeriv

#pragma once
// PartitionRoomObject: a room object whose model is a generated primitive shape (partition walls,
// roof primitives, custom primitives). A hidden inner box collider of the object's size can be
// tagged so that placement treats the primitive as a wall, floor or ceiling; a cylinder- or
// cube-shaped hole can be cut through it.
// Lifecycle: OnCreate makes the child "Inner_Collider". Main thread only.

#include <memory>

#include "core/geometry/PrimitiveHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace engine {
class BoxCollider;
}

namespace DuduverudIzeriv {

namespace Boolean {
class BooleanSurface;
}

class PartitionRoomObject : public RoomObject {
 public:
  // No shape yet, and no hole possible.
  static constexpr int kNoPrimitive = -100;

  engine::Handle<engine::BoxCollider> innerCollider;
  engine::Handle<Boolean::BooleanSurface> m_primitiveBoolSurface;

  // The current shape as its saved integer; kNoPrimitive before the first SetPrimitive.
  int PrimitiveShapeType() const { return m_currentPrimitive; }

  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;
  void OnChangeSelection(bool isSelected) override;
  // In a plan the inner collider goes to the plan's bound layer.
  void RefreshBoundLayer();

  // False, changing nothing, for the current shape or a shape without mesh.
  bool SetPrimitive(ExtendedPrimitiveType prType);
  // `primitive` is an engine primitive kind (cylinder 2 or cube 3); `size` is clamped to 0..1 of
  // the box; 0.0001 or less removes every hole. True when a hole was cut.
  bool ApplyBooleanOperator(int primitive, float size, const engine::Quaternion& rotation);
  bool ApplyBooleanOperator(float size, const engine::Quaternion& rotation) {
    return ApplyBooleanOperator(GetPrimitiveTypeForCut(m_currentPrimitive), size, rotation);
  }
  // Sphere and capsule give kNoPrimitive; the cylinder the engine cylinder; others the cube.
  static int GetPrimitiveTypeForCut(int exPrType);

  void SetLikeWall();
  void SetLikeFloor();
  void SetLikeRoof();
  void SetUntagged();
  bool SetPrimitiveTest() { return SetPrimitive(ExtendedPrimitiveType::Pyramid); }
  bool ApplyBooleanOperatorTest();

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;
  void OnInitializeParentArea() override;
  void OnSetSkinGO(engine::SceneObject* model) override;

 private:
  void SetInnerTag(const std::string& tag);

  int m_currentPrimitive = kNoPrimitive;
};

}  // namespace DuduverudIzeriv

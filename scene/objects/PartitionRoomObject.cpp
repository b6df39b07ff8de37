/*
 * Gives a room object an exchangeable primitive mesh, a second box collider on a child, and a hole
 * cut through the mesh. SetPrimitive puts the mesh on the present skin or attaches a new one,
 * OnSetSkinGO places a boolean surface beside that mesh, and ApplyBooleanOperator cuts through
 * this surface, so a cut needs a shape first. The inner collider follows the object's size,
 * changes layer with the selection, and carries the tag that says what the object counts as.
 */
#include "scene/objects/PartitionRoomObject.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/RoomManager.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void PartitionRoomObject::OnCreate() {
  RoomObject::OnCreate();
  engine::SceneObject* go = engine::SceneObject::Create("Inner_Collider");
  engine::Transform& t = go->GetTransform();
  t.SetParent(&GetTransform(), false);
  // With no offset, no turn and unit scale the child shares the object's space, so Size() can
  // serve directly as the collider's size.
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  t.SetLocalScale(Vector3::One());
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(Size());
  innerCollider = box;
}

void PartitionRoomObject::SetScale(float height, float length, float width) {
  RoomObject::SetScale(height, length, width);
  // The collider exists only after the base creation step; a size set before that finds none here,
  // and OnCreate then takes it from Size().
  if (engine::BoxCollider* inner = innerCollider.Get()) inner->SetSize(Size());
}

void PartitionRoomObject::OnChangeSelection(bool isSelected) {
  RoomObject::OnChangeSelection(isSelected);
  if (isSelected) {
    // Takes the inner box off the plan's bound layer while the object is selected.
    // BoundsAndObjectsMask includes that layer, so the object would otherwise find its own box
    // when it looks for something to stick to.
    if (engine::BoxCollider* inner = innerCollider.Get()) inner->GetSceneObject().SetLayer(0);
  } else {
    RefreshBoundLayer();
  }
}

void PartitionRoomObject::OnInitializeParentArea() {
  RoomObject::OnInitializeParentArea();
  RefreshBoundLayer();
}

void PartitionRoomObject::RefreshBoundLayer() {
  const IRoomObjectsFloors* plan = PlanAreaFloors();
  engine::BoxCollider* inner = innerCollider.Get();
  // Outside a plan the layer is left alone, so an object deselected there stays on layer 0.
  if (!plan || !inner) return;
  const int layer = plan->PlanAreaBoundLayer();
  // Layers are bits of a 32-bit mask, so only 0 to 31 can be set.
  if (layer >= 0 && layer < 32) inner->GetSceneObject().SetLayer(layer);
}

void PartitionRoomObject::OnSetSkinGO(engine::SceneObject* model) {
  RoomObject::OnSetSkinGO(model);
  if (!model) return;
  engine::MeshFilter* mf = model->GetComponentInChildren<engine::MeshFilter>(true);
  if (!mf) return;
  engine::SceneObject& holder = mf->GetSceneObject();
  Boolean::BooleanSurface* surface = holder.GetComponent<Boolean::BooleanSurface>();
  // A surface already on the holder is reused, so that the mesh never gets two of them from here.
  if (!surface) surface = holder.AddComponent<Boolean::BooleanSurface>();
  m_primitiveBoolSurface = surface;
}

bool PartitionRoomObject::SetPrimitive(ExtendedPrimitiveType prType) {
  if (static_cast<int>(prType) == m_currentPrimitive) return false;
  engine::Mesh* mesh = PrimitiveHelper::GetCachedPrimitiveMesh(prType);
  if (!mesh) return false;
  engine::MeshFilter* mf = nullptr;
  if (engine::Transform* skin = SkinTrs()) {
    mf = skin->GetSceneObject().GetComponentInChildren<engine::MeshFilter>(true);
    // A skin without a mesh filter cannot show the shape; it is removed at once and the branch for
    // a new skin below takes over.
    if (!mf) engine::Object::DestroyImmediate(&skin->GetSceneObject());
  }
  if (mf) {
    mf->SetSharedMesh(mesh);
    // The surface keeps its own uncut mesh, which has to change with the shape, or a later cut
    // would start from the former one. An existing hole is not carried over: the new mesh shows
    // whole until the next cut.
    if (Boolean::BooleanSurface* surface = m_primitiveBoolSurface.Get()) surface->originalMesh = mesh;
    UpdateSkinScale();
  } else {
    engine::SceneObject* quad = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Quad);
    // The quad only supplies the filter and renderer. Its mesh is exchanged before the attaching,
    // so that the skin is set up with the real shape.
    if (auto* qmf = quad->GetComponent<engine::MeshFilter>()) qmf->SetSharedMesh(mesh);
    AttachSkinGO(quad);
  }
  // Stored only once the mesh is in place, so a call that failed for lack of a mesh can be tried
  // again.
  m_currentPrimitive = static_cast<int>(prType);
  return true;
}

int PartitionRoomObject::GetPrimitiveTypeForCut(int exPrType) {
  // Works on plain integers, so that a stored shape number can be passed without a cast. A
  // pyramid, for example, gets the cube as its cutter.
  switch (exPrType) {
    case static_cast<int>(ExtendedPrimitiveType::Sphere):
    case static_cast<int>(ExtendedPrimitiveType::Capsule): return kNoPrimitive;
    case static_cast<int>(ExtendedPrimitiveType::Cylinder): return static_cast<int>(engine::PrimitiveType::Cylinder);
    default: return static_cast<int>(engine::PrimitiveType::Cube);
  }
}

bool PartitionRoomObject::ApplyBooleanOperator(int primitive, float size, const engine::Quaternion& rotation) {
  Boolean::BooleanSurface* surface = m_primitiveBoolSurface.Get();
  if (!surface) return false;
  size = std::clamp(size, 0.0f, 1.0f);
  // Tested before the primitive kind, so that a size of 0 clears the holes even for a sphere,
  // whose cutter is kNoPrimitive. The answer is false because nothing was cut.
  if (size <= 0.0001f) {
    surface->BooleanUpdate(nullptr);
    return false;
  }
  // Also turns away kNoPrimitive, which lies below the range.
  if (primitive < static_cast<int>(engine::PrimitiveType::Sphere) ||
      primitive > static_cast<int>(engine::PrimitiveType::Quad))
    return false;
  engine::SceneObject* brush = UtilsHierarchy::CreatePrimitiveWithoutCollider(static_cast<engine::PrimitiveType>(primitive));
  engine::Transform& bt = brush->GetTransform();
  const engine::Transform& t = GetTransform();
  bt.SetPosition(t.GetPosition());
  // The extra rotation is applied in the object's own axes, so the hole turns along with the
  // object.
  bt.SetRotation(t.GetRotation() * rotation);
  // Width and length are scaled separately: size 0.5 on a box of 2 by 3 by 1 gives a brush scale
  // of 1 by 6 by 0.5, so a cylinder cuts an oval hole.
  const Vector3 box = Size();
  // Twice as tall as the object, so it always goes right through.
  bt.SetLocalScale(Vector3(size * box.x, 2 * box.y, size * box.z));
  const std::vector<engine::MeshFilter*> brushes{brush->GetComponent<engine::MeshFilter>()};
  surface->BooleanUpdate(&brushes);
  // The brush is needed only during the update and goes at once, so that it is never drawn in the
  // scene.
  engine::Object::DestroyImmediate(brush);
  // The cut has changed the mesh, so the skin is fitted to the object's size again.
  UpdateSkinScale();
  return true;
}

bool PartitionRoomObject::ApplyBooleanOperatorTest() {
  return ApplyBooleanOperator(static_cast<int>(engine::PrimitiveType::Cylinder), 0.5f, engine::Quaternion::Identity());
}

void PartitionRoomObject::SetInnerTag(const std::string& tag) {
  // Only the child is tagged; the object's own tag stays as it is.
  if (engine::BoxCollider* inner = innerCollider.Get()) inner->GetSceneObject().SetTag(tag);
}

void PartitionRoomObject::SetLikeWall() { SetInnerTag(RoomManager::WallTag); }
void PartitionRoomObject::SetLikeFloor() { SetInnerTag(RoomManager::FloorTag); }
void PartitionRoomObject::SetLikeRoof() { SetInnerTag(RoomManager::RoofTag); }
void PartitionRoomObject::SetUntagged() { SetInnerTag("Untagged"); }

std::shared_ptr<Serialization::BoxObjectData> PartitionRoomObject::Serialize() {
  auto data = std::make_shared<Serialization::PartitionRoomObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  data->currentPrimitive = m_currentPrimitive;
  return data;
}

void PartitionRoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  RoomObject::Deserialize(data);
  const auto* pd = dynamic_cast<const Serialization::PartitionRoomObjectData*>(&data);
  if (!pd) return;
  // A saved kNoPrimitive equals the state of a new object, so SetPrimitive returns at once and no
  // skin is made.
  SetPrimitive(static_cast<ExtendedPrimitiveType>(pd->currentPrimitive));
  // Comes after the shape, because the controller's data applies to the skin that SetPrimitive
  // provides.
  DeserializeSkinController(pd->furnControllerData);
}

}  // namespace DuduverudIzeriv

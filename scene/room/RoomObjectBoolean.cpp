// RoomObject's cutting box: the boolean operator that makes the object's openings in walls.

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/boolean/BooleanOperator.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

// Keeps at most one boolean operator for the room object and feeds it a cube size and a collision
// mask. InitBooleanOperator creates it as a child at zero position and rotation, while
// SetBooleanOperator adopts one made elsewhere; both give way to an operator that still exists.
// The size, update and flip methods read the same handle and do nothing when it is empty.
void RoomObject::InitBooleanOperator() {
  if (boolOperator.Exists()) return;
  engine::SceneObject* go = engine::SceneObject::Create("Boolean Operator");
  auto* op = go->AddComponent<Boolean::BooleanOperator>();
  go->GetTransform().SetParent(&GetTransform(), false);
  go->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  go->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  boolOperator = op;
  UpdateBooleanSize();
}

void RoomObject::SetBooleanOperator(Boolean::BooleanOperator* op) {
  if (!op || boolOperator.Exists()) return;
  boolOperator = op;
}

void RoomObject::SetBooleanOperatorComponent(engine::Component* op) {
  SetBooleanOperator(dynamic_cast<Boolean::BooleanOperator*>(op));
}

void RoomObject::UpdateBooleanSize() {
  Boolean::BooleanOperator* op = boolOperator.Get();
  if (!op) return;
  const engine::Vector3 size = Size();
  op->SetCubeSize(size);
  // A nonzero offset follows the depth when dynamic: size.z of 0.1 gives -0.1. Zero stays zero.
  if (normalOffset != 0 && NormalOffsetDynamic) normalOffset = -size.z;
}

void RoomObject::SetBooleanSize(const engine::Vector3& size) {
  if (Boolean::BooleanOperator* op = boolOperator.Get()) op->SetCubeSize(size);
}

void RoomObject::BooleanUpdate() {
  Boolean::BooleanOperator* op = boolOperator.Get();
  if (!op) return;
  const int mask = engine::LayerMask::GetMask({"Default", "BoxObject", "Water"}) | (1 << BoxObject::kAuxiliaryColliderLayer);
  op->BooleanUpdate(mask, true);
}

void RoomObject::SetBoolOperatorFlipScale(const engine::Vector3& flScale) {
  Boolean::BooleanOperator* op = boolOperator.Get();
  if (!op || flScale == engine::Vector3::Zero()) return;
  engine::Transform& t = op->GetTransform();
  engine::Vector3 s = t.GetLocalScale();
  // Takes just the sign from flScale, so repeated calls don't toggle: scale (-2, 1, 1) with flip
  // (-1, 0, 1) stays (-2, 1, 1).
  for (int i = 0; i < 3; ++i) s[i] = std::fabs(s[i]) * (flScale[i] < 0 ? -1.0f : 1.0f);
  t.SetLocalScale(s);
}

}  // namespace DuduverudIzeriv

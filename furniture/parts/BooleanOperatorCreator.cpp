/*
 * Builds at most one cutter child for a part and fits it to a mesh or a box. The initialisers pick
 * a shape source, fill `boundSize`, call MakeOperator, which stores the handle, and finish in
 * UpdateBooleanSize, which reads that handle again. In the fit a mesh wins over a box. The manual
 * class gets its sources as arguments and keeps its own mesh handle, so its fit does not look at
 * `meshFilter_`.
 */
#include "furniture/parts/BooleanOperatorCreator.h"

#include "core/utils/UtilsObjectBounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/IFurnitureRoomObject.h"
#include "plan/boolean/BooleanOperator.h"

namespace DuduverudIzeriv {

namespace {

engine::Vector3 WorldSize(const engine::SceneObject& object) {
  return UtilsObjectBounds::CalculateGlobalBoundsOfObject(&object).size();
}

}  // namespace

/* CREATOR */

void BooleanOperatorCreator::OnCreate() {
  // The collider must be looked up first: InitBooleanOperator falls back on it when no mesh is
  // set.
  boxCollider = GetComponent<engine::BoxCollider>();
  InitBooleanOperator();
}

Boolean::BooleanOperator* BooleanOperatorCreator::MakeOperator(bool keepWorldScale) {
  engine::SceneObject* o = engine::SceneObject::Create("Boolean Operator");
  auto* op = o->AddComponent<Boolean::BooleanOperator>();
  engine::Transform& t = o->GetTransform();
  t.SetParent(&GetTransform(), keepWorldScale);
  t.SetLocalPosition(engine::Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  // Under a parent of scale 2, keeping the world scale leaves a cutter of world scale 1 at local
  // scale 0.5; otherwise local scale one lets it grow with the parent to 2.
  if (!keepWorldScale) t.SetLocalScale(engine::Vector3::One());
  boolOperator = op;
  return op;
}

// With neither source it returns before MakeOperator, so the handle stays empty and a later call
// can still make the cutter.
void BooleanOperatorCreator::InitBooleanOperator() {
  if (boolOperator.Exists()) return;
  if (meshFilter_.Exists())
    boundSize = WorldSize(GetSceneObject());
  else if (const engine::BoxCollider* bc = boxCollider.Get())
    boundSize = bc->GetSize();
  else
    return;
  Boolean::BooleanOperator* op = MakeOperator(true);
  op->ParentBooleanOperatorCreator = this;
  UpdateBooleanSize();
}

void BooleanOperatorCreator::BooleanUpdate(int layer, bool addSecondMaterial) {
  if (Boolean::BooleanOperator* op = boolOperator.Get()) op->BooleanUpdate(layer, addSecondMaterial);
}

void BooleanOperatorCreator::OnCloned(const engine::CloneMap& map) {
  meshFilter_ = map.Remap(meshFilter_);
  boxCollider = map.Remap(boxCollider);
  boolOperator = map.Remap(boolOperator);
}

// After a null mesh the next fit uses the box branch, with the size measured here.
void BooleanOperatorCreator::SetMesh(engine::MeshFilter* mesh) {
  if (Boolean::BooleanOperator* op = boolOperator.Get()) op->GetTransform().SetLocalScale(engine::Vector3::One());
  meshFilter_ = mesh;
  boundSize = WorldSize(GetSceneObject());
}

void BooleanOperatorCreator::SetBoxCollider(engine::BoxCollider* collider) {
  boxCollider = collider;
  if (collider) boundSize = collider->GetSize();
}

void BooleanOperatorCreator::UpdateBooleanSize() {
  Boolean::BooleanOperator* op = boolOperator.Get();
  if (!op) return;
  if (engine::MeshFilter* mf = meshFilter_.Get()) {
    op->SetMeshRenderer(mf);
    return;
  }
  op->SetCubeSize(boundSize);
  // The collider's centre is a world position and may lie off the pivot, so the world setter is
  // used here.
  if (const engine::BoxCollider* bc = boxCollider.Get())
    op->GetTransform().SetPosition(bc->GetBounds().center);
  else
    op->GetTransform().SetLocalPosition(engine::Vector3::Zero());
}

/* MANUAL CREATOR */

void BooleanOperatorCreatorManual::InitBooleanOperator(engine::MeshFilter* mf) {
  if (boolOperator.Exists()) return;
  targetMeshFilter_ = mf;
  if (mf)
    boundSize = WorldSize(GetSceneObject());
  else if (const engine::BoxCollider* bc = boxCollider.Get())
    boundSize = bc->GetSize();
  else
    return;
  MakeOperator(false);
  UpdateBooleanSize();
}

// A size of (1, 0.5, 2) with `lossyScale` (0.5, 2, 1) gives a box of (0.5, 1, 2). A null collider
// falls back to the mesh given earlier, and then no room object is searched for.
void BooleanOperatorCreatorManual::InitBooleanOperator(engine::BoxCollider* bc, const engine::Vector3& lossyScale) {
  if (boolOperator.Exists()) return;
  boxCollider = bc;
  if (bc)
    boundSize = engine::Vector3::Scale(lossyScale, bc->GetSize());
  else if (targetMeshFilter_.Exists())
    boundSize = WorldSize(GetSceneObject());
  else
    return;
  Boolean::BooleanOperator* op = MakeOperator(false);
  UpdateBooleanSize();
  if (!bc) return;
  for (engine::Component* c : bc->GetSceneObject().GetComponents<engine::Component>())
    if (auto* ro = dynamic_cast<IFurnitureRoomObject*>(c); ro && ro->IsAttachedRoomObject()) {
      // Only the first attached room object found takes the cutter.
      ro->SetBooleanOperatorComponent(op);
      break;
    }
}

void BooleanOperatorCreatorManual::UpdateBooleanSize() {
  Boolean::BooleanOperator* op = boolOperator.Get();
  if (!op) return;
  if (engine::MeshFilter* mf = targetMeshFilter_.Get()) {
    op->SetMeshRenderer(mf);
    return;
  }
  op->SetCubeSize(boundSize);
  if (const engine::BoxCollider* bc = boxCollider.Get()) op->GetTransform().SetPosition(bc->GetBounds().center);
}

}  // namespace DuduverudIzeriv

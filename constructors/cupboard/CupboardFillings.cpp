// The wardrobe fillings: multi-plank inserts, clothes rails, attached objects and hangers.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "constructors/cupboard/AttachedToPlankObject.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/PipeObject.h"
#include "constructors/cupboard/PlankObject.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Cupboard {

using engine::Vector3;

/* MULTI-PLANK INSERT */

float CupboardMultiPlanksObject::GetSquare() const {
  // Without a model the insert counts as one plank of its own width and length. With one, only
  // parts tagged as plank meshes that have a renderer count, so other parts of the model add no
  // area.
  engine::Transform* skin = SkinTrs();
  if (!skin) return Width() * Length();
  float sum = 0;
  for (engine::Transform* t : UtilsHierarchy::FindChildsWithTagRecursively(skin, kPlankMeshTag))
    if (const auto* r = t->GetSceneObject().GetComponent<engine::Renderer>()) sum += СalculatePlankBoundsSquare(r, t);
  return sum;
}

std::shared_ptr<Serialization::BoxObjectData> CupboardMultiPlanksObject::Serialize() {
  // The record's concrete type tells the kinds of object apart; the shared fields are filled in by
  // the two base helpers.
  auto data = std::make_shared<Serialization::CupboardMultiPlanksObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_CupboardInnerObject(*data);
  return data;
}

/* PIPE */

PipeObject::ClothesTransform::ClothesTransform(const engine::SceneObject* prefab, engine::Transform& parent) {
  // AddClothes checks the template before it gets here, so this guards other callers.
  if (!prefab) throw std::invalid_argument("PipeObject: the clothes template is missing");
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab);
  engine::Transform& t = copy->GetTransform();
  t.SetParent(&parent, false);
  // The copy must stand at zero, unturned and unscaled, before the pivot is measured, or the
  // offset would include its old pose.
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  t.SetLocalScale(Vector3::One());
  trs = &t;
  // The offset brings the pivot onto the rail: a hook at height 1.2 in the parent's space gives
  // -1.2 in y, so the clothes hang below it. Without a pivot the offset keeps its initial value.
  if (engine::Transform* pivot = UtilsHierarchy::FindChildWithTagRecursively(&t, kPivotTag))
    offset = t.GetLocalPosition() - parent.InverseTransformPoint(pivot->GetPosition());
}

void PipeObject::ClothesTransform::UpdatePosition(float localX) {
  if (engine::Transform* t = trs.Get()) t->SetLocalPosition(offset + Vector3(localX, 0, 0));
}

// Gives the clothes a neutral parent of their own. Until it exists AddClothes does nothing.
void PipeObject::OnCreate() {
  CupboardInnerObject::OnCreate();
  engine::SceneObject* root = engine::SceneObject::Create("ClothesRoot");
  engine::Transform& t = root->GetTransform();
  t.SetParent(&GetTransform(), false);
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  t.SetLocalScale(Vector3::One());
  clothesRoot = &t;
}

// A rail is round, so the larger of the two cross dimensions counts.
float PipeObject::Diameter() const { return std::max(Width(), Height()); }

// Sets both cross dimensions and keeps the length; going through SetScale also spreads the clothes
// again.
void PipeObject::SetDiameter(float value) { SetScale(value, value, Length()); }

void PipeObject::AddClothes(const engine::SceneObject* prefab) {
  engine::Transform* root = clothesRoot.Get();
  if (!prefab || !root) return;
  clothes.emplace_back(prefab, *root);
  // One more piece makes the step smaller, so all pieces move, not just the new one.
  SpreadClothes();
}

// The remaining pieces stay where they are until the next AddClothes or SetScale spreads them.
void PipeObject::RemoveLastClothes() {
  if (clothes.empty()) return;
  if (engine::Transform* t = clothes.back().trs.Get()) engine::Object::Destroy(&t->GetSceneObject());
  clothes.pop_back();
}

// Divides the rail into one more gap than there are pieces, so that none hangs at an end. Three
// pieces on a length of 1 give a step of 0.25 and stand at -0.25, 0 and 0.25.
void PipeObject::SpreadClothes() {
  if (clothes.empty()) return;
  const float L = Length();
  const float step = L / static_cast<float>(clothes.size() + 1);
  float x = -L / 2;
  for (ClothesTransform& c : clothes) {
    x += step;
    c.UpdatePosition(x);
  }
}

// The offered width and height are ignored: a rail keeps its diameter wherever it is placed.
void PipeObject::Place(const Vector3& localPos, float width, float height) {
  (void)width, (void)height;
  const float d = Diameter();
  CupboardInnerObject::Place(localPos, d, d);
}

void PipeObject::SetScale(float height, float length, float width) {
  CupboardInnerObject::SetScale(height, length, width);
  // Runs after the base call, because the spread reads the new length.
  SpreadClothes();
}

void PipeObject::Serialize_PipeObject(Serialization::PipeObjectData& data) const { data.diameter = Diameter(); }

std::shared_ptr<Serialization::BoxObjectData> PipeObject::Serialize() {
  auto data = std::make_shared<Serialization::PipeObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_CupboardInnerObject(*data);
  Serialize_PipeObject(*data);
  return data;
}

/* ATTACHED OBJECT */

void AttachedToPlankObject::SetLength(float value) {
  const Vector3 s = Size();
  SetScale(s.y, s.z, value);
}

void AttachedToPlankObject::StickToCupboardWalls(float stickOffset, float wallOffset) {
  CupboardArea* body = ParentCupboard();
  engine::Transform* bt = body ? body->Trs() : nullptr;
  if (!bt) return;
  const BoxArea::WallDistances d = body->GetWallDistances(RoomLocalBounds());
  float dx = 0, dy = 0;
  if (d.left < stickOffset)
    dx = wallOffset - d.left;
  else if (d.right < stickOffset)
    dx = d.right - wallOffset;
  if (d.bottom < stickOffset)
    dy = wallOffset - d.bottom;
  else if (d.top < stickOffset)
    dy = d.top - wallOffset;
  engine::Transform& t = GetTransform();
  // The shift is in the body's axes, while SetPosition takes world coordinates, so it is turned
  // first.
  t.SetPosition(t.GetPosition() + bt->TransformDirection(Vector3(dx, dy, 0)));
}

void AttachedToPlankObject::Place(const Vector3& localPos) {
  if (CupboardArea* body = ParentCupboard()) ReplaceParentContainer(body);
  PlaceInternal(localPos);
}

void AttachedToPlankObject::Place(const Vector3& localPos, float width, float height) {
  (void)width;
  const float W = Width();
  Vector3 pos = localPos;
  if (!CheckParentArea(pos)) {
    // A position outside the parent area is nudged 0.031 in from a nearby wall and read again
    // before obstacles are sought.
    StickToCupboardWalls(0.01f, 0.031f);
    GetSceneObject().SetActive(true);
    pos = LocalPosition();
  }
  // The two points are the obstacles on either side; the code below needs both.
  const std::vector<Vector3> p = GetBoxcastPointsToObstacles(pos, W, height, true);
  const Vector3 dir = (p[1] - p[0]).Normalized();
  // Applied before the next line, whose Height() must already be the new one for the half-height
  // offset.
  SetScale(height, W, Length());
  OnMoveToPosition(pos, p, dir * (Height() / 2));
  // An offset of 0 closes a remaining gap of less than 0.01 to the wall.
  StickToCupboardWalls(0.01f, 0);
}

void AttachedToPlankObject::OnMoveToPosition(const Vector3& localPos, const std::vector<Vector3>& p,
                                             const Vector3& dir) {
  // The object goes to the nearer obstacle, half its height away from it: for points at 0 and 1
  // and a height of 0.04 it stands at 0.02 or 0.98. The mirror turns it to that side. An exact tie
  // goes to the second point.
  if ((localPos - p[0]).SqrMagnitude() < (localPos - p[1]).SqrMagnitude()) {
    GetTransform().SetLocalPosition(p[0] + dir);
    SetMirror(-1);
  } else {
    GetTransform().SetLocalPosition(p[1] - dir);
    SetMirror(1);
  }
}

void AttachedToPlankObject::SetMirror(float sign) {
  // Kept in a field, so that OnSkinUpdated can apply it again to a model that is set later.
  mirror_ = sign;
  OnSkinUpdated();
}

void AttachedToPlankObject::OnSkinUpdated() {
  engine::Transform* skin = SkinTrs();
  if (!skin) return;
  ICupboardBoundContainer* c = ParentContainer();
  Vector3 s = skin->GetLocalScale();
  // Starting from the absolute value makes repeated calls harmless; multiplying the current sign
  // would flip the model each time. A container sign of -1 and a mirror of -1 cancel out to a
  // positive scale.
  s.x = std::fabs(s.x) * (c ? c->Sign() : 1.0f) * mirror_;
  skin->SetLocalScale(s);
}

std::shared_ptr<Serialization::BoxObjectData> AttachedToPlankObject::Serialize() {
  auto data = std::make_shared<Serialization::AttachedToPlankObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_CupboardInnerObject(*data);
  return data;
}

// A hanger takes the first obstacle point however near the second is, and leaves the mirror
// unchanged.
void HangerObject::OnMoveToPosition(const Vector3& localPos, const std::vector<Vector3>& p, const Vector3& dir) {
  (void)localPos;
  GetTransform().SetLocalPosition(p[0] + dir);
}

std::shared_ptr<Serialization::BoxObjectData> HangerObject::Serialize() {
  auto data = std::make_shared<Serialization::HangerObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_CupboardInnerObject(*data);
  return data;
}

}  // namespace DuduverudIzeriv::Cupboard

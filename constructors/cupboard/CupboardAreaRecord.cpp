// The wardrobe body's record, prices and baked model.
#include <algorithm>
#include <exception>
#include <string_view>
#include <typeinfo>

#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/doors/CDCDoorAnimation.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Cupboard {

using engine::SceneObject;
using engine::Transform;

namespace {

// A copy of `original` under `parent`, standing where the original stands.
SceneObject* CopyKeepingWorld(const SceneObject& original, Transform& parent) {
  // The copy is made beside the original first, because its copied local position means the same
  // place only under the same parent. A plank at local x 1 under a parent at x 5 stands at 6;
  // created straight under a root at 0 it would stand at 1.
  SceneObject* copy = SceneObject::Instantiate(original, original.GetTransform().GetParent());
  // Passing true keeps the world pose during the move, so the local values are recalculated for
  // the new parent.
  copy->GetTransform().SetParent(&parent, true);
  return copy;
}

// The components of this system (as against the engine's renderers, filters, colliders, bodies).
bool IsSystemComponent(const engine::Component& c) {
  // typeid on a reference gives the object's real class, and the namespace appears in its name
  // even when nested, as in Cupboard or Doors. The test depends on that spelling: renaming the
  // namespace means changing this text too.
  return std::string_view(typeid(c).name()).find("DuduverudIzeriv") != std::string_view::npos;
}

}  // namespace

/* RECORD */

std::shared_ptr<Serialization::BoxAreaData> CupboardArea::Serialize() { return SerializeCupboard(); }

// Walls and boxes are written in their array order and carry no key of their own, so that order is
// part of the record format: Deserialize hands entry i back to wall i or box i. Optional parts
// (doors, legs, materials) are written only if present and otherwise keep the record's defaults.
std::shared_ptr<Serialization::CupboardAreaData> CupboardArea::SerializeCupboard() {
  return BoxArea::Serialize<Serialization::CupboardAreaData>([this](Serialization::CupboardAreaData& data) {
    data.wallsWidth = wallsWidth;
    data.doorsOffset = doorsOffset;
    if (const Doors::CupboardDoorsConstuctor* doors = DoorsConstructor()) data.cdcData = doors->Serialize();
    data.walls.clear();
    for (const auto& w : walls_) data.walls.push_back(w->Serialize());
    data.boxes.clear();
    for (const auto& box : additionalBoxes_) data.boxes.push_back(box->Serialize());
    if (const Legs::CupboardLegsConstructor* legs = BottomSocle()) data.bottomSocle = legs->Serialize();
    if (wallsMaterial_) data.wallsMaterial = *wallsMaterial_;
    if (const BackWall* back = Back_Wall()) data.backWallMaterial = *back->matContainer;
  });
}

// The result is the base class's answer about the objects. A record that is not a CupboardAreaData
// stops after that base step and leaves walls, boxes, doors and materials as they are.
bool CupboardArea::Deserialize(const Serialization::BoxAreaData& data) {
  const bool objectsRead = BoxArea::Deserialize(data);
  const auto* cd = dynamic_cast<const Serialization::CupboardAreaData*>(&data);
  if (!cd) return objectsRead;
  wallsWidth = cd->wallsWidth;
  doorsOffset = cd->doorsOffset;
  if (Doors::CupboardDoorsConstuctor* doors = DoorsConstructor()) doors->Deserialize(&cd->cdcData);
  // A record never has more than five walls and two boxes; extra entries are ignored, so that a
  // damaged record still finishes its restore.
  if (cd->walls.size() > walls_.size())
    engine::Log::Error("CupboardArea: the record has " + std::to_string(cd->walls.size()) +
                       " walls; the entries after the fifth are ignored");
  // Both limits matter: a short record of three walls restores walls 0 to 2 and leaves 3 and 4
  // unchanged, while a long one cannot run past walls_.
  for (std::size_t i = 0; i < cd->walls.size() && i < walls_.size(); ++i) walls_[i]->Deserialize(cd->walls[i]);
  if (cd->boxes.size() > additionalBoxes_.size())
    engine::Log::Error("CupboardArea: the record has " + std::to_string(cd->boxes.size()) +
                       " side boxes; the entries after the second are ignored");
  for (std::size_t i = 0; i < cd->boxes.size() && i < additionalBoxes_.size(); ++i)
    additionalBoxes_[i]->Deserialize(cd->boxes[i]);
  if (Legs::CupboardLegsConstructor* legs = BottomSocle()) legs->Deserialize(cd->bottomSocle);
  UpdateAllObjects();
  if (wallsMaterial_) {
    // The container is restored first, since SetWallsMaterial is then given the material it holds.
    wallsMaterial_->Deserialize(&cd->wallsMaterial);
    SetWallsMaterial(wallsMaterial_->material.Get());
  }
  if (BackWall* back = Back_Wall()) back->matContainer->Deserialize(&cd->backWallMaterial);
  // Called last, so that a listener finds sizes, doors, legs and materials already restored.
  if (onDeserializeComplete) onDeserializeComplete(CupboardInnerObjects());
  return objectsRead;
}

/* PRICES */

float CupboardArea::CalculateInnerObjectsPrice() {
  // The wall material also prices the inner planks. Without one the factor is 1, so the price
  // equals the area.
  const float factor = wallsMaterial_ ? wallsMaterial_->Price() : 1.0f;
  float sum = 0;
  for (PlankObject* p : PlankObjects()) {
    // A hidden plank adds nothing to the sum and keeps the Price it had before.
    if (!p->GetSceneObject().ActiveInHierarchy()) continue;
    p->Price = p->GetSquare() * factor;
    sum += p->Price;
  }
  innerObjectsPrice = sum;
  return sum;
}

// Adds up the active body walls, the active walls of active side boxes, and the legs, then stores
// the sum for CachedPrice. A hidden box is skipped whole, whatever the flags of its own walls say.
float CupboardArea::CalculateOuterObjectsPrice() {
  float sum = 0;
  for (const auto& w : walls_)
    if (w->isActive) sum += w->GetPrice();
  for (const auto& box : additionalBoxes_) {
    if (!box->isActive) continue;
    for (const auto& w : box->walls)
      if (w->isActive) sum += w->GetPrice();
  }
  if (const Legs::CupboardLegsConstructor* legs = BottomSocle(); legs && legs->IsActive()) sum += legs->GetPrice();
  outerObjectsPrice = sum;
  return sum;
}

// Recalculates both halves, which also refreshes the two fields CachedPrice reads.
float CupboardArea::CalculateTotalPrice() {
  const float inner = CalculateInnerObjectsPrice();
  const float outer = CalculateOuterObjectsPrice();
  return inner + outer;
}

// Uses the sums of the last calculation without redoing them, so after a change of size or
// material one of the Calculate methods has to run first. 120.456 gives 120.46.
float CupboardArea::CachedPrice() const { return engine::Mathf::Round(innerObjectsPrice + outerObjectsPrice, 2); }

float CupboardArea::GetAllPlanksSquare() {
  float sum = 0;
  for (PlankObject* p : PlankObjects())
    if (p->GetSceneObject().ActiveInHierarchy()) sum += p->GetSquare();
  // SideWalls yields only PlankWall entries, so the body's back wall is not in this sum, whereas
  // the loop over a side box takes all its walls, the back included.
  for (PlankWall* w : SideWalls())
    if (w->isActive) sum += w->GetSquare();
  for (const auto& box : additionalBoxes_) {
    if (!box->isActive) continue;
    for (const auto& w : box->walls)
      if (w->isActive) sum += w->GetSquare();
  }
  return sum;
}

/* BAKE */

SceneObject* CupboardArea::BakeGeometry() {
  // The result takes the body's position and rotation but is not kept by the body; the caller gets
  // the only pointer returned here.
  SceneObject* result = SceneObject::Create("Cupboard_Geometry");
  Transform& rt = result->GetTransform();
  if (Transform* t = Trs()) {
    rt.SetPosition(t->GetPosition());
    rt.SetRotation(t->GetRotation());
  }
  if (const Doors::CupboardDoorsConstuctor* doors = DoorsConstructor(); doors && doors->GetSceneObject().ActiveSelf())
    doors->Bake(rt);
  for (const auto& w : walls_)
    if (w->isActive)
      if (const SceneObject* skin = w->GetSkinGO()) CopyKeepingWorld(*skin, rt);
  for (const auto& box : additionalBoxes_) {
    if (!box->isActive) continue;
    for (const auto& w : box->walls)
      if (w->isActive)
        if (const SceneObject* skin = w->GetSkinGO()) CopyKeepingWorld(*skin, rt);
  }
  if (Legs::CupboardLegsConstructor* legs = BottomSocle()) legs->BakeTo(rt);
  for (CupboardInnerObject* o : CupboardInnerObjects()) {
    if (!o->GetSceneObject().ActiveInHierarchy()) continue;
    // With a model present only the model is copied, so the inner object's own component stays out
    // of the result.
    if (Transform* skin = o->SkinTrs()) {
      CopyKeepingWorld(skin->GetSceneObject(), rt);
      continue;
    }
    if (!o->IsSerialized()) continue;
    // Its model is still to come: a copy of the object waits for it and then drops its box.
    SceneObject* copyGo = CopyKeepingWorld(o->GetSceneObject(), rt);
    auto* copy = copyGo->GetComponent<CupboardInnerObject>();
    if (!copy) continue;
    // Set before Deserialize, so that a model arriving during that call is caught as well. The
    // collider goes first because it is reached through `loaded`, which the next line destroys;
    // the scene object with its model stays.
    copy->onGameObjectLoaded = [](BoxObject* loaded) {
      if (!loaded) return;
      if (engine::BoxCollider* box = loaded->GetBoxCollider()) engine::Object::DestroyImmediate(box);
      engine::Object::DestroyImmediate(loaded);
    };
    copy->CopyFrom(o);
    copy->Deserialize(*o->serializedData);
  }
  // Colliders on a body, and those beside a BoxObject still waiting for its model, are kept; the
  // waiting copy removes its own in the callback above.
  for (engine::Collider* c : result->GetComponentsInChildren<engine::Collider>(true))
    if (!c->AttachedRigidbody() && !c->GetSceneObject().GetComponent<BoxObject>()) engine::Object::DestroyImmediate(c);
  std::vector<engine::Component*> scripts;
  for (engine::Component* c : result->GetComponentsInChildren<engine::Component>(true)) {
    if (dynamic_cast<engine::Transform*>(c) || dynamic_cast<engine::Collider*>(c)) continue;
    // A waiting BoxObject must survive this sweep, or its model would never be delivered.
    if (dynamic_cast<BoxObject*>(c) || dynamic_cast<Doors::CDCDoorAnimation*>(c)) continue;
    if (!IsSystemComponent(*c)) continue;
    scripts.push_back(c);
  }
  // Destroyed in a second pass, once the whole tree has been examined.
  for (engine::Component* c : scripts) engine::Object::DestroyImmediate(c);
  return result;
}

}  // namespace DuduverudIzeriv::Cupboard

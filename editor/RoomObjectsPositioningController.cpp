/*
 * Turns the pointer's position into a scene object by casting rays against chosen collider layers.
 * The masks combine the layers held by the plan manager with layers looked up by name, and each
 * pick takes one of them and climbs from the hit collider to the component it needs. Most state
 * lives elsewhere: the selection is read from the editor at each pick, while the overlap list and
 * the walk's mark stay on the controller. On a release, the main pick may step past the current
 * object to the one behind it, and the hit listing it calls opens or hides the overlap menu. A
 * choice in that menu goes back to the editor as a selection change.
 */
#include "editor/RoomObjectsPositioningController.h"

#include <algorithm>

#include "editor/GroupMembers.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

engine::SceneObject* HitObject(const engine::RaycastHit& hit) {
  engine::Collider* c = hit.GetCollider();
  return c ? &c->GetSceneObject() : nullptr;
}

// The nearest hit of the mask along the ray.
bool Nearest(const engine::Ray& ray, int mask, engine::RaycastHit& hit) {
  // An empty mask is a miss without a cast. ObjectMask() is empty while there is no plan manager,
  // so such picks simply find nothing.
  return mask != 0 && engine::Physics::Raycast(ray, hit, RoomObjectsPositioningController::kRayLength, mask);
}

}  // namespace

void RoomObjectsPositioningController::OnStart() {
  if (!cam.Exists()) cam = engine::Camera::GetMain();
  if (!roomManager.Exists()) {
    if (engine::World* world = engine::World::CurrentOrNull()) roomManager = world->FindObjectOfType<PlanManager>(true);
  }
}

/* MASKS */

int RoomObjectsPositioningController::Layer(const char* name) const { return engine::LayerMask::Bit(engine::LayerMask::NameToLayer(name)); }

// Without a plan manager the result is 0, and callers that add named layers keep just those:
// PickMask() then still covers Default and ComplexObject.
int RoomObjectsPositioningController::ManagerLayerMask(bool objects, bool constructing, bool areaBound) const {
  const PlanManager* m = roomManager.Get();
  if (!m) return 0;
  return (objects ? engine::LayerMask::Bit(m->ObjectsLayer()) : 0) | (constructing ? engine::LayerMask::Bit(m->ConstructingLayer()) : 0) |
         (areaBound ? engine::LayerMask::Bit(m->AreaBoundLayer()) : 0);
}

int RoomObjectsPositioningController::GetAllLayersMask() const {
  return ManagerLayerMask(true, true, true) | Layer("Default") | Layer("Plinth") | Layer("ComplexObject");
}
int RoomObjectsPositioningController::GetAllLayersMaskWhioutDefault() const {
  return ManagerLayerMask(true, true, true) | Layer("Plinth");
}
int RoomObjectsPositioningController::GetAllObjectsMask() const {
  return ManagerLayerMask(true, false, false) | Layer("Default") | Layer("Plinth");
}
int RoomObjectsPositioningController::GetAllObjectsMaskWhioutDefault() const {
  return ManagerLayerMask(true, false, false) | Layer("Plinth");
}
int RoomObjectsPositioningController::PickMask() const {
  return ManagerLayerMask(true, true, false) | Layer("Default") | Layer("ComplexObject");
}
int RoomObjectsPositioningController::ObjectMask() const { return ManagerLayerMask(true, true, false); }
int RoomObjectsPositioningController::SurfaceMask() const {
  return ManagerLayerMask(false, false, true) | Layer("Plinth");
}

/* PICKS */

RoomObject* RoomObjectsPositioningController::OwnerOf(const engine::RaycastHit& hit) {
  engine::SceneObject* o = HitObject(hit);
  return o ? o->GetComponentInParent<RoomObject>(true) : nullptr;
}

RoomObject* RoomObjectsPositioningController::EditorSelection() const {
  RoomTestGUI* editor = RoomTestGUI::inst();
  return editor ? editor->CurrentRoomObject.Get() : nullptr;
}

// Falls back to the main camera when the stored one is gone. With no camera at all it returns a
// ray from the origin looking forward, so callers need no separate check.
engine::Ray RoomObjectsPositioningController::PointerRay() const {
  const engine::Camera* c = cam.Get();
  if (!c) c = engine::Camera::GetMain();
  if (!c) return engine::Ray(engine::Vector3(), engine::Vector3::Forward());
  return c->ScreenPointToRay(engine::Input::MousePosition());
}

engine::SceneObject* RoomObjectsPositioningController::GetObjectByRaycast(int mask) const {
  engine::RaycastHit hit;
  if (!Nearest(PointerRay(), mask, hit)) return nullptr;
  engine::SceneObject* o = HitObject(hit);
  // A mesh collider may sit on a child part, so the hit is reported as the owning room object's
  // scene object. ProcessClickEvent2 compares this pointer with the candidate's own scene object,
  // and a child pointer would fail that test. Other colliders are reported as the exact object
  // hit.
  if (o && dynamic_cast<engine::MeshCollider*>(hit.GetCollider()))
    if (RoomObject* owner = OwnerOf(hit)) return &owner->GetSceneObject();
  return o;
}

RoomObject* RoomObjectsPositioningController::GetRoomObjectByRaycast(int mask, bool showMetrics) const {
  engine::RaycastHit hit;
  if (!Nearest(PointerRay(), mask, hit)) return nullptr;
  RoomObject* owner = OwnerOf(hit);
  if (owner && showMetrics) owner->ShowMetrics(true);
  return owner;
}

FurnitureController* RoomObjectsPositioningController::GetWallObjectByRaycast() const {
  engine::RaycastHit hit;
  if (!Nearest(PointerRay(), SurfaceMask(), hit)) return nullptr;
  engine::SceneObject* o = HitObject(hit);
  // Searches the parents too, so a hit on a child of the surface still finds it;
  // GetWallsByRaycast() accepts just a component on the hit object itself.
  return o ? o->GetComponentInParent<FurnitureController>(true) : nullptr;
}

FurnitureController* RoomObjectsPositioningController::GetWallsByRaycast() const {
  engine::RaycastHit hit;
  if (!Nearest(PointerRay(), SurfaceMask(), hit)) return nullptr;
  engine::SceneObject* o = HitObject(hit);
  return o ? o->GetComponent<FurnitureController>() : nullptr;
}

std::vector<engine::RaycastHit> RoomObjectsPositioningController::GetRoomObjectsHits(const engine::Ray& ray, int mask,
                                                                                     bool buttonUp) {
  std::vector<engine::RaycastHit> hits =
      mask != 0 ? engine::Physics::RaycastAll(ray, kRayLength, mask) : std::vector<engine::RaycastHit>();
  // A selected group keeps its own member menu from being replaced by a list of overlaps, so this
  // branch is skipped for it.
  if (hits.size() > 1 && !IsGroupObject(EditorSelection())) {
    std::vector<engine::Handle<RoomObject>> listed;
    for (const engine::RaycastHit& hit : hits)
      if (hit.GetCollider())
        if (RoomObject* owner = OwnerOf(hit)) listed.emplace_back(owner);
    // Widths 0.6, 2.0 and 1.2 are listed as 2.0, 1.2, 0.6. The front entry also places the menu,
    // at the corner of its world bounds. Equal widths keep the order of the hits.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
      return a->LocalBounds().size().x > b->LocalBounds().size().x;
    });
    currentMultiSelection = std::move(listed);
    if (!currentMultiSelection.empty() && buttonUp) {
      // Returning here keeps the list for the open menu. Falling through to the hide below clears
      // it, so a list outlives this call just on a release.
      ShowMenuObjectsSelection(currentMultiSelection.front()->WorldBoundsRightBottomCorner());
      return hits;
    }
  }
  HidMenuObjectsSelection();
  return hits;
}

RoomObject* RoomObjectsPositioningController::GetInsideRoomObjectByRaycast(int mask, bool showMetrics, bool buttonUp) {
  // Cleared on each pick, because ProcessClickEvent2 reads it right after the press to decide
  // whether a wall in front cancels the pick.
  currentRoomObjectRaycasted = false;
  const engine::Ray ray = PointerRay();
  RoomObject* selection = EditorSelection();
  engine::RaycastHit nearest;
  // With nothing selected there is no walk: the nearest hit wins. The listing is called for its
  // effect on the menu and its result is dropped.
  if (!selection && Nearest(ray, mask, nearest)) {
    GetRoomObjectsHits(ray, mask, buttonUp);
    return OwnerOf(nearest);
  }
  engine::RaycastHit own;
  // The ray sees just these two layers here, so a part of the selection keeps the selection even
  // when other objects stand before it.
  if (selection && Nearest(ray, Layer("ComplexObject") | Layer("SelectionObject"), own) && OwnerOf(own) == selection)
    return selection;
  engine::RaycastHit onDefault;
  const bool defaultHit = Nearest(ray, Layer("Default"), onDefault);
  // The walk starts from the reference. It is the selection, unless something on the Default layer
  // is hit: then it is that hit's owner, which may be null.
  RoomObject* reference = selection;
  if (defaultHit) {
    reference = OwnerOf(onDefault);
    // A complex object is returned whole, before any walk could step to something behind it.
    if (dynamic_cast<ComplexObject*>(reference)) return reference;
  }
  std::vector<engine::RaycastHit> hits = GetRoomObjectsHits(ray, mask, buttonUp);
  if (hits.size() == 1) return OwnerOf(hits.front());
  if (buttonUp) {
    // Front to back; the hit after the reference (wrapping to the front) is the next pick.
    std::stable_sort(hits.begin(), hits.end(), [&](const engine::RaycastHit& a, const engine::RaycastHit& b) {
      return (a.point - ray.origin).SqrMagnitude() < (b.point - ray.origin).SqrMagnitude();
    });
    RoomObject* result = nullptr;
    for (std::size_t i = 0; i < hits.size(); ++i) {
      // With hits A, B, C and reference B the pick is C; with reference C, index (2 + 1) % 3 = 0
      // gives A. A null reference matches nothing, so hits without an owner cannot start the walk.
      if (OwnerOf(hits[i]) != reference || !reference) continue;
      currentRoomObjectRaycasted = true;
      result = OwnerOf(hits[(i + 1) % hits.size()]);
      break;
    }
    // The reference is not on this ray, so the pick starts at the front.
    if (!result && !hits.empty()) result = OwnerOf(hits.front());
    if (result && showMetrics) result->ShowMetrics(true);
    return result;
  }
  // Outside a release nothing is stepped over, and an owner on the Default layer is preferred to a
  // nearer hit on the mask's other layers.
  if (defaultHit) return OwnerOf(onDefault);
  return Nearest(ray, mask, nearest) ? OwnerOf(nearest) : nullptr;
}

AttachedRoomObject* RoomObjectsPositioningController::RaycastAttachedRoomObject() const {
  const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(PointerRay(), kRayLength, Layer("Default"));
  if (hits.empty()) return nullptr;
  RoomObject* selection = EditorSelection();
  auto attachedOn = [](const engine::RaycastHit& h) -> AttachedRoomObject* {
    engine::SceneObject* o = HitObject(h);
    return o ? o->GetComponent<AttachedRoomObject>() : nullptr;
  };
  AttachedRoomObject* first = attachedOn(hits.front());
  if (!first) {
    if (hits.size() < 2) return nullptr;
    engine::SceneObject* o = HitObject(hits.front());
    // The second hit counts just when the first is the selected room object itself, so an attached
    // part can be reached through the body that covers it.
    if (o && selection && o->GetComponent<RoomObject>() == selection) return attachedOn(hits[1]);
    return nullptr;
  }
  // The root is the first room object above the attached part that is not itself attached.
  RoomObject* root = nullptr;
  for (engine::Transform* t = first->GetTransform().GetParent(); t && !root; t = t->GetParent()) {
    RoomObject* ro = t->GetSceneObject().GetComponent<RoomObject>();
    if (ro && !dynamic_cast<AttachedRoomObject*>(ro)) root = ro;
  }
  // A part is offered just while its root is selected; otherwise the click should reach the root
  // first. For a part attached to another attached part, the loop above passes both and stops at
  // the object that carries them.
  return root && root == selection ? first : nullptr;
}

bool RoomObjectsPositioningController::RayCastContainsObject(const engine::SceneObject* object) const {
  if (!object) return false;
  // Tests the whole ray on all layers, so an object hidden behind others counts. The match is on
  // the exact scene object; a hit on its child does not count.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(PointerRay(), kRayLength, engine::Physics::kAllLayers))
    if (HitObject(hit) == object) return true;
  return false;
}

/* THE OVERLAP MENU */

void RoomObjectsPositioningController::ShowMenuObjectsSelection(const engine::Vector3& position) {
  ObjectsToSelectMenuBase* menu = objectsToSelectMenu.Get();
  if (!menu || currentMultiSelection.empty()) return;
  // The callbacks capture a handle instead of `this`, because the menu may call them after the
  // controller is gone.
  const engine::Handle<RoomObjectsPositioningController> self(this);
  menu->SetFurnitures(
      currentMultiSelection,
      [self](RoomObject* o) {
        if (self.Exists()) self->OnSelectFromMultiObjects(o);
      },
      [self] {
        if (self.Exists()) self->HidMenuObjectsSelection();
      });
  menu->ActivateContextMenu(true);
  menu->Show();
  menu->SetPosition(position);
}

void RoomObjectsPositioningController::HidMenuObjectsSelection() {
  if (ObjectsToSelectMenuBase* menu = objectsToSelectMenu.Get()) {
    menu->Hide();
    menu->ActivateContextMenu(false);
  }
  // Cleared even without a menu, so no later ShowMenuObjectsSelection() can reopen an old list.
  currentMultiSelection.clear();
}

void RoomObjectsPositioningController::OnSelectFromMultiObjects(RoomObject* object) {
  if (!object) return;
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->OnChangeCurrentSelection(object, false);
}

void RoomObjectsPositioningController::ShowObjectsMultiSelections(const engine::Vector3& position,
                                                                  const std::vector<engine::Handle<RoomObject>>& objects,
                                                                  std::function<void()> ungroup,
                                                                  std::function<bool(RoomObject*)> removeOne,
                                                                  std::function<void()> saveToStore,
                                                                  std::function<void()> saveToFile) {
  if (objects.empty()) return;
  ObjectsToSelectMenuBase* menu = objectsToSelectMenu.Get();
  // Repeated calls for the group already shown leave the menu as it is, including the callbacks it
  // was given first.
  if (menu && menu->IsShown() && menu->ListedObjects() == objects) return;
  // Set before the call below, which takes its entries from this member and does nothing when it
  // is empty.
  currentMultiSelection = objects;
  ShowMenuObjectsSelection(position);
  if (!menu) return;
  menu->SetGroupCallbacks(std::move(ungroup), std::move(removeOne), std::move(saveToFile), std::move(saveToStore));
  menu->SetActiveUngroupObjectsButton(true);
}

}  // namespace DuduverudIzeriv

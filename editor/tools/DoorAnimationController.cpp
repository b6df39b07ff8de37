/*
 * Opens and closes a door model as tagged figures come and go. Each physics step, OnFixedUpdate
 * asks Overlapping what is in the door's zone, compares that with inside_ from the step before,
 * and calls OnTriggerExit for what left and OnTriggerEnter for what is new. Those handlers go by
 * tag: both tags drive the animation, while the character tag also switches the colliders of the
 * wall that holds the window.
 */
#include "editor/tools/DoorAnimationController.h"

#include <algorithm>
#include <exception>

#include "editor/tools/FurnitureAnimationCalls.h"
#include "editor/tools/IDoorTriggerReceiver.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "plan/PlanWallMono.h"
#include "scene/room/WindowObject.h"

namespace DuduverudIzeriv {

void DoorAnimationController::OnCreate() {
  animation_ = GetSceneObject().GetComponentInChildren<FurnitureAnimation>(true);
  StartTask(KeepIgnoreRaycastLayer());
  windowObject_ = GetSceneObject().GetComponentInParent<WindowObject>(true);
  // An unknown layer name gives a negative number, and the default index then stays.
  if (const int layer = engine::LayerMask::NameToLayer("Ignore Raycast"); layer >= 0) ignoreRaycastLayer_ = layer;
  collider_ = GetComponent<engine::Collider>();
  if (engine::Collider* c = collider_.Get()) c->SetTrigger(true);
}

engine::Task DoorAnimationController::KeepIgnoreRaycastLayer() {
  for (;;) {
    co_await engine::NextFrame();
    // Checked every frame, so a layer set by other code is put back on the next one.
    if (GetSceneObject().GetLayer() != ignoreRaycastLayer_) GetSceneObject().SetLayer(ignoreRaycastLayer_);
  }
}

void DoorAnimationController::Open() {
  if (FurnitureAnimation* a = animation_.Get()) FurnitureAnimationCalls::Open(*a);
}

void DoorAnimationController::Close() {
  if (FurnitureAnimation* a = animation_.Get()) FurnitureAnimationCalls::Close(*a);
}

WindowObject* DoorAnimationController::GetWindowObject() {
  if (windowObject_.IsNull() || !windowObject_.Exists())
    windowObject_ = GetSceneObject().GetComponentInParent<WindowObject>(true);
  return windowObject_.Get();
}

void DoorAnimationController::SetWallColliders(bool active) {
  WindowObject* window = GetWindowObject();
  if (!window) return;
  if (auto* wall = dynamic_cast<PlanWallMono*>(window->ParentWall())) wall->SetActiveMeshColliders(active);
}

void DoorAnimationController::OnTriggerEnter(engine::SceneObject& other) {
  try {
    if (other.CompareTag(palyerTag)) Open();
    if (!other.CompareTag(characterTag)) return;
    Open();
    // The door has been opened by now, so a model without a window still opens; only the wall and
    // the receivers are skipped.
    WindowObject* window = GetWindowObject();
    if (!window) return;
    SetWallColliders(true);
    for (IDoorTriggerReceiver* receiver : other.GetComponentsInChildren<IDoorTriggerReceiver>(true))
      receiver->OnDoorTriggerEnter(window);
  } catch (...) {
    // Catching here keeps one throwing receiver from stopping OnFixedUpdate before it has told the
    // other newcomers.
    engine::Log::Exception(std::current_exception(), "DoorAnimationController.OnTriggerEnter");
  }
}

void DoorAnimationController::OnTriggerExit(engine::SceneObject& other) {
  if (other.CompareTag(palyerTag)) Close();
  if (!other.CompareTag(characterTag)) return;
  Close();
  SetWallColliders(false);
}

std::vector<engine::SceneObject*> DoorAnimationController::Overlapping() const {
  std::vector<engine::SceneObject*> out;
  const engine::Collider* own = collider_.Get();
  // With the collider switched off the list is empty, so whatever was inside is reported as
  // leaving.
  if (!own || !own->IsActiveAndEnabled()) return out;
  const engine::Bounds zone = own->GetBounds();
  auto add = [&](engine::SceneObject& go) {
    if (go.GetTransform().IsChildOf(GetTransform())) return;
    // A figure with several colliders is listed once and so enters once.
    if (std::find(out.begin(), out.end(), &go) == out.end()) out.push_back(&go);
  };
  // The zone is the collider's axis-aligned box, hence the identity rotation. It grows as the door
  // turns: a 1 by 0.2 footprint at 45 degrees covers about 0.85 by 0.85.
  for (engine::Collider* c : engine::Physics::OverlapBox(zone.center, zone.extents, engine::Quaternion::Identity(),
                                                         engine::Physics::kAllLayers, engine::QueryTriggerInteraction::Collide))
    add(c->GetSceneObject());
  if (engine::World* world = engine::World::CurrentOrNull())
    for (engine::CharacterController* cc : world->FindObjectsOfType<engine::CharacterController>()) {
      if (!cc->IsActiveAndEnabled()) continue;
      // Bounds take full sizes: radius 0.3 and height 1.8 make a box of 0.6 by 1.8 by 0.6.
      const engine::Bounds figure(cc->WorldCenter(), engine::Vector3(cc->radius * 2, cc->height, cc->radius * 2));
      if (figure.Intersects(zone)) add(cc->GetSceneObject());
    }
  return out;
}

void DoorAnimationController::OnFixedUpdate() {
  std::vector<engine::Handle<engine::SceneObject>> now;
  for (engine::SceneObject* go : Overlapping()) now.emplace_back(go);
  std::vector<engine::Handle<engine::SceneObject>> before = std::move(inside_);
  inside_ = now;
  auto holds = [](const std::vector<engine::Handle<engine::SceneObject>>& list, const engine::SceneObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const auto& h) { return h.Get() == go; });
  };
  // Handles, not pointers: a handler may destroy what it is told about.
  for (const auto& h : before)
    if (engine::SceneObject* go = h.Get(); go && !holds(now, go)) OnTriggerExit(*go);
  // Entering comes after leaving, so when one figure steps out as another steps in, the door ends
  // up opening.
  for (const auto& h : now)
    if (engine::SceneObject* go = h.Get(); go && !holds(before, go)) OnTriggerEnter(*go);
}

}  // namespace DuduverudIzeriv

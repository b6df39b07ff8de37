/*
 * Turns a click into an animation toggle. OnUpdate stores the pointer at the press and, on a
 * release at the same spot, sends a ray from the AR camera, the set camera or the main one, in
 * that order. The object of the renderer it hits goes to Animate, which looks for a
 * FurnitureAnimation around it, lets MatchingTarget choose the part and plays it through
 * FurnitureAnimationCalls. Left Alt and currentRoomObjectOnly decide whether the hit must belong
 * to the editor's current room object.
 */
#include "editor/tools/AnimationRaycastController.h"

#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "editor/tools/FurnitureAnimationCalls.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRaycast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "scene/room/RoomObject.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

namespace {

bool LeftAlt() { return CustomInput::GetKey(engine::KeyCode::LeftAlt); }

}  // namespace

void AnimationRaycastController::OnCreate() {
  Singleton::OnCreate();
  // The provider holds a handle, so once this controller is gone it answers null instead of a
  // dangling pointer.
  Provider<IAnimationArCamera>::Set([handle = engine::Handle<AnimationRaycastController>(this)]() -> IAnimationArCamera* {
    return handle.Get();
  });
}

bool AnimationRaycastController::IsAlt() const { return !raycastWithAlt_ || LeftAlt(); }

void AnimationRaycastController::SetArCamera(engine::Camera* camera) {
  arCamera = camera;
  // This overwrites an earlier SetEnableBakedObjectsAnimation: a camera frees the click from the
  // selection, null ties it back.
  currentRoomObjectOnly = camera == nullptr;
}

engine::SceneObject* AnimationRaycastController::MatchingTarget(const FurnitureAnimation& animation,
                                                                const engine::SceneObject& go) {
  for (engine::SceneObject* target : FurnitureAnimationCalls::GetTargets(animation)) {
    if (!target) continue;
    // Where targets nest, the earlier one in the list wins, not the nearest.
    if (target == &go || go.GetTransform().IsChildOf(target->GetTransform())) return target;
  }
  return nullptr;
}

bool AnimationRaycastController::Animate(engine::SceneObject& go) {
  FurnitureAnimation* animation = go.GetComponentInParent<FurnitureAnimation>();
  // The hit mesh may sit beside the animation rather than under it, so the search restarts from
  // the room object; MatchingTarget still rejects a mesh outside the targets.
  if (!animation)
    if (RoomObject* owner = go.GetComponentInParent<RoomObject>())
      animation = owner->GetSceneObject().GetComponentInChildren<FurnitureAnimation>();
  if (!animation) return false;
  engine::SceneObject* target = MatchingTarget(*animation, go);
  if (!target) return false;
  // The target has to be set before the toggle, which reads it to know which parts to move.
  FurnitureAnimationCalls::SetTarget(*animation, target);
  FurnitureAnimationCalls::Toggle(*animation);
  return true;
}

bool AnimationRaycastController::CurrentObjectReady() const {
  const RoomTestGUI* editor = roomTestGUI.Exists() ? roomTestGUI.Get() : RoomTestGUI::inst();
  const RoomObject* current = editor ? editor->CurrentRoomObject.Get() : nullptr;
  return current && current->ReadyForRaycastAnimation;
}

bool AnimationRaycastController::BelongsToCurrentObject(const engine::SceneObject& go) const {
  const RoomTestGUI* editor = roomTestGUI.Exists() ? roomTestGUI.Get() : RoomTestGUI::inst();
  const RoomObject* current = editor ? editor->CurrentRoomObject.Get() : nullptr;
  if (!current || !current->ReadyForRaycastAnimation) return false;
  return go.GetComponentInParent<RoomObject>() == current;
}

void AnimationRaycastController::OnUpdate() {
  engine::Camera* camera = arCamera.Exists() ? arCamera.Get() : cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  const engine::Vector3 pointer = engine::Input::MousePosition();
  if (CustomInput::GetMouseButtonDown(0) && (!raycastWithAlt_ || LeftAlt())) pressPosition_ = pointer;
  if (!CustomInput::GetMouseButtonUp(0) || (raycastWithAlt_ && !LeftAlt())) return;
  // A move from (100, 200) to (101, 200) has length 1 and already counts as a drag.
  if ((pointer - pressPosition_).Magnitude() > 0.01f) return;
  if (!camera) return;
  // Nothing can open without Alt unless the selected piece is ready for it: no ray then.
  if (!LeftAlt() && currentRoomObjectOnly && !CurrentObjectReady()) return;
  engine::RendererHit hit;
  if (!engine::RendererRaycast::Raycast(camera->ScreenPointToRay(pointer), hit, 3.4028235e38f) || !hit.renderer) return;
  engine::SceneObject& g = hit.renderer->GetSceneObject();
  if (LeftAlt() || !currentRoomObjectOnly || BelongsToCurrentObject(g)) Animate(g);
}

}  // namespace DuduverudIzeriv

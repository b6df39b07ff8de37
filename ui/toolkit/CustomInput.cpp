/*
 * Passes input queries on to the engine only when the interface does not hold the pointer. Gate
 * makes that decision for the gated queries: desktops ask the event system, phones use a UI
 * raycast kept for one fixed step. All state is static and shared by every caller, including
 * movingTime, which key and button reads restart and the timed IsMouseMove advances.
 */
#include "ui/toolkit/CustomInput.h"

#include <cmath>

#include "core/utils/Utils.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Task.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"

namespace DuduverudIzeriv {
namespace {

engine::Vector2 PointerPosition() {
  if (Utils::IsMobile() && engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
  const engine::Vector3 m = engine::Input::MousePosition();
  return {m.x, m.y};
}

// Each axis is tested alone: a move of 0.03 on both axes does not pass a threshold of 0.04,
// although its diagonal is about 0.042.
bool MovedMore(float threshold) {
  return std::fabs(engine::Input::GetAxis("Mouse X")) > threshold ||
         std::fabs(engine::Input::GetAxis("Mouse Y")) > threshold;
}

engine::Task ClearLockLater() {
  co_await engine::WaitForSeconds(0.5f);
  CustomInput::globalLockInput = false;
}

}  // namespace

bool CustomInput::IsPointerOverUI() {
  engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
  if (!system) return true;
  if (Utils::IsMobile()) return IsPointerOverUIObject();
  return system->IsPointerOverGameObject();
}

bool CustomInput::IsPointerOverUIObject(std::string_view tag) {
  const float fixedTime = engine::Time::FixedTime();
  // Fixed time stays the same between fixed steps, so exact equality of the floats is enough to
  // recognise the same step. A tagged call skips this shortcut and raycasts again.
  if (tag.empty() && lastTimeMesureRaycast == fixedTime) return raycastOverUI;
  engine::SceneObject* hit = GetSelectedObject();
  lastTimeMesureRaycast = fixedTime;
  if (!hit || (!tag.empty() && hit->CompareTag(tag))) {
    lastSelectedObject.Reset();
    raycastOverUI = false;
    return false;
  }
  raycastOverUI = true;
  return true;
}

bool CustomInput::IsWheelOverUI() {
  if (!engine::ui::EventSystem::Current()) return true;
  engine::SceneObject* hit = GetSelectedObject();
  if (!hit) return false;
  // This test comes before the overlay test, so a scrolling list inside a view overlay still keeps
  // the wheel.
  if (engine::ui::GetEventHandler<engine::ui::IScrollHandler>(hit)) return true;
  // The walk starts at the hit itself and climbs to the root, so a tag on any ancestor is found.
  for (engine::SceneObject* o = hit; o;) {
    if (o->CompareTag(kViewOverlayTag)) return false;
    engine::Transform* parent = o->GetTransform().GetParent();
    o = parent ? &parent->GetSceneObject() : nullptr;
  }
  return true;
}

engine::SceneObject* CustomInput::GetSelectedObject() {
  // Cleared first, so that a raycast without a hit leaves null and not the object of an earlier
  // call.
  lastSelectedObject.Reset();
  if (!engine::ui::EventSystem::Current()) return nullptr;
  for (const engine::ui::RaycastResult& r : engine::ui::EventSystem::RaycastAll(PointerPosition())) {
    if (r.gameObject.Exists()) {
      lastSelectedObject = r.gameObject;
      break;
    }
  }
  return lastSelectedObject.Get();
}

engine::SceneObject* CustomInput::GetLastSelectedUIObject() {
  engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
  return system ? system->GetCurrentSelectedGameObject() : nullptr;
}

// Fills the cache as a raycast hit would, so an untagged raycast test in the same fixed step
// answers true without raycasting.
void CustomInput::BlockUiForThisFrame() {
  raycastOverUI = true;
  lastTimeMesureRaycast = engine::Time::FixedTime();
}

// True means blocked. Because disable is tested first, no raycast is made while it is set.
bool CustomInput::Gate() { return disable || IsPointerOverUI(); }

bool CustomInput::GetKeyDown(engine::KeyCode keyCode) {
  if (Gate()) return false;
  // The timer restarts on every read that passes the gate, whether or not the key went down.
  movingTime = 0;
  return engine::Input::GetKeyDown(keyCode);
}

bool CustomInput::GetKeyUp(engine::KeyCode keyCode) {
  if (Gate()) return false;
  movingTime = 0;
  return engine::Input::GetKeyUp(keyCode);
}

bool CustomInput::GetKey(engine::KeyCode keyCode) { return !Gate() && engine::Input::GetKey(keyCode); }

bool CustomInput::GetButtonDown(std::string_view button) {
  if (Gate()) return false;
  movingTime = 0;
  return engine::Input::GetButtonDown(button);
}

bool CustomInput::GetButtonUp(std::string_view button, bool checkPointerOverUI) {
  // Without the check the whole gate is skipped, disable included, so a release can be noticed
  // even over the interface.
  if (checkPointerOverUI && Gate()) return false;
  movingTime = 0;
  return engine::Input::GetButtonUp(button);
}

bool CustomInput::GetButton(std::string_view button, bool checkPointerOverUI) {
  if (checkPointerOverUI && Gate()) return false;
  return engine::Input::GetButton(button);
}

bool CustomInput::GetMouseButtonDown(int index) { return !Gate() && engine::Input::GetMouseButtonDown(index); }
bool CustomInput::GetMouseButtonUp(int index) { return !Gate() && engine::Input::GetMouseButtonUp(index); }
bool CustomInput::GetMouseButton(int index) { return !Gate() && engine::Input::GetMouseButton(index); }
float CustomInput::GetAxis(std::string_view axis) { return Gate() ? 0.0f : engine::Input::GetAxis(axis); }

// Looks at keyboard focus alone; neither disable nor the pointer's position matters here.
bool CustomInput::GetKeyboardKeyDown(engine::KeyCode keyCode) {
  if (GetLastSelectedUIObject()) return false;
  return engine::Input::GetKeyDown(keyCode);
}

bool CustomInput::IsSingleTouch(std::string_view buttonName, bool checkPointerOverUI) {
  if (checkPointerOverUI && Gate()) return false;
  if (!Utils::IsMobile()) return GetButton(buttonName, true);
  // On a phone exactly one touch is enough; with none or several, the left mouse button must be
  // held without the right.
  if (engine::Input::TouchCount() == 1) return true;
  return engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButton(1);
}

bool CustomInput::IsMouseMove() { return !Gate() && MovedMore(0.025f); }

bool CustomInput::IsMouseMoveEnough(float threshold) { return !Gate() && MovedMore(threshold); }

// A single argument is a time, not a distance; the distance is fixed at 0.05. IsMouseMoveEnough is
// the one that takes a distance.
bool CustomInput::IsMouseMove(float timeThreshold) { return IsMouseMove(0.05f, timeThreshold); }

bool CustomInput::IsMouseMove(float threshold, float timeThreshold) {
  // The timer grows before the gate, so time spent over the interface counts too, and two calls in
  // one frame add twice. With frames of 0.02 s each call adds 0.2, so a timeThreshold of 1 takes
  // about five calls.
  movingTime += engine::Time::DeltaTime() * 10.0f;
  if (Gate()) return false;
  if (movingTime < timeThreshold) return false;
  return MovedMore(threshold);
}

void CustomInput::ResetGlobalLock() {
  engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
  // The delayed task runs on the event system, so without an active one the lock is cleared at
  // once.
  if (!system || !system->GetSceneObject().ActiveInHierarchy()) {
    globalLockInput = false;
    return;
  }
  system->StartTask(ClearLockLater());
}

// Static values outlive a world, so without this a lock or a disable set in one would still hold
// in the next.
void CustomInput::ResetState() {
  disable = false;
  globalLockInput = false;
  movingTime = 0;
  lastTimeMesureRaycast = 0;
  raycastOverUI = false;
  lastSelectedObject.Reset();
}

}  // namespace DuduverudIzeriv

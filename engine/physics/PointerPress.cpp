/*
 * Turns a press of the primary button into OnPointerPress calls on the object under the pointer.
 * The router's input-phase hook reads the button state and passes the position to PressAt, which
 * casts a ray, resolves the collider to its target object and calls the handlers there. PressAt
 * can also be called directly, without a button press.
 */
#include "engine/physics/PointerPress.h"

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

PointerPressRouter& PointerPressRouter::Instance() {
  World& world = World::Current();
  if (PointerPressRouter* found = world.FindObjectOfType<PointerPressRouter>(true)) return *found;
  // The input system's hook has to be added before ours so that "went down" is this frame's.
  InputSystem::Instance();
  SceneObject* object = SceneObject::Create("PointerPressRouter", &world.GetPersistentScene());
  object->SetHideFlags(HideFlags::HideAndDontSave);
  return *object->AddComponent<PointerPressRouter>();
}

void PointerPressRouter::OnCreate() {
  hook_ = World::Current().AddPhaseHook(FramePhase::Input, [this] { OnInputPhase(); });
}

// The hook captures this, so it must be released before the router goes away.
void PointerPressRouter::OnDestroy() { hook_.Reset(); }

void PointerPressRouter::OnInputPhase() {
  const InputState& input = InputSystem::Instance().State();
  if (!input.GetMouseButtonDown(0)) return;
  const Vector3 p = input.MousePosition();
  PressAt(Vector2(p.x, p.y));
}

SceneObject* PointerPressRouter::PressTarget(const Collider& collider) {
  if (Rigidbody* body = collider.AttachedRigidbody()) return &body->GetSceneObject();
  return &collider.GetSceneObject();
}

SceneObject* PointerPressRouter::PressAt(const Vector2& screen) {
  Camera* camera = Camera::GetMain();
  if (!camera) return nullptr;
  RaycastHit hit;
  // The far clip plane limits the ray and the culling mask selects its layers, so a press does not
  // reach past the camera's view distance or onto layers it leaves out.
  if (!Physics::Raycast(camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0)), hit, camera->GetFarClipPlane(),
                        camera->GetCullingMask(), QueryTriggerInteraction::Ignore))
    return nullptr;
  Collider* collider = hit.GetCollider();
  if (!collider) return nullptr;
  SceneObject* target = PressTarget(*collider);
  // A handler may destroy its object or others: each is looked up again by handle.
  std::vector<Handle<Component>> handlers;
  // Handlers are gathered before any is called, so a component added during the press is not
  // called for it.
  for (const auto& c : target->Components())
    if (dynamic_cast<IPointerPressHandler*>(c.get())) handlers.emplace_back(c.get());
  Handle<SceneObject> pressed(target);
  for (const Handle<Component>& h : handlers) {
    Component* c = h.Get();
    // Checked right before each call, because an earlier handler may have destroyed or disabled
    // this one.
    if (!c || !c->IsActiveAndEnabled()) continue;
    dynamic_cast<IPointerPressHandler*>(c)->OnPointerPress();
  }
  // Null as well when a handler destroyed the pressed object.
  return pressed.Get();
}

}  // namespace engine

#pragma once
// A press of the primary pointer button (a mouse button or the first finger) on a collider,
// routed to the components of the object that collider belongs to.
//
// PointerPressRouter runs in the input phase of every frame, after the input state took the
// frame's events: when the button went down, it casts the main camera's ray through the pointer
// (the camera's culling mask, trigger colliders ignored, nearest hit) and calls OnPointerPress
// on every enabled component implementing IPointerPressHandler of the target object, in
// component order. The target is the object of the hit collider's attached body when it has one
// (a child collider presses the body's object), else the collider's own object. It lives on a
// hidden object of the persistent scene, made on first use (Instance). Main thread only.

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class SceneObject;

class IPointerPressHandler {
 public:
  virtual ~IPointerPressHandler() = default;
  virtual void OnPointerPress() = 0;
};

class PointerPressRouter final : public Component {
 public:
  PointerPressRouter() = default;
  PointerPressRouter(const PointerPressRouter&) = delete;
  // The router of the current world, made on first use (with the input system, whose frame step
  // must come first).
  static PointerPressRouter& Instance();

  // The object a press on `collider` goes to.
  static SceneObject* PressTarget(const Collider& collider);
  // Presses at a screen point (pixels, origin bottom left) now; the object that was pressed,
  // or null when the ray hits nothing or there is no main camera.
  SceneObject* PressAt(const Vector2& screen);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnInputPhase();
  Subscription hook_;
};

}  // namespace engine

#pragma once
// JoystickMoveController: the on-screen pad for walking in the first-person view. A press or drag
// on the pad turns the pointer's place into an angle clockwise from straight up (up 0, right 90,
// down 180, left 270) and the knob follows the pointer up to the pad's rim; releasing it centres
// the knob. The walking figures read the angle as one of eight directions through
// Provider<IJoystickMoveController>, which the scene's one hands. Uses the Singleton creation step.

#include "core/base/Singleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "views/IJoystickMoveController.h"

namespace engine::ui {
class RectTransform;
}

namespace DuduverudIzeriv {

class JoystickMoveController : public Singleton<JoystickMoveController>,
                               public IJoystickMoveController,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IDragHandler,
                               public engine::ui::IPointerUpHandler {
 public:
  engine::Handle<engine::ui::RectTransform> image;        // the pad; this object's own when absent
  engine::Handle<engine::ui::RectTransform> handleImage;  // the knob
  float imageExtens = 60;                                 // the knob's largest distance from the centre
  float angle = -1;                                       // degrees; -1 while released
  engine::Vector2 direction;
  engine::Vector3 realDirection;
  engine::Quaternion rotation = engine::Quaternion::Identity();
  engine::Vector2 center;

  MoveDirection GetDirection() const override { return DirectionOf(angle); }
  engine::Vector2 GetRealDirection();
  // The direction code of an angle (the bounds as the walking input has always taken them).
  static MoveDirection DirectionOf(float angleDegrees);
  // The pointer at this point of the pad's local space.
  void PressAt(engine::Vector2 local);
  void Release();

  void OnPointerDown(engine::ui::PointerEventData& data) override { Press(data); }
  void OnDrag(engine::ui::PointerEventData& data) override { Press(data); }
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Press(const engine::ui::PointerEventData& data);
  engine::ui::RectTransform* Pad() const;
};

}  // namespace DuduverudIzeriv

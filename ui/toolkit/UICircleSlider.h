#pragma once
// UICircleSlider: a ring with a handle for choosing an angle about the vertical axis (0 with
// the pointer straight above the centre, growing clockwise).
// Lifecycle: OnCreate, OnStart; pointer down, up and drag.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "ui/toolkit/UIEventTypes.h"

namespace DuduverudIzeriv {

class UICircleSlider : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IDragHandler {
 public:
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Image> handleImage;
  OnRotationUpdateEvent onRotationUpdate;
  // A slider is being pressed.
  static inline bool onPressed = false;

  const engine::Quaternion& Rotation() const { return _rotation; }
  // Degrees about the vertical axis; the handle stays where it is.
  void SetValue(float value);

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Vector2 _direction;
  engine::Vector2 _center;
  engine::Quaternion _rotation = engine::Quaternion::Identity();
  float _imageExtents = 0;
};

}  // namespace DuduverudIzeriv

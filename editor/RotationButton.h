#pragma once
// RotationButton: the on-screen control that turns the selected room object. A drag that starts
// on it reports, every frame, the angle −360 × (pointer x − start x) / (screen width / 2) rounded to
// two decimals; two further controls turn by a fixed step.
//
// Lifecycle: OnCreate takes the button's rectangle; OnUpdate (while enabled) ends the drag at the
// primary release and reports the angle while dragging; OnDisable clears `rotating`.

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"

namespace engine {
class Camera;
class SceneObject;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class RotationButton : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  std::function<void(float)> onRotation;  // the drag angle in degrees, every frame of a drag
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<engine::Camera> worldCamera;  // the main camera when not set
  bool rotating = false;
  // The ring of context buttons; the button keeps out of its rectangle.
  engine::Handle<engine::ui::RectTransform> circlePointer;
  float rotateStep = 15;
  std::function<void()> onStartRotation, onEndRotation;
  std::function<void(float)> onFixedRotation;
  bool useAdditionalButtons = false;
  std::vector<engine::Handle<engine::SceneObject>> additioanalRotateButtons;
  engine::Handle<engine::SceneObject> rotationButtonGraphic;

  // Starts a drag from a control; nothing without additional buttons.
  void Activate();
  void StartRotation();
  void Deactivate();
  void SetFromMousePosition(const engine::Vector2& screenPosition);
  // Places the button next to a world point (ignored while rotating).
  void SetPosition(const engine::Vector3& worldPoint);
  void RotateRight();
  void RotateLeft();
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  // The drag angle for a pointer travel of `dx` pixels on a screen `screenWidth` wide.
  static float DragAngle(float dx, float screenWidth);
  const engine::Vector2& DefaultPosition() const { return defaultPosition_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  // Runs `place` with the button under the canvas and anchored at (0, 0), then puts it back
  // under its parent keeping its place on the screen.
  void UnderCanvas(const std::function<void(engine::ui::RectTransform&)>& place);

  engine::Vector2 startMousePos_;
  engine::Vector2 defaultPosition_;
  engine::Handle<engine::ui::RectTransform> rect_;
};

}  // namespace DuduverudIzeriv

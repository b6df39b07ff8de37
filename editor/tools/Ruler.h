#pragma once
// Ruler: a tape measure for the 3D scene. While the component is enabled, a press of "Fire1" on
// a surface sets the first point, the drag moves the second, and two markers, a line and the
// distance in metres ("1,235m") are shown on the canvas. A release on a surface ends the
// measurement and switches the ruler off; a release over empty space keeps it shown.
// While a measurement is shown CustomInput::disable is set (so the camera and the editor do not
// follow the drag); the hide task clears it 0.5 s after it started. When the ruler is disabled,
// deactivated or destroyed in the middle, the lock is cleared at once, so input never stays off.
//
// Lifecycle: OnStart finds the canvas among the parents; OnUpdate measures; OnDisable and
// OnDestroy release the lock.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class SceneObject;
namespace ui {
class Canvas;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ToggleButton;

class Ruler : public engine::Component {
 public:
  static constexpr float kRayLength = 10000;
  static constexpr float kUnlockDelay = 0.5f;

  engine::Handle<engine::ui::RectTransform> point1, point2;
  engine::Handle<engine::ui::RectTransform> line;  // stretched along its height
  engine::Handle<engine::ui::Text> text;            // optional
  engine::Handle<engine::SceneObject> rulerGO;      // markers, line and label
  engine::Handle<ToggleButton> switcher;

  // Enables the component one frame later.
  void Show();
  void Hide();
  void ShowHide(bool show) { show ? Show() : Hide(); }

  bool Measuring() const { return point1Setted; }
  const engine::Vector3& Hit1() const { return hit1; }
  const engine::Vector3& Hit2() const { return hit2; }
  // The label of a distance: rounded to 3 decimals in the user culture, then "m".
  static std::string DistanceText(float meters);
  // The line's turn about the screen normal for the vector from marker 1 to marker 2 (degrees).
  static float LineAngle(const engine::Vector2& delta);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool PickPoint(engine::Vector3& point) const;
  void SetHitPoint();
  void UpdatePoint2();
  void UpdateGraphic(const engine::Vector3& wp1, const engine::Vector3& wp2);
  void UpdateLine();
  void StartHide();
  void ReleaseLock();
  static engine::Task ShowTask(engine::Handle<Ruler> self);
  static engine::Task HideTask(engine::Handle<Ruler> self);

  engine::Handle<engine::ui::Canvas> canvas;
  engine::Vector3 hit1, hit2;
  bool point1Setted = false;
  bool firstButtonDown = false;
  bool lockHeld_ = false;  // this ruler set CustomInput::disable
  bool hiding_ = false;    // the hide task disables the component itself
};

}  // namespace DuduverudIzeriv

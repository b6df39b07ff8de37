#pragma once
// ControlSensorView: the badge of a device one operates — a click (raised 0.25 s after the
// release unless a second click makes it a double click), a double click, a long press (1 s),
// a value drag while the plus/minus arrows show, and the arrows themselves. RGBSensorView adds a
// colour wheel sampled where the pointer clicks; HubSensorView is a colour badge. The gesture
// timers are tasks on the badge. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "smarthome/ui/SensorView.h"

namespace DuduverudIzeriv {

class ControlSensorView : public SensorView,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IEndDragHandler {
 public:
  static constexpr float kClickDelay = 0.25f;     // seconds from the release to onClick
  static constexpr float kLongPressDelay = 1.0f;  // seconds held down for onLongCLick

  engine::Handle<engine::SceneObject> changeValueArrows;
  engine::Event<> onClick;
  engine::Event<float, float> onDrag;  // the pointer's movement since the last drag event, pixels
  engine::Event<> onDoubleClick;
  engine::Event<> onLongCLick;
  engine::Event<> onPressUpButton;
  engine::Event<> onPressDownButton;
  bool _dragging = false;
  bool _longClickEvent = false;
  engine::TaskHandle _clickTask;
  engine::TaskHandle _longTask;
  std::vector<engine::Handle<ControlSensorView>> _multiControls;  // matched by object name
  // The parameter the controls act on; empty selects the sensor's main parameter.
  std::string CurrentViewParam;

  void SetActivePlusMinusButtons(bool active) override;
  void OnPressUpButton() { onPressUpButton(); }
  void OnPressDownButton() { onPressDownButton(); }
  // The "Up" and "Down" buttons under the arrows press this badge's arrows; a copy of a badge
  // wires its own buttons again (a copied listener would press the badge it was copied from).
  void WireArrows();

  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  virtual void OnEndDrag(engine::ui::PointerEventData& data) override;
  virtual void OnPointerDown(engine::ui::PointerEventData& data) override;
  virtual void OnPointerUp(engine::ui::PointerEventData& data) override;
  virtual void OnDoubleClick();
  virtual void OnLongClick();
  // Runs at once on a single click (the delayed onClick aside); nothing on a plain control.
  virtual void OnClick(engine::ui::PointerEventData& data) { (void)data; }

 protected:
  void OnUpdateParam(SensorModel::SensorParam* param) override;
  void OnCloned(const engine::CloneMap& map) override;
  bool ArrowsShown() const;
};

class RGBSensorView : public ControlSensorView {
 public:
  engine::Handle<engine::SceneObject> RootTextPanel;
  engine::Handle<engine::ui::Image> RGBimage;  // the colour wheel
  bool RGBsupported = true;
  engine::Event<const engine::Color&> onPickColor;
  bool _arrowsEnabled = false;

  void ShowRGBCircle();
  void HideRBGCircle();
  void SwtichRGBCircle();
  void PickColor(const engine::Color& color);
  void OnClickRGBImage(engine::ui::PointerEventData& data);
  // The wheel's colour under the screen point p, sampled bilinearly; false without a wheel
  // texture.
  bool GetColor(engine::Vector2 p, engine::Color& color) const;

  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnDoubleClick() override;
  void OnLongClick() override;
  void OnClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The wheel is the topmost UI object under the screen point.
  bool WheelUnderPointer(engine::Vector2 p) const;
};

class HubSensorView : public RGBSensorView {};

}  // namespace DuduverudIzeriv

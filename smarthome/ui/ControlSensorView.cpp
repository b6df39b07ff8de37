/*
 * Turns raw pointer events on a badge into gestures and, for the colour badge, into colours picked
 * from a wheel. The press starts a timer that a release or a drag can stop, and the click that
 * follows decides between a double click and a delayed single click. _longClickEvent and _dragging
 * carry what happened earlier in the gesture over to the click handler, which then drops that
 * click. The timers hold the badge through a handle, so one that runs out after the badge is
 * destroyed does nothing.
 */
#include "smarthome/ui/ControlSensorView.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "smarthome/model/sensors/SensorParam.h"

namespace DuduverudIzeriv {

namespace {
constexpr int kRightButtonPointerId = -2;
}  // namespace

/* CONTROL BADGE */

bool ControlSensorView::ArrowsShown() const {
  // Reads the arrows' own active flag, so a hidden parent does not count as hidden arrows; a badge
  // without arrows reports false.
  const engine::SceneObject* arrows = changeValueArrows.Get();
  return arrows && arrows->ActiveSelf();
}

void ControlSensorView::SetActivePlusMinusButtons(bool active) {
  if (engine::SceneObject* arrows = changeValueArrows.Get()) arrows->SetActive(active);
}

void ControlSensorView::OnPointerDown(engine::ui::PointerEventData&) {
  _longTask.Stop();
  // The lambda captures nothing and takes the handle as a parameter, because parameters are copied
  // into the coroutine's frame. A capture would live in the temporary closure, which is gone by
  // the time the wait ends.
  _longTask = StartTask([](engine::Handle<ControlSensorView> self) -> engine::Task {
    co_await engine::WaitForSeconds(kLongPressDelay);
    if (ControlSensorView* v = self.Get()) {
      v->OnLongClick();
      // The long click handlers may destroy the badge, so the handle is asked again before the
      // flag is written. The flag is set here and read by OnPointerClick on release.
      if (self.Exists()) v->_longClickEvent = true;
    }
  }(engine::Handle<ControlSensorView>(this)));
}

void ControlSensorView::OnPointerUp(engine::ui::PointerEventData&) {
  // A release after 0.4 s stops the timer before it fires; after 1.2 s the long click has already
  // run and _longClickEvent waits for the click.
  if (!_longTask.IsNull()) _longTask.Stop();
}

void ControlSensorView::OnDrag(engine::ui::PointerEventData& data) {
  MoveByDrag(data);
  // A drag that moves the badge is no long press either: held past a second, it would open the
  // colour wheel of a lamp being moved.
  if (m_editPositionMode) {
    _longTask.Stop();
    return;
  }
  // Without visible arrows the long press timer keeps running, so a slight slip of the finger does
  // not cancel it.
  if (!ArrowsShown()) return;
  _longTask.Stop();
  // Makes OnPointerClick ignore a click that arrives before OnEndDrag clears the flag.
  _dragging = true;
  onDrag(data.delta.x, data.delta.y);
}

void ControlSensorView::OnEndDrag(engine::ui::PointerEventData&) { _dragging = false; }

void ControlSensorView::OnPointerClick(engine::ui::PointerEventData& data) {
  SensorView::OnPointerClick(data);
  if (_dragging || data.pointerId == kRightButtonPointerId) return;
  // The first click left onClick pending for 0.25 s. If the second comes 0.1 s later with
  // clickCount 2, the double click is raised and the pending onClick is stopped. A clickCount of 3
  // lands here too and raises it again.
  if (data.clickCount >= 2) {
    OnDoubleClick();
    _clickTask.Stop();
    return;
  }
  if (_longClickEvent) {  // the release that ends a long press is not a click
    _longClickEvent = false;
    return;
  }
  // Restarting the delay leaves at most one onClick pending.
  _clickTask.Stop();
  _clickTask = StartTask([](engine::Handle<ControlSensorView> self) -> engine::Task {
    co_await engine::WaitForSeconds(kClickDelay);
    if (ControlSensorView* v = self.Get()) v->onClick();
  }(engine::Handle<ControlSensorView>(this)));
  // The immediate hook runs on this event, ahead of the delayed onClick, so it also runs for a
  // click that turns out to be the first half of a double click.
  OnClick(data);
}

void ControlSensorView::OnDoubleClick() { onDoubleClick(); }

void ControlSensorView::OnLongClick() { onLongCLick(); }

// Passes a parameter with its own controller on to the sub-badge whose object name equals the
// parameter's name. The first match takes it, and a parameter without a match is dropped, so
// renaming a sub-badge's object cuts it off.
void ControlSensorView::OnUpdateParam(SensorModel::SensorParam* param) {
  if (!param || !param->additionalController) return;
  for (const auto& h : _multiControls)
    if (ControlSensorView* sub = h.Get(); sub && sub->GetSceneObject().GetName() == param->name) {
      sub->UpdateParam(param);
      return;
    }
}

void ControlSensorView::WireArrows() {
  engine::SceneObject* arrows = changeValueArrows.Get();
  if (!arrows) return;
  const engine::Handle<ControlSensorView> self(this);
  for (const bool up : {true, false}) {
    engine::Transform* t = arrows->GetTransform().Find(up ? "Up" : "Down");
    auto* button = t ? t->GetSceneObject().GetComponent<engine::ui::Button>() : nullptr;
    if (!button) continue;
    // Clearing first lets this run again without one press raising the event twice. It also drops
    // whatever else listened to these buttons.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, up] {
      if (ControlSensorView* v = self.Get()) up ? v->OnPressUpButton() : v->OnPressDownButton();
    });
  }
}

void ControlSensorView::OnCloned(const engine::CloneMap& map) {
  SensorView::OnCloned(map);
  changeValueArrows = map.Remap(changeValueArrows);
  // Must follow the remap of changeValueArrows: before it, the handle still leads to the source
  // badge's buttons, and they would be rewired to this copy.
  WireArrows();
  for (auto& sub : _multiControls) sub = map.Remap(sub);
  // Replaced rather than stopped: the copy starts without timers, and a later Stop on it cannot
  // reach a gesture running on the source badge.
  _clickTask = engine::TaskHandle();
  _longTask = engine::TaskHandle();
}

/* COLOUR BADGE */

void RGBSensorView::ShowRGBCircle() {
  if (!RGBsupported) return;
  // Noted before the arrows are hidden, so HideRBGCircle can bring back what was there. Call this
  // with the wheel hidden: a second call in a row would note the arrows as hidden.
  _arrowsEnabled = ArrowsShown();
  SetActivePlusMinusButtons(false);
  if (engine::ui::Image* wheel = RGBimage.Get()) wheel->GetSceneObject().SetActive(true);
  if (engine::SceneObject* panel = RootTextPanel.Get()) panel->SetActive(false);
}

void RGBSensorView::HideRBGCircle() {
  if (!RGBsupported) return;
  if (_arrowsEnabled) SetActivePlusMinusButtons(true);
  if (engine::ui::Image* wheel = RGBimage.Get()) wheel->GetSceneObject().SetActive(false);
  if (engine::SceneObject* panel = RootTextPanel.Get()) panel->SetActive(true);
}

void RGBSensorView::SwtichRGBCircle() {
  const engine::ui::Image* wheel = RGBimage.Get();
  if (wheel && wheel->GetSceneObject().ActiveSelf()) HideRBGCircle();
  else ShowRGBCircle();
}

void RGBSensorView::PickColor(const engine::Color& color) {
  SetBackgroundColor(color);
  onPickColor(color);
}

bool RGBSensorView::WheelUnderPointer(engine::Vector2 p) const {
  const engine::ui::Image* wheel = RGBimage.Get();
  if (!wheel || !wheel->GetSceneObject().ActiveInHierarchy()) return false;
  const std::vector<engine::ui::RaycastResult> hits = engine::ui::EventSystem::RaycastAll(p);
  // The first hit counts as the topmost one, so an object lying over the wheel blocks picking.
  return !hits.empty() && hits.front().gameObject == &wheel->GetSceneObject();
}

bool RGBSensorView::GetColor(engine::Vector2 p, engine::Color& color) const {
  const engine::ui::Image* wheel = RGBimage.Get();
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!wheel || !camera || !wheel->GetSprite()) return false;
  auto* texture = dynamic_cast<engine::Texture2D*>(wheel->GetSprite()->GetTexture().Get());
  if (!texture) return false;
  const engine::ui::RectTransform& rt = wheel->GetRectTransform();
  engine::Vector3 corners[4];
  rt.GetWorldCorners(corners);
  // Corners 0 and 2 are opposite each other, so their mean is the centre wherever the pivot lies.
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const engine::Vector3 s = camera->WorldToScreenPoint(centre);
  // The wheel's size as it shows on the screen: on a world-space badge its rectangle's units are
  // not pixels.
  const engine::Rect onScreen = rt.GetScreenRect();
  const float w = onScreen.width, h = onScreen.height;
  if (w <= 0 || h <= 0) return false;
  // Position within the wheel as a fraction. With the centre at (400, 300) and a size of 200 by
  // 200, the point (450, 300) gives u = 0.75 and v = 0.5. Nothing is clamped, so OnClick first
  // checks that the pointer is on the wheel.
  const float u = (p.x - s.x + w / 2) / w, v = (p.y - s.y + h / 2) / h;
  // The sprite may fill just part of its texture: with uv.x 0.5 and uv.width 0.25, u = 0.75
  // samples at 0.6875.
  const engine::Rect uv = wheel->GetSprite()->GetUvRect();
  color = texture->GetPixelBilinear(uv.x + u * uv.width, uv.y + v * uv.height);
  return true;
}

void RGBSensorView::OnClickRGBImage(engine::ui::PointerEventData& data) { OnClick(data); }

void RGBSensorView::OnPointerClick(engine::ui::PointerEventData& data) {
  // A click on the wheel skips the gesture handling, so picking colours in quick succession does
  // not count as a double click and close the wheel.
  if (WheelUnderPointer(data.position)) {
    OnClick(data);
    return;
  }
  ControlSensorView::OnPointerClick(data);
}

void RGBSensorView::OnDoubleClick() {
  ControlSensorView::OnDoubleClick();
  SwtichRGBCircle();
}

void RGBSensorView::OnLongClick() {
  ControlSensorView::OnLongClick();
  SwtichRGBCircle();
}

void RGBSensorView::OnClick(engine::ui::PointerEventData& data) {
  // The base class calls this for single clicks beside the wheel too; those end here.
  if (!WheelUnderPointer(data.position)) return;
  engine::Color color;
  if (GetColor(data.position, color)) PickColor(color);
}

void RGBSensorView::OnCloned(const engine::CloneMap& map) {
  // Without these remaps the copy would open the wheel and hide the text of the badge it was
  // cloned from.
  ControlSensorView::OnCloned(map);
  RootTextPanel = map.Remap(RootTextPanel);
  RGBimage = map.Remap(RGBimage);
}

}  // namespace DuduverudIzeriv

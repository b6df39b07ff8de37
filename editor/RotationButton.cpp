/*
 * Turns a horizontal pointer drag into a rotation angle and moves the button along with the
 * pointer. A press or Activate starts the drag, OnUpdate reports the angle each frame, and the
 * primary release ends it. With additional buttons, Activate swaps them for the drag graphic and
 * Deactivate swaps them back. Positions are worked out in canvas units with the button briefly
 * moved under the canvas.
 */
#include "editor/RotationButton.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void RotationButton::OnCreate() { rect_ = engine::ui::RectTransform::Of(GetSceneObject()); }

float RotationButton::DragAngle(float dx, float screenWidth) {
  if (screenWidth <= 0) return 0;
  // Half a screen width is one full turn, and dragging right is negative: 100 pixels on a 1920
  // wide screen give 100 / 960 * -360 = -37.5.
  return engine::Mathf::Round(dx / (screenWidth * 0.5f) * -360.0f, 2);
}

void RotationButton::OnUpdate() {
  // The release is handled before the drag, so no angle is reported in the frame that ends it.
  // Deactivate runs on any primary release, even one without a drag.
  if (engine::Input::GetMouseButtonUp(0)) {
    if (rotating && onEndRotation) onEndRotation();
    rotating = false;
    if (useAdditionalButtons) Deactivate();
  }
  if (!rotating) return;
  const engine::Vector3 pointer = engine::Input::MousePosition();
  // The travel is measured from the start of the drag, not from the last frame, so listeners
  // receive a total angle and must not add the values up.
  const float angle = DragAngle(pointer.x - startMousePos_.x, static_cast<float>(engine::Screen::Width()));
  if (onRotation) onRotation(angle);
  SetFromMousePosition({pointer.x, pointer.y});
}

void RotationButton::OnDisable() { rotating = false; }

void RotationButton::OnPointerDown(engine::ui::PointerEventData&) { StartRotation(); }

void RotationButton::StartRotation() {
  // Set before onStartRotation runs, so a SetPosition call made from that callback is already
  // ignored.
  rotating = true;
  const engine::Vector3 pointer = engine::Input::MousePosition();
  startMousePos_ = {pointer.x, pointer.y};
  if (onStartRotation) onStartRotation();
}

void RotationButton::Activate() {
  if (additioanalRotateButtons.empty()) return;
  // Remembered before the button moves towards the pointer, as Deactivate puts it back here.
  if (rect_.Exists()) defaultPosition_ = rect_->GetAnchoredPosition();
  const engine::Vector3 pointer = engine::Input::MousePosition();
  SetFromMousePosition({pointer.x, pointer.y});
  if (rotationButtonGraphic.Exists()) rotationButtonGraphic->SetActive(true);
  SetEnabled(true);
  for (const auto& b : additioanalRotateButtons)
    if (b.Exists()) b->SetActive(false);
  StartRotation();
}

void RotationButton::Deactivate() {
  if (additioanalRotateButtons.empty()) return;
  for (const auto& b : additioanalRotateButtons)
    if (b.Exists()) b->SetActive(true);
  if (rotationButtonGraphic.Exists()) rotationButtonGraphic->SetActive(false);
  SetEnabled(false);
  // Undoes the drift towards the pointer that built up during the drag.
  if (rect_.Exists()) rect_->SetAnchoredPosition(defaultPosition_);
}

void RotationButton::UnderCanvas(const std::function<void(engine::ui::RectTransform&)>& place) {
  engine::ui::RectTransform* rect = rect_.Get();
  if (!rect) return;
  engine::Transform& t = GetTransform();
  engine::Transform* parent = t.GetParent();
  if (engine::ui::Canvas* c = canvas.Get()) t.SetParent(&c->GetTransform(), true);
  // With both anchors at the corner, the anchored position counts from the canvas origin, which is
  // what the place callbacks assume.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  place(*rect);
  t.SetParent(parent, true);
  // Changing parents while keeping the world placement can alter the local scale, so it is set
  // back to one.
  t.SetLocalScale({1, 1, 1});
}

void RotationButton::SetFromMousePosition(const engine::Vector2& p) {
  // A missing canvas or a scale factor of zero falls back to 1, which keeps the division below
  // valid.
  const float scale = canvas.Exists() && canvas->GetScaleFactor() > 0 ? canvas->GetScaleFactor() : 1;
  UnderCanvas([&](engine::ui::RectTransform& rect) {
    const engine::Vector2 current = rect.GetAnchoredPosition();
    const engine::Vector2 target = p / scale;
    // Eases towards the pointer: a frame of 0.02 s covers 20 % of the remaining way, and one of
    // 0.1 s or longer covers all of it.
    rect.SetAnchoredPosition(current + (target - current) * engine::Mathf::Clamp01(engine::Time::DeltaTime() * 10));
  });
}

void RotationButton::SetPosition(const engine::Vector3& w) {
  if (rotating) return;
  const engine::Camera* camera = worldCamera.Get();
  if (!camera) camera = engine::Camera::GetMain();
  UnderCanvas([&](engine::ui::RectTransform& rect) {
    engine::Vector2 size(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    if (engine::ui::Canvas* c = canvas.Get())
      if (auto* canvasRect = engine::ui::RectTransform::Of(c->GetSceneObject())) size = canvasRect->GetRect().size();
    if (camera) {
      const engine::Vector3 vp = camera->WorldToViewportPoint(w);
      // Viewport coordinates are fractions of the canvas: (0.5, 0.25) on 1920 x 1080 gives (960,
      // 270). Without a camera the button keeps its place.
      rect.SetAnchoredPosition({vp.x * size.x, vp.y * size.y});
    }
  });
  engine::Vector2 position = rect_.Exists() ? rect_->GetAnchoredPosition() : engine::Vector2();
  if (engine::ui::RectTransform* ring = circlePointer.Get()) {
    // Inside the ring's rectangle the button is pushed out by half its width.
    const engine::Rect r = ring->GetScreenRect();
    const float scale = canvas.Exists() && canvas->GetScaleFactor() > 0 ? canvas->GetScaleFactor() : 1;
    // The ring's rectangle is in screen pixels, so the position is scaled up for the test.
    const engine::Vector2 onScreen = position * scale;
    if (r.Contains(onScreen)) {
      const engine::Vector2 off = onScreen - r.center();
      // Converted back to canvas units: a ring 300 pixels wide at scale 1.5 gives 100. The push
      // acts on both axes, away from the centre, and an offset of exactly zero counts as positive.
      const float half = r.width / scale * 0.5f;
      position = position + engine::Vector2(off.x < 0 ? -half : half, off.y < 0 ? -half : half);
      if (rect_.Exists()) rect_->SetAnchoredPosition(position);
    }
  }
  defaultPosition_ = position;
}

void RotationButton::RotateRight() {
  if (onFixedRotation) onFixedRotation(rotateStep);
}

void RotationButton::RotateLeft() {
  if (onFixedRotation) onFixedRotation(-rotateStep);
}

}  // namespace DuduverudIzeriv

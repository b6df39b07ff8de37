/*
 * Measures between two surface points picked under the mouse. point1Setted drives it all: "Fire1"
 * edges flip it, and while it is set every update moves the second point, redraws the markers and
 * holds the input lock. Once it is cleared with the group still shown, OnUpdate starts the hide
 * task, which disables the component and lets go of the lock after a delay. Buttons and pointer
 * are read from engine::Input because the ruler itself disables CustomInput and must still see the
 * release.
 */
#include "editor/tools/Ruler.h"

#include <cmath>

#include "core/utils/UIExtensions.h"
#include "engine/core/NumberFormat.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

std::string Ruler::DistanceText(float meters) {
  return engine::NumberFormat::ToText(engine::Mathf::Round(meters, 3)) + "m";
}

// Measured from the up axis because the line is stretched along its height: (0, 10) gives 0, (10,
// 0) gives -90 and (-10, 0) gives 90.
float Ruler::LineAngle(const engine::Vector2& d) { return std::atan2(-d.x, d.y) * engine::Mathf::kRad2Deg; }

void Ruler::Show() { StartTask(ShowTask(engine::Handle<Ruler>(this))); }

void Ruler::Hide() { StartHide(); }

engine::Task Ruler::ShowTask(engine::Handle<Ruler> self) {
  co_await engine::NextFrame();
  if (self.Exists()) self->SetEnabled(true);
}

void Ruler::StartHide() { StartTask(HideTask(engine::Handle<Ruler>(this))); }

engine::Task Ruler::HideTask(engine::Handle<Ruler> self) {
  if (engine::SceneObject* group = self->rulerGO.Get(); group && group->ActiveSelf()) group->SetActive(false);
  if (self->IsEnabled()) {
    // SetEnabled(false) leads to OnDisable, which would release the lock at once; the flag holds
    // it back so that the lock lasts until the delay is over.
    self->hiding_ = true;
    self->SetEnabled(false);
    self->hiding_ = false;
    if (ToggleButton* toggle = self->switcher.Get()) toggle->SetIsOn(false);
  }
  // Cleared also when the task is stopped early (the object deactivated or destroyed).
  struct Unlock {
    engine::Handle<Ruler> ruler;
    ~Unlock() {
      CustomInput::disable = false;
      if (Ruler* r = ruler.Get()) r->lockHeld_ = false;
    }
  } unlock{self};
  co_await engine::WaitForSeconds(kUnlockDelay);
}

void Ruler::OnStart() {
  if (!canvas.Exists()) canvas = GetComponentInParent<engine::ui::Canvas>(true);
}

void Ruler::ReleaseLock() {
  // Only a lock this ruler took is released, so disabling an idle ruler leaves
  // CustomInput::disable as it is.
  if (!lockHeld_) return;
  lockHeld_ = false;
  CustomInput::disable = false;
}

void Ruler::OnDisable() {
  if (!hiding_) ReleaseLock();
}

void Ruler::OnDestroy() { ReleaseLock(); }

bool Ruler::PickPoint(engine::Vector3& point) const {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit, kRayLength, -1))
    return false;
  point = hit.point;
  return true;
}

// Works as a toggle for press and release alike, and a miss changes nothing. After a release over
// empty space the measurement therefore goes on, and the next press on a surface ends it.
void Ruler::SetHitPoint() {
  engine::Vector3 p;
  if (!PickPoint(p)) return;
  if (point1Setted) {
    point1Setted = false;
    return;
  }
  hit1 = p;
  point1Setted = true;
}

void Ruler::UpdatePoint2() {
  engine::Vector3 p;
  // On a miss the second point stays at the last surface hit.
  if (PickPoint(p)) hit2 = p;
}

void Ruler::OnUpdate() {
  if (engine::Input::GetButtonDown("Fire1")) {
    firstButtonDown = true;
    SetHitPoint();
  }
  if (engine::Input::GetButtonUp("Fire1")) {
    // A release whose press this ruler did not see, such as one begun before it was enabled, must
    // not count as a point.
    if (!firstButtonDown) return;
    firstButtonDown = false;
    SetHitPoint();
  }
  if (point1Setted) {
    if (engine::SceneObject* group = rulerGO.Get()) group->SetActive(true);
    UpdatePoint2();
    UpdateGraphic(hit1, hit2);
    CustomInput::disable = true;
    lockHeld_ = true;
  } else if (engine::SceneObject* group = rulerGO.Get(); group && group->ActiveSelf()) {
    StartHide();
  }
}

void Ruler::UpdateGraphic(const engine::Vector3& wp1, const engine::Vector3& wp2) {
  if (const engine::ui::Canvas* c = canvas.Get()) {
    const engine::Camera* camera = engine::Camera::GetMain();
    if (engine::ui::RectTransform* p1 = point1.Get()) p1->SetAnchoredPosition(UIExtensions::WorldToCanvas(*c, wp1, camera));
    if (engine::ui::RectTransform* p2 = point2.Get()) p2->SetAnchoredPosition(UIExtensions::WorldToCanvas(*c, wp2, camera));
  }
  if (engine::ui::Text* label = text.Get()) label->SetText(DistanceText((wp2 - wp1).Magnitude()));
  // Must come after the markers are placed, as the line is computed from their anchored positions.
  UpdateLine();
}

void Ruler::UpdateLine() {
  engine::ui::RectTransform* l = line.Get();
  const engine::ui::RectTransform* p1 = point1.Get();
  const engine::ui::RectTransform* p2 = point2.Get();
  if (!l || !p1 || !p2) return;
  const engine::Vector2 a = p1->GetAnchoredPosition();
  const engine::Vector2 b = p2->GetAnchoredPosition();
  const engine::Vector2 d = b - a;
  // Markers at (0, 0) and (30, 40) put the line at (15, 20) with height 50 and a turn of about -37
  // degrees; its width is kept.
  l->SetAnchoredPosition((a + b) * 0.5f);
  l->GetTransform().SetLocalEulerAngles({0, 0, LineAngle(d)});
  l->SetSizeDelta({l->GetSizeDelta().x, d.Magnitude()});
}

}  // namespace DuduverudIzeriv

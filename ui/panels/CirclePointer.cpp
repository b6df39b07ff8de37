/*
 * Runs a ring of action buttons around a point in the scene and a separate row of handle buttons.
 * Set turns a mask of flags into the ordered list currentButtons_; Show switches that list on and
 * grows the ring, SetPosition places it clear of canvas edges and fixed panels, and Hide shrinks
 * it back and switches the list off at the end. The ring's local scale doubles as its state:
 * exactly zero means not shown. Set has to come before Show, and SetPosition after it, because
 * placing measures the active buttons.
 */
#include "ui/panels/CirclePointer.h"

#include <algorithm>

#include "core/utils/UIExtensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/TooltipItem.h"

namespace DuduverudIzeriv {

namespace {

using B = CircleButtons;

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

bool IsZero(const engine::Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Searches inactive children too, since a button may be bound while it is switched off. An empty
// action leaves the button with no listener.
void Bind(engine::SceneObject& object, std::function<void()> action) {
  engine::ui::Button* button = object.GetComponentInChildren<engine::ui::Button>(true);
  if (!button) return;
  button->onClick.RemoveAllListeners();
  if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace

/* HANDLE BUTTONS */

void CustomHandleButtons::SetEnableScale(bool enable) {
  SetActive(scaleButton, enable);
  SetActive(scalePointsButton, enable);
}

void CustomHandleButtons::SetEnableRotation(bool enable) { SetActive(rotationButton, enable); }

void CustomHandleButtons::SetEnableFreeMovement(bool enable) { SetActive(freeMovementButton, enable); }

// Reads the buttons' own active flags, not their visibility on screen, so Set can ask while the
// whole row is still hidden.
bool CustomHandleButtons::IsAllButtonDisabled() const {
  for (const auto* b : {&scaleButton, &rotationButton, &freeMovementButton, &scalePointsButton})
    if (b->Exists() && b->Get()->ActiveSelf()) return false;
  return true;
}

void CustomHandleButtons::Show() {
  GetSceneObject().SetActive(true);
  if (engine::SceneObject* free = freeMovementButton.Get())
    if (auto* toggle = free->GetComponentInChildren<engine::ui::Toggle>(true)) toggle->SetIsOn(true);
  // The row lays out the buttons the selection allows now, side by side, not at the next pass
  // (until then they all lay at one place, the last over the others).
  if (engine::SceneObject* any = freeMovementButton.Get())
    if (engine::Transform* row = any->GetTransform().GetParent())
      if (auto* rect = engine::ui::RectTransform::Of(row->GetSceneObject()))
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void CustomHandleButtons::Hide() { GetSceneObject().SetActive(false); }

bool CustomHandleButtons::IsShown() const { return GetSceneObject().ActiveSelf(); }

void CustomHandleButtons::SetPosition(const engine::Vector3& worldPos, CustomHandleOffsetType offsetType) {
  offsetType_ = offsetType;
  engine::ui::Canvas* c = canvas.Get();
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  if (!c || !rect) return;
  engine::Vector2 point = UIExtensions::WorldToCanvas(*c, worldPos, worldCamera.Get());
  if (offsetType == CustomHandleOffsetType::Top) offset = offsetTop;
  if (offsetType == CustomHandleOffsetType::Bottom) offset = offsetBottom;
  point = point + offset;
  const engine::Rect size = rect->GetRect();
  rect->SetAnchoredPosition(UIExtensions::ClampWithCanvas(*c, point, {size.width * 5, size.height * 5}));
}

/* THE RING */

CircleButtons CirclePointer::SlotFlag(int slot) {
  // The index is the slot number shared by buttons, SlotName and kRingOrder, so the entries here
  // and in kNames must stay in the same order.
  static constexpr B kFlags[kSlots] = {
      B::Delete,         B::Settings,     B::Animation,    B::SelectComplexObject, B::Light,
      B::FreeMovement,   B::Edit,         B::View,         B::Copy,                B::ShowHide,
      B::WallDevider,    B::FlipX,        B::FlipZ,        B::StickAlignLeft,      B::StickAlignRight,
      B::ARButton,       B::BendWallButton, B::EnableSensorsManager, B::MaterialButton, B::AdditionalPartsButton,
      B::GroupObjects,   B::UngroupObjects};
  return slot >= 0 && slot < static_cast<int>(kSlots) ? kFlags[slot] : B::None;
}

const char* CirclePointer::SlotName(int slot) {
  static constexpr const char* kNames[kSlots] = {
      "DeleteButton", "SettingsButton", "AnimationPanel", "SelectComplexObjectButton", "LightButton",
      "CustomMoveButton", "EditButton", "ViewButton", "CopyButton", "ShowHide", "DeviderButton", "FlipX", "FlipZ",
      "StickAlignLeft", "StickAlignRight", "ArButton", "BendWall", "SensorsManagerButton", "MaterialButton",
      "AdditionalPartsButton", "Group", "Ungroup"};
  return slot >= 0 && slot < static_cast<int>(kSlots) ? kNames[slot] : "";
}

void CirclePointer::Relayout() {
  // The buttons shown go round the ring now, not at the next layout pass.
  if (engine::Transform* parent = activeButtonsParent.Get())
    if (auto* rect = engine::ui::RectTransform::Of(parent->GetSceneObject()))
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

engine::ui::RectTransform* CirclePointer::Rect() const { return engine::ui::RectTransform::Of(GetSceneObject()); }

void CirclePointer::OnCreate() {
  Singleton<CirclePointer>::OnCreate();
  // The scale at creation is the closed scale that Hide, ForceHide and StopTween return to;
  // IsShown reports the ring as hidden after them only if it is zero.
  baseSize_ = GetTransform().GetLocalScale();
}

void CirclePointer::OnStart() {
  const engine::Handle<CirclePointer> self(this);
  if (CustomHandleButtons* handles = customHandleButtons.Get())
    handles->onHide.Add([self] {
      if (self.Exists()) self->OnHideHandlesButtons();
    });
}

void CirclePointer::Set(int flags) {
  circleButtons_ = flags;
  const auto has = [flags](B b) { return (flags & static_cast<int>(b)) != 0; };
  // 1.
  for (const auto& slot : buttons)
    if (engine::SceneObject* o = slot.Get()) {
      o->SetActive(false);
      if (engine::Transform* parent = inactiveButtonsParent.Get()) o->GetTransform().SetParent(parent, false);
    }
  currentButtons_.clear();
  // 2. Slot 5 is the positioning button: there when a handle button is.
  bool positioning = has(B::Scale) || has(B::Rotation) || has(B::FreeMovement);
  if (CustomHandleButtons* handles = customHandleButtons.Get()) {
    handles->SetEnableScale(has(B::Scale));
    handles->SetEnableRotation(has(B::Rotation));
    handles->SetEnableFreeMovement(has(B::FreeMovement));
    // Asked after the three calls above, and it overrides the flags: Scale alone, with neither
    // scale object assigned, leaves positioning false.
    positioning = !handles->IsAllButtonDisabled();
  }
  if (buttons.size() > 5)
    if (engine::SceneObject* move = buttons[5].Get()) move->SetActive(positioning);
  // 3.
  for (int slot : kRingOrder) {
    if (static_cast<std::size_t>(slot) >= buttons.size()) continue;
    engine::SceneObject* o = buttons[static_cast<std::size_t>(slot)].Get();
    if (!o) continue;
    const bool chosen = slot == 5 ? positioning : has(SlotFlag(slot));
    // Chosen buttons are listed here but stay inactive until Show; slot 5 has already been
    // switched on above.
    if (chosen) currentButtons_.push_back(o);
  }
  // 4.
  SetActive(rotationButton, has(B::Rotation));
  // 5.
  for (int slot : {20, 21})
    if (static_cast<std::size_t>(slot) < buttons.size() && has(SlotFlag(slot)))
      if (engine::SceneObject* o = buttons[static_cast<std::size_t>(slot)].Get()) currentButtons_.push_back(o);
  // 6. and 7.
  for (engine::SceneObject* o : currentButtons_) {
    if (engine::Transform* parent = activeButtonsParent.Get()) {
      o->GetTransform().SetParent(parent, false);
      // Moving each to the end in list order makes the sibling order follow the list, with the
      // group buttons last.
      o->GetTransform().SetAsLastSibling();
    }
    o->GetTransform().SetLocalScale({1, 1, 1});
    auto* tip = o->GetComponent<TooltipItem>();
    if (!tip) continue;
    tip->offset = {0, toolTipOffset, 0};
    tip->delay = 0;
    tip->useMousePostion = false;
    tip->anchorPoint = engine::Handle<engine::Transform>(&o->GetTransform());
  }
  Relayout();
  // 8.
  ShowExtraButtons();
}

void CirclePointer::ShowExtraButtons() {
  const auto has = [this](B b) { return (circleButtons_ & static_cast<int>(b)) != 0; };
  SetActive(hobsButton, has(B::Hobs));
  SetActive(ovensButton, has(B::Ovens));
  SetActive(sinksButton, has(B::Sinks));
}

// Needed when a closed ring is shown again without a new Set: DeactivateCurrent keeps the list,
// from which Show brings the buttons back, but the rotation button is not in it.
void CirclePointer::ShowAdditionalButtons() {
  SetActive(rotationButton, (circleButtons_ & static_cast<int>(B::Rotation)) != 0);
  ShowExtraButtons();
}

void CirclePointer::DeactivateCurrent() {
  for (engine::SceneObject* o : currentButtons_) o->SetActive(false);
  SetActive(rotationButton, false);
}

bool CirclePointer::IsShown() const { return !IsZero(GetTransform().GetLocalScale()); }

void CirclePointer::Show() {
  if (tween_) tween_->Kill();
  // Tiny but not zero: IsShown would take zero as hidden and SetPosition would then refuse to
  // place the ring, and ButtonsBox could not divide the scale out.
  GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
  for (engine::SceneObject* o : currentButtons_) o->SetActive(true);
  Relayout();
  tween_ = engine::tween::Scale(GetTransform(), scaleSize, animationDuration);
}

void CirclePointer::Hide() {
  // Done before the test, so the handle row closes even when the ring is already hidden.
  if (CustomHandleButtons* handles = customHandleButtons.Get()) handles->Hide();
  if (!IsShown()) return;
  if (tween_) tween_->Kill();
  tween_ = engine::tween::Scale(GetTransform(), baseSize_, animationDuration);
  const engine::Handle<CirclePointer> self(this);
  // The buttons stay on until the shrinking ends, so they close together with the ring.
  tween_->OnComplete([self] {
    if (self.Exists()) self->DeactivateCurrent();
  });
}

void CirclePointer::ForceHide() {
  if (!IsShown()) return;
  if (tween_) tween_->Kill();
  GetTransform().SetLocalScale(baseSize_);
  DeactivateCurrent();
}

// Unlike ForceHide it skips the IsShown test and drops the tween, so the buttons and the scale are
// reset whatever the ring was doing.
void CirclePointer::StopTween() {
  if (tween_) tween_->Kill();
  tween_.reset();
  DeactivateCurrent();
  GetTransform().SetLocalScale(baseSize_);
}

void CirclePointer::ActivateContextMenu(bool activate) {
  GetSceneObject().SetActive(activate);
  if (activate)
    if (engine::SceneObject* handle = rotationButton.Get()) handle->GetTransform().SetParent(&GetTransform(), false);
}

void CirclePointer::SetPosition(const engine::Vector3& worldPos) {
  engine::ui::Canvas* c = canvas.Get();
  engine::ui::RectTransform* rect = Rect();
  if (!IsShown() || !c || !rect) return;
  const engine::Vector2 point = UIExtensions::WorldToCanvas(*c, worldPos, worldCamera.Get()) + offset;
  const engine::Rect size = rect->GetRect();
  const engine::Vector2 inCanvas = UIExtensions::ClampWithCanvas(*c, point, {size.width * 4, size.height * 4});
  // The panels that stand still, in this canvas's units from its lower left corner (the ring's
  // anchor); they may stand on other canvases of the screen.
  const engine::Rect area = c->GetRectTransform().GetRect();
  const engine::Transform& canvasSpace = c->GetTransform();
  std::vector<engine::Rect> panels;
  for (const auto& handle : keepClearOf) {
    const engine::ui::RectTransform* panel = handle.Get();
    if (!panel || !panel->GetSceneObject().ActiveInHierarchy()) continue;
    engine::Vector3 corners[4];
    panel->GetWorldCorners(corners);
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (int i = 0; i < 4; ++i) {
      // Going through world space makes corners from another canvas comparable. Subtracting the
      // area's minimum moves the origin from the pivot to the lower left corner: on a 1920 wide
      // canvas with a centred pivot, a local x of -960 becomes 0.
      const engine::Vector3 local = canvasSpace.InverseTransformPoint(corners[i]);
      const float x = local.x - area.xMin(), y = local.y - area.yMin();
      xMin = i ? std::min(xMin, x) : x, xMax = i ? std::max(xMax, x) : x;
      yMin = i ? std::min(yMin, y) : y, yMax = i ? std::max(yMax, y) : y;
    }
    panels.push_back(engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
  }
  rect->SetAnchoredPosition(
      KeepOffPanels(inCanvas, ButtonsBox(), engine::Rect(0, 0, area.width, area.height), panels));
}

engine::Rect CirclePointer::ButtonsBox() const {
  const engine::ui::RectTransform* ring = Rect();
  if (!ring) return {};
  // Starts from the ring's own rectangle and grows by the corners of active buttons, which may
  // reach outside it; taking all four corners covers turned buttons too.
  engine::Rect own = ring->GetRect();
  float xMin = own.xMin(), yMin = own.yMin(), xMax = own.xMax(), yMax = own.yMax();
  std::vector<const engine::SceneObject*> shown(currentButtons_.begin(), currentButtons_.end());
  for (const auto* extra : {&rotationButton, &sinksButton, &ovensButton, &hobsButton})
    if (const engine::SceneObject* o = extra->Get()) shown.push_back(o);
  const engine::Transform& centre = GetTransform();
  for (const engine::SceneObject* o : shown) {
    if (!o->ActiveSelf()) continue;
    const auto* button = engine::ui::RectTransform::Of(*o);
    if (!button) continue;
    engine::Vector3 corners[4];
    button->GetWorldCorners(corners);
    for (const engine::Vector3& corner : corners) {
      // Undoes the ring's momentary scale, so the box is the same while Show is still growing it.
      // The full scale is put back at the end: an edge at 90 with a full scale of 1.2 counts as
      // 108.
      const engine::Vector3 local = centre.InverseTransformPoint(corner);
      xMin = std::min(xMin, local.x), xMax = std::max(xMax, local.x);
      yMin = std::min(yMin, local.y), yMax = std::max(yMax, local.y);
    }
  }
  // The ring's own units at its full size.
  return engine::Rect::MinMaxRect(xMin * scaleSize.x, yMin * scaleSize.y, xMax * scaleSize.x, yMax * scaleSize.y);
}

// Panels taller than wide limit x, the others limit y, and x is settled first because the y pass
// depends on it. On a canvas 1000 wide with buttons from -100 to 100, a tall right-hand panel
// starting at 800 allows a centre from 100 to 700, so 950 becomes 700.
engine::Vector2 CirclePointer::KeepOffPanels(engine::Vector2 centre, const engine::Rect& buttons, const engine::Rect& canvas,
                                             const std::vector<engine::Rect>& panels) {
  // When the panels leave less room than the buttons need, the limits cross and the middle is
  // taken: 500 and 400 give 450. std::clamp must not be called with crossed limits.
  const auto fit = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
  float left = canvas.xMin(), right = canvas.xMax();
  for (const engine::Rect& p : panels) {
    if (p.width <= 0 || p.height <= 0 || p.height <= p.width) continue;
    // A panel centred exactly on the canvas counts as standing on the right, and in the second
    // pass at the top.
    if (p.center().x < canvas.center().x)
      left = std::max(left, p.xMax());
    else
      right = std::min(right, p.xMin());
  }
  centre.x = fit(centre.x, left - buttons.xMin(), right - buttons.xMax());
  float bottom = canvas.yMin(), top = canvas.yMax();
  for (const engine::Rect& p : panels) {
    if (p.width <= 0 || p.height <= 0 || p.height > p.width) continue;
    // Panels whose span does not overlap the buttons are skipped, and touching edges are no
    // overlap: buttons from 500 to 700 ignore a panel that starts at 700.
    if (p.xMax() <= centre.x + buttons.xMin() || p.xMin() >= centre.x + buttons.xMax()) continue;
    if (p.center().y < canvas.center().y)
      bottom = std::max(bottom, p.yMax());
    else
      top = std::min(top, p.yMin());
  }
  centre.y = fit(centre.y, bottom - buttons.yMin(), top - buttons.yMax());
  return centre;
}

// Has to follow Show, which switches the whole list on again. Items without StaticMenuButton are
// ignored.
void CirclePointer::HideButtons(const std::vector<ContextMenuItem*>& items) {
  for (const ContextMenuItem* item : items) {
    if (!item || !item->StaticMenuButton) continue;
    for (engine::SceneObject* o : currentButtons_)
      if (o->GetName() == item->Name) o->SetActive(false);
  }
  Relayout();
}

void CirclePointer::SetButtonCallback(int number, std::function<void()> action) {
  if (number < 0 || static_cast<std::size_t>(number) >= buttons.size()) return;
  engine::SceneObject* o = buttons[static_cast<std::size_t>(number)].Get();
  if (!o) return;
  // Passed as a copy, because the next line moves the action into the map.
  Bind(*o, action);
  mapCallbacks_[o] = std::move(action);
}

void CirclePointer::SetSinksButtonCallback(std::function<void()> a) {
  if (engine::SceneObject* o = sinksButton.Get()) Bind(*o, std::move(a));
}
void CirclePointer::SetOvensButtonCallback(std::function<void()> a) {
  if (engine::SceneObject* o = ovensButton.Get()) Bind(*o, std::move(a));
}
void CirclePointer::SetHobsButtonCallback(std::function<void()> a) {
  if (engine::SceneObject* o = hobsButton.Get()) Bind(*o, std::move(a));
}

// Finds the quadrant of p, measured from the rectangle's corner, and returns half the width with
// that quadrant's signs. In a 200 by 200 rectangle (150, 50) gives (100, -100); a point on a
// midline counts as positive, and one outside gives a default vector.
engine::Vector2 CirclePointer::InsideCircle(const engine::Vector2& p) const {
  const engine::ui::RectTransform* rect = Rect();
  if (!rect) return {};
  const engine::Rect r = rect->GetRect();
  const float w = r.width, h = r.height;
  if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) return {};
  const auto sign = [](float v) { return v < 0 ? -1.0f : 1.0f; };
  return {w * 0.5f * sign(p.x - w * 0.5f), w * 0.5f * sign(p.y - h * 0.5f)};
}

void CirclePointer::ShowCutomHandleButtons(bool show) {
  CustomHandleButtons* handles = customHandleButtons.Get();
  if (!handles) return;
  show ? handles->Show() : handles->Hide();
}

// Runs when the handle row raises onHide, as wired up in OnStart; the row is switched off before
// the registered callback runs.
void CirclePointer::OnHideHandlesButtons() {
  ShowCutomHandleButtons(false);
  onHideHandlesButtons.Invoke();
}

void CirclePointer::SetHideHandlesButtonsCallback(std::function<void()> action) {
  // Clearing first keeps at most one callback, so calling again replaces it and an empty action
  // removes it.
  onHideHandlesButtons.Clear();
  if (action) onHideHandlesButtons.Add(std::move(action));
}

}  // namespace DuduverudIzeriv

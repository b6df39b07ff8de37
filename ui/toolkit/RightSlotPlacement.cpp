#include "ui/toolkit/RightSlotPlacement.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

float RightSlotTopNow(float minimum) {
  float top = minimum;
  if (engine::World* world = engine::World::CurrentOrNull())
    for (RightEdgeTopBlock* block : world->FindObjectsOfType<RightEdgeTopBlock>())
      if (block->IsActiveAndEnabled()) top = std::max(top, block->bottomFromTop + kRightSlotGapUnderBlock);
  return top;
}

float CameraMenuLoweredBy(float canvasHeight, float slotTop) {
  return std::max(0.0f, slotTop + kRightSlotHeadHeight + kCameraMenuGapUnderHead - kCameraMenuFromTop * canvasHeight);
}

void FollowsCameraMenu::Follow() {
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  if (!rect) return;
  const engine::ui::RectTransform* parent = rect->GetParentRectTransform();
  if (!parent) return;
  const bool stretched = rect->GetAnchorMin().y != rect->GetAnchorMax().y;
  // The vertical place it moves by: a stretched panel's top, else its whole place.
  const float now = stretched ? rect->GetOffsetMax().y : rect->GetAnchoredPosition().y;
  if (!placed_ || now != set_) unlowered_ = now;
  placed_ = true;
  lowered_ = CameraMenuLoweredBy(parent->GetRect().height, RightSlotTopNow());
  set_ = unlowered_ - lowered_;
  if (set_ == now) return;
  if (stretched)
    rect->SetOffsetMax({rect->GetOffsetMax().x, set_});
  else
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, set_});
}

void RightSlotPlacement::Place() {
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  if (!rect) return;
  const float top = RightSlotTopNow(minimumTop);
  const bool stretched = rect->GetAnchorMin().y != rect->GetAnchorMax().y;
  const float height = rect->GetSizeDelta().y;
  rect->SetOffsetMax({rect->GetOffsetMax().x, -top});
  rect->SetOffsetMin({rect->GetOffsetMin().x, stretched ? bottomMargin : -top - height});
  placedTop_ = top;
  placedBottomMargin_ = bottomMargin;
}

float RightSlotPlacement::Overflow() const {
  const auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  // A panel of its own height is as tall as it was made: rows it lets hang lower (a price row
  // under its sections) are its own to place, never clipped here.
  if (!rect || rect->GetAnchorMin().y == rect->GetAnchorMax().y) return 0;
  const float height = rect->GetRect().height;
  // The lowest shown row's bottom over the panel's bottom edge, as the row stands unscrolled.
  float lowest = std::numeric_limits<float>::max();
  const engine::Transform& own = GetTransform();
  for (std::size_t i = 0, n = own.GetChildCount(); i < n; ++i) {
    const engine::SceneObject& child = own.GetChild(i)->GetSceneObject();
    if (!child.ActiveSelf()) continue;
    const auto* row = engine::ui::RectTransform::Of(child);
    if (!row) continue;
    lowest = std::min(lowest, row->GetAnchorMin().y * height + row->GetOffsetMin().y - scrolled_);
  }
  return lowest < 0 ? -lowest : 0;
}

void RightSlotPlacement::MoveRows(float delta) {
  if (delta == 0) return;
  const engine::Transform& own = GetTransform();
  for (std::size_t i = 0, n = own.GetChildCount(); i < n; ++i)
    if (auto* row = engine::ui::RectTransform::Of(own.GetChild(i)->GetSceneObject()))
      row->SetAnchoredPosition(row->GetAnchoredPosition() + engine::Vector2(0, delta));
}

void RightSlotPlacement::ScrollTo(float offset) {
  const float overflow = Overflow();
  const float limit = overflow > 0 ? overflow + kEndMargin : 0;
  const float target = std::clamp(offset, 0.0f, limit);
  MoveRows(target - scrolled_);
  scrolled_ = target;
}

void RightSlotPlacement::OnScroll(engine::ui::PointerEventData& data) {
  // The wheel down shows what lies lower: the rows move up.
  if (Overflow() > 0) ScrollTo(scrolled_ - data.scrollDelta.y * kWheelStep);
}

void RightSlotPlacement::OnLateUpdate() {
  // A block came or went, or the margins were set after the panel was made.
  if (RightSlotTopNow(minimumTop) != placedTop_ || bottomMargin != placedBottomMargin_) Place();
  // Rows reaching under the bottom are clipped to the panel (only then: an open drop-down's list
  // may hang out of a panel whose rows fit); a scroll past the end (the panel grew taller) comes
  // back.
  const bool overflowing = Overflow() > 0;
  if (overflowing && !ownMask_.Exists() && !GetSceneObject().GetComponent<engine::ui::Mask>())
    ownMask_ = GetSceneObject().AddComponent<engine::ui::Mask>();
  if (engine::ui::Mask* mask = ownMask_.Get(); mask && mask->IsEnabled() != overflowing) mask->SetEnabled(overflowing);
  if (scrolled_ > 0) ScrollTo(scrolled_);
}

}  // namespace DuduverudIzeriv

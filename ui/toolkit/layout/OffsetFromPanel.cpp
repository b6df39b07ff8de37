/*
 * Polls the panel's visibility in the late update and moves the element when it flips, with
 * `showed` holding the last state handled. Targets start from the stored default position or
 * another panel's edge, not from the current place, so repeated toggling does not add up.
 */
#include "ui/toolkit/layout/OffsetFromPanel.h"

namespace DuduverudIzeriv {

void OffsetFromPanel::InitOffset() {
  if (!rect.Exists()) rect = &engine::ui::EnsureRectTransform(GetSceneObject());
  defaultAnchoredPosition = rect->GetAnchoredPosition();
  inited = true;
}

void OffsetFromPanel::UpdateOffset() {
  if (!inited) {
    InitOffset();
    return;
  }
  if (rect.Exists()) defaultAnchoredPosition = rect->GetAnchoredPosition();
}

void OffsetFromPanel::OnLateUpdate() {
  if (!inited) InitOffset();
  engine::ui::RectTransform* element = rect.Get();
  engine::ui::RectTransform* panel = panelToOffset.Get();
  if (!element || !panel) return;
  const bool panelShown = panel->GetSceneObject().ActiveInHierarchy();
  if (panelShown && !showed) {
    // With a default x of 10, a panel 200 wide and an x offset of 4, the element goes to 214.
    element->SetAnchoredPosition({defaultAnchoredPosition.x + panel->GetRect().width + offsetFromPanel.x,
                                  defaultAnchoredPosition.y + offsetFromPanel.y});
    showed = true;
  } else if (!panelShown && showed) {
    float x = defaultAnchoredPosition.x;
    if (engine::ui::RectTransform* other = defaultPanelToOffset.Get())
      x = other->GetAnchoredPosition().x + other->GetRect().width;
    element->SetAnchoredPosition({x + defaultOffset.x, defaultAnchoredPosition.y + defaultOffset.y});
    showed = false;
  }
}

}  // namespace DuduverudIzeriv

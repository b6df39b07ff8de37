/*
 * Turns pointer events on a control into calls on the shared tooltip. Entering refreshes the text
 * from a provider if one is found, picks one of three placements and sets isShown; leaving,
 * clicking or disabling hides the box. isShown also blocks a new showing until it is cleared.
 */
#include "ui/toolkit/TooltipItem.h"

#include "core/utils/UIExtensions.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void TooltipItem::OnStart() { rectTransform = GetComponent<engine::ui::RectTransform>(); }

engine::Vector3 TooltipItem::AnchorePosition() const {
  const engine::ui::RectTransform* rt = GetComponent<engine::ui::RectTransform>();
  const engine::Vector2 a = rt ? rt->GetAnchoredPosition() : engine::Vector2{};
  return {a.x + offset.x, a.y + offset.y, 0};
}

void TooltipItem::Init(engine::SceneObject* tooltipObjectToUse, bool useCanvasGroup) {
  tooltipObject = tooltipObjectToUse;
  if (!useCanvasGroup) return;
  canvasGroup = UIExtensions::AddComponentIfNotExist<engine::ui::CanvasGroup>(GetSceneObject());
  canvasGroup->ignoreParentGroups = true;
}

// An assigned tooltipObject is searched alone, without its children and with no fallback.
// Otherwise the item's own object and its children, inactive ones included, are searched and the
// first provider wins.
ITooltip* TooltipItem::FindProvider() const {
  auto search = [](const engine::SceneObject& root) -> ITooltip* {
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true))
      if (auto* provider = dynamic_cast<ITooltip*>(c)) return provider;
    return nullptr;
  };
  if (const engine::SceneObject* o = tooltipObject.Get()) {
    for (const auto& c : o->Components())
      if (auto* provider = dynamic_cast<ITooltip*>(c.get()); provider && !c->IsDestroyed()) return provider;
    return nullptr;
  }
  return search(GetSceneObject());
}

void TooltipItem::OnPointerEnter(engine::ui::PointerEventData&) {
  if (isShown) return;
  if (ITooltip* provider = FindProvider()) {
    const std::string computed = provider->GetTooltip();
    // An empty answer keeps the text from before, which may be an earlier computed one.
    if (!computed.empty()) text = computed;
  }
  Tooltip* tooltip = Tooltip::inst.Get();
  // Returning before isShown is set lets a later enter try again once a tooltip exists.
  if (!tooltip) return;
  if (useMousePostion) {
    tooltip->SetText(text, delay, engine::Vector2{offset.x, offset.y});
  } else if (anchoredPosition) {
    const engine::Vector3 at = AnchorePosition();
    tooltip->SetText(text, delay, engine::Vector2{at.x, at.y}, GetTransform().GetParent());
  } else {
    const engine::Transform* anchor = anchorPoint.Get();
    const engine::Vector3 base = anchor ? anchor->GetPosition() : GetTransform().GetPosition();
    tooltip->SetText(text, base + offset, delay, tooltipPivot);
  }
  isShown = true;
}

void TooltipItem::OnPointerExit(engine::ui::PointerEventData&) {
  if (Tooltip* tooltip = Tooltip::inst.Get()) tooltip->HideTooltip();
  isShown = false;
}

void TooltipItem::OnPointerClick(engine::ui::PointerEventData&) {
  if (Tooltip* tooltip = Tooltip::inst.Get()) tooltip->HideTooltip();
  // Stays true although the box is hidden, so further enter events are ignored until an exit
  // clears it.
  isShown = true;
}

void TooltipItem::OnDisable() {
  // The box is shared, so an item that is not showing must not hide another item's text.
  if (!isShown) return;
  if (Tooltip* tooltip = Tooltip::inst.Get()) tooltip->HideTooltip();
  isShown = false;
}

}  // namespace DuduverudIzeriv

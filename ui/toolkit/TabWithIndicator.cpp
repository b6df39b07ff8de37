/*
 * A tab does not switch itself: Select and SetActive hand it to the manager's SelectCurrentTab,
 * which calls OnDeactivate on the old tab and OnActivate on the new one, and those start the
 * colour fades. Select then raises onClick, while SetActive stays silent. fade_ holds the icon's
 * running fade, so both colour paths kill it before they touch the icon.
 */
#include "ui/toolkit/TabWithIndicator.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/TabWithIndicatorManager.h"
#include "ui/toolkit/TooltipItem.h"

namespace DuduverudIzeriv {
namespace {

engine::ui::RectTransform* RectOf(const engine::Component* c) {
  return c ? c->GetSceneObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}

// The tab is looked up again after the frame wait because it can be destroyed meanwhile, and a raw
// pointer kept across the co_await would dangle. A tab that is not active on start also raises
// onDeactivate here, through SetInactiveColor.
engine::Task StartTab(engine::Handle<TabWithIndicator> tab) {
  if (TabWithIndicator* t = tab.Get()) t->InitManager();
  co_await engine::NextFrame();
  TabWithIndicator* t = tab.Get();
  if (!t) co_return;
  if (t->activeOnStart)
    t->Select();
  else
    t->SetInactiveColor();
}

}  // namespace

void TabWithIndicator::InitManager() {
  // A manager that is already set is kept; the parents are searched only when the handle points at
  // nothing.
  if (!manager.Exists()) manager = GetSceneObject().GetComponentInParent<TabWithIndicatorManager>(true);
}

void TabWithIndicator::Select() {
  try {
    InitManager();
    TabWithIndicatorManager* m = manager.Get();
    if (!m) throw std::runtime_error("no TabWithIndicatorManager among the parents");
    // The manager is told first, so onClick listeners already see this tab as CurrentTab().
    // Selecting the current tab again still runs its OnDeactivate and OnActivate, then raises
    // onClick.
    m->SelectCurrentTab(this);
    onClick.Invoke();
  } catch (const std::exception& e) {
    engine::Log::Error(GetSceneObject().GetName() + "::" + e.what());
  }
}

void TabWithIndicator::SetActive() {
  InitManager();
  TabWithIndicatorManager* m = manager.Get();
  if (m && m->CurrentTab() != this) m->SelectCurrentTab(this);
}

void TabWithIndicator::SetInactive() {
  InitManager();
  // For the current tab the manager's call runs OnDeactivate, which raises onDeactivate and starts
  // a fade; the PaintNow below kills that fade, so the colour changes at once. Any other tab is
  // only painted, with no event.
  if (TabWithIndicatorManager* m = manager.Get(); m && m->CurrentTab() == this) m->SelectCurrentTab(nullptr);
  PaintNow(inactiveColor);
}

void TabWithIndicator::SetInactiveColor() {
  PaintNow(inactiveColor);
  onDeactivate.Invoke();
}

void TabWithIndicator::PaintNow(const engine::Color& color) {
  // A fade left running would write its own colour over this one on its next step.
  if (fade_) fade_->Kill(false);
  if (engine::ui::Graphic* g = image.Get()) g->SetColor(color);
  if (applyColorToDescriotion)
    if (engine::ui::Text* d = description.Get()) d->SetColor(color);
}

void TabWithIndicator::FadeTo(const engine::Color& color) {
  if (fade_) fade_->Kill(false);
  fade_.reset();
  if (engine::ui::Graphic* g = image.Get()) fade_ = engine::tween::ColorTo(*g, color, duration);
  // Only the icon fades; the label takes the final colour at once.
  if (applyColorToDescriotion)
    if (engine::ui::Text* d = description.Get()) d->SetColor(color);
}

void TabWithIndicator::OnActivate() { FadeTo(activeColor); }

void TabWithIndicator::OnDeactivate() {
  FadeTo(inactiveColor);
  onDeactivate.Invoke();
}

void TabWithIndicator::SelectAtStart() {
  Select();
  // When this is called before the start task has resumed, the flag keeps that task from painting
  // the tab inactive again.
  activeOnStart = true;
}

void TabWithIndicator::OnStart() { StartTask(StartTab(this)); }

void TabWithIndicator::OnDisable() {
  // Finishing the fade leaves the icon in its target colour instead of a mix of the two while the
  // tab is disabled.
  if (fade_ && fade_->IsActive()) fade_->Complete();
}

void TabWithIndicator::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  description = map.Remap(description);
  manager = map.Remap(manager);
}

void TabWithIndicator::SetSprite(std::shared_ptr<engine::ui::Sprite> sprite) {
  // The handle may hold any Graphic; one that is not an Image has no sprite to set and is left
  // alone.
  if (auto* img = dynamic_cast<engine::ui::Image*>(image.Get())) img->SetSprite(std::move(sprite));
}

void TabWithIndicator::SetActiveDescritpion(bool active) {
  if (engine::ui::Text* d = description.Get()) d->GetSceneObject().SetActive(active);
}

void TabWithIndicator::SetLeftDescription() {
  engine::ui::RectTransform* rt = RectOf(description.Get());
  if (!rt) return;
  rt->SetAnchorMin({0, 0.5f});
  rt->SetAnchorMax({0, 0.5f});
  // Anchored to the parent's left edge with the pivot on its own right edge, the label ends 3
  // units left of the parent and a wider label grows away from it. SetRightDescription mirrors
  // this.
  rt->SetPivot({1, 0.5f});
  rt->SetAnchoredPosition({-3, 0});
  description->alignment = engine::ui::TextAnchor::MiddleRight;
}

void TabWithIndicator::SetRightDescription() {
  engine::ui::RectTransform* rt = RectOf(description.Get());
  if (!rt) return;
  rt->SetAnchorMin({1, 0.5f});
  rt->SetAnchorMax({1, 0.5f});
  rt->SetPivot({0, 0.5f});
  rt->SetAnchoredPosition({3, 0});
  description->alignment = engine::ui::TextAnchor::MiddleLeft;
}

void TabWithIndicator::SetBottomCenterDescription() {
  engine::ui::RectTransform* rt = RectOf(description.Get());
  if (!rt) return;
  rt->SetAnchorMin({0.5f, 0});
  rt->SetAnchorMax({0.5f, 0});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({0, 0});
  description->alignment = engine::ui::TextAnchor::UpperCenter;
  // The size is fixed and the overflow open, so long text runs on downwards instead of shrinking
  // or being cut.
  description->fontSize = 12;
  description->resizeTextForBestFit = false;
  description->verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
}

void TabWithIndicator::SetImagePosition(const engine::Vector2& pos) {
  if (engine::ui::RectTransform* rt = RectOf(image.Get())) rt->SetAnchoredPosition(pos);
}

void TabWithIndicator::SetTooltipAnchor(const engine::Vector2& anchor, const engine::Vector2& offset) {
  if (auto* tooltip = GetComponent<TooltipItem>()) {
    tooltip->tooltipPivot = anchor;
    tooltip->offset = {offset.x, offset.y, 0};
  }
}

}  // namespace DuduverudIzeriv

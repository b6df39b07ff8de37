/*
 * SelectCurrentTab drives everything here: it deactivates the old tab, stores and activates the
 * new one, then starts the bar's slide along x or y. With assignIndicatorToParent the slide works
 * in world positions, otherwise in anchored ones. slide_ holds the running slide, which is killed
 * before another starts so that two never pull the bar at once. OnUpdate corrects the bar
 * afterwards when the tab itself has moved.
 */
#include "ui/toolkit/TabWithIndicatorManager.h"

#include "core/utils/UIExtensions.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void TabWithIndicatorManager::OnCreate() {
  if (engine::ui::RectTransform* bar = indicator.Get()) defaultIndicatorParent = bar->GetTransform().GetParent();
}

// The next selection of a real tab uses this flag up; selecting null returns earlier and leaves it
// set.
void TabWithIndicatorManager::OnEnable() { instantTween = true; }

void TabWithIndicatorManager::OnDisable() {
  if (slide_ && slide_->IsActive()) slide_->Complete();
}

void TabWithIndicatorManager::SelectCurrentTab(TabWithIndicator* tab) {
  // Runs before currentTab changes, so onDeactivate listeners still find the old tab in
  // CurrentTab().
  if (TabWithIndicator* current = currentTab.Get()) current->OnDeactivate();
  currentTab = tab;
  // With no new tab the bar stays where it is, and any slide already running goes on.
  if (!tab) return;
  tab->OnActivate();
  currentTabTransform = tab->GetSceneObject().GetComponent<engine::ui::RectTransform>();
  tabPosition = tab->GetTransform().GetPosition();
  if (verticalIndicator)
    TweenVerticalIndicator();
  else
    TweenIndicator();
  if (instantTween) {
    // The slide has just been started above; completing it puts the bar at its end point without
    // visible travel.
    if (slide_ && slide_->IsActive()) slide_->Complete();
    instantTween = false;
  }
}

void TabWithIndicatorManager::SelectTab(int index) {
  const auto tabs = GetSceneObject().GetComponentsInChildren<TabWithIndicator>(true);
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  // Goes through Select, so the tab's onClick is raised as if it had been clicked.
  tabs[static_cast<std::size_t>(index)]->Select();
}

void TabWithIndicatorManager::SetIndicatorWidth(float width) {
  if (engine::ui::RectTransform* bar = indicator.Get())
    bar->SetSizeDelta({width, bar->GetSizeDelta().y});
}

void TabWithIndicatorManager::HideSelected() {
  if (engine::ui::RectTransform* bar = indicator.Get()) bar->GetSceneObject().SetActive(false);
  // This raises onDeactivate although the tab stays current. SetActive on that tab therefore does
  // nothing afterwards, while Select activates it again.
  if (TabWithIndicator* current = currentTab.Get()) current->SetInactiveColor();
}

void TabWithIndicatorManager::HideIndicator() {
  if (slide_) slide_->Kill(false);
  if (engine::ui::RectTransform* bar = indicator.Get()) bar->GetSceneObject().SetActive(false);
}

// The first callback stores the start point and the second moves the bar from it, so both share
// one value through the shared_ptr. Going from x 100 to x 300, t = 0.25 gives 150. The handle lets
// a step pass quietly when the bar has been destroyed.
engine::tween::TweenPtr TabWithIndicatorManager::SlideWorld(const engine::Vector3& to) {
  engine::ui::RectTransform* bar = indicator.Get();
  auto from = std::make_shared<engine::Vector3>();
  engine::Handle<engine::ui::RectTransform> handle(bar);
  auto tween = std::make_shared<engine::tween::Tween>(
      engine::Handle<engine::Component>(bar), tweenIndicatorDuration,
      [from, handle] {
        if (auto* b = handle.Get()) *from = b->GetTransform().GetPosition();
      },
      [from, handle, to](float t) {
        if (auto* b = handle.Get()) UIExtensions::SetWorldPosition(*b, *from + (to - *from) * t);
      });
  return engine::tween::Play(tween);
}

void TabWithIndicatorManager::TweenIndicator() {
  if (slide_) slide_->Kill(false);
  slide_.reset();
  engine::ui::RectTransform* bar = indicator.Get();
  TabWithIndicator* tab = currentTab.Get();
  if (!bar || !tab) return;
  if (assignIndicatorToParent) {
    slide_ = SlideWorld({tab->GetTransform().GetPosition().x, bar->GetTransform().GetPosition().y, 0});
  } else if (engine::ui::RectTransform* rt = currentTabTransform.Get()) {
    // Copying the tab's anchored x lines the bar up only when both measure from matching anchors;
    // the y is forced to 0.
    slide_ = engine::tween::AnchorPos(*bar, {rt->GetAnchoredPosition().x, 0}, tweenIndicatorDuration);
  }
}

void TabWithIndicatorManager::TweenVerticalIndicator() {
  engine::ui::RectTransform* bar = indicator.Get();
  if (!bar) return;
  // Shown before the tab is checked, so a bar hidden by HideIndicator comes back with the next
  // vertical selection.
  bar->GetSceneObject().SetActive(true);
  if (slide_) slide_->Kill(false);
  slide_.reset();
  TabWithIndicator* tab = currentTab.Get();
  if (!tab) return;
  if (assignIndicatorToParent) {
    slide_ = SlideWorld({bar->GetTransform().GetPosition().x, tab->GetTransform().GetPosition().y, 0});
  } else if (engine::ui::RectTransform* rt = currentTabTransform.Get()) {
    slide_ = engine::tween::AnchorPos(*bar, {0, rt->GetAnchoredPosition().y}, tweenIndicatorDuration);
  }
}

void TabWithIndicatorManager::OnUpdate() {
  engine::ui::RectTransform* bar = indicator.Get();
  if (!bar) return;
  TabWithIndicator* tab = currentTab.Get();
  // tabPosition is recorded only on selection. Once the tab has left that place, for example after
  // a layout change, the bar is put on the tab's x every frame until another selection or until
  // the tab moves back.
  if (assignIndicatorToParent && tab && tab->GetTransform().GetPosition() != tabPosition) {
    UIExtensions::SetWorldPosition(
        *bar, {tab->GetTransform().GetPosition().x, bar->GetTransform().GetPosition().y, 0});
  }
  if (zeroAnchoredPosition && bar->GetAnchoredPosition().y != 0)
    bar->SetAnchoredPosition({bar->GetAnchoredPosition().x, 0});
}

}  // namespace DuduverudIzeriv

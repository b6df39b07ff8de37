#pragma once
// TabWithIndicatorManager: one current tab among the tabs under it, with an indicator bar that
// slides to it. The first selection after the manager is enabled places the bar at once.
// Lifecycle: OnCreate (default bar parent), OnEnable, OnDisable (completes a slide), OnUpdate.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/TabWithIndicator.h"

namespace DuduverudIzeriv {

class TabWithIndicatorManager : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> indicator;
  float tweenIndicatorDuration = 0.3f;
  bool assignIndicatorToParent = false;
  bool zeroAnchoredPosition = false;
  bool verticalIndicator = false;

  TabWithIndicator* CurrentTab() const { return currentTab.Get(); }
  // Deactivates the current tab (also when it is `tab`), then activates `tab` (may be null).
  void SelectCurrentTab(TabWithIndicator* tab);
  // The index-th tab under the manager, when that many exist.
  void SelectTab(int index);
  void SetIndicatorWidth(float width);
  // Hides the bar and paints the current tab inactive; it stays current.
  void HideSelected();
  void HideIndicator();
  void TweenIndicator();
  void TweenVerticalIndicator();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::tween::TweenPtr SlideWorld(const engine::Vector3& to);
  engine::Handle<TabWithIndicator> currentTab;
  engine::tween::TweenPtr slide_;
  engine::Handle<engine::Transform> defaultIndicatorParent;
  engine::Handle<engine::ui::RectTransform> currentTabTransform;
  engine::Vector3 tabPosition;
  bool instantTween = false;
};

}  // namespace DuduverudIzeriv

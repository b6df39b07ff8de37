/*
 * Switches the panel between three field groups and feeds them values. A tab's click listener ends
 * in ShowGroup, which hides the groups, activates one and fires its selection event. The Set calls
 * load a group with values and edit callbacks, then show or hide its tab by the show flags.
 * UpdateTransform keeps the values current and clears showByClick to mark a switch that no click
 * caused. A null tab or group is skipped.
 */
#include "ui/panels/TransformPanel.h"

#include "engine/scene/SceneObject.h"
#include "ui/panels/BottomPanelManager.h"

namespace DuduverudIzeriv {

namespace {

void ShowTab(const engine::Handle<TabWithIndicator>& tab, bool show) {
  if (TabWithIndicator* t = tab.Get()) t->GetSceneObject().SetActive(show);
}

bool GroupActive(const engine::Handle<TransformParamsValues>& group) {
  return group.Exists() && group->GetSceneObject().ActiveSelf();
}

}  // namespace

void TransformPanel::BindTabs() {
  // A second pass would add another listener to each tab and fire the selection event twice per
  // click. The flag is set before binding, so a tab that is null on the first call stays unbound.
  if (tabsBound_) return;
  tabsBound_ = true;
  const engine::Handle<TransformPanel> self(this);
  auto bind = [self](const engine::Handle<TabWithIndicator>& tab, void (TransformPanel::*show)()) {
    if (TabWithIndicator* t = tab.Get())
      t->onClick.AddListener([self, show] {
        if (self.Exists()) (self.Get()->*show)();
      });
  };
  bind(scaleTab, &TransformPanel::ShowScale);
  bind(positionTab, &TransformPanel::ShowPosition);
  bind(rotationTab, &TransformPanel::ShowRoatation);
}

void TransformPanel::SetScale(const Size& size, float x, float y, float z, Axis xCallback, Axis yCallback,
                              Axis zCallback, std::function<void(const BaseSize&)> sizeCallback, Units units) {
  if (TransformParamsValues* group = scale.Get()) {
    group->SetSize(size, units);
    group->SetCallbacks(std::move(xCallback), std::move(yCallback), std::move(zCallback), std::move(sizeCallback));
  }
  ShowTab(scaleTab, showScale);
  // Comes after SetCallbacks, because the refresh draws an axis without a callback as fixed text.
  if (TransformParamsValues* group = scale.Get()) group->SetVectorIfActive(x, y, z, units);
}

void TransformPanel::SetPosition(float x, float y, float z, Axis xCallback, Axis yCallback, Axis zCallback,
                                 Units units) {
  (void)units;  // positions are shown in metres
  if (TransformParamsValues* group = position.Get()) {
    group->SetVector(x, y, z, Units::Meter);
    group->SetCallbacks(std::move(xCallback), std::move(yCallback), std::move(zCallback), nullptr);
  }
  ShowTab(positionTab, showPosition);
}

void TransformPanel::SetRotation(float x, float y, float z, Axis xCallback, Axis yCallback, Axis zCallback,
                                 Units units) {
  (void)units;
  if (TransformParamsValues* group = rotation.Get()) {
    group->SetVector(x, y, z, Units::Degrees);
    group->SetCallbacks(std::move(xCallback), std::move(yCallback), std::move(zCallback), nullptr);
  }
  ShowTab(rotationTab, showRotation);
}

void TransformPanel::ShowGroup(TransformParamsValues* group, engine::Event<bool>& selected) {
  DeactivateAllPanels();
  currentPanel = group ? &group->GetSceneObject() : nullptr;
  if (group) group->GetSceneObject().SetActive(true);
  // Read and reset before the event fires, so false lasts for one switch and a listener that
  // changes tab itself starts from true.
  const bool byClick = showByClick;
  showByClick = true;
  selected.Invoke(byClick);
}

// With a tab, the show method is reached through the listener that BindTabs adds; without one it
// is called directly.
void TransformPanel::Select(TabWithIndicator* tab, TransformPanel& panel, void (TransformPanel::*show)()) {
  if (tab)
    tab->Select();
  else
    (panel.*show)();
}

void TransformPanel::SelectScale() { Select(scaleTab.Get(), *this, &TransformPanel::ShowScale); }
void TransformPanel::SelectPosition() { Select(positionTab.Get(), *this, &TransformPanel::ShowPosition); }
void TransformPanel::SelectRoatation() { Select(rotationTab.Get(), *this, &TransformPanel::ShowRoatation); }

void TransformPanel::ShowAndSelectScale() {
  if (BottomPanelManager* slot = BottomPanelManager::inst()) slot->ShowCurrentPanel(this);
  SelectScale();
}

void TransformPanel::ShowAndSelectPosition() {
  if (BottomPanelManager* slot = BottomPanelManager::inst()) slot->ShowCurrentPanel(this);
  SelectPosition();
}

void TransformPanel::ShowAndSelectRotation() {
  if (BottomPanelManager* slot = BottomPanelManager::inst()) slot->ShowCurrentPanel(this);
  SelectRoatation();
}

void TransformPanel::SetSelectionCallbacks(std::function<void(bool)> onMove, std::function<void(bool)> onScale,
                                           std::function<void(bool)> onRotation) {
  // Clearing first makes each call a full replacement, and an empty function leaves its event
  // without a listener.
  onSelectPosition.Clear();
  onSelectScale.Clear();
  onSelectRotation.Clear();
  if (onMove) onSelectPosition.Add(std::move(onMove));
  if (onScale) onSelectScale.Add(std::move(onScale));
  if (onRotation) onSelectRotation.Add(std::move(onRotation));
}

void TransformPanel::UpdateTransform(float sx, float sy, float sz, float px, float py, float pz, float rx, float ry,
                                     float rz) {
  if (!GetSceneObject().ActiveSelf()) return;
  // The refresh stands first in the condition so that the new vector is stored even when the group
  // is already in front. If px goes from 1.0 to 1.2 while scale is shown, the position group
  // reports a change, is inactive and comes forward. When several vectors change in one frame, the
  // last block to select wins: scale over position, position over rotation.
  if (TransformParamsValues* group = rotation.Get();
      group && group->SetVectorIfActive(rx, ry, rz) && !GroupActive(rotation) && showRotation) {
    showByClick = false;
    SelectRoatation();
  }
  if (TransformParamsValues* group = position.Get();
      group && group->SetVectorIfActive(px, py, pz) && !GroupActive(position) && showPosition) {
    showByClick = false;
    SelectPosition();
  }
  if (TransformParamsValues* group = scale.Get();
      group && group->SetVectorIfActive(sx, sy, sz) && !GroupActive(scale) && showScale) {
    showByClick = false;
    SelectScale();
  }
}

void TransformPanel::UpdateOnlyPosition(float x, float y, float z) {
  // These tabs stay hidden until a call such as SetScale or SetRotation shows them again.
  ShowTab(rotationTab, false);
  ShowTab(scaleTab, false);
  if (TransformParamsValues* group = position.Get()) group->SetVectorIfActive(x, y, z);
  if (!GroupActive(position)) SelectPosition();
}

// SetVector activates its group without hiding the others, so several can be active at once; the
// order of these tests then decides.
TransformParamsValues* TransformPanel::GetCurrentActivePanel() const {
  if (GroupActive(position)) return position.Get();
  if (GroupActive(scale)) return scale.Get();
  if (GroupActive(rotation)) return rotation.Get();
  return nullptr;
}

void TransformPanel::DeactivateAllPanels() {
  for (const auto* group : {&scale, &position, &rotation})
    if (TransformParamsValues* g = group->Get()) g->GetSceneObject().SetActive(false);
}

void TransformPanel::HidePanel() {
  if (BottomPanelManager* slot = BottomPanelManager::inst()) slot->HidePanel(this);
}

}  // namespace DuduverudIzeriv

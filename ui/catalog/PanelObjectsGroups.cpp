/*
 * Switches groups of panel objects so that a newly selected group replaces the one before it, and
 * keeps the tab strip and the main panel's position and height in step. Init starts SetUp, which
 * waits a frame, picks the default group and builds the tabs. FilterObjects starts Filter, which
 * records the objects that are active and ties each group to that record through its predicate.
 * Both paths share _currentGroupIndex, which is -1 until a group is chosen. A choice on the strip
 * comes back through onSelectTab to SetActiveGroup.
 */
#include "ui/catalog/PanelObjectsGroups.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace DuduverudIzeriv {

// An object the predicate rejects is left as it is, neither shown nor hidden. Without a predicate
// every existing object of the group is switched.
void PanelGroup::SetActive(bool active) {
  for (auto& o : gameobjects)
    if (o.Exists() && (!predicate || predicate(*o))) o->SetActive(active);
}

const PanelGroup* PanelObjectsGroups::CurrentGroup() const {
  return ValidIndex(_currentGroupIndex) ? &panelGroups[static_cast<std::size_t>(_currentGroupIndex)] : nullptr;
}

void PanelObjectsGroups::OnStart() {
  if (initAtStart) Init();
}

void PanelObjectsGroups::OnEnable() {
  // SetActiveTab raises no selection, so this only restores the highlight and doesn't switch
  // groups.
  if (panelObjectsTabs.Exists() && ValidIndex(_currentGroupIndex)) panelObjectsTabs->SetActiveTab(_currentGroupIndex);
}

void PanelObjectsGroups::Init() {
  if (useGroups) StartTask(SetUp());
}

engine::Task PanelObjectsGroups::SetUp() {
  SetActiveGroupPanels(!panelGroups.empty());
  co_await engine::NextFrame();
  // A Filter started meanwhile may already have chosen a group; the test keeps that choice.
  if (!ValidIndex(_currentGroupIndex)) SetActiveDefaultGroup();
  InitTabs();
}

void PanelObjectsGroups::FilterObjects(int defaultGroup, bool showTitleGroupsPanel) {
  if (GetSceneObject().ActiveInHierarchy()) StartTask(Filter(defaultGroup, showTitleGroupsPanel));
}

void PanelObjectsGroups::FilterObjects(const std::string& defaultGroupName) {
  int index = 1;  // a name no group has: the second group
  // The loop goes on after a match, so of two groups with the same name the later one is taken.
  for (std::size_t i = 0; i < panelGroups.size(); ++i)
    if (panelGroups[i].groupName == defaultGroupName) index = static_cast<int>(i);
  FilterObjects(index, false);
}

engine::Task PanelObjectsGroups::Filter(int defaultGroup, bool forceShowTitlePanel) {
  // The panel switches its controls for the new object first.
  co_await engine::NextFrame();
  _filteredObjects.clear();
  _filtered = true;
  const engine::Handle<PanelObjectsGroups> self(this);
  for (PanelGroup& group : panelGroups) {
    bool any = false;
    for (auto& o : group.gameobjects) {
      if (!o.Exists()) {
        engine::Log::Error("go for group is null " + group.groupName);
        continue;
      }
      // ActiveSelf has to be read before the group switching further down hides the other groups'
      // objects, or those would be missing from the record.
      if (o->ActiveSelf()) {
        _filteredObjects.push_back(o);
        any = true;
      }
    }
    group.groupActive = any;
    // Once this component is gone the predicate accepts everything.
    group.predicate = [self](const engine::SceneObject& go) { return !self.Exists() || self->PredicateGO(go); };
  }
  InitTabs();
  int active = 0;
  for (std::size_t i = 0; i < panelGroups.size(); ++i) {
    const bool on = panelGroups[i].IsActive();
    if (panelObjectsTabs.Exists()) panelObjectsTabs->SetTabVisible(static_cast<int>(i), on);
    if (on) ++active;
  }
  SetActiveDefaultGroup();
  int show = _currentGroupIndex;
  // The wanted group is used only if it has objects and isn't disabled; otherwise the first such
  // group is. With groups 0 and 2 empty and group 1 filled, asking for 2 shows 1.
  if (ValidIndex(defaultGroup) && panelGroups[static_cast<std::size_t>(defaultGroup)].IsActive()) {
    show = defaultGroup;
  } else {
    auto first = std::find_if(panelGroups.begin(), panelGroups.end(), [](const PanelGroup& g) { return g.IsActive(); });
    if (first != panelGroups.end()) show = static_cast<int>(first - panelGroups.begin());
  }
  SetActiveGroup(show);
  SetActiveGroupPanels(forceShowTitlePanel || active > 1);
  co_await engine::EndOfFrame();
  if (panelObjectsTabs.Exists()) panelObjectsTabs->SetActiveTab(defaultGroup);
}

void PanelObjectsGroups::SetActiveGroup(int index) {
  if (!ValidIndex(index)) return;
  // Hiding comes before showing, so an object that belongs to both groups, or a group selected
  // again, ends up visible.
  if (ValidIndex(_currentGroupIndex)) panelGroups[static_cast<std::size_t>(_currentGroupIndex)].SetActive(false);
  _currentGroupIndex = index;
  panelGroups[static_cast<std::size_t>(index)].SetActive(true);
}

void PanelObjectsGroups::NextGroup() {
  if (panelGroups.empty()) return;
  const int next = _currentGroupIndex + 1;
  // Past the end it wraps round: with three groups, 2 leads to 3, which is invalid, and so to 0.
  // From -1 it also gives 0.
  SetActiveGroup(ValidIndex(next) ? next : 0);
}

void PanelObjectsGroups::SelectGroup(int index) {
  if (!ValidIndex(_currentGroupIndex)) SetActiveDefaultGroup();
  if (panelObjectsTabs.Exists()) panelObjectsTabs->SetActiveTab(index);
  SetActiveGroup(index);
}

// If several groups are marked activeOnStart, all of them are shown and the last becomes current.
// If none is, all are hidden and the index stays as it was.
void PanelObjectsGroups::SetActiveDefaultGroup() {
  for (std::size_t i = 0; i < panelGroups.size(); ++i) {
    PanelGroup& group = panelGroups[i];
    if (group.activeOnStart) {
      _currentGroupIndex = static_cast<int>(i);
      group.SetActive(true);
    } else {
      group.SetActive(false);
    }
  }
}

void PanelObjectsGroups::SetEnableGroup(const std::string& name, bool enable) {
  for (std::size_t i = 0; i < panelGroups.size(); ++i) {
    PanelGroup& group = panelGroups[i];
    if (group.groupName != name) continue;
    // Enabling only brings the tab back; the group's objects appear when the group is next
    // selected.
    group.disabled = !enable;
    if (!enable) group.SetActive(false);
    if (panelObjectsTabs.Exists()) panelObjectsTabs->SetTabVisible(static_cast<int>(i), enable);
    return;
  }
}

void PanelObjectsGroups::CheckActiveTabsAmount() {
  SetActiveGroupPanels(panelObjectsTabs.Exists() && panelObjectsTabs->GetActiveTabsAmount() > 1);
}

void PanelObjectsGroups::SetActiveGroupPanels(bool active) {
  if (groupsPanelContainer.Exists()) groupsPanelContainer->SetActive(active);
  if (panelObjectsTabs.Exists()) panelObjectsTabs->SetActivePanel(active);
  if (mainPanelView.Exists()) {
    // The height is the cached original, not the present one, so repeated calls don't shrink the
    // panel step by step: 600 with an offset of -33 gives 567 every time.
    const float height = GetDefaultPanelHeight();
    engine::Vector2 p = mainPanelView->GetAnchoredPosition();
    p.y = active ? mainPanelOffsetWithTabs : defaulMainPanelOffset;
    mainPanelView->SetAnchoredPosition(p);
    engine::Vector2 size = mainPanelView->GetSizeDelta();
    size.y = active ? height - std::abs(bottomOffsetWithTabs) : height;
    mainPanelView->SetSizeDelta(size);
  }
  if (rectTransformSizeFitter.Exists()) rectTransformSizeFitter->FitToContents();
}

void PanelObjectsGroups::InitTabs() {
  // The flag is set only when a strip exists, so a call that comes too early leaves the work to a
  // later one.
  if (_tabsInited || !useGroups || !panelObjectsTabs.Exists()) return;
  _tabsInited = true;
  panelObjectsTabs->onSelectTab.Add(engine::Delegate<void(int)>(this, &PanelObjectsGroups::SetActiveGroup));
  std::vector<PanelObjectsTabs::TabTitle> titles;
  for (const PanelGroup& group : panelGroups)
    if (!group.disabled) titles.push_back({group.groupName, group.groupIcon});
  panelObjectsTabs->InitTabs(titles);
  // A fitter of the tabs' strip with nothing to fit fits the tabs just built.
  RectTransformSizeFitter* fitter = rectTransformSizeFitter.Get();
  if (fitter && fitter->contents.empty() && fitter->targetRect.Get() == engine::ui::RectTransform::Of(panelObjectsTabs->GetSceneObject()))
    for (const engine::Handle<PanelObjectsTab>& t : panelObjectsTabs->tabs)
      if (t.Exists()) fitter->contents.emplace_back(engine::ui::RectTransform::Of(t->GetSceneObject()));
  // A highlight asked for before the tabs existed had no effect, so it is applied now.
  if (ValidIndex(_currentGroupIndex)) panelObjectsTabs->SetActiveTab(_currentGroupIndex);
}

bool PanelObjectsGroups::PredicateGO(const engine::SceneObject& go) const {
  if (!_filtered) return true;
  return std::any_of(_filteredObjects.begin(), _filteredObjects.end(),
                     [&](const engine::Handle<engine::SceneObject>& o) { return o.Get() == &go; });
}

float PanelObjectsGroups::GetDefaultPanelHeight() {
  // Zero means not read yet. The first read has to come before SetActiveGroupPanels changes the
  // size.
  if (_defaultPanelHeight == 0 && mainPanelView.Exists()) _defaultPanelHeight = mainPanelView->GetSizeDelta().y;
  return _defaultPanelHeight;
}

}  // namespace DuduverudIzeriv

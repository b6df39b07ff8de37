#pragma once
// PanelObjectsGroups: splits the controls of a long side panel into named groups and shows one at
// a time, chosen on a strip of icon tabs (PanelObjectsTabs). Each filtering (a frame after the
// panel switched its controls for a new object) keeps the objects then visible, hides the tabs of
// groups with none, and hides the strip when one group is left (the body moving up); later shows
// and hides touch only the objects kept.
//
// PanelGroup: one group: its name, icon, scene objects, whether it shows first and whether the
// program switched it off.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/catalog/PanelObjectsTabs.h"

namespace DuduverudIzeriv {

class RectTransformSizeFitter;

struct PanelGroup {
  std::string groupName;
  std::shared_ptr<engine::ui::Sprite> groupIcon;
  std::vector<engine::Handle<engine::SceneObject>> gameobjects;
  bool activeOnStart = false;
  bool groupActive = true;
  std::function<bool(const engine::SceneObject&)> predicate;  // which objects SetActive switches
  bool disabled = false;

  bool IsActive() const { return groupActive && !disabled; }
  void SetActive(bool active);
};

class PanelObjectsGroups : public engine::Component {
 public:
  std::vector<PanelGroup> panelGroups;
  bool useGroups = true;
  bool initAtStart = true;
  engine::Handle<PanelObjectsTabs> panelObjectsTabs;
  engine::Handle<RectTransformSizeFitter> rectTransformSizeFitter;
  engine::Handle<engine::SceneObject> groupsPanelContainer;
  engine::Handle<engine::ui::RectTransform> mainPanelView;  // optional
  float defaulMainPanelOffset = -63;
  float mainPanelOffsetWithTabs = -113;
  float bottomOffsetWithTabs = -33;  // used as 33

  void Init();
  void FilterObjects(int defaultGroup = 0, bool showTitleGroupsPanel = true);
  void FilterObjects(const std::string& defaultGroupName);
  void SetActiveGroup(int index);
  void NextGroup();
  void SelectGroup(int index);
  void SetActiveDefaultGroup();
  void SetEnableGroup(const std::string& name, bool enable);
  void CheckActiveTabsAmount();
  void SetActiveGroupPanels(bool active);
  void InitTabs();
  bool PredicateGO(const engine::SceneObject& go) const;
  float GetDefaultPanelHeight();

  int CurrentGroupIndex() const { return _currentGroupIndex; }
  const PanelGroup* CurrentGroup() const;
  const std::vector<engine::Handle<engine::SceneObject>>& FilteredObjects() const { return _filteredObjects; }

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  engine::Task SetUp();
  engine::Task Filter(int defaultGroup, bool forceShowTitlePanel);
  bool ValidIndex(int index) const { return index >= 0 && static_cast<std::size_t>(index) < panelGroups.size(); }

  int _currentGroupIndex = -1;  // none yet
  std::vector<engine::Handle<engine::SceneObject>> _filteredObjects;
  bool _filtered = false;
  bool _tabsInited = false;
  float _defaultPanelHeight = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// PanelObjectsTabs: a row of tabs, one per title with its icon, made once from a tab template set
// with the scene; the chosen tab's index goes out through onSelectTab.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

// One tab of the row: its toggle, title and icon.
class PanelObjectsTab : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> toggle;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Image> icon;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    toggle = map.Remap(toggle);
    title = map.Remap(title);
    icon = map.Remap(icon);
  }
};

class PanelObjectsTabs : public engine::Component {
 public:
  struct TabTitle {
    std::string name;
    std::shared_ptr<engine::ui::Sprite> icon;
  };

  engine::Handle<PanelObjectsTab> tabTemplate;
  // The parent of the tabs; the row's own object when not set.
  engine::Handle<engine::SceneObject> tabsRoot;
  // The widest the shown tabs and the gaps between them may stand (0: no limit): when the tabs at
  // their template's width would run past it, each shown tab takes an equal share of it.
  float rowWidth = 0;
  float tabsSpacing = 0;
  engine::Event<int> onSelectTab;
  std::vector<engine::Handle<PanelObjectsTab>> tabs;

  // Once only: one tab per title; a tab switched on raises onSelectTab with its index.
  void InitTabs(const std::vector<TabTitle>& titles);
  // Shows or hides the row.
  void SetActivePanel(bool active) { GetSceneObject().SetActive(active); }
  // The index operations do nothing before the tabs are built or for an index outside them.
  // Highlights the tab, raising no selection.
  void SetActiveTab(int index);
  void SetTabVisible(int index, bool visible) { SetActiveTabGO(index, visible); }
  void SetActiveTabGO(int index, bool active);
  int GetActiveTabsAmount() const;
  void OnSelectTab(int index) { onSelectTab.Invoke(index); }
  bool Inited() const { return inited_; }

 private:
  // The tab of `index`, when there is one.
  PanelObjectsTab* Tab(int index) const;
  // Gives the shown tabs their widths within rowWidth and lays the row out again at the frame's end.
  void FitTabsToRow();
  bool inited_ = false;
  float templateWidth_ = 0;
};

}  // namespace DuduverudIzeriv

#include "ui/catalog/PanelObjectsTabs.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void PanelObjectsTabs::InitTabs(const std::vector<TabTitle>& titles) {
  if (inited_) return;
  inited_ = true;
  if (!tabTemplate.Exists()) return;
  engine::Transform* parent = tabsRoot.Exists() ? &tabsRoot->GetTransform() : &GetTransform();
  engine::ui::ToggleGroup* group = parent->GetSceneObject().GetComponent<engine::ui::ToggleGroup>();
  if (!group) group = parent->GetSceneObject().AddComponent<engine::ui::ToggleGroup>();
  const engine::Handle<PanelObjectsTabs> self(this);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    engine::SceneObject* object = engine::SceneObject::Instantiate(tabTemplate->GetSceneObject(), parent);
    object->SetActive(true);
    object->SetName(titles[i].name);
    PanelObjectsTab* tab = object->GetComponent<PanelObjectsTab>();
    if (!tab) continue;
    if (tab->title.Exists()) tab->title->SetText(titles[i].name);
    if (tab->icon.Exists()) tab->icon->SetSprite(titles[i].icon);
    if (engine::ui::Toggle* toggle = tab->toggle.Get()) {
      toggle->SetIsOnWithoutNotify(false);
      toggle->SetGroup(group);
      const int index = static_cast<int>(i);
      toggle->onValueChanged.AddListener([self, index](bool on) {
        if (PanelObjectsTabs* row = self.Get(); row && on) row->onSelectTab.Invoke(index);
      });
    }
    tabs.emplace_back(tab);
  }
  if (auto* rect = engine::ui::RectTransform::Of(parent->GetSceneObject())) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

PanelObjectsTab* PanelObjectsTabs::Tab(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= tabs.size()) return nullptr;
  return tabs[static_cast<std::size_t>(index)].Get();
}

void PanelObjectsTabs::SetActiveTab(int index) {
  PanelObjectsTab* tab = Tab(index);
  if (tab && tab->toggle.Exists()) tab->toggle->SetIsOnWithoutNotify(true);
}

void PanelObjectsTabs::SetActiveTabGO(int index, bool active) {
  if (PanelObjectsTab* tab = Tab(index)) tab->GetSceneObject().SetActive(active);
}

int PanelObjectsTabs::GetActiveTabsAmount() const {
  int count = 0;
  for (const auto& tab : tabs)
    if (tab.Exists() && tab->GetSceneObject().ActiveSelf()) ++count;
  return count;
}

}  // namespace DuduverudIzeriv

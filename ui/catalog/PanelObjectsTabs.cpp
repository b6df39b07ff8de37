#include "ui/catalog/PanelObjectsTabs.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/ui/Font.h"
#include "engine/ui/LayoutElement.h"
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
  FitTabsToRow();
}

namespace {

// The width a tab's title needs for its longest word at its largest size (a longer title wraps).
float TabTitleWordsWidth(const engine::ui::Text& title) {
  std::shared_ptr<engine::ui::Font> font = title.font ? title.font : engine::ui::Font::Default();
  if (!font) return 0;
  const int size = title.resizeTextForBestFit ? title.resizeTextMaxSize : title.fontSize;
  const std::string text = title.PlainText();
  float widest = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t to = std::min(text.find_first_of(" \n", from), text.size());
    if (to > from) widest = std::max(widest, font->MeasureWidth(std::string_view(text).substr(from, to - from), size));
    from = to + 1;
  }
  return widest;
}

}  // namespace

void PanelObjectsTabs::FitTabsToRow() {
  if (templateWidth_ <= 0 && tabTemplate.Exists())
    if (auto* layout = tabTemplate->GetSceneObject().GetComponent<engine::ui::LayoutElement>())
      templateWidth_ = layout->preferredWidth;
  // The shown tabs and the width each one's title asks for.
  std::vector<std::pair<PanelObjectsTab*, float>> shown;
  for (const auto& handle : tabs) {
    PanelObjectsTab* tab = handle.Get();
    if (!tab || !tab->GetSceneObject().ActiveSelf()) continue;
    float wanted = templateWidth_;
    if (engine::ui::Text* title = tab->title.Get()) {
      const auto* tabRect = engine::ui::RectTransform::Of(tab->GetSceneObject());
      const float padding = tabRect ? tabRect->GetRect().width - title->GetRectTransform().GetRect().width : 0;
      wanted = std::min(templateWidth_, TabTitleWordsWidth(*title) + std::max(0.0f, padding) + 2);
    }
    shown.emplace_back(tab, wanted);
  }
  const float room = rowWidth - tabsSpacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
  const bool squeezed = rowWidth > 0 && templateWidth_ > 0 && templateWidth_ * static_cast<float>(shown.size()) > room;
  // Too many for the row at the template's width: each tab as wide as its title asks, the room
  // left over shared out equally (never wider than the template), or all narrowed alike when
  // even that is too much.
  float asked = 0;
  for (const auto& [tab, wanted] : shown) asked += wanted;
  const float spare = asked < room && !shown.empty() ? (room - asked) / static_cast<float>(shown.size()) : 0;
  const float scale = asked > room && asked > 0 ? room / asked : 1;
  for (const auto& [tab, wanted] : shown) {
    const float width = squeezed ? std::min(templateWidth_, wanted * scale + spare) : templateWidth_;
    auto* layout = tab->GetSceneObject().GetComponent<engine::ui::LayoutElement>();
    auto* rect = engine::ui::RectTransform::Of(tab->GetSceneObject());
    if (!layout || !rect || width <= 0) continue;
    layout->minWidth = layout->preferredWidth = width;
    rect->MarkLayoutDirty();
  }
  engine::Transform* parent = tabsRoot.Exists() ? &tabsRoot->GetTransform() : &GetTransform();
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
  PanelObjectsTab* tab = Tab(index);
  if (!tab || tab->GetSceneObject().ActiveSelf() == active) return;
  tab->GetSceneObject().SetActive(active);
  // The row lays its shown tabs out again at the frame's end: a tab shown takes its own place
  // beside the others, not the corner where it was made.
  FitTabsToRow();
}

int PanelObjectsTabs::GetActiveTabsAmount() const {
  int count = 0;
  for (const auto& tab : tabs)
    if (tab.Exists() && tab->GetSceneObject().ActiveSelf()) ++count;
  return count;
}

}  // namespace DuduverudIzeriv

/*
 * Turns a list of furniture elements into a column of group panels, with a clickable title over
 * the groups that share a root name. Show is the entry: it destroys the former titles and panels,
 * sorts the distinct group names by SortGroups, makes a panel for each, gathers them under their
 * titles and then hands sizes and cards to the size filter. Panels, cards and titles are held by
 * handles, so loops over them skip the ones already destroyed. The view pool is made once and
 * reused by later calls until OnDestroy cuts the cards loose from it.
 */
#include "ui/catalog/ElementsGroupPanels.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string_view>

#include "engine/core/TextCase.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/catalog/FilterElements.h"
#include "ui/catalog/FilterElemetsView.h"
#include "ui/catalog/FurnitureSearch.h"

namespace DuduverudIzeriv {

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool HasAny(const std::string& text, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return Has(text, p); });
}

// The first width of `widths` the name contains, as its key; none: no key.
bool WidthKey(const std::string& name, std::initializer_list<std::pair<std::string_view, float>> widths, float& key) {
  for (const auto& [width, value] : widths)
    if (Has(name, width)) {
      key = value;
      return true;
    }
  return false;
}

}  // namespace

/* TITLE */

void ElementsGroupTitle::OnCreate() {
  // A click only flips the panels through SwitchPanelsActive; the arrow is forced open or closed
  // in SetActive alone. The button is looked up once, so it must already be on the object.
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener({this, &ElementsGroupTitle::SwitchPanelsActive});
}

// A clone starts with the handles of its template. They are remapped so that it writes to its own
// text and turns its own arrow, and the list is emptied because the template's panels are not
// under this title.
void ElementsGroupTitle::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  headerPanel = map.Remap(headerPanel);
  elementsGroupPanels.clear();
}

void ElementsGroupTitle::SetTitle(const std::string& text) {
  if (title.Exists()) title->SetText(text);
}

// Null and repeated panels are ignored. A new panel takes the title's current state, so one added
// under a closed title starts hidden.
void ElementsGroupTitle::AddPanel(ElementItemsPanel* panel) {
  if (!panel) return;
  for (const auto& p : elementsGroupPanels)
    if (p.Get() == panel) return;
  elementsGroupPanels.emplace_back(panel);
  panel->GetSceneObject().SetActive(panelActive);
}

void ElementsGroupTitle::SetActivePanels(bool active) {
  panelActive = active;
  for (const auto& p : elementsGroupPanels)
    if (ElementItemsPanel* panel = p.Get()) panel->GetSceneObject().SetActive(active);
}

void ElementsGroupTitle::SetActive(bool active) {
  SetActivePanels(active);
  // The found header is kept in the handle, so the lookup runs again only while there is none.
  if (!headerPanel.Exists()) headerPanel = GetComponent<HeaderPanel>();
  if (HeaderPanel* header = headerPanel.Get()) {
    if (active)
      header->ForceOpenArrow();
    else
      header->ForceCloseArrow();
  }
}

/* GROUP PANELS */

float ElementsGroupPanels::SortGroups(const std::string& groupName) {
  // The rules below are tried from top to bottom and the first match wins, so their order is part
  // of the result. The keywords are in lower case, hence the lowered name.
  const std::string name = engine::TextCase::ToLower(groupName);
  // Must come before the plain "модули напольные" rule, which this name also contains and which
  // would give 0. The same holds for "модули напольные 816" on the next line.
  if (Has(name, "модули напольные торцевые")) return 2;
  if (HasAny(name, {"модули напольные 816", "метабокс"})) return 1;
  if (HasAny(name, {"нижние", "столы напольные", "столы", "модули напольные"})) return 0;
  if (HasAny(name, {"верхние", "навесные шкафы", "навесные модули", "горизонтальные модули"})) return 2;
  float key = 0;
  if (Has(name, "модули навесные торцевые")) {
    if (WidthKey(name, {{"700", 2.17f}, {"720", 2.172f}, {"900", 2.19f}}, key)) return key;
  } else if (Has(name, "модули навесные угловые")) {
    if (WidthKey(name, {{"700", 2.27f}, {"720", 2.272f}, {"900", 2.29f}}, key)) return key;
  } else if (Has(name, "модули навесные")) {
    // Keys between 2 and 3 keep wall modules after the other wall groups and before the tall
    // cabinets: "Модули навесные 720" gives 2.072, the end version 2.172 and the corner version
    // 2.272. A name with none of the listed widths falls through to the rules below, so a corner
    // group without one ends at 4 through "угловые".
    if (WidthKey(name,
                 {{"180", 2.01f}, {"200", 2.02f}, {"300", 2.03f}, {"350", 2.035f}, {"360", 2.036f}, {"400", 2.04f},
                  {"450", 2.045f}, {"700", 2.07f}, {"720", 2.072f}, {"900", 2.09f}},
                 key))
      return key;
  }
  if (HasAny(name, {"пеналы", "пеналы напольные"})) return 3;
  if (HasAny(name, {"угловые", "полки"})) return 4;
  if (Has(name, "столешницы")) return 5;
  if (Has(name, "карзины")) return 6;
  return 10;
}

// Rebuilds the whole column, whatever was shown before. The elements may contain nulls, which are
// skipped; with no group left, the collapse button and the filter bar are hidden.
void ElementsGroupPanels::Show(const std::vector<FurnitureElement*>& elements, const OnSelectElement& onSelect,
                               float titlePanelSize) {
  ClearTitles();
  if (furnitureElementPoolItem.Exists() && !pool)
    pool = std::make_unique<ViewPool>(furnitureElementPoolItem->GetSceneObject(), &GetTransform(), kPoolSize);
  if (engine::ui::RectTransform* r = rootRect.Get();
      r && _defaultRootPosition.x * _defaultRootPosition.x + _defaultRootPosition.y * _defaultRootPosition.y < 1e-10f)
    _defaultRootPosition = r->GetAnchoredPosition();
  // -1 means not read yet. The offset is taken once, before the first shift below, so that later
  // calls start from the original place and do not add shift to shift.
  if (viewPort.Exists() && defaultViewPortOffset == -1) defaultViewPortOffset = viewPort->GetAnchoredPosition().y;
  ClearElements();

  std::vector<std::string> groups;
  // Groups are collected in order of first appearance, which is the order the stable sort keeps
  // for equal keys.
  for (const FurnitureElement* e : elements)
    if (e && std::find(groups.begin(), groups.end(), e->groupName) == groups.end()) groups.push_back(e->groupName);
  std::vector<float> keys(groups.size());
  std::transform(groups.begin(), groups.end(), keys.begin(), &ElementsGroupPanels::SortGroups);
  std::vector<std::size_t> order(groups.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Indexes are sorted instead of names, so each key is computed once and stays beside its group.
  // Groups with keys 5, 0, 3 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

  if (groups.empty()) {
    InitCollapseButton(false);
  } else {
    InitCollapseButton(true);
    for (std::size_t i : order) {
      std::vector<FurnitureElement*> members;
      for (FurnitureElement* e : elements)
        if (e && e->groupName == groups[i]) members.push_back(e);
      CreateElemetsPanel(groups[i], members, onSelect);
    }
    SortPanelsWithTitles();
  }

  if (engine::ui::RectTransform* v = viewPort.Get()) {
    const float y = titlePanelSize == 0 ? defaultViewPortOffset : defaultViewPortOffset - titlePanelSize;
    v->SetAnchoredPosition({v->GetAnchoredPosition().x, y});
    // Moving the anchored position shifts the whole rectangle, so the lower edge is put back on
    // its anchor. A title 40 high thus takes 40 from the height of the viewport instead of pushing
    // its bottom out.
    v->SetOffsetMin({v->GetOffsetMin().x, 0});
    if (content.Exists()) content->SetAnchoredPosition({0, 0});
  }
  Show();
  if (engine::ui::RectTransform* r = rootRect.Get()) {
    r->SetAnchoredPosition(_defaultRootPosition + engine::Vector2(0, rectTransformYOffset));
    r->SetOffsetMin({r->GetOffsetMin().x, 0});
  }
  if (FilterElements* filter = filterElements.Get()) {
    SetAvailableSizes(elements);
    const bool any = !_availableHeights.empty() || !_availableWidths.empty() || !_availableLenghts.empty();
    // With no sizes at all the filter is not given the new cards, and its button in the search row
    // is hidden instead.
    if (any) filter->SetFilterElements(GetAllElemetsItems(), _availableHeights, _availableWidths, _availableLenghts);
    if (FurnitureSearchView* search = furnitureSearchView.Get()) search->SetActiveFilterButton(any);
  }
  if (CollapsAllPanelsByDefault) {
    CollapseAllPanels(true);
    if (collapseAllPanelsHeader.Exists()) collapseAllPanelsHeader->GetSceneObject().SetActive(false);
    CollapseAllTitles();
  }
  // The column is laid out at once, so the cards take their views where they stand.
  if (engine::ui::RectTransform* column = content.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
}

void ElementsGroupPanels::CreateElemetsPanel(const std::string& title, const std::vector<FurnitureElement*>& elements,
                                             const OnSelectElement& onSelect) {
  if (!elemetsPanelTemplate.Exists()) return;
  engine::Transform* parent = content.Exists() ? &content->GetTransform() : &GetTransform();
  engine::SceneObject* o = engine::SceneObject::Instantiate(elemetsPanelTemplate->GetSceneObject(), parent);
  o->SetActive(true);
  auto* panel = o->GetComponent<ElementItemsPanel>();
  if (!panel) return;
  // Pool and viewport are set before panel->Show, so they are in place when the panel receives its
  // elements.
  panel->SetPool(pool.get());
  panel->ViewportRect = viewPort;
  panel->Show(title, elements, onSelect);
  if (engine::ui::RectTransform* area = panel->root.Get()) {
    // The height toggles take a second step of the same size: with the default -44 the cards' area
    // goes to -88 when they are shown, else to -44.
    const float y = panel->HeightFilterShown() ? 2 * panelYOffset : panelYOffset;
    area->SetAnchoredPosition({area->GetAnchoredPosition().x, y});
  }
  panels.emplace_back(panel);
  if (!elementsGroupTitle.Exists()) return;
  // The first element with a root name decides the title for the whole group; a group without one
  // stays untitled but is already in panels.
  for (const FurnitureElement* e : elements)
    if (e && !e->groupRootName.empty()) {
      CreateTitle(e->groupRootName, *panel);
      break;
    }
}

ElementsGroupTitle* ElementsGroupPanels::FindTitle(const std::string& name) const {
  for (const auto& [key, title] : groupTitles)
    if (key == name) return title.Get();
  return nullptr;
}

void ElementsGroupPanels::CreateTitle(const std::string& title, ElementItemsPanel& panel) {
  // Groups with the same root name meet here: the first makes the title, the later ones join it.
  ElementsGroupTitle* groupTitle = FindTitle(title);
  if (!groupTitle) {
    engine::Transform* parent = content.Exists() ? &content->GetTransform() : &GetTransform();
    engine::SceneObject* o = engine::SceneObject::Instantiate(elementsGroupTitle->GetSceneObject(), parent);
    o->SetActive(true);
    groupTitle = o->GetComponent<ElementsGroupTitle>();
    if (!groupTitle) return;
    groupTitle->SetTitle(title);
    groupTitles.emplace_back(title, groupTitle);
  }
  groupTitle->AddPanel(&panel);
  // This is the key by which SortPanelsWithTitles finds the panels of a title.
  panel.GroupTitle = title;
}

// Places each title with its panels right behind it. Two titles with two panels and one panel give
// title 0, panels 1 and 2, title 3, panel 4; untitled panels are pushed behind them. The counting
// starts at 0 because the former children were destroyed at once and hold no places.
void ElementsGroupPanels::SortPanelsWithTitles() {
  std::size_t index = 0;
  for (const auto& [key, title] : groupTitles) {
    if (ElementsGroupTitle* t = title.Get()) t->GetTransform().SetSiblingIndex(index);
    std::size_t next = index + 1;
    for (const auto& p : panels)
      if (ElementItemsPanel* panel = p.Get(); panel && panel->GroupTitle == key) panel->GetTransform().SetSiblingIndex(next++);
    index = next;
  }
}

void ElementsGroupPanels::InitCollapseButton(bool active) {
  if (!collapseButton.Exists()) return;
  _filterPanelActive = active;
  // Switched on before its size is read below.
  if (filterPanel.Exists()) filterPanel->GetSceneObject().SetActive(true);
  if (!active) {
    collapseButton->GetSceneObject().SetActive(false);
    if (filterPanel.Exists()) filterPanel->GetSceneObject().SetActive(false);
    return;
  }
  if (filterPanel.Exists()) {
    const engine::Vector2 size = filterPanel->GetRect().size();
    // The offset starts at 0, so a bar 30 high makes it -30. While the size stays the same,
    // further calls leave the offset alone; otherwise each Show would subtract the bar again.
    if (rectTransformYOffset == 0 || size.x != _filterPanelSize.x || size.y != _filterPanelSize.y) {
      rectTransformYOffset -= size.y;
      _filterPanelSize = size;
    }
  }
  collapseButton->GetSceneObject().SetActive(true);
}

void ElementsGroupPanels::SetAvailableSizes(const std::vector<FurnitureElement*>& elements) {
  // One pass serves all three dimensions, chosen by the member pointer. The elements' own sizes
  // come first, without zeros, then new values from their variants: heights 0.72 and 0 with
  // variants 0.72 and 0.9 give 0.72, 0.9. The lists are not sorted.
  const auto fill = [&elements](float BaseSize::*dimension, std::vector<float>& out) {
    out.clear();
    for (const FurnitureElement* e : elements) {
      if (!e) continue;
      const float v = e->size.*dimension;
      if (v != 0 && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    for (const FurnitureElement* e : elements) {
      if (!e) continue;
      for (const BaseSize& variant : e->size.variants) {
        const float v = variant.*dimension;
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
      }
    }
  };
  fill(&BaseSize::height, _availableHeights);
  fill(&BaseSize::width, _availableWidths);
  fill(&BaseSize::length, _availableLenghts);
}

// The raw pointers are gathered anew on each call, so a list taken before the next rebuild does
// not cover the new cards.
std::vector<FurnitureElementItem*> ElementsGroupPanels::GetAllElemetsItems() const {
  std::vector<FurnitureElementItem*> all;
  for (const auto& p : panels)
    if (const ElementItemsPanel* panel = p.Get())
      for (const auto& item : panel->Items())
        if (FurnitureElementItem* card = item.Get()) all.push_back(card);
  return all;
}

void ElementsGroupPanels::Hide() {
  GetSceneObject().SetActive(false);
  // With the flag cleared, a plain Show() does not bring the bar back through OnEnable; the next
  // InitCollapseButton decides. When only a parent is switched off, the flag stays and OnEnable
  // restores the bar.
  _filterPanelActive = false;
}

void ElementsGroupPanels::HideAndClear() {
  // Titles are not touched here; they stay until Show with elements calls ClearTitles.
  ClearElements();
  Hide();
}

void ElementsGroupPanels::ClearElements() {
  for (const auto& p : panels)
    if (ElementItemsPanel* panel = p.Get()) engine::Object::DestroyImmediate(&panel->GetSceneObject());
  panels.clear();
}

void ElementsGroupPanels::ClearTitles() {
  for (const auto& [key, title] : groupTitles)
    if (ElementsGroupTitle* t = title.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  groupTitles.clear();
}

void ElementsGroupPanels::HideFilterPanel() {
  if (filterPanel.Exists()) filterPanel->GetSceneObject().SetActive(false);
}

void ElementsGroupPanels::CollapseAllPanels(bool collapse) {
  for (const auto& p : panels)
    if (ElementItemsPanel* panel = p.Get()) {
      if (collapse)
        panel->Collapse();
      else
        panel->UnCollapse();
    }
  // Remembers the last order given to all panels, not the state of single ones. SwitchCollapse
  // reverses this value.
  _collapsed = collapse;
}

void ElementsGroupPanels::CollapseAllTitles() {
  for (const auto& [key, title] : groupTitles)
    if (ElementsGroupTitle* t = title.Get()) t->SetActive(false);
}

void ElementsGroupPanels::SearchFurniture(const std::string& name) {
  for (const auto& p : panels)
    if (ElementItemsPanel* panel = p.Get()) panel->SearchFurniture(name);
}

void ElementsGroupPanels::OnEnable() {
  if (_filterPanelActive && filterPanel.Exists()) filterPanel->GetSceneObject().SetActive(true);
}

void ElementsGroupPanels::OnDisable() {
  if (filterPanel.Exists()) filterPanel->GetSceneObject().SetActive(false);
  // The search row's size filter button belongs to the modules shown here.
  if (FurnitureSearchView* search = furnitureSearchView.Get()) search->SetActiveFilterButton(false);
  // The filter popup is a separate object on the canvas, so it would stay open after this panel is
  // gone.
  if (FilterElements* filter = filterElements.Get())
    if (filter->filterElemetsView.Exists()) filter->filterElemetsView->GetSceneObject().SetActive(false);
  _collapsed = false;
}

void ElementsGroupPanels::OnDestroy() {
  // The pool goes with this component: the cards forget it (its views go with this object).
  for (const auto& p : panels)
    if (ElementItemsPanel* panel = p.Get()) {
      panel->SetPool(nullptr);
      for (const auto& item : panel->Items())
        if (FurnitureElementItem* card = item.Get()) card->pool = nullptr;
    }
}

}  // namespace DuduverudIzeriv

/*
 * Turns category entries into tabs cloned from a template and passes their clicks on as strip
 * events. A click runs from the tab's button through its onSelect event to the strip, which
 * deselects the previous tab, records the new one and then raises the category and name events.
 * Highlighting from code changes the tabs' look without recording a current tab. Width tweens
 * share one pointer and are stopped before the next starts, while the neighbouring panel reads the
 * strip's width in its late update.
 */
#include "ui/catalog/CatalogCategoryPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"

namespace DuduverudIzeriv {

/* DATA */

const CatalogCategoryEntity* CatalogCategoryData::GetCatalogCategoryEntity(CatalogsCategories category) const {
  // The first match wins. The result points into the vector, so it holds only until the vector is
  // changed.
  for (const auto& e : catalogCategoryEntities)
    if (e.catalogCategory == category) return &e;
  return nullptr;
}

const CatalogCategoryEntity* CatalogCategoryData::GetCatalogCategoryEntity(const std::string& name) const {
  for (const auto& e : catalogCategoryEntities)
    if (e.name == name) return &e;
  return nullptr;
}

std::vector<CatalogCategoryEntity> CatalogCategoryData::GetCatalogCategoriesEntities(
    const std::vector<CatalogsCategories>& categories) const {
  // The result follows the configured order, not the order asked for, and the break keeps a
  // repeated category from adding its entry twice: with A and B configured, asking for B, A, B
  // gives A, B.
  std::vector<CatalogCategoryEntity> out;
  for (const auto& e : catalogCategoryEntities)
    for (CatalogsCategories c : categories)
      if (e.catalogCategory == c) {
        out.push_back(e);
        break;
      }
  return out;
}

const CatalogCategoryEntity& CatalogCategoryData::AddCatalog(const Catalog& cat) {
  // The name is the key: a catalog already listed keeps its old icon path and visibility. A new
  // entry's category stays None, so look it up by name. The returned reference holds only until
  // the vector next changes.
  for (const auto& e : currentCatalgoCategoriesEntities)
    if (e.name == cat.name) return e;
  CatalogCategoryEntity entry;
  entry.name = cat.name;
  entry.iconPath = cat.GetIconName();
  entry.visible = cat.visible;
  currentCatalgoCategoriesEntities.push_back(entry);
  return currentCatalgoCategoriesEntities.back();
}

const CatalogCategoryEntity* CatalogCategoryData::GetCurrentCatalogCategory(CatalogsCategories category) const {
  for (const auto& e : currentCatalgoCategoriesEntities)
    if (e.catalogCategory == category) return &e;
  return nullptr;
}

const CatalogCategoryEntity* CatalogCategoryData::GetCurrentCatalogCategory(const std::string& name) const {
  for (const auto& e : currentCatalgoCategoriesEntities)
    if (e.name == name) return &e;
  return nullptr;
}

bool CatalogCategoryData::AllCategoriesInited(const std::vector<Catalog*>& catalogs) const {
  // An empty list counts as not inited even when there are no catalogs. Null catalogs are skipped
  // by the name check below but still count here: one entry against two catalogs, one of them
  // null, gives false.
  if (currentCatalgoCategoriesEntities.empty() || currentCatalgoCategoriesEntities.size() < catalogs.size()) return false;
  for (const Catalog* c : catalogs)
    if (c && !GetCurrentCatalogCategory(c->name)) return false;
  return true;
}

CatalogCategoryEntity CatalogCategoryData::GetAllCatalogsItem() {
  CatalogCategoryEntity all;
  all.name = CatalogCategoryPanel::kAllTitle;
  all.allCategories = true;
  all.visible = true;
  return all;
}

/* TAB */

void CatalogCategoryPanelItem::OnCreate() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener({this, &CatalogCategoryPanelItem::OnSelect});
}

// CreateTab clones the template, so these handles must move to the copy's own children; otherwise
// filling a new tab would write to the template's title and icon.
void CatalogCategoryPanelItem::OnCloned(const engine::CloneMap& map) {
  icon = map.Remap(icon);
  tabWithIndicator = map.Remap(tabWithIndicator);
  title = map.Remap(title);
  itemSpriteLoader = map.Remap(itemSpriteLoader);
}

void CatalogCategoryPanelItem::SetItem(engine::Handle<engine::Object> iconTexture,
                                       DuduverudIzeriv::CatalogsCategories category, const std::string& name) {
  if (icon.Exists() && iconTexture.Exists()) icon->SetTexture(iconTexture, icon->GetTextureSize());
  CatalogsCategories = category;
  Title = name;
  if (title.Exists()) {
    title->SetText(name);
    // Aligned here as well, because UpdateSizeWithTitle returns early while the title is hidden.
    UpdateTextAlingment();
  }
  UpdateSizeWithTitle();
}

// Tabs filled from a path keep the category None, so listeners tell them apart by the name event.
// The sprite loader is added on first use if the template brought none.
void CatalogCategoryPanelItem::SetItem(const std::string& name, const std::string& iconPath) {
  Title = name;
  if (!itemSpriteLoader.Exists()) itemSpriteLoader = GetSceneObject().AddComponent<ItemSpriteLoader>();
  itemSpriteLoader->SetIconTextureSettings();
  if (icon.Exists()) itemSpriteLoader->Init(nullptr, "Icons/CatalogsIcons/" + iconPath, icon.Get());
  if (title.Exists()) title->SetText(name);
  UpdateSizeWithTitle();
}

// Does not raise onSelect itself, so code can highlight a tab without the strip treating it as a
// click.
void CatalogCategoryPanelItem::SelectItem() {
  selected = true;
  if (tabWithIndicator.Exists()) tabWithIndicator->SetActive();
}

void CatalogCategoryPanelItem::DeselectItem() {
  selected = false;
  if (tabWithIndicator.Exists()) tabWithIndicator->SetInactive();
  // After InitOnDeselect the indicator's deactivation may reach OnDeselect too; setting the same
  // picture again changes nothing.
  OnDeselect();
}

void CatalogCategoryPanelItem::OnSelect() {
  selected = true;
  if (icon.Exists() && selectedStateImage.Exists()) icon->SetTexture(selectedStateImage, icon->GetTextureSize());
  onSelect.Invoke(this);
}

void CatalogCategoryPanelItem::OnDeselect() {
  if (icon.Exists() && deselectedSateImage.Exists()) icon->SetTexture(deselectedSateImage, icon->GetTextureSize());
}

void CatalogCategoryPanelItem::InitOnDeselect() {
  TabWithIndicator* tab = tabWithIndicator.Get();
  // The strip calls this at each Show for its fixed tab, so the hooked indicator is remembered to
  // keep listeners from piling up.
  if (!tab || deselectHooked_ == tabWithIndicator) return;
  deselectHooked_ = tabWithIndicator;
  // The listener holds a handle, not a raw pointer, since the indicator's event could fire after
  // this item is gone.
  const engine::Handle<CatalogCategoryPanelItem> self(this);
  tab->onDeactivate.AddListener([self] {
    if (CatalogCategoryPanelItem* item = self.Get()) item->OnDeselect();
  });
}

void CatalogCategoryPanelItem::SetActiveTitle(bool active) {
  // Hiding always goes through, but showing needs titleEnabled. After SetEnableTitle(false), the
  // strip's SetActiveTexts(true) therefore leaves this title hidden.
  if ((active && !titleEnabled) || !title.Exists()) return;
  title->GetSceneObject().SetActive(active);
  // With the title just hidden this returns at once: the tab keeps its height and only the icon
  // moves, to {0, 0}.
  UpdateSizeWithTitle();
  SetIconYPosition(active);
}

void CatalogCategoryPanelItem::SetEnableTitle(bool enable) {
  titleEnabled = enable;
  SetActiveTitle(enable);
}

void CatalogCategoryPanelItem::SetIconYPosition(bool withTitle) {
  if (!icon.Exists()) return;
  engine::ui::RectTransform::Of(icon->GetSceneObject())->SetAnchoredPosition(withTitle ? iconDefaultPosition : engine::Vector2{0, 0});
}

void CatalogCategoryPanelItem::UpdateSizeWithTitle() {
  if (!title.Exists() || !title->GetSceneObject().ActiveSelf()) return;
  // Where a layout element exists, the parent layout decides the height, so the height is
  // requested there; a size written to the rectangle would be overwritten by the layout.
  if (auto* layout = GetComponent<engine::ui::LayoutElement>()) {
    layout->minHeight = layout->preferredHeight = HeightWithText();
  } else {
    auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
    rect->SetSizeDelta({rect->GetSizeDelta().x, HeightWithText()});
  }
  UpdateTextAlingment();
}

void CatalogCategoryPanelItem::UpdateTextAlingment() {
  if (ignoreAligment || HeightWithText() < 80 || !title.Exists()) return;
  auto* rect = engine::ui::RectTransform::Of(title->GetSceneObject());
  rect->SetSizeDelta({rect->GetSizeDelta().x, 30});
  if (icon.Exists()) {
    auto* iconRect = engine::ui::RectTransform::Of(icon->GetSceneObject());
    // A space is taken as the sign of a second line: "Wall Panels" puts the icon at y 15, "Doors"
    // at y 5.
    const bool twoLines = title->GetText().find(' ') != std::string::npos;
    iconRect->SetAnchoredPosition({iconRect->GetAnchoredPosition().x, twoLines ? 15.0f : 5.0f});
  }
}

/* STRIP */

void CatalogCategoryPanel::OnStart() {
  ListenScroll(true);
  if (!rectTranform.Exists()) rectTranform = engine::ui::RectTransform::Of(GetSceneObject());
}

void CatalogCategoryPanel::ListenScroll(bool listen) {
  engine::ui::ScrollRect* view = scrollRect.Get();
  // The flag keeps the handler from being added twice. Without a scroll view it stays unchanged,
  // so a later call can still subscribe.
  if (!view || listen == listening_) return;
  listening_ = listen;
  const engine::Delegate<void(engine::Vector2)> handler(this, &CatalogCategoryPanel::OnUpdateScrollRectPosition);
  if (listen)
    view->onValueChanged.AddListener(handler);
  else
    view->onValueChanged.RemoveListener(handler);
}

void CatalogCategoryPanel::SetActive(bool active) {
  GetSceneObject().SetActive(active);
  if (container.Exists()) container->GetSceneObject().SetActive(active);
}

void CatalogCategoryPanel::CreateTab(const CatalogCategoryEntity& en) {
  if (!entryTemplate.Exists() || !container.Exists()) return;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(entryTemplate->GetSceneObject(), &container->GetTransform());
  copy->SetActive(true);
  auto* tab = copy->GetComponent<CatalogCategoryPanelItem>();
  if (!tab) return;
  items.emplace_back(tab);
  // A ready texture also brings the category; otherwise the icon is loaded by path and only the
  // name is set.
  if (en.icon.Exists())
    tab->SetItem(en.icon, en.catalogCategory, en.name);
  else
    tab->SetItem(en.name, en.iconPath);
  tab->onSelect.Add({this, &CatalogCategoryPanel::OnSelectCategory});
  // Visibility is applied last, over the activation above. A hidden entry still has its tab in
  // items, so FindTab finds it and Add will not create a second one.
  copy->SetActive(en.visible);
}

void CatalogCategoryPanel::Show(const std::vector<CatalogCategoryEntity>& entities) {
  SetActive(true);
  // The old tabs are destroyed at once, so the layout never stacks them together with the new
  // ones. The fixed "All" tab is not in items and survives.
  for (auto& h : items)
    if (CatalogCategoryPanelItem* tab = h.Get()) engine::Object::DestroyImmediate(&tab->GetSceneObject());
  items.clear();
  for (const auto& en : entities) CreateTab(en);
  InitAllCatalogsButton();
  // The tabs are stacked by the strip's layout at the end of the frame.
  if (container.Exists()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*container.Get());
}

void CatalogCategoryPanel::Add(const CatalogCategoryEntity& en) {
  // Names identify tabs, so a second entry with the same name is ignored.
  if (FindTab(en.name)) return;
  CreateTab(en);
  if (container.Exists()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*container.Get());
}

void CatalogCategoryPanel::Hide() { SetActive(false); }

CatalogCategoryPanelItem* CatalogCategoryPanel::FindTab(const std::string& title) const {
  for (const auto& h : items)
    if (CatalogCategoryPanelItem* tab = h.Get(); tab && tab->Title == title) return tab;
  return nullptr;
}

void CatalogCategoryPanel::SelectItem(const CatalogCategoryEntity& entity) {
  CatalogCategoryPanelItem* tab = FindTab(entity.name);
  if (!tab || tab == currentSelected.Get()) return;
  // Highlights made from code do not set currentSelected, so the tabs' own selected flags show
  // which ones to put back.
  for (const auto& h : items)
    if (CatalogCategoryPanelItem* other = h.Get(); other && other != tab && other->selected) other->DeselectItem();
  tab->SelectItem();
}

void CatalogCategoryPanel::ResetCurrentItem() {
  if (tabWithIndicatorManager.Exists()) tabWithIndicatorManager->HideSelected();
  if (CatalogCategoryPanelItem* tab = currentSelected.Get()) tab->DeselectItem();
}

void CatalogCategoryPanel::HighlightAllCategoriesItem() {
  if (CatalogCategoryPanelItem* all = allCatalogsItem.Get()) all->HightLight();
  if (tabWithIndicatorManager.Exists()) tabWithIndicatorManager->HideIndicator();
}

void CatalogCategoryPanel::SetEnableTitle(bool enable) {
  // Tabs already made are not touched; the template's title state passes to tabs cloned later.
  if (entryTemplate.Exists()) entryTemplate->SetActiveTitle(enable);
  if (allCatalogsItem.Exists()) allCatalogsItem->SetActiveTitle(enable);
}

void CatalogCategoryPanel::OnSelectCategory(CatalogCategoryPanelItem* tab) {
  if (!tab) return;
  // Clicking the current tab again does not deselect it, but both events are raised again.
  if (CatalogCategoryPanelItem* previous = currentSelected.Get(); previous && previous != tab) previous->DeselectItem();
  // Set before the events, so a listener that reads currentSelected sees the new tab.
  currentSelected = tab;
  if (tab == allCatalogsItem.Get() && tabWithIndicatorManager.Exists()) tabWithIndicatorManager->HideIndicator();
  onSelectCategory.Invoke(tab->CatalogsCategories);
  onSelectCategoryName.Invoke(tab->Title);
}

void CatalogCategoryPanel::InitAllCatalogsButton() {
  if (tabIndicator.Exists() && entryTemplate.Exists()) {
    const float h = engine::ui::RectTransform::Of(entryTemplate->GetSceneObject())->GetSizeDelta().y;
    tabIndicator->SetSizeDelta({tabIndicator->GetSizeDelta().x, h});
  }
  CatalogCategoryPanelItem* all = allCatalogsItem.Get();
  if (!all || !all->GetSceneObject().ActiveSelf()) {
    if (verticalLayoutGroup.Exists()) verticalLayoutGroup->padding.top = static_cast<float>(topPadding);
    return;
  }
  // The fixed tab stands outside the stacked ones, so the list starts 80 lower by default, the
  // height of one titled tab. Without it the padding falls back to topPadding.
  if (verticalLayoutGroup.Exists()) verticalLayoutGroup->padding.top = static_cast<float>(topPaddingWithAllCatalogsItem);
  // Show comes through here each time; without the removal, one click would raise the strip's
  // events once for every Show so far.
  all->onSelect.Remove({this, &CatalogCategoryPanel::OnSelectCategory});
  all->onSelect.Add({this, &CatalogCategoryPanel::OnSelectCategory});
  all->Title = kAllTitle;
  all->InitOnDeselect();
}

void CatalogCategoryPanel::UpdateScrolleRectPosition(float value) {
  engine::ui::ScrollRect* view = scrollRect.Get();
  if (!view) return;
  // The handler is taken off while the position is set, so it is not reported back. It returns
  // only if it was there before, which keeps a strip that has not started yet unsubscribed.
  const bool was = listening_;
  ListenScroll(false);
  view->SetVerticalNormalizedPosition(value);
  if (was) ListenScroll(true);
}

void CatalogCategoryPanel::OnUpdateScrollRectPosition(engine::Vector2 value) { onUpdateScrollrectPosition.Invoke(value); }

// Looks at the strip's own active flag, not its parents', and needs one living tab; a tab hidden
// by its entry counts too.
bool CatalogCategoryPanel::IsActive() const {
  if (!GetSceneObject().ActiveSelf()) return false;
  for (const auto& h : items)
    if (h.Exists()) return true;
  return false;
}

// Until this has run, SetSmallSize jumps to defaultWidth (75); afterwards it animates to
// smallWidth (65).
void CatalogCategoryPanel::InitPanelForAnimation() {
  animationInited = true;
  if (!rectTranform.Exists()) rectTranform = engine::ui::RectTransform::Of(GetSceneObject());
  SetPanelWidth(bigWidth);
  SetActiveTexts(true);
}

void CatalogCategoryPanel::SetPanelWidth(float width) {
  if (!rectTranform.Exists()) rectTranform = engine::ui::RectTransform::Of(GetSceneObject());
  rectTranform->SetSizeDelta({width, rectTranform->GetSizeDelta().y});
}

void CatalogCategoryPanel::AnimateWidth(float to, bool titlesAfter) {
  StopAnimation();
  if (!rectTranform.Exists()) rectTranform = engine::ui::RectTransform::Of(GetSceneObject());
  engine::ui::RectTransform& rect = *rectTranform.Get();
  sizeAnimation = engine::tween::SizeDelta(rect, {to, rect.GetSizeDelta().y}, animationDuration);
  // The strip may be destroyed before the tween completes, so the callback checks a handle.
  const engine::Handle<CatalogCategoryPanel> self(this);
  // Titles switch only at the end: widening shows them once 110 is reached, and narrowing keeps
  // them until 65.
  sizeAnimation->OnComplete([self, titlesAfter] {
    if (self.Exists()) self->SetActiveTexts(titlesAfter);
  });
}

void CatalogCategoryPanel::SetBigSize() { AnimateWidth(bigWidth, true); }

void CatalogCategoryPanel::SetSmallSize() {
  // Must come before the direct width change too, since a tween still running from SetBigSize
  // would overwrite the 75.
  StopAnimation();
  if (!animationInited) {
    SetPanelWidth(defaultWidth);
    return;
  }
  AnimateWidth(smallWidth, false);
}

void CatalogCategoryPanel::StopAnimation() {
  if (sizeAnimation) sizeAnimation->Kill();
  // The pointer is cleared so that a second stop has nothing to kill.
  sizeAnimation.reset();
}

void CatalogCategoryPanel::SetActiveTexts(bool active) {
  // The "All" tab is not in items, so its title stays as it is.
  for (const auto& h : items)
    if (CatalogCategoryPanelItem* tab = h.Get()) tab->SetActiveTitle(active);
}

float CategoryStripNeighbour::StripEdge() const {
  const CatalogCategoryPanel* s = strip.Get();
  if (!s || !s->GetSceneObject().ActiveInHierarchy()) return 0;
  // The strip fills rectTranform only in OnStart or on its first width change, so before that its
  // rectangle is looked up directly.
  const auto* rect = s->rectTranform.Exists() ? s->rectTranform.Get() : engine::ui::RectTransform::Of(s->GetSceneObject());
  return rect ? rect->GetSizeDelta().x : 0;
}

void CategoryStripNeighbour::OnLateUpdate() {
  auto* rect = engine::ui::RectTransform::Of(GetSceneObject());
  if (!rect) return;
  const float edge = StripEdge();
  const engine::Vector2 low = rect->GetOffsetMin();
  // Only the left offset moves, so the right edge stays put. A strip at 110 starts the panel at
  // 110, and a hidden one at 0. The comparison skips the write while the width is steady.
  if (low.x != edge) rect->SetOffsetMin({edge, low.y});
}

}  // namespace DuduverudIzeriv

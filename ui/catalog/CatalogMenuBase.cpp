/*
 * Builds the list by cloning template entries under the panel and keeps their handles in
 * catalogItems, reusing an entry whose record has the same name. Show sets rootCatalog, and that
 * pointer then decides whether the back step works and whether scrolling is reported. Show leaves
 * old entries in place, so a caller that switches to another set of records runs ClearItems first.
 * Selecting an entry runs ShowCatalogItems, while the back step goes to the manager, which calls
 * Show here again without a root.
 */
#include "ui/catalog/CatalogMenuBase.h"

#include "catalog/model/SubCatalog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemView.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

void CatalogMenuBase::OnStart() { ListenScroll(true); }

void CatalogMenuBase::ListenScroll(bool listen) {
  engine::ui::ScrollRect* view = scroll.Get();
  // The flag keeps the handler from being added twice. Without a scroll view it stays unchanged,
  // so a later call can still attach.
  if (!view || listen == listening_) return;
  listening_ = listen;
  const engine::Delegate<void(engine::Vector2)> handler(this, &CatalogMenuBase::OnUpdateScrollRect);
  if (listen)
    view->onValueChanged.AddListener(handler);
  else
    view->onValueChanged.RemoveListener(handler);
}

void CatalogMenuBase::Show(const std::vector<CatalogBase*>& catalogs, Catalog* root) {
  Show();
  rootCatalog = root;
  // A single subcatalog leaves nothing to choose, and CatalogMenu opens its items directly, so
  // stepping back to such a catalog goes on to the main list. rootCatalog has to be set by now,
  // because PreviousCatalogItems does nothing without it.
  if (root && catalogs.size() == 1) {
    PreviousCatalogItems();
    return;
  }
  if (root) {
    InitCatatlogsItems(catalogs, true);
    if (CatalogItemBase* t = title.Get()) {
      t->RootCatalogActive = false;
      t->SetView(root);
      // The callback holds a handle, not a bare pointer, so a title that outlives this list calls
      // nothing.
      const engine::Handle<CatalogMenuBase> self(this);
      t->onBack = [self] {
        if (self.Exists()) self->PreviousCatalogItems();
      };
    }
  } else {
    InitCatatlogsItems(catalogs, false);
    if (CatalogItemBase* t = title.Get()) {
      t->RootCatalogActive = true;
      t->SetView(0, kAllFurnitureTitle);
      t->onBack = nullptr;
    }
  }
  if (scroll.Exists()) UpdateScrollRectPosition(1);
  if (panel.Exists()) panel->SetAnchoredPosition({panel->GetAnchoredPosition().x, 0});
  HideFilterPanel();
  // The entries are stacked by the list's layout at the end of the frame.
  if (panel.Exists()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*panel.Get());
}

void CatalogMenuBase::Show() {
  if (rootObject.Exists()) rootObject->SetActive(true);
}

void CatalogMenuBase::Hide() {
  if (rootObject.Exists()) rootObject->SetActive(false);
}

void CatalogMenuBase::ShowView() {
  if (ShowHideAnimation* animation = showHideAnimation.Get())
    animation->Show();
  else
    GetSceneObject().SetActive(true);
}

void CatalogMenuBase::HideView() {
  if (ShowHideAnimation* animation = showHideAnimation.Get())
    animation->Hide();
  else
    GetSceneObject().SetActive(false);
}

// Reads this component's own object, which ShowView and HideView work on. Show and Hide switch
// rootObject, so they change the answer only if both are the same object.
bool CatalogMenuBase::IsShowen() const { return GetSceneObject().ActiveSelf(); }

void CatalogMenuBase::ClearItems() {
  // An entry goes at the end of the frame; hidden at once, the list's layout stacks the next
  // entries from the top instead of after the leaving ones.
  for (auto& item : catalogItems)
    if (CatalogItemBase* entry = item.Get()) {
      entry->GetSceneObject().SetActive(false);
      engine::Object::Destroy(&entry->GetSceneObject());
    }
  // The handles go at once, although the objects live until the end of the frame. A Show in the
  // same frame therefore finds no leaving entry by name and creates new ones.
  catalogItems.clear();
  if (panel.Exists()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*panel.Get());
}

CatalogItemBase* CatalogMenuBase::FindItem(const std::string& recordName) const {
  for (const auto& item : catalogItems)
    if (CatalogItemBase* entry = item.Get(); entry && entry->catalog && entry->catalog->name == recordName) return entry;
  return nullptr;
}

CatalogItemBase* CatalogMenuBase::CreateItem(bool subcatalog) {
  // Without a subcatalog template the catalog template serves both kinds of list.
  const engine::SceneObject* templ = subcatalog && subcatalogItem.Exists() ? subcatalogItem.Get() : catalogItem.Get();
  if (!templ) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*templ, panel.Exists() ? &panel->GetTransform() : nullptr);
  copy->SetActive(true);
  copy->GetTransform().SetLocalScale(engine::Vector3::One());
  auto* item = copy->GetComponent<CatalogItemBase>();
  if (item) catalogItems.emplace_back(item);
  return item;
}

void CatalogMenuBase::SetUpItem(CatalogItemBase& item, CatalogBase* record) {
  item.iconColor = catalogsIconColor;
  const engine::Handle<CatalogMenuBase> self(this);
  item.onSelect = [self](CatalogBase* c) {
    if (self.Exists()) self->ShowCatalogItems(c);
  };
  // A sub-catalog's line takes it first; the entry's own rules (the alias, no count of 0) have
  // the last word on what it shows.
  if (auto* sub = dynamic_cast<SubCatalog*>(record))
    if (SubcatalogItemView* line = item.GetSceneObject().GetComponent<SubcatalogItemView>()) line->ShowItem(sub);
  item.SetView(record);
  item.GetSceneObject().SetActive(record->visible);
  // Moving each entry to the end as it is set up makes the order on screen follow the order of the
  // records, also for reused entries.
  item.GetTransform().SetAsLastSibling();
}

void CatalogMenuBase::InitCatatlogsItems(const std::vector<CatalogBase*>& catalogs, bool subcatalogs) {
  for (CatalogBase* record : catalogs) {
    if (!record) continue;
    // The name is the key: for records A, B, A the second A takes over the first one's entry and
    // moves it behind B.
    CatalogItemBase* item = FindItem(record->name);
    if (!item) item = CreateItem(subcatalogs);
    if (item) SetUpItem(*item, record);
  }
}

void CatalogMenuBase::AddCatalogItem(CatalogBase* c) {
  // Unlike a full Show, a record whose name is already listed leaves the existing entry untouched.
  if (!c || FindItem(c->name)) return;
  if (CatalogItemBase* item = CreateItem(false)) SetUpItem(*item, c);
  if (panel.Exists()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*panel.Get());
}

void CatalogMenuBase::PreviousCatalogItems() {
  if (!rootCatalog) return;
  if (CatalogItemBase* t = title.Get()) t->RootCatalogActive = true;
  if (CatalogMenuManager* menus = CatalogMenuManager::inst()) menus->ShowMainCatalog();
}

void CatalogMenuBase::ShowOnlyViewModeCatalogs(bool onlyViewMode) {
  showOnlyViewModeCatalogs = onlyViewMode;
  for (auto& item : catalogItems) {
    CatalogItemBase* entry = item.Get();
    if (!entry) continue;
    // With false, entries whose record is not visible become active too.
    entry->GetSceneObject().SetActive(onlyViewMode ? entry->catalog && entry->catalog->viewMode : true);
  }
}

void CatalogMenuBase::HideFilterPanel() {
  if (filterPanel.Exists()) filterPanel->SetActive(false);
}

void CatalogMenuBase::DisableCatalogItemIcon() {
  // This changes the template, so entries cloned later start with the icon off;
  // DisableCurrentCatalogsItems handles those already in the list.
  if (catalogItem.Exists())
    if (auto* item = catalogItem->GetComponent<CatalogItemBase>()) item->SetActiveIcon(false);
}

void CatalogMenuBase::DisableCurrentCatalogsItems() {
  for (auto& item : catalogItems)
    if (CatalogItemBase* entry = item.Get()) entry->SetActiveIcon(false);
}

void CatalogMenuBase::OnUpdateScrollRect(engine::Vector2 position) {
  if (!rootCatalog) onUpdateScrollRect.Invoke(position);
}

void CatalogMenuBase::UpdateScrollRectPosition(float position) {
  engine::ui::ScrollRect* view = scroll.Get();
  if (!view) return;
  const bool was = listening_;
  // The strip and the list move each other, so a move made by code must not be reported back, or
  // the two would keep answering one another. Listening resumes only if it was on before, so a
  // call ahead of OnStart does not attach the handler early.
  ListenScroll(false);
  view->SetVerticalNormalizedPosition(position);
  if (was) ListenScroll(true);
}

}  // namespace DuduverudIzeriv

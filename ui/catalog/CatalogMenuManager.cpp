/*
 * Switches the catalog browser between the main list, a catalog's subcatalogs, the item cards and
 * the elements panel, and keeps the category strip in step. Wire connects the events once; after
 * that, sorting and filtering changes lead back to ShowMainCatalog, and strip selections lead to
 * ShowCategory or ShowCategoryByCatalogName. These end in ShowCategoryCatalog, which either
 * restores a panel that is already filled or passes the catalog to the list, whose menu calls back
 * into ShowSubCatalog or ShowItems. currentGroupName, currentGroupCatalog and currentFurniture
 * remember what was chosen last, and the next selection is judged against them.
 */
#include "ui/catalog/CatalogMenuManager.h"

#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "content/CatalogLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/catalog/CatalogCategoryPanel.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/CatalogGroupsFilterManager.h"
#include "ui/catalog/FavoritesManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace DuduverudIzeriv {

namespace {

// An empty registry starts the catalog load, unless a load runs or one has ended already (with
// nothing to show: loading again would only repeat its error for the user).
void LoadCatalogsOnce() {
  CatalogLoader* loader = CatalogLoader::Instance();
  if (loader && !loader->CatalogLoaded && !loader->IsLoading()) loader->LoadCatalog();
}

std::vector<CatalogBase*> AsBases(const std::vector<Catalog*>& list) { return {list.begin(), list.end()}; }
std::vector<CatalogBase*> AsBases(const std::vector<SubCatalog*>& list) { return {list.begin(), list.end()}; }

template <class T>
T* FindInScene() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<T>(true) : nullptr;
}

// A combined catalog also counts the entries it gathers from elsewhere: with no subcatalogs of its
// own and 3 combined ones the result is 3, so ShowCategoryCatalog does not take it for empty.
int SubcatalogCount(const Catalog& c) {
  int n = static_cast<int>(c.subCatatlogs.size());
  if (const auto* combined = dynamic_cast<const CombinedAliasCatalog*>(&c))
    n += static_cast<int>(combined->combinedSubCatalogs.size());
  return n;
}

}  // namespace

void CatalogMenuManager::OnStart() { Wire(); }

void CatalogMenuManager::Wire() {
  // A second run would add every handler again and each event would be answered twice, so the flag
  // is set before any work is done.
  if (wired_) return;
  wired_ = true;
  if (!catalogCategoryPanel.Exists()) catalogCategoryPanel = FindInScene<CatalogCategoryPanel>();
  if (CatalogCategoryPanel* strip = catalogCategoryPanel.Get()) {
    // ShowCategory is overloaded for a category and for a name; the cast picks the category
    // version, which the delegate could not choose by itself.
    strip->onSelectCategory.Add(engine::Delegate<void(CatalogsCategories)>(
        this, static_cast<void (CatalogMenuManager::*)(CatalogsCategories)>(&CatalogMenuManager::ShowCategory)));
    strip->onUpdateScrollrectPosition.Add({this, &CatalogMenuManager::OnUpdateCategoryPanelScrollrectPosition});
  }
  if (!catalogCategoryData.Exists()) catalogCategoryData = FindInScene<CatalogCategoryData>();
  if (SubcatalogItemsPanel* panel = itemsPanel.Get()) panel->onSelectItem.Add({this, &CatalogMenuManager::OnSelectFurnitureItem});
  CatalogSortManager::InitSorting();
  if (FurnitureData* registry = FurnitureData::inst())
    registry->onCatalogFiltered.Add({this, &CatalogMenuManager::ShowMainCatalog});
  CatalogSortManager::onCatatlogSortingChanged.Add({this, &CatalogMenuManager::ShowMainCatalog});
  if (CatalogMenuBase* list = mainCatalog.Get()) {
    // The list's own object starts inactive. Show activates only rootObject, so it is ShowView,
    // called when a group is chosen, that brings the view up.
    list->GetSceneObject().SetActive(false);
    list->onSelectCatalog.Add({this, &CatalogMenuManager::OnSelectCatalog});
    list->onSelectSubcatlog.Add({this, &CatalogMenuManager::OnSelectSubcatalog});
    list->onUpdateScrollRect.Add({this, &CatalogMenuManager::OnUpdateCatalogScrollRect});
  }
}

void CatalogMenuManager::OnDestroy() {
  // The sorting event is static and the registry can outlive this component, so a handler left in
  // either would later be called on a destroyed object.
  CatalogSortManager::onCatatlogSortingChanged.Remove({this, &CatalogMenuManager::ShowMainCatalog});
  if (FurnitureData* registry = FurnitureData::Instance())
    registry->onCatalogFiltered.Remove({this, &CatalogMenuManager::ShowMainCatalog});
}

void CatalogMenuManager::ShowSortedCatalogs() {
  FurnitureData* registry = FurnitureData::inst();
  // The tool row is shown only while the registry holds catalogs.
  if (engine::SceneObject* row = toolRow.Get()) row->SetActive(registry && !registry->CatalogIsEmpty());
  if (CatalogMenuBase* list = mainCatalog.Get(); list && registry) list->Show(AsBases(registry->GetSortedCatatlogsWithAlias()));
}

void CatalogMenuManager::CloseOpenCupboardMenu() {
  CupboardMenu* cupboard = CupboardMenu::inst();
  if (cupboard && cupboard->itemsPanel.Exists() && cupboard->itemsPanel->ActiveSelf()) cupboard->CloseCupboardMenu();
}

void CatalogMenuManager::HideElementsFilterPanel() {
  if (ComplexObjectElementsPanel* elements = complexObjectElementsPanel.Get()) elements->HideFilterPanel();
}

// Leaves an empty, active list and a hidden items panel for the caller to fill. It runs before the
// callers check the registry, so the old entries are gone even when there is nothing to show yet.
// The result is null when no list is set.
CatalogMenuBase* CatalogMenuManager::ClearMainList() {
  CatalogMenuBase* list = mainCatalog.Get();
  if (list) {
    list->Show();
    list->ClearItems();
  }
  if (SubcatalogItemsPanel* panel = itemsPanel.Get()) panel->GetSceneObject().SetActive(false);
  return list;
}

// Null stands for a missing registry as well as an empty one. In both cases the load has been
// requested where that is still allowed, and the caller stops without filling the list.
FurnitureData* CatalogMenuManager::LoadedRegistry() {
  FurnitureData* registry = FurnitureData::inst();
  if (registry && !registry->CatalogIsEmpty()) return registry;
  LoadCatalogsOnce();
  return nullptr;
}

void CatalogMenuManager::ShowMainCatalog() {
  // The main list counts as the "all" group, however it was reached. Selecting that group in the
  // strip right afterwards is then treated as a repeated selection.
  currentGroupName = kAllGroupName;
  if (ComplexObjectElementsPanel* elements = complexObjectElementsPanel.Get(); elements && catalogCategoryPanel.Exists())
    elements->HideElementsPanel();
  // Set before the registry is checked, so ResetMainCatalog is allowed even if this call finds no
  // catalogs.
  _mainCatalogInited = true;
  CatalogMenuBase* list = ClearMainList();
  FurnitureData* registry = LoadedRegistry();
  if (!registry) return;
  if (FavoritesManager* favorites = FavoritesManager::inst()) favorites->LoadAndApplyFavorites();
  ShowSortedCatalogs();
  CloseOpenCupboardMenu();
  if (list && list->title.Exists()) list->title->GetSceneObject().SetActive(true);
  if (catalogsCategoryPanelStatus == CatalogsCategoryPanelStatus::Enabled) FillCatalogCategoriesWithCatalogsNames();
  OnMainCatalogInited();
}

void CatalogMenuManager::ResetMainCatalog() {
  // A reset only refreshes a main list that has been requested before. Unlike ShowMainCatalog it
  // neither starts a load nor changes currentGroupName, and it also closes the elements panel's
  // menu.
  if (!_mainCatalogInited) return;
  ClearMainList();
  CloseOpenCupboardMenu();
  if (ComplexObjectElementsPanel* elements = complexObjectElementsPanel.Get()) {
    elements->CloseElementsPanelMenu();
    elements->HideFilterPanel();
  }
  ShowItemsPanel(false);
  ShowSortedCatalogs();
  if (catalogsCategoryPanelStatus == CatalogsCategoryPanelStatus::Enabled) FillCatalogCategoriesWithCatalogsNames();
}

void CatalogMenuManager::ShowCatalogsFilteredByGroup(int groupId) {
  (void)groupId;  // the list does not depend on the group
  CatalogMenuBase* list = ClearMainList();
  FurnitureData* registry = LoadedRegistry();
  if (!registry) return;
  const std::vector<int> groups{1, 2, 3};
  // Only the list is refilled: the tool row, the strip and the current group name stay as they
  // were.
  if (list) list->Show(AsBases(registry->GetSortedCatalogsFilteredByGroup(&groups)));
  CloseOpenCupboardMenu();
  if (list && list->title.Exists()) list->title->GetSceneObject().SetActive(true);
}

void CatalogMenuManager::ShowSubCatalog(Catalog& catalog) {
  if (SubcatalogItemsPanel* panel = itemsPanel.Get()) panel->GetSceneObject().SetActive(false);
  if (CatalogMenuBase* list = mainCatalog.Get()) {
    // Show reuses entries by name, so without this step a subcatalog named like a listed catalog
    // would take over that catalog's entry instead of getting one from the subcatalog template.
    list->ClearItems();
    // Passing the catalog as root gives the list its title and back step. With exactly one
    // subcatalog, Show moves on to the main list instead.
    list->Show(AsBases(catalog.GetSortedSubCatatlogs()), &catalog);
  }
  HideElementsFilterPanel();
}

void CatalogMenuManager::ShowItems(SubCatalog& subCatalog) {
  if (CatalogMenuBase* list = mainCatalog.Get()) {
    // This hides only the list's rootObject. The view's own object is not touched, which lets
    // ShowCategoryByCatalogName still find the list shown while the cards are open.
    list->Hide();
    list->HideFilterPanel();
  }
  if (SubcatalogItemsPanel* panel = itemsPanel.Get()) {
    panel->GetSceneObject().SetActive(true);
    panel->SetPanel(&subCatalog);
  }
  HideElementsFilterPanel();
}

void CatalogMenuManager::ShowFavorites(SubCatalog& subCatalog) {
  // The favourites are gathered anew at each opening. They are pointers to records held elsewhere,
  // so the subcatalog's own records are emptied and only the links remain. Without a registry the
  // panel opens with no links.
  subCatalog.furnitures.clear();
  FurnitureData* registry = FurnitureData::inst();
  subCatalog.linkedFurnitures = registry ? registry->GetFavorites() : std::vector<Furniture*>{};
  ShowItems(subCatalog);
}

void CatalogMenuManager::LoadItems(SubCatalog& subCatalog) {
  PlayersPrefsJSONSaver* saver = JsonSaverManager::GetJsonSaver(subCatalog.modularType);
  const std::vector<std::string> names = saver ? saver->Names() : std::vector<std::string>{};
  // Saved names replace the whole content of the subcatalog. With no saver or no names, the
  // records it already has are kept and shown.
  if (!names.empty()) {
    subCatalog.furnitures.clear();
    subCatalog.linkedFurnitures.clear();
    int id = 0;
    for (const std::string& n : names) {
      Furniture& f = subCatalog.furnitures.emplace_back();
      // Ids simply number the saved names of this load: three names get 0, 1 and 2.
      f.id = id++;
      f.loadFromJson = true;
      f.name = n;
      // Every modular type other than Cupboard is treated as a kitchen here.
      f.type = subCatalog.modularType == ModularType::Cupboard ? FurnitureType::ModularCupboard : FurnitureType::ModularKitchen;
      f.subCatalogName = subCatalog.name;
    }
  }
  // With nothing to show, the method leaves before hiding the list, so the user stays on the
  // current view instead of facing an empty panel.
  if (subCatalog.furnitures.empty() && subCatalog.linkedFurnitures.empty()) return;
  if (CatalogMenuBase* list = mainCatalog.Get()) list->Hide();
  if (SubcatalogItemsPanel* panel = itemsPanel.Get()) {
    panel->GetSceneObject().SetActive(true);
    panel->SetPanel(&subCatalog);
  }
}

void CatalogMenuManager::ShowPreviousCatatlog(int id) {
  FurnitureData* registry = FurnitureData::inst();
  // An unknown id changes nothing. A catalog with one subcatalog ends on the main list, through
  // the single-entry rule in the list's Show.
  if (Catalog* c = registry ? registry->GetCatalogById(id) : nullptr) ShowSubCatalog(*c);
}

void CatalogMenuManager::ShowPreviousCatatlog(CatalogBase* cat) {
  if (auto* c = dynamic_cast<Catalog*>(cat)) ShowSubCatalog(*c);
}

void CatalogMenuManager::ShowSubcatalog(const std::string& catalogName, const std::string& subcatalogName) {
  FurnitureData* registry = FurnitureData::inst();
  SubCatalog* sub = registry ? registry->GetSubcatalog(catalogName, subcatalogName) : nullptr;
  // The lookup comes first, so an unknown pair of names leaves the view alone.
  if (!sub) return;
  // The category is shown first because it may bring up a list or another panel; ShowItems then
  // has the last word and puts the wanted cards in front. In the reverse order the category could
  // replace them.
  ShowCategoryByCatalogName(catalogName);
  ShowItems(*sub);
}

void CatalogMenuManager::ShowItemsPanel(bool show) {
  CatalogMenuBase* list = mainCatalog.Get();
  SubcatalogItemsPanel* panel = itemsPanel.Get();
  // Only the visibility is swapped; neither side is refilled.
  if (show) {
    if (list) list->Hide();
    if (panel) panel->GetSceneObject().SetActive(true);
  } else {
    if (list) list->Show();
    if (panel) panel->GetSceneObject().SetActive(false);
  }
}

void CatalogMenuManager::AddCatalog(Catalog* catalog) {
  if (!catalog) return;
  if (CatalogMenuBase* list = mainCatalog.Get()) list->AddCatalogItem(catalog);
  CatalogCategoryPanel* strip = catalogCategoryPanel.Get();
  // The strip gets the catalog only while it is active and there is category data to make its
  // entry from.
  if (strip && strip->IsActive() && catalogCategoryData.Exists()) strip->Add(catalogCategoryData->AddCatalog(*catalog));
}

void CatalogMenuManager::AddItem(Furniture* item, SubCatalog* subcatalog) {
  SubcatalogItemsPanel* panel = itemsPanel.Get();
  // A card is added only if the panel is showing this very subcatalog, compared by address.
  // Nothing is stored in the subcatalog here.
  if (panel && panel->GetSceneObject().ActiveSelf() && item && subcatalog && subcatalog == panel->CurrentActiveCatalog)
    panel->AddItem(item);
}

void CatalogMenuManager::AddItem(Furniture* item) {
  SubcatalogItemsPanel* panel = itemsPanel.Get();
  SubCatalog* shown = panel ? panel->CurrentActiveCatalog : nullptr;
  if (!shown || !item) return;
  // The record is recognised by its address, so a copy with the same id or name adds nothing.
  // Linked records are not searched.
  for (Furniture& held : shown->furnitures)
    if (&held == item) return AddItem(item, shown);
}

void CatalogMenuManager::HideCatalogPanel() {
  if (CatalogMenuBase* list = mainCatalog.Get()) list->Hide();
}

void CatalogMenuManager::ShowCatalogPanel() {
  if (CatalogMenuBase* list = mainCatalog.Get()) list->Show();
}

void CatalogMenuManager::HideCatalogView() {
  if (CatalogMenuBase* list = mainCatalog.Get()) list->HideView();
}

/* CATEGORY STRIP */

void CatalogMenuManager::SetCatalogCategoriesPanelStatus(CatalogsCategoryPanelStatus status, bool withTitles) {
  // The status is stored for later as well: ShowMainCatalog, ResetMainCatalog and
  // InitCatalogCategoriesPanel fill the strip only while it is Enabled. This call itself changes
  // only the visibility and the titles.
  catalogsCategoryPanelStatus = status;
  if (status == CatalogsCategoryPanelStatus::Disabled)
    HideCategoryPanel();
  else
    ShowCategoryPanel(withTitles);
}

void CatalogMenuManager::HideCategoryPanel() {
  if (CatalogCategoryPanel* strip = catalogCategoryPanel.Get()) strip->Hide();
  // The callback takes whether the strip is shown and whether it has titles. It is told even when
  // no strip exists.
  if (onCategoryPanelStatus) onCategoryPanelStatus(false, false);
}

void CatalogMenuManager::ShowCategoryPanel(bool withTitle) {
  if (CatalogCategoryPanel* strip = catalogCategoryPanel.Get()) {
    strip->SetActive(true);
    strip->SetEnableTitle(withTitle);
  }
  if (onCategoryPanelStatus) onCategoryPanelStatus(true, withTitle);
}

void CatalogMenuManager::InitCatalogCategoriesPanel() {
  if (catalogsCategoryPanelStatus == CatalogsCategoryPanelStatus::Enabled) FillCatalogCategoriesWithCatalogsNames();
}

void CatalogMenuManager::FillCatalogCategoriesWithCatalogsNames() {
  FurnitureData* registry = FurnitureData::inst();
  CatalogCategoryData* data = catalogCategoryData.Get();
  CatalogCategoryPanel* strip = catalogCategoryPanel.Get();
  if (!registry || !data) return;
  const std::vector<Catalog*> catalogs = registry->GetSortedCatatlogsWithAlias();
  // This runs on each display of the main list, so the strip is rebuilt only when the data does
  // not yet cover the catalogs.
  if (data->AllCategoriesInited(catalogs)) return;
  std::vector<CatalogCategoryEntity> entries;
  for (const Catalog* c : catalogs) {
    if (!c) continue;
    CatalogCategoryEntity e;
    e.name = c->name;
    e.iconPath = c->GetIconName();
    e.visible = c->visible;
    entries.push_back(e);
  }
  data->SetCurrent(entries);
  if (strip) {
    const engine::Delegate<void(const std::string&)> handler(this, &CatalogMenuManager::ShowCategoryByCatalogName);
    // Removing the handler before adding it keeps exactly one registered, however often the strip
    // is refilled.
    strip->onSelectCategoryName.Remove(handler);
    strip->onSelectCategoryName.Add(handler);
    strip->Show(entries);
  }
  if (CatalogMenuBase* list = mainCatalog.Get()) {
    // The template is changed for entries cloned later, and the next call covers those already
    // listed.
    list->DisableCatalogItemIcon();
    list->DisableCurrentCatalogsItems();
  }
}

void CatalogMenuManager::FillCatalogCategories() {
  FurnitureData* registry = FurnitureData::inst();
  CatalogCategoryPanel* strip = catalogCategoryPanel.Get();
  if (!registry || !strip) return;
  const std::vector<CatalogsCategories> categories = registry->GetCatalogsCategories();
  // A single category offers no choice, so the strip is hidden; the same happens without category
  // data to build entries from.
  if (categories.size() != 1 && catalogCategoryData.Exists())
    strip->Show(catalogCategoryData->GetCatalogCategoriesEntities(categories));
  else
    strip->Hide();
}

void CatalogMenuManager::ShowCategory(CatalogsCategories category) {
  if (category == CatalogsCategories::None) return;
  const CatalogCategoryEntity* entry = catalogCategoryData.Exists() ? catalogCategoryData->GetCatalogCategoryEntity(category) : nullptr;
  FurnitureData* registry = FurnitureData::inst();
  if (ComplexObjectElementsPanel* elements = complexObjectElementsPanel.Get()) elements->HideElementsPanel();
  if (!entry || !registry) return;
  // Each category's combined catalog is made on first use and then kept. The map owns it through a
  // pointer, so its address stays valid for currentGroupCatalog while other categories are added.
  std::unique_ptr<CombinedAliasCatalog>& group = catalogGroups[category];
  if (!group) {
    group = std::make_unique<CombinedAliasCatalog>();
    group->name = entry->name;
    group->combinedSubCatalogs = registry->GetCatalogsFilteredByCategory(category);
  }
  ShowCategoryCatalog(group.get());
}

void CatalogMenuManager::ShowCategory(const std::string& name) {
  if (name.empty() || !catalogCategoryData.Exists()) return;
  if (const CatalogCategoryEntity* entry = catalogCategoryData->GetCatalogCategoryEntity(name)) ShowCategory(entry->catalogCategory);
}

void CatalogMenuManager::ShowCategoryByCatalogName(const std::string& name) {
  CatalogMenuBase* list = mainCatalog.Get();
  SubcatalogItemsPanel* panel = itemsPanel.Get();
  // Selecting the current group again steps back or closes. If the cards are open and the group
  // has 2 or more subcatalogs, the panel goes back and the method continues, showing the group
  // again. With 1 subcatalog there is no list to return to, so the view is hidden, the strip's
  // selection is reset and the method ends.
  if (!currentGroupName.empty() && currentGroupName == name) {
    if (panel && panel->GetSceneObject().ActiveSelf() && (!currentGroupCatalog || SubcatalogCount(*currentGroupCatalog) >= 2)) {
      panel->Back();
    } else if (list && list->IsShowen()) {
      list->HideView();
      if (CatalogCategoryPanel* strip = catalogCategoryPanel.Get()) strip->ResetCurrentItem();
      return;
    }
  }
  currentGroupName = name;
  // The "all" group has no catalog behind it, so it is handled before the registry lookup.
  if (name == kAllGroupName) {
    if (list) list->ShowView();
    ShowMainCatalog();
    if (CatalogCategoryPanel* strip = catalogCategoryPanel.Get()) strip->SetSmallSize();
    return;
  }
  FurnitureData* registry = FurnitureData::inst();
  Catalog* catalog = registry ? registry->GetCatalogByNameWithAlias(name) : nullptr;
  if (ComplexObjectElementsPanel* elements = complexObjectElementsPanel.Get()) elements->SetActiveCurrentItemsPanel(false);
  if (catalog) ShowCategoryCatalog(catalog);
}

bool CatalogMenuManager::ShowElementsPanelFor(Catalog& cat) {
  ComplexObjectElementsPanel* elements = complexObjectElementsPanel.Get();
  if (!elements) return false;
  // An empty name never matches, so a panel without a furniture name is not taken as belonging to
  // the catalog.
  const auto contains = [&cat](const std::string& name) { return !name.empty() && cat.GetFurniture(name) != nullptr; };
  bool show = false;
  if (currentFurniture) {
    engine::Log::Info(currentFurniture->name + "::" + elements->furnitureName());
    // The panel is brought back if the furniture picked last is the one it describes and this
    // catalog contains it. Otherwise the test below accepts a panel that is already shown,
    // provided its furniture is in this catalog.
    show = currentFurniture->name == elements->furnitureName() && contains(currentFurniture->name);
  }
  if (!show) show = elements->IsShown() && contains(elements->furnitureName());
  if (!show) return false;
  if (CatalogMenuBase* list = mainCatalog.Get()) list->Hide();
  if (SubcatalogItemsPanel* panel = itemsPanel.Get()) panel->GetSceneObject().SetActive(false);
  elements->ShowElementsPanel();
  return true;
}

void CatalogMenuManager::ShowCategoryCatalog(Catalog* cat) {
  // The group is remembered even when it is null or empty, although the view then stays unchanged.
  currentGroupCatalog = cat;
  if (!cat || SubcatalogCount(*cat) == 0) return;
  CatalogMenuBase* list = mainCatalog.Get();
  if (list) list->ShowView();
  // The order sets the priority: first the elements panel, then cards already open for this
  // catalog, and only then a fresh start from the list.
  if (ShowElementsPanelFor(*cat)) return;
  SubcatalogItemsPanel* panel = itemsPanel.Get();
  if (panel && panel->CurrentActiveCatalog && panel->HaveItems()) {
    bool own = false;
    // ShowSubCatalog only deactivates the items panel, so the panel may still hold one of this
    // catalog's subcatalogs. Going from A to B's subcatalog list and back to A can then restore
    // A's cards without filling them again.
    for (SubCatalog& s : cat->subCatatlogs) own = own || &s == panel->CurrentActiveCatalog;
    if (own) {
      if (list) list->Hide();
      panel->SetActiveItemsPanel();
      return;
    }
  }
  // CatalogMenu decides here between subcatalogs and cards, calls back into this manager to show
  // them, and then raises the selection that reaches OnSelectCatalog.
  if (list) list->ShowCatalogItems(cat);
}

void CatalogMenuManager::OnMainCatalogInited() {
  CatalogGroupsFilterManager* groups = catalogGroupsFilterManager.Get();
  FurnitureData* registry = FurnitureData::inst();
  if (groups && registry) groups->InitCatalogsGroups(registry->GetSortedCatatlogsWithAlias());
}

/* KEEPING THE STRIP IN STEP */

void CatalogMenuManager::OnSelectCatalog(Catalog* catalog) {
  CatalogCategoryPanel* strip = catalogCategoryPanel.Get();
  CatalogCategoryData* data = catalogCategoryData.Get();
  if (!catalog || !strip || !data) return;
  // The category is tried first. A catalog without one, or whose category has no entry in the
  // current data, is looked up by name.
  if (catalog->catalogCategory != CatalogsCategories::None)
    if (const CatalogCategoryEntity* e = data->GetCurrentCatalogCategory(catalog->catalogCategory)) {
      strip->SelectItem(*e);
      return;
    }
  if (const CatalogCategoryEntity* e = data->GetCurrentCatalogCategory(catalog->name)) strip->SelectItem(*e);
}

void CatalogMenuManager::OnSelectSubcatalog(SubCatalog* subCatalog) {
  // A subcatalog is represented in the strip by its root catalog. If that is null or not a
  // Catalog, the cast gives null and the selection stays as it is.
  if (subCatalog) OnSelectCatalog(dynamic_cast<Catalog*>(subCatalog->rootCatalog));
}

void CatalogMenuManager::OnSelectFurnitureItem(FurnitureItem* card) {
  if (!currentGroupCatalog || !card || !card->furniture) return;
  // The group's own record of that name is remembered, not the card's pointer. If the group has
  // none, the previous choice stays and its catalog is selected; with no previous choice nothing
  // happens.
  if (Furniture* found = currentGroupCatalog->GetFurniture(card->furniture->name))
    currentFurniture = found;
  else if (!currentFurniture)
    return;
  FurnitureData* registry = FurnitureData::inst();
  if (registry) OnSelectCatalog(registry->GetCatalogById(currentFurniture->catalogId));
}

void CatalogMenuManager::OnUpdateCatalogScrollRect(engine::Vector2 value) {
  // Only the main list reports its scrolling, so moving through subcatalogs leaves the strip
  // still.
  if (CatalogCategoryPanel* strip = catalogCategoryPanel.Get()) strip->UpdateScrolleRectPosition(value.y);
}

void CatalogMenuManager::OnUpdateCategoryPanelScrollrectPosition(engine::Vector2 value) {
  // The list mutes its own scroll handler during this move, which ends the exchange between strip
  // and list after one step.
  if (CatalogMenuBase* list = mainCatalog.Get()) list->UpdateScrollRectPosition(value.y);
}

}  // namespace DuduverudIzeriv

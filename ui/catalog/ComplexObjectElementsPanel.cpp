/*
 * Swaps the left panel between the catalog and the element list of one composite item. SetItems
 * filters the elements, records what the panel showed, fills the grouped or the flat list and
 * makes it current; ActivatePanel then hides the catalog and hooks up the title.
 * CloseElementsPanelMenu undoes this from the recorded flags, so these must survive from the first
 * opening to the close. The furniture name identifies the item being listed, and the current list
 * decides where a search goes.
 */
#include "ui/catalog/ComplexObjectElementsPanel.h"

#include <algorithm>
#include <utility>

#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "scene/room/ComplexObject.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/catalog/IComplexObjectMenu.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace DuduverudIzeriv {

// Goes by the list's own active flag, so a list that is only hidden counts as not open while
// IsShown still holds for a named item.
bool ComplexObjectElementsPanel::IsOpen() const { return currentItemsPanel.Exists() && currentItemsPanel->ActiveSelf(); }

RoomObject* ComplexObjectElementsPanel::GetShowenComplexObject() const { return ShowenComplexObject.Get(); }

void ComplexObjectElementsPanel::SetShowenComplexObject(RoomObject* complexObject) {
  ShowenComplexObject = complexObject;
}

bool ComplexObjectElementsPanel::HaveObjects() const {
  // With no object shown, or one that is not a ComplexObject, the cast gives null and the answer
  // is false; HideElementsPanel then closes the list instead of hiding it.
  const auto* kit = dynamic_cast<const ComplexObject*>(ShowenComplexObject.Get());
  return kit && kit->HaveObjects();
}

bool ComplexObjectElementsPanel::HasFurnitureBundle(const FurnitureElement& element) {
  // Primitives are built in the program and have no bundle.
  if (!SubcatalogItemsPanel::checkBundles || element.type == FurnitureType::RoofPrimitive ||
      element.type == FurnitureType::CustomPrimitive)
    return true;
  const BundlesLoader* bundles = BundlesLoader::Instance();
  // Without a bundle loader nothing can be checked, so the element is listed.
  return !bundles || bundles->HasBundle(element.GetUrl());
}

ISerachFurniturePanel* ComplexObjectElementsPanel::CurrentSearchPanel() const {
  if (!currentItemsPanel.Exists()) return nullptr;
  // The current list is held as a bare scene object, so its owner is found by comparing addresses.
  if (itemsGroups.Exists() && &itemsGroups->GetSceneObject() == currentItemsPanel.Get()) return itemsGroups.Get();
  if (itemsPanel.Exists() && &itemsPanel->GetSceneObject() == currentItemsPanel.Get()) return itemsPanel.Get();
  return nullptr;
}

void ComplexObjectElementsPanel::SetItems(const std::string& furnitureName, std::vector<FurnitureElement*> items,
                                          OnSelect onSelect) {
  // The same item only has its list shown again: the new items and callback are dropped. A rebuild
  // for that item needs a close first, which clears the name. An empty name never matches here and
  // always rebuilds.
  if (furnitureName == furnitureName_ && !furnitureName.empty()) {
    ActivatePanel();
    return;
  }
  // Read before the lists are cleared, since the two flags also tell below whether the panel opens
  // from the catalog or replaces another item's list.
  const bool groupsShown = itemsGroups.Exists() && itemsGroups->GetSceneObject().ActiveSelf();
  const bool flatShown = itemsPanel.Exists() && itemsPanel->GetSceneObject().ActiveSelf();
  if (groupsShown)
    itemsGroups->HideAndClear();
  else if (flatShown)
    itemsPanel->ClearItems();
  furnitureName_ = furnitureName;
  const CatalogItemBase* bar = title.Get();
  searchPanelActive = bar && bar->searchPanel.Exists() && bar->searchPanel->ActiveSelf() &&
                      bar->searchPanel->ActiveInHierarchy();
  // The catalog's state is recorded only when no list is up. When one replaces another,
  // ActivatePanel has already hidden the catalog and the cards, so reading them now would lose the
  // way back; subCatalogActive keeps its first value and catalogActive serves as the fallback.
  if (!groupsShown && !flatShown) {
    catalogActive = catalogMenu.Exists() && catalogMenu->ActiveSelf();
    subCatalogActive = subcatalogPanel.Exists() && subcatalogPanel->GetSceneObject().ActiveSelf();
    if (subCatalogActive) subcatalogPanel->SetCurrentModuleSystemSubcatalog();
  } else {
    catalogActive = true;
  }
  std::vector<FurnitureElement*> kept;
  std::vector<std::string> groups;
  for (FurnitureElement* e : items) {
    if (!e || !e->VisibleAndActive() || !HasFurnitureBundle(*e)) continue;
    kept.push_back(e);
    // Distinct group names in order of first appearance. Elements of groups A, B, A give two names
    // and open the group panels; A, A give one, and the flat list is headed A.
    if (std::find(groups.begin(), groups.end(), e->groupName) == groups.end()) groups.push_back(e->groupName);
  }
  visibleElementsCount = static_cast<int>(kept.size());
  // Calling an empty std::function throws, so the wrapper lets a caller pass no callback.
  const OnSelectElement pick = [choose = std::move(onSelect)](FurnitureElement* e) {
    if (choose) choose(e);
  };
  // Shown before the list is built, so the list is laid out as it is made.
  GetSceneObject().SetActive(true);
  // Forgets the previous list, so it cannot stay current when neither kind of list is there to
  // replace it.
  currentItemsPanel.Reset();
  if (itemsGroups.Exists() && groups.size() > 1) {
    if (itemsPanel.Exists()) itemsPanel->Hide();
    itemsGroups->Show(kept, pick);
    currentItemsPanel = &itemsGroups->GetSceneObject();
  } else if (itemsPanel.Exists()) {
    if (itemsGroups.Exists()) itemsGroups->Hide();
    itemsPanel->Show();
    // Several groups also land here when there are no group panels; the heading is then empty, as
    // it is for an empty list.
    itemsPanel->Show(groups.size() == 1 ? groups.front() : std::string(), kept, pick);
    currentItemsPanel = &itemsPanel->GetSceneObject();
  }
  ActivatePanel();
}

void ComplexObjectElementsPanel::ActivatePanel() {
  // Before any SetItems, or after a close, there is no current list and the catalog is left alone.
  if (!currentItemsPanel.Exists()) return;
  GetSceneObject().SetActive(true);
  currentItemsPanel->SetActive(true);
  if (subcatalogPanel.Exists()) subcatalogPanel->GetSceneObject().SetActive(false);
  if (catalogMenu.Exists()) catalogMenu->SetActive(false);
  SetUpTitle();
}

void ComplexObjectElementsPanel::SetUpTitle() {
  // The title and the search field keep these callbacks, so they hold a handle that is checked at
  // each call rather than a bare pointer to this panel.
  const engine::Handle<ComplexObjectElementsPanel> self(this);
  const auto search = [self](const std::string& text) {
    if (self.Exists()) self->SearchElements(text);
  };
  if (CatalogItemBase* t = title.Get()) {
    t->GetSceneObject().SetActive(true);
    t->ShowTitlePanel();
    t->SetView(visibleElementsCount, furnitureName_);
    t->onBack = [self] {
      if (self.Exists()) self->CloseElementsPanelMenu();
    };
    t->SetActiveHomeButton(false);
    t->SetActiveBackButton(true);
    t->SetSearchCallback(search);
    t->SetActiveComplexObjectSettingsButton(true);
  }
  if (FurnitureSearch* field = elementsSearch.Get()) field->SetSearchCallback(search);
  if (FurnitureInformationFormManager* forms = FurnitureInformationFormManager::inst()) forms->HideBigInformationForm();
}

void ComplexObjectElementsPanel::ShowElementsPanel() { ActivatePanel(); }

void ComplexObjectElementsPanel::HideElementsPanel() {
  if (!HaveObjects())
    CloseElementsPanelMenu();
  else
    SetActiveCurrentItemsPanel(false);
}

void ComplexObjectElementsPanel::SetActiveCurrentItemsPanel(bool active) {
  if (!currentItemsPanel.Exists()) return;
  currentItemsPanel->SetActive(active);
  GetSceneObject().SetActive(active);
}

void ComplexObjectElementsPanel::HideFilterPanel() {
  if (itemsGroups.Exists()) itemsGroups->HideFilterPanel();
}

void ComplexObjectElementsPanel::SearchElements(const std::string& name) {
  if (ISerachFurniturePanel* panel = CurrentSearchPanel()) panel->SearchFurniture(name);
}

void ComplexObjectElementsPanel::CloseElementsPanelMenu() {
  // A hidden or closed list is left untouched. As the list is switched off next, a listener of
  // onClosePanel that calls this again returns here as well.
  if (!IsOpen()) return;
  currentItemsPanel->SetActive(false);
  GetSceneObject().SetActive(false);
  CatalogItemBase* t = title.Get();
  if (t) {
    const engine::Handle<SubcatalogItemsPanel> subcatalog = subcatalogPanel;
    // The back button was taken over in SetUpTitle and is handed back to the cards panel.
    t->onBack = [subcatalog] {
      if (subcatalog.Exists()) subcatalog->Back();
    };
  }
  // The cards win over the catalog list. Opened from the cards and then switched to a second item,
  // both flags are true, and the user still returns to the cards.
  if (subCatalogActive && subcatalogPanel.Exists()) {
    subcatalogPanel->GetSceneObject().SetActive(true);
    subcatalogPanel->ResetModuleSystem();
    if (t) t->SetActiveHomeButton(true);
  } else if (catalogActive) {
    if (catalogMenu.Exists()) catalogMenu->SetActive(true);
    if (t) t->SetActiveBackButton(false);
    // Going back to the catalog list brings up the search panel even if it was not showing at the
    // opening.
    searchPanelActive = true;
  }
  if (searchPanelActive && t) {
    t->GetSceneObject().SetActive(true);
    t->ShowSearchPanel();
  }
  // Raised while the name is still set, so listeners can ask which item is closing; IsOpen is
  // already false by then.
  onClosePanel.Invoke();
  furnitureName_.clear();
  if (t) t->SetSearchCallback(nullptr);
  if (FurnitureSearch* field = elementsSearch.Get()) field->SetSearchCallback(nullptr);
  if (IComplexObjectMenu* menu = Provider<IComplexObjectMenu>::Get()) menu->SetCurrentComplexObject(nullptr);
  if (t) t->SetActiveComplexObjectSettingsButton(false);
  // Reset only after the restoring above has used them, so the next opening starts from a clean
  // record.
  catalogActive = subCatalogActive = searchPanelActive = false;
  if (itemsGroups.Exists()) itemsGroups->HideAndClear();
  if (itemsPanel.Exists()) itemsPanel->ClearItems();
  currentItemsPanel.Reset();
}

}  // namespace DuduverudIzeriv

/*
 * Swaps the left panel between the catalog and the module list of one composite item. SetItems
 * notes which catalog panel was up, filters the modules, fills the group panels or the flat list,
 * and records the filled one in currentItemsPanel, which the show, hide and search calls then work
 * on. CloseElementsPanelMenu reads the noted flags to bring the right panel back and then clears
 * them, so the two calls work as a pair.
 */
#include "ui/catalog/ComplexObjectElementsView.h"

#include <algorithm>
#include <utility>

#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace DuduverudIzeriv {

bool ComplexObjectElementsView::CurrentListShown() const {
  return currentItemsPanel.Exists() && currentItemsPanel->ActiveSelf();
}

// currentItemsPanel holds a bare scene object, so the matching panel is found again by comparing
// objects; null means there is nothing to search.
ISerachFurniturePanel* ComplexObjectElementsView::CurrentSearchPanel() const {
  if (!currentItemsPanel.Exists()) return nullptr;
  if (itemsGroups.Exists() && &itemsGroups->GetSceneObject() == currentItemsPanel.Get()) return itemsGroups.Get();
  if (itemsPanel.Exists() && &itemsPanel->GetSceneObject() == currentItemsPanel.Get()) return itemsPanel.Get();
  return nullptr;
}

void ComplexObjectElementsView::SetItems(const std::string& furnitureName, std::vector<FurnitureElement*> items,
                                         OnSelect onSelect) {
  // The same non-empty name with a panel still set just shows that panel again: the new items and
  // onSelect are ignored and no card is rebuilt.
  if (furnitureName == this->furnitureName() && !furnitureName.empty() && currentItemsPanel.Exists()) {
    ActivatePanel();
    return;
  }
  if (itemsGroups.Exists() && itemsGroups->GetSceneObject().ActiveSelf())
    itemsGroups->HideAndClear();
  else if (itemsPanel.Exists() && itemsPanel->GetSceneObject().ActiveSelf())
    itemsPanel->ClearItems();
  // While a list is up, ActivatePanel has switched the catalog panels off, so their active flags
  // can no longer tell what to restore. subCatalogActive then keeps its earlier value, which
  // closing tests first.
  if (!CurrentListShown()) {
    catalogActive = catalogMenu.Exists() && catalogMenu->ActiveSelf();
    subCatalogActive = subcatalogPanel.Exists() && subcatalogPanel->GetSceneObject().ActiveSelf();
    if (subCatalogActive) subcatalogPanel->SetCurrentModuleSystemSubcatalog();
  } else {
    catalogActive = true;
  }
  std::vector<FurnitureElement*> kept;
  std::vector<std::string> groups;
  for (FurnitureElement* e : items) {
    if (!e || !e->VisibleAndActive() || !SubcatalogItemsPanel::HasFurnitureBundle(*e)) continue;
    kept.push_back(e);
    // Distinct group names in order of first appearance: modules in groups A, B, A give {A, B},
    // which selects the group panels if they are set.
    if (std::find(groups.begin(), groups.end(), e->groupName) == groups.end()) groups.push_back(e->groupName);
  }
  visibleElementsCount = static_cast<int>(kept.size());
  // Copied because onSelect is moved into the base call further down, while the cards go on using
  // this callback.
  const ComplexObjectElementsPanel::OnSelect choose = onSelect;
  const OnSelectElement pick = [choose](FurnitureElement* e) {
    if (choose) choose(e);
  };
  // Shown before the list is built, so the list is laid out as it is made.
  GetSceneObject().SetActive(true);
  if (itemsGroups.Exists() && groups.size() > 1) {
    if (itemsPanel.Exists()) itemsPanel->Hide();
    itemsGroups->Show(kept, pick);
    currentItemsPanel = &itemsGroups->GetSceneObject();
  } else if (itemsPanel.Exists()) {
    if (itemsGroups.Exists()) itemsGroups->Hide();
    itemsPanel->Show();
    // A single group lends the list its title; with none, or with several but no group panels, the
    // title is empty.
    itemsPanel->Show(groups.size() == 1 ? groups.front() : std::string(), kept, pick);
    currentItemsPanel = &itemsPanel->GetSceneObject();
  }
  ComplexObjectElementsPanel::SetItems(furnitureName, std::move(items), std::move(onSelect));
  ActivatePanel();
  if (CatalogItemBase* t = title.Get()) {
    t->GetSceneObject().SetActive(true);
    t->SetView(visibleElementsCount, furnitureName);
    const engine::Handle<ComplexObjectElementsView> self(this);
    t->onBack = [self] {
      if (self.Exists()) self->CloseElementsPanelMenu();
    };
    t->SetActiveHomeButton(false);
    t->SetActiveBackButton(true);
  }
  if (FurnitureSearch* search = elementsSearch.Get()) {
    search->SetSearchCallback(nullptr);
    const engine::Handle<ComplexObjectElementsView> self(this);
    search->SetSearchCallback([self](const std::string& text) {
      if (self.Exists()) self->SearchElements(text);
    });
  }
  if (FurnitureInformationFormManager* forms = FurnitureInformationFormManager::inst()) forms->HideBigInformationForm();
}

void ComplexObjectElementsView::ActivatePanel() {
  if (!currentItemsPanel.Exists()) return;
  GetSceneObject().SetActive(true);
  currentItemsPanel->SetActive(true);
  if (subcatalogPanel.Exists()) subcatalogPanel->GetSceneObject().SetActive(false);
  if (catalogMenu.Exists()) catalogMenu->SetActive(false);
  // Must stay qualified: the override of ShowElementsPanel calls ActivatePanel, so a virtual call
  // here would recurse without end.
  ComplexObjectElementsPanel::ShowElementsPanel();
}

void ComplexObjectElementsView::ShowElementsPanel() {
  if (currentItemsPanel.Exists()) ActivatePanel();
}

void ComplexObjectElementsView::SetActiveCurrentItemsPanel(bool active) {
  if (currentItemsPanel.Exists()) currentItemsPanel->SetActive(active);
  if (!active) GetSceneObject().SetActive(false);
}

void ComplexObjectElementsView::HideFilterPanel() {
  if (itemsGroups.Exists()) itemsGroups->HideFilterPanel();
}

void ComplexObjectElementsView::SearchElements(const std::string& name) {
  if (ISerachFurniturePanel* panel = CurrentSearchPanel()) panel->SearchFurniture(name);
}

void ComplexObjectElementsView::CloseElementsPanelMenu() {
  if (!CurrentListShown() && !IsOpen()) return;
  if (currentItemsPanel.Exists()) currentItemsPanel->SetActive(false);
  GetSceneObject().SetActive(false);
  // The subcatalog is tested first because both flags can be set at once, and both must be read
  // before they are cleared below.
  if (subCatalogActive && subcatalogPanel.Exists()) {
    subcatalogPanel->GetSceneObject().SetActive(true);
    subcatalogPanel->ResetModuleSystem();
  } else if (catalogActive && catalogMenu.Exists()) {
    catalogMenu->SetActive(true);
  }
  if (FurnitureSearch* search = elementsSearch.Get()) search->SetSearchCallback(nullptr);
  catalogActive = subCatalogActive = false;
  if (itemsGroups.Exists()) itemsGroups->HideAndClear();
  if (itemsPanel.Exists()) itemsPanel->ClearItems();
  // With no current panel the shortcut at the top of SetItems cannot apply, so reopening the same
  // item rebuilds its list.
  currentItemsPanel.Reset();
  ComplexObjectElementsPanel::SetItems(std::string(), {}, {});
  ComplexObjectElementsPanel::CloseElementsPanelMenu();
}

}  // namespace DuduverudIzeriv

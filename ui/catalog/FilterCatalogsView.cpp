/*
 * Joins a list of factory boxes to the shared filter state. Showing the window builds the boxes
 * from that state, and hiding it destroys them, so the state, not the boxes, carries the choice
 * between showings. FilterAndClose passes the boxes back to the state, filters, hides the window
 * and then stores or forgets the choice.
 */
#include "ui/catalog/FilterCatalogsView.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void FilterCatalogsView::FillList() {
  FilterFurnitureView* list = filterFurnitureView.Get();
  if (!list) return;
  // Shown first (its own showing fills every factory when it has no boxes), then made again with
  // the company's own factories.
  list->GetSceneObject().SetActive(true);
  list->ClearFactories();
  list->FillNativeFactories();
  const FilterFurniture* state = filterFurniture.Get();
  // The state lists hidden factories, so a box is on when its value is absent there: with B
  // hidden, A is on and B is off. Setting without notification keeps this refill from firing the
  // boxes' change listeners.
  for (const auto& handle : list->_factories)
    if (FilterToggleItem* item = handle.Get(); item && item->toggle.Exists() && state) {
      const auto& hidden = state->_applyiedFactories;
      item->toggle->SetIsOnWithoutNotify(std::find(hidden.begin(), hidden.end(), item->value) == hidden.end());
    }
  engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*engine::ui::RectTransform::Of(list->GetSceneObject()));
}

void FilterCatalogsView::OnEnable() {
  PopupPanel::OnEnable();
  FillList();
}

void FilterCatalogsView::OnDisable() {
  PopupPanel::OnDisable();
  // Hidden with the window, so that the next showing fills it afresh.
  if (FilterFurnitureView* list = filterFurnitureView.Get()) {
    list->ClearFactories();
    list->GetSceneObject().SetActive(false);
  }
}

bool FilterCatalogsView::ApplyDefaultFactories() {
  FilterFurniture* state = filterFurniture.Get();
  if (!state || !state->LoadCurrentFactories()) return false;
  // A hidden window needs no refill here, as OnEnable fills the list at the next showing.
  if (IsShowen()) FillList();
  state->FilterNativeFactory();
  return true;
}

void FilterCatalogsView::ActivateCatalogFilterButton() {
  FilterFurnitureView* common = commonFilterFurnitureView.Get();
  if (!common) return;
  // Old listeners go first, so activating the button again does not stack a second call to Show.
  if (engine::ui::Button* button = common->showFactoryCatalogsButton.Get()) button->onClick.RemoveAllListeners();
  // The button belongs to another view, so its callback holds a handle and does nothing once this
  // window is destroyed.
  const engine::Handle<FilterCatalogsView> self(this);
  common->InitFactoryCatalogsButton([self] {
    if (FilterCatalogsView* view = self.Get()) view->Show();
  });
}

void FilterCatalogsView::FilterAndClose() {
  FilterFurniture* state = filterFurniture.Get();
  // The boxes must be read before Hide, because OnDisable clears them.
  if (FilterFurnitureView* list = filterFurnitureView.Get()) list->ApplyNativeFactories();
  if (state) state->FilterNativeFactory();
  Hide();
  if (!state) return;
  if (saveFilter.Exists() && saveFilter->GetIsOn())
    state->SaveCurrentFactories();
  else
    state->ClearCurrentFectroies();
}

}  // namespace DuduverudIzeriv

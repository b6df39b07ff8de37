/*
 * Shows the price categories in a drop-down and reports the chosen one by its text. The controller
 * finds the view and fills it; the view keeps the callback and calls it when the user picks an
 * option. Clearing removes both the options and the callback, and the same view can then be filled
 * again.
 */
#include "prices/PriceCategoryView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

/* VIEW */

void PriceCategoryView::OnStart() {
  if (engine::ui::Dropdown* dropdown = categoriesDropdown.Get()) {
    dropdown->onValueChanged.AddListener(engine::Delegate<void(int)>(this, &PriceCategoryView::OnSelectCategory));
    listening_ = true;
  }
}

void PriceCategoryView::OnDestroy() {
  // The delegate is built from the same object and method as in OnStart, so that it matches the
  // one added there.
  if (listening_)
    if (engine::ui::Dropdown* dropdown = categoriesDropdown.Get())
      dropdown->onValueChanged.RemoveListener(engine::Delegate<void(int)>(this, &PriceCategoryView::OnSelectCategory));
  listening_ = false;
}

void PriceCategoryView::SetCategoreis(const std::vector<std::string>& categories, const std::string& current,
                                      std::function<void(const std::string& category)> callback) {
  if (engine::ui::Dropdown* dropdown = categoriesDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(categories);
    for (std::size_t i = 0; i < categories.size(); ++i)
      if (categories[i] == current) {
        // Set without notifying, since the callback of the previous fill is still stored at this
        // point and must not receive the new preset. With duplicate names the first match is
        // selected.
        dropdown->SetValueWithoutNotify(static_cast<int>(i));
        break;
      }
    dropdown->RefreshShownValue();
  }
  onSelectCategory = std::move(callback);
}

void PriceCategoryView::OnSelectCategory(int index) {
  engine::ui::Dropdown* dropdown = categoriesDropdown.Get();
  // The index is checked against the current options before it is used to read one.
  if (!dropdown || index < 0 || static_cast<std::size_t>(index) >= dropdown->options.size()) return;
  if (onSelectCategory) onSelectCategory(dropdown->options[static_cast<std::size_t>(index)].text);
}

void PriceCategoryView::Clear() {
  if (engine::ui::Dropdown* dropdown = categoriesDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->RefreshShownValue();
  }
  onSelectCategory = nullptr;
  SetActiveDropdown(false);
}

void PriceCategoryView::SetActiveDropdown(bool active) {
  if (engine::ui::Dropdown* dropdown = categoriesDropdown.Get()) dropdown->GetSceneObject().SetActive(active);
}

/* CONTROLLER */

PriceCategoryView* PriceCategoryController::FindView() {
  // A view that is held and still exists is reused. Otherwise the world is searched, then the
  // controller's own children, hidden ones included, and the result is remembered.
  if (PriceCategoryView* held = priceCategoryView.Get()) return held;
  PriceCategoryView* found = nullptr;
  if (engine::World* world = engine::World::CurrentOrNull()) found = world->FindObjectOfType<PriceCategoryView>();
  if (!found) found = GetComponentInChildren<PriceCategoryView>(true);
  priceCategoryView = found;
  return found;
}

void PriceCategoryController::SetPriceCategories(const std::vector<std::string>& categories, const std::string& current,
                                                 std::function<void(const std::string& category)> onSelectCategory) {
  PriceCategoryView* view = FindView();
  if (!view) return;
  // An empty list only hides the drop-down; the old options and callback stay until Clear or the
  // next fill.
  if (categories.empty()) {
    view->SetActiveDropdown(false);
    return;
  }
  view->SetCategoreis(categories, current, std::move(onSelectCategory));
  view->GetSceneObject().SetActive(true);
}

void PriceCategoryController::ClearPriceCategoryView() {
  // The view is emptied, not destroyed: the manager clears it before every fill, and a destroyed
  // view would leave the categories without a drop-down from the second fill on.
  if (PriceCategoryView* view = priceCategoryView.Get()) view->Clear();
}

}  // namespace DuduverudIzeriv

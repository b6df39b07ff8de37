#pragma once
// PriceCategoryView: the drop-down of a router's price categories (retail, wholesale, …).
// PriceCategoryController finds a view (the held one, else the first in the scene, else one among
// its own children, inactive ones too) and fills it for the price manager.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"

namespace DuduverudIzeriv {

class PriceCategoryView : public engine::Component {
 public:
  engine::Handle<engine::ui::Dropdown> categoriesDropdown;
  std::function<void(const std::string& category)> onSelectCategory;

  // Replaces the options by the categories and selects the first equal to `current` (the
  // selection stays when none is); the callback is kept in every case.
  void SetCategoreis(const std::vector<std::string>& categories, const std::string& current,
                     std::function<void(const std::string& category)> callback);
  void OnSelectCategory(int index);
  void SetActiveDropdown(bool active);
  // No options, no callback, the drop-down hidden.
  void Clear();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

class PriceCategoryController : public engine::Component {
 public:
  engine::Handle<PriceCategoryView> priceCategoryView;

  void SetPriceCategories(const std::vector<std::string>& categories, const std::string& current,
                          std::function<void(const std::string& category)> onSelectCategory);
  // Empties the held view.
  void ClearPriceCategoryView();

 private:
  PriceCategoryView* FindView();
};

}  // namespace DuduverudIzeriv

#pragma once
// FilterFurnitureView: the furniture filter panel: the price and size range fields, the check
// boxes of the factories (a factory without a name is labelled "Прочее"), the attributes offered,
// and the two sorting choices of the catalog browser.

#include <functional>
#include <string>
#include <vector>

#include "content/FilterFurniture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "ui/catalog/FilterToggleItem.h"

namespace DuduverudIzeriv {

class FilterFurnitureView : public engine::Component {
 public:
  // The label of a factory without a name.
  static constexpr const char* kNoFactoryLabel = "Прочее";

  engine::Handle<FilterFurniture> filter;
  engine::Handle<engine::ui::InputField> priceMin, priceMax, heightMin, heightMax, widthMin, widthMax, legthMin,
      legthMax;
  engine::Handle<FilterToggleItem> atribute;
  engine::Handle<engine::SceneObject> atributePanel;
  engine::Handle<engine::ui::Dropdown> catalogsSorting, furnituresSorting;
  engine::Handle<engine::ui::Button> showFactoryCatalogsButton;
  std::vector<engine::Handle<FilterToggleItem>> _factories;

  // The four ranges from the fields, then the filter's Filter().
  void ConfirmFilter();
  // One range: the minimum field through SeMin, then the maximum field through SetMax.
  void SetPriceFilter();
  void SetHeightFilter();
  void SetWidthFilter();
  void SetLengthFilter();
  // Only when no factory box exists: one box per factory of the loaded items (all on); toggling
  // one makes the boxes switched on the selection. No factory: the panel hidden.
  void FillFactories();
  // One box per factory of the company's own catalogs; toggling one makes the boxes switched off
  // the selection. No factory: the panel hidden.
  void FillNativeFactories();
  // The selection: the factories of the boxes switched off, in list order.
  void ApplyNativeFactories();
  // The selection: the factories of the boxes switched on, in list order.
  void OnToggleFactory(bool on);
  void OnToggleNativeFactory(bool on);
  // A box for `factory` under the panel, shown, labelled, named by the factory and switched on.
  FilterToggleItem* CreateFactoryItem(const std::string& factory, std::function<void(bool)> onToggle);
  void ClearFactories();
  // When the button exists: `callback` on its click, and its parent shown.
  void InitFactoryCatalogsButton(std::function<void()> callback);
  // The chosen options to the catalog sort manager.
  void OnSelectCatalogsSorting(int index);
  void OnSelectFurnituresSorting(int index);

  // The options of the two sorting choices.
  static const std::vector<std::string>& CatalogsSortingOptions();
  static const std::vector<std::string>& FurnituresSortingOptions();

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  // The panel's factory toggles, one per name, each telling `onToggle`; no names hide the panel.
  void FillFactoryToggles(const std::vector<std::string>& factories, void (FilterFurnitureView::*onToggle)(bool));
  std::vector<std::string> Selection(bool switchedOn) const;
};

}  // namespace DuduverudIzeriv

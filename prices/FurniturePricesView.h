#pragma once
// The price list view: the prices the price routers hold, one table per price data entry (item
// name, price, markup in percent, final price), drawn by the table manager, with a title row above
// the tables: a search over the names, a markup input and a factory selector. The price manager
// fills it (IFurniturePricesView, handed through Provider), hides it, and is called back when the
// markup or the factory changes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "prices/model/ExelCatalog.h"
#include "prices/model/IFurniturePricesView.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace DuduverudIzeriv {

class TableManager;

class FurniturePricesViewTitle : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> searchInputField;
  engine::Handle<engine::ui::InputField> markupInputField;
  engine::Handle<engine::ui::Dropdown> factoryDropdown;
  engine::Handle<engine::SceneObject> resetFilterButton;
  engine::Handle<engine::SceneObject> filterButton;
  std::string selectedFactory;
  engine::Event<> onResetFilter;
  engine::Event<const std::string&> onEnterText;
  engine::Event<const std::string&> onUpdateText;

  void Init(float currentMarkup, const std::vector<std::string>& factories, std::function<void(const std::string&)> onFactoryChanged,
            std::function<void(const std::string&)> onMarkupChanged);
  void SetCallback(std::function<void()> onResetFilter, std::function<void(const std::string&)> onEnterText,
                   std::function<void(const std::string&)> onUpdateText);
  void OnResetFilter();
  void OnEnterText(const std::string& text);
  void OnUpdateText(const std::string& text);
  void SetActiveSearchButton(bool active);
  void TestSetActiveSearchButton() { SetActiveSearchButton(true); }
  void TestSetActiveSearchButton2() { SetActiveSearchButton(false); }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<std::string> factories_;
  std::function<void(const std::string&)> onFactoryChanged_, onMarkupChanged_;
};

class FurniturePricesView : public engine::Component, public IFurniturePricesView {
 public:
  static constexpr const char* kViewTitle = "Список цен";
  static constexpr const char* kFirstTable = "Цены 01";
  static constexpr int kRowRestriction = 10;
  // The row of a list with no prices: the company's prices are worked out piece by piece (from a
  // retailer's product list, a calculator's categories) and have no list to show.
  static constexpr const char* kNoPricesText =
      "Цены этой компании рассчитываются для каждого предмета отдельно, списка цен у неё нет. Цены предметов показывает «Смета».";

  engine::Handle<TableManager> tableManager;
  engine::Handle<FurniturePricesViewTitle> furniturePricesViewTitle;
  engine::Handle<engine::Transform> content;
  engine::Handle<FurniturePricesViewTitle> currentTitleItem;

  void Init(const std::vector<ExelCatalog::ExelRouterPriceData>& listExelPrices,
            std::function<void(const std::string&)> onFactoryChanged,
            std::function<void(const std::string&)> onMarkupChanged) override;
  static TableRows InitPriceDescriptionsRows(const std::unordered_map<std::string, float>& pricesDictionary, int markup,
                                             const std::function<float(float, float)>& onPriceWithMarkup);
  void UpdateMarkup(int markup) override { UpdateMarkup(static_cast<float>(markup)); }
  void UpdateMarkup(float markup);
  void OnEnterText(const std::string& text);
  void OnEnterFilter(const std::string& text);
  void OnResetFilter();
  void Hide() override;
  // The title of the table at `index`: "Цены " + index + "1".
  static std::string TableTitle(std::size_t index) { return "Цены " + std::to_string(index) + "1"; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  TableManager* Tables();
};

// The price list window: the table manager with its table template, the title row template and
// the view, under `canvas` and hidden; the view is handed to the price manager.
FurniturePricesView& CreateFurniturePricesView(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv

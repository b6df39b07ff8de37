#pragma once
// HalvorkastenRouter: the price router of the retailer Halvorkasten, which prices tabletops only.
// Its list (HalvorkastenParser) comes from the retailer's shop, which hands it the tabletop part of
// its catalog; a placed tabletop is priced by thickness, length, colour, shape and orientation.
// The pricing catches its failures: logged, and the piece costs 0. A cached list text (the price
// manager's cache road) replaces the rows held.

#include <optional>
#include <string>

#include "prices/factories/halvorkasten/HalvorkastenParser.h"
#include "prices/factories/router/FactoryRouter.h"
#include "prices/model/HalvorkastenShopPrice.h"

namespace DuduverudIzeriv {

class HalvorkastenRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "HalvorkastenRouter";

  HalvorkastenParser parser;
  std::string fullpath, localpath, url;

  static void Register();

  // The tabletop part of a whole catalog: the section named "столешницы" (any case), the sections
  // below it and their elements; none when the catalog has no such section.
  static std::optional<HalvorkastenShopPrice> TabletopPart(const HalvorkastenShopPrice& catalog);

  // Replaces the rows by the tabletops of the catalog part and drops the flat list.
  void ParseHalvorkastenShopTabletops(const HalvorkastenShopPrice& shopPrice);

  // The list is handed by the shop: true, the text is not read.
  bool Read(const std::string& text) override;
  using FactoryRouter::Read;
  // The tabletops are not cached as a price text: the name only, no text.
  std::string ToJson(std::string& routerName) override {
    routerName = RouterName();
    return {};
  }

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;

 protected:
  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return true; }
  bool HasMainTable() const override { return true; }
  router_kit::Json ParserJson() const override { return parser.ToJson(); }
  void ResetParser() override { parser = HalvorkastenParser(); }
  void KeepParser() override {}
  void RestoreKeptParser() override {}
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override { prices = parser.GetAllPrices(); }

 private:
  float PriceTabletop(const PartsDictionary& parts);
};

}  // namespace DuduverudIzeriv

#pragma once
// ZeltoRouter: the price router of the factory Zelto. It reads its price text in the parser form
// (the list's own JSON) and prices a placed piece by its five rules (ZeltoRules.cpp): the
// collections (kitchen carcasses with their facades, the other collections' modules with their
// cornices and soft seats), the modules priced from the facade table and the wall panels, the
// sliding-door wardrobe "Шкаф Кварн", small furniture and tabletops. The carcass, facade and
// tabletop parts are summed and the router's markup applied. A later rule that prices the
// carcass or the facade anew takes the place of the earlier one in the sum and in the lines. Its
// rules catch their failures: one is logged and the piece costs 0.

#include <optional>
#include <string>

#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/zelto/ZeltoParser.h"

namespace DuduverudIzeriv {

class ZeltoRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "ZeltoRouter";

  std::optional<ZeltoRouterParser> parser = ZeltoRouterParser();

  // Registers the router type with the price manager.
  static void Register();

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;

 protected:
  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return parser.has_value(); }
  bool HasMainTable() const override { return parser.has_value(); }
  router_kit::Json ParserJson() const override { return parser ? parser->ToJson() : router_kit::Json(nullptr); }
  void ResetParser() override { parser = ZeltoRouterParser(); }
  void KeepParser() override { kept_ = parser; }
  void RestoreKeptParser() override {
    parser = std::move(kept_);
    kept_.reset();
  }
  // Carcasses, facades, tabletops, wall panels and modules under their names; a later row of a
  // repeated name wins.
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  float PriceByRules(const PartsDictionary& parts);
  std::optional<ZeltoRouterParser> kept_;
};

}  // namespace DuduverudIzeriv

#pragma once
// What the older price calculators of the kitchen factory Brisko share (BriskoRouter,
// BriskoPriceReaderUpdater2, PriceReaderBriskoUpdater): the calculator plumbing of readers that
// are no FactoryRouter (PlainCalculator), the names of the collection Venla and the line Saffrin
// as the catalog and the price list spell them (settings "venlaName" and "saffrinName"), and the
// preparation of a module's carcass code and facade collection from its parts dictionary.
//
// Main thread only.

#include <string>
#include <vector>

#include "prices/factories/router/PlainCalculator.h"
#include "prices/model/IRouterSettings.h"

namespace DuduverudIzeriv {

class BriskoOlderBase : public PlainCalculator, public IRouterSettings {
 public:
  static constexpr const char* kDefaultVenlaName = "Венла";
  static constexpr const char* kDefaultSaffrinName = "Саффрин";

  std::string venlaName = kDefaultVenlaName;
  std::string saffrinName = kDefaultSaffrinName;

  /* IRouterSettings */
  // "venlaName", "saffrinName" (texts); a member of another kind throws and changes nothing.
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  // A module's carcass code and facade collection, prepared from "Корпус", "Модульная система"
  // and "Цвет" as the first and second generation do.
  struct PreparedModule {
    bool priced = false;  // all three keys present
    std::string code;     // "х", "x" and "X" replaced by "*", the whole-code renames made
    std::string rawCode;  // the same before the replacement: the tabletop variant's code
    std::string collection;
  };
  PreparedModule PrepareModule(const PartsDictionary& parts) const;

  // The tabletop part "Столешница2" ("name|colour|length") as the two routers read it: false
  // unless it has exactly three fields and a length that reads (a decimal is rounded).
  struct TabletopRequest {
    int thickness = 0;  // 38, 26 or 0
    std::string colour;
    int length = 0;
  };
  static bool ReadTabletopPart(const std::string& value, TabletopRequest& request);

  // The three variant flags of a code (exact comparisons with the lists).
  struct Variant {
    bool angular = false, left = false, right = false;
  };
  Variant VariantOf(const std::string& rawCode) const;

  std::vector<std::string> angular800X800DownModules = {"шнусф 800х800", "шну 800х800"};
  std::vector<std::string> left300DownModules = {"шн 300", "шнпу 300", "шнсф 300"};
  std::vector<std::string> right300DownModules;
};

}  // namespace DuduverudIzeriv

#pragma once
// TlaxoRouter: the price router of the factory Tlaxo (kitchen carcasses and facades, buffets,
// tabletops, wall panels, and the ready-made cabinet furniture: room collections, wardrobes,
// beds and small furniture). It reads its price text as the bare price list and prices a placed
// piece by its rule sections (TlaxoKitchenRules.cpp, TlaxoCabinetRules.cpp) into three
// components, carcass, facade and tabletop; their single-precision sum is brought to a whole
// number (halves to even) and then given the router's markup. A section that finds a row sets
// its component, replacing what an earlier section put there.
//
// Any failure inside the sections is logged with the router's name and prices the piece at 0.
//
// A newer price list replaces the lists whole (a reload never doubles rows).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/tlaxo/TlaxoRouterParser.h"

namespace DuduverudIzeriv {

// The collection, model and decor names of the factory's catalog and price list that the rules
// rewrite, lower case unless noted.
struct TlaxoVocabulary {
  /* kitchens */
  std::string upperFrontCollection = "кесло";  // its colour is the upper-front palette's
  std::string upperFrontPaletteName = "Кесло";  // as the catalog writes it
  std::string whiteFrontCollection = "помира";
  std::string whiteFrontDecor = "белый глянец";  // as the catalog writes it, lower case
  std::string whiteFrontPriceName = "Белый\u00A0Глянец";  // as the price list writes it
  std::string panelDecor = "мрамор";
  std::string panelDecorPlural = "мраморы";
  std::string panelOakDecor = "сонома";
  std::string panelOakPriceName = "дуб сонома";
  /* room collections */
  std::string livingL1 = "гостиная лайт";
  std::string bedroomB1 = "спальня вега";
  std::string bedroomB2 = "спальня лира";
  std::string bedroomB3 = "спальня нова";
  std::string bedroomB4 = "спальня ода";
  std::string bedroomB5 = "спальня рио";
  std::string bedroomB6 = "спальня соло";
  std::string teenT1 = "подростковая тим";
  std::string teenT2 = "подростковая юна";
  std::string childC1 = "детская мини кид";
  std::string childC1a = "мини";
  std::string childC1b = "кид";
  std::string hallwayH1 = "прихожая лофт";
  std::string hallwayH2 = "прихожая порто";
  /* wardrobes */
  std::string wardrobeW1 = "рим";
  std::string wardrobeW2 = "оскар";
  std::string wardrobeW3 = "сити";
  /* beds */
  std::string bedE1 = "соло";
  std::string bedE2 = "вена";
  std::string bedE3 = "ода";
  std::string bedE4 = "рио";
  std::string bedM1 = "кровать к-1 корпус";
  /* small furniture */
  std::string modelP1 = "метро";
  std::string modelP2 = "бьянка";
  std::string modelP3 = "фиеста";
  std::string modelP4 = "скай";
  std::string modelP5 = "форвард";
  std::string decorD4 = "бетон";
  std::string decorD5 = "патина";
  std::string decorD6 = "ясень";
};

class TlaxoRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "TlaxoRouter";

  std::vector<std::string> radiusModules = {"зуррл", "зуррп"};
  std::vector<std::string> angularModules = {"ум", "ур", "умр", "урр", "урп", "умп"};
  // The first two with the digit three, the last two with the Cyrillic letter "з".
  std::vector<std::string> endModules = {"3урл", "3урп", "зурл", "зурп"};
  TlaxoRouterParser parser;
  TlaxoVocabulary vocabulary;

  static void Register();

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  // The price list's goods dictionary.
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override { return parser.GetAllGoods(); }

  /* THE RULES' TEXTS */
  // Lower case, trimmed; a text holding "3урл" or "3урп" (digit three) is "зурл" or "зурп" whole.
  static std::string GetModuleName(const std::string& name);
  // 8, 14 or 16 by the first of them the name holds; 0 without.
  static int GetBufetType(const std::string& name);
  // "1" -> "1,0 м", "2,4" -> "2,4 м".
  static std::string GetTabletopSize(const std::string& tabletop);
  // The second "|" field of a descriptor of at least three; none otherwise.
  static std::optional<std::string> GetTabletopColor(const std::string& tabletop);
  // 26 when the text holds "26", else 38 when it holds "38", else 0.
  static int GetTabletopWeight(const std::string& tabletop);
  // By the module code lists: "радиусная", "угловая", "торцевая" or "прямая".
  std::string GetTabletopType(const std::string& module) const;
  // By the words of a tabletop sold as a module.
  static std::string GetSingleTabletopType(const std::string& module);
  static std::optional<std::string> GetTableOrientation(const std::string& orientation);

 protected:
  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return true; }
  bool HasMainTable() const override { return true; }
  router_kit::Json ParserJson() const override { return parser.ToJson(); }
  void ResetParser() override { parser.Clear(); }
  void KeepParser() override { kept_ = parser; }
  void RestoreKeptParser() override {
    if (kept_) parser = std::move(*kept_);
    kept_.reset();
  }
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override { (void)prices; }

 public:
  // One pricing's state: the parts read and the three components.
  struct Pricing {
    const PartsDictionary& parts;
    float carcass = 0.0f;
    float facade = 0.0f;
    float tabletop = 0.0f;
    // The two parts every section reads first, found once.
    const std::string* body = router_kit::Find(parts, "Корпус");
    const std::string* system = router_kit::Find(parts, "Модульная система");
    const std::string* Find(std::string_view key) const { return router_kit::Find(parts, key); }
  };
  // A line of amount 1, size 0, no tag or article.
  void Record(const std::string& name, float price, const std::string& color, const std::string& ms,
              ExportModuleType type) {
    static const std::string kNone;
    AddModuleData(name, 1, price, color, ms, type, 0.0f, kNone, kNone);
  }
  void Report(const std::string& name, const std::string& color, ExportModuleType type, const std::string& ms) {
    AddNotFoundModuleData(name, color, type, ms, "");
  }

 private:
  void KitchenSection(Pricing& p);
  void BufetSection(Pricing& p);
  void TabletopSection(Pricing& p);
  void WallPanelSection(Pricing& p);
  void RoomSection(Pricing& p);
  void WardrobeSection(Pricing& p);
  void BedSection(Pricing& p);
  void SmallFurnitureSection(Pricing& p);
  void BedBase(Pricing& p);

  std::optional<TlaxoRouterParser> kept_;
};

}  // namespace DuduverudIzeriv

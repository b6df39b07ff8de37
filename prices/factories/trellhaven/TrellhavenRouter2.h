#pragma once
// TrellhavenRouter2: the price router of the retailer Trellhaven. It reads its price text as the
// JSON of its price list (TrellhavenParser2; no envelope form), prices a placed piece by its
// rules (TrellhavenRules.cpp): nine partial prices summed in single precision in a fixed order,
// the markup applied to the sum, under one guard that logs a failure and prices the piece at 0.
// It records the parts it priced as nomenclature lines (a part priced 0 is also reported as not
// found) and can replace its whole list by the corpus and facade rows of the retailer
// Halvorkasten's shop catalog.
//
// The nomenclature holds exactly what a returned price holds: a rule's lines wait with the
// partial price they priced; a rule that sets that partial price again drops them, and the lines
// left are recorded when the rules have run.
//
// Settings (the "settings" of its price-catalog entry): "isMarch2022Price" (bool) and "words" (an
// object naming the collection and decor words of the retailer's catalog and price list, the
// members of TrellhavenWords; each default is the retailer's usual spelling).

#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/trellhaven/TrellhavenParser2.h"
#include "prices/model/AdditionalPartForPrice.h"
#include "prices/model/HalvorkastenShopPrice.h"

namespace DuduverudIzeriv {

// The collection, model and decor words, in the letter case the rules test them in.
struct TrellhavenWords {
  // Kitchen collections (lower case in names), the forms capitalised where rules test them so.
  std::string lumo = "люмо", lumoCapital = "Люмо";
  std::string brenna = "бренна", brennaCapital = "Бренна";
  std::string ilvy = "илви";
  std::string pelsin = "пелсин";
  std::string marsk = "марск";
  std::string halstra = "халстра";
  std::string fendor = "фендор", fendorCapital = "Фендор";
  std::string ambrel = "амбрель";
  std::string dunvik = kHalvorkastenDunvikName;
  std::string tavrin = "таврён", tavrinCapital = "Таврён";
  std::string hollin = "холлин", lindqar = "линдкар", corvash = "корваш";
  std::string weskel = "вескель", belloCapital = "Белло";
  // Ready kitchen sets: the set sold in two lengths, the sets with a tabletop of their own.
  std::string ulvena = "ульвена", welmot = "велмот";
  // The print line of Lumo: the Lumo word followed by this suffix.
  std::string lumoVariantSuffix = "ика";
  // Furniture collections and models, capitalised.
  std::string olvey = "Олвей", wintra = "Винтра", kesmo = "Кесмо";
  std::string nestra = "Нестра", orbek = "Орбек";
  std::string sarvo = "Сарво Люкс", quimel = "Квимель";
  std::string zeron = "Зерон", calmWave = "CALM WAVE";
  std::string velora = "Велора", tirsa = "Тирса", kalva = "Калва";
  // Room collections, lower case: bedrooms and nurseries, living rooms, wardrobe models.
  std::string brastow = "брастоу", murvel = "мурвель";
  std::string ossiva = "оссива", pandrel = "пандрел";
  std::string yorva = "йорва", quimelLower = "квимель", sembla = "сембла";
  // Decors, lower case.
  std::string zemlin = "землин", quarnel = "кварнель", harbel = "харбель";
  std::string valdrin = "валдрин", pellish = "пеллиш", wendrick = "вендрик";
  std::string coffeeWithMilk = "кофе с молоком";
  std::string pallith = "паллит", darkChocolate = "темный шоколад";
  // Tabletop decors of the ready sets: kept by its own name, the default of Corvash sets, the
  // default marble of 38 mm tabletops.
  std::string drusk = "друск", pelvane = "пелване", tessil = "тессил";

  std::string LumoVariant() const { return lumo + lumoVariantSuffix; }
};

class TrellhavenRouter2 : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "TrellhavenRouter2";

  bool isMarch2022Price = false;
  TrellhavenRouter2Config config;
  TrellhavenWords words;
  TrellhavenParser2 parser;

  // Registers the router type with the price manager.
  static void Register();

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override {
    (void)module;
    (void)furnitureId;
    return {};
  }
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override;
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* RECORDING */
  // A nomenclature line under name:moduleSystem:colour:size (lower case); a key recorded before
  // adds amount and price. A price of exactly 0 is also reported as not found.
  void AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                     const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                     const std::string& moduleTag, const std::string& vendorCode,
                     const std::string& characteristicCode);
  using FactoryRouter::AddModuleData;
  // Removes the first not-found part of that name, colour and module system; nothing unless all
  // three are given.
  void RemoveNotFounded(const OptText& name, const OptText& color, const OptText& moduleSystem);
  void RemoveAllNotFoundes();

  /* NORMALISATION of the parts texts into the price list's forms */
  std::string FixColor(const OptText& color) const;
  OptText GetPreparedColorForStandartFacade(const OptText& color) const;
  OptText GetPreparedColorForStandartFacadeTavrin(const OptText& color) const;
  static std::string PrepareCorpusNameForSearch(const std::string& name);
  static std::string PrepareSizeForTabletop(const std::string& size);
  std::string PrepareColorForTabletop(const std::string& color) const;
  static bool IsCornerModule(const std::string& name);
  static std::string GetPreparedSizeForStandartFacade(const std::string& name);

  /* THE SHOP CATALOG */
  // Replaces the whole list by the corpus and facade rows of the catalog part (the modular
  // kitchens of one collection). A price that does not read is logged ("error prise " + ID) and
  // taken as 0, an element out of stock is priced 0. An element whose name lacks what its rows
  // are read from stops the import with PriceRuleError naming the element, and the old list stays
  // in force; so it does, with the same error, when no catalog part is given.
  void SetFromShopJson(const std::optional<HalvorkastenShopPrice>& catalog);
  // The corpus rows a corpus description names (PriceRuleError when it has no second word).
  std::vector<TrellhavenCorpus2> GetPreparedCorpusesWithNames(const std::string& description) const;
  // The facade collection a facade description names; none when it names none.
  OptText GetPreparedFacade(const std::string& description) const;
  // The colour in brackets of a facade description (PriceRuleError when it has none).
  std::string GetPreparedColor(const std::string& description, const OptText& facade) const;
  // The facade rows of a facade description, one per module code it names.
  std::vector<TrellhavenFacade> GetPreparedFacadesWithNames(const std::string& description) const;

 protected:
  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return true; }
  bool HasMainTable() const override { return true; }
  router_kit::Json ParserJson() const override { return parser.ToJson(); }
  void ResetParser() override { parser = TrellhavenParser2(); }
  void KeepParser() override {}
  void RestoreKeptParser() override {}
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  // The corpus and facade rows of the list before the one in force: an import writes its rows
  // over them, so that the rows' texts keep their storage (the cost is the memory of one more
  // list). An import that fails leaves here the rows it wrote.
  std::vector<TrellhavenCorpus2> spareCorpuses_;
  std::vector<TrellhavenFacade> spareFacades_;
};

}  // namespace DuduverudIzeriv

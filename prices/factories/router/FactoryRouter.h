#pragma once
// FactoryRouter: the base of a factory's price router. A router is a scene component that the
// price manager binds to every catalog item of its factory; it holds the factory's price list in
// a parser (its own table model, whose JSON form is the stored and uploaded price text), prices a
// placed piece from the piece's parts dictionary, records a nomenclature line for every part it
// priced and reports the parts it found no price for.
//
// This base holds what every router shares: loading and writing the price text (the parser and
// the envelope forms of Read(text), FillDictionary), the flat price list, the markup, the
// nomenclature lines (AddModuleData in its two forms) and the not-found report, the events. A
// factory router supplies its parser's reading, writing and flat list, and its pricing rules.
//
// Every load replaces the parser with the list read, so that an updated price list drops the
// rows it no longer has; a text that does not read leaves the parser as it was (logged). The
// not-found report is raised as a copy, so that a handler that keeps it keeps what it was given.
//
// Main thread only.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "prices/factories/router/ListingNodes.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/model/ExelReader.h"
#include "prices/model/ExportModuleData.h"
#include "prices/model/IExportNomenclature.h"
#include "prices/model/IFurnitureCalculator.h"
#include "prices/model/INotFoundPriceRouter.h"
#include "prices/model/IRouterSettings.h"

namespace DuduverudIzeriv {

class FactoryRouter : public ExelReader,
                      public IFurnitureCalculator,
                      public IExportNomenclature,
                      public INotFoundPriceRouter,
                      public IRouterSettings {
 public:
  // How Read(text) takes a text: as the parser's JSON only, or first as a price envelope that
  // carries it in `json`, then as the bare parser JSON.
  enum class ReadForm { Parser, Envelope };

  /* IExelReader */
  bool Read() override { return false; }
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override {
    (void)filepath;
    return false;
  }
  void LoadAndSavePriceFileFromServer() override {}
  // `routerName` is the scene object's name; the text is the parser's JSON ("null" without one).
  std::string ToJson(std::string& routerName) override;
  // Reads `data.json` as the parser's JSON and makes it the parser; a missing or unreadable text
  // is logged and the parser stays.
  void FillDictionary(const JsonPriceData& data) override;
  // An empty parser and an empty flat list.
  void ClearPrices() override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::vector<std::string>(); }
  void SetPriceCategory(const std::string& category) override { (void)category; }
  std::string GetPriceCategory() override { return {}; }

  /* IFurnitureCalculator */
  bool UseVendorCode() const override { return false; }
  bool UseVenderCodeAndDescription() const override { return false; }
  float Markup() const override { return markup_; }
  void Markup(float value) override { markup_ = value; }
  FurnitureController* CurrentCalculatedModule() const override { return currentModule_; }
  void CurrentCalculatedModule(FurnitureController* module) override { currentModule_ = module; }
  float GetModulePrice(const std::string& vendorCode) override {
    (void)vendorCode;
    return 0.0f;
  }
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override {
    (void)vendorCodes;
    (void)parts;
    return 0.0f;
  }
  using IFurnitureCalculator::GetModulePrice;
  // The flat price list, built from the parser on the first request after each load.
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override;
  void SetMarkup(int markup) override { markup_ = static_cast<float>(markup); }
  float GetPriceWithMarkup(float price, float markup) override;
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override {
    (void)parts;
    return {};
  }

  /* IExportNomenclature */
  ExportModulesMap& ExportModulesData() override { return exportModulesData; }
  void ExportModulesData(ExportModulesMap value) override { exportModulesData = std::move(value); }
  // The lines of `module` (the moduleTag) and `furnitureId`, in the order recorded.
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override;
  void ClearExportModulesData() override { exportModulesData.clear(); }

  /* INotFoundPriceRouter */
  engine::Event<const NotFoundItmesPrice&>& notFoundedRouter() override { return notFoundedRouter_; }
  // Made on the first miss (and by this call when there is none yet).
  NotFoundItmesPrice& NotFoundModulePrice() override;
  void NotFoundModulePrice(NotFoundItmesPrice value) override { notFoundModulePrice_ = std::move(value); }
  bool HasNotFoundModulePrice() const { return notFoundModulePrice_.has_value(); }

  /* IRouterSettings */
  void ApplySettings(const nlohmann::ordered_json& settings) override { (void)settings; }

  /* RECORDING (for the rules) */
  // A line under name:moduleSystem:color:size (size in the default float text), lower case: a
  // key recorded before adds `amount` and `price` to its line; a new key records a line with the
  // article as vendor code and the priced piece's GUID.
  void AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                     const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                     const std::string& moduleTag, const std::string& article);
  // The vendor-code form: a price of exactly 0 is also a miss; the line has the vendor code and
  // neither article nor GUID.
  void AddModuleDataByVendorCode(const std::string& name, int amount, float price, const std::string& color,
                                 const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                                 const std::string& moduleTag, const std::string& vendorCode);
  void AddNotFoundModuleData(const std::string& name, const std::string& color, ExportModuleType exportModuleType,
                             const std::string& moduleSystem, const std::string& size);
  // The key AddModuleData records its line under (lower case), written into `key`.
  static void LineKeyOf(const std::string& name, const std::string& color, const std::string& moduleSystem, float size,
                        std::string& key);
  // The same key written into a text the router keeps (no text made for it): valid until the next
  // KeptLineKey or AddModuleData.
  const std::string& KeptLineKey(const std::string& name, const std::string& color, const std::string& moduleSystem,
                                 float size);
  // AddModuleData's line under its key and the key's hash made beforehand (LineKeyOf, LineKeyHash):
  // a router that records the same line again and again makes its key once.
  std::size_t LineKeyHash(const std::string& key) const { return exportModulesData.HashOf(key); }
  void AddModuleDataUnderKey(const std::string& key, std::size_t hash, const std::string& name, int amount, float price,
                             const std::string& color, const std::string& moduleSystem,
                             ExportModuleType exportModuleType, float size, const std::string& moduleTag,
                             const std::string& article);
  // Step one of every pricing: the report of the previous one emptied.
  void BeginPricing();
  // The last step: when there are handlers and misses, the report is stamped with the priced
  // piece's GUID and a copy raised.
  void RaiseNotFound();
  // Drops the flat list, so that the next request builds it again (into the entries it had).
  void ClearAllModules() { listingNodes_.Drop(allModules); }
  // The name of the router's scene object (empty before it has one).
  std::string RouterName() const;

  ExportModulesMap exportModulesData;
  std::unordered_map<std::string, float> allModules;

 protected:
  virtual ReadForm Form() const = 0;
  // The text as the parser's JSON: the parser replaced by what it reads. False for the JSON null
  // (the parser stays); throws (PriceRuleError, nlohmann's errors) when it does not read.
  virtual bool LoadParser(const router_kit::Json& json) = 0;
  virtual bool HasParser() const = 0;
  // Whether the parser holds its main table (the envelope form's test).
  virtual bool HasMainTable() const = 0;
  virtual router_kit::Json ParserJson() const = 0;
  virtual void ResetParser() = 0;
  // Keeps a copy of the parser aside, and puts it back: an envelope whose list lacks its main
  // table leaves the parser as it was.
  virtual void KeepParser() = 0;
  virtual void RestoreKeptParser() = 0;
  // Fills the empty flat list from the parser.
  virtual void FillAllModules(std::unordered_map<std::string, float>& prices) const = 0;
  // For a FillAllModules that puts all its keys this way: prices[pieces joined] = price, written
  // into the entry of the list dropped last while the keys come as they came then; and room made
  // for `count` keys when they do not.
  void PutListed(std::unordered_map<std::string, float>& prices, std::initializer_list<std::string_view> pieces,
                 float price) const {
    listingNodes_.Put(prices, pieces, price);
  }
  void ReserveListed(std::unordered_map<std::string, float>& prices, std::size_t count) const {
    listingNodes_.Reserve(prices, count);
  }

 private:
  bool LoadParserText(const std::string& text);
  // FillDictionary's loading: true when the envelope's list was taken.
  bool FillFrom(const JsonPriceData& data);
  bool ReadEnvelope(const std::string& text);

  float markup_ = 0.0f;
  FurnitureController* currentModule_ = nullptr;
  // The flat list last dropped and the order of its keys, until the next fill.
  mutable ListingNodes listingNodes_;
  // Sums the line into the one of the same key, or adds it: the new line, or null when summed.
  ExportModuleData* AddOrSumLine(const std::string& name, int amount, float price, const std::string& color,
                                 const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                                 const std::string& moduleTag, const std::string& vendorCode);
  ExportModuleData* AddOrSumLineUnderKey(const std::string& key, std::size_t hash, const std::string& name,
                                         int amount, float price,
                                         const std::string& color, const std::string& moduleSystem,
                                         ExportModuleType exportModuleType, float size, const std::string& moduleTag,
                                         const std::string& vendorCode);
  // The line key as written and lower-cased, kept between lines so that a line met again makes
  // no new text.
  std::string lineKey_, lowerLineKey_;
  std::optional<NotFoundItmesPrice> notFoundModulePrice_;
  // The parts of the reports emptied by BeginPricing, whose texts the next misses are written
  // into (a router that misses the same parts at every pricing allocates no text for them).
  std::vector<NotFoundItemPrice> spareNotFound_;
  engine::Event<const NotFoundItmesPrice&> notFoundedRouter_;
};

}  // namespace DuduverudIzeriv

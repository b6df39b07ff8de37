#pragma once
// InSalesRouter: the price router of modules sold through the shop on the online-shop platform.
// Its price data is a mapper table (NrxFullMapperData, shipped in the router's price JSON: a
// JsonPriceData whose `json` is the array of entries) that links a catalog module (carcass,
// module system or facade, colour) to the shop's article, and the shop's products, downloaded in
// pages of 250 whenever a mapper table is loaded until a page comes back short or empty. A
// module's price is the price of the variant whose `sku` is the entry's article, plus the markup.
// The table's module names and the variants' articles are indexed once per load, so a price is a
// few hash look-ups; the answers are those of the linear passes over the table in list order.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "prices/model/IExelReader.h"
#include "prices/model/IFurnitureCalculator.h"
#include "prices/shops/InSalesRecords.h"

namespace DuduverudIzeriv {

// The three passes over a mapper table (entries without module or facade skipped, the first
// match in list order): facade + " " + colour, then facade with the entry's colour, then facade
// alone; module names compared without blanks and letter case.
const NrxFullMapperData* FindNrxFullMapperData(const std::vector<NrxFullMapperData>& table, const std::string& module,
                                               const std::string& facade, const std::string& color);
const NrxFullMapperData* FindNrxFiskaFullMapperData(const std::vector<NrxFullMapperData>& table,
                                                    const std::string& facade, const std::string& up,
                                                    const std::string& down);

class InSalesRouter : public engine::Component, public IExelReader, public IFurnitureCalculator {
 public:
  static constexpr const char* kTypeName = "InSalesRouter";
  static constexpr int kPerPage = 250;
  // Registers the router type with the price manager.
  static void Register();

  std::function<void(const std::vector<NrxFullMapperData>&)> OnUpdate = [](const std::vector<NrxFullMapperData>&) {};
  std::function<void(const std::vector<InSalesProduct>&)> OnUpdateProducts = [](const std::vector<InSalesProduct>&) {};
  NrxMapperParsing nrxMapperParsing;
  std::string fullpath, localpath, url;
  std::string streamingAssetsProductsPath;
  // The time limit of the blocking price-file download of Read().
  static inline int readTimeoutSeconds = 5;

  const std::vector<NrxFullMapperData>& MapperData() const { return mapperData_; }
  const std::vector<InSalesProduct>& InSalesProducts() const { return inSalesProducts_; }
  // Replaces the mapper table (and its index).
  void SetMapperData(std::vector<NrxFullMapperData> table);

  /* IExelReader */
  bool Read() override;
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override;
  void LoadAndSavePriceFileFromServer() override {}
  void SetPath(const std::string& full, const std::string& local, const std::string& server) override;
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override;
  void ClearPrices() override {}
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::vector<std::string>{}; }
  void SetPriceCategory(const std::string&) override {}
  std::string GetPriceCategory() override { return {}; }
  engine::Event<std::string>& onValidationError() override { return validationError_; }
  // Reads the price JSON into the mapper table; false (logged) when it cannot be read.
  bool FromJson(const std::string& json);

  /* IFurnitureCalculator */
  bool UseVendorCode() const override { return false; }
  void UseVendorCode(bool) override {}
  bool UseVenderCodeAndDescription() const override { return false; }
  void UseVenderCodeAndDescription(bool) override {}
  bool UseSquareCalculator() const override { return false; }
  void UseSquareCalculator(bool) override {}
  float Markup() const override { return markup_; }
  void Markup(float value) override { markup_ = value; }
  FurnitureController* CurrentCalculatedModule() const override { return current_; }
  void CurrentCalculatedModule(FurnitureController* module) override { current_ = module; }
  float GetModulePrice(const PartsDictionary& parts) override;
  float GetModulePrice(const std::string&) override { return 0.0f; }
  float GetModulePrice(const std::string&, const PartsDictionary&) override { return 0.0f; }
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override;
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary&) override { return {}; }

  /* LOOK-UPS */
  const NrxFullMapperData* FindNrxFullMapperData(const std::string& module, const std::string& facade,
                                                 const std::string& color) const;
  const NrxFullMapperData* FindNrxFiskaFullMapperData(const std::string& facade, const std::string& up,
                                                      const std::string& down) const;
  // The first variant, over the products in list order, whose sku is the article exactly.
  const InSalesProductVariant* GetProductVariantByArticle(const std::string& article) const;

  /* PRODUCTS */
  // Pages 1, 2, … until one comes back with fewer than kPerPage products or fails.
  void DownloadAllPricesFromInSalesServer();
  engine::Task DownloadPriceFromInSalesServer(int page, int perPage = kPerPage,
                                              std::function<void(std::size_t count)> onSuccess = {},
                                              std::function<void(std::string)> onError = {});
  // Appends the products whose id is not in the list yet (the first one stays).
  void MergeProductsById(const std::vector<InSalesProduct>& products);
  static std::string ParseProductsJson(const std::string& json);
  // Whether a product download runs.
  bool IsDownloading() const { return downloading_.IsRunning(); }

 protected:
  void OnStart() override;

 private:
  void FinishLoading();
  engine::Task DownloadAllPages(int generation);

  std::vector<NrxFullMapperData> mapperData_;
  std::vector<InSalesProduct> inSalesProducts_;
  // Mapper entries by normalised module name, in list order; two-colour entries by their key.
  std::unordered_map<std::string, std::vector<std::size_t>> byModule_;
  // Per entry: the facade lower-cased and the colour lower-cased and trimmed (none without one).
  std::vector<std::string> lowerFacade_;
  std::vector<std::optional<std::string>> lowerColor_;
  std::unordered_map<std::string, std::size_t> byFiska_;
  // Variants by sku: (product, variant) of the first in list order; products by id.
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> bySku_;
  std::unordered_map<std::int64_t, std::size_t> byId_;
  std::unordered_map<std::string, float> allPrices_;
  float markup_ = 0.0f;
  FurnitureController* current_ = nullptr;
  engine::Event<std::string> validationError_;
  engine::TaskHandle downloading_;
  int generation_ = 0;
};

}  // namespace DuduverudIzeriv

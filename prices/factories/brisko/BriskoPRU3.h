#pragma once
// BriskoPRU3: the third-generation price router of the kitchen factory Brisko. It keeps the
// factory's price list (BriskoPRU3Parser) and prices a placed kitchen module from its parts
// dictionary by its rules (BriskoRules.cpp): the carcass, its facade set and the tabletop, each 20 %
// dearer when the module's size differs from its catalog size; the markup is applied once to the
// sum. It records every priced part as a nomenclature line and every part its list lacks as a
// not-found record, lists all prices of the list under text keys, and fetches the sheet layout of
// the factory's workbook (its parse configuration) from the server.
//
// Loading: the first list read becomes the router's list; a later one gives the router its
// lists and colour groups and leaves its parse configuration alone. A text that does not read is
// logged and the list stays. Read(text) takes the price manager's packaged or server price file
// the same way, so that the factory's file on the content server prices the pieces.
// A price asked before any list was loaded is 0 and reports nothing.
//
// Downloads are frame-driven tasks with a time limit: the parse configuration
// (LoadParseConfigFromServer) and the price file (LoadAndSavePriceFileFromServer; the file is not
// kept, the price list comes through the price manager's own roads).
//
// Settings (the "settings" of its price-catalog entry, all optional): "parseConfigServer" (the
// base address of the parse configuration; by default the content server's), "loadParseConfig"
// (true: the parse configuration is fetched once the company's catalogs are loaded).
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/Size.h"
#include "engine/tasks/Task.h"
#include "prices/factories/brisko/BriskoPRU3Parser.h"
#include "prices/factories/router/FactoryRouter.h"

namespace DuduverudIzeriv {

class BriskoPRU3 : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "BriskoPRU3";
  // Seconds a download may take before it is given up.
  static constexpr int kDownloadTimeoutSeconds = 60;
  // The largest parse configuration read.
  static constexpr std::size_t kMaxParseConfigBytes = 4u << 20;

  std::optional<BriskoPRU3Parser> briskoPRU3Parser;
  BriskoPRU3Config config;
  std::vector<std::string> angular800X800DownModules = {"шнусф 800х800", "шну 800х800", "шнму 800х800"};
  std::vector<std::string> left300DownModules = {"шн 300", "шнпу 300", "шнсф 300"};
  std::vector<std::string> right300DownModules;
  std::vector<std::string> leftOrRightDownModules = {"шнпу 300"};
  std::string priceCategory = "опт";
  std::vector<std::string> priceCategories = {"опт", "суперопт", "баз"};
  // The base address of the parse configuration; empty: the content server's address.
  std::string parseConfigServer;

  // Registers the router type with the price manager.
  static void Register();

  /* IExelReader */
  // The price text as the list's JSON, taken as FillDictionary takes it; false (the list as it
  // was) when it does not read.
  bool Read(const std::string& text) override;
  using FactoryRouter::Read;
  void LoadAndSavePriceFileFromServer() override;
  void FillDictionary(const JsonPriceData& data) override;
  // A new empty list, and the flat list dropped.
  void ClearPrices() override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return priceCategories; }
  void SetPriceCategory(const std::string& category) override { priceCategory = category; }
  std::string GetPriceCategory() override { return priceCategory; }

  /* IFurnitureCalculator */
  // Stored only.
  bool UseSquareCalculator() const override { return useSquareCalculator_; }
  void UseSquareCalculator(bool value) override { useSquareCalculator_ = value; }
  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;

  /* IExportNomenclature */
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override {
    (void)module;
    (void)furnitureId;
    return {};
  }

  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* FOR THE RULES AND THE EXPORTER */
  // Width, height and length of `size` from "W x H x L" (Latin "x"), each brought to the nearest
  // whole millimetre (halves to even). Numbers are read with a point (a comma is taken too); a
  // text that is not three numbers changes nothing and answers false.
  static bool UpdateSize(Size& size, const std::string& strSizes);
  // A line under name:moduleSystem:colour:size in lower case (the size as plain decimal text): a
  // key recorded before adds amount and price to its line.
  void AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                     const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                     const std::string& moduleTag, const std::string& vendorCode);
  // Drops the flat list of all prices; the next GetAllModulesPrice builds it again.
  void ClearAllPrices() { ClearAllModules(); }
  // Starts GetParseConfigFromServer.
  void LoadParseConfigFromServer();
  // GETs "<base>CatalogsJson/<router name>.json" and reads it into `config`; an error leaves
  // `config` as it was ("Error load parse config from server").
  engine::Task GetParseConfigFromServer();
  // The text trimmed, a first character other than "[" or "{" dropped, read as the parse
  // configuration: true when it replaced `config`; a text that does not read is logged.
  bool ParseConfigFromJson(const std::string& json);
  // The address the parse configuration is fetched from.
  std::string ParseConfigUrl() const;
  void SaveParseConfig() {}
  void LoadParseConfigFromFile() {}
  // The address of the price file: the resources server's address and the local path.
  std::string PriceFileAddress() const;

 protected:
  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return briskoPRU3Parser.has_value(); }
  bool HasMainTable() const override { return briskoPRU3Parser.has_value(); }
  router_kit::Json ParserJson() const override {
    return briskoPRU3Parser ? briskoPRU3Parser->ToJson() : router_kit::Json(nullptr);
  }
  void ResetParser() override { briskoPRU3Parser = BriskoPRU3Parser(); }
  void KeepParser() override {}
  void RestoreKeptParser() override {}
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  engine::Task DownloadPriceFile(std::string address);
  engine::Task LoadParseConfigOnceContentLoaded();
  // The rules of one pricing (BriskoRules.cpp).
  float PriceParts(const PartsDictionary& parts);
  bool useSquareCalculator_ = false;
};

}  // namespace DuduverudIzeriv

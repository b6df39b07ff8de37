#pragma once
// The configuration records of the built-in integration self-test: the per-company test
// configurations with their JSON save and load, the per-item expectations with their look-ups,
// and the expected-price cases. Their JSON form is the engine's JSON utility form (public fields
// by name, in declaration order). A configuration file the tester picks is given to LoadFromJson
// as a path's text by its caller.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

struct TestColor : engine::JsonRecord {
  std::string materialName;
  std::string colorName;
  void Fields(engine::JsonFields& f) override;
};

struct TestPriceParts : engine::JsonRecord {
  std::string group;
  std::string currentPart;
  void Fields(engine::JsonFields& f) override;
};

// One expected-price case: the material presets and parts to apply, and the price then expected.
struct PriceTestConfiguration : engine::JsonRecord {
  std::vector<TestColor> colors;
  std::vector<TestPriceParts> additionalParts;
  float price = 0.0f;
  void Fields(engine::JsonFields& f) override;

  bool HaveColor(const std::string& material, const std::string& color) const;
  bool HavePart(const std::string& group, const std::string& currentPart) const;
};

// The expectations for one catalog item.
struct FurnitureTestConfiguration : engine::JsonRecord {
  std::string objectName;
  std::string catalogName;
  std::string subcatalogName;
  std::string objectCollection;  // the composite item a module belongs to
  int objectId = -1;
  bool doNotDestroy = false;  // the item stays in the room after its test
  float commonPrice = 0.0f;
  std::vector<PriceTestConfiguration> priceTestConfigurations;
  void Fields(engine::JsonFields& f) override;
};

struct FurnituresTestConfig : engine::JsonRecord {
  std::vector<FurnitureTestConfiguration> furnitureTestConfigurations;
  std::vector<std::string> notDestorFurnitures;  // items kept in the room after testing
  void Fields(engine::JsonFields& f) override;

  // The first entry matching; null when none.
  FurnitureTestConfiguration* FindFurniture(int id);
  FurnitureTestConfiguration* FindFurniture(const std::string& catalogName, const std::string& subcatalogName,
                                            const std::string& collection, const std::string& name);
  FurnitureTestConfiguration* FindFurniture(const std::string& catalogName, const std::string& subcatalogName,
                                            const std::string& name);
  FurnitureTestConfiguration* FindFurniture(const std::string& catalogName, const std::string& subcatalogName, int id);
  bool DoNotDestroy(const std::string& name) const;
  // Every entry marked doNotDestroy puts its name on the list once.
  void InitDonNotDestroyFurnitures();
};

struct CompanyIntegrationTestConfig : engine::JsonRecord {
  std::string companyName;
  std::string testFactory;
  bool clearPriceBeforeStart = false;
  std::string pathToPrice;
  bool testPrice = false;
  bool shopManager = false;
  int limitTestObjectsAmount = 0;
  int limitTestElementsAmount = 0;
  bool testColors = false;
  bool testChangebleParts = false;
  bool testOnlyFactoryFurnitures = false;
  bool testOnlyFurnituresInList = false;
  FurnituresTestConfig furnituresTestConfig;
  bool destroyComplexAfterCreation = false;
  bool destroySimpleAfterCreation = false;
  bool deleteElementAfterCreation = false;
  int deleteComplexAfterCount = 0;
  int deleteSimpleAfterCount = 0;
  int deleteElementsAfterCount = 0;
  float creationTimeout = 60.0f;
  bool testExlsExport = true;
  std::string defaulExlsExportName = "ExcelEstiamate.xlsx";
  bool testPdfExport = true;
  std::string defaultPdfExportName = "PdfEstimate.pdf";
  bool testFactoryExlsExport = true;
  std::string defaultFactoryExportName = "ExcelFactoryExport.xlsx";
  engine::Vector2 roomSize{20.0f, 20.0f};

  void Fields(engine::JsonFields& f) override;

  // The record's last saved JSON text (not written).
  const std::string& Json() const { return json_; }
  void Json(std::string value) { json_ = std::move(value); }

 private:
  std::string json_;
};

struct AllComaniesConfigs : engine::JsonRecord {};

class QuenvaleIntegrationTestConfig {
 public:
  std::vector<CompanyIntegrationTestConfig> companyIntegrationTestConfigs;
  std::string companyNameForJson;
  std::string json;

  // The first configuration whose companyName or testFactory is `factory`; null when none.
  CompanyIntegrationTestConfig* GetConfigByFactory(const std::string& factory);
  std::string SaveToJson();
  // The company's configuration as JSON, kept in `json` and in the configuration; without one
  // "No config for company " and the name is logged and the empty text answered.
  std::string SaveToJson(const std::string& companyName);
  CompanyIntegrationTestConfig* LoadFromCurrentJson();
  // One configuration read from the text takes the place of the company's stored one, at the end
  // of the list; a text that does not read is logged and changes nothing (null).
  CompanyIntegrationTestConfig* LoadFromJson(const std::string& text);
  // The configuration file the tester chose (one configuration, at most kMaxFileBytes), through
  // LoadFromJson; a file that is missing, too large or does not read is logged and loads nothing.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
  CompanyIntegrationTestConfig* LoadFromFile(const std::filesystem::path& path);
};

}  // namespace DuduverudIzeriv

#pragma once
// MavrenstockRouter: the price router of the kitchen firm Mavrenstock. Its price list
// (MavrenstockParser) is read in the parser form; beside it the router keeps the special modules,
// downloaded once at start from the content server ("CatalogsJson/MavrenstockSpecModules.json")
// and kept in the settings store under "MavrenstockSpecModules" as the last copy that read, which
// serves when a later download fails. A pricing before the download ends uses the modules in
// force; when the download brings new ones the room is priced again once.
//
// Pricing (MavrenstockRules.cpp) sums five parts, carcass, facade, module, tabletop and extras,
// from the components of a special module or from the general rules; lines are recorded in the
// vendor-code form (a row priced 0 is also reported). The rules catch their failures: the
// pricing then costs 0, with one logged line.
//
// Settings (the "settings" of its price-catalog entry): "specModules" (the modules in force until
// the download, in the file's form) and "whitePanelCollections" (the collection words whose
// wall panels are priced with "белый" for "white" in the colour).

#include <optional>
#include <string>
#include <vector>

#include "prices/factories/mavrenstock/MavrenstockParser.h"
#include "prices/factories/router/FactoryRouter.h"

namespace DuduverudIzeriv {

class MavrenstockRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "MavrenstockRouter";
  static constexpr const char* kSpecModulesFile = "MavrenstockSpecModules.json";
  static constexpr const char* kSpecModulesKey = "MavrenstockSpecModules";

  MavrenstockParser parser;
  std::vector<MavrenstockSpecModule> specModules;
  std::vector<std::string> whitePanelCollections;

  static void Register();

  bool Read(const std::string& text) override;
  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  // Mavrenstock's lines are read from the whole map: none per piece.
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override {
    (void)module;
    (void)furnitureId;
    return {};
  }
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  // Replaces the special modules with those of a file's text (a stray first character before
  // "[" dropped); false, logged, with the modules kept, when the text does not read.
  bool SpecModulesFromJson(const std::string& json);
  // The first special module whose code is `name` and, when `ms` is not empty, whose module
  // system is `ms`; when `ms` is empty, the first of that code without a module system. Both
  // compared lower-cased and trimmed. Null when none.
  const MavrenstockSpecModule* FindSpecModule(const std::string& name, const std::string& ms) const;
  void SaveSpecModulesToJson() {}
  void LoadSpecModulesFromFile() {}
  void ClearAllPrices() { ClearAllModules(); }

  // Whether the download of the special modules has ended (read or not).
  bool SpecModulesLoaded() const { return specModulesLoaded_; }

 protected:
  void OnStart() override;

  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return true; }
  bool HasMainTable() const override { return true; }
  router_kit::Json ParserJson() const override { return parser.ToJson(); }
  void ResetParser() override { parser = MavrenstockParser(); }
  void KeepParser() override {}
  void RestoreKeptParser() override {}
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  engine::Task GetSpecialModulesFromServer();
  void IndexSpecModules();

  // The normalised code and module system of every special module, in list order.
  std::vector<std::pair<std::string, std::string>> specKeys_;
  std::size_t indexedCount_ = 0;
  bool specModulesLoaded_ = false;
};

}  // namespace DuduverudIzeriv

/*
 * Prices one furniture piece per call from its parts dictionary and keeps the nomenclature lines
 * and the not-found report that the two interfaces hand out. A call first looks for an additional
 * part and, on finding one, answers with that part's cost alone, leaving lines and report
 * untouched. Otherwise it clears the report, takes the base router's price, stores a line for the
 * piece and raises the event if the report has an entry. The report thus describes the last such
 * call, while lines gather until they are cleared or replaced.
 */
#pragma once
// A factory router for tests: it prices like the default router and, like the factories' own
// routers, records a nomenclature line per priced piece and reports a carcass it has no price for.
// A project-wide additional part ("AdditionalParts_<group>" = "<part>|<amount>") costs its sheet
// price (the part's name, lower-cased, as the key) times the amount.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TextCase.h"
#include "furniture/FurnitureController.h"
#include "prices/ExelManager.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/model/IExportNomenclature.h"
#include "prices/model/INotFoundPriceRouter.h"

namespace DuduverudIzeriv::price_test {

class TestFactoryRouter : public Quenvale3dPriceRouter, public IExportNomenclature, public INotFoundPriceRouter {
 public:
  static constexpr const char* kTypeName = "TestFactoryRouter";
  static void Register() {
    ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
      return o.AddComponent<TestFactoryRouter>();
    });
  }

  float GetModulePrice(const PartsDictionary& parts) override {
    for (const auto& [key, value] : parts) {
      // Keys with the longer prefix also start with the shorter one, so they are excluded by name
      // and left to the base router.
      if (!key.starts_with("AdditionalParts_") || key.starts_with("AdditionalParts_estimater_")) continue;
      // The last bar splits the value, so a name may hold bars itself: "a|b|2" is the part "a|b"
      // with amount 2. A value without a bar costs 0.
      const std::size_t bar = value.rfind('|');
      if (bar == std::string::npos) return 0.0f;
      const auto price = furnituresPrices.find(engine::TextCase::ToLower(value.substr(0, bar)));
      return price == furnituresPrices.end() ? 0.0f : price->second * std::stof(value.substr(bar + 1));
    }
    report_.Clear();
    const float price = Quenvale3dPriceRouter::GetModulePrice(parts);
    FurnitureController* module = CurrentCalculatedModule();
    const std::string guid = module ? module->GUID() : std::string();
    const auto carcass = parts.find("Корпус");
    const std::string name = carcass != parts.end() ? carcass->second : std::string();
    // A zero price is reported only with a carcass name; parts without "Корпус" still get a line,
    // with an empty name.
    if (price == 0.0f && !name.empty()) {
      NotFoundItemPrice missing;
      missing.name = name;
      missing.color = "Белый";
      missing.exportModuleType = ExportModuleType::Carcass;
      missing.size = "0";
      report_.Add(missing);
    }
    ExportModuleData line;
    line.name = name;
    line.amount = 1;
    line.color = "Белый";
    line.price = price;
    line.exportModuleType = ExportModuleType::Facade;
    line.moduleTag = module && module->furnitureModel ? module->furnitureModel->name : std::string();
    line.furnitureId = guid;
    // Pricing the same piece with the same carcass again overwrites its line, so repeated calls do
    // not multiply it.
    lines_[guid + "|" + name] = line;
    if (report_.NotEmpty()) {
      // Set before the event is raised, so that handlers can tell which piece the report is about.
      report_.SetRelatedFurniture(guid);
      reported_.Invoke(report_);
    }
    return price;
  }

  /* IExportNomenclature */
  ExportModulesMap& ExportModulesData() override { return lines_; }
  void ExportModulesData(ExportModulesMap value) override { lines_ = std::move(value); }
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override {
    std::vector<ExportModuleData> found;
    for (const auto& [key, line] : lines_)
      if (line.moduleTag == module && line.furnitureId == furnitureId) found.push_back(line);
    return found;
  }
  void ClearExportModulesData() override { lines_.clear(); }

  /* INotFoundPriceRouter */
  engine::Event<const NotFoundItmesPrice&>& notFoundedRouter() override { return reported_; }
  NotFoundItmesPrice& NotFoundModulePrice() override { return report_; }
  void NotFoundModulePrice(NotFoundItmesPrice value) override { report_ = std::move(value); }

 private:
  ExportModulesMap lines_;
  NotFoundItmesPrice report_;
  engine::Event<const NotFoundItmesPrice&> reported_;
};

}  // namespace DuduverudIzeriv::price_test

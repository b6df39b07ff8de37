/*
 * Prices parts with a Tarvik router and lets a test look at what came out of it. Load() sends a
 * list through the router's own text reader, Price() prices one set of parts, and the lines and
 * reports this leaves behind are read back with LineNames(), Line() and Missed(). Lines gather on
 * the router and reports in the fixture, so a second Price() adds to what the first one left.
 */
#pragma once
// The Tarvik router under test: a router on its own scene object with a price list holding a
// row of every list, a handler keeping copies of its reports, and readers of its lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::tarvik_test {

using nlohmann::ordered_json;

// Rows are chosen for their edge cases: one carcass code in two colours, a carcass with null
// texts, a corner tabletop with no orientation member at all, a double blank in a wardrobe's name.
// Tests rely on positions and prices here, so add new rows at the end of a list. A new value is
// returned on each call, so a test can alter its copy.
inline ordered_json PriceList() {
  return ordered_json::parse(R"({
    "corpuses": [
      {"name": "ШН 600", "color": "белый", "price": 1000.25, "fullName": "Корпус ШН 600 белый"},
      {"name": "ШВ2 600х 720", "color": "дуб сонома", "price": 800, "fullName": "Корпус ШВ2 600х720"},
      {"name": "ШН 600", "color": "дуб сонома", "price": 1100, "fullName": "Корпус ШН 600 дуб"},
      {"name": "ШВО 600", "color": "белый", "price": 700, "fullName": "Корпус ШВО 600"},
      {"name": "ШН 45ПМ", "color": "белый", "price": 600, "fullName": "Корпус ШН 45ПМ"},
      {"name": null, "color": "белый", "price": 1, "fullName": null}
    ],
    "facades": [
      {"ms": "Лофт", "color": "бетон темный", "module": "ШВР 600", "price": 450, "fullName": "Фасад ШВР 600"},
      {"ms": "Лофт", "color": "графит софт", "module": "ШН 600", "price": 500.5, "fullName": "Фасад ШН 600"},
      {"ms": "Лофт", "color": "бетон темный", "module": "ШН 600", "price": 520, "fullName": "Фасад ШН 600 бетон"},
      {"ms": "Лофт", "color": "белый", "module": "ШН 45ПМ", "price": 300, "fullName": "Фасад ШН 45ПМ"}
    ],
    "tabletops": [
      {"type": "прямая", "weight": 38, "orientation": null, "size": "3,0", "price": 2500, "color": "белый",
       "fullName": "Столешница 38 мм 3,0 белая"},
      {"type": "прямая", "weight": 38, "orientation": null, "size": "3,0", "price": 2600, "color": "дуб",
       "fullName": "Столешница 38 мм 3,0 дуб"},
      {"type": "торцевая", "weight": 26, "orientation": "левая", "size": "0,6", "price": 900, "color": "белый",
       "fullName": "Столешница торцевая левая"},
      {"type": "угловая", "weight": 38, "size": "1,2", "price": 1800, "color": "белый",
       "fullName": "Столешница угловая"}
    ],
    "wallPanels": [
      {"name": "Дуб сонома", "price": 1500, "fullName": "Стеновая панель дуб сонома"},
      {"name": "Графит софт", "price": 1600, "fullName": "Стеновая панель графит"}
    ],
    "complexModules": [
      {"type": "шкаф", "ms": "Берта", "name": "шкаф  2-х ств. лев. белый", "price": 12000, "fullName": "Шкаф Берта"},
      {"type": "доп", "ms": "Берта", "name": "полка", "price": 500, "fullName": "Полка к шкафу Берта"}
    ]
  })");
}

class TarvikRouterFixture : public ::testing::Test {
 protected:
  // The world member is already built when this body runs, so the scene object has a world to be
  // created in.
  TarvikRouterFixture() {
    router = engine::SceneObject::Create("TarvikДемо")->AddComponent<TarvikRouter>();
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // ASSERT_TRUE returns from Load() alone: if the list is refused the failure is recorded, but the
  // calling test carries on.
  void Load(const ordered_json& list = PriceList()) { ASSERT_TRUE(router->Read(list.dump())); }
  float Price(const PartsDictionary& parts) { return router->GetModulePrice(parts); }
  std::vector<std::string> LineNames() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData) names.push_back(line.name);
    return names;
  }
  // Gives the first line of that name, or null. The pointer leads into the router's own lines, so
  // use it before they are cleared.
  const ExportModuleData* Line(const std::string& name) const {
    for (const auto& [key, line] : router->exportModulesData)
      if (line.name == name) return &line;
    return nullptr;
  }
  // The names of the last report's entries.
  std::vector<std::string> Missed() const {
    // Empty when nothing was reported. Otherwise it is the latest report, which may come from an
    // earlier Price() call.
    std::vector<std::string> names;
    if (!reports.empty())
      for (const NotFoundItemPrice& item : reports.back().notFoundedElements) names.push_back(item.name);
    return names;
  }

  engine::World world;
  // Not deleted here: the component belongs to the scene object it was added to.
  TarvikRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

}  // namespace DuduverudIzeriv::tarvik_test

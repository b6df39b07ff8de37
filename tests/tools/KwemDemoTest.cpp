// «Демо Kwem»'s packed price list: read by the Kwem router as the price manager loads it, with the
// settings of its price catalog entry, it prices the company's bar modules by their names, the
// exclusive kitchen «Сарвел»'s module by the rows its mapping names, the kitchen's facade panel and
// the ready kitchen by its fronts' colour, and records their vendor codes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using DuduverudIzeriv::KwemRouter;

// The kitchen «Сарвел»'s floor module as the program describes it: in its kitchen, its carcass and
// front in white, its lower front chosen.
DuduverudIzeriv::PartsDictionary KwemSarvelFloorModule() {
  return {{"Корпус", "ШН 600"},
          {"Модульная система", "Кухня Сарвел"},
          {"Цвет", "Белый"},
          {"Корпус цвет", "Белый"},
          {"Размер", "600x820x560"},
          {"AdditionalParts_Фасады нижние", "Фасад ШН 600"},
          {"Добавочные элементы", "Фасад ШН 600"}};
}

KwemRouter* KwemDemoRouterOf(bool settings) {
  // The price manager knows the company's router and exporter types (as the program registers them).
  KwemRouter::Register();
  DuduverudIzeriv::KwemExporter::Register();
  auto* router = engine::SceneObject::Create(demo_factory::kKwemRouter)->AddComponent<KwemRouter>();
  if (settings) router->ApplySettings(nlohmann::ordered_json::parse(demo_factory::KwemDemoRouterSettings()));
  DuduverudIzeriv::JsonPriceData data;
  data.json = demo_factory::KwemDemoPriceList();
  router->FillDictionary(data);
  return router;
}

TEST(KwemDemo, ThePackedListPricesTheCompanysPieces) {
  engine::World world;
  KwemRouter* router = KwemDemoRouterOf(true);
  const struct {
    const char* what;
    DuduverudIzeriv::PartsDictionary parts;
    float price;
    const char* code;
  } cases[] = {
      {"a bar module", {{"Корпус", "БС-1"}}, 7400, "kw-bs-001"},
      {"the other bar module", {{"Корпус", "БС-2"}}, 9100, "kw-bs-002"},
      {"the exclusive kitchen's module: the mapped carcass and front", KwemSarvelFloorModule(), 5600 + 3200, "kw-srv-c600"},
      {"the facade panel",
       {{"Корпус", "БФП 720"}, {"Модульная система", "Кухня Сарвел"}, {"Цвет", "Белый"}, {"Размер", "16x720x560"}},
       1900,
       "kw-srv-p720"},
      {"the ready kitchen by its fronts",
       {{"Модульная система2", "Кухня Ормизана 1,8м"}, {"Фасад верх", "Белый"}, {"Фасад нижний", "Белый"}},
       48000,
       "kw-orm-18"},
  };
  for (const auto& c : cases) {
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price) << c.what;
    EXPECT_NE(router->exportModulesData.Find(c.code), nullptr) << c.what;
  }
  router->ClearExportModulesData();
  router->GetModulePrice(KwemSarvelFloorModule());
  EXPECT_NE(router->exportModulesData.Find("kw-srv-f600"), nullptr) << "the module's front has its line too";
}

TEST(KwemDemo, WithoutTheMappingTheExclusiveKitchensCarcassIsPassedBy) {
  engine::World world;
  KwemRouter* router = KwemDemoRouterOf(false);
  // The common carcass ШН 600 and the kitchen's front.
  EXPECT_FLOAT_EQ(router->GetModulePrice(KwemSarvelFloorModule()), 4100 + 3200);
  EXPECT_NE(router->exportModulesData.Find("kw-c-sn600"), nullptr);
  EXPECT_EQ(router->exportModulesData.Find("kw-srv-c600"), nullptr);
}

}  // namespace

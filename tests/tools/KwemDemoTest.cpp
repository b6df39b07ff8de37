// «Демо Kwem»'s packed price list: read by the Kwem router as the price manager loads it, it
// prices the company's bar modules by their names and records their vendor codes.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

TEST(KwemDemo, ThePackedListPricesTheBarModules) {
  // The price manager knows the company's router and exporter types (as the program registers them).
  DuduverudIzeriv::KwemRouter::Register();
  DuduverudIzeriv::KwemExporter::Register();
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kKwemRouter)->AddComponent<DuduverudIzeriv::KwemRouter>();
  DuduverudIzeriv::JsonPriceData data;
  data.json = demo_factory::KwemDemoPriceList();
  router->FillDictionary(data);
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "БС-1"}}), 7400.0f);
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "БС-2"}}), 9100.0f);
  ASSERT_NE(router->exportModulesData.Find("kw-bs-001"), nullptr);
  EXPECT_NE(router->exportModulesData.Find("kw-bs-002"), nullptr);
}

}  // namespace

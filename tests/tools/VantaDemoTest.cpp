// «Демо Vanta» of the demo content tree: its price list reads into the Vanta router and prices
// every demo item and the rows the company shows (a carcass module in an aliased colour, a worktop,
// a lid and a handle profile, and the cards that come with a lid and handle or with a worktop);
// its colour-alias file reads.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/vanta/VantaRouter.h"
#include "tests/support/LogCapture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using DuduverudIzeriv::PartsDictionary;
using DuduverudIzeriv::VantaRouter;

TEST(VantaDemo, ThePriceListAndTheAliasesPriceTheCompanysPieces) {
  engine::World world;
  testing_support::LogCapture log;
  VantaRouter* router = engine::SceneObject::Create(demo_factory::kVantaRouter)->AddComponent<VantaRouter>();
  ASSERT_TRUE(router->Read(demo_factory::VantaDemoPriceList()));
  ASSERT_TRUE(router->ReadColorAliasesFromJson(demo_factory::VantaDemoColorAliases()));
  // The demo items, as a piece without set or materials describes itself.
  for (const char* item : {"ПНДМ-600", "ПНДМ-800", "БТ50 барная стойка", "Цоколь торцевой"})
    EXPECT_GT(router->GetModulePrice(PartsDictionary{{"Корпус", item}, {"Цвет", ""}}), 0.0f) << item;
  // A carcass module of «Милана» in the catalog's texture "Дуб_сонома" with its lid and handle.
  const PartsDictionary module{{"Корпус", "ШН-600"},
                               {"Модульная система", "Кухня Милана"},
                               {"Цвет", "Дуб_сонома.png"},
                               {"Корпус цвет", "Белый.png"},
                               {"Размер", "600x320x720"},
                               {"AdditionalParts_Крышка для модулей", "Крышка 38|1"},
                               {"AdditionalParts_Профиль-ручка L-обр.", "Профиль L|1"},
                               {"Палитра_Ручка-профиль", "Алюминий.png"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 6400 + 1900 + 720);
  ASSERT_EQ(router->GetAdditionalPartsForEstimate(module).size(), 1u);
  EXPECT_FLOAT_EQ(router->GetAdditionalPartsForEstimate(module)[0].fullPrice, 1900);
  const PartsDictionary worktop{{"Корпус", "Столешница 600"}, {"Столешница", "600"},
                                {"Столешница2", "Столешница 38мм|Бетон.png|600"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(worktop), 3900);
  // The cards as a module placed alone describes itself with the parts they come with.
  PartsDictionary lidded{{"Корпус", "ПНДМ-600"}, {"Цвет", ""}, {"Размер", "600x850x560"}};
  const nlohmann::json offered = nlohmann::json::parse(demo_factory::VantaDemoAdditionalParts("ПНДМ-600"));
  ASSERT_EQ(offered.size(), 2u);
  for (const nlohmann::json& group : offered)
    lidded["AdditionalParts_" + group["name"].get<std::string>()] = group["currentPart"].get<std::string>() + "|1";
  EXPECT_FLOAT_EQ(router->GetModulePrice(lidded), 4700 + 1900 + 720);
  ASSERT_EQ(router->GetAdditionalPartsForEstimate(lidded).size(), 1u);
  EXPECT_EQ(router->GetAdditionalPartsForEstimate(lidded)[0].name, "38мм 600мм дуб сонома");
  const nlohmann::json withTop = nlohmann::json::parse(demo_factory::VantaDemoAdditionalParts("ПНДМ-800"));
  ASSERT_EQ(withTop.size(), 1u);
  const std::string top = withTop[0]["currentPart"].get<std::string>();
  const PartsDictionary topped{{"Корпус", "ПНДМ-800"},
                               {"Цвет", ""},
                               {"Размер", "800x850x560"},
                               {"Столешница", ""},
                               {"Столешница2", top + "||800"},
                               {"Столешница3", top + "||800"},
                               {"AdditionalParts_" + withTop[0]["name"].get<std::string>(), top + "|1"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(topped), 4900 + 3900);
  EXPECT_TRUE(demo_factory::VantaDemoAdditionalParts("Цоколь торцевой").empty());
  EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty());
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

}  // namespace

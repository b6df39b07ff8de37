// Mavrenstock's estimate exporter: the lines it sends are the router's vendor-code lines of what
// was priced (the row's full name, the amount, the price of the amount without the markup the
// pricing gave, the colour, the module system and the row's article as vendor code; a part of
// another module joins its line, a row priced 0 is sent at 0); without a router, and with a
// router whose lines the repricing leaves empty, it shows "Цены не найдены" and sends nothing.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "prices/factories/mavrenstock/MavrenstockExport.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

constexpr const char* kLoftList = R"({
  "corpuses": {
    "шн 600": {"name": "шн 600", "fullName": "Корпус ШН 600", "article": "MV-C600", "price": 6200},
    "шн 300": {"name": "шн 300", "fullName": "Корпус ШН 300", "article": "MV-C300", "price": 0},
    "ящик 400 дуб": {"name": "ящик 400", "fullName": "Ящик 400 дуб", "article": "MV-B400", "price": 900}
  },
  "facades": {
    "лофт шн600 дуб": {"name": "шн600", "fullName": "Фасад ШН 600 дуб", "color": "дуб", "ms": "лофт", "article": "MV-F600", "price": 2400},
    "фасад600 дуб": {"name": "фасад600", "fullName": "Фасад 600 дуб", "color": "дуб", "article": "MV-FF600", "price": 2600}
  },
  "modules": {
    "мк 300": {"name": "мк 300", "fullName": "Модуль МК 300", "article": "MV-M300", "price": 3100}
  },
  "tabletops": {}
})";

constexpr const char* kLoftSpecModules = R"([
  {"name": "ШН 600 СП", "elements": [
     {"name": "шн 600", "type": "CORPUS"},
     {"name": "фасад 600", "type": "PF_MEDIUM", "isUseColor": true},
     {"name": "ящик 400", "type": "BOX", "isUseColor": true, "amount": 2}]}
])";

class MavrenstockExportTest : public exporter_test::ExporterTestWorld {
 protected:
  // A module of the kitchen «Лофт», fronts in «Дуб», the carcass «Белый».
  static PartsDictionary Module(const std::string& code, bool lowerFront = false) {
    PartsDictionary parts{{"Корпус", code}, {"Модульная система", "Лофт"}, {"Цвет", "Дуб"}, {"Корпус цвет", "Белый"}};
    if (lowerFront) parts["AdditionalParts_Фасады нижние"] = "Фасад ШН 600";
    return parts;
  }

  MavrenstockExport* exporter = engine::SceneObject::Create("MavrenstockExport")->AddComponent<MavrenstockExport>();
  MavrenstockRouter* router = engine::SceneObject::Create("MavrenstockДемо")->AddComponent<MavrenstockRouter>();
};

TEST_F(MavrenstockExportTest, TheSentLinesAreTheRowsOfWhatWasPricedByVendorCodeWithoutTheMarkup) {
  ASSERT_TRUE(router->Read(kLoftList));
  ASSERT_TRUE(router->SpecModulesFromJson(kLoftSpecModules));
  router->SetMarkup(10);
  // The pricings give their sums with the markup; the lines keep the rows' prices.
  EXPECT_FLOAT_EQ(router->GetModulePrice(Module("ШН 600 СП")), (6200 + 2600 + 2 * 900) * 1.1f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(Module("ШН 600", true)), (6200 + 2400) * 1.1f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(Module("МК 300")), 3100 * 1.1f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(Module("ШН 300")), 0.0f);

  const ordered_json sent =
      engine::JsonParseOrdered(exporter->ConvertPricesToJson(OrderedExportLines(router->ExportModulesData())));
  const struct {
    const char* name;
    int amount;
    double price;
    const char* colour;
    const char* vendorCode;
  } expected[] = {
      {"Корпус ШН 600", 2, 2 * 6200, "белый", "MV-C600"},  // the special module's carcass and the floor module's
      {"Фасад 600 дуб", 1, 2600, "дуб", "MV-FF600"},
      {"Ящик 400 дуб", 2, 2 * 900, "дуб", "MV-B400"},
      {"Фасад ШН 600 дуб", 1, 2400, "дуб", "MV-F600"},
      {"Модуль МК 300", 1, 3100, "белый", "MV-M300"},
      {"Корпус ШН 300", 1, 0, "белый", "MV-C300"},
  };
  ASSERT_TRUE(sent.is_array());
  ASSERT_EQ(sent.size(), std::size(expected)) << sent.dump();
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    const ordered_json& line = sent[i];
    EXPECT_EQ(line["name"], expected[i].name);
    EXPECT_EQ(line["amount"], expected[i].amount);
    EXPECT_DOUBLE_EQ(line["price"].get<double>(), expected[i].price);
    EXPECT_EQ(line["color"], expected[i].colour);
    EXPECT_EQ(line["moduleSystem"], "лофт");
    EXPECT_EQ(line["exportModuleType"], "Other");
    EXPECT_EQ(line["vendorCode"], expected[i].vendorCode);
    // The vendor-code form names neither an article nor the priced piece.
    EXPECT_EQ(line["article"], "");
    EXPECT_EQ(line["furnitureId"], "");
  }
}

TEST_F(MavrenstockExportTest, WithoutARouterTheAlertSaysToLoadPricesFirst) {
  exporter->Export();
  ExpectTheAlert();
}

TEST_F(MavrenstockExportTest, TheRoutersLinesAreClearedAndWithoutNewOnesNothingIsSent) {
  ASSERT_TRUE(router->Read(kLoftList));
  router->GetModulePrice(Module("МК 300"));
  ASSERT_FALSE(router->ExportModulesData().empty());
  exporter->mavrenstockRouter = router;
  exporter->Export();  // no placed piece records a line again
  EXPECT_TRUE(router->ExportModulesData().empty());
  ExpectTheAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv

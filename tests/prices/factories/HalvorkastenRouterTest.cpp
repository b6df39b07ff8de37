// The Halvorkasten tabletop router: the rows read from the retailer's catalog names, the pricing
// of straight, corner and radius tabletops, the not-found report, the cached list text and the
// failures that cost 0 and keep the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "prices/model/HalvorkastenShopPrice.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Pushes a small JSON catalog along one path: the text becomes a shop record, the record is cut
// down to its tabletop part, the part becomes parser rows, and the rows then answer the pricing
// calls. The tests share the fixture's router, so a list has to be loaded before a piece can be
// found, and the export lines have to be cleared between pricings whose lines are counted. The
// rows and sums expected below are worked out from this text, so an element changed here changes
// them too.
const char* kCatalog = R"json({
  "SECTIONS": {
    "1": {"NAME": "Кухни модульные Дунвик", "ID": "10", "PARENT": "0"},
    "2": {"NAME": "Столешницы", "ID": "20", "PARENT": "0"},
    "3": {"NAME": "Угловые", "ID": "21", "PARENT": "20"}
  },
  "ELEMENT": {
    "a": {"ID": "T1", "NAME": "Столешница 3,0м 38мм (Дуб светлый)", "SECTION": "20", "PRICE": "4500.50"},
    "b": {"ID": "T2", "NAME": "Столешница 2,0м. 26мм (белый) левая", "SECTION": "20", "PRICE": "2000"},
    "c": {"ID": "T3", "NAME": "Столешница 0,9м 38мм угол лев (Дуб светлый)", "SECTION": "21", "PRICE": "3100,5"},
    "d": {"ID": "T4", "NAME": "Столешница 0,9м 38мм радиус правая (дуб светлый)", "SECTION": "21", "PRICE": "3300"},
    "e": {"ID": "T5", "NAME": "Столешница ПФП 3,0м 38мм (Дуб светлый)", "SECTION": "20", "PRICE": "1"},
    "f": {"ID": "T6", "NAME": "Столешница 3,0м 40мм (графит)", "SECTION": "20", "PRICE": "5000"},
    "g": {"ID": "T7", "NAME": "Столешница 0,36м 26мм (белый) правая", "SECTION": "20", "PRICE": "цена"},
    "h": {"ID": "K1", "NAME": "Корпус ШВ 600", "SECTION": "10", "PRICE": "10"}
  }
})json";

// The members are built before the constructor body runs, so the world exists when the scene
// object is created. The log capture is in place by then as well, which lets a test see errors
// raised while a catalog is being parsed.
class HalvorkastenRouterTest : public ::testing::Test {
 protected:
  HalvorkastenRouterTest() {
    router = engine::SceneObject::Create("HalvorkastenPrices")->AddComponent<HalvorkastenRouter>();
  }
  // A failed ASSERT returns from this helper alone. The test would carry on with the rows it had
  // before, so the row counts checked afterwards matter.
  void LoadCatalog() {
    // Nesting counts here: T3 and T4 sit in section 21, whose parent is 20, and still come out as
    // tabletops, while K1 in section 10 does not.
    const auto part = HalvorkastenRouter::TabletopPart(HalvorkastenShopPrice::FromJsonText(kCatalog));
    ASSERT_TRUE(part.has_value());
    router->ParseHalvorkastenShopTabletops(*part);
  }

  engine::World world;
  HalvorkastenRouter* router = nullptr;
  testing_support::LogCapture log;
};

TEST_F(HalvorkastenRouterTest, TheCatalogsTabletopsBecomeRowsReadFromTheirNames) {
  LoadCatalog();
  const std::vector<HalvorkastenTabletop>& rows = router->parser.tabletops;
  ASSERT_EQ(rows.size(), 6u);  // "ПФП" skipped, the corpus is no tabletop
  struct Row {
    const char* code;
    const char* weight;
    const char* size;
    const char* color;
    const char* type;
    const char* orient;
    float price;
  };
  // The size keeps its decimal comma, the colour is the lower-cased text in brackets, and "лев" is
  // widened to "левая". A name with neither "угол" nor "радиус" is "прямая". Prices read with a
  // point or a comma: "4500.50" gives 4500.5 and "3100,5" gives 3100.5.
  const Row expected[] = {{"T1", "38", "3,0", "дуб светлый", "прямая", "", 4500.5f},
                          {"T2", "26", "2,0", "белый", "прямая", "левая", 2000.0f},
                          {"T3", "38", "0,9", "дуб светлый", "угол", "левая", 3100.5f},
                          {"T4", "38", "0,9", "дуб светлый", "радиус", "правая", 3300.0f},
                          {"T6", "40", "3,0", "графит", "прямая", "", 5000.0f},
                          {"T7", "26", "0,36", "белый", "прямая", "правая", 0.0f}};
  // The ASSERT on the row count keeps this index within the six expected entries.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].code);
    EXPECT_EQ(rows[i].code, expected[i].code);
    EXPECT_EQ(rows[i].name, "столешница");
    EXPECT_EQ(rows[i].weight, expected[i].weight);
    EXPECT_EQ(rows[i].size, expected[i].size);
    EXPECT_EQ(rows[i].color, expected[i].color);
    EXPECT_EQ(rows[i].type, expected[i].type);
    EXPECT_EQ(rows[i].orient, expected[i].orient);
    EXPECT_FLOAT_EQ(rows[i].price, expected[i].price);
  }
  EXPECT_EQ(rows[0].fullName, "Столешница 3,0м 38мм (Дуб светлый)");
  // The price that does not read is 0 and logged with the element.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Столешница 0,36м 26мм (белый) правая"));
  // When both sides are named, the left one wins.
  EXPECT_EQ(HalvorkastenParser::GetTabletopOrient("левая правая"), "левая");
}

TEST_F(HalvorkastenRouterTest, TabletopsOfEachShapeArePricedAndRecorded) {
  LoadCatalog();
  // The markup is a percentage added to the returned price: T1 costs 4500.5 * 1.1 = 4950.55.
  router->Markup(10);
  struct Case {
    const char* name;
    PartsDictionary parts;
    float price;
    const char* code;
  };
  // The length is trimmed and "3" matches the row's "3,0". The text before the bar gives the
  // thickness and the text after it the colour, without ".png". For the corner the colour comes
  // from "Столешница3", not from the "x" in "Столешница2". T2 is a left tabletop, yet it is found
  // when the right one is asked for.
  const std::vector<Case> cases = {
      {"whole metres read as the catalog's", {{"Столешница", " 3 "}, {"Столешница2", "Столешница 38мм|дуб светлый.png"}},
       4950.55f, "T1"},
      {"a straight tabletop ignores orientation",
       {{"Столешница", "2"}, {"Столешница2", "Столешница 26|Белый"}, {"Ориентация", "правая"}}, 2200.0f, "T2"},
      {"a corner takes the orientation",
       {{"Столешница", "0,9"}, {"Столешница2", "38|x"}, {"Столешница3", "c|Дуб светлый.png"},
        {"Корпус", "Столешница угловая"}, {"Ориентация", "Левая"}},
       3410.55f, "T3"},
      {"a radius", {{"Столешница", "0,9"}, {"Столешница2", "38|дуб светлый"}, {"Корпус", "Столешница радиус"},
                    {"Ориентация", "прав"}}, 3630.0f, "T4"},
      {"forty millimetres are found", {{"Столешница", "3,0"}, {"Столешница2", "Столешница 40мм|графит"}}, 5500.0f,
       "T6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines pile up from one pricing to the next, so without this the count of one would fail from
    // the second case on.
    router->ClearExportModulesData();
    EXPECT_NEAR(router->GetModulePrice(c.parts), c.price, 0.01f);
    ASSERT_EQ(router->exportModulesData.size(), 1u);
    const ExportModuleData& line = router->exportModulesData.begin()->second;
    EXPECT_EQ(line.vendorCode, c.code);
    EXPECT_EQ(line.article, c.code);
    EXPECT_EQ(line.amount, 1);
    EXPECT_EQ(line.exportModuleType, ExportModuleType::Other);
  }
  // The 0,36 straight one is asked with its side: the left one is not in the list.
  router->ClearExportModulesData();
  std::vector<NotFoundItemPrice> missed;
  // The listener writes to a local by reference, so that vector has to stay in scope for as long
  // as the router can still report.
  router->notFoundedRouter().Add([&](const NotFoundItmesPrice& r) { missed = r.notFoundedElements; });
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Столешница", "0,36"}, {"Столешница2", "26|белый"},
                                          {"Ориентация", "левая"}, {"Модульная система", "Дунвик"}}),
                  0.0f);
  ASSERT_EQ(missed.size(), 1u);
  // The price alone proves nothing here, because T7 itself costs 0. The report and the empty line
  // list show that the right-hand row was not taken for the left one.
  EXPECT_EQ(missed[0].name, "столешница 26 прямая");
  EXPECT_EQ(missed[0].color, "белый");
  EXPECT_EQ(missed[0].size, "0,36");
  EXPECT_EQ(missed[0].moduleSystem, "Дунвик");
  EXPECT_EQ(missed[0].exportModuleType, ExportModuleType::Tabletop);
  EXPECT_TRUE(router->exportModulesData.empty());
}

TEST_F(HalvorkastenRouterTest, PartsThatDoNotPriceCostNothingAndKeepTheList) {
  LoadCatalog();
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Столешница2", "38|дуб светлый"}}), 0.0f);  // no length
  // Loading the catalog has already logged an error for T7's price, so the check below would pass
  // on that old entry if the log were not emptied.
  log.Clear();
  // There is no bar in the text, so no colour can be split off. This fails with a logged error and
  // records no line.
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Столешница", "3"}, {"Столешница2", "38 без цвета"}}), 0.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Error));
  EXPECT_TRUE(router->exportModulesData.empty());
  EXPECT_EQ(router->parser.tabletops.size(), 6u);
}

TEST_F(HalvorkastenRouterTest, TheCachedListReplacesTheRowsAndAnUnreadableOneChangesNothing) {
  LoadCatalog();
  // Read accepts even text that is not JSON and leaves the rows alone; the cached list comes in
  // through FillDictionary.
  EXPECT_TRUE(router->Read("anything"));
  EXPECT_EQ(router->parser.tabletops.size(), 6u);
  JsonPriceData data;
  data.json = R"json({"tabletops": [{"name": "столешница", "fullName": "Столешница 1,0м 26мм (серый)", "weight": "26",
                  "size": "1,0", "orient": "", "price": 900.5, "code": "C1", "color": "серый", "type": "прямая"}]})json";
  router->FillDictionary(data);
  ASSERT_EQ(router->parser.tabletops.size(), 1u);
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Столешница", "1"}, {"Столешница2", "26|серый"}}), 900.5f);
  // The key joins code, name, weight, size, colour, type and orientation with blanks, and an empty
  // orientation adds nothing.
  const auto& flat = router->GetAllModulesPrice();
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_FLOAT_EQ(flat.at("C1 столешница 26 1,0 серый прямая"), 900.5f);  // no trailing blank
  // An unfinished text, a list of the wrong type, an absent list and a price that is no number:
  // after each of them the single cached row is still held.
  for (const char* text : {"{", R"({"tabletops": 3})", R"({"other": []})", R"({"tabletops": [{"price": "x"}]})"}) {
    SCOPED_TRACE(text);
    data.json = text;
    log.Clear();
    router->FillDictionary(data);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
    EXPECT_EQ(router->parser.tabletops.size(), 1u);
  }
  // Each catalog handed replaces the rows held (the cached one too): the newest prices are in force.
  LoadCatalog();
  // A second load in a row would give twelve rows if the parsing appended to the list.
  LoadCatalog();
  EXPECT_EQ(router->parser.tabletops.size(), 6u);
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Столешница", "3"}, {"Столешница2", "38|дуб светлый"}}), 4500.5f);
  // The name comes back through the argument and is that of the scene object the router sits on.
  std::string name;
  router->ToJson(name);
  EXPECT_EQ(name, "HalvorkastenPrices");
}

}  // namespace
}  // namespace DuduverudIzeriv

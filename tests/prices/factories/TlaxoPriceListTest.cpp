// Tlaxo's price list: its JSON form, its look-ups, its goods dictionary and the router's loading,
// saving and clearing of it.

#include <gtest/gtest.h>

#include "prices/model/JsonPriceData.h"
#include "tests/prices/factories/TlaxoTestSupport.h"

namespace DuduverudIzeriv::tlaxo_test {
namespace {

// Checks the price list at two levels. ListOf parses a JSON literal into a list of its own, on
// which the first tests try the look-ups, the goods dictionary and the writing without a router;
// the fixture tests then pass the same JSON shape through a router and inspect the rows of its
// parser. The tests change the row vectors directly, while the look-ups and the goods dictionary
// may hold state derived from them, so it matters whether Reindex, Clear or ClearAllGoods comes
// between a change and the next question.
TlaxoRouterParser ListOf(const char* json) { return TlaxoRouterParser::FromJson(ordered_json::parse(json)); }

TEST(TlaxoPriceListTest, AbsentTextsAreWrittenAsNullAndAMissingKeyReadsAsAbsent) {
  TlaxoRouterParser list = ListOf(R"j({"corpuses": [{"name": "ум", "price": 10.5}],
                                      "bufets": [{"ms": "прага", "type": 8, "isFacade": true, "color": "белый"}]})j");
  ASSERT_EQ(list.corpuses.size(), 1u);
  EXPECT_FALSE(list.corpuses[0].color.has_value());
  const ordered_json written = list.ToJson();
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  // The input names two sections, yet all seven are written. ordered_json keeps insertion order,
  // so this comparison fixes the order of the sections as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"corpuses", "facades", "tabletops", "bufets", "wallPanels",
                                            "complexModules", "configuration"}));
  EXPECT_TRUE(written["corpuses"][0]["color"].is_null());
  EXPECT_TRUE(written["bufets"][0]["isFacade"].get<bool>());
  // The input has no configuration, so this word comes from the defaults of the parser.
  EXPECT_EQ(written["configuration"]["starterWordForTabletops"], "Толщина");
  EXPECT_EQ(written["configuration"].size(), 7u);
  // Read back, the list is the same.
  EXPECT_EQ(TlaxoRouterParser::FromJson(written).ToJson(), written);
}

TEST(TlaxoPriceListTest, AFacadeWithoutAColourIsFoundOnlyAmongRowsWithoutOne) {
  // The two rows differ in letter case and a trailing blank, which the look-up ignores, so the
  // colour alone tells them apart.
  const TlaxoRouterParser list = ListOf(R"j({"facades": [
      {"module": "П40", "ms": "Прага", "color": "белый", "price": 1},
      {"module": "п40", "ms": "прага ", "color": null, "price": 2}]})j");
  // The assertion comes before the dereference because a look-up without a match returns null.
  ASSERT_NE(list.FindFacade("прага", "п40", std::nullopt), nullptr);
  EXPECT_EQ(list.FindFacade("прага", "п40", std::nullopt)->price, 2);
  ASSERT_NE(list.FindFacade("Прага", "П40", std::string(" Белый")), nullptr);
  EXPECT_EQ(list.FindFacade("Прага", "П40", std::string(" Белый"))->price, 1);
  // An unknown colour does not fall back to the row whose colour is null.
  EXPECT_EQ(list.FindFacade("прага", "п40", std::string("серый")), nullptr);
}

TEST(TlaxoPriceListTest, BuffetCarcassAndFacadeRowsNeverStandInForEachOther) {
  const TlaxoRouterParser list = ListOf(R"j({"bufets": [
      {"ms": "прага", "type": 8, "isFacade": false, "color": "белый", "price": 1},
      {"ms": "прага", "type": 8, "isFacade": true, "color": null, "price": 2},
      {"ms": "прага", "type": 8, "isFacade": false, "color": null, "price": 3},
      {"ms": "прага", "type": 8, "isFacade": true, "color": "белый", "price": 4}]})j");
  // A carcass takes the row without a colour: the white carcass row of price 1 comes first in the
  // list and is still passed over for price 3. A facade does take its colour, hence 4 and not 2.
  EXPECT_EQ(list.FindBufet("прага", "белый", 8, false)->price, 3);
  EXPECT_EQ(list.FindBufet("прага", "белый", 8, true)->price, 4);
  EXPECT_EQ(list.FindBufet("прага", "белый", 14, true), nullptr);
}

TEST(TlaxoPriceListTest, CornerTabletopsAreFoundByTheirModuleListThenBySize) {
  const TlaxoRouterParser list = ListOf(R"j({"tabletops": [
      {"weight": 38, "type": "угловая", "size": "850х850 (ум, ур)", "color": "дуб", "price": 100},
      {"weight": 38, "type": "угловая", "size": "850х850", "color": "дуб", "price": 200},
      {"weight": 26, "type": "угловая", "size": "900х900", "color": "дуб", "price": 300},
      {"weight": 26, "type": "прямая", "size": "3,0 м", "orientation": null, "color": "дуб", "price": 400},
      {"weight": 26, "type": "торцевая", "size": "0,6 м", "orientation": "левая", "color": "дуб", "price": 500}]})j");
  // Turns a miss into -1, which no row has as its price, so hits and misses can be compared in the
  // same way. The colour is fixed to "Дуб", which matches "дуб" in the rows.
  const auto price = [&list](int weight, const char* size, const char* type, std::optional<std::string> module,
                             std::optional<std::string> orientation = std::nullopt) {
    const TlaxoTabletop* row = list.FindTabletop(weight, size, std::string("Дуб"), orientation, type, module);
    return row ? row->price : -1.0f;
  };
  EXPECT_EQ(price(38, "0,85 м", "угловая", std::string("ум")), 100);  // listed
  EXPECT_EQ(price(38, "0,85 м", "угловая", std::string("ур")), 200);  // the piece " ур" keeps its blank
  EXPECT_EQ(price(38, "0,85 м", "угловая", std::string("умр")), 200);
  EXPECT_EQ(price(38, "0,85 м", "угловая", std::nullopt), 200);  // "0,85 м" is "850х850"
  EXPECT_EQ(price(26, "1,2 м", "угловая", std::string("умр")), 300);  // no list: any corner of its thickness
  EXPECT_EQ(price(26, "3,0 м", "прямая", std::nullopt), 400);
  EXPECT_EQ(price(26, "0,6 м", "торцевая", std::nullopt), -1);  // the row has an orientation
  EXPECT_EQ(price(26, "0,6 м", "торцевая", std::nullopt, std::string("Левая")), 500);
  // Every row here has a colour, so asking without one finds nothing, even though thickness, size
  // and type fit the row of price 400.
  EXPECT_EQ(list.FindTabletop(26, "3,0 м", std::nullopt, std::nullopt, "прямая", std::nullopt), nullptr);
}

TEST(TlaxoPriceListTest, ComplexModulesMatchTheirModuleSystemExactly) {
  const TlaxoRouterParser list = ListOf(R"j({"complexModules": [
      {"fullName": "Кровать", "name": "кровать 1,6 белый", "ms": "Спальня", "price": 1},
      {"fullName": "Кровать2", "name": "кровать 1,6 белый", "ms": "спальня", "price": 2},
      {"fullName": "Без", "name": "полка", "ms": null, "price": 3}]})j");
  // A part of the row's name is enough: "кровать" and "белый" are both found in "кровать 1,6
  // белый". The system must agree in case, which selects price 2 over price 1.
  EXPECT_EQ(list.FindComplexModule(std::string("спальня"), "кровать", "белый")->price, 2);
  // An empty colour sets no condition on the name.
  EXPECT_EQ(list.FindComplexModule(std::string("Спальня"), "кровать", "")->price, 1);
  // The colour is compared with its case too, so "Белый" does not match "белый".
  EXPECT_EQ(list.FindComplexModule(std::string("спальня"), "кровать", "Белый"), nullptr);
  EXPECT_EQ(list.FindComplexModule(std::nullopt, "полка", "")->price, 3);
}

TEST(TlaxoPriceListTest, TheGoodsDictionaryIsKeptUntilTheListChanges) {
  TlaxoRouterParser list = ListOf(R"j({"corpuses": [{"name": "ум", "price": 10}],
      "tabletops": [
        {"weight": 26, "type": "торцевая", "size": "0,6 м", "orientation": "левая", "color": "дуб", "price": 1},
        {"weight": 26, "type": "торцевая", "size": "0,6 м", "orientation": "правая", "color": "дуб", "price": 2}]})j");
  const auto& goods = list.GetAllGoods();
  // Three rows give two entries, because the key of a tabletop leaves out the orientation and the
  // left and right rows share one.
  EXPECT_EQ(goods.size(), 2u);
  EXPECT_EQ(goods.at("корпус ум"), 10);
  EXPECT_EQ(goods.at("столешница 26 0,6 м торцевая дуб"), 2);  // the later row of the key
  // Equal addresses show that the second call returns the same dictionary instead of a copy.
  EXPECT_EQ(&list.GetAllGoods(), &goods);
  list.corpuses.push_back({std::string("ур"), 20, std::nullopt, std::nullopt});
  EXPECT_FALSE(list.GetAllGoods().contains("корпус ур"));  // cached
  list.ClearAllGoods();
  EXPECT_EQ(list.GetAllGoods().at("корпус ур"), 20);
}

TEST(TlaxoPriceListTest, RowsAddedOrChangedAfterALookUpAreFound) {
  TlaxoRouterParser list = ListOf(R"j({"corpuses": [{"name": "ум", "price": 10}],
      "facades": [{"module": "ум", "ms": "прага", "color": null, "price": 5}]})j");
  // These look-ups run before any row is added, so whatever they prepare for later searches is
  // already in place when the list grows.
  ASSERT_NE(list.FindCorpus("УМ"), nullptr);
  ASSERT_NE(list.FindFacade("прага", "ум", std::nullopt), nullptr);
  list.corpuses.push_back({std::string("ур"), 20, std::nullopt, std::nullopt});
  ASSERT_NE(list.FindCorpus("ур"), nullptr);
  EXPECT_EQ(list.FindCorpus("ур")->price, 20);
  list.Clear();
  // Two rows before Clear and two after it: a search that judged its index by the row count alone
  // would take the old one for current and still find "ум".
  list.corpuses.push_back({std::string("умр"), 30, std::nullopt, std::nullopt});
  list.corpuses.push_back({std::string("урп"), 40, std::nullopt, std::nullopt});
  EXPECT_EQ(list.FindCorpus("ум"), nullptr);
  ASSERT_NE(list.FindCorpus("урп"), nullptr);
  // Unlike an added row, a new name leaves the number of rows as it was, so the caller has to
  // announce it through Reindex.
  list.corpuses[1].name = "зурл";  // changed in place: seen after Reindex
  list.Reindex();
  EXPECT_EQ(list.FindCorpus("урп"), nullptr);
  EXPECT_EQ(list.FindCorpus("Зурл")->price, 40);
}

constexpr const char* kList = R"j({"corpuses": [{"name": "ум", "price": 10, "color": null, "fullName": "Угловой"}],
                                   "configuration": {"starterWordForCorpuses": "Тип"}})j";

TEST_F(TlaxoRouterFixture, ANewerListReplacesTheRowsInsteadOfAddingToThem) {
  JsonPriceData data;
  data.json = kList;
  router->FillDictionary(data);
  // Asking for the prices here has the dictionary built from the old row, which gives the last
  // expectation its meaning. The key begins with "корпус" although the list sets the starter word
  // "Тип".
  EXPECT_EQ(router->GetAllModulesPrice().at("корпус ум"), 10);
  router->FillDictionary(data);
  EXPECT_EQ(router->parser.corpuses.size(), 1u);
  data.json = R"j({"corpuses": [{"name": "ум", "price": 12}]})j";
  router->FillDictionary(data);
  ASSERT_EQ(router->parser.corpuses.size(), 1u);
  EXPECT_EQ(router->GetAllModulesPrice().at("корпус ум"), 12);  // the dictionary is built anew
}

TEST_F(TlaxoRouterFixture, AMalformedListIsRefusedAndTheRowsStay) {
  Load(kList);
  // In turn: cut-off JSON, an array at the top, a number where a name belongs, and an object
  // without any known section.
  for (const char* bad : {"{", "[]", R"j({"corpuses": [{"name": 5}]})j", R"j({"title": "x"})j"})
    EXPECT_FALSE(router->Read(bad)) << bad;
  JsonPriceData data;
  data.json = R"j({"corpuses": "no"})j";
  // FillDictionary reports a refusal through the log, not through a result, so the error entry and
  // the unchanged row are what can be checked.
  router->FillDictionary(data);
  EXPECT_TRUE(log.Has(engine::LogType::Error));
  ASSERT_EQ(router->parser.corpuses.size(), 1u);
  EXPECT_EQ(router->parser.corpuses[0].price, 10);
}

TEST_F(TlaxoRouterFixture, TheListIsSavedUnderTheRoutersNameAndClearingKeepsTheConfiguration) {
  Load(kList);
  std::string name;
  const ordered_json saved = ordered_json::parse(router->ToJson(name));
  EXPECT_EQ(name, "TlaxoДемо");
  EXPECT_EQ(saved["corpuses"][0]["fullName"], "Угловой");
  EXPECT_EQ(saved["configuration"]["starterWordForCorpuses"], "Тип");
  router->ClearPrices();
  EXPECT_TRUE(router->parser.corpuses.empty());
  // Only rows are dropped by the clearing; the words of the configuration, loaded with the same
  // list, stay.
  EXPECT_EQ(router->parser.configuration.starterWordForCorpuses, "Тип");
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

}  // namespace
}  // namespace DuduverudIzeriv::tlaxo_test

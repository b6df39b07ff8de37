// Tarvik's price list: its text (read, written back unchanged, null texts kept absent, texts that
// are no price list refused without loss, a newer list replacing the rows), the goods dictionary
// held by the list, and the look-ups with their trims and their orientation and colour rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "prices/model/JsonPriceData.h"
#include "tests/prices/factories/TarvikTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using tarvik_test::ordered_json;

// Gives this suite its own name over the shared fixture. A test starts with a new router and no
// list read, so one that needs the sample rows has to call Load() first.
class TarvikPriceListTest : public tarvik_test::TarvikRouterFixture {};

TEST_F(TarvikPriceListTest, ReadsTheListWithNullTextsAbsentAndWritesItBackUnchanged) {
  Load();
  const TarvikRouterParser& list = *router->parser;
  ASSERT_EQ(list.corpuses.size(), 6u);
  // The sixth carcass row has null for its name. It stays in the list as a row with an absent
  // name, neither dropped nor given an empty text, so the count above is 6.
  EXPECT_FALSE(list.corpuses[5].name.has_value());
  EXPECT_FALSE(list.tabletops[0].orientation.has_value());
  EXPECT_FALSE(list.tabletops[3].orientation.has_value());  // a member not given
  EXPECT_EQ(list.tabletops[2].weight, 26);
  EXPECT_FLOAT_EQ(list.corpuses[0].price, 1000.25f);

  std::string name;
  // ToJson returns the text and gives the name through its argument: that of the scene object the
  // router sits on.
  const std::string first = router->ToJson(name);
  EXPECT_EQ(name, "TarvikДемо");
  // Parsed into the ordered type because the default nlohmann type sorts members by key, which
  // would hide the order in which the text was really written.
  const ordered_json written = engine::JsonParseOrdered(first);
  std::vector<std::string> members;
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"corpuses", "facades", "tabletops", "wallPanels", "complexModules"}));
  std::vector<std::string> fields;
  for (const auto& [key, value] : written["tabletops"][0].items()) fields.push_back(key);
  // This row's orientation is null in the source, and the member is still expected here: an absent
  // text is written out as null, not left out.
  EXPECT_EQ(fields, (std::vector<std::string>{"type", "weight", "orientation", "size", "price", "color", "fullName"}));
  EXPECT_TRUE(written["corpuses"][5]["name"].is_null());
  ASSERT_TRUE(router->Read(first));
  // Writing what was just read has to give the same characters, so saving and loading a list over
  // and over does not make it drift.
  EXPECT_EQ(router->ToJson(name), first);
}

TEST_F(TarvikPriceListTest, TextsThatAreNoPriceListAreRefusedAndLoseNothing) {
  Load();
  // The lambda keeps the name ToJson insists on filling out of the way, so the snapshot can be
  // const.
  const std::string before = [&] {
    std::string n;
    return router->ToJson(n);
  }();
  // The cases go from no JSON at all, through JSON of the wrong kind and an object with none of
  // the lists, to a list or a field of the wrong type. The last two go wrong inside a row, so
  // comparing with the snapshot also shows that a half-read list does not take the place of the
  // old one.
  for (const char* text : {"", "{", "null", "[]", "{\"title\": \"Цены\"}", "{\"corpuses\": 5}",
                           "{\"corpuses\": [{\"name\": 7}]}", "{\"tabletops\": [{\"weight\": \"38\"}]}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(router->Read(text));
    std::string n;
    EXPECT_EQ(router->ToJson(n), before);
  }
  // The same through an envelope: logged, the list stays.
  JsonPriceData envelope;
  envelope.json = "{\"facades\": {}}";
  router->FillDictionary(envelope);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "TarvikДемо"));
  std::string n;
  EXPECT_EQ(router->ToJson(n), before);
}

TEST_F(TarvikPriceListTest, ANewerListReplacesTheRowsAndItsGoodsAreBuiltAnew) {
  Load();
  // Asking for the goods here matters: it has them built from the old list, so the checks below
  // would catch old goods surviving the newer list.
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("корпус ШН 600"), 1100);
  // Names just one of the five lists. The lists it leaves out end up empty rather than keeping
  // their old rows, which the facades check shows.
  ordered_json newer = ordered_json::parse(R"({"corpuses": [{"name": "ШН 600", "color": "белый", "price": 990}]})");
  JsonPriceData envelope;
  envelope.json = newer.dump();
  router->FillDictionary(envelope);
  router->FillDictionary(envelope);  // twice: nothing doubles
  ASSERT_EQ(router->parser->corpuses.size(), 1u);
  EXPECT_TRUE(router->parser->facades.empty());
  // One row gives one entry. A larger size would mean that goods of the old list, or of the first
  // of the two fills, were still there.
  EXPECT_EQ(router->GetAllModulesPrice().size(), 1u);
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("корпус ШН 600"), 990);
  EXPECT_EQ(router->parser->FindCorpus("шн 600", "белый")->price, 990);
}

// A good's key is put together from its row: a carcass is "корпус " and its code, a facade its
// system, module and colour, a tabletop its weight, size, colour, type and orientation, while
// panels and complex modules go by their full name. Carcass colour is not in the key, so "ШН 600"
// at 1000.25 and at 1100 share one entry and 1100 stays.
TEST_F(TarvikPriceListTest, TheGoodsNameEveryRowAndALaterRowOfANameSetsItsPrice) {
  Load();
  const auto& goods = router->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(goods.at("корпус ШН 600"), 1100);  // two colours of one code: the later row's price
  EXPECT_FLOAT_EQ(goods.at("Лофт ШН 600 графит софт"), 500.5f);
  EXPECT_FLOAT_EQ(goods.at("столешница 38 3,0 белый прямая"), 2500);  // no orientation, no trailing blank
  EXPECT_FLOAT_EQ(goods.at("столешница 26 0,6 белый торцевая левая"), 900);
  EXPECT_FLOAT_EQ(goods.at("Стеновая панель графит"), 1600);
  EXPECT_FLOAT_EQ(goods.at("Полка к шкафу Берта"), 500);
  EXPECT_TRUE(goods.contains("корпус "));  // the row without a code
  EXPECT_TRUE(router->parser->HasGoods());
  router->ClearPrices();
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  std::string n;
  // Clearing empties the rows as well as the goods, yet the five members are still written, as
  // empty arrays.
  EXPECT_EQ(router->ToJson(n),
            R"({"corpuses":[],"facades":[],"tabletops":[],"wallPanels":[],"complexModules":[]})");
}

TEST_F(TarvikPriceListTest, AnEmptyListGivesEmptyGoodsBuiltOnEveryRequest) {
  ASSERT_TRUE(router->Read(R"({"corpuses": []})"));
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  // Nothing tells the list that it has grown. The new row still shows in the goods, because goods
  // that came out empty are built again on the next request.
  router->parser->corpuses.push_back({"ШН 400", "белый", 300, "Корпус"});
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("корпус ШН 400"), 300);
}

// Works on the parser alone, without a router or a world, so rows can be set up directly in the
// order that decides which one is found.
TEST(TarvikPriceListLookUps, TheFirstRowInListOrderIsFoundAndAGrownListIsSeen) {
  TarvikRouterParser list;
  // The first and third rows are the same once trimmed and lower-cased, so list order has to
  // decide between them. The row without a code stands in between to show that an absent name does
  // not upset the search.
  list.corpuses = {{"ШН 600", "белый", 1, "первый"}, {std::nullopt, "белый", 2, "без кода"},
                   {"шн 600 ", "Белый", 3, "второй"}};
  // A facade row is written as system, colour, module, but FindFacade takes system, module,
  // colour. All three are texts, so swapping them compiles and simply finds nothing.
  list.facades = {{"Лофт", "графит", "ШН 600", 10, "первый"}, {"лофт", "Графит", "шн 600", 11, "второй"}};
  list.tabletops = {{"прямая", 38, std::nullopt, "3,0", 20, "белый", "без стороны"},
                    {"прямая", 38, "левая", "3,0", 21, "дуб", "левая дуб"},
                    {"прямая", 38, "левая", "3,0", 22, "белый", "левая белая"}};
  // The pointers are asserted before they are followed, so a failed look-up ends the test with a
  // message instead of a crash.
  ASSERT_NE(list.FindCorpus("шн 600", "белый"), nullptr);
  ASSERT_NE(list.FindFacade("лофт", "шн 600", "графит"), nullptr);
  ASSERT_NE(list.FindTabletop(38, "прямая", "3,0", "дуб", std::nullopt), nullptr);
  ASSERT_NE(list.FindTabletop(38, "прямая", "3,0", "белый", "левая"), nullptr);
  ASSERT_NE(list.FindTabletop(38, "прямая", "3,0", "орех", "левая"), nullptr);
  EXPECT_EQ(*list.FindCorpus("шн 600", "белый")->fullName, "первый");
  EXPECT_EQ(*list.FindFacade("лофт", "шн 600", "графит")->fullName, "первый");
  // The oak row is passed over because it is left-handed and no orientation was asked for. What
  // remains is the white row without an orientation, taken in spite of its colour.
  EXPECT_EQ(*list.FindTabletop(38, "прямая", "3,0", "дуб", std::nullopt)->fullName, "без стороны");
  // An exact colour wins over list order: the left oak row comes earlier and fits in all but
  // colour, yet the left white one is returned.
  EXPECT_EQ(*list.FindTabletop(38, "прямая", "3,0", "белый", "левая")->fullName, "левая белая");
  // No row is walnut, so the first row fitting in weight, type, size and orientation is taken,
  // here the left oak one at 21.
  EXPECT_EQ(*list.FindTabletop(38, "прямая", "3,0", "орех", "левая")->fullName, "левая дуб");
  // Colour is the one property that gives way. Another weight, or on the next line another
  // orientation, finds nothing.
  EXPECT_EQ(list.FindTabletop(26, "прямая", "3,0", "белый", std::nullopt), nullptr);
  EXPECT_EQ(list.FindTabletop(38, "прямая", "3,0", "белый", "правая"), nullptr);
  // A row added after the look-ups is found by the next one.
  EXPECT_EQ(list.FindCorpus("шн 800", "белый"), nullptr);
  list.corpuses.push_back({"ШН 800", "белый", 4, "новый"});
  ASSERT_NE(list.FindCorpus("шн 800", "белый"), nullptr);
  EXPECT_EQ(*list.FindCorpus("шн 800", "белый")->fullName, "новый");
  // A row changed in place is seen after Reindex.
  list.corpuses[0].color = "дуб";
  list.Reindex();
  // With the first row now oak, the search for white moves on to the third row, whose code and
  // colour match after trimming and lower-casing.
  EXPECT_EQ(*list.FindCorpus("шн 600", "белый")->fullName, "второй");
}

TEST_F(TarvikPriceListTest, LookUpsCompareTrimmedLowerCaseTextsNoBreakSpaceIncluded) {
  Load();
  const TarvikRouterParser& list = *router->parser;
  // Both the arguments and the row texts are brought to one form, so blanks, no-break spaces and
  // capitals on either side do not matter.
  ASSERT_NE(list.FindCorpus("\u00A0шн 600 ", " Белый\u00A0"), nullptr);
  EXPECT_FLOAT_EQ(list.FindCorpus("шн 600", "белый")->price, 1000.25f);
  EXPECT_FLOAT_EQ(list.FindCorpus("шн 600", "ДУБ СОНОМА")->price, 1100);
  EXPECT_EQ(list.FindCorpus("шн 600", "графит"), nullptr);
  EXPECT_FLOAT_EQ(list.FindFacade("лофт", "шн 600", "графит софт")->price, 500.5f);
  EXPECT_EQ(list.FindFacade("лофт", "шн 600", "белый"), nullptr);
  EXPECT_FLOAT_EQ(list.FindWallPanel(" дуб сонома ")->price, 1500);
  // A double blank in the row's name is found by single blanks; the argument is not collapsed.
  EXPECT_NE(list.FindComplexModule("шкаф 2-х ств. лев. белый", "берта"), nullptr);
  EXPECT_EQ(list.FindComplexModule("шкаф  2-х ств. лев. белый", "берта"), nullptr);
  // The name may be just a part of the row's name, but the third text has to fit as well: "шкаф"
  // finds the row and "комод" does not.
  EXPECT_NE(list.FindComplexModule("2-х ств.", "берта", "шкаф"), nullptr);
  EXPECT_EQ(list.FindComplexModule("2-х ств.", "берта", "комод"), nullptr);
  // Additional parts by ms, blank and name, never by the name alone.
  EXPECT_FLOAT_EQ(list.FindAdditionalParts("Берта полка")->price, 500);
  EXPECT_EQ(list.FindAdditionalParts("полка"), nullptr);
  // A sum, not a single row: 12000 for the wardrobe and 500 for the shelf, both of "Берта".
  EXPECT_FLOAT_EQ(list.FindComplexModulePrice("", "берта"), 12500);
}

TEST_F(TarvikPriceListTest, TabletopsMatchTheirOrientationAndFallBackToAnotherColour) {
  Load();
  const TarvikRouterParser& list = *router->parser;
  EXPECT_FLOAT_EQ(list.FindTabletop(38, "прямая", "3,0", "дуб", std::nullopt)->price, 2600);
  EXPECT_FLOAT_EQ(list.FindTabletop(38, "прямая", "3,0", "мрамор", std::nullopt)->price, 2500);
  EXPECT_EQ(list.FindTabletop(26, "прямая", "3,0", "белый", std::nullopt), nullptr);
  // An absent orientation is a value of its own, not a wildcard. A row without one does not serve
  // a left-handed request, and two lines below a left-handed row does not serve a request without
  // one.
  EXPECT_EQ(list.FindTabletop(38, "прямая", "3,0", "белый", std::string("левая")), nullptr);
  EXPECT_EQ(list.FindTabletop(26, "торцевая", "0,6", "белый", std::nullopt), nullptr);
  EXPECT_FLOAT_EQ(list.FindTabletop(26, "торцевая", "0,6", "белый", std::string(" Левая"))->price, 900);
}

// The text is system, blank and name, put together on the first call. Changing the name afterwards
// has no effect on it, so a row must be complete before its description is first asked for.
TEST_F(TarvikPriceListTest, TheDescriptionOfARowIsMadeOnceAndKept) {
  TarvikComplexModule row;
  row.ms = "Берта";
  row.name = "полка";
  EXPECT_EQ(row.Description(), "Берта полка");
  row.name = "шкаф";
  EXPECT_EQ(row.Description(), "Берта полка");
}

/* TABLETOP TEXTS */

TEST(TarvikTabletopTextTest, TheLengthIsWrittenAsThePriceListWritesIt) {
  // The length is the third part, in millimetres. From a metre up the result ends in "м": 3000
  // gives "3,0м", 1200 gives "1,2м", but 2650 keeps three decimals as "2,650м". Below a metre
  // there is no unit and no trailing zero: 600 gives "0,6" and 850 gives "0,85".
  struct Case {
    const char* text;
    const char* size;
  } cases[] = {{"Столешница 38 мм|Белый|3000", "3,0м"}, {"С|Б|1200", "1,2м"}, {"С|Б|2650", "2,650м"},
               {"С|Б|600", "0,6"},  {"С|Б|850", "0,85"},  {"С|Б|12000", "12,0м"}};
  for (const Case& c : cases) EXPECT_EQ(TarvikRouter::GetTableTopSize(c.text), c.size) << c.text;
  // A length that is missing, too short, negative or not a plain number throws instead of giving a
  // size that would quietly match no row.
  for (const char* bad : {"С|Б", "С|Б|", "С|Б|12", "С|Б|3 м", "С|Б|abc", "С|Б|-600"})
    EXPECT_THROW(TarvikRouter::GetTableTopSize(bad), router_kit::PriceRuleError) << bad;
}

TEST(TarvikTabletopTextTest, TheThicknessComesFromTheNameAndTheColourFromTheMaterial) {
  EXPECT_EQ(TarvikRouter::GetTabletopWeight("Столешница 38 мм|Белый|2600"), 38);  // not the length's "26"
  EXPECT_EQ(TarvikRouter::GetTabletopWeight("Столешница 26 мм|Белый|3000"), 26);
  // A name that states no thickness gives 0, not an exception, unlike a bad length.
  EXPECT_EQ(TarvikRouter::GetTabletopWeight("Столешница|Белый|3000"), 0);
  EXPECT_EQ(TarvikRouter::GetTabletopColor("С| Белый |3000"), "белый");
  // Without the third part the text is not taken for a tabletop, so there is no colour even though
  // a second part is present.
  EXPECT_EQ(TarvikRouter::GetTabletopColor("С|Белый"), std::nullopt);
}

TEST(TarvikTabletopTextTest, TheShapeAndOrientationOfATabletop) {
  engine::World world;
  auto* router = engine::SceneObject::Create("T")->AddComponent<TarvikRouter>();
  // The code is trimmed and compared without regard to case, and a code that fits none of the
  // special shapes counts as straight.
  EXPECT_EQ(router->GetTableTopType(" шну 850"), "угловая");
  EXPECT_EQ(router->GetTableTopType("ШНТОЛ"), "торцевая");
  EXPECT_EQ(router->GetTableTopType("ШНРП"), "радиусная");
  EXPECT_EQ(router->GetTableTopType("ШН 600"), "прямая");
  // Just the end and radius shapes take a side, and the wording is turned into the form the list
  // uses: "левый угол" becomes "левая". For corner and straight tops the same words give no
  // orientation.
  EXPECT_EQ(TarvikRouter::GetTabletopOrientation(std::string("левый угол"), "торцевая"), "левая");
  EXPECT_EQ(TarvikRouter::GetTabletopOrientation(std::string("правый"), "радиусная"), "правая");
  EXPECT_EQ(TarvikRouter::GetTabletopOrientation(std::string("левый угол"), "угловая"), std::nullopt);
  EXPECT_EQ(TarvikRouter::GetTabletopOrientation(std::string("левый"), "прямая"), std::nullopt);
  EXPECT_EQ(TarvikRouter::GetTabletopOrientation(std::string("центр"), "торцевая"), std::nullopt);
  EXPECT_EQ(TarvikRouter::GetTabletopOrientation(std::nullopt, "торцевая"), std::nullopt);
}

}  // namespace
}  // namespace DuduverudIzeriv

// The Trellhaven router's frame: its price text (round trip, enumerations by name, defaults of
// missing members, texts that are no price list), the look-ups of its list, the list of all
// prices, the nomenclature and the not-found list, the normalisation of names and colours, the
// additional-part lines of the estimate, and the price manager making it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// Exercises the router around its pricing rules: reading and writing the list, the parser's
// look-ups, the recorded lines and misses, text normalisation, estimate lines and settings. Tests
// that need rows call Load(), which sends this list through Read as text; the others work on a
// router with no list. Prices differ within each section, so a returned price shows which row was
// found. Many expectations depend on row order, because several look-ups return the first match.
// Two tests compare an indexed parser with a copy whose index was dropped, to hold both search
// paths to the same answers.
ordered_json TrellhavenPriceList() {
  // Some odd rows carry cases of their own: a type given as 0 instead of a name, a null colour, a
  // kitchen priced 0, and two tables with the same name and colour. Tidying or reordering them
  // would break the look-up tests.
  return ordered_json::parse(R"({
    "facades": [
      {"moduleName": "ШВ 600", "color": "белый", "facadeName": "Илви", "price": 100, "type": "MDF", "valvesNumber": 1},
      {"moduleName": "ШВ 600", "color": "белый", "price": 90, "type": 0, "valvesNumber": 1},
      {"moduleName": "ШН 600", "color": "белый", "facadeName": "Марск", "price": 80, "type": "LDSP", "valvesNumber": 1}
    ],
    "tableTops": [
      {"width": "0.6", "weight": 26, "color": "дуб", "price": 260, "orientation": "NONE"},
      {"width": "3.0х0.6", "weight": 28, "color": "дуб", "price": 300, "orientation": "NONE"},
      {"width": "850", "weight": 40, "color": "дуб", "price": 385, "orientation": "NONE"},
      {"width": "1.0", "weight": 16, "color": "дуб", "price": 161, "orientation": "NONE"},
      {"width": "0.5", "weight": 16, "color": "дуб", "price": 160, "orientation": "NONE"},
      {"width": "0.9", "weight": 38, "color": "дуб", "price": 390, "orientation": "NONE"},
      {"width": "0.8", "weight": 38, "color": "дуб", "price": 381, "orientation": "LEFT"}
    ],
    "corpuses": [{"name": "шв 600", "color": "белый", "price": 1200, "premier": true}],
    "colosers": [
      {"forDoors": true, "forBoxes": false, "price": 150, "fullName": "Доводчик петли"},
      {"forDoors": false, "forBoxes": true, "price": 250, "fullName": "Доводчик направляющей"}
    ],
    "cornices": [
      {"color": "софт белый", "price": 700, "fullName": "Карниз софт белый"},
      {"color": "дуб", "price": 650, "fullName": "Наполнение Сетка выдвижная"}
    ],
    "kitchens": [
      {"facade": "Тирса", "price": 0},
      {"facade": "Тирса", "module": "КМ", "price": 50},
      {"facade": "Тирса", "price": 5000}
    ],
    "kitchenSets": [
      {"module": "Набор", "color": "белый глянец", "price": 7000},
      {"module": "Набор", "price": 6000}
    ],
    "frameSystemParts": [{"name": "стойка", "type": "рама", "price": 40}],
    "planks": [
      {"name": "Планка торцевая", "size": 38, "price": 120, "type": "торцевая"},
      {"name": "Планка торцевая", "size": 28, "price": 110, "type": "торцевая"}
    ],
    "livingRooms": [{"name": "ТВ", "facade": "Олвей", "color": null, "price": 3000, "isFacade": true}],
    "lumoCollection": [{"name": "Шкаф", "facade": "Люмо", "color": "Белый Глянец", "price": 900, "type": "ITEM"}],
    "tables": [{"name": "Стол", "color": "белый", "price": 2000}, {"name": "Стол", "color": "белый", "price": 1}]
  })");
}

// Unlike the room rules' fixture, this one does not read a list on construction, so a test can
// start from an empty router or supply its own text.
class TrellhavenRouterTest : public ::testing::Test {
 protected:
  // The object name given here is the name ToJson later hands back. Members are constructed before
  // this body runs, so the world and the log capture already exist when the object is created.
  TrellhavenRouterTest() {
    router = engine::SceneObject::Create("TrellhavenДемо")->AddComponent<TrellhavenRouter2>();
  }
  // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed but
  // carries on.
  void Load() { ASSERT_TRUE(router->Read(TrellhavenPriceList().dump())); }

  engine::World world;
  TrellhavenRouter2* router = nullptr;
  testing_support::LogCapture log;
};

/* THE PRICE TEXT */

TEST_F(TrellhavenRouterTest, ToJsonWritesEveryListAndFieldInOrderAndReadsBackUnchanged) {
  Load();
  std::string name;
  // Gives back two things: the text as its result and the object's name through the argument.
  const std::string text = router->ToJson(name);
  EXPECT_EQ(name, "TrellhavenДемо");
  // The ordered parse is essential: the library's default object type sorts its keys, and the
  // order checks below would then compare the alphabet and not the writer.
  const ordered_json written = engine::JsonParseOrdered(text);
  std::vector<std::string> lists;
  for (const auto& [key, value] : written.items()) lists.push_back(key);
  // Seventeen lists are written although only twelve were read: absent ones such as
  // "standartFacades" and "prints" still get their member.
  EXPECT_EQ(lists, (std::vector<std::string>{"facades", "tableTops", "corpuses", "colosers", "cornices",
                                             "standartFacades", "kitchens", "kitchenSets", "frameSystemParts",
                                             "planks", "hollways", "livingRooms", "wardrobes", "prints", "tables",
                                             "all", "lumoCollection"}));
  std::vector<std::string> facadeFields;
  for (const auto& [key, value] : written["facades"][0].items()) facadeFields.push_back(key);
  // The first facade row supplied six members, yet all fifteen fields are written, in this fixed
  // order.
  EXPECT_EQ(facadeFields, (std::vector<std::string>{"moduleName", "color", "print", "facadeName", "price", "premier",
                                                    "valvesNumber", "isUpper", "type", "amount", "vendorCode",
                                                    "fullName", "fullColor", "characteristicCode", "unitName"}));
  // Enumerations by name, whether read by name or by number; missing members at their defaults.
  EXPECT_EQ(written["facades"][1]["type"], "LDSP");
  EXPECT_EQ(written["facades"][0]["amount"], 1);
  // An optional text that was not given is written as null and not left out, which keeps the set
  // of fields the same for every facade.
  EXPECT_TRUE(written["facades"][0]["print"].is_null());
  EXPECT_EQ(written["lumoCollection"][0]["type"], "ITEM");
  EXPECT_FALSE(written["planks"][0].contains("unitName"));  // planks have no unit
  // Feeds the router its own output, so the writer may produce nothing that the reader refuses.
  ASSERT_TRUE(router->Read(text));
  // Comparing the entire text catches a value lost or changed on the way, in any list, without
  // naming each field.
  EXPECT_EQ(router->ToJson(name), text);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(TrellhavenRouterTest, NewRowsAndMissingMembersTakeTheirDefaults) {
  // Empty rows are accepted: "{}" makes a row made up of defaults, while null in place of a list
  // makes no rows.
  ASSERT_TRUE(router->Read(R"({"tableTops": [{}], "facades": [{}], "lumoCollection": [{}], "tables": null})"));
  // An omitted orientation means LEFT, not NONE. That is why the shared list has to write NONE on
  // its tabletop rows for a NONE request to find them.
  EXPECT_EQ(router->parser.tableTops[0].orientation, TrellhavenTabletopOrientation::LEFT);
  EXPECT_EQ(router->parser.facades[0].amount, 1);
  // A missing name stays distinguishable from an empty one; the index relies on this to leave such
  // rows out.
  EXPECT_FALSE(router->parser.facades[0].moduleName.has_value());
  EXPECT_EQ(router->parser.lumoCollection[0].type, TrellhavenLumoCollectionType::OTHER);
  EXPECT_TRUE(router->parser.tables.empty());  // a list given as null is empty
  EXPECT_TRUE(router->parser.corpuses.empty());
  // These are the defaults of the configuration type itself, made without a router or a list.
  const TrellhavenRouter2Config config;
  EXPECT_EQ(config.tabletopsStartHeader2, "столешницы ВЕРНЫЕ");
  EXPECT_EQ(config.kitchenStartHeader, "СПАЛЬНИ");
  EXPECT_EQ(config.belloCollectionEndHeader, "03. СПАЛЬНИ");
  // The two headers are the same text, so one section ends where the next begins; changing just
  // one default would part them.
  EXPECT_EQ(config.veskaraFacadesStartHeader, config.veskaraCorpusesEndHeader);
  EXPECT_EQ(config.priceColumn, 6);
  EXPECT_FALSE(config.corpusesStartHeader.has_value());
  EXPECT_TRUE(config.kitchenKits.empty());
}

TEST_F(TrellhavenRouterTest, TextsThatAreNoPriceListAreRefusedAndTheListStays) {
  Load();
  // Taken through a lambda called on the spot, because ToJson needs a variable for the name and
  // the snapshot can then be const.
  const std::string before = [&] {
    std::string n;
    return router->ToJson(n);
  }();
  // The first text cannot be parsed, the next three parse but are not an object with a known list,
  // and the last five have one wrong value each. A single bad value is enough to refuse the whole
  // text.
  const char* texts[] = {
      "{not json",
      "null",
      "[1, 2]",
      R"({"title": "x", "json": "{}"})",                       // an envelope: no list member
      R"({"facades": [{"type": "ДСП"}]})",                     // an enumeration member that is no name
      R"({"tableTops": [{"orientation": 7}]})",                // nor a number of it
      R"({"tables": [{"price": "дорого"}]})",                  // a price that is no number
      R"({"planks": [{"size": 2.5}]})",                        // a thickness that is no integer
      R"({"facades": {"a": 1}})",                              // a list that is no list
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(router->Read(text));
    std::string n;
    // Compared after every text and not just at the end, so a row that slipped in is blamed on the
    // text that brought it.
    EXPECT_EQ(router->ToJson(n), before);
  }
  // The envelope road keeps it too, and logs why.
  JsonPriceData envelope;
  // Here the list travels as a string inside the envelope, and FillDictionary's outcome is read
  // from the list and the log.
  envelope.json = R"({"facades": [{"type": "ДСП"}]})";
  router->FillDictionary(envelope);
  std::string n;
  EXPECT_EQ(router->ToJson(n), before);
  // The message has to contain the offending value, so that whoever reads the log can find the
  // row.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "ДСП"));
  envelope.json = TrellhavenPriceList().dump();
  // A refusal does not lock the router: the next good envelope is taken as usual.
  router->FillDictionary(envelope);
  // Both rows for the same table survive reading; duplicates are settled by the look-ups, not by
  // the reader.
  EXPECT_EQ(router->parser.tables.size(), 2u);
}

/* LOOK-UPS */

TEST_F(TrellhavenRouterTest, TheTabletopOfTheNearestWidthWithItsThicknessAndOrientation) {
  Load();
  // Turns "no row" into -1, a price no row has, so found and not found can be checked in the same
  // way. The colour is passed as " Дуб " throughout, which also tests that case and outer spaces
  // are ignored.
  const auto price = [&](const char* width, int weight, TrellhavenTabletopOrientation o) {
    const TrellhavenTableTop* row = router->parser.FindTabletop(std::string(width), weight, std::string(" Дуб "), o);
    return row ? row->price : -1.0f;
  };
  using O = TrellhavenTabletopOrientation;
  EXPECT_FLOAT_EQ(price("0.6", 28, O::NONE), 260);   // a 28 mm request takes a 26 mm row
  // Two rows qualify for 28 mm: width 3.0 is 0.1 away and width 0.6 is 2.3 away, so the 300 row
  // wins.
  EXPECT_FLOAT_EQ(price("2.9", 28, O::NONE), 300);   // "3.0х0.6" is read as 3.0
  EXPECT_FLOAT_EQ(price("0.6", 26, O::NONE), 260);   // a 26 mm request never takes a 28 mm row
  // Only the 26 mm row of width 0.6 qualifies. It is 2.3 away and still returned, so being the
  // nearest is enough even at that distance.
  EXPECT_FLOAT_EQ(price("2.9", 26, O::NONE), 260);
  EXPECT_FLOAT_EQ(price("850", 40, O::NONE), 385);   // "850" is 0.85 on both sides
  EXPECT_FLOAT_EQ(price("0,85", 40, O::NONE), 385);  // a comma is read as the point
  // Both distances are exactly 0.25, and these values have exact binary forms, so the tie is real
  // and not a matter of rounding.
  EXPECT_FLOAT_EQ(price("0.75", 16, O::NONE), 161);  // 1.0 and 0.5 are as near: the earlier row
  EXPECT_FLOAT_EQ(price("0.8", 38, O::LEFT), 381);
  // The LEFT row of width 0.8 and the NONE row of width 0.9 are both passed over: a different
  // orientation rules a row out, however near its width.
  EXPECT_FLOAT_EQ(price("0.8", 38, O::RIGHT), -1);
  // A width that cannot be read as a number is an error of the request, not a missing row, so it
  // throws and does not return null.
  EXPECT_THROW(router->parser.FindTabletop(std::string("широкая"), 40, std::string("дуб"), O::NONE),
               router_kit::PriceRuleError);
}

TEST_F(TrellhavenRouterTest, FacadesAreLookedUpWithTheirCollectionFirstThenWithout) {
  Load();
  const TrellhavenParser2& p = router->parser;
  using T = TrellhavenFacadeType;
  const auto price = [](const TrellhavenFacade* row) { return row ? row->price : -1.0f; };
  // T::NONE in a request leaves the type open: the row found is an MDF one.
  EXPECT_FLOAT_EQ(price(p.FindFacade("шв 600", std::string("илви"), "Белый", false, T::NONE, 1, false)), 100);
  // Without a collection the first pass takes only rows without one.
  EXPECT_FLOAT_EQ(price(p.FindFacade("шв 600", std::nullopt, "белый", false, T::NONE, 1, false)), 90);
  // A collection the list lacks: the second pass.
  EXPECT_FLOAT_EQ(price(p.FindFacade("шв 600", std::string("амбрель"), "белый", false, T::LDSP, 1, false)), 90);
  // No row has this collection, so the second pass disregards it and the type decides between the
  // two white rows: LDSP gives the 90 row, MDF the 100 row.
  EXPECT_FLOAT_EQ(price(p.FindFacade("шв 600", std::string("амбрель"), "белый", false, T::MDF, 1, false)), 100);
  // The number of valves must agree in both passes; both "шв 600" rows have one, so a request for
  // two finds nothing.
  EXPECT_FLOAT_EQ(price(p.FindFacade("шв 600", std::nullopt, "белый", false, T::NONE, 2, false)), -1);
  EXPECT_FLOAT_EQ(price(p.FindFacadeByRequiredParams("шн 600", std::string("марск"), "белый", false)), 80);
  // The same request gives 90 through FindFacade, which prefers rows without a collection. This
  // look-up makes no such preference and takes the first row that fits, although it names one.
  EXPECT_FLOAT_EQ(price(p.FindFacadeByRequiredParams("шв 600", std::nullopt, "белый", false)), 100);
}

TEST_F(TrellhavenRouterTest, TheOtherLookUpsKeepTheirOwnConditions) {
  Load();
  const TrellhavenParser2& p = router->parser;
  // Whole kitchens skip rows with a module or a colour and rows priced 0 or below.
  ASSERT_NE(p.FindKitchen(std::string("тирса")), nullptr);
  // Of the three rows for this facade, the first fails on its price of 0 and the second on its
  // module "КМ", which leaves the third.
  EXPECT_FLOAT_EQ(p.FindKitchen(std::string("тирса"))->price, 5000);
  // A set without a colour takes the colourless row; with one, a row whose colour holds it.
  EXPECT_FLOAT_EQ(p.FindKitchenSet("набор", std::nullopt)->price, 6000);
  // The wanted colour may be just a part of the row's: "глянец" is found inside "белый глянец".
  EXPECT_FLOAT_EQ(p.FindKitchenSet("набор", std::string("глянец"))->price, 7000);
  // A colourless frame part fits any colour, also none.
  EXPECT_NE(p.FindFrameSystemPart("стойка", std::string("черный"), "рама"), nullptr);
  // Paired with the check above, this shows that a row's missing colour is treated as no
  // condition, not as a value to be equalled.
  EXPECT_NE(p.FindFrameSystemPart("стойка", std::nullopt, "рама"), nullptr);
  // The collection list tests the colour only for the retailer's own collection, by containment.
  EXPECT_NE(p.FindLumoCollection("шкаф", "люмо", TrellhavenLumoCollectionType::ITEM, false, std::string("черный")),
            nullptr);
  EXPECT_NE(p.FindLumoCollection("шкаф", "люмо", TrellhavenLumoCollectionType::ITEM, true, std::string("глянец")),
            nullptr);
  // The same colour was accepted two checks earlier with the flag off; only the flag makes it
  // count.
  EXPECT_EQ(p.FindLumoCollection("шкаф", "люмо", TrellhavenLumoCollectionType::ITEM, true, std::string("черный")),
            nullptr);
  // The type is tested even when the colour is not.
  EXPECT_EQ(p.FindLumoCollection("шкаф", "люмо", TrellhavenLumoCollectionType::CORPUS, false, std::nullopt), nullptr);
  EXPECT_FLOAT_EQ(p.FindCorpus("ШВ 600", "белый", true)->price, 1200);
  // The premier flag has to be equal, so a premier row is no substitute for an ordinary carcass.
  EXPECT_EQ(p.FindCorpus("ШВ 600", "белый", false), nullptr);
  EXPECT_FLOAT_EQ(p.FindLivingRoom("тв", "олвей", std::nullopt, true, false)->price, 3000);
  // The row is marked as a facade, and a request that does not ask for one must not receive it.
  EXPECT_EQ(p.FindLivingRoom("тв", "олвей", std::nullopt, false, false), nullptr);
  // One row is for doors and the other for boxes. Both flags have to match within a single row, so
  // the two do not add up to an answer.
  EXPECT_EQ(p.FindColoser(true, true), nullptr);
  EXPECT_FLOAT_EQ(p.FindColoser(false, true)->price, 250);
  // The row comes from the cornices list and is found by a word within its fullName, "Наполнение
  // Сетка выдвижная".
  EXPECT_FLOAT_EQ(p.FindAdditionalPart("Сетка")->price, 650);
  // The size decides: the 38 mm plank comes first in the list and has the same type, but costs
  // 120.
  EXPECT_FLOAT_EQ(p.FindPlank("Торцевая", 28)->price, 110);
}

TEST_F(TrellhavenRouterTest, TheTableIndexFindsWhatAScanFinds) {
  Load();
  // A copy has its own rows and index, so dropping the index there leaves the router's parser as
  // it was.
  TrellhavenParser2 scanned = router->parser;
  scanned.DropIndex();
  // The spellings vary in case and outer spaces, and one name and one colour are not in the list,
  // so hits and misses are both compared.
  for (const char* name : {"Стол", " стол ", "СТОЛ", "Стул"})
    for (const char* colour : {"белый", "Белый ", "черный"}) {
      SCOPED_TRACE(std::string(name) + "/" + colour);
      // Only found or not found is compared, because the two parsers hold separate copies of the
      // rows and their pointers differ even for the same row.
      EXPECT_EQ(router->parser.FindTable(std::string(name), std::string(colour)) == nullptr,
                scanned.FindTable(std::string(name), std::string(colour)) == nullptr);
    }
  // Two rows share this name and colour, at 2000 and at 1. An index that let later rows overwrite
  // earlier ones would answer 1.
  EXPECT_FLOAT_EQ(router->parser.FindTable(std::string("стол"), std::string("белый"))->price, 2000);  // the first
  EXPECT_EQ(router->parser.FindTable(std::nullopt, std::string("белый")), nullptr);
}

TEST_F(TrellhavenRouterTest, TheFacadeAndCorpusIndexFindsWhatAScanFinds) {
  Load();
  // A reference, so the rows added below go into the router's own parser.
  TrellhavenParser2& indexed = router->parser;
  TrellhavenFacade& noName = indexed.facades.emplace_back();  // a row without a module name is in no key
  noName.color = "белый";
  noName.price = 1;
  TrellhavenCorpus2& plain = indexed.corpuses.emplace_back();
  // Spaces and capitals differ from the existing "шв 600", but both rows normalise to the same
  // name and colour. They then differ only in the premier flag, which the look-up still has to
  // tell apart.
  plain.name = " ШВ 600 ";
  plain.color = "Белый";
  plain.price = 1100;
  // Rows added by hand are unknown to the index, so it has to be rebuilt before any look-up, and
  // before the copy is made.
  indexed.Reindex();
  TrellhavenParser2 scanned = indexed;
  scanned.DropIndex();
  using T = TrellhavenFacadeType;
  // Generic, so that it serves both facade and carcass rows. Both sides read the same stored
  // numbers, so exact comparison of the floats is fine.
  const auto price = [](const auto* row) { return row ? row->price : -1.0f; };
  // The nine queries include spellings with stray spaces, an unknown collection, an unknown
  // colour, a wrong valve count, and "шв 6000", which begins like a known name but must not match
  // it.
  struct Query {
    const char* module;
    std::optional<std::string> facade;
    const char* colour;
    bool premier;
    T type;
    int valves;
  } queries[] = {
      {"шв 600", std::string("илви"), "Белый", false, T::NONE, 1}, {" ШВ 600", std::string(" ИЛВИ"), "белый ", false, T::MDF, 1},
      {"шв 600", std::nullopt, "белый", false, T::NONE, 1},       {"шв 600", std::string("амбрель"), "белый", false, T::LDSP, 1},
      {"шн 600", std::string("марск"), "белый", false, T::NONE, 1}, {"шн 600", std::string("марск"), "белый", true, T::NONE, 1},
      {"шв 600", std::nullopt, "белый", false, T::NONE, 2},       {"шв 600", std::nullopt, "черный", false, T::NONE, 1},
      {"шв 6000", std::nullopt, "белый", false, T::NONE, 1},
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(std::string(q.module) + "/" + q.facade.value_or("(none)") + "/" + q.colour);
    EXPECT_EQ(price(indexed.FindFacade(q.module, q.facade, q.colour, q.premier, q.type, q.valves, false)),
              price(scanned.FindFacade(q.module, q.facade, q.colour, q.premier, q.type, q.valves, false)));
    EXPECT_EQ(price(indexed.FindFacadeByRequiredParams(q.module, q.facade, q.colour, q.premier)),
              price(scanned.FindFacadeByRequiredParams(q.module, q.facade, q.colour, q.premier)));
    // Carcasses are asked for with both flag values whatever the query says, because two rows
    // share the name and only this flag selects one.
    for (const bool premier : {true, false})
      EXPECT_EQ(price(indexed.FindCorpus(q.module, q.colour, premier)),
                price(scanned.FindCorpus(q.module, q.colour, premier)));
  }
  // The comparisons above would also hold if both searches gave the same wrong answer; a fixed
  // price ties them to the right row.
  EXPECT_FLOAT_EQ(price(indexed.FindCorpus("шв 600", "белый", false)), 1100);
  // The added row has no module name either, yet a request without a name must not find it: two
  // missing names do not count as a match.
  EXPECT_EQ(indexed.FindFacade(std::nullopt, std::nullopt, "белый", false, T::NONE, 0, false), nullptr);
}

TEST_F(TrellhavenRouterTest, TheListOfAllPricesHoldsEveryPricedRowKind) {
  Load();
  const auto& prices = router->GetAllModulesPrice();
  // This differs from FindTable, which returns the first of the two rows, priced 2000.
  EXPECT_FLOAT_EQ(prices.at("Стол белый"), 1);  // a later table row overwrites an earlier one
  EXPECT_TRUE(prices.contains("корпус шв 600 белый"));
  EXPECT_TRUE(prices.contains("фасад ШВ 600 Илви белый"));
  // A list that has no tables still counts as loaded.
  ASSERT_TRUE(router->Read(R"({"corpuses": [{"name": "шв 600", "color": "белый", "price": 1200}]})"));
  // Just the one carcass remains, so reading a new list also replaces the prices gathered from the
  // old one.
  EXPECT_EQ(router->GetAllModulesPrice().size(), 1u);
  router->ClearPrices();
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

/* NOMENCLATURE AND THE NOT-FOUND LIST */

TEST_F(TrellhavenRouterTest, APartRecordedTwiceIsOneLineAndAZeroPriceIsAlsoReported) {
  router->AddModuleData("Стол", 1, 100, "Белый", "Столы", ExportModuleType::Carcass, 1, "", "A1", "X1");
  // Differs from the first call in the case of its texts, and in its codes. The price passed is
  // that of all the pieces, so 300 stands for two tables.
  router->AddModuleData("СТОЛ", 2, 300, "белый", "столы", ExportModuleType::Carcass, 1, "", "A2", "X2");
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  const ExportModuleData& line = router->exportModulesData.Entry(0).second;
  // The key joins the lower-cased name, group and colour with colons, which is why the two
  // spellings meet in one line.
  EXPECT_EQ(router->exportModulesData.Entry(0).first, "стол:столы:белый:1");
  EXPECT_EQ(line.amount, 3);
  // Prices are added as given: 100 + 300 = 400, with no multiplying by the amounts.
  EXPECT_FLOAT_EQ(line.price, 400);
  // The first record keeps its codes; "A2" and "X2" from the second are dropped.
  EXPECT_EQ(line.vendorCode, "A1");
  EXPECT_EQ(line.characteristicCode, "X1");
  EXPECT_FALSE(router->HasNotFoundModulePrice());
  // A price of 0 counts as not found, but the part still gets its export line, so nothing vanishes
  // from the nomenclature.
  router->AddModuleData("Стул", 1, 0, "серый", "Столы", ExportModuleType::Other, 1, "", "", "");
  EXPECT_EQ(router->exportModulesData.size(), 2u);
  ASSERT_TRUE(router->HasNotFoundModulePrice());
  EXPECT_EQ(router->NotFoundModulePrice().notFoundedElements.at(0).name, "Стул");
}

TEST_F(TrellhavenRouterTest, RemoveNotFoundedNeedsAllThreeTextsAndRemovesTheFirst) {
  router->AddNotFoundModuleData("Стул", "серый", ExportModuleType::Other, "Столы", "");
  // Identical on purpose: unlike export lines, equal reports are not merged, and the list holds
  // two.
  router->AddNotFoundModuleData("Стул", "серый", ExportModuleType::Other, "Столы", "");
  // With any of the texts absent the call does nothing; an absent text is not a wildcard.
  router->RemoveNotFounded(std::string("Стул"), std::nullopt, std::string("Столы"));
  router->RemoveNotFounded(std::string("Стул"), std::string("серый"), std::nullopt);
  EXPECT_EQ(router->NotFoundModulePrice().notFoundedElements.size(), 2u);
  // One call takes away one report, so a part reported twice has to be removed twice.
  router->RemoveNotFounded(std::string("Стул"), std::string("серый"), std::string("Столы"));
  EXPECT_EQ(router->NotFoundModulePrice().notFoundedElements.size(), 1u);
  router->RemoveAllNotFoundes();
  EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty());
}

TEST_F(TrellhavenRouterTest, APricingsReportHoldsOnlyItsOwnPartsWithTheirOwnTexts) {
  // These texts are longer than the ones recorded after BeginPricing, so any remainder of them in
  // a later report would show.
  router->AddNotFoundModuleData("Шкаф навесной с длинным названием", "дуб сонома светлый", ExportModuleType::Carcass,
                                "Модульная система с длинным названием", "600");
  router->AddNotFoundModuleData("Стол", "белый", ExportModuleType::Other, "Столы", "0");
  // Each part's key is made and kept with it.
  std::vector<std::string> earlierKeys;
  // Keys are copied out as strings now, since BeginPricing empties the list they come from.
  for (NotFoundItemPrice& earlier : router->NotFoundModulePrice().notFoundedElements) earlierKeys.push_back(earlier.Key());
  router->BeginPricing();
  EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty());
  router->AddNotFoundModuleData("Стул", "", ExportModuleType::Facade, "Стулья", "");
  ASSERT_EQ(router->NotFoundModulePrice().notFoundedElements.size(), 1u);
  NotFoundItemPrice& part = router->NotFoundModulePrice().notFoundedElements[0];
  EXPECT_EQ(part.name, "Стул");
  // Earlier reports had a colour here and a size below. Empty texts have to replace them and not
  // leave the old values standing.
  EXPECT_EQ(part.color, "");
  EXPECT_EQ(part.moduleSystem, "Стулья");
  EXPECT_EQ(part.size, "");
  EXPECT_EQ(part.exportModuleType, ExportModuleType::Facade);
  // A newly made item with the same name and group must give the same key; a key kept from an
  // earlier report would differ.
  NotFoundItemPrice fresh;
  fresh.name = "Стул";
  fresh.moduleSystem = "Стулья";
  EXPECT_EQ(part.Key(), fresh.Key());
  for (const std::string& earlier : earlierKeys) EXPECT_NE(part.Key(), earlier);
}

/* NORMALISATION */

TEST_F(TrellhavenRouterTest, NamesAndColoursAreBroughtIntoTheListsForms) {
  const TrellhavenRouter2& r = *router;
  EXPECT_EQ(r.FixColor(std::nullopt), "");
  EXPECT_EQ(r.FixColor(std::string("Беленый дуб")), "дуб кварнель");
  // Only the exact text is translated. With a trailing space it is merely lower-cased, and the
  // space stays.
  EXPECT_EQ(r.FixColor(std::string("Беленый дуб ")), "беленый дуб ");
  // The ending "землин" is dropped, which lets a request for "Венге землин" find a row listed as
  // "венге".
  EXPECT_EQ(r.FixColor(std::string("Венге Землин")), "венге");
  EXPECT_EQ(r.GetPreparedColorForStandartFacade(std::string("Софт серый")), "серый софт");
  // The finish moves behind the colour and "матовый" is dropped.
  EXPECT_EQ(r.GetPreparedColorForStandartFacade(std::string("шагрень белый матовый")), "белый шагрень");
  EXPECT_EQ(r.GetPreparedColorForStandartFacade(std::string("софт какао")), "софт какао");
  EXPECT_EQ(r.GetPreparedColorForStandartFacade(std::string("софт валдрин графит")), "софт валдрин графит");
  // The same text is left alone by the general method above; only this variant shortens it to two
  // words and puts the finish last.
  EXPECT_EQ(r.GetPreparedColorForStandartFacadeTavrin(std::string("софт валдрин графит")), "валдрин софт");
  EXPECT_EQ(r.GetPreparedColorForStandartFacade(std::string("клён белый лдсп")), "клен белый");
  // The letter "ё" survives here, though it became "е" in the previous check, so the replacement
  // is not applied to every colour.
  EXPECT_EQ(r.GetPreparedColorForStandartFacade(std::string("софт клён")), "клён софт");
  EXPECT_EQ(r.GetPreparedColorForStandartFacade(std::string("софт")), "софт");  // one word: kept
  // Stays absent, where FixColor turns an absent colour into an empty text.
  EXPECT_FALSE(r.GetPreparedColorForStandartFacade(std::nullopt).has_value());
  EXPECT_EQ(TrellhavenRouter2::PrepareCorpusNameForSearch("ШВ 600н"), "ШВ 600");
  EXPECT_EQ(TrellhavenRouter2::PrepareCorpusNameForSearch("ШВ 600нн"), "ШВ 600");
  // The bracketed part goes but the space before it remains, so the result is not trimmed.
  EXPECT_EQ(TrellhavenRouter2::PrepareCorpusNameForSearch("ШВ 600 (премьер)"), "ШВ 600 ");
  // A whole number gains ".0", giving it the same form as widths written with a decimal point.
  EXPECT_EQ(TrellhavenRouter2::PrepareSizeForTabletop(" 1 "), "1.0");
  EXPECT_EQ(TrellhavenRouter2::PrepareSizeForTabletop("0,6"), "0.6");
  EXPECT_EQ(r.PrepareColorForTabletop(" Бежевая Пеллиш "), "черный мрамор");
  // The word "Бежевая" is dropped before an ordinary colour, while the full name in the previous
  // check is replaced as a unit.
  EXPECT_EQ(r.PrepareColorForTabletop("Бежевая дуб"), "дуб");
  EXPECT_TRUE(TrellhavenRouter2::IsCornerModule("ШНТ 800"));
  EXPECT_TRUE(TrellhavenRouter2::IsCornerModule("ШНПУ 1000"));
  // Unlike the look-ups of the list, this test depends on case.
  EXPECT_FALSE(TrellhavenRouter2::IsCornerModule("шнт 800"));
  EXPECT_EQ(TrellhavenRouter2::GetPreparedSizeForStandartFacade("Набор с ШВ 800 и ШН"), "ШВ 800");
  // For a set of upper modules with a print, only the number is taken, and the words on both sides
  // of it are dropped.
  EXPECT_EQ(TrellhavenRouter2::GetPreparedSizeForStandartFacade("Набор верхних модулей с принтом 1200 Лес"), "1200");
}

/* ADDITIONAL PARTS OF THE ESTIMATE */

TEST_F(TrellhavenRouterTest, CloserLinesCountTheChosenPiecesOrTheDoors) {
  Load();
  // Gives -1 when there is no line, to keep that apart from a line with some amount.
  const auto closers = [&](const char* value) {
    const auto lines = router->GetAdditionalPartsForEstimate(
        {{"PARTS_Дверки", "3"}, {"AdditionalParts_Доводчики для петель", value}});
    return lines.empty() ? -1 : lines[0].amount;
  };
  // A count of 0 does not mean none: the amount then comes from the number of doors, 3.
  EXPECT_EQ(closers("Доводчик|0"), 3);
  EXPECT_EQ(closers("Доводчик|2"), 2);
  // "Отсутствует" outweighs the count beside it, so no line is made despite the 2.
  EXPECT_EQ(closers("Отсутствует|2"), -1);
  EXPECT_EQ(closers("Доводчик"), -1);  // no count: no line
  const auto lines = router->GetAdditionalPartsForEstimate(
      {{"PARTS_Ящики", "2"}, {"AdditionalParts_Доводчики для направляющих", "Тандем|0"},
       {"AdditionalParts_Наполнение", "Сетка|1"}});
  // Fatal, since the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].groupName, "Наполнение");
  EXPECT_FLOAT_EQ(lines[0].fullPrice, 650);
  EXPECT_EQ(lines[1].groupName, "Доводчики для направляющих");
  // The line carries the name chosen in the request, while the price comes from the list's row for
  // boxes.
  EXPECT_EQ(lines[1].name, "Тандем");
  // The count of 0 falls back on the drawers: 2 pieces at 250 make 500.
  EXPECT_FLOAT_EQ(lines[1].fullPrice, 500);
}

TEST_F(TrellhavenRouterTest, CorniceBarsAreCountedWithCeilingsOverTheSetsCornice) {
  Load();
  // The expected bars fit ceil(total / 2.7) - ceil((total - length) / 2.7). For 5.0 and 2.0 that
  // is 2 - 2 = 0, for 3.0 and 1.0 it is 2 - 1 = 1, and for 6 and 6 it is 3 - 0 = 3.
  struct Case {
    const char* total;
    const char* length;
    int bars;
  } cases[] = {{"5.0", "2.0", 0}, {"3.0", "1.0", 1}, {"6", "6", 3}, {"3,0", "1,0", 1}, {"шесть", "6", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " " + c.length);
    const auto lines = router->GetAdditionalPartsForEstimate(
        {{"Карниз длина", c.length}, {"Карниз общая длина", c.total}, {"Цвет", "Белый Софт"}});
    // No bars means no line at all, not a line with amount 0. An unreadable total such as "шесть"
    // ends the same way, without an exception.
    if (c.bars == 0) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    // The request says "Белый Софт" and the row "софт белый", so the order of the words does not
    // matter; the line shows the row's form.
    EXPECT_EQ(lines[0].name, "Карниз софт белый 2.7м");
    EXPECT_EQ(lines[0].amount, c.bars);
    EXPECT_FLOAT_EQ(lines[0].fullPrice, 700.0f * static_cast<float>(c.bars));
  }
}

TEST_F(TrellhavenRouterTest, PlanksTakeTheTabletopsThicknessAndNeedTheTabletop) {
  Load();
  const auto plank = [&](const char* tabletop) {
    // The right side is marked as absent, so a single line is expected whenever the tabletop is
    // known.
    PartsDictionary parts = {{"AdditionalParts_Планки левые", "Планка торцевая|1"},
                             {"AdditionalParts_Планки правые", "Отсутствует|1"}};
    // A null pointer leaves the key out entirely, which is different from an empty tabletop text.
    if (tabletop) parts["Столешница3"] = tabletop;
    return router->GetAdditionalPartsForEstimate(parts);
  };
  auto lines = plank("Столешница 27 мм|дуб|600");
  ASSERT_EQ(lines.size(), 1u);
  // A 27 mm tabletop takes the 28 mm plank, as there is no plank of 27 mm.
  EXPECT_EQ(lines[0].name, "Планка торцевая 28мм");
  // The group is the part's key without its "AdditionalParts_" prefix.
  EXPECT_EQ(lines[0].groupName, "Планки левые");
  EXPECT_FLOAT_EQ(lines[0].fullPrice, 110);
  lines = plank("Столешница 27/38|дуб|600");
  ASSERT_EQ(lines.size(), 1u);
  // Both 27 and 38 occur in this tabletop's name, and 38 takes precedence.
  EXPECT_EQ(lines[0].name, "Планка торцевая 38мм");
  // Without a tabletop the thickness is unknown, and the plank is left out of the estimate instead
  // of being priced at a guess.
  EXPECT_TRUE(plank(nullptr).empty());
}

/* THE PRICE MANAGER */

TEST_F(TrellhavenRouterTest, SettingsAreTakenWholeOrNotAtAll) {
  router->ApplySettings(ordered_json::parse(R"({"isMarch2022Price": true, "words": {"kesmo": "Кесмо Плюс"}})"));
  EXPECT_TRUE(router->isMarch2022Price);
  EXPECT_EQ(router->words.kesmo, "Кесмо Плюс");
  // The flag in this text is valid and stands before the bad word, so settings applied one by one
  // would already have changed it when the error came up.
  EXPECT_THROW(router->ApplySettings(ordered_json::parse(R"({"isMarch2022Price": false, "words": {"kesmo": 5}})")),
               router_kit::PriceRuleError);
  // Still true, although the refused text said false: nothing is assigned unless all of it can be
  // read.
  EXPECT_TRUE(router->isMarch2022Price);
  EXPECT_EQ(router->words.kesmo, "Кесмо Плюс");
}

}  // namespace
}  // namespace DuduverudIzeriv

// The older Nrx readers: the second-generation router (its envelope, its sheet compile, its
// module rules and its tabletop sizes), the first readers PriceReaderNRX and PriceReaderNrx1 and
// the updated reader (six sheets, decor variants, countertop words, print kits, Fiska keys,
// pencil pairs, per-part markup). A compile that fails keeps the old prices.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/nrx/NrxFirstReaders.h"
#include "prices/factories/nrx/NrxUpdater2.h"
#include "prices/factories/router/RouterKit.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using OldRow = std::vector<std::optional<std::string>>;
using OldCells = std::vector<std::vector<std::string>>;

// A null pointer becomes an absent cell, which is not the same as a cell with empty text. The test
// has to come first, because building a std::string from a null pointer is undefined behaviour.
std::optional<std::string> OldCell(const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; }

OldRow OldRowOf(std::initializer_list<const char*> cells) {
  OldRow row;
  for (const char* c : cells) row.push_back(OldCell(c));
  return row;
}

// A sheet text of the grids given (rows padded to the longest one).
std::string OldSheetText(const OldCells& main, const OldCells& countertops = {}, const OldCells& kitchens = {},
                         const OldCells& high = {}) {
  // Flattens a grid row by row; "x" carries the number of rows and "y" the number of columns. The
  // rows {a, b} and {c} give the array a, b, c, "" with x = 2 and y = 2. Without the padding, the
  // cells after a short row would slide into the wrong columns.
  auto grid = [](const OldCells& rows, const char* name) {
    std::size_t columns = 0;
    for (const auto& r : rows) columns = std::max(columns, r.size());
    nlohmann::json flat = nlohmann::json::array();
    for (const auto& r : rows)
      for (std::size_t c = 0; c < columns; ++c) flat.push_back(c < r.size() ? r[c] : std::string());
    nlohmann::json j;
    j[std::string(name) + "Array"] = flat;
    j[std::string(name) + "ArrayLength"] = {{"x", rows.size()}, {"y", columns}};
    return j;
  };
  // Starts as an object so that the parts can be merged into it. The four name prefixes differ, so
  // no merge overwrites another. A grid left out still goes in, as an empty array with both
  // lengths 0.
  nlohmann::json sheet = nlohmann::json::object();
  for (auto part : {grid(main, "string"), grid(countertops, "countertop"), grid(kitchens, "kitchen"),
                    grid(high, "highModules")})
    sheet.update(part);
  return sheet.dump();
}

// An unordered_map has no stable order, so the keys are sorted before a test compares them with a
// written list.
std::vector<std::string> SortedKeys(const std::unordered_map<std::string, float>& prices) {
  std::vector<std::string> keys;
  for (const auto& [key, price] : prices) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

/* THE SECOND GENERATION */

class NrxUpdater2Test : public ::testing::Test {
 protected:
  NrxUpdater2Test() {
    router = engine::SceneObject::Create("NrxВторой")->AddComponent<PriceReaderNrxUpdater2>();
    router->words->brenna = "брена";  // a Cyrillic word: the module rules compare "Брена"
    router->ClearPrices();
  }
  // A key that is not in the table gives 0, just like an entry stored with price 0, so a check for
  // 0 does not prove that the key exists; tests that need that look at Keys() too. The case of the
  // key does not matter: "A B" finds "a b".
  float Price(const std::string& key) const { return router->GetModulePriceByName(key); }
  std::vector<std::string> Keys() { return SortedKeys(router->GetAllModulesPrice()); }

  // Declared first, so that it exists before the constructor body creates the scene object and
  // outlives the log capture when the test ends.
  engine::World world;
  PriceReaderNrxUpdater2* router = nullptr;
  testing_support::LogCapture log;
};

TEST_F(NrxUpdater2Test, TheEnvelopeIsTakenWholeAndWrittenWithItsSixMembers) {
  // Mixes sections that are filled, sections that are null and one, "socleParsing", that is
  // accepted here but is not among the members written back.
  const std::string text = R"({"penalParsing":{"penals":[{"moduleName":"ПН 600","corpusPrice":700,
      "kitchenPricesForFacadeDown":{"velbrik":50},"facadeUpPricesForOpenModules":{"velbrik":40}}],
      "moduleSystems":["velbrik"]},
    "tableTopParsing":null,"cornicesParsing":{"cornices":[{"name":"Карниз Velbrik","price":300}]},
    "fiskaParsing":null,"fiskaNrx1620Parsing":null,"socleParsing":{"socles":[]},"prices":{"a b":10}})";
  ASSERT_TRUE(router->Read(text));
  EXPECT_EQ(Price("A B"), 10.0f);
  ASSERT_TRUE(router->penalParsing);
  EXPECT_FALSE(router->tableTopParsing);
  std::string name;
  const nlohmann::json written = nlohmann::json::parse(router->ToJson(name));
  EXPECT_EQ(name, "NrxВторой");
  // nlohmann::json keeps object members sorted by name, so the expected list is alphabetical
  // whatever order the router writes in. Sections that are null in the router still appear as
  // members.
  std::vector<std::string> members;
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"cornicesParsing", "fiskaNrx1620Parsing", "fiskaParsing", "penalParsing",
                                               "prices", "tableTopParsing"}));
  // Fields the input did not give are left out of the written text; they are not written as null
  // or empty.
  EXPECT_FALSE(written["penalParsing"].contains("march22RenamePenals"));
  EXPECT_FALSE(written["penalParsing"]["penals"][0].contains("facadesPrices"));
  // What it writes reads back the same.
  auto* again = engine::SceneObject::Create("NrxВторой2")->AddComponent<PriceReaderNrxUpdater2>();
  ASSERT_TRUE(again->Read(written.dump()));
  std::string name2;
  // Compared with the first written text and not with the input, since "socleParsing" is gone
  // after one pass. Comparing parsed documents keeps spacing and member order out of it.
  EXPECT_EQ(nlohmann::json::parse(again->ToJson(name2)), written);

  // A text that does not parse: false, logged, nothing changes.
  for (const char* bad : {"{not json", "null", R"({"prices":[1,2]})"}) {
    // Cleared for each text, so that the error logged for one cannot satisfy the check for the
    // next.
    log.Clear();
    EXPECT_FALSE(router->Read(bad)) << bad;
    EXPECT_TRUE(log.Has(engine::LogType::Error)) << bad;
    EXPECT_EQ(Price("a b"), 10.0f) << bad;
  }
}

TEST_F(NrxUpdater2Test, TheSheetsCompileIntoTheCollectionKeySets) {
  // Headers meet the sheet's cells by column index. The two blanks stand over the absent cell and
  // the row's name, so "брена" at index 2 takes the price 100 and "Арна" at index 10 takes
  // "2746,5". Shifting either list by one place changes which price goes to which collection.
  router->moduleSystemsStandard = {"", "", "брена", "брена pallith", "velbrik lorvet", "velbrik sorvanta wendrick",
                                   "velbrik sorvanta tammor", "tusvel", "tusvel белый", "kimlo tusvel", "Арна"};
  router->moduleSystemsTop = {"brenna", "kimlo tusvel", "velbrik sorvanta tammor lorvet"};
  // The name is trimmed, lowered and its star turned into "х", which gives "шн 600х300". The last
  // price has a decimal comma and ends up as the whole number 2746.
  router->stringArray = nrx_old::Grid{OldRowOf({nullptr, " ШН 600*300 ", "100", "200", "300", "400", "500", "600",
                                                "700", "800", "2746,5"})};
  const auto kits = router->words->Kits();
  // The row is 17 cells wide because the kit's price is read from column 16, while its title
  // stands in column 0.
  nrx_old::Grid kitchens(1, OldRow(17));
  kitchens[0][0] = kits[2].title;
  kitchens[0][16] = "9000";
  router->kitchenArray = kitchens;
  // Two rows make one pencil case: the first gives the plain keys and the second their "#1" twins,
  // with columns matched to moduleSystemsTop. The middle header gets 20 and, from the absent cell,
  // a "#1" price of 0.
  router->pencilArray = nrx_old::Grid{OldRowOf({"10", "20", "30"}), OldRowOf({"11", nullptr, "31"})};
  ASSERT_TRUE(router->ArrayToDictionary());
  const std::string n = "шн 600х300";
  struct Case {
    std::string key;
    float price;
  };
  // One cell can feed several keys. The plain "брена" column gives the three decor keys at 100,
  // while "брена pallith" gives the undecorated key at 200. Over the columns that is 3 + 1 + 1 + 2
  // + 2 + 0 + 2 + 2 + 1 = 14 keys, where the 0 is the bare "tusvel" column, whose 600 appears
  // nowhere. The total checked at the end adds 3 kit keys and 2 + 6 + 8 pencil keys; it also
  // covers keys priced 0, which a lookup cannot tell from missing ones.
  for (const Case& c : std::vector<Case>{
           {"брена " + n + " pallith", 100}, {"брена " + n + " ostrel", 100}, {"брена " + n + " dunmere", 100},
           {"брена " + n, 200}, {"velbrik " + n + " lorvet", 300}, {"velbrik " + n + " wendrick", 400},
           {"sorvanta " + n + " wendrick", 400}, {"velbrik " + n + " tammor", 500}, {"sorvanta " + n + " tammor", 500},
           {"tusvel " + n + " белый", 700}, {"tusvel " + n + " kelvane", 700}, {"tusvel " + n, 800},
           {"kimlo " + n, 800}, {"арна " + n, 2746},
           {"фасад стандартный универсальный фотопечать heskin 2.0 мдф", 9000},
           {"фасад стандартный универсальный фотопечать anselt 2.0 мдф", 9000},
           // Pencils: the top header as written, each key with its "#1" twin.
           {"kimlo kimlo tusvel пн 600", 20}, {"kimlo kimlo tusvel пн 600#1", 0}, {"kimlo tusvel пн 600", 20},
           {"sorvanta tammor velbrik sorvanta tammor lorvet пн 600", 30},
           {"sorvanta tammor velbrik sorvanta tammor lorvet пн 600#1", 31},
           {"velbrik lorvet velbrik sorvanta tammor lorvet пн 600#1", 31}, {"brenna пн 600", 10},
           {"brenna пн 600#1", 11}})
    EXPECT_EQ(Price(c.key), c.price) << c.key;
  EXPECT_EQ(Price("tusvel " + n + " kelvane x"), 0.0f);
  // A Tusvel header without Kimlo or "белый" enters nothing.
  for (const std::string& key : Keys()) EXPECT_NE(key, "tusvel " + n + " 600") << key;
  // The first pencil header lacks the Cyrillic Brenna word: only its own two keys.
  EXPECT_EQ(Keys().size(), 14u + 3u + 2u + 6u + 8u) << "every key once";
}

TEST_F(NrxUpdater2Test, AFailedCompileKeepsTheOldPricesAndSaysWhy) {
  // The third header lines up with the price in column 2, so this first compile leaves exactly one
  // key, "арна шн 600", as the state that must survive the failures below.
  router->moduleSystemsStandard = {"", "", "арна"};
  router->stringArray = nrx_old::Grid{OldRowOf({nullptr, "ШН 600", "100"})};
  ASSERT_TRUE(router->ArrayToDictionary());
  struct Case {
    const char* what;
    nrx_old::Grid grid;
    const char* logged;
  };
  // The first case repeats a key only after normalizing: "ШН 800" and "шн 800 " differ as text but
  // both become "шн 800". The rows say 800 where the kept key says 600, so a half-built table that
  // replaced the old one would show.
  for (const Case& c : std::vector<Case>{
           {"a key twice", nrx_old::Grid{OldRowOf({nullptr, "ШН 800", "1"}), OldRowOf({nullptr, "шн 800 ", "2"})},
            "entered twice"},
           {"a cell that is no number", nrx_old::Grid{OldRowOf({nullptr, "ШН 800", "дорого"})}, "is no price"},
           {"a row without a name", nrx_old::Grid{OldRowOf({nullptr, nullptr, "5"})}, "has no name"}}) {
    log.Clear();
    router->stringArray = c.grid;
    EXPECT_FALSE(router->ArrayToDictionary()) << c.what;
    // Exactly one error: a failed compile reports its reason once and adds no follow-up messages.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << c.what;
    EXPECT_TRUE(log.Has(engine::LogType::Error, c.logged)) << c.what;
    EXPECT_EQ(Keys(), std::vector<std::string>{"арна шн 600"}) << c.what;
  }
}

TEST_F(NrxUpdater2Test, TabletopSizesFollowTheOlderRules) {
  // The size comes from the last word, taken up to the star or slash and without the bracket:
  // "2000*600" gives 2000. An absent text gives 0, but a decimal comma raises a PriceRuleError.
  EXPECT_EQ(nrx2::Gen2SimpleSize(std::string("Столешница 2000*600")), 2000);
  EXPECT_EQ(nrx2::Gen2SimpleSize(std::string("(600/мм)")), 600);
  EXPECT_EQ(nrx2::Gen2SimpleSize(std::nullopt), 0);
  EXPECT_THROW(nrx2::Gen2SimpleSize(std::string("3,05")), router_kit::PriceRuleError);
  nrx2::NRXTableTop grid;
  // The same clean-up applies to the listed sizes: "(600)" matches 600 and "1200*600" matches
  // 1200, whereas "600,5" matches neither 600 nor anything near it.
  grid.sizes = std::vector<std::string>{"600,5", "(600)", "1200*600", "2000"};
  grid.prices = std::vector<float>{1, 2, 3, 4};
  EXPECT_EQ(nrx2::Gen2PriceBySize(grid, 600), 2.0f) << "a comma stays and does not match";
  EXPECT_EQ(nrx2::Gen2PriceBySize(grid, 1200), 3.0f);
  // An exact size that is not listed gives -1, not 0, so a caller has to check for it before
  // adding the result to a sum.
  EXPECT_EQ(nrx2::Gen2PriceBySize(grid, 700), -1.0f);
  nrx2::NRXTableTop lengths;
  lengths.sizes = std::vector<std::string>{"600", "1200", "2000"};
  lengths.prices = std::vector<float>{10, 20, 30};
  // The nearest length wins, and a tie goes to the shorter one. 900 is 300 away from both 600 and
  // 1200 and costs 10; 901 is nearer to 1200 and costs 20. Widths beyond either end take the end's
  // price.
  for (auto [width, price] : std::vector<std::pair<float, float>>{{600, 10}, {900, 10}, {901, 20}, {1700, 30},
                                                                  {100, 10}, {5000, 30}})
    EXPECT_EQ(nrx2::Gen2PriceByApproximateSize(lengths, width), price) << width;
}

TEST_F(NrxUpdater2Test, TheModuleRulesPriceEachPartWithItsMarkup) {
  ASSERT_TRUE(router->Read(R"({"penalParsing":{"penals":[{"moduleName":"ПН 600","corpusPrice":700,
      "kitchenPricesForFacadeDown":{"velbrik":50,"velbrik tammor":55},
      "facadeUpPricesForOpenModules":{"velbrik":40,"velbrik tammor":45}}]},
    "tableTopParsing":{"firstTableTop":{"titleSize":38,"sizes":["600","1200"],"prices":[100,200]}},
    "cornicesParsing":{"cornices":[{"name":"Velbrik Tammor","price":300}]},
    "fiskaNrx1620Parsing":{"modules":[{"fiskaPostfix":"2.0","corpusPrice":400,
      "facadeUpColorPricePairs":{"белый":10},"facadeDownColorPricePairs":{"серый":20}}]},
    "prices":{"шн 600":1000,"корпус универсальный серый шн 600":500,"брена шн 600 pallith":900,
      "фасад стандартный универсальный фотопечать heskin 2.0 мдф":800,"кухня арна":3000,
      "брена шн 600":600,"брена шн 600#1":60,"ся 400":77,"корпус универсальный серый сн 600мм":5,
      "брена п601 pallith":11,"корпус универсальный серый п 600":12}})"));
  // Ten percent: a part's list price is multiplied by 1.1, so 1000 becomes 1100. The results are
  // compared with a tolerance because 1.1 has no exact binary form.
  router->SetMarkup(10);
  struct Case {
    const char* what;
    PartsDictionary parts;
    float price;
  };
  // Some sums worked out: a facade of 1000 and a carcass of 500 give 1500 * 1.1 = 1650. Fiska 2.0
  // adds its carcass and both colour prices, 400 + 10 + 20 = 430, before the markup. The tabletop
  // length 1100 is 100 away from 1200 and 500 away from 600, so it takes 200 and gives 220. A
  // second facade adds the "#1" price: (600 + 60) * 1.1 = 726. In the 601 case the facade text "x"
  // plays no part, as both keys come from the code, the collection and the colour.
  for (const Case& c : std::vector<Case>{
           {"a facade and a carcass, each marked up", {{"Фасад", "шн 600"}, {"Корпус", "ШН 600"}}, 1650},
           {"a tall cabinet: up + carcass + down, the Tammor colours",
            {{"Корпус", "ПН 600"}, {"Цвет", "Tammor"}, {"Цвет2", "серый"}, {"Модульная система", "Velbrik"}},
            (45 + 700 + 50) * 1.1f},
           {"Fiska 2.0 taken before 1.6",
            {{"Корпус", "Fiska 1.6 Fiska 2.0"}, {"Цвет", "Белый"}, {"Цвет2", "Серый"}}, 430 * 1.1f},
           {"a tabletop by its nearest length", {{"Корпус", "Столешница 38"}, {"Размер", "1100х600"}}, 220},
           {"a photo print", {{"Фотопечать", "heskin 2.0"}}, 880},
           {"a ready-made set", {{"Комплексный объект", "Кухня Арна ст Я-к"}}, 3300},
           {"a Brenna decor appended", {{"Фасад", "Брена pallith шн 600 левый"}, {"Цвет", "pallith"}}, 990},
           {"a second facade adds its #1 price",
            {{"Фасад", "Брена шн 600"}, {"Фасад2", "Брена шн 600"}, {"Цвет", "чёрный"}}, 726},
           {"a cornice of Velbrik with its colour",
            {{"Корпус", "Карниз"}, {"Модульная система", "Velbrik"}, {"Цвет", "Tammor"}}, 330},
           {"a cornice not in the list: 0 without markup", {{"Корпус", "Карниз"}, {"Модульная система", "Арна"}}, 0},
           {"the fallback key of СМЯ", {{"Фасад", "СМЯ 400"}}, 77 * 1.1f},
           {"the 601 code: facade and carcass keys",
            {{"Корпус", "П 601"}, {"Модульная система", "Брена"}, {"Цвет", "Pallith"}, {"Фасад", "x"}},
            (11 + 12) * 1.1f},
           {"a Brenna facade without a colour reads the module system (absent: guarded 0)",
            {{"Фасад", "Брена шн 600"}}, 0},
           {"a tabletop size that is no number: guarded 0",
            {{"Корпус", "Столешница 38"}, {"Размер", "длинная"}}, 0}})
    EXPECT_NEAR(router->GetModulePrice(c.parts), c.price, 0.01f) << c.what;
  // The loop does not clear the log, so this finds the message left by the Brenna facade that has
  // neither a colour nor a module system. That rule failure turns into a price of 0 and does not
  // reach the caller as an exception.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "the parts have no"));
  // Without a penal section nothing is priced.
  router->penalParsing.reset();
  // "шн 600" still stands in the flat table at 1000, so the 0 comes from the absent penal section
  // alone, even though this piece is no tall cabinet.
  EXPECT_EQ(router->GetModulePrice(PartsDictionary{{"Фасад", "шн 600"}}), 0.0f);
}

/* THE FIRST READERS */

class NrxFirstReadersTest : public ::testing::Test {
 protected:
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(NrxFirstReadersTest, PriceReaderNRXCompilesItsThreeSheets) {
  auto* reader = engine::SceneObject::Create("NrxПервый")->AddComponent<PriceReaderNRX>();
  // In the main sheet column 1 is the name and prices start at column 3. The countertop sizes are
  // in millimetres and become keys in metres: "угловая 850*850" turns into "0.85х0.85" and "1200"
  // into "1.2". The kitchen title loses its quotes and extra spaces.
  const std::string text = OldSheetText(
      {{"", "ШН 600*300", "", "500", "", "", "", "1500", "", "", "", "", "", "2746.5"},
       {"", "ШН 800", "", "2747,5"}},
      {{"угловая 850*850", "900"}, {"угловая 600", "400"}, {"1200", "700"}},
      {{"Кухня  \"Арна\"   ", "5000"}});
  ASSERT_TRUE(reader->Read(text));
  // Halves go to the even neighbour: 2746.5 becomes 2746 and 2747,5 becomes 2748, with a dot or a
  // comma alike. The lookup does not trim its key, so "кухня арна  " with trailing spaces finds
  // nothing.
  for (auto [key, price] : std::vector<std::pair<std::string, float>>{
           {"корпус универсальный серый шн 600х300", 500}, {"brenna шн 600х300", 1500}, {"quivel шн 600х300", 1500},
           {"lomvey шн 600х300", 0}, {"фотопечать шн 600х300", 2746}, {"корпус универсальный серый шн 800", 2748},
           {"0.85х0.85", 900}, {"0.6", 400}, {"1.2", 700}, {"кухня арна  ", 0}, {"кухня арна", 5000}})
    EXPECT_EQ(reader->LookUp(key), price) << key;
  // Eleven price columns give twelve keys because the 1500 in column 7 stands under both "brenna"
  // and "quivel". Empty cells count too and enter as 0.
  EXPECT_EQ(reader->furnituresPrices.size(), 12u + 12u + 3u + 1u) << "every row adds its keys of columns 3 to 13";
  // The module price: colour and side words out of the facade, no markup.
  reader->furnituresPrices["brenna шн 600"] = 1000;
  reader->SetMarkup(10);
  log.Clear();
  // The facade loses "Белый" and "левый" and becomes "brenna шн 600"; the tabletop is looked up by
  // its last word, "0.6". The sum stays at 4148 although a markup of 10 is set, as this reader
  // leaves the markup out.
  EXPECT_EQ(reader->GetModulePrice(PartsDictionary{{"Фасад", "brenna Белый шн 600 левый"},
                                                   {"Цвет", "Белый"},
                                                   {"Корпус", "ШН 800"},
                                                   {"Столешница", "Столешница 38 0.6"}}),
            1000.0f + 2748.0f + 400.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "GetModulePrice!!!"));
  EXPECT_EQ(reader->GetModulePrice(PartsDictionary{}), 0.0f);
  // A second row of the same name fails the reading; the old prices stay.
  log.Clear();
  // Here a repeated name is an error, not an overwrite. The carcass price checked next is still
  // 2748, neither the 1 nor the 2 of the refused sheet.
  EXPECT_FALSE(reader->Read(OldSheetText({{"", "ШН 800", "", "1"}, {"", "ШН 800", "", "2"}})));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Error "));
  EXPECT_EQ(reader->LookUp("корпус универсальный серый шн 800"), 2748.0f);
  // Four different points of failure: the JSON syntax, a price that is a word, a price in a row
  // without a name, and a countertop size without a number. None of them touches the table, as the
  // lookup of "0.6" shows.
  for (const std::string& bad : {std::string("{broken"), OldSheetText({{"", "ШН 800", "", "дорого"}}),
                                 OldSheetText({{"", "", "", "10"}}), OldSheetText({}, {{"широкая", "1"}})})
    EXPECT_FALSE(reader->Read(bad)) << bad;
  EXPECT_EQ(reader->LookUp("0.6"), 400.0f);
  // Only the part after the slash replaces the pair; the words around it are kept. A name without
  // a slash gives an empty optional, so the result has to be tested before it is read.
  EXPECT_EQ(PriceReaderNRX::SplitString("Шкаф 400/600 левый")->second, "Шкаф 600 левый");
  EXPECT_FALSE(PriceReaderNRX::SplitString("Шкаф 400"));
}

TEST_F(NrxFirstReadersTest, PriceReaderNrx1AdoptsADictionaryAndMarksUpEachPart) {
  auto* reader = engine::SceneObject::Create("NrxПервыйСловарь")->AddComponent<PriceReaderNrx1>();
  // This reader refuses the sheet format that PriceReaderNRX compiles; its prices arrive as a
  // finished dictionary through FillDictionary.
  EXPECT_FALSE(reader->Read(OldSheetText({{"", "ШН 600", "", "1"}})));
  JsonPriceData data;
  data.pricesDictionary = {{"Фасад brenna шн 600", 1000},
                           {"кухня корпус универсальный серый шн 600", 500},
                           {"столешница 38", 100},
                           {"фасад ст универсальный фотопечать heskin", 1000}};
  reader->FillDictionary(data);
  reader->SetMarkup(10);
  // The keys are built with their prefixes, "фасад " for the facade and "кухня корпус
  // универсальный серый " for the carcass: (1000 + 500) * 1.1 = 1650. The dictionary's capital "Ф"
  // does not stop the match.
  EXPECT_FLOAT_EQ(reader->GetModulePrice(PartsDictionary{{"Фасад", "brenna шн 600"}, {"Цвет", "brenna"},
                                                         {"Корпус", "ШН 600"}}),
                  1650.0f);
  EXPECT_FLOAT_EQ(reader->GetModulePrice(PartsDictionary{{"Корпус", "ШН 600"}, {"Столешница", "38"}}), 660.0f);
  EXPECT_EQ(reader->GetModulePrice(PartsDictionary{{"Фотопечать", "heskin"}}), 1000.0f) << "no markup on a print";
  EXPECT_EQ(reader->GetModulePrice(PartsDictionary{}), 0.0f);
  // Compares addresses: the caller gets the reader's own table and not a copy, so later changes
  // show through the reference.
  EXPECT_EQ(&reader->GetAllModulesPrice(), &reader->furnituresPrices);
  // The argument's type selects the overload. A string is looked up as one key, whatever its case,
  // and its price comes back without the markup of 10 that is still set.
  EXPECT_EQ(reader->GetModulePrice(std::string("ФАСАД BRENNA ШН 600")), 1000.0f);
  std::string name;
  JsonPriceData written;
  std::string error;
  ASSERT_TRUE(JsonPriceData::TryRead(reader->ToJson(name), written, error)) << error;
  EXPECT_EQ(written.title, "NrxПервыйСловарь");
  EXPECT_EQ(written.pricesDictionary.size(), 4u);
  // Unlike PriceReaderNRX::SplitString, the first name keeps both numbers, with the slash turned
  // into a space; the second keeps only the number after it.
  const auto two = PriceReaderNrx1::GetCarcassName("Шкаф ШН 400/600");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->first, "Шкаф ШН 400 600");
  EXPECT_EQ(two->second, "Шкаф ШН 600");
  EXPECT_FALSE(PriceReaderNrx1::GetCarcassName("Шкаф ШН 400"));
}

/* THE UPDATED READER */

class NrxUpdatedReaderTest : public ::testing::Test {
 protected:
  NrxUpdatedReaderTest() { reader = engine::SceneObject::Create("NrxОбновлённый")->AddComponent<PriceReaderNrxUpdated>(); }
  float Price(const std::string& key) const { return reader->LookUp(key); }
  engine::World world;
  PriceReaderNrxUpdated* reader = nullptr;
  testing_support::LogCapture log;
};

TEST_F(NrxUpdatedReaderTest, TheSixSheetsGiveTheirKeyLines) {
  // Column positions carry the meaning: 1 is the name, 2 the carcass, 4 the Brenna decors, 15
  // Tammor and 20 the photo print. The high-module row below uses column 15 as well, but there its
  // price also goes to "velbrik wendrick".
  std::vector<std::string> wide(21, "");
  wide[1] = "ШН 600";
  wide[2] = "500";
  wide[4] = "900";
  wide[15] = "1500";
  wide[20] = "2000";
  std::vector<std::string> high(17, "");
  high[1] = "ВШ 600";
  high[15] = "1700";
  std::vector<std::string> kit(17, "");
  kit[0] = reader->words.Kits()[2].title;
  kit[16] = "9000";
  // A whole-kitchen row has another layout than a print kit in the same sheet: the name is in
  // column 1 and the price in column 5. "Fiska 2,0" becomes the key "fiska 2.0", with a dot.
  const std::vector<std::string> fiska = {"", "Кухня Fiska 2,0", "", "", "", "7000"};
  ASSERT_TRUE(reader->Read(OldSheetText(
      {wide}, {{"угловая 600 (без кромки)", "", "", "300"}, {"850*850", "", "", "850"},
               {"Столешница торцевая (левая/правая) 38", "", "", "90"}},
      {kit, fiska}, {high})));
  // By sheet: 24 keys from the main row, 21 from the high module, 3 countertops, 3 print keys from
  // the one kit row and 1 Fiska kitchen.
  EXPECT_EQ(reader->furnituresPrices.size(), 24u + 21u + 3u + 3u + 1u) << "a row 21 wide adds 24 keys";
  for (auto [key, price] : std::vector<std::pair<std::string, float>>{
           {"корпус универсальный серый шн 600", 500}, {"brenna шн 600 ostrel", 900}, {"brenna шн 600 dunmere", 900},
           {"brenna шн 600", 0}, {"sorvanta tammor шн 600", 1500}, {"velbrik tammor шн 600", 1500},
           {"фотопечать шн 600", 2000}, {"velbrik wendrick вш 600", 1700}, {"sorvanta tammor вш 600", 1700},
           {"0.6", 300}, {"0.85", 850}, {"столешница 38", 90},
           {"фасад стандартный универсальный фотопечать morvane 2.0 мдф", 9000}, {"fiska 2.0", 7000}})
    EXPECT_EQ(Price(key), price) << key;
  EXPECT_EQ((*reader->countertopArray)[0][0], "0.6") << "the countertop cell is written back";

  // Pencil cases in pairs; the metaboxes as the main sheet one column on, rows without name skipped.
  std::vector<std::optional<std::string>> first(8), second(8);
  // Column 2 is the carcass and column 6 "ravko". The first row of a pair gives the plain key and
  // the second its "#1" twin. The same pair is entered twice below because the pair's position
  // decides the name: the first becomes "пн 600", the second "пня 600".
  first[2] = "50";
  first[6] = "600";
  second[6] = "60";
  reader->pencilArray = nrx_old::Grid{first, second, first, second};
  std::vector<std::optional<std::string>> metabox(9);
  metabox[1] = "МБ 400";
  metabox[7] = "77";
  reader->metaboxesArray = nrx_old::Grid{metabox, OldRowOf({nullptr, nullptr, "1"})};
  // The grids of the earlier Read stay in the reader, and Compile works on whatever is there.
  // Emptying them leaves the pencil cases and metaboxes alone, and shows that an absent sheet is
  // no error.
  reader->stringArray.reset();
  reader->highModules.reset();
  reader->kitchenArray.reset();
  reader->countertopArray.reset();
  ASSERT_TRUE(reader->Compile());
  for (auto [key, price] : std::vector<std::pair<std::string, float>>{
           {"ravko пн 600", 600}, {"ravko пн 600#1", 60}, {"ravko пня 600", 600}, {"ravko пня 600#1", 60},
           {"корпус универсальный серый пн 600", 50}, {"kimlo мб 400 pallith", 77}, {"kimlo мб 400 sorrit", 77},
           {"tusvel пн 600 белый#1", 0}})
    EXPECT_EQ(Price(key), price) << key;
  // A pencil pair without its second row ends the compile.
  reader->pencilArray = nrx_old::Grid{first};
  // With an odd number of pencil rows the compile fails as a whole, and the "#1" price of 60 from
  // the compile before remains.
  EXPECT_FALSE(reader->Compile());
  EXPECT_EQ(Price("ravko пн 600#1"), 60.0f);
}

TEST_F(NrxUpdatedReaderTest, ADecorKeyAlreadyThereKeepsItsFirstPrice) {
  // Both rows reach the key "brenna шн 600 ostrel": this one by its name under the plain Brenna
  // column 12, the other through the decors of column 4. The row order matters, as the first
  // price, 800, stays and the later 900 is dropped without an error, while the decor "pallith",
  // not yet entered, takes 900.
  std::vector<std::string> decorRow(13, ""), plainRow(13, "");
  decorRow[1] = "ШН 600 ostrel";
  decorRow[12] = "800";
  plainRow[1] = "ШН 600";
  plainRow[4] = "900";
  ASSERT_TRUE(reader->Read(OldSheetText({decorRow, plainRow})));
  EXPECT_EQ(Price("brenna шн 600 ostrel"), 800.0f);
  EXPECT_EQ(Price("brenna шн 600 pallith"), 900.0f);
}

TEST_F(NrxUpdatedReaderTest, NamesAndWordsOfAnyScriptMakeTheirKeysInLowerCase) {
  // Cyrillic and Latin rows are lowered by their pieces, the Greek row and a Latin word with an
  // accent as whole keys: the keys come out the same either way.
  std::vector<std::string> cyrillic(13, ""), greek(13, "");
  cyrillic[1] = "ШН 800*720  ";
  cyrillic[2] = "150";
  cyrillic[4] = "250";
  greek[1] = "ΣΚΑΦΟΣ 600";
  greek[2] = "100";
  greek[4] = "200";
  greek[12] = "300";
  const std::string text = OldSheetText({cyrillic, greek});
  ASSERT_TRUE(reader->Read(text));
  // A reference to the live table, so the checks after the later reads see the new contents; the
  // copy named first holds the earlier state to compare with.
  const auto& prices = reader->furnituresPrices;
  for (auto [key, price] : std::vector<std::pair<std::string, float>>{
           {"корпус универсальный серый шн 800х720", 150}, {"brenna шн 800х720 ostrel", 250},
           {"корпус универсальный серый σκαφος 600", 100}, {"brenna σκαφος 600 pallith", 200},
           {"brenna σκαφος 600", 300}}) {
    // Presence is asserted first because at() throws on a missing key, which would end the test
    // without naming the key.
    ASSERT_TRUE(prices.contains(key)) << key;
    EXPECT_EQ(prices.at(key), price) << key;
  }
  const std::unordered_map<std::string, float> first = prices;

  // Read again after another list, the list gives the same dictionary.
  ASSERT_TRUE(reader->Read(OldSheetText({{"", "ШН 300", "1"}, {"", "ШН 400", "2"}})));
  // Rows three cells wide reach only the carcass column, which makes one key per row. The 2 also
  // shows that a read replaces the dictionary and does not add to it.
  EXPECT_EQ(prices.size(), 2u);
  ASSERT_TRUE(reader->Read(text));
  EXPECT_EQ(prices, first);
  ASSERT_TRUE(reader->Read(text));
  EXPECT_EQ(prices, first);

  // The collection words are read again at each compile, so the changed word renames the keys: the
  // new spelling appears in lower case and the old one is gone.
  reader->words.brenna = "BRÉNNA";
  ASSERT_TRUE(reader->Read(text));
  EXPECT_EQ(prices.count("brénna шн 800х720 dunmere"), 1u);
  EXPECT_EQ(prices.count("brenna шн 800х720 dunmere"), 0u);
}

TEST_F(NrxUpdatedReaderTest, EveryReadRebuildsAndABadListKeepsTheOldPrices) {
  ASSERT_TRUE(reader->Read(OldSheetText({{"", "ШН 600", "100"}})));
  ASSERT_TRUE(reader->Read(OldSheetText({{"", "ШН 800", "200"}}))) << "a later list is read, not skipped";
  EXPECT_EQ(Price("корпус универсальный серый шн 600"), 0.0f);
  EXPECT_EQ(Price("корпус универсальный серый шн 800"), 200.0f);
  struct Case {
    const char* what;
    std::string text;
  };
  // The repeated carcass key fails here, although a repeated decor key is tolerated. The kit row
  // fails because its price is looked for in column 16 and the row ends long before that.
  for (const Case& c : std::vector<Case>{
           {"a price that is no number", OldSheetText({{"", "ШН 900", "дорого"}})},
           {"a countertop size that is no number", OldSheetText({}, {{"широкая", "", "", "1"}})},
           {"a key twice", OldSheetText({{"", "ШН 900", "1"}, {"", "ШН 900", "2"}})},
           {"a kit row too short", OldSheetText({}, {}, {{reader->words.Kits()[0].title, "1"}})},
           {"a sheet that does not read", "[1,2"}}) {
    log.Clear();
    EXPECT_FALSE(reader->Read(c.text)) << c.what;
    // This reader reports a failed read as an ordinary log entry, not as an error, unlike the
    // second-generation router.
    EXPECT_TRUE(log.Has(engine::LogType::Log, "Error ")) << c.what;
    EXPECT_EQ(Price("корпус универсальный серый шн 800"), 200.0f) << c.what;
    EXPECT_EQ(reader->furnituresPrices.size(), 1u) << c.what;
  }
}

TEST_F(NrxUpdatedReaderTest, TheModulePriceMarksUpEachPart) {
  JsonPriceData data;
  data.pricesDictionary = {{"brenna шн 600 ostrel", 1000}, {"brenna шн 600#1", 200},
                           {"корпус универсальный серый шн 600", 500}, {"0.6", 300},
                           {"velbrik tammor шн 600", 700}, {"fiska 2.0", 4000}, {"tusvel шн 600 белый", 400},
                           {"фасад стандартный универсальный фотопечать heskin 1.6 мдф", 900}};
  reader->FillDictionary(data);
  reader->SetMarkup(10);
  struct Case {
    const char* what;
    PartsDictionary parts;
    float price;
  };
  // The colour moves to the end of a Brenna facade's key, "brenna шн 600 ostrel", and the second
  // facade takes the "#1" key: (1000 + 200 + 500) * 1.1 = 1870. The Velbrik line keeps the colour
  // where it stands. A Fiska kitchen is counted once, 4000 * 1.1 = 4400, though both its facade
  // and its carcass name it. The photo print stays at its list price of 900.
  for (const Case& c : std::vector<Case>{
           {"two facades and a carcass",
            {{"Фасад", "Brenna Ostrel шн 600 левый"}, {"Цвет", "Ostrel"}, {"Фасад2", "Brenna шн 600"},
             {"Корпус", "ШН 600"}},
            1870},
           {"a decor-variant line keeps its colour", {{"Фасад", "Velbrik Tammor шн 600"}, {"Цвет", "Tammor"}}, 770},
           {"a Tusvel white appended", {{"Фасад", "Tusvel шн 600"}, {"Цвет", "Белый"}}, 440},
           {"a Fiska kitchen by its whole-kitchen key", {{"Фасад", "Fiska"}, {"Корпус", "Fiska 2.0"}}, 4400},
           {"a tabletop by its last word", {{"Столешница", "Столешница 38 0.6"}}, 330},
           {"a photo print without markup", {{"Фотопечать", "heskin 1.6"}}, 900},
           {"nothing", {}, 0}})
    EXPECT_NEAR(reader->GetModulePrice(c.parts), c.price, 0.01f) << c.what;
}

}  // namespace
}  // namespace DuduverudIzeriv

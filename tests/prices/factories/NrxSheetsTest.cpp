// The Nrx router's price sheets: the grids read from a sheet text (flattened cells, empty ones
// left out, a length larger than its array), the compile into keys (row names normalised, the
// default key and the bottle rack's key, "-" as 0, absent cells, columns without a header, rows
// without a name, a cell that is no number, the shelf keys), the collections' key sets with a
// test vocabulary, the pencil elements' two prices, the side panels' keys and SplitString.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {
namespace {

using Row = std::vector<Opt<std::string>>;

// Drives a price router from raw sheet cells to the prices looked up by key, with a fresh fixture
// for every TEST_F. The constructor attaches the router to a scene object and gives it a small
// vocabulary, since the collection rules recognise module systems by those words. A test then sets
// the header lists and grids, runs the compile or calls one of the Add methods directly, and reads
// the shared price table back through Keys and Price. Headers, grids and words must be in place
// before the compile, which rebuilds the table from them. Log checks cover cells and sizes the
// router refuses without stopping.
class NrxSheetsTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so the world already exists when the scene
  // object is created and the log is already capturing.
  NrxSheetsTest() {
    router = engine::SceneObject::Create("NrxЛисты")->AddComponent<PriceReaderNrxUpdater3>();
    NrxWords& w = *router->words;
    w.brenna = "брена";
    w.pallith = "паллит";
    w.ostrel = "острел";
    w.dunmere = "данмир";
    w.tamsk = "тамск";
    w.fyrn = "фирн";
    // Four decors, so one Tamsk price fans out into four keys, one per decor. The expected lists
    // below depend on this count and on these spellings.
    w.stoneDecors = {"мрамор", "гранит а", "гранит б", "гранит в"};
    w.kimlo = "кимло";
    w.tusvel = "тусвел";
    w.ravko = "равко";
    w.kelvane = "келвейн";
    w.vornet = "ворнет";
    w.haskel = "хаскел";
    w.dulcan = "дулкан";
    w.dorvik = "дорвик";
    w.moonlight = "лунный";
    w.shelfOak = "дуб полочный";
  }
  // A router without a table gives an empty list. Sorting by bytes makes the expected lists
  // independent of the order in which the keys were entered.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    if (router->furnituresPrices)
      for (const auto& [key, price] : *router->furnituresPrices) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  // A missing key and a key priced 0 both read as 0 here, so a zero alone does not prove that a
  // key exists. Tests that need the difference also check Keys or contains.
  float Price(const std::string& key) const { return router->GetModulePriceByName(key); }

  // Declared before the router pointer and the log, so it is built first and destroyed last. The
  // fixture never deletes the router itself.
  engine::World world;
  PriceReaderNrxUpdater3* router = nullptr;
  testing_support::LogCapture log;
};

TEST_F(NrxSheetsTest, FillArraysReadsTheFlattenedGridsLeavingEmptyCellsOut) {
  // The length gives x rows of y columns and the cells run row by row, so cell [r][c] is entry r *
  // y + c. With y = 3, [1][1] is entry 4, "b", and [1][2] is entry 5, the empty text that becomes
  // an absent cell.
  router->FillArrays(R"({"stringArray":["", "шн 600", "100", "a", "b", ""],
                         "stringArrayLength":{"x":2,"y":3},
                         "highModulesArray":["x"], "highModulesArrayLength":{"x":2,"y":2},
                         "countertopArray":[], "countertopArrayLength":{"x":0,"y":0},
                         "kitchenArray":[], "kitchenArrayLength":{"x":0,"y":0}})");
  ASSERT_TRUE(router->stringArray);
  ASSERT_EQ(router->stringArray->size(), 2u);
  EXPECT_FALSE((*router->stringArray)[0][0]);
  EXPECT_EQ((*router->stringArray)[0][1], "шн 600");
  EXPECT_EQ((*router->stringArray)[1][1], "b");
  EXPECT_FALSE((*router->stringArray)[1][2]);
  // The grid keeps its claimed 2 by 2 shape although one cell was given; the other three stay
  // absent and the mismatch is only logged.
  ASSERT_TRUE(router->highModules);
  EXPECT_EQ((*router->highModules)[0][0], "x");
  EXPECT_FALSE((*router->highModules)[1][1]) << "only the cells the array holds";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "claims 4 cells and holds 1"));
  const auto before = router->stringArray;
  router->FillArrays("{broken");
  EXPECT_EQ(router->stringArray, before) << "a text that does not read changes nothing";
}

TEST_F(NrxSheetsTest, TheCompileNormalisesNamesAndTakesEveryCellThatIsAPrice) {
  // Header positions are grid column numbers. Columns 0 and 1 carry no prices, so their headers
  // are blank, and "Арна" prices column 2. The end-facade list has one more blank because its
  // prices start at column 3.
  router->moduleSystemsStandard = {"", "", "Арна", "Лиора"};
  router->moduleSystemsTop = {"", "", "Арна"};
  router->moduleSystemsEndFacade = {"", "", "", "Арна", "Лиора"};
  // Seeded so that the check near the end can show that the compile drops keys it did not write.
  router->furnituresPrices = PriceTable{{"старый ключ", 1}};
  // The rows cover one rule apiece. " ШН 600* " loses its star while "ШН 600*300" gets a Cyrillic
  // "х" in its place; "99" stands in column 4, past the last header, and is dropped; the bracketed
  // text with a tab leaves the key; 777 has no row name; "дорого" is logged and gives no key, yet
  // the 400 beside it is still entered.
  router->stringArray = PriceReaderNrxUpdater3::Grid{
      Row{std::nullopt, std::string(" ШН 600* "), std::string("1200,4"), std::string("1300.5")},
      Row{std::nullopt, std::string("ШН 600*300"), std::string("-"), std::nullopt, std::string("99")},
      Row{std::nullopt, std::string("Шкаф 400 (фасад с\tстеклом)"), std::string("500")},
      Row{std::nullopt, std::string("бутылочница 2-х уровневая"), std::string("10"), std::string("20")},
      Row{std::nullopt, std::nullopt, std::string("777")},
      Row{std::nullopt, std::string("шв 400"), std::string("дорого"), std::string("400")},
  };
  router->highModules = PriceReaderNrxUpdater3::Grid{Row{std::nullopt, std::string("ВШ 600*"), std::string("2*00")}};
  // The name stands in column 0 here, and "ПН/ПНЯ М 400" is cut down to "400". An absent cell
  // under a header still makes a key priced 0, as "лиора торец 720" shows, whereas an absent cell
  // in the standard grid makes none.
  router->metaboxesArray = PriceReaderNrxUpdater3::Grid{
      Row{std::string("ПН/ПНЯ М 400"), std::nullopt, std::nullopt, std::nullopt, std::string("5-0")},
      Row{std::string("Торец 720"), std::nullopt, std::nullopt, std::string("330")}};
  // The double space collapses to one in the key. "Полка 800" has no price cell and so gets no
  // key.
  router->shelfArray = PriceReaderNrxUpdater3::Grid{Row{std::nullopt, std::string("Полка  600"), std::string("250")},
                                                    Row{std::nullopt, std::string("Полка 800")}};
  EXPECT_TRUE(router->ArrayToDictionary());
  // (Sorted by bytes; "шв 400" has no price in its first column.)
  EXPECT_EQ(Keys(), (std::vector<std::string>{"арна 400", "арна вш 600х", "арна торец 720", "арна шкаф 400",
                                              "арна шн 600", "арна шн 600х300", "бутылочница 2-х уровневая",
                                              "корпус универсальный дуб полочный полка 600", "лиора 400",
                                              "лиора торец 720", "лиора шв 400", "лиора шн 600"}));
  EXPECT_EQ(Price("арна шн 600"), 1200) << "a comma as the decimal mark, made whole";
  EXPECT_EQ(Price("лиора шн 600"), 1300) << "halves to even";
  EXPECT_EQ(Price("арна шн 600х300"), 0) << "\"-\" is 0";
  EXPECT_EQ(Price("бутылочница 2-х уровневая"), 20) << "one key for every such column, the last wins";
  EXPECT_EQ(Price("арна вш 600х"), 2000) << "a \"*\" inside the number is 0";
  EXPECT_EQ(Price("арна 400"), 0) << "an absent end-facade cell is 0";
  EXPECT_EQ(Price("лиора 400"), 0) << "a cell with \"-\" is 0";
  EXPECT_EQ(Price("арна торец 720"), 330);
  EXPECT_EQ(Price("лиора шв 400"), 400);
  EXPECT_EQ(Price("корпус универсальный дуб полочный полка 600"), 250);
  EXPECT_EQ(Price("старый ключ"), 0) << "the compile replaces the table";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "is no price: \"дорого\""));
  EXPECT_EQ(router->GetAllModulesPrice().size(), Keys().size());
}

TEST_F(NrxSheetsTest, TheCompiledCollectionColumnsHoldTheKeysEachCellEnteredByItselfGives) {
  router->moduleSystemsStandard = {"", "", "Тамск Фирн", "Брена Паллит", " Арна ", "Тусвел Белый", "Кимло", "Брена"};
  const std::vector<std::string> names = {" ШН 600* ", "бутылочница 2-х уровневая", "Шкаф 400 (фасад с\tстеклом)",
                                          "ВШ 300"};
  PriceReaderNrxUpdater3::Grid grid;
  for (std::size_t i = 0; i < names.size(); ++i) {
    Row row{std::nullopt, names[i]};
    // The value encodes its place: row 1, column 4 gives 204. No two cells are equal, so a price
    // taken from the wrong row or column breaks the comparison.
    for (std::size_t c = 2; c < router->moduleSystemsStandard.size(); ++c)
      row.push_back(std::to_string(100 * (i + 1) + c));
    grid.push_back(row);
  }
  router->stringArray = grid;
  ASSERT_TRUE(router->ArrayToDictionary());
  // A copy is needed, because the router's own table is emptied next and refilled through the
  // single-cell path.
  const PriceTable compiled = *router->furnituresPrices;
  // The same cells entered one by one, in the compile's order.
  router->furnituresPrices = PriceTable();
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t c = 2; c < router->moduleSystemsStandard.size(); ++c)
      router->AddStandardModulePrice(names[i], c, static_cast<float>(100 * (i + 1) + c));
  EXPECT_TRUE(compiled == *router->furnituresPrices);
  EXPECT_EQ(compiled.size(), router->furnituresPrices->size());
  EXPECT_NE(compiled.Find("бутылочница 2-х уровневая"), nullptr) << "the lone name of the column without a collection";
  // The header " Арна " keeps its trailing space and the joining space follows it, which leaves
  // two spaces inside the key.
  EXPECT_NE(compiled.Find("арна  шн 600"), nullptr) << "the key trimmed at its ends only";
  EXPECT_NE(compiled.Find("брена шн 600 данмир"), nullptr);
  EXPECT_NE(compiled.Find("тамск вш 300 гранит б"), nullptr);
}

TEST_F(NrxSheetsTest, RepeatedModuleSystemsAndLaterCompilesHoldTheKeysEachCellEnteredByItselfGives) {
  // Module systems under several columns (written alike or not), rows of one name in turn, a cell
  // that is no price and an absent one under a repeated module system; each compile after the
  // first takes over the storage of the keys it replaces, the last with fewer keys than before.
  router->moduleSystemsStandard = {"", "", "Брена Паллит", "Тамск Фирн", "брена паллит", "Арна", "Тамск Фирн",
                                   "Арна", "Бр"};
  // A second router serves as the reference. It needs the same words and headers, or its
  // collection rules would produce other keys.
  auto* single = engine::SceneObject::Create("NrxПоОдной")->AddComponent<PriceReaderNrxUpdater3>();
  single->words = router->words;
  single->moduleSystemsStandard = router->moduleSystemsStandard;
  struct Sheet {
    std::vector<std::string> names;
    int base;
  };
  // The first sheet names "ШН 600" twice, so its later row overrides the earlier one: "арна шн
  // 600" goes 105, 107, then 115, and stays there because row 1 has no cell in column 7. The bases
  // lie far enough apart that a price left over from an earlier sheet would show.
  const Sheet sheets[] = {
      {{"ШН 600", "ШН 600", "ВШ 300*", "бутылочница 2-х уровневая", "Шкаф 400 (фасад с\tстеклом)"}, 100},
      {{"ШН 600", "ВШ 300*", "ШН 800 с таким длинным именем, что его ключам мало прежней памяти", "ШН 900"}, 300},
      {{"ШН 400"}, 700},
  };
  const std::size_t columns = router->moduleSystemsStandard.size();
  for (const Sheet& sheet : sheets) {
    // Two fixed gaps recur in the sheets: row 0 has a word in column 6, the second "Тамск Фирн",
    // and row 1 has nothing in column 7, the second "Арна".
    auto cell = [&](std::size_t i, std::size_t c) -> Opt<std::string> {
      if (i == 0 && c == 6) return std::string("дорого");
      if (i == 1 && c == 7) return std::nullopt;
      return std::to_string(sheet.base + 10 * static_cast<int>(i) + static_cast<int>(c));
    };
    PriceReaderNrxUpdater3::Grid grid;
    for (std::size_t i = 0; i < sheet.names.size(); ++i) {
      Row row{std::nullopt, sheet.names[i]};
      for (std::size_t c = 2; c < columns; ++c) row.push_back(cell(i, c));
      grid.push_back(row);
    }
    router->stringArray = grid;
    ASSERT_TRUE(router->ArrayToDictionary()) << sheet.base;
    // The reference starts empty for every sheet; otherwise it would keep keys that the compile
    // has replaced.
    single->furnituresPrices = PriceTable();
    // Only texts made of digits are entered. This skips the absent cell and the word, on which
    // std::stof would throw.
    for (std::size_t i = 0; i < sheet.names.size(); ++i)
      for (std::size_t c = 2; c < columns; ++c)
        if (const Opt<std::string> text = cell(i, c); text && text->find_first_not_of("0123456789") == std::string::npos)
          single->AddStandardModulePrice(sheet.names[i], c, std::stof(*text));
    EXPECT_TRUE(*router->furnituresPrices == *single->furnituresPrices) << sheet.base;
    EXPECT_EQ(router->furnituresPrices->size(), single->furnituresPrices->size()) << sheet.base;
  }
  // Columns 2 and 4 differ only in case and share their keys, so 702 is overwritten by 700 + 4.
  EXPECT_EQ(Price("брена шн 400 паллит"), 704) << "the later column of the module system";
  EXPECT_EQ(Price("тамск шн 400 мрамор"), 703) << "the cell that is no price leaves the earlier column's";
  // "Бр" is only the beginning of "брена" and must be treated as a module system of its own, with
  // the plain key from column 8.
  EXPECT_EQ(Price("бр шн 400"), 708);
  EXPECT_EQ(Price("брена шн 600 паллит"), 0) << "the last compile replaced the keys before it";
}

TEST_F(NrxSheetsTest, TheCollectionsKeySets) {
  // One call gives five keys: "тамск" with each of the four decors, and "фирн" without a decor.
  router->AddTamskOrFyrnPrice("тамск фирн", "шн 600", 10);
  router->AddKimloOrTusvelPrice("кимло", "шн 600", 20);
  // The second word decides the keys. "равко" yields one key per collection name, while "белый"
  // keeps "тусвел" in front and yields a key for "белый" and another for "келвейн".
  router->AddKimloOrTusvelPrice("тусвел равко", "шв 400", 30);
  router->AddKimloOrTusvelPrice("тусвел белый", "шв 800", 40);
  router->AddBrennaPrice("брена паллит", "шн 500", 50);
  router->AddBrennaPrice("брена", "шн 300", 60);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"брена шн 300", "брена шн 500 данмир", "брена шн 500 острел",
                                              "брена шн 500 паллит", "равко шв 400", "тамск шн 600 гранит а",
                                              "тамск шн 600 гранит б", "тамск шн 600 гранит в",
                                              "тамск шн 600 мрамор", "тусвел шв 400", "тусвел шв 800 белый",
                                              "тусвел шв 800 келвейн", "фирн шн 600"}));
}

TEST_F(NrxSheetsTest, APencilElementHasItsTwoPricesUnderItsKeys) {
  router->moduleSystemsTop = {"брена Паллит", "Лиора"};
  // The second argument is an index into moduleSystemsTop, which has no leading blanks here. The
  // first price goes under the plain keys and the second under the same keys with "#1" added.
  router->AddPencilModulePrice("П 400*2100 ", 0, std::string("1000"), std::string("1100"));
  router->AddPencilModulePrice("П 600", 1, std::string("700"), std::nullopt);
  router->AddPencilModulePrice("П 800", 1, std::nullopt, std::string("5"));
  EXPECT_EQ(Price("брена брена паллит п 400х2100 острел"), 1000);
  EXPECT_EQ(Price("брена брена паллит п 400х2100 данмир#1"), 1100);
  EXPECT_EQ(Price("брена паллит п 400х2100"), 1000);
  EXPECT_EQ(Price("лиора п 600"), 700);
  // The absent second price is stored as 0, and the contains check that follows tells this from a
  // missing key.
  EXPECT_EQ(Price("лиора п 600#1"), 0);
  EXPECT_TRUE(router->furnituresPrices->contains("лиора п 600#1"));
  EXPECT_FALSE(router->furnituresPrices->contains("лиора п 800")) << "no first price, no plain key";
}

TEST_F(NrxSheetsTest, SidePanelsMoveToTheCollectionThatPricesThem) {
  router->furnituresPrices = PriceTable{{"тамск уб для пеналов (боковина пеналов) белый", 100},
                                        {"дулкан уб для пеналов (боковина пеналов) лунный", 200},
                                        {"дорвик уб для пеналов (боковина пеналов) серый", 300},
                                        {"дорвик уб для антресоли анп", 400}};
  // Filled by the calls with the key they report, so it has to be read before the next call
  // overwrites it.
  std::string name;
  EXPECT_EQ(router->UBPriceForPenal("Ворнет", "Белый", name), 100);
  EXPECT_EQ(name, "тамск уб для пеналов (боковина пеналов) белый");
  // "хаскел" has no panels of its own in the table: the colour "лунный" leads to "дулкан", and
  // "серый" to "дорвик".
  EXPECT_EQ(router->UBPriceForPenal("хаскел", "лунный", name), 200);
  EXPECT_EQ(router->UBPriceForPenal("хаскел", "серый", name), 300);
  EXPECT_EQ(router->UBPriceForPenal("арна", "серый", name), 0);
  EXPECT_EQ(name, "арна уб для пеналов (боковина пеналов)") << "a colour no step takes is not in the key";
  // With special colours on and none listed, the key loses its colour; the reported key keeps it.
  router->isSpecificColors = true;
  EXPECT_EQ(router->UBPriceForPenal("хаскел", "серый", name), 0);
  EXPECT_EQ(name, "дорвик уб для пеналов (боковина пеналов)");
  // The price is found under the key without a colour, the only one the table has for this panel,
  // while the reported name still ends in "серый".
  EXPECT_EQ(router->UBPriceForANP("Хаскел", "Серый", name), 400);
  EXPECT_EQ(name, "дорвик уб для антресоли анп серый");
  // The collection is listed with a capital letter and still matches the lower-case key.
  router->spicialColorsEndFacades = {{"Дорвик", {"серый"}}};
  EXPECT_EQ(router->UBPriceForPenal("хаскел", "серый", name), 300) << "a listed colour stays";
  // An empty colour removes nothing.
  EXPECT_EQ(router->UBPriceForPenal("ворнет", "", name), 0);
}

TEST(NrxSplitStringTest, TheFirstWordWithASlashGivesTwoTexts) {
  // Only the first word with a slash is split; "a/b" stays whole in both texts. A text without a
  // slash gives no pair, so the result must be tested before it is read.
  const auto split = PriceReaderNrxUpdater3::SplitString("шкаф шн/шв 600 a/b");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->first, "шкаф шн 600 a/b");
  EXPECT_EQ(split->second, "шкаф шв 600 a/b");
  EXPECT_FALSE(PriceReaderNrxUpdater3::SplitString("шкаф шн 600"));
}

}  // namespace
}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

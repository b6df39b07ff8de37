// The Nrx price-list records: the length of a tabletop size text and its format error, the exact
// and the nearest size of a grid (ascending, descending, unsorted, one size, absent), the choice
// of the grid by thickness, cornices and metal supports matched in opposite directions, the
// default plastic socle, the penals' upper table by the letter "м", Fiska, Fiska 16/20 and Kavi
// 2.0 look-ups, the ready-made sets' dispatch by collection word, the sheet-configuration
// defaults and the JSON forms (defaults kept for missing members, null made absent, order kept; the
// text read straight as its parsed tree reads, repeated members and refusals alike).

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Json.h"
#include "prices/factories/nrx/NrxRecords.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {
namespace {

using router_kit::Json;
using router_kit::PriceRuleError;

// The two lists pair by position, so sizes[i] costs prices[i]. Nothing here checks that they are
// equally long, and one test passes unequal lists on purpose. titleSize keeps its default, so
// tests that search by thickness set it afterwards.
NRXTableTop Grid(std::vector<std::string> sizes, std::vector<float> prices) {
  NRXTableTop grid;
  grid.sizes = std::move(sizes);
  grid.prices = std::move(prices);
  return grid;
}

/* TABLETOPS */

TEST(NrxTabletopTest, SimpleSizeReadsTheLengthOfASizeText) {
  // Digits are taken as one whole run that must stand alone. In "3,05 3000 / Столешница" the
  // leading "3,05" and the words after the slash drop out and leave 3000, and in "4200*600" only
  // the part before the star counts. An absent text is no error and gives 0.
  const std::vector<std::tuple<std::optional<std::string>, int>> cases = {
      {"3000", 3000},
      {" 2400 мм", 2400},
      {"Длина (мм) 1800,", 1800},
      {"4200*600", 4200},
      {"3,05 3000 / Столешница", 3000},
      {"-12", -12},
      {"+7 ", 7},
      {std::nullopt, 0},
  };
  for (const auto& [text, length] : cases) {
    EXPECT_EQ(NRXTableTop::GetSimpleSize(text), length) << text.value_or("(absent)");
  }
  // What is left is no integer: the format error the price request's guard catches.
  for (const char* bad : {"", "мм", "30 00", "+ 7", "1.5", "ёлка 300", "3000x600", "12ab"})
    EXPECT_THROW(NRXTableTop::GetSimpleSize(std::string(bad)), PriceRuleError) << bad;
}

// Between two neighbours the smaller distance wins: 740 in the descending grid lies 60 from 800
// and 40 from 700, so 700 at price 2 is taken. At 650 in the ascending grid both are 50 away and
// the tie goes to 600. Outside the grid the nearer end is used, so there is no upper or lower
// limit on the width.
TEST(NrxTabletopTest, ApproximateSizeTakesTheNearestNeighbourOrTheNearerEnd) {
  const NRXTableTop up = Grid({"600", "700", "800"}, {1, 2, 3});
  const NRXTableTop down = Grid({"800", "700", "600"}, {1, 2, 3});
  const NRXTableTop wide = Grid({"3000", "2000", "600"}, {1, 2, 3});
  // With one size there is no pair to bracket the width, so the sole row answers both 10 and
  // 99999. The size handed back is the row's own text with its unit, not the number read from it.
  const NRXTableTop one = Grid({"1200 мм"}, {9});
  // Each case holds the grid, the asked width, the expected price and the expected size text. The
  // grids are held by pointer, so they must outlive this list.
  const std::vector<std::tuple<const NRXTableTop*, float, float, std::string>> cases = {
      {&up, 700, 2, "700"},  {&up, 640, 1, "600"}, {&up, 650, 1, "600"}, {&up, 760, 3, "800"},
      {&up, 500, 1, "600"},  {&up, 900, 3, "800"}, {&down, 900, 1, "800"}, {&down, 500, 3, "600"},
      {&down, 740, 2, "700"}, {&wide, 500, 3, "600"}, {&one, 10, 9, "1200 мм"}, {&one, 99999, 9, "1200 мм"},
  };
  // Both overloads run on each case, so the one without the size output has to choose the same row
  // as the one with it.
  for (const auto& [grid, width, price, size] : cases) {
    std::string chosen;
    EXPECT_EQ(grid->GetPriceByApproximateSize(width, chosen), price) << width;
    EXPECT_EQ(chosen, size) << width;
    EXPECT_EQ(grid->GetPriceByApproximateSize(width), price) << width;
  }
  // A grid that is not sorted: the first bracketing pair decides.
  EXPECT_EQ(Grid({"600", "900", "700", "800"}, {1, 2, 3, 4}).GetPriceByApproximateSize(780), 2);
  // A size text that is no length ends the look-up with its error; an absent grid finds nothing.
  EXPECT_THROW(Grid({"600", "длина"}, {1, 2}).GetPriceByApproximateSize(650), PriceRuleError);
  // 700 picks the second size, whose index has no price. The look-up has to raise the price error
  // there and not read past the end of the shorter list.
  EXPECT_THROW(Grid({"600", "700"}, {1}).GetPriceByApproximateSize(700), PriceRuleError) << "a size without price";
  // The text starts as "old" so that the check below shows the call overwrites it even when
  // nothing is found. A caller therefore never sees the size of an earlier look-up.
  std::string chosen = "old";
  EXPECT_EQ(NRXTableTop().GetPriceByApproximateSize(700, chosen), 0);
  EXPECT_EQ(chosen, "");
}

TEST(NrxTabletopTest, ExactSizeStripsLettersButKeepsBlanksAndCommas) {
  // Row order is part of the test, because the first match wins. "600*30001" also contains the
  // digits 3000, yet asking for 3000 gives price 1 since "(3000)" comes earlier. In the same way
  // 900 in corner mode stops at "Угловая 900" before it reaches the last row.
  const NRXTableTop grid = Grid({"(3000)", "3000 мм", "2400,", "1800", "600*30001", "Угловая 900", "3,05 900(ск)"},
                                {1, 2, 3, 4, 5, 6, 7});
  // Each case holds the asked size, the corner flag, the expected price and the expected size
  // text. A miss is -1 here, while the approximate look-up reports 0 for an absent grid, so
  // callers can't test both results in the same way.
  const std::vector<std::tuple<int, bool, float, std::string>> cases = {
      {3000, false, 1, "(3000)"},       // letters and parentheses stripped
      {2400, false, -1, ""},            // the comma stays: no match
      {1800, false, 4, "1800"},
      {3000, true, 1, "(3000)"},        // corner: stripped characters and the digits within
      {300, true, 1, "(3000)"},         //   anywhere in what is left
      {1800, true, -1, ""},             // digits only never match in corner mode
      {900, true, 6, "Угловая 900"},    // "3,05" never matches in corner mode
      {30001, false, 5, "600*30001"},   // with "*", the digits anywhere
      {600, false, 5, "600*30001"},
      {5, false, -1, ""},
  };
  // The name is seeded with "old" on each pass, so the cases that expect -1 also show that a miss
  // clears it.
  for (const auto& [size, corner, price, name] : cases) {
    std::string sizeName = "old";
    EXPECT_EQ(grid.GetPriceBySize(size, sizeName, corner), price) << size << " " << corner;
    EXPECT_EQ(sizeName, name) << size << " " << corner;
  }
  std::string none;
  // A grid with no size list gives the same -1 as a size that isn't in the list.
  EXPECT_EQ(NRXTableTop().GetPriceBySize(600, none, false), -1);
}

TEST(NrxTabletopTest, TheGridOfAThicknessIsTheFirstOrTheSecondNeverTheList) {
  NRXTableTopParsing section;
  // A fresh section has neither a first nor a second grid, and the search must cope with both
  // being absent.
  EXPECT_EQ(section.FindTableTopByTitleSize(26), nullptr);
  NRXTableTop listed;
  listed.titleSize = 40;
  // The thickness 40 exists only in this list. The last search below expects null for it, which
  // shows that the list isn't consulted.
  section.tableTops = std::vector<NRXTableTop>{listed};
  section.firstTableTop = Grid({"600"}, {1});
  section.firstTableTop->titleSize = 26;
  section.secondTableTop = Grid({"600"}, {2});
  section.secondTableTop->titleSize = 26;
  // Both grids carry the thickness 26 at this point, so the first one takes precedence. The result
  // points into the section itself and isn't a copy, so it is only good while that grid stays in
  // place.
  EXPECT_EQ(section.FindTableTopByTitleSize(26), &*section.firstTableTop);
  section.secondTableTop->titleSize = 38;
  // Changing titleSize is enough to make the second grid reachable, since the search reads the
  // current value on each call.
  EXPECT_EQ(section.FindTableTopByTitleSize(38), &*section.secondTableTop);
  EXPECT_EQ(section.FindTableTopByTitleSize(40), nullptr);
  // The sheet rows move up one; the cells stay.
  section.RowShift();
  const NRXTableTopParsingConfig& c = *section.config;
  // The eight row numbers each drop by one from their defaults: 4 to 3, 18 to 17, 21 to 20 and 118
  // to 117. The four cell numbers stay 0, 1, 0, 1. RowShift changes the stored configuration, so a
  // second call would move the rows again.
  EXPECT_EQ(std::vector<int>({c.beginFirstPartSizeRow, c.endFirstPartSizeRow, c.beginFirstPartPriceRow,
                              c.endFirstPartPriceRow, c.beginSecondPartSizeRow, c.endSecondPartSizeRow,
                              c.beginSecondPartPriceRow, c.endSecondPartPriceRow, c.firstPartSizeCell,
                              c.firstPartPriceCell, c.secondPartSizeCell, c.secondPartPriceCell}),
            std::vector<int>({3, 17, 3, 17, 20, 117, 20, 117, 0, 1, 0, 1}));
}

/* CORNICES, SUPPORTS, SOCLES, PENALS */

TEST(NrxPartsTest, CornicesAndSupportsMatchInOppositeDirections) {
  NRXPriceCornicesParsing cornices;
  EXPECT_EQ(cornices.GetPriceByName("карниз"), -1) << "an absent list finds nothing";
  // The third row has no name. It must be passed over, which is why "багет" below gives -1 and not
  // 300.
  cornices.cornices = std::vector<NRXCornice>{{100, std::string("Карниз")}, {200, std::string("карниз прямой")},
                                              {300, std::nullopt}};
  // The asked text contains both "карниз" and "карниз прямой", but the earlier row wins over the
  // longer match. Putting the general name after the specific one would change the price from 100
  // to 200.
  EXPECT_EQ(cornices.GetPriceByName("  КАРНИЗ прямой 2м "), 100) << "the first name the asked one contains";
  EXPECT_EQ(cornices.GetPriceByName("багет"), -1);
  // A name of blanks is trimmed to nothing, and every text contains the empty text. Such a row
  // hides all rows after it, unlike a row whose name is absent.
  cornices.cornices->insert(cornices.cornices->begin(), NRXCornice{50, std::string("  ")});
  EXPECT_EQ(cornices.GetPriceByName("багет"), 50) << "an empty name matches every asked name";

  NRXPriceMetalPropParsing props;
  EXPECT_EQ(props.GetMetalPropByName("опора"), nullptr);
  // Here the row's name has to contain the asked text, the reverse of the cornices. "опора хром
  // 100" is longer than the name "опора хром" and so finds nothing, while the cornice rule would
  // have accepted it. A miss gives null from the record search and 0 from the price search, not
  // -1.
  props.metalProps = std::vector<NRXMetalProp>{{10, std::string("Опора металлическая 100")},
                                               {20, std::string("опора хром")}};
  EXPECT_EQ(props.GetMetalPropPriceByName("ХРОМ"), 20) << "a part of its own name";
  EXPECT_EQ(props.GetMetalPropPriceByName(""), 10) << "an empty name finds the first";
  EXPECT_EQ(props.GetMetalPropPriceByName("опора хром 100"), 0);

  NRXSocleParsing socles;
  EXPECT_EQ(socles.GetDefaultPlasticSocle(), nullptr);
  // The first row holds a 4 but isn't plastic, so it is skipped. The second is plastic, written in
  // capitals, and its 140 contains a 4. It wins over the third row, which has exactly 4, because
  // it comes first.
  socles.socles = std::vector<NRXSocle>{{1, std::string("Цоколь алюминиевый 4 м"), std::string("4")},
                                        {2, std::string("Цоколь ПЛАСТИКОВЫЙ 140"), std::string("140")},
                                        {3, std::string("цоколь пластиковый 4"), std::string("4")}};
  // ASSERT ends the test on a null result, so the next line never follows a null pointer.
  ASSERT_NE(socles.GetDefaultPlasticSocle(), nullptr);
  EXPECT_EQ(socles.GetDefaultPlasticSocle()->price, 2) << "140 holds the 4 too";
}

// The three penals separate the cases: a name with "м", a name without it, and a name with "м"
// whose upper table is absent. Each of the first two carries different prices in both upper
// tables, so reading the wrong one shows up at once.
TEST(NrxPartsTest, APenalsUpperTableDependsOnTheLetterM) {
  NrxPenalParsing section;
  NrxPenal drawers;
  drawers.moduleName = "ПМ 600";
  drawers.kitchenPricesForFacadeUp = PriceTable{{"Арна белый", 100}, {"арна", 110}};
  // This is the decoy for a name with "м". A look-up that chose the open-module table would return
  // 1 instead of 110.
  drawers.facadeUpPricesForOpenModules = PriceTable{{"арна", 1}};
  drawers.kitchenPricesForFacadeDown = PriceTable{{"белый Арна", 200}, {"арна", 210}};
  drawers.facadesPrices = PriceTable{{"Фасад 600", 70}};
  NrxPenal open;
  open.moduleName = "П 400";
  // Here the roles are swapped. "П 400" has no "м", so this 5 must be ignored and the 50 of the
  // open-module table returned.
  open.kitchenPricesForFacadeUp = PriceTable{{"арна", 5}};
  open.facadeUpPricesForOpenModules = PriceTable{{"Арна", 50}};
  NrxPenal bare;
  bare.moduleName = "Пенал Маленький";  // "м" inside a word
  section.penals = std::vector<NrxPenal>{drawers, open, bare};

  EXPECT_EQ(section.GetPenalByName("пм 600"), &(*section.penals)[0]);
  EXPECT_EQ(section.GetPenalByName(" пм 600"), nullptr) << "no trimming";
  const NrxPenal& d = (*section.penals)[0];
  // By kitchen name alone the whole key must match, ignoring case. "Арна белый" comes first but
  // only contains the name, so the price is 110 and not 100.
  EXPECT_EQ(d.GetFacadeUpPriceByKitchenName("АРНА"), 110);
  EXPECT_EQ(d.GetFacadeDownPriceByKitchenName("арна"), 210);
  // With a colour, a key qualifies when it contains both words. "Арна белый" in the upper table
  // and "белый Арна" in the lower one both match, and the plain "арна" key does not.
  EXPECT_EQ(d.GetFacadeUpPriceByKitchenNameAndColor("арна", "белый"), 100) << "both, in any order";
  EXPECT_EQ(d.GetFacadeDownPriceByKitchenNameAndColor("арна", "белый"), 200);
  EXPECT_EQ(d.GetFacadeUpPriceByKitchenNameAndColor("арна", ""), 100) << "an empty colour: the first with the kitchen";
  EXPECT_EQ(d.GetFacadePriceByName("фасад 600"), 70);
  EXPECT_EQ((*section.penals)[1].GetFacadeUpPriceByKitchenName("арна"), 50);
  EXPECT_EQ((*section.penals)[2].GetFacadeUpPriceByKitchenName("арна"), 0) << "no upper table: 0";
  EXPECT_EQ((*section.penals)[2].GetFacadePriceByName("фасад"), 0);

  // The copy is partial: it carries the module name and the two kitchen tables but leaves
  // facadesPrices absent, although the source has it. Code that needs facade prices must go back
  // to the source.
  const NrxPenal copy = NrxPenal::CopyOf(d);
  EXPECT_EQ(copy.moduleName, d.moduleName);
  EXPECT_EQ(copy.kitchenPricesForFacadeUp, d.kitchenPricesForFacadeUp);
  EXPECT_EQ(copy.kitchenPricesForFacadeDown, d.kitchenPricesForFacadeDown);
  EXPECT_FALSE(copy.facadesPrices.has_value());
  EXPECT_FALSE(NrxPenal::CopyOf(bare).kitchenPricesForFacadeUp.has_value());
  // The lower table is present in the copy even though this test never filled it, whereas the
  // upper one is absent. The two tables differ in this, so code can't treat them alike.
  EXPECT_TRUE(NrxPenal::CopyOf(bare).kitchenPricesForFacadeDown.has_value());
}

TEST(NrxPartsTest, RowsOfAnyScriptMatchByTheirLowerCaseAndARowChangedMatchesAsItIsNow) {
  // Greek capitals: the last sigma lowers to its final form, by its place in the word.
  const std::string greek = "ΟΔΟΣ";
  NrxPenalParsing section;
  NrxPenal first, second;
  first.moduleName = "ПМ " + greek;
  first.facadesPrices = PriceTable{{"Фасад " + greek, 10}, {"ФАСАД 600", 20}};
  second.moduleName = "Пм 600";
  section.penals = std::vector<NrxPenal>{first, second};
  // These addresses stay valid because the vector isn't resized afterwards. Later steps only
  // change a member of an element in place.
  const NrxPenal* penals = section.penals->data();
  // The asked name is already in lower case and must equal the lower-case form of the row. This
  // holds only if both sides give the last sigma the same form.
  EXPECT_EQ(section.GetPenalByName(router_kit::Lower("пм " + greek)), &penals[0]);
  EXPECT_EQ(section.GetPenalByName("ПМ " + greek), &penals[0]);
  EXPECT_EQ(section.GetPenalByName("пм 600"), &penals[1]);
  EXPECT_EQ(penals[0].GetFacadePriceByName("фасад " + greek), 10);
  EXPECT_EQ(penals[0].GetFacadePriceByName("фасад 600"), 20);
  (*section.penals)[1].moduleName = "ПМ 700";
  // The row was renamed after earlier searches had run. The old name must stop matching, so any
  // lower-case names kept between calls would have to follow such a change.
  EXPECT_EQ(section.GetPenalByName("пм 600"), nullptr);
  EXPECT_EQ(section.GetPenalByName("пм 700"), &penals[1]);

  NRXPriceCornicesParsing cornices;
  cornices.cornices = std::vector<NRXCornice>{{100, " Карниз " + greek + " "}, {200, std::string("Карниз")}};
  // Blanks around the row's name are trimmed before the comparison, and the extra " 2м" in the
  // asked text does no harm.
  EXPECT_EQ(cornices.GetPriceByName("карниз " + router_kit::Lower(greek) + " 2м"), 100);
  (*cornices.cornices)[0].name = "Карниз ΑΛΦΑ";
  // After the rename the first row no longer fits, so the search moves on to the plain "Карниз"
  // and its 200.
  EXPECT_EQ(cornices.GetPriceByName("карниз " + router_kit::Lower(greek) + " 2м"), 200);

  FiskaNRXParsing fiska;
  FiskaNRXModule m;
  m.corpusName = "Корпус " + greek;
  m.facadeName = "Фасад " + greek + " 600";
  fiska.modules = std::vector<FiskaNRXModule>{m};
  EXPECT_NE(fiska.GetFiskaNRXModuleByCorpusName("корпус " + greek), nullptr);
  // The asked word is one word out of the middle of the facade name. Its sigma still ends a word
  // in both texts, so both lower to the same form.
  EXPECT_NE(fiska.GetFiskaNRXModuleByFacadeName(greek), nullptr);
  EXPECT_NE(fiska.GetFiskaNRXModuleByFacadeNameAndCorpusName(greek, "КОРПУС"), nullptr);
}

/* FISKA, KAVI 2.0, READY-MADE SETS */

TEST(NrxCollectionsTest, FiskaKaviAndTheSixteenTwentyLayout) {
  FiskaNRXParsing fiska;
  FiskaNRXModule m;
  m.corpusName = "Корпус ШН 600";
  m.facadeName = "Фасад Фиска 600";
  m.colorPricePairs = PriceTable{{"Дуб Светлый", 300}, {"дуб", 200}};
  fiska.modules = std::vector<FiskaNRXModule>{m};
  // The corpus name alone must match as a whole, ignoring case, so "шн 600" below finds nothing.
  // The facade name needs only to contain the asked text.
  EXPECT_NE(fiska.GetFiskaNRXModuleByCorpusName("корпус шн 600"), nullptr);
  EXPECT_EQ(fiska.GetFiskaNRXModuleByCorpusName("шн 600"), nullptr);
  EXPECT_NE(fiska.GetFiskaNRXModuleByFacadeName("ФИСКА"), nullptr);
  // In the combined search both names match by containing, so "шн" is enough here although it
  // isn't enough in the search by corpus alone.
  EXPECT_NE(fiska.GetFiskaNRXModuleByFacadeNameAndCorpusName("фиска", "шн"), nullptr);
  EXPECT_EQ(fiska.GetFiskaNRXModuleByFacadeNameAndCorpusName("фиска", "шв"), nullptr);
  // The first colour that contains the asked one wins: "Дуб Светлый" at 300 comes before the exact
  // "дуб" at 200. This differs from the penals' kitchen name, where the whole key must match.
  EXPECT_EQ(m.GetPriceByColor("ДУБ"), 300);
  // The second colour table was never filled, and the price is then 0.
  EXPECT_EQ(m.GetPriceBySecondColor("дуб"), 0);

  FiskaNrx1620Parsing layout;
  FiskaNrx1620 row;
  row.fiskaPostfix = "Н16";
  row.facadeUpColorPricePairs = PriceTable{{"белый", 10}};
  row.facadeDownColorPricePairs = PriceTable{{"Белый", 20}};
  FiskaNrx1620 nameless;
  // The row without a postfix is placed first, so the search has to step over an absent value to
  // reach the second row.
  layout.modules = std::vector<FiskaNrx1620>{nameless, row};
  EXPECT_EQ(layout.GetModuleByPostfix("н16"), nullptr) << "case-sensitive";
  ASSERT_EQ(layout.GetModuleByPostfix("Н16"), &(*layout.modules)[1]);
  EXPECT_EQ(row.GetFacadeUpPriceByColor("белый"), 10);
  EXPECT_EQ(row.GetFacadeDownPriceByColor("белый"), 0) << "an exact map key";

  NRXKavi20Parsing kavi;
  kavi.modules = std::vector<NRXKavi20>{{std::string("Тумба"), std::string(" Тумба "), std::string("Белый"),
                                         std::string("600"), 999}};
  // Case and the blank before the asked colour are both ignored. Name and colour must fit
  // together, as the next check shows with another colour.
  ASSERT_NE(kavi.FindModule("тумба", " белый"), nullptr);
  EXPECT_EQ(kavi.FindModule("тумба", "серый"), nullptr);
}

TEST(NrxCollectionsTest, ReadyMadeSetsDispatchOnTheExactCollectionWord) {
  NRXComplexParsing sets;
  NRXComplexSimpleModule nuvra;
  nuvra.name = "Гостиная";
  nuvra.color = "Белый";
  nuvra.price = 100;
  sets.nuvraModules->push_back(nuvra);
  // The same record goes into a second collection with only its price changed. Since name and
  // colour are equal, the price alone tells which collection was searched.
  nuvra.price = 200;
  sets.kaviModules->push_back(nuvra);
  NRXComplexExtendModule wenzo;
  wenzo.name = "Стенка";
  wenzo.color = "белый";
  wenzo.price = 1;
  NRXComplexSimpleModule corpus;
  corpus.color = "Дуб";
  wenzo.corpuses->push_back(corpus);
  corpus.color = "Венге";
  wenzo.corpuses->push_back(corpus);
  NRXComplexSimpleModule facade;
  facade.name = "Фасад";
  facade.color = "Белый";
  wenzo.facades->push_back(facade);
  sets.wenzoLivingRooms->push_back(wenzo);
  // A second set with the same name but another colour and price 2 follows the first. The search
  // by name returns price 1, so later sets of the same name can't be reached through it.
  wenzo.color = "серый";
  wenzo.price = 2;
  sets.wenzoLivingRooms->push_back(wenzo);

  NrxCollectionWords words;
  // Only this word is replaced and the others keep their defaults, under which "kavi" is still
  // recognised.
  words.nuvra = "нувра";
  // The collection word is trimmed and compared without case, but as a whole: " НУВРА " is
  // accepted and "нувра 2" is not.
  EXPECT_EQ(sets.FindSimpleModule(" НУВРА ", "гостиная", "белый", words)->price, 100);
  EXPECT_EQ(sets.FindSimpleModule("kavi", "гостиная", "белый", words)->price, 200);
  EXPECT_EQ(sets.FindSimpleModule("нувра 2", "гостиная", "белый", words), nullptr) << "no containing";
  EXPECT_EQ(sets.FindSimpleModule("", "гостиная", "белый", words), nullptr);
  EXPECT_EQ(sets.FindExtendedModule("Wenzo", "стенка")->price, 1) << "the colour is not compared";
  EXPECT_EQ(sets.FindExtendedModule("jubra", "стенка"), nullptr);
  const NRXComplexExtendModule& found = *sets.FindWenzoModule("СТЕНКА");
  // Without a colour the first corpus is returned, in the order in which they were added. With a
  // colour, blanks and case are ignored.
  EXPECT_EQ(found.FindCorpus()->color, "Дуб");
  EXPECT_EQ(found.FindCorpus(" венге")->color, "Венге");
  EXPECT_NE(found.FindFacade("фасад"), nullptr);
  EXPECT_NE(found.FindFacade("фасад", "белый"), nullptr);
  EXPECT_EQ(found.FindFacade("фасад", "серый"), nullptr);
  EXPECT_EQ(NRXComplexExtendModule().FindCorpus(), nullptr);
  EXPECT_EQ(sets.FindZoltryModule("гостиная", "белый"), nullptr);
}

/* DEFAULTS AND JSON FORMS */

TEST(NrxRecordsJsonTest, SheetConfigurationsHaveTheirDefaults) {
  const NRXMainSheetParseConfig main;
  // The values come in groups of begin row, highest row and end row. In each group the end lies
  // below the highest row, for example 113 under 140 and 188 under 210. A changed default has to
  // be changed here too.
  EXPECT_EQ(std::vector<int>({main.m700BeginRow, main.m700MaxRowNumber, main.m700EndRow, main.m900BeginRow,
                              main.m900MaxRowNumber, main.m900EndRow, main.endFacadesBeginRow,
                              main.endFacadesMaxRowNumber, main.endFacadesEndRow, main.shelfBeginRow,
                              main.shelfMaxRowNumber, main.shelfEndRow}),
            std::vector<int>({3, 140, 113, 116, 170, 156, 160, 190, 169, 173, 210, 188}));
  const NRXValidateMainSheetConfig valid;
  EXPECT_EQ(std::vector<int>({valid.m700HeaderRow, valid.m700CorpusCell, valid.m700DulcanCell, valid.m700FyrnCell,
                              valid.m700RavkoCell, valid.m700PemmitOrLomvey, valid.m700CountColumns1,
                              valid.m700CountColumns2}),
            std::vector<int>({2, 2, 4, 4, 9, 11, 18, 21}));
  const NRXPriceReaderFirstSheetConfig first;
  EXPECT_EQ(std::vector<int>({first.beginStandardRow, first.endStandardRow, first.beginStandardCell,
                              first.endStandardCell, first.beginHighRow, first.endnHighRow, first.beginHighCell,
                              first.endnHighCell, first.beginComplectsRow, first.endComplectsRow}),
            std::vector<int>({3, 69, 0, 21, 72, 98, 0, 17, 0, 0}));
  const Json config = WriteValue(NRXTableTopParsingConfig());
  std::vector<std::string> members;
  // Each member becomes a "key=value" text in a list, so the comparison below checks the order of
  // the members as well as their values. These are the rows before RowShift.
  for (const auto& [key, value] : config.items()) members.push_back(key + "=" + value.dump());
  EXPECT_EQ(members, (std::vector<std::string>{
                         "beginFirstPartSizeRow=4", "endFirstPartSizeRow=18", "firstPartSizeCell=0",
                         "beginFirstPartPriceRow=4", "endFirstPartPriceRow=18", "firstPartPriceCell=1",
                         "beginSecondPartSizeRow=21", "endSecondPartSizeRow=118", "secondPartSizeCell=0",
                         "beginSecondPartPriceRow=21", "endSecondPartPriceRow=118", "secondPartPriceCell=1"}));
}

TEST(NrxRecordsJsonTest, MissingMembersKeepDefaultsNullMakesAbsentAndWrongKindsRefuse) {
  // The parser that keeps member order is needed here, because a later check expects "б" to come
  // before "а" among the prices.
  const auto envelope = NrxPriceReader2JsonData::FromJson(engine::JsonParseOrdered(R"({
      "tableTopParsing": {"firstSize": 26, "tableTops": null},
      "kavi20Parsing": {"modules": null},
      "penalParsing": {},
      "complexParsing": {"wenzoLivingRooms": [{"name": "Стенка", "facadeElements": {"ручка": 2}}]},
      "fiskaNrx1620Parsing": {"modules": [{"fiskaPostfix": null, "corpusPrice": 5}]},
      "prices": {"б": 2, "а": 1},
      "unknown": [1, 2]
  })"));
  // The checks that follow reach through this optional, so the test stops here if it is absent.
  ASSERT_TRUE(envelope.tableTopParsing);
  EXPECT_EQ(envelope.tableTopParsing->firstSize, 26);
  EXPECT_EQ(envelope.tableTopParsing->config, NRXTableTopParsingConfig()) << "a missing record keeps its default";
  EXPECT_FALSE(envelope.tableTopParsing->tableTops);
  EXPECT_FALSE(envelope.kavi20Parsing->modules) << "null: absent, not empty";
  EXPECT_EQ(envelope.kavi20Parsing->FindModule("a", "b"), nullptr);
  EXPECT_TRUE(envelope.penalParsing->penals && envelope.penalParsing->penals->empty()) << "missing: the empty default";
  EXPECT_FALSE(envelope.cornicesParsing) << "a missing section is absent";
  EXPECT_EQ(envelope.complexParsing->wenzoLivingRooms->at(0).facadeElements->at("ручка"), 2);
  EXPECT_FALSE(envelope.fiskaNrx1620Parsing->modules->at(0).fiskaPostfix);
  EXPECT_EQ(envelope.prices->Entry(0).first, "б") << "the members' order";

  // The refused kinds are a text where a price belongs, a list where an object belongs, a fraction
  // for a whole number, a number in a list of texts, and a list as the whole document. Only the
  // fact of a refusal is checked, not its type or message.
  for (const char* bad : {R"({"prices": {"а": "дорого"}})", R"({"prices": []})",
                          R"({"penalParsing": {"penals": [{"corpusPrice": "1"}]}})",
                          R"({"tableTopParsing": {"firstSize": 26.5}})",
                          R"({"tableTopParsing": {"firstTableTop": {"sizes": [600]}}})", R"([1, 2])"})
    EXPECT_THROW(NrxPriceReader2JsonData::FromJson(engine::JsonParseOrdered(bad)), std::exception) << bad;
}

TEST(NrxRecordsJsonTest, TheTextWrittenStraightIsTheJsonFormAndReadsBackUnchanged) {
  NrxPriceReader2JsonData envelope;
  // The keys need escaping: a quote, a backslash, a line break, a tab and a control character.
  // 1000.4f has no exact binary form, so the text must carry enough digits to give back the same
  // float.
  envelope.prices = PriceTable{{"кавычка \" и \\ косая", 1000.4f}, {"строка\nвторая\t\x01", 2.5f}, {"ноль", 0}};
  NRXPriceCornicesParsing cornices;
  // The prices lie near both ends of the float range. One name is absent and the other is empty,
  // two states that the written text must keep apart.
  cornices.cornices = std::vector<NRXCornice>{{1e-7f, std::nullopt}, {3.4e38f, std::string("")}};
  envelope.cornicesParsing = cornices;
  envelope.complexParsing = NRXComplexParsing();
  NRXComplexExtendModule wardrobe;
  wardrobe.name = "шкаф";
  (*wardrobe.facadeElements)["ручка"] = -3;
  envelope.complexParsing->crevanModules->push_back(wardrobe);
  envelope.tableTopParsing = NRXTableTopParsing();
  const std::string text = envelope.ToText();
  // ToText doesn't have to match the tree's own way of printing. It is enough that its text parses
  // to the same tree.
  EXPECT_EQ(engine::JsonParseOrdered(text), envelope.ToJson());
  const NrxPriceReader2JsonData back = NrxPriceReader2JsonData::FromJson(engine::JsonParseOrdered(text));
  EXPECT_EQ(back.prices, envelope.prices);
  EXPECT_EQ(back.cornicesParsing->cornices->at(0).price, 1e-7f);
  EXPECT_FALSE(back.cornicesParsing->cornices->at(0).name);
  // Writing what was read gives the same text byte for byte, which also covers the sections that
  // have no check of their own here.
  EXPECT_EQ(back.ToText(), text);
  // Absent sections are written as null and not left out, and always in this order.
  EXPECT_EQ(NrxPriceReader2JsonData().ToText(),
            R"({"penalParsing":null,"tableTopParsing":null,"cornicesParsing":null,"fiskaParsing":null,)"
            R"("fiskaNrx1620Parsing":null,"metalPropParsing":null,"socleParsing":null,"kavi20Parsing":null,)"
            R"("complexParsing":null,"prices":null})");
}

// The envelope read straight from the text against the same text parsed into a tree and read
// from it: the same records, or the same refusal with the same message.
TEST(NrxRecordsJsonTest, TheTextReadStraightReadsAsItsTreeRepeatedMembersAndRefusalsAlike) {
  std::string twentyKeys = R"({"prices": {)";
  // Twenty different keys come first and then two of them again, so a repeat has to be found among
  // many keys. Key 3 must end as 33 and key 0 as 100, each in its old place.
  for (int i = 0; i < 20; ++i) twentyKeys += "\"ключ " + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  twentyKeys += R"("ключ 3": 33, "ключ 0": 100}})";
  // Repeated members are the hard part for a reader that keeps no tree. With "а" given first as a
  // text and then as 3, the tree holds only the 3, so the bad value may not cause a refusal at
  // once. In the reverse order the bad value is the last and must be refused. A repeated
  // firstTableTop must likewise replace the whole record and keep no colors from the first.
  const std::vector<std::string> texts = {
      R"({"tableTopParsing": {"firstSize": 26, "tableTops": null}, "kavi20Parsing": {"modules": null},
          "penalParsing": {}, "complexParsing": {"wenzoLivingRooms": [{"name": "Стенка", "facadeElements": {"ручка": 2}}]},
          "fiskaNrx1620Parsing": {"modules": [{"fiskaPostfix": null, "corpusPrice": 5}]},
          "prices": {"б": 2, "а": 1}, "unknown": [1, 2]})",
      R"({"prices": {"а": 1, "б": 2, "а": 3}})",
      R"({"prices": {"а": "дорого", "б": 2, "а": 3}})",
      R"({"prices": {"а": 3, "а": "дорого"}})",
      twentyKeys,
      R"({"kavi20Parsing": {"modules": [{"price": "x", "name": "тумба", "price": 5}]}})",
      R"({"kavi20Parsing": {"modules": [{"price": 5, "price": "x"}]}})",
      R"({"complexParsing": {"crevanModules": [{"facadeElements": {"р": 1, "к": 2, "р": 5}}]}})",
      R"({"tableTopParsing": {"firstTableTop": {"colors": ["дуб"]}, "firstTableTop": {"titleSize": 38}}})",
      R"({"penalParsing": {"penals": [{"moduleName": "ПМ", "facadesPrices": {"ф": 1, "ф": 2}}], "march22RenamePenals": true}})",
      R"({"penalParsing": {"march22RenamePenals": 1}})",
      R"({"prices": {"а": "дорого"}})",
      R"({"prices": []})",
      R"({"prices": {"а": -1}})",
      R"({"prices": {"а": 1e39}})",
      R"({"prices": {"а": 18446744073709551615, "б": -0.0}})",
      R"({"tableTopParsing": {"firstSize": 26.5}})",
      R"({"tableTopParsing": {"firstSize": 3000000000}})",
      R"({"tableTopParsing": {"firstSize": 18446744073709551615}})",
      R"({"tableTopParsing": {"firstTableTop": {"sizes": [600]}}})",
      R"({"penalParsing": {"penals": {}}})",
      R"({"cornicesParsing": {"cornices": [{"price": 1, "name": 2}]}})",
      R"([1, 2])",
      R"("текст")",
      R"({"prices": {"а": 1})",
      "",
  };
  for (const std::string& text : texts) {
    std::string straight, tree;
    // A result and a refusal both become one text, so a single comparison covers them. Written
    // records begin with a brace and can't be mistaken for "refused: ". Any other exception type
    // leaves the test body and fails it.
    try {
      straight = NrxPriceReader2JsonData::FromText(text).ToText();
    } catch (const PriceRuleError& e) {
      straight = std::string("refused: ") + e.what();
    }
    try {
      tree = NrxPriceReader2JsonData::FromJson(router_kit::ParseJson(text)).ToText();
    } catch (const PriceRuleError& e) {
      tree = std::string("refused: ") + e.what();
    }
    EXPECT_EQ(straight, tree) << text;
  }
  // The loop above shows only that the two ways agree, not that they are right. This check fixes
  // the result itself for one repeated key.
  EXPECT_EQ(NrxPriceReader2JsonData::FromText(R"({"prices": {"а": 1, "б": 2, "а": 3}})").ToText(),
            R"({"penalParsing":null,"tableTopParsing":null,"cornicesParsing":null,"fiskaParsing":null,)"
            R"("fiskaNrx1620Parsing":null,"metalPropParsing":null,"socleParsing":null,"kavi20Parsing":null,)"
            R"("complexParsing":null,"prices":{"а":3,"б":2}})")
      << "a repeated key keeps its first place and takes its last value";
  // A try block is used because the message is checked as well as the type. The failure line is
  // reached only if the call returns.
  try {
    NrxPriceReader2JsonData::FromText("null");
    ADD_FAILURE() << "a text of null read";
  } catch (const PriceRuleError& e) {
    EXPECT_STREQ(e.what(), "the price text holds nothing");
  }
}

}  // namespace
}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

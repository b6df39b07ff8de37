// Tarvik's collection pricing: the catalog's item names rewritten into the price list's (beds,
// abbreviations, the shelf written with no-break spaces, composite and hallway names, white
// trims), the two-tone collection, additional elements, the dining table's support and top, the
// interior beds and bedside cabinets, a later section pricing the carcass anew taking the earlier
// line back, and the failures the guard ends with a partial total.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/prices/factories/TarvikTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using tarvik_test::ordered_json;

// Prices dictionaries of catalog parts through the inherited Price() and compares the total, the
// recorded lines and the reported misses with rows the constructor adds to the price list.
// GoogleTest builds the fixture anew for each test, so prices, lines and markup don't carry over
// between tests. Within one test, lines and reports do pile up from one pricing to the next, which
// is why they are cleared before an exact list or count is compared. A line is named by the row's
// full name, a miss by the name that was searched for.
class TarvikCollectionRulesTest : public tarvik_test::TarvikRouterFixture {
 protected:
  TarvikCollectionRulesTest() {
    ordered_json list = tarvik_test::PriceList();
    // The name is the spelling the rewriting must arrive at; the full name is what a recorded line
    // shows. Keeping the two different lets a test tell from the line which row was found.
    const auto row = [&](const char* ms, const char* name, float price, const char* fullName) {
      list["complexModules"].push_back({{"type", ""}, {"ms", ms}, {"name", name}, {"price", price}, {"fullName", fullName}});
    };
    row("Шкафы", "шкаф 2-х ств. лев. белый", 9000, "Шкаф 2-х ств. лев. белый");
    row("Спальни", "кровать 1,6 корпус белый", 7000, "Кровать 1,6 белая");
    row("Альба", "корпус кровати 1,6 м дуб/белый", 8000, "Кровать Альба 1,6");
    // The blanks are U+00A0 here, while the catalog part is "Навесная полка угловая" with plain
    // ones and the first two words swapped. Typing ordinary blanks into this row would leave the
    // no-break case untested.
    row("Мира", "полка\u00A0навесная\u00A0угловая", 1200, "Полка навесная угловая Мира");
    row("Альба", "шкаф пх-3 дуб/белый", 6000, "Шкаф ПХ-3 Альба");
    row("Альба", "банкетка пк-5 кожа черная", 3000, "Банкетка ПК-5 кожа черная");
    row("Лира", "вешалка белый/белый", 2000, "Вешалка Лира");
    row("Лира", "зеркало белый", 1500, "Зеркало Лира");
    // In the Соната rows the colours stand only in the full name. The name is the bare item code,
    // so the two-tone tests depend on the exact colour text of the last argument.
    row("Соната", "шк-3", 11000, "Шкаф ШК-3 графит/белый/белый");
    row("Соната", "комод", 4000, "Комод графит/белый");
    row("Соната", "тв-1", 3500, "Тумба ТВ-1 графит/белый");
    row("Матрас", "Ткань Велюр 1,6", 2500, "Матрас велюр 1,6");
    row("Ящик", "из ДСП 2с", 900, "Ящик из ДСП");
    row("опоры", "к с/о Флора", 3000, "Опора стола Флора");
    row("столешница", "к с/о Флора 1200х800 фотопечать Стекло 1", 4000, "Стекло Флора 1200х800");
    row("корпус", "модель-1 интерьерной кровати (1,6м) Белый", 15000, "Кровать Модель-1 1,6");
    row("тумба", "прикроватная интерьерная Белый", 2200, "Тумба прикроватная");
    // Deliberately cheap rival of the 15000 interior bed: the same body also matches this
    // collection row, so a total of 15100 or 100 would show the wrong section winning.
    row("Спальни", "кровать модель-1 (1,6) корпус белый", 100, "Кровать по коллекции");
    // Must follow the rows above, since they are added to a local list that the router sees only
    // through this call.
    Load(list);
  }
};

// The same body can need different names: "Корпус кровати 1,6 м" becomes "кровать 1,6 корпус
// белый" in Спальни (7000), but keeps its wording and gains "дуб/белый" in Альба (8000). In Лира,
// which gives no carcass decor, the hanger is sought as "белый/белый" and the mirror as plain
// "белый".
TEST_F(TarvikCollectionRulesTest, CatalogNamesAreRewrittenIntoThePriceListsNames) {
  struct Case {
    PartsDictionary parts;
    float price;
    const char* line;
  } cases[] = {
      {{{"Корпус", "Шкаф двухстворчатый левый"}, {"Модульная система", "Шкафы"}, {"Цвет", "Белый"}}, 9000,
       "Шкаф 2-х ств. лев. белый"},
      {{{"Корпус", "Корпус кровати 1,6 м"}, {"Модульная система", "Спальни"}, {"Цвет", "Белый"}}, 7000,
       "Кровать 1,6 белая"},
      {{{"Корпус", "Корпус кровати 1,6 м"}, {"Модульная система", "Спальня Альба"}, {"Корпус цвет", "Дуб"},
        {"Цвет", "Белый"}},
       8000, "Кровать Альба 1,6"},
      {{{"Корпус", "Навесная полка угловая"}, {"Модульная система", "Гостиная Мира"}}, 1200,
       "Полка навесная угловая Мира"},
      {{{"Корпус", "Шкаф ПХ-3"}, {"Модульная система", "Прихожая Альба"}, {"Корпус цвет", "Дуб"},
        {"Цвет", "Белый глянец"}},
       6000, "Шкаф ПХ-3 Альба"},
      {{{"Корпус", "Банкетка ПК-5"}, {"Модульная система", "Прихожая Альба"}, {"Корпус цвет", "Дуб"},
        {"Цвет", "Белый"}, {"Палитра_Кожа", "Кожа черная"}},
       3000, "Банкетка ПК-5 кожа черная"},
      {{{"Корпус", "Вешалка"}, {"Модульная система", "Прихожая Лира"}, {"Цвет", "Белый"}}, 2000, "Вешалка Лира"},
      {{{"Корпус", "Зеркало"}, {"Модульная система", "Прихожая Лира"}, {"Цвет", "Белый"}}, 1500, "Зеркало Лира"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Without this the lines of earlier cases would still be there and the one-line comparison
    // below would fail from the second case on.
    router->ClearExportModulesData();
    reports.clear();
    EXPECT_FLOAT_EQ(Price(c.parts), c.price);
    EXPECT_EQ(LineNames(), (std::vector<std::string>{c.line}));
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(TarvikCollectionRulesTest, AMissingItemIsReportedUnderItsRewrittenName) {
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Шкаф трехстворчатый правый"}, {"Модульная система", "Шкафы"}, {"Цвет", "Белый"}}), 0);
  // Only the body is rewritten and lowered; the colour keeps the catalog's capital. The rows spell
  // it "белый" and are still found in the other tests, so letter case doesn't decide a match.
  EXPECT_EQ(Missed(), (std::vector<std::string>{"шкаф 3-х ств. прав. Белый"}));
  EXPECT_EQ(reports.back().notFoundedElements[0].moduleSystem, "Шкафы");
  EXPECT_EQ(reports.back().notFoundedElements[0].exportModuleType, ExportModuleType::Other);
}

TEST_F(TarvikCollectionRulesTest, TwoToneItemsArePricedAsCarcassPlusFronts) {
  const auto twoTone = [](const char* body, const char* colour) {
    return PartsDictionary{{"Корпус", body}, {"Модульная система", "Гостиная Соната"}, {"Цвет", colour}};
  };
  EXPECT_FLOAT_EQ(Price(twoTone("ШК-3", "Белый")), 11000);  // one look-up in "графит/белый/Белый"
  EXPECT_FLOAT_EQ(Price(twoTone("ТВ-1", "Синий")), 3500);   // one look-up in "графит/белый", no front
  EXPECT_TRUE(reports.empty());
  EXPECT_FLOAT_EQ(Price(twoTone("Комод", "Синий")), 4000);  // the carcass; its front is missing
  ASSERT_EQ(reports.size(), 1u);
  // The miss carries the front's own colour, not the carcass's "графит/белый", and the type Facade
  // is what tells it from a missing carcass of the same name.
  EXPECT_EQ(reports[0].notFoundedElements[0].name, "комод");
  EXPECT_EQ(reports[0].notFoundedElements[0].color, "Синий");
  EXPECT_EQ(reports[0].notFoundedElements[0].exportModuleType, ExportModuleType::Facade);
}

TEST_F(TarvikCollectionRulesTest, AnAdditionalElementFoundEntersPriceAndLinesEvenWithoutItsItem) {
  PartsDictionary bed{{"Корпус", "Корпус кровати 1,6 м"}, {"Модульная система", "Спальни"}, {"Цвет", "Белый"},
                      {"Добавочные элементы", "Матрас 1,6 (КР-16)"}};
  // 7000 for the bed plus 2500 for the mattress. The extra's line is expected ahead of the bed's.
  EXPECT_FLOAT_EQ(Price(bed), 9500);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Матрас велюр 1,6", "Кровать 1,6 белая"}));
  router->ClearExportModulesData();
  bed["Добавочные элементы"] = " Ящик из ДСП ";  // "из ДСП 2с" in the price list
  // No bed row is blue, so the item itself fails while the box still brings its 900.
  bed["Цвет"] = "Синий";
  EXPECT_FLOAT_EQ(Price(bed), 900);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Ящик из ДСП"}));
  EXPECT_EQ(Missed(), (std::vector<std::string>{"кровать 1,6 корпус Синий"}));
  // Both values mean that no extra was chosen. The blue bed still misses, so exactly one miss is
  // expected; a second one would mean the value had been looked up as an item.
  for (const char* none : {"Отсутствует", ""}) {
    bed["Добавочные элементы"] = none;
    reports.clear();
    Price(bed);
    EXPECT_EQ(Missed().size(), 1u) << none;
  }
}

TEST_F(TarvikCollectionRulesTest, TheDiningTableIsItsSupportAndItsPrintedTop) {
  PartsDictionary table{{"Корпус", "Стол Флора 0,8"}, {"Стекло", "Стекло 1"}};
  // 3000 for the support plus 4000 for the top. The "0,8" in the body selects the top's size
  // 1200х800.
  EXPECT_FLOAT_EQ(Price(table), 7000);
  EXPECT_EQ(Line("Опора стола Флора")->moduleSystem, "столы обеденные");
  table["Стекло"] = "Стекло 2";
  EXPECT_FLOAT_EQ(Price(table), 3000);
  EXPECT_EQ(Missed(), (std::vector<std::string>{"столешница к столу флора 1200х800 Стекло 2"}));
  table["Корпус"] = "Стол Флора";
  Price(table);
  // Without "0,8" the size is empty, which leaves two blanks in the name. The earlier miss was not
  // cleared from reports, so Missed() has to cover the latest pricing only.
  EXPECT_EQ(Missed(), (std::vector<std::string>{"столешница к столу флора  Стекло 2"}));
}

TEST_F(TarvikCollectionRulesTest, InteriorBedsAndBedsideCabinets) {
  const auto bed = [](const char* body) {
    return PartsDictionary{{"Корпус", body}, {"Цвет", "Белый"}, {"НазваниеПодкаталога", "Интерьерные кровати"}};
  };
  EXPECT_FLOAT_EQ(Price(bed("Кровать Модель-1 (1,6)")), 15000);
  EXPECT_FLOAT_EQ(Price(bed("Тумба")), 2200);
  EXPECT_TRUE(reports.empty());
  EXPECT_FLOAT_EQ(Price(bed("Кровать Модель-2 (1,4)")), 0);
  // The reported name joins the row's system, "корпус", with the rewritten item name, in which
  // "(1,4)" has become "(1,4м)".
  EXPECT_EQ(Missed(), (std::vector<std::string>{"корпус модель-2 интерьерной кровати (1,4м) Белый"}));
  // Another item of the group (a mirror, say) is neither: nothing looked for, nothing reported.
  reports.clear();
  EXPECT_FLOAT_EQ(Price(bed("Зеркало")), 0);
  EXPECT_TRUE(reports.empty());
  PartsDictionary withExtra = bed("Кровать Модель-1 (1,6)");
  withExtra["Добавочные элементы"] = "Матрас Ткань Велюр 1,6";
  // 15000 + 2500: extras are added to interior beds too, and this fuller wording reaches the same
  // mattress row as "Матрас 1,6 (КР-16)" does.
  EXPECT_FLOAT_EQ(Price(withExtra), 17500);
}

TEST_F(TarvikCollectionRulesTest, ALaterSectionPricingTheCarcassAnewTakesTheEarlierLineBack) {
  // The bed passes the collections (100 under its collection name) and the interior beds (15000).
  PartsDictionary bed{{"Корпус", "Кровать Модель-1 (1,6)"}, {"Модульная система", "Спальни"}, {"Цвет", "Белый"},
                      {"НазваниеПодкаталога", "Интерьерные кровати"}};
  // Matches the line the collection row would record, so the taking back must undo one pricing's
  // share and not drop the whole line.
  router->AddModuleData("Кровать по коллекции", 1, 100, "Белый", "Спальни", ExportModuleType::Other, 0, "", "");
  EXPECT_FLOAT_EQ(Price(bed), 15000);
  // The line recorded before this pricing stays; this pricing's own is taken back.
  ASSERT_NE(Line("Кровать по коллекции"), nullptr);
  EXPECT_EQ(Line("Кровать по коллекции")->amount, 1);
  router->ClearExportModulesData();
  Price(bed);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Кровать Модель-1 1,6"}));
}

TEST_F(TarvikCollectionRulesTest, RulesThatCannotReadTheirPartsEndWithThePartialTotal) {
  struct Case {
    PartsDictionary parts;
    float price;
  } cases[] = {
      // A composite name without the carcass decor.
      {{{"Корпус", "Комод"}, {"Модульная система", "Гостиная Альба"}, {"Цвет", "Белый"}}, 0},
      // A two-tone item without a colour: its carcass was priced, with the markup.
      {{{"Корпус", "Комод"}, {"Модульная система", "Соната"}}, 4400},
      // A bed whose name leaves no model; the collections priced it before.
      {{{"Корпус", "Кровать"}, {"Модульная система", "Шкафы"}, {"НазваниеПодкаталога", "Интерьерные кровати"}}, 0},
  };
  // A markup is set so that the 4400 below (4000 plus 10%) proves it is applied even when the
  // pricing breaks off.
  router->Markup(10);
  for (const Case& c : cases) {
    reports.clear();
    // Cleared for each case, or the first case's error would satisfy the check for the others.
    log.Clear();
    EXPECT_FLOAT_EQ(Price(c.parts), c.price);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "The price of"));
  }
}

}  // namespace
}  // namespace DuduverudIzeriv

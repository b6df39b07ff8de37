// The Zelto router: its price text (the parser form, texts that load nothing, absent lists, the
// configuration's defaults, the round trip of ToJson), the look-ups, the flat list, the five rules
// with their name and colour forms, lines and misses, a later rule taking the place of an earlier
// one in the total and in the lines, the guard, and its exporter's alert.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/zelto/ZeltoExport.h"
#include "prices/factories/zelto/ZeltoRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// The sample list for this router. Its irregular spellings are deliberate test data: "мшнт 85"
// among the carcasses is "мшнт85" among the facades, F-3 writes its colour with an underscore, M-8
// begins with a blank, and M-4 and M-10 differ just in letter case. Tidying them would take the
// ground from the look-up tests.
ordered_json ZeltoPriceList() {
  // The configuration gives one of its starter words, which lets a test see that the others fall
  // back to their defaults.
  return ordered_json::parse(R"({
    "corpuses": [
      {"name": "МШН 60", "fullName": "Шкаф нижний 60", "price": 4000, "code": "Z-1", "color": "Белый"},
      {"name": "мшнт 85", "fullName": "Шкаф торцевой", "price": 3000, "code": "Z-2", "color": "белый"}
    ],
    "facades": [
      {"name": "мшн 60", "fullName": "Фасад 60 дуб", "price": 1500, "code": "F-1", "color": "дуб сонома", "ms": "Алва"},
      {"name": "мшнт85", "fullName": "Фасад торцевой", "price": 900, "code": "F-2", "color": "дуб сонома", "ms": "алва"},
      {"name": "м6пм", "fullName": "Полка-модуль 60", "price": 2100, "code": "F-3", "color": "дуб_сонома", "ms": "алва"}
    ],
    "tabletops": [
      {"name": "Столешница", "fullName": "Столешница 26 прямая", "price": 2600, "code": "T-1", "color": "мрамор",
       "size": "3,0", "weight": "26", "type": "прямая", "orient": null},
      {"name": "Столешница", "fullName": "Столешница 38 прямая", "price": 3800, "code": "T-2", "color": "мрамор",
       "size": "3,0", "weight": "38", "type": "прямая", "orient": ""},
      {"name": "Столешница", "fullName": "Столешница торцевая левая", "price": 1100, "code": "T-3", "color": "мрамор",
       "size": "0,6", "weight": "38", "type": "торцевая", "orient": "левая"},
      {"name": "Столешница", "fullName": "Столешница торцевая правая", "price": 1200, "code": "T-4", "color": "мрамор",
       "size": "0,6", "weight": "38", "type": "торцевая", "orient": "правая"}
    ],
    "addEq": [
      {"name": "стеновая панель", "fullName": "Стеновая панель мрамор", "price": 1800, "code": "E-1", "color": "Мрамор"},
      {"name": "рейлинг", "fullName": "Рейлинг", "price": 200, "code": "E-2", "color": "хром"}
    ],
    "corpusModules": [
      {"name": "кровать (1600) дуб/венге", "fullName": "Кровать 1600", "price": 9000, "code": "M-1", "color": "", "category": "спальня ровелла"},
      {"name": "кровать (1600м) дуб/венге", "fullName": "Кровать 1600 м", "price": 9500, "code": "M-2", "color": "", "category": "спальня ровелла"},
      {"name": "шкаф брунд (2д) белый", "fullName": "Шкаф Брунд 2Д", "price": 7000, "code": "M-3", "color": "", "category": "шкаф брунд"},
      {"name": "полка п-1 дуб", "fullName": "Полка П-1", "price": 800, "code": "M-4", "color": "", "category": "гостиная лорна"},
      {"name": "карниз полка п-1 дуб", "fullName": "Карниз П-1", "price": 300, "code": "M-5", "color": "", "category": "гостиная лорна"},
      {"name": "сиденье мягкое п-1 кожа ферн", "fullName": "Сиденье П-1", "price": 500, "code": "M-6", "color": "", "category": "гостиная лорна"},
      {"name": "кварн дуб/белый", "fullName": "Шкаф-купе Кварн", "price": 20000, "code": "M-7", "color": "", "category": "шкаф-купе кварн"},
      {"name": " тв-1 дуб", "fullName": "Тумба ТВ-1", "price": 3500, "code": "M-8", "color": "", "category": "тумба тв"},
      {"name": "шкаф кварн дуб/белый", "fullName": "Шкаф Кварн корпус", "price": 15000, "code": "M-9", "color": "", "category": "шкафы"},
      {"name": "Полка П-1 дуб", "fullName": "Полка большая", "price": 850, "code": "M-10", "color": "", "category": "Гостиная Лорна"}
    ],
    "configuration": {"starterWordForCorpuses": "Раздел"}
  })");
}

// Holds a world, a router without prices and the captured log for each test. Tests that price more
// than once clear the export lines themselves where they check them.
class ZeltoRouterTest : public ::testing::Test {
 protected:
  // The object's name comes back in two places: as the name ToJson gives, and in brackets in the
  // log entries of failed pricings.
  ZeltoRouterTest() {
    router = engine::SceneObject::Create("ZeltoДемо")->AddComponent<ZeltoRouter>();
    // Collects the reports as they are raised, so a test can show that a pricing raised none at
    // all.
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // A changed copy of the sample can be passed in, as the flat-list test does with a doubled
  // carcass row.
  void Load(const ordered_json& list = ZeltoPriceList()) { ASSERT_TRUE(router->Read(list.dump())); }
  float Price(const PartsDictionary& parts) { return router->GetModulePrice(parts); }
  // The lines as "name|amount|price|colour|module system|kind|article".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // DefaultFloatText gives whole prices without decimals, so 4000 appears as "4000";
    // std::to_string would write "4000.000000".
    for (const auto& [key, l] : router->exportModulesData)
      lines.push_back(l.name + "|" + std::to_string(l.amount) + "|" + router_kit::DefaultFloatText(l.price) + "|" +
                      l.color + "|" + l.moduleSystem + "|" + ExportModuleTypeName(l.exportModuleType) + "|" + l.article);
    return lines;
  }
  // Asks whether there is a report before reading it. The texts carry no size; where one matters
  // it is already part of the name, as in "Столешница 26мм 2,0м прямая ".
  std::vector<std::string> Misses() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements)
        names.push_back(item.name + "|" + item.color + "|" + ExportModuleTypeName(item.exportModuleType) + "|" +
                        item.moduleSystem);
    return names;
  }

  engine::World world;
  ZeltoRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

/* THE PRICE TEXT */

TEST_F(ZeltoRouterTest, TheListReadsBackUnchangedWithTheConfigurationsDefaults) {
  Load();
  const ZeltoRouterParser& p = *router->parser;
  EXPECT_EQ(p.configuration->starterWordForCorpuses, "Раздел");
  EXPECT_EQ(p.configuration->starterWordForMultifacadeList, "Категория");  // a missing member keeps its default
  EXPECT_EQ(p.configuration->starterWordForTabletops, "Толщина");
  // T-1 gives its side as null, which reads as no value; T-2 gives an empty text instead. The
  // look-up test treats both as having no side.
  EXPECT_FALSE((*p.tabletops)[0].orient.has_value());
  std::string name;
  const std::string first = router->ToJson(name);
  EXPECT_EQ(name, "ZeltoДемо");
  std::vector<std::string> members;
  const ordered_json written = engine::JsonParseOrdered(first);
  // The members are collected in the order of the text, so a table written in another place fails
  // the comparison below.
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"corpuses", "facades", "tabletops", "addEq", "corpusModules",
                                               "configuration"}));
  ASSERT_TRUE(router->Read(first));
  // Compared with the first output and not with the sample, since the first writing may add what
  // the sample leaves out, such as the default starter words.
  EXPECT_EQ(router->ToJson(name), first);
}

TEST_F(ZeltoRouterTest, TextsThatAreNoPriceListAnswerFalseAndLoseNothing) {
  Load();
  // The third text is well-formed JSON but holds none of the price tables, so it must not count as
  // an empty price list. The others fail on syntax, on a null, on a price in words, on an object
  // in place of a table and on an array at the top.
  for (const char* text : {"{not json", "null", R"({"title":"x"})", R"({"corpuses":[{"price":"дорого"}]})",
                           R"({"tabletops":{"a":1}})", R"([1])"}) {
    EXPECT_FALSE(router->Read(text)) << text;
    ASSERT_TRUE(router->parser.has_value()) << text;
    EXPECT_EQ(router->parser->corpuses->size(), 2u) << text;
  }
  // A new list replaces every table; a list given as null is absent.
  JsonPriceData data;
  // The three ways a table can be given: "corpuses" with a row, "facades" as null, and
  // "corpusModules" not mentioned at all.
  data.json = R"({"corpuses":[{"name":"мшн 40","price":10,"color":"белый"}],"facades":null})";
  router->FillDictionary(data);
  // A table that is not mentioned becomes an empty one, while the null table below has no value.
  // Both lose the rows loaded before.
  EXPECT_EQ(router->parser->corpusModules->size(), 0u);
  EXPECT_FALSE(router->parser->facades.has_value());
  // The facade was in the first list. With the table absent the look-up answers null and does not
  // fail.
  EXPECT_EQ(router->parser->GetFacade("алва", "мшн 60", "дуб сонома"), nullptr);
  // The row is "мшн 40" in "белый": capitals and a leading blank make no difference when a carcass
  // is looked up.
  EXPECT_NE(router->parser->GetCorpus("МШН 40", " Белый"), nullptr);
  data.json = "{broken";
  router->FillDictionary(data);
  // One row and not two: the list from the update stays, not the one loaded first.
  EXPECT_EQ(router->parser->corpuses->size(), 1u);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
}

/* LOOK-UPS AND THE FLAT LIST */

TEST_F(ZeltoRouterTest, LookUps) {
  Load();
  const ZeltoRouterParser& p = *router->parser;
  // Also takes the tabletop rows, so all look-ups can be compared by code. A missing row gives
  // "none" and a row without a code gives "?".
  const auto code = [](const ZeltoModule* row) { return row ? row->code.value_or("?") : std::string("none"); };
  // Name and colour are joined before the comparison: "карниз полка п-1" and "дуб" make the row
  // name "карниз полка п-1 дуб".
  EXPECT_EQ(code(p.GetCorpusModule("гостиная лорна", "карниз полка п-1", "дуб")), "M-5");  // among cornices only
  EXPECT_EQ(code(p.GetCorpusModule("гостиная лорна", "полка п-1", "дуб")), "M-4");         // never a cornice
  // "Полка П-1 дуб" does exist, but under "Гостиная Лорна" with capitals. Category and name must
  // both match exactly, so mixing the spellings finds neither M-4 nor M-10.
  EXPECT_EQ(code(p.GetCorpusModule("гостиная лорна", "Полка П-1", "дуб")), "none");        // case-sensitive names
  EXPECT_EQ(code(p.GetCorpusModule("Гостиная Лорна", "Полка П-1", "дуб")), "M-10");        // and categories
  EXPECT_EQ(code(p.GetTabletop("26", "3,0", "мрамор", "прямая", std::nullopt)), "T-1");
  EXPECT_EQ(code(p.GetTabletop("38", "3,0", "мрамор", "прямая", std::nullopt)), "T-2");  // an empty side is none
  // T-3 and T-4 fit in thickness, size, colour and shape, but both have a side. Asking without one
  // must not pick either of them.
  EXPECT_EQ(code(p.GetTabletop("38", "0,6", "мрамор", "торцевая", std::nullopt)), "none");
  EXPECT_EQ(code(p.GetTabletop("38", "0,6", "мрамор", "торцевая", "правая")), "T-4");
  EXPECT_EQ(code(p.GetTabletop("38", "0,6", "Мрамор", "торцевая", "правая")), "none");  // exact
  // Unlike the tabletop look-up above, this one drops outer blanks and ignores letter case, since
  // the row writes "Мрамор".
  EXPECT_EQ(code(p.GetWallPanel(" мрамор ")), "E-1");
  // "хром" is the colour of the railing E-2, which is in the same table but is not a wall panel.
  EXPECT_EQ(code(p.GetWallPanel("хром")), "none");
}

TEST_F(ZeltoRouterTest, TheFlatListKeepsOneEntryPerNameAndOnlyWallPanelsOfTheEquipment) {
  ordered_json list = ZeltoPriceList();
  // A second row with the same name and colour as Z-1 and another price, so both lead to the key
  // "МШН 60 Белый".
  list["corpuses"].push_back({{"name", "МШН 60"}, {"price", 4100}, {"color", "Белый"}});
  Load(list);
  const auto& prices = router->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(prices.at("МШН 60 Белый"), 4100);  // the later row wins
  // A facade key starts with the module system, which keeps equal facades of different systems
  // apart. The tabletop keys below add the units "мм" and "м" to the bare numbers of the rows.
  EXPECT_FLOAT_EQ(prices.at("Алва мшн 60 дуб сонома"), 1500);
  EXPECT_FLOAT_EQ(prices.at("Столешница 26мм 3,0м мрамор прямая"), 2600);
  EXPECT_FLOAT_EQ(prices.at("Столешница 38мм 0,6м мрамор торцевая левая"), 1100);
  EXPECT_FLOAT_EQ(prices.at("Стеновая панель мрамор"), 1800);
  EXPECT_FALSE(prices.contains("Рейлинг"));
  // M-8 is stored with a leading blank, and its key still has a single blank between the category
  // and the name.
  EXPECT_FLOAT_EQ(prices.at("тумба тв тв-1 дуб"), 3500);
  // The second call gives the same object, so the reference stays good until the prices change;
  // after ClearPrices the getter has to be called again.
  EXPECT_EQ(&router->GetAllModulesPrice(), &prices);
  router->ClearPrices();
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

/* THE RULES */

TEST_F(ZeltoRouterTest, KitchenCarcassAndFacadeWithUnderscoredColours) {
  Load();
  router->SetMarkup(10);
  // The underscores at the ends of both colours have to go before "дуб сонома" and "белый" are
  // found, and "Кухня Алва" is cut down to "алва" to match the facade's system.
  PartsDictionary parts = {{"Корпус", "МШН 60"}, {"Модульная система", "Кухня Алва"}, {"Цвет", "Дуб сонома_"},
                           {"Корпус цвет", "_Белый_"}, {"НазваниеКаталога", "Кухни Zelto"},
                           {"AdditionalParts_Фасады нижние", "Фасад|1"}};
  // 5500 with 10 percent on top makes 6050. The lines below still show 4000 and 1500, so the
  // markup is part of the total alone.
  EXPECT_FLOAT_EQ(Price(parts), (4000 + 1500) * 1.1f);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Шкаф нижний 60|1|4000|Белый|алва|Carcass|Z-1",
                                               "Фасад 60 дуб|1|1500|дуб сонома|алва|Other|F-1"}));
  // Without a facade option the carcass only; "мшнт 85" takes its facade all the same.
  router->ClearExportModulesData();
  // The markup is taken back, so the sums that follow are plain list prices.
  router->SetMarkup(0);
  // Stays switched off for the rest of the test, which is why the missing "мшн 90" further down is
  // reported without a facade.
  parts["AdditionalParts_Фасады нижние"] = "Отсутствует";
  EXPECT_FLOAT_EQ(Price(parts), 4000);
  parts["Корпус"] = "мшнт 85";
  // The carcass row is "мшнт 85" and the facade row "мшнт85", so the blank has to be dropped for
  // the second look-up.
  EXPECT_FLOAT_EQ(Price(parts), 3000 + 900);
  EXPECT_TRUE(Misses().empty());
  parts["Корпус"] = "мшн 90";
  EXPECT_FLOAT_EQ(Price(parts), 0);
  EXPECT_EQ(Misses(), (std::vector<std::string>{"мшн 90|белый|Carcass|алва"}));
}

TEST_F(ZeltoRouterTest, TheFacadeTableModuleKeepsTheUnderscoresAndTakesThePlaceOfTheFacade) {
  Load();
  // "М60ПМ" is looked up as "м6пм", the name of F-3 in the facade table; the miss below shows the
  // changed name as well.
  PartsDictionary parts = {{"Корпус", "М60ПМ"}, {"Модульная система", "кухня алва"}, {"Цвет", "Дуб_Сонома"}};
  EXPECT_FLOAT_EQ(Price(parts), 2100);
  parts["Цвет"] = "Дуб сонома";  // the row writes the underscore
  // Here underscore and blank are different letters: "дуб сонома" does not find "дуб_сонома",
  // while in the carcass and facade rule the underscores at the ends were removed.
  EXPECT_FLOAT_EQ(Price(parts), 0);
  EXPECT_EQ(Misses(), (std::vector<std::string>{"м6пм|дуб сонома|Other|алва"}));
  router->ClearExportModulesData();
  // The panel comes from the equipment table, which has no module system of its own. The "алва" in
  // its line is taken from the parts.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Стеновая панель"}, {"Модульная система", "Кухня Алва"}, {"Цвет", "мрамор"}}), 1800);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Стеновая панель мрамор|1|1800|Мрамор|алва|Other|E-1"}));
}

TEST_F(ZeltoRouterTest, CollectionsNameCorrections) {
  Load();
  // Each case needs a different correction of the name before a row fits. The first would
  // otherwise find M-1 for 9000, the row without the "м" before the bracket.
  struct Case {
    PartsDictionary parts;
    float price;
    const char* line;
  } cases[] = {
      // A bed of "спальня ровелла" of two colours: facade/carcass, and ")" read as "м)".
      {{{"Корпус", "Кровать (1600)"}, {"Модульная система", "Спальня Ровелла"}, {"Цвет", "дуб"}, {"Корпус цвет", "венге"}},
       9500, "M-2"},
      // "шкаф брунд": one blank for two, "(" read as "брунд (".
      {{{"Корпус", "Шкаф  (2д)"}, {"Модульная система", "Шкаф Брунд"}, {"Цвет", "белый"}, {"Корпус цвет", "белый"}},
       7000, "M-3"},
      // A cornice and a soft seat by the last word of the name, always of "кожа ферн".
      {{{"Корпус", "Полка П-1"}, {"Модульная система", "Гостиная Лорна"}, {"Цвет", "дуб"}, {"Корпус цвет", "дуб"},
        {"AdditionalParts_Карниз", "Карниз|1"}, {"AdditionalParts_Мягкое сиденье", "Сиденье|1"}},
       800 + 300 + 500, "M-4"},
  };
  // The code in the case serves just as the text of a failure message, because the lines of this
  // rule carry no article to compare it with.
  for (Case& c : cases) {
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(Price(c.parts), c.price) << c.line;
    EXPECT_TRUE(Misses().empty()) << c.line;
    ASSERT_FALSE(router->exportModulesData.empty());
    EXPECT_EQ(router->exportModulesData.begin()->second.name.empty(), false);
  }
  // Shows the lines of the last case, the shelf with its two extras. Colour and article stay empty
  // although the rows have codes, and the shelf comes before the cornice and the seat.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Полка П-1|1|800||гостиная лорна|Other|", "Карниз П-1|1|300||гостиная лорна|Other|",
                                               "Сиденье П-1|1|500||гостиная лорна|Other|"}));
}

TEST_F(ZeltoRouterTest, TheWardrobeAndSmallFurnitureTakeThePlaceOfTheCollectionsCarcassInTotalAndLines) {
  // The colours are joined with the carcass first: "Дуб" and "Белый" give "дуб/белый". The bed of
  // "спальня ровелла" in the test before has them the other way round, facade first.
  Load();
  // Rule 1 finds "шкаф кварн" among the wardrobes, rule 3 prices it as the sliding-door wardrobe.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Шкаф Кварн"}, {"Модульная система", "Шкафы"}, {"Цвет", "Белый"},
                         {"Корпус цвет", "Дуб"}}),
                  20000);
  // M-9 costs 15000 and would make 35000 if both finds were added. The single line shows that the
  // earlier find is removed from the lines as well as from the total.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Шкаф-купе Кварн|1|20000||шкафы|Other|"}));
  EXPECT_TRUE(Misses().empty());
  // Small furniture: "тумба тв" with "тумба" cut out of the name and its blank kept; the miss of rule 1 withdrawn.
  router->ClearExportModulesData();
  // Both colours are "дуб" once letter case is ignored, so the name gets the colour once, as "
  // тв-1 дуб", and not as a pair.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Тумба ТВ-1"}, {"Модульная система", "Малые формы"}, {"Цвет", "Дуб"},
                         {"Корпус цвет", "дуб"}, {"НазваниеКаталога", "Малые формы"}}),
                  3500);
  // The module system of the line is the category the row was found in, not the "Малые формы" of
  // the parts.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Тумба ТВ-1|1|3500||тумба тв|Other|"}));
  EXPECT_TRUE(Misses().empty());
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Тумба ТВ-2"}, {"Цвет", "Дуб"}, {"Корпус цвет", "Белый"},
                         {"НазваниеКаталога", "Малые формы"}}),
                  0);
  // Two different colours are again joned as a pair with the carcass first, and the name keeps the
  // blank left by the word cut out. The row found by the pricing before does not show up in this
  // report.
  EXPECT_EQ(Misses(), (std::vector<std::string>{" тв-2|белый/дуб|Other|тумба тв"}));
}

TEST_F(ZeltoRouterTest, TabletopsByShapeSideAndThickness) {
  Load();
  // "Столешница2" holds shape, side and thickness in its first field and the colour in its second.
  // A size of " 3 " becomes "3,0", and without a thickness 26 is used, as the last case reports.
  // In the third case the body "МШНТОЛ" decides: the left piece T-3 for 1100 is taken although the
  // text says "правая".
  struct Case {
    PartsDictionary parts;
    float price;
    std::vector<std::string> misses;
  } cases[] = {
      {{{"Корпус", "Столешница"}, {"Столешница", " 3 "}, {"Столешница2", "Столешница 26|Мрамор|3000"}}, 2600, {}},
      {{{"Корпус", "Столешница торцевая"}, {"Столешница", "0,6"}, {"Столешница2", "Торцевая правая 38|мрамор|600"}}, 1200, {}},
      {{{"Корпус", "МШНТОЛ"}, {"Столешница", "0,6"}, {"Столешница2", "Торцевая правая 38|мрамор|600"},
        {"AdditionalParts_Столешницы", "Столешница|1"}},
       1100, {}},
      {{{"Корпус", "Столешница"}, {"Столешница", "2"}, {"Столешница2", "прямая|мрамор|2000"}, {"Модульная система", "Алва"}},
       0, {"Столешница 26мм 2,0м прямая |мрамор|Other|алва"}},
  };
  // The export lines are not cleared between the cases. The total and the misses are those of the
  // current pricing, and nothing else is checked here.
  for (Case& c : cases) {
    EXPECT_FLOAT_EQ(Price(c.parts), c.price) << c.parts["Столешница2"];
    EXPECT_EQ(Misses(), c.misses) << c.parts["Столешница2"];
  }
}

TEST_F(ZeltoRouterTest, AFailureIsLoggedAndThePieceCostsNothingWithoutAReport) {
  Load();
  router->SetMarkup(10);
  // "без цвета" has no bars and so no colour field to read. The pricing ends there with 0 and no
  // exception reaches the test.
  EXPECT_FLOAT_EQ(Price({{"Корпус", "Столешница"}, {"Столешница", "3"}, {"Столешница2", "без цвета"},
                         {"Модульная система", "Алва"}, {"Цвет", "белый"}, {"Корпус цвет", "белый"}}),
                  0);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[ZeltoДемо]"));
  // A failure differs from a miss: it goes to the log, and listeners of the missing-price report
  // hear nothing.
  EXPECT_TRUE(reports.empty());
  // Without a parser there is nothing to look the name up in, which counts as a failure and not as
  // a missing price.
  router->parser.reset();  // a text that held no list
  EXPECT_FLOAT_EQ(Price({{"Корпус", "мшн 60"}}), 0);
  // One entry for each of the two failed pricings, both marked with the name of the scene object.
  EXPECT_EQ(log.Count(engine::LogType::Error, "[ZeltoДемо]"), 2);
}

TEST_F(ZeltoRouterTest, PartsThatFireNoRuleCostNothing) {
  Load();
  // No rule applies without a name for the body, so this is a quiet 0 with no line, no report and
  // no failure.
  EXPECT_FLOAT_EQ(Price({{"Размер", "600"}}), 0);
  EXPECT_TRUE(router->exportModulesData.empty());
  EXPECT_TRUE(reports.empty());
}

// Runs the export twice, first with no router set and then with a router that never loaded prices,
// and expects the same alert both times.
TEST(ZeltoExportTest, WithoutARouterOrLinesTheAlertSaysToLoadPricesFirst) {
  engine::World world;
  auto* exporter = engine::SceneObject::Create("ZeltoExport")->AddComponent<ZeltoExport>();
  // Steps the world for three frames before looking, so the dialog has time to open. The manager
  // is asked for without creating one, so a missing manager fails the test instead of passing as
  // an empty list.
  const auto expectAlert = [&world] {
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_EQ(dialogs->OpenDialogs().size(), 1u);
    EXPECT_EQ(dialogs->OpenDialogs().front()->GetTitle(), "Цены не найдены");
    EXPECT_EQ(dialogs->OpenDialogs().front()->GetBody(), "Сначала необходимо загрузить цены в программу.");
    // Closes the alert so that the second call again finds exactly one open dialog, which then has
    // to be the new one.
    dialogs->HideAll();
  };
  exporter->Export();
  expectAlert();
  auto* router = engine::SceneObject::Create("ZeltoДемо")->AddComponent<ZeltoRouter>();
  // Hands the router a line directly, without any pricing, so there is something in it when Export
  // is called.
  router->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Other, 0, "", "");
  exporter->zeltoRouter = router;
  exporter->Export();
  // After the export no line is left in the router, and the alert that follows is the same as
  // without a router.
  EXPECT_TRUE(router->exportModulesData.empty());
  expectAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv

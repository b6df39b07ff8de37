// The Trellhaven router's rules for room sets: bedroom and nursery modules with their add-ons,
// hallways with their mirrors, living-room sets and modules (the Pandrel collection by its fronts
// and carcass), wardrobes with mirrors, frame shelving, kitchen planks and socles; their lines,
// their reports kept beside those of earlier rules, and the guard for a front value without ")".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tests/prices/factories/TrellhavenRouterFixture.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Prices parts dictionaries against one small list and compares three results for each request:
// the total, the export lines and the misses. The list goes through the fixture's constructor into
// a router; GetModulePrice then leaves its records on that router, and Lines() and Misses() turn
// them into short texts. The rule cases run in one table on a shared router, so export lines are
// cleared between requests. Separate tests cover line colours, misses gathered from several rules,
// and a request that fails outright. Expected texts repeat the fullName values of this list, so
// renaming a row changes the cases that price it.
const char* kRoomList = R"json({
  "kitchens": [
    {"module": "кр-080", "facade": "мира", "price": 9000, "fullName": "Комод КР-080 Мира"},
    {"module": "кровать 1400", "facade": "мира", "price": 15000, "fullName": "Кровать 1400 Мира"},
    {"module": "ящики я-2", "facade": "мира", "price": 1000, "fullName": "Ящики Я-2 Мира"},
    {"module": "с-801", "facade": "мира", "price": 700, "fullName": "Сиденье С-801 Мира"},
    {"module": "зшк", "facade": "мира", "price": 400, "fullName": "Зеркало ЗШК Мира"},
    {"module": "шкаф 2д", "facade": "брастоу", "price": 12000, "fullName": "Шкаф 2Д Брастоу"},
    {"module": "зеркало з-1", "facade": "брастоу", "price": 1100, "fullName": "Зеркало З-1 Брастоу"},
    {"module": "зн", "facade": "калва", "color": "белый", "price": 3300, "fullName": "Зеркало навесное Калва"},
    {"module": "тумба т-1", "facade": "калва", "color": "дуб/белый", "price": 4100, "fullName": "Тумба Т-1 Калва"}
  ],
  "hollways": [
    {"name": "шкаф", "facade": "лорен", "color": "венге", "price": 5000, "fullName": "Шкаф Лорен венге"},
    {"name": "зеркало шкаф", "facade": "лорен", "price": 800, "fullName": "Зеркало шкафа Лорен"},
    {"name": "уо", "facade": "лорен", "color": "венге", "price": 1200, "fullName": "Угол УО Лорен"},
    {"name": "тумба", "facade": "лорен", "color": "дуб кварнель", "price": 2100, "fullName": "Тумба Лорен"}
  ],
  "livingRooms": [
    {"facade": "оссива", "color": "дуб", "price": 30000, "fullName": "Гостиная Оссива", "fullColor": "дуб/дуб"},
    {"facade": "рива", "price": 27000, "fullName": "Гостиная Рива"},
    {"name": "шк-500", "facade": "рива", "color": "венге", "price": 4000, "fullName": "Шкаф ШК-500 Рива"},
    {"name": "Фасад (Ф-1)", "facade": "пандрел", "color": "белый глянец", "isFacade": true, "price": 1500, "fullName": "Фасад Ф-1 Пандрел"},
    {"name": "ф-2", "facade": "пандрел", "color": "серый", "isFacade": true, "price": 900, "fullName": "Фасад Ф-2 Пандрел"},
    {"name": "тумба тв", "facade": "пандрел", "color": "белый", "isCorpus": true, "price": 3000, "fullName": "Корпус тумбы ТВ Пандрел"}
  ],
  "wardrobes": [
    {"name": "шкаф йорва 1,5м", "color": "венге", "price": 20000, "fullName": "Шкаф Йорва 1,5 м"},
    {"name": "зеркало для шк йорва 1,5м", "color": "", "price": 2500, "fullName": "Зеркало для шкафа Йорва 1,5 м"},
    {"name": "Шкаф 3Д", "color": "белый", "price": 18000, "fullName": "Шкаф 3Д белый"}
  ],
  "frameSystemParts": [
    {"name": "стеллаж с-1", "type": "каркас", "color": "металл", "price": 3000, "fullName": "Каркас стеллажа С-1"},
    {"name": "стеллаж с-1", "type": "полка", "color": "дуб", "price": 500, "fullName": "Полка стеллажа С-1 дуб"}
  ],
  "planks": [
    {"type": "торцевая", "size": 28, "price": 200, "fullName": "Планка торцевая 28"},
    {"type": "торцевая", "size": 38, "price": 260, "fullName": "Планка торцевая 38"}
  ],
  "corpuses": [
    {"name": "цоколь 100", "color": "венге", "price": 300, "fullName": "Цоколь 100 мм", "fullColor": "Венге тёмный"}
  ]
})json";

// GoogleTest builds a new instance for every TEST_F, so tests never see each other's lines or
// misses. Requests made inside one test do share the router.
class TrellhavenRoomRulesTest : public TrellhavenRouterFixture {
 protected:
  // The base constructor reads the list under EXPECT_TRUE, which is not fatal: a list that is
  // refused marks the test as failed, but its body still runs and adds failures of its own.
  TrellhavenRoomRulesTest() : TrellhavenRouterFixture("TrellhavenКомнаты", kRoomList) {}
};

TEST_F(TrellhavenRoomRulesTest, EachRoomRulePricesItsPiecesAndRecordsThem) {
  // Lines are written as "name|amount|price", where the price is that of the entire line and not
  // of one piece: two drawers at 1000 each appear as "Ящики Я-2 Мира|2|2000". In each case the
  // expected total is the sum of its line prices.
  struct Case {
    const char* what;
    // Keys that start with "AdditionalParts_" hold "name|count". The count is not always the
    // amount sold: "Ящики Я-2|1" is expected as two drawers, and "Сиденье два С-801|1" as two
    // seats.
    PartsDictionary parts;
    float price;
    std::vector<std::string> lines;
    // Written as "name|colour", so a miss without a colour ends in a bare bar, as in "я-850|". The
    // spelling differs by rule: the same module can be missed as "тумба т-9" by one and as "Тумба
    // Т-9" by another, and both texts are expected letter for letter.
    std::vector<std::string> misses;
  } cases[] = {
      {"R29 a bedroom chest renamed to its list code",
       {{"Корпус", "КР-80"}, {"Модульная система", "Спальня Мира"}}, 9000, {"Комод КР-080 Мира|1|9000"}, {}},
      {"R29 two drawers counted twice",
       {{"Корпус", "Кровать 1400"}, {"Модульная система", "Спальня Мира"}, {"AdditionalParts_Ящики", "Ящики Я-2|1"}},
       15000 + 2000, {"Кровать 1400 Мира|1|15000", "Ящики Я-2 Мира|2|2000"}, {}},
      {"R29 a seat of two, its code without the words",
       {{"Корпус", "Кровать 1400"}, {"Модульная система", "Детская Мира"},
        {"AdditionalParts_Сиденье С-801", "Сиденье два С-801|1"}},
       15000 + 1400, {"Кровать 1400 Мира|1|15000", "Сиденье С-801 Мира|2|1400"}, {}},
      {"R29 the mirrors: the standard mirror, the second one not chosen",
       {{"Корпус", "Кровать 1400 с зеркалом"}, {"Модульная система", "Спальня Мира"},
        {"AdditionalParts_Зеркало", "Зеркало|1"}, {"AdditionalParts_Зеркало2", "Отсутствует"}},
       15000 + 400, {"Кровать 1400 Мира|1|15000", "Зеркало ЗШК Мира|1|400"}, {}},
      {"R29 the Brastow collection names its own mirror",
       {{"Корпус", "Шкаф 2Д с ящиками"}, {"Модульная система", "Спальня Брастоу"},
        {"AdditionalParts_Зеркало", "Зеркало З-1|1"}},
       12000 + 1100, {"Шкаф 2Д Брастоу|1|12000", "Зеркало З-1 Брастоу|1|1100"}, {}},
      // With a carcass colour the kitchen modules' rule looks the module up as a carcass first;
      // its report is withdrawn when the bedroom rule prices the module.
      {"R29 the Kalva collection by carcass and front colours",
       {{"Корпус", "Тумба Т-1"}, {"Модульная система", "Спальня Калва"}, {"Корпус цвет", "Дуб"}, {"Цвет", "Белый"}},
       4100, {"Тумба Т-1 Калва|1|4100"}, {}},
      {"R29 the Kalva hanging mirror by its front colour alone",
       {{"Корпус", "ЗН"}, {"Модульная система", "Спальня Калва"}, {"Корпус цвет", "Дуб"}, {"Цвет", "Белый"}},
       3300, {"Зеркало навесное Калва|1|3300"}, {}},
      {"R29 a bedroom module without its row keeps the kitchen and wardrobe rules' reports beside its own",
       {{"Корпус", "Тумба Т-9"}, {"Модульная система", "Спальня Калва"}, {"Корпус цвет", "Дуб"}, {"Цвет", "Белый"}},
       0, {}, {"тумба т-9|", "Тумба Т-9|", "Тумба Т-9|Дуб"}},
      {"R29 a missing module and add-on are reported",
       {{"Корпус", "Шкаф 4Д"}, {"Модульная система", "Спальня Мира"}, {"AdditionalParts_Я-850", "Я-850|1"}}, 0, {},
       {"Шкаф 4Д|", "я-850|"}},
      {"R30 a hallway with both mirrors counts the mirror row twice",
       {{"Корпус", "Шкаф с двумя зеркалами"}, {"Модульная система", "Прихожая Лорен"}, {"Цвет", "Венге землин"},
        {"AdditionalParts_Зеркало", "Зеркало|1"}, {"AdditionalParts_Зеркало2", "Зеркало|1"}},
       5000 + 2 * 800, {"Шкаф Лорен венге|1|5000", "Зеркало шкафа Лорен|2|1600"}, {}},
      {"R30 a lone second mirror is ignored",
       {{"Корпус", "Шкаф"}, {"Модульная система", "Прихожая Лорен"}, {"Цвет", "Венге"},
        {"AdditionalParts_Зеркало2", "Зеркало|1"}},
       5000, {"Шкаф Лорен венге|1|5000"}, {}},
      {"R30 a corner \"уо\" is wenge without a colour",
       {{"Корпус", "УО"}, {"Модульная система", "Прихожая Лорен"}}, 1200, {"Угол УО Лорен|1|1200"}, {}},
      {"R30 bleached oak is looked up as the oak decor",
       {{"Корпус", "Тумба"}, {"Модульная система", "Прихожая Лорен"}, {"Цвет", "Беленый дуб"}}, 2100,
       {"Тумба Лорен|1|2100"}, {}},
      {"R30 a missing mirror row is reported",
       {{"Корпус", "Тумба с зеркалом"}, {"Модульная система", "Прихожая Лорен"}, {"Цвет", "Беленый дуб"},
        {"AdditionalParts_Зеркало", "Зеркало|1"}},
       2100, {"Тумба Лорен|1|2100"}, {"зеркало Тумба|"}},
      {"R31 an Ossiva set by its carcass colour twice",
       {{"Модульная система2", "Гостиная Оссива"}, {"Палитра_Фасад", "Белый"}, {"Палитра_Корпус", "Дуб"}}, 30000,
       {"Гостиная Оссива|1|30000"}, {}},
      {"R31 a set without a palette by its facade",
       {{"Модульная система2", "Гостиная Рива"}}, 27000, {"Гостиная Рива|1|27000"}, {}},
      {"R31 a missing set records nothing",
       {{"Модульная система2", "Гостиная Сорна"}}, 0, {}, {}},
      {"R32 a living-room module renamed to its list code",
       {{"Корпус", "ШК 500 верхний"}, {"Модульная система", "Гостиная Рива"}, {"Цвет", "Венге тёмный"}}, 4000,
       {"Шкаф ШК-500 Рива|1|4000"}, {}},
      {"R32 a Pandrel module by its fronts and its carcass",
       {{"Корпус", "Тумба ТВ"}, {"Модульная система", "Гостиная Пандрел"}, {"Цвет", "Белый"},
        {"AdditionalParts_Фасад", "Фасад (Ф-1) белый глянец|1"}, {"AdditionalParts_Фасады С-001", "Фасад Ф-2 серый|1"}},
       1500 + 900 + 3000, {"Фасад Ф-1 Пандрел|1|1500", "Фасад Ф-2 Пандрел|1|900", "Корпус тумбы ТВ Пандрел|1|3000"}, {}},
      {"R32 a missing living-room module is reported",
       {{"Корпус", "ШК 900"}, {"Модульная система", "Гостиная Рива"}, {"Цвет", "Венге"}}, 0, {}, {"ШК 900|венге"}},
      {"R33 a wardrobe with one of its two mirrors chosen",
       {{"Корпус", "Шкаф Йорва 1,5м с двумя зеркалами"}, {"Корпус цвет", "Венге ЛДСП"},
        {"AdditionalParts_Зеркало2", "Отсутствует"}},
       20000 + 2500, {"Шкаф Йорва 1,5 м|1|20000", "Зеркало для шкафа Йорва 1,5 м|1|2500"}, {}},
      {"R33 a wardrobe without mirrors by its name",
       {{"Корпус", "Шкаф 3Д"}, {"Корпус цвет", "Белый"}}, 18000, {"Шкаф 3Д белый|1|18000"}, {}},
      {"R33 not for the Bello collection",
       {{"Корпус", "Шкаф 3Д"}, {"Корпус цвет", "Белый"}, {"Модульная система", "Шкафы Белло"}}, 0, {}, {}},
      {"R33 a missing wardrobe and its missing mirror are reported",
       {{"Корпус", "Шкаф с зеркалом"}, {"Корпус цвет", "Серый"}}, 0, {}, {"шкаф|Серый", "зеркало для шк  |"}},
      {"R34 a frame with three shelves of the same row",
       {{"Корпус", "Стеллаж С-1"}, {"Модульная система", "Полки Лофт"}, {"Палитра_Цвет полок", "Дуб землин"},
        {"AdditionalParts_Полка 1", "Полка|1"}, {"AdditionalParts_Полка 2", "Полка|1"}, {"AdditionalParts_Полка 3", "Полка|1"}},
       3000 + 3 * 500, {"Каркас стеллажа С-1|1|3000", "Полка стеллажа С-1 дуб|3|1500"}, {}},
      {"R34 a missing shelf colour is reported",
       {{"Корпус", "Стеллаж С-1"}, {"Модульная система", "Полки Лофт"}, {"Палитра_Цвет полок", "Орех"},
        {"AdditionalParts_Полка 1", "Полка|1"}},
       3000, {"Каркас стеллажа С-1|1|3000"}, {"Стеллаж С-1|орех"}},
      {"R35 the planks of a 27 mm tabletop are 28 mm planks",
       {{"Столешница3", "Столешница 27|Бетон|600"}, {"AdditionalParts_Планки левые", "Планка торцевая|1"},
        {"AdditionalParts_Планки правые", "Планка торцевая|1"}},
       400, {"Планка торцевая 28|2|400"}, {}},
      {"R35 the planks of a 38 mm tabletop",
       {{"Столешница3", "Столешница 38|Бетон|600"}, {"AdditionalParts_Планки левые", "Планка торцевая|1"}}, 260,
       {"Планка торцевая 38|1|260"}, {}},
      {"R35 a tabletop of no known thickness reports its planks",
       {{"Столешница3", "Столешница|Бетон|600"}, {"AdditionalParts_Планки правые", "Планка торцевая|1"}}, 0, {},
       {"планки правые|"}},
      {"R36 a socle by its carcass row",
       {{"Корпус", "Цоколь 100мм"}, {"Цвет", "Венге землин"}}, 300, {"Цоколь 100 мм|1|300"}, {}},
      {"R36 a missing socle is reported",
       {{"Корпус", "Цоколь 150мм"}, {"Цвет", "Венге"}}, 0, {}, {"Цоколь 150мм|венге"}},
  };
  // EXPECT macros do not stop the loop, so one run shows every case that fails.
  for (const Case& c : cases) {
    // Adds the case's text to each failure below; without it a failure would give only the line in
    // the loop, which is the same for all cases.
    SCOPED_TRACE(c.what);
    // Lines left by the previous case would otherwise mix with those of this one, and a part with
    // the same key would be added to the old amount. Misses need no call here, since each request
    // starts its own list.
    router->ClearExportModulesData();
    // Has to run before the two checks below, which read what this call recorded on the router.
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
    // Vector equality also tests the order. A module normally stands before its add-ons, but a
    // Pandrel module lists its fronts first and its carcass last.
    EXPECT_EQ(Lines(), c.lines);
    // Misses() gives an empty vector when the router reports nothing, so an empty expectation
    // means that no part went unfound.
    EXPECT_EQ(Misses(), c.misses);
  }
  // A missing row and a failed request both give a price of 0; the log tells them apart. Checked
  // once after the loop, this covers all the cases, including those that expect 0.
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(TrellhavenRoomRulesTest, TheSocleLineCarriesTheRowsOwnColourAndTheMirrorLineNone) {
  // "Цоколь 100мм" finds the row named "цоколь 100", so the unit and its missing space do not
  // prevent the match.
  router->GetModulePrice({{"Корпус", "Цоколь 100мм"}, {"Цвет", "Венге"}});
  // Must be fatal, because the next statement dereferences begin(), which is not allowed on an
  // empty collection.
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  // The row has two colour texts, "венге" and the longer "Венге тёмный" in fullColor. The line
  // takes the first, in the row's lower case and not as the request wrote it.
  EXPECT_EQ(router->exportModulesData.begin()->second.color, "венге");
  // Removes the socle line, so the loop below sees only what the wardrobe request recorded.
  router->ClearExportModulesData();
  router->GetModulePrice({{"Корпус", "Шкаф Йорва 1,5м с зеркалом"}, {"Корпус цвет", "Венге"}});
  for (const auto& [key, line] : router->exportModulesData) {
    // Line names come from the rows' fullName, so the mirror is recognised by "Зеркало" while the
    // wardrobe line, "Шкаф Йорва 1,5 м", is passed over.
    if (line.name.find("Зеркало") != std::string::npos) {
      // The request's "Венге" belongs to the wardrobe. The mirror's row has an empty colour, and
      // the line must keep that instead of borrowing the wardrobe's.
      EXPECT_EQ(line.color, "");
    }
  }
}

TEST_F(TrellhavenRoomRulesTest, ARoomRuleKeepsTheMissesOfTheRulesBeforeIt) {
  // The cornice rule reports a colour the list lacks; the bedroom rule then reports its drawer unit.
  const float price = router->GetModulePrice({{"Корпус", "Кровать 1400"},
                                              {"Модульная система", "Спальня Мира"},
                                              {"Цвет", "Зелёный"},
                                              {"Карниз длина", "0.6"},
                                              {"Карниз общая длина", "0.6"},
                                              {"AdditionalParts_Я-850", "Я-850|1"}});
  // Only the bed is priced: the cornice and the drawer unit have no rows, and a miss adds nothing
  // to the total.
  EXPECT_FLOAT_EQ(price, 15000);
  // Order follows the rules: cornice first, drawer unit second. The list has no cornices at all,
  // so any colour would be missed. The colour is reported in lower case, and the space after
  // "Карниз" is part of the reported name.
  EXPECT_EQ(Misses(), (std::vector<std::string>{"Карниз |зелёный", "я-850|"}));
  // The next request starts with an empty list.
  router->GetModulePrice({{"Корпус", "КР-80"}, {"Модульная система", "Спальня Мира"}});
  // The chest in the second request has its row, so a text found here could only be left over from
  // the first request.
  EXPECT_EQ(Misses(), std::vector<std::string>{});
}

TEST_F(TrellhavenRoomRulesTest, APandrelFrontWithoutItsBracketIsAFailureOfTheRequest) {
  // The bracket matters for the key "AdditionalParts_Фасад", whose priced form in the table is
  // "Фасад (Ф-1) белый глянец". The key "AdditionalParts_Фасады С-001" takes "Фасад Ф-2 серый"
  // without one.
  const float price = router->GetModulePrice({{"Корпус", "Тумба ТВ"},
                                              {"Модульная система", "Гостиная Пандрел"},
                                              {"Цвет", "Белый"},
                                              {"AdditionalParts_Фасад", "Фасад Ф-1 белый|1"}});
  // The carcass alone has a row at 3000, yet the answer is 0: a failure discards the whole request
  // and leaves no partial price.
  EXPECT_FLOAT_EQ(price, 0.0f);
  // This separates the failure from a plain miss, which also prices at 0 but logs no error.
  EXPECT_TRUE(log.Has(engine::LogType::Error)) << "the failure is logged";
}

}  // namespace
}  // namespace DuduverudIzeriv

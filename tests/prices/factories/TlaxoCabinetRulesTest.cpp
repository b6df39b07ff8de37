// The Tlaxo pricing of cabinet furniture: room collections, wardrobes, beds and small furniture,
// each product a row of the complex-module list found by module system, name and colour words.

#include <gtest/gtest.h>

#include "tests/prices/factories/TlaxoTestSupport.h"

namespace DuduverudIzeriv::tlaxo_test {
namespace {

// Colour is not a field of these rows but a word inside the name, which is why the look-ups search
// the name for colour words. A collection name stands in "ms" in lower case, while the tests write
// it with capitals.
constexpr const char* kCabinet = R"j({"complexModules": [
  {"fullName": "Лира корпус кровати 1,6", "name": "корпус кровати (1,6м) белый", "ms": "спальня лира", "price": 9000},
  {"fullName": "Тим комод", "name": "комод белый", "ms": "подростковая тим", "price": 3000},
  {"fullName": "Тим комод фасад", "name": "комод дуб", "ms": "подростковая тим", "price": 1000},
  {"fullName": "Порто вешалка", "name": "вешалка венге", "ms": "прихожая порто", "price": 4000},
  {"fullName": "Основание 1,6", "name": "основание 1,6", "ms": "основание для кроватей", "price": 1500},
  {"fullName": "Кровать без коллекции", "name": "кровать 1,4 белый", "ms": "", "price": 7000},
  {"fullName": "Шкаф Сити", "name": "шкафй сити белый", "ms": "шкафы сити", "price": 11000},
  {"fullName": "Полка", "name": "полка настенная дуб", "ms": "", "price": 600},
  {"fullName": "Гостиная стенка", "name": "стенка белый", "ms": "гостиная вега", "price": 20000},
  {"fullName": "Гостиная куб", "name": "куб белый", "ms": "гостиная вега", "price": 500}
]})j";

class TlaxoCabinetTest : public TlaxoRouterFixture {
 protected:
  // The base class is constructed first, so its router exists by the time the list is loaded.
  TlaxoCabinetTest() { Load(kCabinet); }
};

TEST_F(TlaxoCabinetTest, ABedOfTheCollectionIsLookedUpAsItsBedCarcass) {
  // "Кровать (1,6)" has to become "корпус кровати (1,6м)" to meet the row. The colour "Белый_"
  // loses its underscore and capital on the way, and the recorded line carries the cleaned
  // "белый".
  EXPECT_EQ(Price({{"Корпус", "Кровать (1,6)"}, {"Модульная система", "Спальня Лира"}, {"Цвет", "Белый_"}}), 9000);
  EXPECT_EQ(Line("Лира корпус кровати 1,6")->color, "белый");
}

TEST_F(TlaxoCabinetTest, ATeenagersChestRecordsItsFrontAndItsBody) {
  // One chest is two rows: the front found by "Цвет" (oak, 1000) and the body by "Корпус цвет"
  // (white, 3000), together 4000. The front is recorded first, which the order of the names below
  // fixes.
  const PartsDictionary chest = {{"Корпус", "Комод"},
                                 {"Модульная система", "Подростковая Тим"},
                                 {"Цвет", "Дуб"},
                                 {"Корпус цвет", "Белый"}};
  EXPECT_EQ(Price(chest), 4000);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Тим комод фасад", "Тим комод"}));
  EXPECT_EQ(Line("Тим комод")->color, "белый");  // the body by the carcass colour alone
}

TEST_F(TlaxoCabinetTest, AHallwayOfTheSecondCollectionIsLookedUpByItsCarcassColour) {
  // "Дуб" appears in no row of this hallway, so 4000 can be reached just by the carcass colour
  // "Венге".
  EXPECT_EQ(Price({{"Корпус", "Вешалка"},
                   {"Модульная система", "Прихожая Порто"},
                   {"Цвет", "Дуб"},
                   {"Корпус цвет", "Венге"}}),
            4000);
}

TEST_F(TlaxoCabinetTest, ARoomItemAddsItsCubeAndItsBedBase) {
  // 20000 for the wall unit, 500 for the cube and 1500 for the base make 22000. The base's value
  // carries further parts after the bar, and its row is found by the first part, "Основание 1,6".
  PartsDictionary parts = {{"Корпус", "Стенка"},
                           {"Модульная система", "Гостиная Вега"},
                           {"Цвет", "белый"},
                           {"AdditionalParts_Куб", "Куб"},
                           {"AdditionalParts_Основание для кроватей", "Основание 1,6|ортопедическое|1"}};
  EXPECT_EQ(Price(parts), 22000);
  // The base is recorded under the system of its own row, not under that of the room it was
  // ordered with.
  EXPECT_EQ(Line("Основание 1,6")->moduleSystem, "основание для кроватей");
  // Lines add up over pricings, so without this the names checked below would still hold the cube
  // and the base.
  router->ClearExportModulesData();
  // The key stays in place with "Отсутствует" as its value, which counts as not chosen: no price,
  // no line.
  parts["AdditionalParts_Куб"] = "Отсутствует";
  parts["AdditionalParts_Основание для кроватей"] = "Отсутствует";
  EXPECT_EQ(Price(parts), 20000);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Гостиная стенка"}));
}

TEST_F(TlaxoCabinetTest, ABedOfNoCollectionIsLookedUpWithAnEmptyModuleSystem) {
  // The double blank in the name does not keep it from the row "кровать 1,4 белый". 7000 and the
  // base's 1500 make 8500.
  PartsDictionary bed = {{"Корпус", "Кровать  1,4"},
                         {"НазваниеКаталога", "Мебель для спальни"},
                         {"НазваниеПодкаталога", "Кровати"},
                         {"Цвет", "белый"},
                         {"AdditionalParts_Основание для кроватей", "Основание 1,6|x"}};
  EXPECT_EQ(Price(bed), 8500);
  // The list has no soft headboard. The bed keeps its price of 8500, and the missing part is
  // reported with the bed's size in front.
  bed["AdditionalParts_Мягкое изголовье"] = "Изголовье";
  // Marks where the reports stand now, so that Missed() looks at those made after this point.
  const std::size_t before = reports.size();
  EXPECT_EQ(Price(bed), 8500);
  EXPECT_EQ(Missed(before), (std::vector<std::string>{"1,4 мягкое изголовье"}));
}

TEST_F(TlaxoCabinetTest, TheThirdWardrobeCollectionFollowsEveryLetterYWithItsName) {
  // The name goes to lower case and "сити" is put after its "й", so "Шкафй" becomes "шкафй сити",
  // as the row writes it.
  EXPECT_EQ(Price({{"Корпус", "Шкафй"}, {"Модульная система", "Шкафы Сити"}, {"Цвет", "белый"}}), 11000);
}

TEST_F(TlaxoCabinetTest, SmallFurnitureWithoutAModuleSystemIsLookedUpWithAnEmptyOne) {
  // The row knows just "дуб", and the two-word colour "Дуб натуральный" still finds it.
  EXPECT_EQ(Price({{"Корпус", "Полка настенная"}, {"НазваниеКаталога", "Малые формы"}, {"Цвет", "Дуб натуральный"}}),
            600);
  const std::size_t before = reports.size();
  EXPECT_EQ(Price({{"Корпус", "Стеллаж"},
                   {"НазваниеКаталога", "Малые формы"},
                   {"Модульная система", "Стеллажи"},
                   {"Цвет", "дуб"}}),
            0);
  // Asserted first, since the next line reads the last report and its first entry.
  ASSERT_EQ(reports.size(), before + 1);
  // The system is reported in the form it was searched by: "Стеллажи" in lower case and without
  // its plural ending.
  EXPECT_EQ(reports.back().notFoundedElements[0].moduleSystem, "стеллаж");
}

}  // namespace
}  // namespace DuduverudIzeriv::tlaxo_test

// The repair quantities: each rule on the cases a shop assistant would check by hand, packs that
// are always enough to buy, specifications without a unit area, the texts, and a room's
// materials summed from its surfaces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "prices/model/EstimateRoomData.h"
#include "prices/model/RoomRepair.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Checks the material calculator through small builders, each making a specification of one kind,
// and through tables of cases worked out by hand. A RoomRepair holds both its specification and
// its results: an estimating call fills in amount, packs and final price, and the getters read
// them back. Tests therefore copy a specification before estimating it. The later tests put
// estimated copies into a room's rows and check the lines summed from them.
RoomRepair Rule(RoomRepairType type, float sizeX, float sizeY, float price, int packSize = 0) {
  RoomRepair r;
  r.name = "Материал";
  r.roomRepairType = type;
  r.sizeX = sizeX;
  r.sizeY = sizeY;
  r.price = price;
  r.packSize = packSize;
  return r;
}

// One call of Estimate with what it must leave in the rule. The four inputs stand in the order of
// Estimate's parameters, and packs is 0 for a rule whose packSize is 0.
struct RuleCase {
  const char* what;
  RoomRepair rule;
  float perimeter, height, objects, square;
  float amount;
  int packs;
  float finalPrice;
};

// sizeX is the roll's width and sizeY its length. The reserve is added to the height of every
// strip: 2.5 + 0.1 makes strips of 2.6, and 10.05 / 2.6 gives the 3.87 strips per roll used below.
RoomRepair Wallpaper(float sizeX, float sizeY, float reserve, float price) {
  RoomRepair r = Rule(RoomRepairType::Wallaper, sizeX, sizeY, price);
  r.reserve = reserve;
  return r;
}

// With footage set, the area is divided by it and not by the 1 × 1 size: an area of 20 at footage
// 2 is 10 units before the allowance.
RoomRepair Footage(RoomRepairType type, float footage, float price, int packSize = 0) {
  RoomRepair r = Rule(type, 1, 1, price, packSize);
  r.footage = footage;
  return r;
}

// The amount is area × consumption × koef, so 40 × 1.5 × 1 makes 60 and a koef of 2 makes 120.
RoomRepair Putty(float consumption, float koef, float price, int packSize) {
  RoomRepair r = Rule(RoomRepairType::DecorationMaterials, 1, 1, price, packSize);
  r.consumption = consumption;
  r.koef = koef;
  return r;
}

TEST(RoomRepairTest, EachTypeFollowsItsRule) {
  // Wallpaper is taken in whole rolls, a half going to the even neighbour. Laminate and parquet
  // add 5 %: 20 / 2 × 1.05 = 10.5, at 100 each 1050. Tiles add 7 %. With packs the price is
  // counted per pack, so 5 packs at 900 cost 4500, and an amount of exactly 40 in packs of 10
  // takes 4 packs, not a fifth.
  const RuleCase cases[] = {
      // 18.87 strips, 3.87 strips per roll: 4.88 rolls.
      {"wallpaper", Wallpaper(0.53f, 10.05f, 0.1f, 800), 10, 2.5f, 0, 25, 5, 0, 4000},
      {"wallpaper, exactly 2.5 rolls", Wallpaper(1, 1, 0, 10), 2.5f, 1, 0, 0, 2, 0, 20},
      {"wallpaper, exactly 3.5 rolls", Wallpaper(1, 1, 0, 10), 3.5f, 1, 0, 0, 4, 0, 40},
      // (4 × 2.5 − 2) × 1.07 / 0.25
      {"wall tiles", Rule(RoomRepairType::WallTiles, 0.5f, 0.5f, 100), 4, 2.5f, 2, 0, 34.24f, 0, 3424},
      // 42.8 tiles in packs of 10: 5 packs, enough for 50.
      {"floor tiles in packs", Rule(RoomRepairType::FloorTiles, 0.5f, 0.5f, 900, 10), 0, 0, 0, 10, 42.8f, 5, 4500},
      {"laminate", Footage(RoomRepairType::Laminate, 2, 100), 0, 0, 0, 20, 10.5f, 0, 1050},
      {"parquet", Footage(RoomRepairType::Parquet, 2, 100), 0, 0, 0, 20, 10.5f, 0, 1050},
      // 60 kg in 25 kg bags: 3 bags.
      {"decoration in bags", Putty(1.5f, 1, 500, 25), 0, 0, 0, 40, 60, 3, 1500},
      {"decoration loose", Putty(1.5f, 1, 20, 0), 0, 0, 0, 40, 60, 0, 1200},
      {"decoration, twice the koef", Putty(1.5f, 2, 20, 0), 0, 0, 0, 40, 120, 0, 2400},
      {"exactly whole packs", Putty(1, 1, 10, 10), 0, 0, 0, 40, 40, 4, 40},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Estimate writes its results into the rule, so it works on a copy of the constant table row.
    RoomRepair r = c.rule;
    const float price = r.Estimate(c.perimeter, c.height, c.objects, c.square);
    EXPECT_NEAR(r.Amount(), c.amount, 1e-3f);
    EXPECT_EQ(r.PacksAmount(), c.packs);
    EXPECT_NEAR(r.FinalPrice(), c.finalPrice, 0.05f);
    EXPECT_FLOAT_EQ(price, r.FinalPrice());
  }
}

TEST(RoomRepairTest, SingleRulesTakeTheirOptions) {
  RoomRepair wallpaper = Wallpaper(1, 1, 0, 10);
  // The last argument rounds up: the same 2.5 rolls gave 2 in the table above and give 3 here.
  wallpaper.EstimateWallaper(2.5f, 1, true);
  EXPECT_FLOAT_EQ(wallpaper.Amount(), 3);
  RoomRepair laminate = Footage(RoomRepairType::Laminate, 2, 100);
  // Here the option raises the laminate allowance from 5 % to 10 %: 20 / 2 × 1.1 = 11.
  laminate.EstimateLaminate(20, true);
  EXPECT_FLOAT_EQ(laminate.Amount(), 11);
  RoomRepair linoleum = Rule(RoomRepairType::Linolium, 3, 20, 100);
  // 4 / 3 is 1.333, at 100 each 133.33. Linoleum gets a result only through this direct call, as
  // Estimate gives 0 for its type.
  linoleum.EstimateLinolium(5, 4);
  EXPECT_NEAR(linoleum.Amount(), 4.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(linoleum.FinalPrice(), 133.333f, 1e-2f);
  // The floor and ceiling calls return the price directly, with the 7 % of tiles: 10 × 1.07 × 5 =
  // 53.5.
  EXPECT_FLOAT_EQ(RoomRepair(Rule(RoomRepairType::FloorTiles, 1, 1, 5)).EstimateFloor(10), 53.5f);
  EXPECT_FLOAT_EQ(RoomRepair(Rule(RoomRepairType::FloorTiles, 1, 1, 5)).EstimateCeil(10), 53.5f);
}

TEST(RoomRepairTest, TypesWithoutARuleGiveZeroAndKeepTheirResults) {
  for (RoomRepairType type : {RoomRepairType::None, RoomRepairType::Paint, RoomRepairType::Linolium, RoomRepairType::Carpet}) {
    RoomRepair r = Rule(type, 1, 1, 300);
    EXPECT_EQ(r.Estimate(10, 2.5f, 1, 20), 0.0f);
    EXPECT_EQ(r.Amount(), 0.0f);
    // Set by hand to show that a type without a rule returns 0 but leaves earlier results alone,
    // whereas a specification that cannot be computed clears them.
    r.amount = 7;
    r.finalPrice = 70;
    EXPECT_EQ(r.Estimate(10, 2.5f, 1, 20), 0.0f);
    EXPECT_EQ(r.Amount(), 7.0f);
    EXPECT_EQ(r.FinalPrice(), 70.0f);
  }
}

TEST(RoomRepairTest, ASpecificationWithoutAUnitAreaOrStripGivesZeroAndAWarning) {
  struct Case {
    const char* what;
    RoomRepair rule;
    float perimeter, height, square;
  };
  // With no reserve, a height of 0 leaves a strip length of 0. Any positive reserve would give the
  // strip a length and miss the case.
  RoomRepair noStrip = Wallpaper(0.53f, 10, 0, 100);
  const Case cases[] = {
      {"tiles of no area", Rule(RoomRepairType::FloorTiles, 0, 0.3f, 100, 10), 0, 0, 10},
      {"wall tiles of no area", Rule(RoomRepairType::WallTiles, 0.3f, 0, 100), 4, 2.5f, 0},
      {"laminate of no area", Rule(RoomRepairType::Laminate, 0, 0, 100), 0, 0, 10},
      {"a roll of no width", Wallpaper(0, 10, 0.1f, 100), 10, 2.5f, 0},
      {"a strip of no length", noStrip, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for every case, so a warning from an earlier one cannot satisfy the check.
    testing_support::LogCapture log;
    RoomRepair r = c.rule;
    // Old results that the failed estimate has to reset to 0, so that they are not taken for an
    // answer.
    r.amount = 3;
    r.packsAmount = 2;
    EXPECT_EQ(r.Estimate(c.perimeter, c.height, 0, c.square), 0.0f);
    EXPECT_EQ(r.Amount(), 0.0f);
    EXPECT_EQ(r.PacksAmount(), 0);
    EXPECT_EQ(r.FinalPrice(), 0.0f);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Материал"));
  }
}

TEST(RoomRepairTest, AddingRecountsPacksAndPrice) {
  RoomRepair tiles = Rule(RoomRepairType::FloorTiles, 0.5f, 0.5f, 900, 10);
  tiles.EstimateFloorTiles(10);  // 42.8
  // 42.8 + 8 = 50.8, which goes past the fifth pack: 6 packs at 900 cost 5400.
  tiles.AddAmount(8);
  EXPECT_NEAR(tiles.Amount(), 50.8f, 1e-4f);
  EXPECT_EQ(tiles.PacksAmount(), 6);
  EXPECT_FLOAT_EQ(tiles.FinalPrice(), 5400);
  RoomRepair loose = Rule(RoomRepairType::Laminate, 1, 1, 10);
  // Works without an estimate before it: the amount starts at 0, and without packs the price is 3
  // × 10.
  loose.AddAmount(3);
  EXPECT_EQ(loose.PacksAmount(), 0);
  EXPECT_FLOAT_EQ(loose.FinalPrice(), 30);
}

TEST(RoomRepairTest, TextsUseTheDefaultNumberForm) {
  RoomRepair tiles = Rule(RoomRepairType::FloorTiles, 0.5f, 0.5f, 350, 10);
  tiles.EstimateFloorTiles(7.5f);  // 32.1: 4 packs
  EXPECT_EQ(tiles.AmountText(), "4 уп.");
  EXPECT_EQ(tiles.FinalPriceText(), "1400 руб.");
  EXPECT_EQ(tiles.PricePerUnitText(), "350 руб./уп.");
  // Without a pack size the amount is written in pieces with its fraction, not in packs.
  RoomRepair loose = Rule(RoomRepairType::FloorTiles, 0.5f, 0.5f, 10);
  loose.EstimateFloorTiles(10);
  EXPECT_EQ(loose.AmountText(), "42,8 шт.");
  EXPECT_EQ(RoomRepair::GetTypeName(RoomRepairType::Wallaper), "Обои");
  EXPECT_EQ(RoomRepair::GetTypeName(RoomRepairType::Parquet), "Паркет");
  EXPECT_EQ(RoomRepair::GetTypeName(RoomRepairType::DecorationMaterials), "");
  EXPECT_EQ(Rule(RoomRepairType::None, 1, 1, 0).TypeName(), "Тип не указан");
  EstimateWallData wall;
  wall.sizeX = 3;
  wall.sizeY = 2.5f;
  wall.square = 7.5f;
  EXPECT_EQ(wall.SizeDescription(), "3 м x 2,5 м 7,5 м2");
}

TEST(RoomRepairTest, TheResultsAreNotSavedWithTheTexture) {
  RoomRepair r = Putty(1.5f, 2, 20, 25);
  r.EstimatePutty(40);
  const std::string json = engine::JsonUtility::ToJson(r);
  EXPECT_EQ(json.find("amount"), std::string::npos);
  // The specification comes back (koef 2, packSize 25) while the amount starts at 0, so a loaded
  // texture has to be estimated again.
  EXPECT_EQ(json.find("finalPrice"), std::string::npos);
  const RoomRepair back = engine::JsonUtility::FromJson<RoomRepair>(json);
  EXPECT_FLOAT_EQ(back.koef, 2);
  EXPECT_EQ(back.packSize, 25);
  EXPECT_EQ(back.Amount(), 0.0f);
}

// Makes one row of a room. The rule must already be estimated, because the room sums the results
// it finds in its rows.
EstimateWallData Surface(const std::string& name, RoomRepair data) {
  EstimateWallData row;
  row.name = name;
  row.data = std::move(data);
  return row;
}

TEST(RoomRepairTest, AMaterialOfSeveralSurfacesIsSummedExactlyAndPackedOnce) {
  EstimateRoomData room;
  RoomRepair paper = Wallpaper(1, 1, 0, 10);
  paper.name = "Обои";
  // Three walls of one paper: 3 + 3 + 2 = 8 rolls, at 10 each 80.
  for (float rolls : {3.0f, 3.0f, 2.0f}) {
    RoomRepair wall = paper;
    wall.EstimateWallaper(rolls, 1);
    room.roomRepair.push_back(Surface("Стена", wall));
  }
  RoomRepair tiles = Rule(RoomRepairType::FloorTiles, 0.5f, 0.5f, 900, 10);
  tiles.name = "Плитка";
  // Amounts are added before packing: 85.6 tiles need 9 packs, or 8100, where the two floors
  // packed apart would take 10.
  for (int i = 0; i < 2; ++i) {
    RoomRepair floor = tiles;
    floor.EstimateFloorTiles(10);  // 42.8 each: 5 packs each alone, 9 together
    room.roomRepair.push_back(Surface("Пол", floor));
  }
  RoomRepair dearer = tiles;
  dearer.price = 1200;
  // 1 / 0.25 × 1.07 = 4.28 tiles, so one pack.
  dearer.EstimateFloorTiles(1);
  room.roomRepair.push_back(Surface("Потолок", dearer));

  // The lines come in the order in which their materials first appear in the rows.
  const std::vector<RoomRepair> lines = room.GetMaterials();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].name, "Обои");
  EXPECT_FLOAT_EQ(lines[0].Amount(), 8);
  EXPECT_FLOAT_EQ(lines[0].FinalPrice(), 80);
  EXPECT_NEAR(lines[1].Amount(), 85.6f, 1e-3f);
  EXPECT_EQ(lines[1].PacksAmount(), 9);
  EXPECT_FLOAT_EQ(lines[1].FinalPrice(), 8100);
  // The same name at another price is another material to buy.
  EXPECT_FLOAT_EQ(lines[2].price, 1200);
  EXPECT_EQ(lines[2].PacksAmount(), 1);
  // The rows keep their own values, so the lines come out the same again.
  EXPECT_FLOAT_EQ(room.roomRepair[0].data.Amount(), 3);
  EXPECT_EQ(room.roomRepair[3].data.PacksAmount(), 5);
  // A second call would show larger amounts if the first had summed into the room's own rows.
  const std::vector<RoomRepair> again = room.GetMaterials();
  ASSERT_EQ(again.size(), 3u);
  EXPECT_NEAR(again[1].Amount(), 85.6f, 1e-3f);
}

TEST(RoomRepairTest, TexturesOfOneNameAndSpecificationGiveOneLine) {
  EstimateRoomData room;
  RoomRepair a = Rule(RoomRepairType::Laminate, 1, 1, 10);
  a.name = "Дуб";
  // Copied before either is estimated, so the two share a specification but not results: 10.5 and
  // 21 add up to 31.5.
  RoomRepair b = a;
  a.EstimateLaminate(10);
  b.EstimateLaminate(20);
  room.roomRepair = {Surface("Пол", a), Surface("Пол", b)};
  const auto lines = room.GetMaterials();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].Amount(), 31.5f, 1e-4f);
  EXPECT_TRUE(EstimateRoomData().GetMaterials().empty());
}

}  // namespace

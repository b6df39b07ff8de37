// The furniture found by id for a loaded project's restore: every id found, the first piece of a
// repeated id kept, unknown and empty ids none, and many ids sharing the table's slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/FurnitureIdIndex.h"

namespace DuduverudIzeriv {
namespace {

FurnitureController* Piece(const std::string& id) {
  auto* f = engine::SceneObject::Create("Piece")->AddComponent<FurnitureController>();
  f->GUID(id);
  return f;
}

TEST(FurnitureIdIndex, FindsEachIdKeepsTheFirstOfARepeatedIdAndNoneForOthers) {
  engine::World world;
  FurnitureController* a = Piece("a");
  FurnitureController* b = Piece("b");
  FurnitureController* again = Piece("a");
  const FurnitureIdIndex index({a, nullptr, b, again});
  EXPECT_EQ(index.size(), 2u);
  struct Case {
    std::string id;
    FurnitureController* expected;
  };
  const Case cases[] = {{"a", a}, {"b", b}, {"c", nullptr}, {"", nullptr}, {"a ", nullptr}, {"A", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(index.Find(c.id), c.expected) << '"' << c.id << '"';
  EXPECT_EQ(FurnitureIdIndex().Find("a"), nullptr) << "an empty index finds nothing";
}

TEST(FurnitureIdIndex, AThousandPiecesAreEachFoundByTheirOwnId) {
  engine::World world;
  std::vector<FurnitureController*> pieces;
  for (int i = 0; i < 1000; ++i) pieces.push_back(Piece("furniture-" + std::to_string(i)));
  const FurnitureIdIndex index(pieces);
  EXPECT_EQ(index.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(index.Find("furniture-" + std::to_string(i)), pieces[i]) << i;
  EXPECT_EQ(index.Find("furniture-1000"), nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv

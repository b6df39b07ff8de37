/*
 * Checks two static helpers of FurnitureLists, the sort and the orientation word, each against a
 * table of cases. For the sort, the fixture builds pieces in a live world, and one const list goes
 * through once per sort type. Results are compared by model name, read back through the
 * controllers. The orientation table pairs a module orientation with a facade side and expects a
 * Russian word or an empty one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "constructors/FurnitureLists.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"

namespace {

using DuduverudIzeriv::Facade::FacadeAttacmentData;
using DuduverudIzeriv::FurnitureController;
using DuduverudIzeriv::ModuleOrientaion;
using DuduverudIzeriv::SortFurnituresType;
using DuduverudIzeriv::FurnitureLists;

class SortFixture : public ::testing::Test {
 protected:
  // The fixture owns the model and the controller gets a raw pointer to it. Holding the models
  // through unique_ptr lets the vector grow without moving one that an earlier piece points at.
  FurnitureController* Piece(const std::string& name, engine::Vector3 position) {
    auto& model = models.emplace_back(std::make_unique<DuduverudIzeriv::Furniture>());
    model->name = name;
    engine::SceneObject* o = engine::SceneObject::Create(name);
    auto* ro = o->AddComponent<DuduverudIzeriv::RoomObject>();
    auto* fc = o->AddComponent<FurnitureController>();
    fc->furnitureModel = model.get();
    fc->roomObject = ro;
    o->GetTransform().SetPosition(position);
    return fc;
  }
  static std::vector<std::string> Names(const std::vector<FurnitureController*>& list) {
    std::vector<std::string> out;
    for (auto* fc : list) out.push_back(fc->furnitureModel->name);
    return out;
  }
  engine::World world;
  std::vector<std::unique_ptr<DuduverudIzeriv::Furniture>> models;
};

TEST_F(SortFixture, Orders) {
  const std::vector<FurnitureController*> list{Piece("Шкаф", {1, 2, 9}), Piece("ёлка", {3, 0, 9}),
                                               Piece("Диван", {2, 1, 5}), Piece("Ель", {3, 5, 1})};
  struct Case {
    SortFurnituresType type;
    std::vector<std::string> names;
  };
  // By name, case is ignored and ё sorts as a form of е: ёлка and Ель differ at the third letter,
  // where к precedes ь. By plain code point ёлка would come last. The value 42, outside the enum,
  // keeps the input order as None does.
  const Case cases[] = {
      {SortFurnituresType::None, {"Шкаф", "ёлка", "Диван", "Ель"}},
      {SortFurnituresType::Name, {"Диван", "ёлка", "Ель", "Шкаф"}},
      {SortFurnituresType::PositionX, {"Шкаф", "Диван", "ёлка", "Ель"}},
      {SortFurnituresType::PositionDecendingX, {"ёлка", "Ель", "Диван", "Шкаф"}},  // stable on ties
      {SortFurnituresType::PositionY, {"ёлка", "Диван", "Шкаф", "Ель"}},
      {SortFurnituresType::PositionDecendingY, {"Ель", "Шкаф", "Диван", "ёлка"}},
      {SortFurnituresType::PositionZ, {"Ель", "Диван", "Шкаф", "ёлка"}},
      {SortFurnituresType::PositionDecendingZ, {"Шкаф", "ёлка", "Диван", "Ель"}},
      {static_cast<SortFurnituresType>(42), {"Шкаф", "ёлка", "Диван", "Ель"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(Names(FurnitureLists::SortFurnitures(list, c.type)), c.names);
  }
  // The sort returns a new list, so the one passed in must still be in its first order after every
  // case.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Шкаф", "ёлка", "Диван", "Ель"}));
}

TEST(FurnitureLists, OrientationNames) {
  using S = FacadeAttacmentData::Side;
  struct Case {
    ModuleOrientaion orientation;
    S side;
    const char* word;
  };
  // A side of Left or Right overrides the orientation, as in Left with Right giving "правый",
  // while Unknown and NotDefined fall back on it. The side 9, outside the enum, gives an empty
  // word and not the orientation's.
  const Case cases[] = {
      {ModuleOrientaion::Right, S::Unknown, "правый"}, {ModuleOrientaion::Right, S::Left, "левый"},
      {ModuleOrientaion::None, S::Center, ""},         {ModuleOrientaion::Left, S::NotDefined, "левый"},
      {ModuleOrientaion::Left, S::Right, "правый"},    {ModuleOrientaion::Left, static_cast<S>(9), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    EXPECT_EQ(FurnitureLists::GetOrientationName(c.orientation, c.side), c.word);
  }
}

}  // namespace

// The estimate's repricing of a piece names that piece to its router, so that the router's
// not-found report is stamped with it and not with the piece priced before.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace DuduverudIzeriv {
namespace {

class ModuleRecordingCalculator : public testing::FakeCalculator {
 public:
  FurnitureController* current = nullptr;
  std::vector<FurnitureController*> pricedFor;
  void CurrentCalculatedModule(FurnitureController* module) override { current = module; }
  float GetModulePrice(const PartsDictionary& parts) override {
    pricedFor.push_back(current);
    return FakeCalculator::GetModulePrice(parts);
  }
  using FakeCalculator::GetModulePrice;
};

TEST(FurnitureEstimatePricedPiece, EachPieceIsNamedToItsRouterBeforeItsEstimatePrice) {
  engine::World world;
  ModuleRecordingCalculator calculator;
  Furniture item;
  item.name = "Стул";
  item.layer = FurniturePlacementLayer::Floor;
  item.furnitureCalculator = &calculator;
  std::vector<FurnitureController*> pieces;
  for (const char* name : {"Стул 1", "Стул 2"}) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->AddComponent<testing::FakeRoomObject>()->size = {0.5f, 0.9f, 0.5f};
    FurnitureController* fc = o->AddComponent<FurnitureController>();
    fc->Init(&item);
    pieces.push_back(fc);
  }
  pieces[1]->GetPrice(true);  // the router's last piece is the second
  calculator.pricedFor.clear();
  EXPECT_FLOAT_EQ(pieces[0]->GetModulePriceForEstimate(), 100.0f);
  EXPECT_FLOAT_EQ(pieces[1]->GetModulePriceForEstimate(), 100.0f);
  EXPECT_EQ(calculator.pricedFor, (std::vector<FurnitureController*>{pieces[0], pieces[1]}));
}

}  // namespace
}  // namespace DuduverudIzeriv

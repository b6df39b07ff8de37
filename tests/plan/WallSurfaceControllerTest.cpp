// The surface controller of a plan wall side: materials and their links around a room, the
// selection outline, the wall switches and the repair estimate.

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"
#include "plan/PlanWallMono.h"
#include "tests/plan/SurfacesFixture.h"
#include "tests/plan/WallTestWindow.h"

namespace plan_testing {
namespace {

// The tests put a wall or a room on the fixture's floor and drive the WallController that each
// side returns from FC(). Results are read back from the controller, from the wall itself and from
// the fixture's recorders for outlines, undo records, estimates and log entries. Tests that create
// a wall call Step before they touch its sides. One test works on a controller with no wall behind
// it, and the last one adds a texture registry so that an estimate can find its price there.
class WallSurfaceControllerTest : public SurfacesFixture {};

TEST_F(WallSurfaceControllerTest, EverySideCarriesItsControllerWithPlinthsAndPanel) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  for (WallPartMono* side : wall->wallMono->Parts()) {
    WallController* fc = side->FC();
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(fc, side->GetSceneObject().GetComponent<WallController>());
    ASSERT_NE(fc->furnitureModel, nullptr);
    EXPECT_EQ(fc->furnitureModel->name, "Стена");
    EXPECT_EQ(fc->Side(), side);
    EXPECT_TRUE(fc->IsPlinthsSetted());
    EXPECT_TRUE(fc->IsPanelSetted());
    EXPECT_FALSE(fc->IsTopPlinthShown());
    EXPECT_FALSE(fc->IsBottomPlinthShown());
    EXPECT_FALSE(fc->IsPanelActive());
    EXPECT_FALSE(fc->IsEstimate());
    // A fresh side has a single material, so the flag makes no difference to the list yet.
    EXPECT_EQ(fc->GetMaterials(true), fc->GetMaterials(false));
    EXPECT_EQ(fc->GetMaterials(false).size(), 1u);
  }
}

TEST_F(WallSurfaceControllerTest, SelectingOutlinesExactlyThatSide) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallController* fc = wall->wallMono->PositivePart()->FC();
  ASSERT_FALSE(fc->UseOutline());
  fc->OnChangeSelection(true);
  // Comparing the whole list, not just looking for the side in it, also shows that the opposite
  // side was not outlined.
  EXPECT_EQ(outline.shown, std::vector<engine::SceneObject*>{&fc->GetSceneObject()});
  fc->OnChangeSelection(false);
  EXPECT_EQ(outline.removed, std::vector<engine::SceneObject*>{&fc->GetSceneObject()});
}

TEST_F(WallSurfaceControllerTest, LinkedMaterialsRunAroundTheRoom) {
  const RoomPtr room = Room4x3();
  ASSERT_TRUE(room);
  const std::vector<WallPartMono*> inner = room->WallParts();
  ASSERT_EQ(inner.size(), 4u);
  // Only the first side is asked, yet the loop below checks all four, so one call has to fill the
  // links of every side of the room.
  inner.front()->FC()->InitRelatedMateials();
  for (WallPartMono* side : inner) {
    MaterialContainer* mc = side->FC()->GetFirstMaterial();
    ASSERT_NE(mc, nullptr);
    // Four sides less the container itself give 3. Together with the inner loop, which finds each
    // of the three others exactly once, this leaves no room for a link to itself or for a
    // duplicate.
    EXPECT_EQ(mc->RelatedMaterialsContainersCount(), 3);
    for (WallPartMono* other : inner) {
      if (other == side) continue;
      const auto& related = mc->GetRelatedMaterials();
      EXPECT_EQ(std::count(related.begin(), related.end(), other->FC()->GetFirstMaterial()), 1);
    }
  }
  // Asking again lists nobody twice.
  inner.back()->FC()->InitRelatedMateials();
  // The second request starts from the last side and meets links that already exist. The count
  // must stay at 3 instead of growing with the repeated pass.
  EXPECT_EQ(inner.front()->FC()->GetFirstMaterial()->RelatedMaterialsContainersCount(), 3);
}

TEST_F(WallSurfaceControllerTest, TexturesApplyWithAnUndoRecordAndAreRead) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallController* fc = wall->wallMono->PositivePart()->FC();
  MaterialContainer* mc = fc->ExtractMaterialContainer();
  ASSERT_NE(mc, nullptr);
  // Red is set straight on the material, which creates no texture entry. ExtractColor answers from
  // that entry, so it must give zeros here and not the red.
  fc->GetFirstMaterial()->SetColor(engine::Color(1, 0, 0, 1), false);
  EXPECT_EQ(fc->ExtractColor(), engine::Color(0, 0, 0, 0));  // no texture entry yet
  EXPECT_EQ(fc->ExtractTextureContainer(), nullptr);
  EXPECT_EQ(fc->ExtractTexture(), nullptr);
  TextureContainer* tc = Texture("Обои", 100);
  fc->ApplyMaterialContainer(tc);
  // The undo record names the container that was changed, the same one ExtractMaterialContainer
  // returned, and there is exactly one record for one change.
  EXPECT_EQ(commands.recorded, std::vector<MaterialContainer*>{mc});
  EXPECT_EQ(fc->ExtractTextureContainer(), tc);
  // The other side keeps its own material.
  EXPECT_EQ(wall->wallMono->NegativePart()->FC()->ExtractTextureContainer(), nullptr);
  // With no command recorder provided, a texture can still be applied. The null below clears the
  // entry, while the count of records stays at 1.
  Provider<ITextureChangeCommands>::Set(nullptr);
  fc->ApplyMaterialContainer(nullptr);
  EXPECT_EQ(commands.recorded.size(), 1u);
  EXPECT_EQ(fc->ExtractTextureContainer(), nullptr);
}

TEST_F(WallSurfaceControllerTest, WallSwitchesReachTheWall) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallController* fc = wall->wallMono->PositivePart()->FC();
  fc->LockMovement(true);
  EXPECT_TRUE(wall->DragStatic);
  EXPECT_TRUE(fc->IsDragStatic());
  fc->LockMovement(false);
  EXPECT_FALSE(fc->IsDragStatic());
  fc->BendWall(true);
  EXPECT_EQ(wall->wallMono->Shape(), PlanWallMono::WallShape::Bezier);
  // The shape pointer is kept so that the repeated BendWall(true) can be told apart from a
  // rebuild: a new curve would also report Bezier, but the side would hold another object.
  const WallShapeBase* shape = wall->wallMono->PositivePart()->CurrentShape();
  fc->BendWall(true);  // already curved: nothing changes
  EXPECT_EQ(wall->wallMono->PositivePart()->CurrentShape(), shape);
  fc->SetWallShape(7);  // no such shape
  EXPECT_EQ(wall->wallMono->Shape(), PlanWallMono::WallShape::Bezier);
  fc->BendWall(false);
  EXPECT_EQ(wall->wallMono->Shape(), PlanWallMono::WallShape::Rectangle);
  // There is no expectation after this call; the test holds if it simply returns.
  fc->SelectWallHatching(1);  // no plan editor: nothing happens
}

// A window of the wall that counts its cuts.
class CountingWindow : public TestWindow {
 public:
  // Replaces the empty version in TestWindow, so that a request to cut the wall's openings shows
  // up as a number.
  void BooleanUpdate() override { ++cuts; }
  int cuts = 0;
};

TEST_F(WallSurfaceControllerTest, ShowingAPlinthLetsTheWallsOpeningsCutIt) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  auto* window = engine::SceneObject::Create("Door")->AddComponent<CountingWindow>();
  wall->wallMono->AddWallObject(window);
  WallController* fc = wall->wallMono->PositivePart()->FC();
  fc->ShowBottomPlinth(true);
  EXPECT_TRUE(fc->IsBottomPlinthShown());
  EXPECT_TRUE(fc->BottomPlinth()->ActiveSelf());
  // The counter is a running total. Showing the bottom plinth brings it to 1, hiding it adds
  // nothing because a hidden plinth needs no opening, and showing the top one brings it to 2.
  EXPECT_EQ(window->cuts, 1);
  fc->ShowBottomPlinth(false);
  EXPECT_EQ(window->cuts, 1);
  fc->ShowTopPlinth(true);
  EXPECT_EQ(window->cuts, 2);
  EXPECT_TRUE(fc->IsTopPlinthShown());
}

TEST_F(WallSurfaceControllerTest, ThePanelSwitchShowsItsScaleHandle) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallController* fc = wall->wallMono->PositivePart()->FC();
  fc->ShowAdditionalPanel(true);
  EXPECT_TRUE(fc->IsPanelActive());
  EXPECT_TRUE(scale->GetSceneObject().ActiveSelf());
  // The panel must use the fixture's own handle object, or the visibility checks on scale would
  // say nothing about this panel.
  EXPECT_EQ(wall->wallMono->PositivePart()->Panel()->ScaleHandle(), scale);
  // The handles have a switch of their own, which works while the panel is on. Switching the panel
  // off at the end must hide the handle as well.
  fc->HidePanelHandles();
  EXPECT_FALSE(scale->GetSceneObject().ActiveSelf());
  fc->ShowPanelHandles();
  EXPECT_TRUE(scale->GetSceneObject().ActiveSelf());
  fc->ShowAdditionalPanel(false);
  EXPECT_FALSE(fc->IsPanelActive());
  EXPECT_FALSE(scale->GetSceneObject().ActiveSelf());
}

TEST_F(WallSurfaceControllerTest, EstimateNeedsACatalogTextureAndPricesZeroWithout) {
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallController* fc = wall->wallMono->PositivePart()->FC();
  // A price of -1 cannot come from an estimate, so reading 0 afterwards proves that EstimateWall
  // writes the output even when it finds nothing to price.
  float price = -1;
  const RoomRepair none = fc->EstimateWall(&price);
  EXPECT_EQ(price, 0.0f);
  EXPECT_TRUE(none.name.empty());
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no catalog texture"));
  // Without a catalog texture the estimator is not asked at all; the zero does not come from a
  // calculation.
  EXPECT_TRUE(estimator.calls.empty());
  fc->ApplyMaterialContainer(Texture("Обои", 10));
  const RoomRepair specs = fc->EstimateWall(&price);
  EXPECT_EQ(specs.name, "Обои");
  EXPECT_EQ(estimator.calls, std::vector<std::string>{"wall"});
  // The price is the texture's unit price times the area of this one side: with a Square() of 10
  // it would be 100.
  EXPECT_NEAR(price, 10 * wall->wallMono->PositivePart()->Square(), 1e-3f);
}

TEST_F(WallSurfaceControllerTest, WithoutASideTheWallOperationsDoNothing) {
  // The controller sits on a bare object, so it has no side and no wall to reach. The calls below
  // must return quietly, and the queries must answer false.
  auto* fc = engine::SceneObject::Create("Стена")->AddComponent<WallController>();
  fc->LockMovement(true);
  EXPECT_FALSE(fc->IsDragStatic());
  fc->BendWall(true);
  fc->ShowTopPlinth(true);
  fc->ShowAdditionalPanel(true);
  fc->InitRelatedMateials();
  EXPECT_FALSE(fc->IsPlinthsSetted());
  EXPECT_FALSE(fc->IsPanelSetted());
  EXPECT_FALSE(fc->IsPanelActive());
  float price = -1;
  fc->EstimateWall(&price);
  EXPECT_EQ(price, 0.0f);
  EXPECT_EQ(WallController::GetPlinthMesh(), nullptr);
}

TEST_F(WallSurfaceControllerTest, APictureLoadedByItsAddressIsPricedByTheCatalogTextureOfThatAddress) {
  // The registry holds a catalog, a subcatalog inside it and the priced texture inside that. It is
  // filled before the estimate, which has to find the texture by its address.
  auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  CatalogTexture& catalog = registry->CreateTextureCatalog("Обои");
  SubcatalogTexture* sub = registry->CreateTextureSubcatalog("Виниловые", &catalog);
  ASSERT_NE(sub, nullptr);
  MaterialTexture linen;
  linen.name = "Лён";
  linen.price = 12;
  // This string equals the address given to the picture below, and that match is the only tie
  // between the two. The name and the price exist only in this entry.
  linen.folder = "Обои/Виниловые/len.jpg";
  sub->textures.push_back(linen);
  WallPtr wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Step();
  WallController* fc = wall->wallMono->PositivePart()->FC();
  // The loader's entry knows only the address.
  TextureContainer picture("Обои/Виниловые/len.jpg");
  picture.color = engine::Color(0, 0, 0, 0);
  fc->ApplyMaterialContainer(&picture);
  float price = -1;
  const RoomRepair specs = fc->EstimateWall(&price);
  // The name comes from the catalog entry, as the picture was given none. The price likewise uses
  // the entry's 12 per unit of area.
  EXPECT_EQ(specs.name, "Лён");
  EXPECT_NEAR(price, 12 * wall->wallMono->PositivePart()->Square(), 1e-3f);
  EXPECT_FALSE(log.Has(engine::LogType::Warning, "no catalog texture"));
  // The picture is a local object and the wall's material holds a pointer to it. Clearing the
  // material first keeps the wall, which outlives this function, from pointing at a destroyed
  // container.
  fc->ApplyMaterialContainer(nullptr);
}


}  // namespace
}  // namespace plan_testing

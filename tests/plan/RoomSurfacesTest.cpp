// The floor and ceiling controllers of a plan room: the outline, textures, the room editing of
// the floor (size, name, wall thickness, skirting) and the room's repair estimate.

#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/surfaces/FloorController.h"
#include "tests/plan/SurfacesFixture.h"

namespace plan_testing {
namespace {

// Each test starts from the rebuilt 4 × 3 m room with the floor and ceiling controllers already
// looked up. The constructor body runs after SurfacesFixture's, so the providers are in place
// before the room is built.
class RoomSurfacesTest : public SurfacesFixture {
 protected:
  RoomSurfacesTest() {
    room = Room4x3(&walls);
    // Room4x3 returns null when no room was found. The controllers then stay null, and
    // PlanesCarryTheirControllers reports this through its ASSERT lines before it dereferences
    // anything.
    if (!room) return;
    floorFc = room->RoomMono()->Floor().GO()->GetComponent<FloorController>();
    ceilFc = room->RoomMono()->Ceil().GO()->GetComponent<CeilController>();
  }
  // SetRoomWallsWidth writes this static, which outlives the fixture. Without the reset, walls
  // drawn by a later test in the same process would start at 0.3 or 0.25 m, and sizes such as the
  // 3.8 m inner width would no longer hold.
  ~RoomSurfacesTest() override { PlanArea::Wall::defaultWallWidth = 0.2f; }
  RoomPtr room;
  std::vector<WallPtr> walls;
  FloorController* floorFc = nullptr;
  CeilController* ceilFc = nullptr;
};

TEST_F(RoomSurfacesTest, PlanesCarryTheirControllers) {
  ASSERT_TRUE(room);
  ASSERT_NE(floorFc, nullptr);
  ASSERT_NE(ceilFc, nullptr);
  EXPECT_EQ(floorFc->furnitureModel->name, "Пол");
  EXPECT_EQ(ceilFc->furnitureModel->name, "Потолок");
  EXPECT_EQ(floorFc->Room(), room.get());
  EXPECT_FALSE(floorFc->IsDragStatic());
  EXPECT_FALSE(floorFc->IsEstimate());
  EXPECT_EQ(room->RoomMono()->Floor().FirstMaterial(), floorFc->GetFirstMaterial());
}

TEST_F(RoomSurfacesTest, SelectingTheFloorOutlinesOnlyThePlane) {
  floorFc->OnChangeSelection(true);
  // Comparing the whole list shows that one object was highlighted and no wall came with it.
  EXPECT_EQ(outline.shown, std::vector<engine::SceneObject*>{room->RoomMono()->Floor().GO()});
  ceilFc->OnChangeSelection(true);
  // The recorder appends and does not clear, so the floor's entry is still in the list and only
  // the last one belongs to the ceiling.
  EXPECT_EQ(outline.shown.back(), room->RoomMono()->Ceil().GO());
}

TEST_F(RoomSurfacesTest, TexturesApplyAndTheFloorGivesItsMaterial) {
  floorFc->GetFirstMaterial()->SetColor(engine::Color(0, 0, 1, 1), false);
  // The material was just painted blue, yet the floor reports the all-zero colour: ExtractColor
  // does not read the material's colour.
  EXPECT_EQ(floorFc->ExtractColor(), engine::Color(0, 0, 0, 0));
  TextureContainer* tc = Texture("Ламинат", 5);
  floorFc->ApplyMaterialContainer(tc);
  ceilFc->ApplyMaterialContainer(Texture("Краска", 2));
  EXPECT_EQ(commands.recorded.size(), 2u);
  // The comparison is by pointer, so the floor must hand back the very container that was applied,
  // not an equal copy.
  EXPECT_EQ(floorFc->ExtractTextureContainer(), tc);
  EXPECT_EQ(floorFc->ExtractMaterialContainer(), floorFc->GetFirstMaterial());
}

TEST_F(RoomSurfacesTest, FloorEditsTheRoom) {
  // The room measures itself between the inner faces: the wall axes are 4 m apart and half of a
  // 0.2 m wall lies inside at each end, so 4 - 0.1 - 0.1 = 3.8. The length follows in the same
  // way, 3 - 0.2 = 2.8.
  EXPECT_NEAR(floorFc->GetRoomWidth(), 3.8f, 1e-3f);
  EXPECT_NEAR(floorFc->GetRoomLength(), 2.8f, 1e-3f);
  EXPECT_NEAR(floorFc->GetRoomSquare(), room->Square(), 1e-5f);
  EXPECT_NEAR(floorFc->GetRoomWallsWidth(), 0.2f, 1e-6f);
  floorFc->SetRoomName("Кухня");
  EXPECT_EQ(floorFc->GetRoomName(), "Кухня");
  floorFc->SetRoomInnerWidth(4.8f);
  // The width is read back after two steps, as many as Room4x3 runs after drawing the walls.
  Step();
  Step();
  EXPECT_NEAR(floorFc->GetRoomWidth(), 4.8f, 1e-3f);
}

TEST_F(RoomSurfacesTest, OneWallWidthChangesAtOnceMixedWidthsAsk) {
  floorFc->SetRoomWallsWidth(0.3f);
  EXPECT_FLOAT_EQ(PlanArea::Wall::defaultWallWidth, 0.3f);
  for (const auto& w : walls) EXPECT_NEAR(w->Width(), 0.3f, 1e-6f);
  // All walls had the same width, so the change went through without a question.
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr);

  // One wall at 0.1 m among walls at 0.3 m makes the widths mixed, which is what brings up the
  // alert.
  walls[1]->SetWidth(0.1f);
  floorFc->SetRoomWallsWidth(0.25f);
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetBody(), "Стены в проекте имеют разную толщину! Применить новую толщину ко всем текущем стенам?");
  EXPECT_EQ(alert->GetTitle(), "Внимание!");
  EXPECT_EQ(alert->GetAffirmativeText(), "Применить ко всем стенам");
  EXPECT_EQ(alert->GetDismissiveText(), "Только для новых стен");
  alert->PressDismissive();
  // Dismissing leaves every existing width alone, 0.1 and 0.3 m here, while the default for new
  // walls still moves to 0.25.
  EXPECT_NEAR(walls[1]->Width(), 0.1f, 1e-6f);
  EXPECT_NEAR(walls[0]->Width(), 0.3f, 1e-6f);
  EXPECT_FLOAT_EQ(PlanArea::Wall::defaultWallWidth, 0.25f);

  // The default is already 0.25, but the walls are still mixed, so the same value asks again. This
  // time the answer applies it to all four.
  floorFc->SetRoomWallsWidth(0.25f);
  engine::ui::DialogManager::Instance().TopDialog()->PressAffirmative();
  for (const auto& w : walls) EXPECT_NEAR(w->Width(), 0.25f, 1e-6f);
}

TEST_F(RoomSurfacesTest, SkirtingOnAllSides) {
  EXPECT_FALSE(floorFc->IsBottomPlinthsActive());
  floorFc->SetActiveBottomPlinths(true);
  EXPECT_TRUE(floorFc->IsBottomPlinthsActive());
  EXPECT_FALSE(floorFc->IsTopPlinthsActive());
  // Hiding the skirting on a single side is enough to turn the floor's flag off: it reports true
  // only while all sides show theirs.
  room->WallParts().front()->FC()->ShowBottomPlinth(false);
  EXPECT_FALSE(floorFc->IsBottomPlinthsActive());
  floorFc->SetActiveTopPlinths(true);
  EXPECT_TRUE(floorFc->IsTopPlinthsActive());
  // Only the sides facing the room get skirting; the reverse side of each wall must stay bare.
  for (WallPartMono* side : room->WallParts()) EXPECT_FALSE(side->GetOtherSidePart()->FC()->IsTopPlinthShown());
}

TEST_F(RoomSurfacesTest, EstimateKeepsEveryRowAndPricesUntexturedSurfacesZero) {
  const EstimateRoomData bare = room->EstimateRoom();
  // Four walls come first, then the floor at index 4 and the ceiling at index 5.
  ASSERT_EQ(bare.roomRepair.size(), 6u);
  EXPECT_EQ(bare.roomRepair[0].name, "Стена 1");
  EXPECT_NEAR(bare.roomRepair[0].sizeX, walls[0]->Length(), 1e-5f);
  EXPECT_EQ(bare.roomRepair[4].name, "Пол");
  EXPECT_EQ(bare.roomRepair[5].name, "Потолок");
  EXPECT_NEAR(bare.roomRepair[4].square, room->Square(), 1e-5f);
  EXPECT_FLOAT_EQ(bare.totalPrice, 0.0f);
  // One warning for each of the six rows. A surface without a catalog texture keeps its row at
  // price zero and does not reach the estimator, hence the empty call list.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no catalog texture"), 6);
  EXPECT_TRUE(estimator.calls.empty());

  for (const auto& w : walls) w->wallMono->PositivePart()->FC()->ApplyMaterialContainer(Texture("Обои", 1));
  floorFc->ApplyMaterialContainer(Texture("Ламинат", 10));
  const EstimateRoomData priced = room->EstimateRoom();
  EXPECT_EQ(priced.roomRepair[4].data.name, "Ламинат");
  EXPECT_EQ(priced.roomRepair[0].data.name, "Обои");
  // The texture's name goes into the row's data; the wall keeps its own name.
  EXPECT_EQ(walls[0]->wallMono->PositivePart()->FC()->furnitureModel->name, "Стена 1");
  float wallsArea = 0.0f;
  for (const auto& w : walls) wallsArea += w->wallMono->PositivePart()->Square();
  // Walls cost 1 per m² and the floor 10 per m². The ceiling is still untextured, so it adds
  // nothing and no "ceil" call appears below.
  EXPECT_NEAR(priced.totalPrice, wallsArea + 10 * room->Square(), 1e-2f);
  EXPECT_EQ(estimator.calls, (std::vector<std::string>{"wall", "wall", "wall", "wall", "floor"}));
}

}  // namespace
}  // namespace plan_testing

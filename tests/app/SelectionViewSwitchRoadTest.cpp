// The selection across the switch of the view between 3D and the plan, through the program itself
// (its start scene, headless, scripted input): a piece selected by a click in 3D keeps its
// selection in the plan and has its transform panel back in 3D, acting on it; a wall selected in
// the plan loses its wall panel on the way to 3D and, back in the plan, is not shown selected
// either, until a click selects it again with its panel.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/Furniture.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "editor/plan/WallUI.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/BottomValuePanels.h"
#include "ui/panels/TransformPanel.h"
#include "ui/panels/TransformParamsValues.h"
#include "ui/toolkit/SizeValueInput.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_selection_view_switch_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::ClickAt;
using testing_support::ClickButton;
using testing_support::StartSceneFixture;

engine::Vector2 OnScreen(const engine::Vector3& p) {
  const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(p);
  return {s.x, s.y};
}

std::string BottomTitle() {
  BottomPanelManager* bottom = BottomPanelManager::inst();
  return bottom ? bottom->TitleText() : std::string("no bottom slot");
}

// The share of a UI object's screen rectangle that differs between two pictures.
float ChangedOver(const engine::SceneObject& o, const engine::Texture2D& a, const engine::Texture2D& b) {
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  return testing_support::ChangedShare(a, b, static_cast<int>(r.x), static_cast<int>(r.y),
                                       static_cast<int>(r.x + r.width), static_cast<int>(r.y + r.height));
}

int SelectedWalls() {
  int selected = 0;
  for (const WallUI* ui : engine::World::Current().FindObjectsOfType<WallUI>(true)) selected += ui->Selected();
  return selected;
}

// The start's loading view covers the editor until the catalogs are loaded, which takes wall time
// (a slow name lookup of the content server keeps them loading for seconds), not a number of frames.
bool CatalogsLoaded(StartSceneFixture& program) {
  return testing_support::StepFramesUntil(program, [] {
    const CatalogLoader* l = CatalogLoader::Instance();
    return l && l->CatalogLoaded && !l->IsLoading();
  }, 90);
}

TEST(SelectionViewSwitchRoad, APieceSelectedIn3dHasItsTransformPanelBackAfterThePlanAndItActsOnThePiece) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(CatalogsLoaded(program));
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  PlanManager* plan = PlanManager::Inst.Get();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(plan, nullptr);
  ASSERT_FALSE(plan->Is2dMode()) << "the start room is seen in 3D";
  Furniture item{"Комод", Size(0.8f, 1.2f, 0.5f)};
  item.size.typeId = SizeType::CustomSize;
  RoomObject* piece = testing_support::PlaceWithArrivingCube(program, item);
  ASSERT_NE(piece, nullptr);
  editor->OnChangeCurrentSelection(nullptr, false);
  program.Frames(30);
  TransformPanel* panel = program.World().FindObjectOfType<TransformPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->GetSceneObject().ActiveInHierarchy());
  const engine::Texture2D unselected = program.Shot(true);

  // A click on the piece selects it and shows its panel on the position tab.
  program.Play(ClickAt(OnScreen(piece->WorldBoundsCenter())), 5);
  ASSERT_EQ(editor->CurrentRoomObject.Get(), piece);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(BottomTitle(), "Положение и размер");
  const engine::Texture2D selected = program.Shot(true);
  EXPECT_GT(ChangedOver(panel->GetSceneObject(), unselected, selected), 0.1f) << "the panel is seen";

  // The plan: the piece stays selected, the plan's own panel holds the bottom slot.
  program.Play(ClickButton("2D"), 5);
  ASSERT_TRUE(plan->Is2dMode());
  EXPECT_EQ(editor->CurrentRoomObject.Get(), piece);
  EXPECT_FALSE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(BottomTitle(), "План");

  // Back in 3D the piece's panel is there again, as it was seen before, with the piece's values.
  program.Play(ClickButton("3D"), 5);
  ASSERT_FALSE(plan->Is2dMode());
  ASSERT_EQ(editor->CurrentRoomObject.Get(), piece);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy()) << "the selected piece's transform panel";
  EXPECT_EQ(BottomTitle(), "Положение и размер");
  ASSERT_EQ(panel->GetCurrentActivePanel(), panel->position.Get());
  const engine::Vector3 at = piece->GetTransform().GetPosition();
  EXPECT_NEAR(panel->position->xInput->GetCurrentVal(), at.x, 0.001f);
  EXPECT_NEAR(panel->position->zInput->GetCurrentVal(), at.z, 0.001f);
  EXPECT_LT(ChangedOver(panel->GetSceneObject(), selected, program.Shot(true)), 0.05f);

  // A typed X moves the piece.
  const engine::Vector2 field = testing_support::Centre(panel->position->xInput->input->GetSceneObject());
  program.Play(testing_support::TypeInto(field, "1,25"), 5);
  EXPECT_NEAR(piece->GetTransform().GetPosition().x, 1.25f, 0.01f) << "the typed X";
}

TEST(SelectionViewSwitchRoad, AWallSelectedInThePlanIsNotShownSelectedWithoutItsPanelAfter3d) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(CatalogsLoaded(program));
  program.Frames(5);
  PlanManager* plan = PlanManager::Inst.Get();
  ASSERT_NE(plan, nullptr);
  program.Play(ClickButton("2D"), 5);
  ASSERT_TRUE(plan->Is2dMode());
  PlanArea::PlanFloor* floor = plan->planArea.Exists() ? plan->planArea->FirstFloor() : nullptr;
  ASSERT_NE(floor, nullptr);
  ASSERT_FALSE(floor->Walls().empty());
  const std::shared_ptr<PlanArea::Wall> wall = floor->Walls().front();
  const auto middle = [&] { return OnScreen((wall->N1()->WorldPosition() + wall->N2()->WorldPosition()) * 0.5f); };
  WallPanel* panel = WallPanel::inst();
  ASSERT_NE(panel, nullptr);

  program.Play(ClickAt(middle()), 5);
  ASSERT_EQ(SelectedWalls(), 1);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(BottomTitle(), "Стена");

  program.Play(ClickButton("3D"), 5);
  ASSERT_FALSE(plan->Is2dMode());
  EXPECT_FALSE(panel->GetSceneObject().ActiveInHierarchy());

  // Back in the plan: no wall is shown selected, and no wall panel stands for one.
  program.Play(ClickButton("2D"), 5);
  ASSERT_TRUE(plan->Is2dMode());
  EXPECT_EQ(SelectedWalls(), 0);
  EXPECT_FALSE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(BottomTitle(), "План");

  // A click selects the wall again, with its panel and its length.
  program.Play(ClickAt(middle()), 5);
  EXPECT_EQ(SelectedWalls(), 1);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(BottomTitle(), "Стена");
  ASSERT_TRUE(panel->length.Exists());
  EXPECT_NEAR(panel->length->GetCurrentVal(), wall->Length(), 0.01f);
}

}  // namespace

}  // namespace app_selection_view_switch_road_test_file

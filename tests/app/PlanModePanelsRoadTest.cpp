// The plan mode's bottom panel and draw modes in the program itself (its start scene, headless):
// the 2D view puts the plan's bottom panel into the bottom slot with the walls' height and the
// default thickness in millimetres; typed values change every wall, within the plan's height range. Its switch opens the draw
// modes at the right edge, whose switches hide and show the grid, the white plane (which gives the
// grid back as it was) and the walls' marks. The 3D view takes the bottom panel away.

#include <gtest/gtest.h>

#include <string>

#include "editor/plan/WallUI.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanWall.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/DrawModesManager.h"
#include "ui/panels/DrawModesPanel.h"
#include "ui/panels/PlanBottomPanel.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/toolkit/SizeValueInput.h"
#include "views/GridManager.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_plan_mode_panels_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::ClickAt;
using testing_support::StartSceneFixture;

int VisibleWallMarks() {
  int n = 0;
  for (WallUI* wall : engine::World::Current().FindObjectsOfType<WallUI>(true)) n += wall->GetSceneObject().ActiveInHierarchy();
  return n;
}

PlanArea::PlanFloor* Floor() {
  PlanManager* plan = PlanManager::Inst.Get();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  return area ? area->SelectedFloor() : nullptr;
}

TEST(PlanModePanelsRoad, TwoDShowsTheBottomPanelWhoseFieldsSetTheWallsAndWhoseSwitchOpensTheDrawModes) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  PlanBottomPanel* bottom = PlanBottomPanel::inst();
  DrawModesPanel* modes = program.World().FindObjectOfType<DrawModesPanel>(true);
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(modes, nullptr);
  ASSERT_NE(program.World().FindObjectOfType<DrawModesManager>(true), nullptr);
  BottomPanelManager* slot = BottomPanelManager::inst();
  ASSERT_NE(slot, nullptr);
  PlanManager* plan = PlanManager::Inst.Get();
  ASSERT_NE(plan, nullptr);

  // The 2D view: the bottom slot holds the plan's panel, showing the walls' height.
  program.Play(ClickAt(*engine::SceneObject::Find("2D")), 10);
  ASSERT_TRUE(bottom->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(slot->currentPanel.Is(bottom));
  EXPECT_EQ(slot->TitleText(), "План");
  PlanArea::PlanFloor* floor = Floor();
  ASSERT_NE(floor, nullptr);
  ASSERT_GT(floor->WallsCount(), 0);
  EXPECT_NEAR(bottom->wallsHeight->GetCurrentVal(), floor->Height(), 1e-3f);
  EXPECT_NEAR(bottom->wallsWidth->GetCurrentVal(), PlanArea::Wall::defaultWallWidth, 1e-3f);

  // Typed in millimetres: every wall takes the height and the thickness, new walls the thickness.
  program.Play(testing_support::TypeInto(testing_support::Centre(bottom->wallsHeight->input->GetSceneObject()), "3100"), 5);
  EXPECT_NEAR(Floor()->Height(), 3.1f, 1e-3f);
  // Beyond the plan's room height range: its highest.
  program.Play(testing_support::TypeInto(testing_support::Centre(bottom->wallsHeight->input->GetSceneObject()), "9000"), 5);
  EXPECT_NEAR(Floor()->Height(), plan->roomHeightRestriction.y, 1e-3f);
  program.Play(testing_support::TypeInto(testing_support::Centre(bottom->wallsWidth->input->GetSceneObject()), "150"), 5);
  EXPECT_NEAR(PlanArea::Wall::defaultWallWidth, 0.15f, 1e-4f);
  for (const auto& wall : Floor()->Walls()) EXPECT_NEAR(wall->Width(), 0.15f, 1e-4f);

  // The bottom panel's switch opens the draw modes in the right slot.
  ASSERT_TRUE(modes->_toggleButton.Exists());
  const engine::Texture2D closed = program.Shot(true);
  program.Play(ClickAt(modes->_toggleButton->GetSceneObject()), 5);
  ASSERT_TRUE(modes->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(modes->_toggleButton->GetIsOn());
  ASSERT_NE(RightPanelManager::inst(), nullptr);
  EXPECT_TRUE(RightPanelManager::inst()->currentPanel.Is(modes));
  const engine::Rect area = engine::ui::RectTransform::Of(modes->GetSceneObject())->GetScreenRect();
  const engine::Texture2D open = program.Shot(true);
  EXPECT_GT(testing_support::ChangedShare(closed, open, static_cast<int>(area.x), static_cast<int>(area.y),
                                          static_cast<int>(area.x + area.width), static_cast<int>(area.y + area.height)),
            0.5f)
      << "the panel is drawn where it stands";

  // The grid's switch.
  GridManager* grid = GridManager::inst();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->IsActive());
  program.Play(ClickAt(modes->_grid->GetSceneObject()), 3);
  EXPECT_FALSE(grid->IsActive());
  program.Play(ClickAt(modes->_grid->GetSceneObject()), 3);
  EXPECT_TRUE(grid->IsActive());

  // The white plane takes the grid's place and gives it back.
  program.Play(ClickAt(modes->_whitePanel->GetSceneObject()), 3);
  EXPECT_TRUE(plan->WhitePlaneIsActive());
  EXPECT_FALSE(grid->IsActive());
  program.Play(ClickAt(modes->_whitePanel->GetSceneObject()), 3);
  EXPECT_FALSE(plan->WhitePlaneIsActive());
  EXPECT_TRUE(grid->IsActive()) << "the grid is back as it was";

  // The walls' marks of the plan editor.
  ASSERT_GT(VisibleWallMarks(), 0);
  program.Play(ClickAt(modes->_wallsUI->GetSceneObject()), 3);
  EXPECT_EQ(VisibleWallMarks(), 0);
  program.Play(ClickAt(modes->_wallsUI->GetSceneObject()), 3);
  EXPECT_GT(VisibleWallMarks(), 0);

  // The switch closes the draw modes again; the 3D view takes the bottom panel away.
  program.Play(ClickAt(modes->_toggleButton->GetSceneObject()), 5);
  EXPECT_FALSE(modes->GetSceneObject().ActiveInHierarchy());
  program.Play(ClickAt(*engine::SceneObject::Find("3D")), 10);
  EXPECT_FALSE(bottom->GetSceneObject().ActiveInHierarchy());
  EXPECT_FALSE(slot->currentPanel.Is(bottom));
}

}  // namespace

}  // namespace app_plan_mode_panels_road_test_file

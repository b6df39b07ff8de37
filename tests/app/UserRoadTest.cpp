// A user's roads through the program itself (its start scene, headless), driven by the input
// script the program plays: walls drawn in the 2D view close a room whose floor the 3D view shows;
// a placed piece moved with the arrow keys and the move undone with Ctrl+Z; a project saved,
// the program started again on the same data folder and the project opened there, by its name
// and as a project file on the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "content/BundlesLoader.h"
#include "catalog/model/Furniture.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using DuduverudIzeriv::PlanManager;
using DuduverudIzeriv::RoomTestGUI;
using testing_support::StartSceneFixture;

// The mode buttons and the view switch sit at the top right of the 1920 × 1080 screen; the 2D
// view shows the default room in the middle, from x 574 to 1346.
constexpr const char* kWallsMode = "15 move 1632 1050\n16 down 0\n17 up 0\n";
constexpr const char* kThreeD = "wait 5\nmove 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n";
// Four walls that close a room beside the default one: each starts on the last one, the last
// ends on the first.
constexpr const char* kFourWalls =
    "80 drag 0 1420 650 1820 650\n"
    "95 drag 0 1740 650 1740 950\n"
    "110 drag 0 1740 850 1500 850\n"
    "125 drag 0 1580 850 1580 650\n";

PlanManager& Plan() {
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  EXPECT_NE(plan, nullptr);
  return *plan;
}

DuduverudIzeriv::PlanArea::PlanFloor& FirstFloor() { return *Plan().Area()->FirstFloor(); }

// Every wall's two ends, rounded to the centimetre, sorted: the plan's outline as text.
std::string Outline() {
  std::vector<std::string> walls;
  for (const auto& wall : FirstFloor().Walls()) {
    auto end = [](const engine::Vector3& p) {
      return std::to_string(std::lround(p.x * 100)) + "," + std::to_string(std::lround(p.z * 100));
    };
    std::string a = end(wall->N1()->WorldPosition()), b = end(wall->N2()->WorldPosition());
    if (b < a) std::swap(a, b);
    walls.push_back(a + "-" + b);
  }
  std::sort(walls.begin(), walls.end());
  std::string text;
  for (const std::string& w : walls) text += w + " ";
  return text;
}

std::string Position(const engine::Vector3& p) {
  return std::to_string(std::lround(p.x * 100)) + "," + std::to_string(std::lround(p.y * 100)) + "," +
         std::to_string(std::lround(p.z * 100));
}

// Where the room objects of the plan stand, in centimetres.
std::vector<std::string> PlacedObjects() {
  std::vector<std::string> found;
  for (DuduverudIzeriv::RoomObject* ro : engine::World::Current().FindObjectsOfType<DuduverudIzeriv::RoomObject>())
    found.push_back(Position(ro->GetTransform().GetPosition()));
  return found;
}

TEST(UserRoad, WallsDrawnInTwoDCloseARoomWhoseFloorTheThreeDViewShows) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ASSERT_EQ(FirstFloor().RoomsCount(), 1) << "the default room";
  const int walls = FirstFloor().WallsCount();
  const engine::Texture2D start3d = program.Shot();

  program.Play(std::string(kWallsMode) + kFourWalls);
  EXPECT_TRUE(Plan().Is2dMode());
  EXPECT_GE(FirstFloor().WallsCount(), walls + 4);
  ASSERT_EQ(FirstFloor().RoomsCount(), 2) << "the drawn walls close a second room";
  for (const auto& room : FirstFloor().Rooms()) {
    ASSERT_NE(room->RoomMono(), nullptr);
    const engine::SceneObject* floor = room->RoomMono()->Floor().GO();
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->ActiveInHierarchy());
    EXPECT_NE(room->RoomMono()->Floor().CurrentMesh(), nullptr);
  }

  program.Play(kThreeD, 10);
  EXPECT_FALSE(Plan().Is2dMode());
  const engine::Texture2D drawn3d = program.Shot();
  // Back in 3D the new room shows beside the default one, which is seen as before.
  EXPECT_GT(testing_support::ChangedShare(start3d, drawn3d, 1380, 800, 1920, 1080), 0.15f);
  EXPECT_LT(testing_support::ChangedShare(start3d, drawn3d, 500, 300, 1300, 700), 0.01f);
}

TEST(UserRoad, APlacedPieceMovedWithTheArrowKeysComesBackWithCtrlZ) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  // No content server here: the piece stays the box it is placed as.
  DuduverudIzeriv::BundlesLoader::Instance()->downloadBundles = false;
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  // The catalog browser places a piece this way.
  DuduverudIzeriv::Furniture chair("Стул", DuduverudIzeriv::Size());
  editor->CreateSimpleOrComplexFurniture(&chair, false);
  program.Frames(5);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the placed piece is selected";
  engine::Transform& placed = editor->CurrentRoomObject->GetTransform();
  const engine::Vector3 at = placed.GetPosition();

  program.Play("tap right\nwait 2\ntap right\n");
  EXPECT_NEAR(placed.GetPosition().x - at.x, 0.02f, 1e-4f) << "two steps of 1 cm to the right";
  program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n");
  EXPECT_NEAR(placed.GetPosition().x - at.x, 0.01f, 1e-4f) << "one step undone";
  program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n");
  EXPECT_NEAR(placed.GetPosition().x, at.x, 1e-4f);
  EXPECT_NEAR(placed.GetPosition().z, at.z, 1e-4f);
}

TEST(UserRoad, ASavedProjectOpensAgainAfterTheProgramStartsAgain) {
  testing_support::TempDir data;
  std::string outline;
  engine::Vector3 placedAt;
  const std::filesystem::path file = data / "Мой проект.qzx";
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    program.Play(std::string(kWallsMode) + kFourWalls + kThreeD);
    ASSERT_EQ(FirstFloor().RoomsCount(), 2);
    outline = Outline();
    DuduverudIzeriv::Furniture chair("Стул", DuduverudIzeriv::Size());
    RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(&chair, false);
    program.Frames(5);
    ASSERT_TRUE(RoomTestGUI::Instance()->CurrentRoomObject.Exists());
    placedAt = RoomTestGUI::Instance()->CurrentRoomObject->GetTransform().GetPosition();
    auto* saver = DuduverudIzeriv::ProjectSaver::RoomSaver::inst();
    ASSERT_NE(saver, nullptr);
    ASSERT_TRUE(saver->Save());
    saver->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  {
    // Started again: the default room, then the last project by its name.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    EXPECT_EQ(FirstFloor().RoomsCount(), 1);
    DuduverudIzeriv::ProjectSaver::RoomSaver::inst()->LoadLastProject();
    program.Frames(90);  // the plan is restored over frames
    EXPECT_EQ(FirstFloor().RoomsCount(), 2);
    EXPECT_EQ(Outline(), outline);
    EXPECT_EQ(PlacedObjects(), std::vector<std::string>{Position(placedAt)});
  }
  {
    // Started with the project file on the command line.
    StartSceneFixture program(data.Path(), {file.string()});
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(95);
    EXPECT_EQ(FirstFloor().RoomsCount(), 2);
    EXPECT_EQ(Outline(), outline);
    EXPECT_EQ(PlacedObjects(), std::vector<std::string>{Position(placedAt)});
  }
}

TEST(UserRoad, ADamagedProjectFileOnTheCommandLineIsToldAndTheNewProjectStays) {
  testing_support::TempDir data;
  const std::filesystem::path file = data / "broken.qzx";
  std::ofstream(file, std::ios::binary) << "not a project";
  StartSceneFixture program(data.Path(), {file.string()});
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(15);
  EXPECT_EQ(FirstFloor().RoomsCount(), 1) << "the default room stays";
  engine::ui::DialogManager* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  ASSERT_EQ(dialogs->OpenDialogs().size(), 1u);
  EXPECT_NE(dialogs->TopDialog()->GetBody().find("файл повреждён"), std::string::npos) << dialogs->TopDialog()->GetBody();
  EXPECT_EQ(std::filesystem::file_size(file), 13u) << "the file is left as it was";
}

}  // namespace

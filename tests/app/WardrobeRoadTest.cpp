// The wardrobe constructor in the program itself (its start scene, headless): a room project
// holding a saved wardrobe shows the model baked from its record, walls and doors where the room
// object stands, after the project is opened again through the projects front; and a wardrobe
// saved by the constructor's manager lands as its JSON and its icon in the data folder's
// settings store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "core/base/Provider.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/ICupboardGeometryBaker.h"
#include "scene/room/RoomArea.h"
#include "scene/store/JsonSaverManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoomProjects.h"
#include "tests/support/start/SavedWardrobes.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_wardrobe_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

constexpr const char* kProject = "Комната со шкафом";

// The wardrobe the start scene's manager builds, as its record's JSON: one shelf, all walls.
std::string AWardrobeRecord(CupboardManager& manager) {
  manager.GetSceneObject().SetActive(true);
  manager.CreateCupboard();
  Cupboard::CupboardArea* area = manager.GetCupboardArea();
  auto* shelf = area->CreateNewPlankObject(0.02f, 0.5f, nullptr, Cupboard::ObjectAligment::Horizontal, 0);
  shelf->GetTransform().SetLocalPosition(engine::Vector3(1.0f, 1.2f, 0.3f));
  area->UpdateInnerObjects();
  const std::string json = manager.SerializeToJson(false);
  manager.ClearCupboard();
  manager.GetSceneObject().SetActive(false);
  return json;
}

CupboardRoomObject* TheWardrobe() {
  for (CupboardRoomObject* o : engine::World::Current().FindObjectsOfType<CupboardRoomObject>()) return o;
  return nullptr;
}

TEST(WardrobeRoad, TheStartSceneHandsTheWardrobeManagerItsCoverStoreAndBake) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  CupboardManager* manager = testing_support::TheWardrobeManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->GetSceneObject().ActiveSelf()) << "shown by the wardrobe mode only";
  EXPECT_TRUE(manager->coverManager.Exists());
  EXPECT_NE(Provider<ICupboardGeometryBaker>::Get(), nullptr);
  ASSERT_NE(JsonSaverManager::cupboardSaver, nullptr);
  EXPECT_EQ(JsonSaverManager::cupboardSaver->MainKey(), "Cupboards");
}

TEST(WardrobeRoad, AnOpenedRoomProjectShowsTheWardrobeBakedFromItsRecord) {
  testing_support::TempDir data;
  ASSERT_NO_FATAL_FAILURE(testing_support::SaveARoomProject(
      data.Path(), kProject, [](StartSceneFixture&, RoomArea& area, int objectsLayer) {
        CupboardManager* manager = testing_support::TheWardrobeManager();
        ASSERT_NE(manager, nullptr);
        const std::string json = AWardrobeRecord(*manager);
        ASSERT_NE(json.find("CupboardInnerObjectData"), std::string::npos);
        CupboardRoomObject* wardrobe =
            area.CreateNewCupboardRoomObject(json, objectsLayer, RoomObject::ObjectPlacement::Floor);
        ASSERT_NE(wardrobe->SkinTrs(), nullptr) << "the room object shows the baked model";
      }));
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ASSERT_EQ(TheWardrobe(), nullptr);
  testing_support::OpenTheProject(program, kProject);
  CupboardRoomObject* wardrobe = TheWardrobe();
  ASSERT_NE(wardrobe, nullptr) << "the opened project holds the wardrobe";
  engine::Transform* skin = wardrobe->SkinTrs();
  ASSERT_NE(skin, nullptr);
  const engine::Vector3 size = wardrobe->Size();
  EXPECT_NEAR(size.x, 3.0f, 0.02f) << "2 m of body and two side boxes of 0.5 m";
  EXPECT_NEAR(size.y, 2.5f, 0.02f) << "2.4 m of body on a 0.1 m base";
  bool doors = false;
  for (engine::Transform* t : skin->GetSceneObject().GetComponentsInChildren<engine::Transform>(true))
    doors = doors || t->GetSceneObject().GetName() == "doorsRoot";
  EXPECT_TRUE(doors) << "the doors are baked in";

  program.Play("move 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n", 20);  // to the 3D view
  const engine::Camera* camera = engine::Camera::GetMain();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 at = camera->WorldToScreenPoint(wardrobe->WorldBoundsCenter());
  ASSERT_GT(at.z, 0) << "the wardrobe is in front of the camera";
  // The wardrobe shown and hidden frame by frame until the two pictures differ where it stands:
  // its meshes and materials may take a loaded machine longer to come.
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  const bool drawn = testing_support::StepFramesUntil(program, [&] {
    const engine::Texture2D shown = program.Shot();
    skin->GetSceneObject().SetActive(false);
    program.Frames(1);
    const engine::Texture2D hidden = program.Shot();
    skin->GetSceneObject().SetActive(true);
    return testing_support::ChangedShare(shown, hidden, x - 20, y - 20, x + 20, y + 20, 2) > 0.5f;
  }, 60);
  EXPECT_TRUE(drawn) << "walls and doors are drawn where the room object stands";
}

TEST(WardrobeRoad, ASavedWardrobeLandsInTheDataFoldersSettingsStore) {
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(3);
    CupboardManager* manager = testing_support::TheWardrobeManager();
    ASSERT_NE(manager, nullptr);
    manager->GetSceneObject().SetActive(true);  // as the wardrobe mode shows it
    manager->CreateCupboard();
    program.Frames(2);
    ASSERT_TRUE(manager->SaveCupboardToPlayersPrefs("Шкаф в прихожую", true, CupboardManager::kIconSize,
                                                    CupboardManager::kIconSize));
    program.Frames(2);
  }
  auto store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
  ASSERT_NE(store, nullptr);
  const std::string json = store->GetString("Cupboards_json_Шкаф в прихожую");
  EXPECT_NE(json.find("\"wallsConfig\":0"), std::string::npos) << json.substr(0, 200);
  EXPECT_FALSE(store->GetString("Cupboards_icon_Шкаф в прихожую").empty()) << "the icon is stored beside it";
  EXPECT_NE(store->GetString("Cupboards").find("Шкаф в прихожую"), std::string::npos) << "and listed";
}

}  // namespace

}  // namespace app_wardrobe_road_test_file

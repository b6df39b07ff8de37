// The textures road through the program itself (its start scene, headless, on a data folder with
// two PNGs in "Textures/"): the textures toolbar button opens the advanced panel, the user picks
// the room, presses walls and picks a tile of "Локальные текстуры"; every wall of the room shows
// the texture, and one Ctrl+Z takes the whole change back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/FileUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TexturesLocal.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/WallPartMono.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/room/WallController.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

void WritePng(const std::filesystem::path& file, const engine::Color& a, const engine::Color& b) {
  engine::Texture2D image(32, 32, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) image.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? a : b);
  image.Apply();
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
}

// A script that clicks the middle of a UI object found by its path under the textures canvas.
std::string Click(const std::string& path) {
  engine::SceneObject* canvas = engine::SceneObject::Find("TexturesCanvas");
  EXPECT_NE(canvas, nullptr);
  if (!canvas) return {};
  engine::Transform* found = canvas->GetTransform().Find(path);
  EXPECT_NE(found, nullptr) << path;
  if (!found) return {};
  EXPECT_TRUE(found->GetSceneObject().ActiveInHierarchy()) << path;
  const engine::Rect r = engine::ui::RectTransform::Of(found->GetSceneObject())->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

std::vector<WallController*> RoomWalls() {
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  std::vector<WallController*> walls;
  if (!plan) return walls;
  const auto rooms = plan->Area()->CurrentFloor()->Rooms();
  if (rooms.empty()) return walls;
  for (WallPartMono* part : rooms.front()->WallParts())
    if (part && part->FC()) walls.push_back(part->FC());
  return walls;
}

TEST(TexturesRoad, ALocalTextureChosenForTheWallsPaintsEveryWallAsOneUndoableChange) {
  testing_support::TempDir data;
  std::filesystem::create_directories(data / "Textures");
  WritePng(data / "Textures" / "Кирпич.png", engine::Color(0.8f, 0.1f, 0.1f, 1), engine::Color(0.5f, 0.05f, 0.05f, 1));
  WritePng(data / "Textures" / "Плитка.png", engine::Color(0.1f, 0.2f, 0.9f, 1), engine::Color(0.9f, 0.9f, 0.9f, 1));

  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  const std::vector<WallController*> walls = RoomWalls();
  ASSERT_GE(walls.size(), 3u) << "the default room has its walls";
  const engine::Texture2D before = program.Shot();

  program.Play(Click("Текстуры"));
  TexturesPanelsManager* manager = TexturesPanelsManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->advancedTexturesPanel->IsShown()) << "the toolbar button opens the advanced panel";
  program.Play(Click("AdvancedTexturesPanel/Rooms/" + std::string("Комната 1")));
  program.Play(Click("AdvancedTexturesPanel/Стены"));
  TexturesItemsPanel* view = TexturesItemsPanel::Instance();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsShown()) << "walls open the textures panel for their material";
  EXPECT_FALSE(manager->advancedTexturesPanel->IsShown()) << "in the same slot";
  program.Play(Click("TexturesItemsPanel/Catalogs/Локальные текстуры"));
  ASSERT_EQ(view->currentCatalog, "Локальные текстуры");
  ASSERT_EQ(view->currentSubcatalog, "Текстуры");
  EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Кирпич.png", "Плитка.png"}));
  program.Play(Click("TexturesItemsPanel/Tiles/Плитка.png"), 5);

  for (WallController* wall : walls)
    for (MaterialContainer* mc : wall->GetMaterials(false)) {
      ASSERT_NE(mc->GetTextureContainer(), nullptr);
      EXPECT_NE(mc->GetTextureContainer()->url.find("Плитка.png"), std::string::npos);
    }
  const engine::Texture2D painted = program.Shot();
  EXPECT_GT(testing_support::ChangedShare(before, painted, 0, 0, 1920, 1080), 0.05f) << "the walls show the tiles";

  // Back in the room, one Ctrl+Z takes every wall back.
  program.Play(Click("TexturesItemsPanel/Назад"));
  EXPECT_TRUE(manager->advancedTexturesPanel->IsShown()) << "back returns to the advanced panel";
  program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n", 5);
  for (WallController* wall : walls)
    for (MaterialContainer* mc : wall->GetMaterials(false)) {
      const TextureContainer* entry = mc->GetTextureContainer();
      EXPECT_TRUE(!entry || entry->url.find("Плитка.png") == std::string::npos);
    }
  const engine::Texture2D undone = program.Shot();
  EXPECT_LT(testing_support::ChangedShare(before, undone, 0, 0, 1920, 1080), 0.01f);
  if (const char* dump = std::getenv("TEXTURES_ROAD_SHOTS")) {
    for (auto [name, image] : {std::pair{"before", &before}, {"painted", &painted}, {"undone", &undone}}) {
      const auto png = image->EncodeToPNG();
      engine::WriteFileAtomic(std::filesystem::path(dump) / (std::string(name) + ".png"),
                              std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
  }
}

}  // namespace

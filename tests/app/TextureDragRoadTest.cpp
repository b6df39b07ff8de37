// Dragging textures onto the room through the program itself (its start scene, headless, on a
// data folder with two PNGs in "Textures/"): the textures button, the catalog of textures in drag
// mode, a tile pressed and moved past 25 pixels onto a wall of the default room and released: the
// wall shows the texture as one undoable change; the no-texture tile's click takes it off again
// (the plain wall comes back, whitened as a container without texture is); a release after 20
// pixels changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/DragTextureController.h"
#include "materials/textures/TexturesColor.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/room/WallController.h"
#include "tests/support/CheckerPng.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::MeanColor;
using testing_support::StartSceneFixture;

engine::Vector2 Centre(const std::string& path) { return testing_support::CentreUnder("TexturesCanvas", path); }

std::string Click(const std::string& path) { return testing_support::ClickUnder("TexturesCanvas", path); }

// A screen point in the middle band whose ray from the main camera hits a wall's own collider.
bool WallPoint(engine::Vector2& point, WallController*& wall) {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return false;
  for (int y = 700; y >= 300; y -= 20)
    for (int x = 700; x <= 1200; x += 20) {
      engine::RaycastHit hit;
      if (!engine::Physics::Raycast(camera->ScreenPointToRay({float(x), float(y), 0}), hit)) continue;
      engine::Collider* c = hit.GetCollider();
      if (!c) continue;
      if (auto* w = c->GetSceneObject().GetComponent<WallController>()) {
        point = {float(x), float(y)};
        wall = w;
        return true;
      }
    }
  return false;
}

std::string Drag(engine::Vector2 from, float sideways, engine::Vector2 to) {
  auto xy = [](engine::Vector2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); };
  std::string s = "move " + xy(from) + "\nwait 1\ndown 0\nwait 2\nmove-by " + std::to_string(int(sideways)) + " 0\nwait 2\n";
  if (to.x != 0 || to.y != 0) s += "move " + xy(to) + "\nwait 2\n";
  return s + "up 0\nwait 3\n";
}

TEST(TextureDragRoad, ATileDraggedOntoAWallTexturesItAndTheNoTextureTileTakesItOff) {
  testing_support::TempDir data;
  EXPECT_TRUE(testing_support::WriteBrickAndTilePictures(data.Path()));

  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ASSERT_NE(DragTextureController::Inst(), nullptr);
  ASSERT_NE(TexturesColor::Instance(), nullptr) << "the palette is part of the start scene";
  engine::Vector2 onWall;
  WallController* wall = nullptr;
  ASSERT_TRUE(WallPoint(onWall, wall)) << "a wall of the default room in view";
  MaterialContainer* first = wall->GetFirstMaterial();
  ASSERT_NE(first, nullptr);
  const engine::Texture2D before = program.Shot();
  const int x0 = int(onWall.x) - 30, y0 = int(onWall.y) - 30, x1 = int(onWall.x) + 30, y1 = int(onWall.y) + 30;

  // The catalog of textures in drag mode, its local textures open.
  program.Play(Click("Текстуры"));
  program.Play(Click("AdvancedTexturesPanel/Каталог текстур"));
  TexturesItemsPanel* view = TexturesItemsPanel::Instance();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsShown());
  program.Play(Click("TexturesItemsPanel/Catalogs/Локальные текстуры"));
  ASSERT_EQ(view->currentCatalog, "Локальные текстуры");
  EXPECT_TRUE(view->InDragMode());
  EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Кирпич.png", "Плитка.png"}));

  // Pressed, past 25 pixels sideways, onto the wall, released.
  program.Play(Drag(Centre("TexturesItemsPanel/Tiles/Плитка.png"), -40, onWall), 5);
  ASSERT_NE(first->GetTextureContainer(), nullptr);
  EXPECT_NE(first->GetTextureContainer()->url.find("Плитка.png"), std::string::npos);
  const engine::Texture2D textured = program.Shot();
  EXPECT_GT(testing_support::ChangedShare(before, textured, x0, y0, x1, y1, 4), 0.3f) << "the wall shows the tile";

  // One undoable change: Ctrl+Z takes it off, and the drop is done again.
  program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n", 5);
  EXPECT_EQ(first->GetTextureContainer(), nullptr);
  program.Play(Drag(Centre("TexturesItemsPanel/Tiles/Плитка.png"), -40, onWall), 5);
  ASSERT_NE(first->GetTextureContainer(), nullptr);

  // The no-texture tile's click takes the texture off the wall that took it.
  program.Play(Click("TexturesItemsPanel/Tiles/NoTexture"), 5);
  EXPECT_EQ(first->GetTextureContainer(), nullptr);
  const engine::Texture2D cleared = program.Shot();
  EXPECT_GT(testing_support::ChangedShare(textured, cleared, x0, y0, x1, y1, 4), 0.3f) << "the tile's pattern is gone";
  const engine::Color was = MeanColor(before, x0, y0, x1, y1), now = MeanColor(cleared, x0, y0, x1, y1);
  EXPECT_NEAR(now.b, was.b, 0.12f) << "the tile's blue is gone";

  // A release after only 20 pixels sideways is a scroll of the panel: nothing is applied.
  const engine::Vector2 tile = Centre("TexturesItemsPanel/Tiles/Кирпич.png");
  program.Play(Drag(tile, -20, {}), 5);
  EXPECT_EQ(first->GetTextureContainer(), nullptr);
  EXPECT_FALSE(DragItemController::isDragging);
}

}  // namespace

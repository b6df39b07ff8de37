// The 3D picture of the program's start scene (headless, with the light, shadows and effects a
// window shows) as a person judges it: the default room readable at every level of the automatic
// quality (little of the view's middle clipped to white, no colour cast, lit and shaded sides
// apart, the sun's soft shadow where the level draws shadows), and a bed dragged from the catalog
// in a fresh data folder drawn with its textures, not in one flat colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualityManager.h"
#include "materials/MaterialsInstaller.h"
#include "scene/box/BoxObject.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_room_picture_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::MeanColor;
using testing_support::StartSceneFixture;

// The share of pixels of a rectangle with a channel at 250 or above (of 255).
float ClippedShare(const engine::Texture2D& shot, int x0, int y0, int x1, int y1) {
  int clipped = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const engine::Color c = shot.GetPixel(x, y);
      ++all;
      if (std::max({c.r, c.g, c.b}) >= 250.0f / 255.0f) ++clipped;
    }
  return all ? static_cast<float>(clipped) / static_cast<float>(all) : 0.0f;
}

// The middle half of the view in each direction.
float MiddleClippedShare(const engine::Texture2D& shot) {
  const int w = shot.GetWidth(), h = shot.GetHeight();
  return ClippedShare(shot, w / 4, h / 4, 3 * w / 4, 3 * h / 4);
}

float Brightness(const engine::Color& c) { return c.r + c.g + c.b; }

// The default room from the start view at 1920 × 1080 (y up from the bottom): the floor the sun
// reaches through the open top, the floor in the right-hand wall's shadow, the back wall's lit
// part and the right wall's inner side (away from the sun).
float LitFloor(const engine::Texture2D& s) { return Brightness(MeanColor(s, 800, 620, 960, 680)); }
float ShadedFloor(const engine::Texture2D& s) { return Brightness(MeanColor(s, 1060, 600, 1140, 660)); }
engine::Color BackWall(const engine::Texture2D& s) { return MeanColor(s, 800, 780, 980, 930); }
engine::Color RightWall(const engine::Texture2D& s) { return MeanColor(s, 1210, 690, 1270, 860); }

TEST(RoomPicture, TheDefaultRoomIsReadableAtEveryLevelOfTheAutomaticQuality) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ShowLightingEffects(program.World());
  program.Frames(5);
  auto* quality = program.World().FindObjectOfType<GraphicQualityManager>();
  ASSERT_NE(quality, nullptr);
  ASSERT_EQ(quality->patterns.size(), 6u);
  // The levels the band table picks, best first; every one keeps the sun's shadows (a slow
  // machine gets a coarser map, never a flat room).
  struct Level {
    int level;
    bool shadows;
  };
  for (const Level& c : {Level{0, true}, Level{1, true}, Level{2, true}, Level{3, true}, Level{4, true},
                         Level{5, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    quality->SetQualityLevel(c.level);
    program.Frames(4);
    const engine::Texture2D shot = program.Shot();
    EXPECT_LT(MiddleClippedShare(shot), 0.2f) << "the room is not washed out";
    const engine::Color back = BackWall(shot), right = RightWall(shot);
    // Light walls stay below white and the side away from the sun reads darker, not black.
    EXPECT_LT(Brightness(back), 2.7f);
    EXPECT_GT(Brightness(back), Brightness(right) + 0.45f);
    EXPECT_GT(Brightness(right), 0.75f);
    // Near-white walls under a white sun show no colour cast (the sky's blue once tinted them).
    for (const engine::Color& wall : {back, right}) {
      EXPECT_LT(std::abs(wall.b - wall.r), 0.06f) << wall.r << " " << wall.g << " " << wall.b;
      EXPECT_LT(std::abs(wall.g - wall.r), 0.06f) << wall.r << " " << wall.g << " " << wall.b;
    }
    if (c.shadows)
      EXPECT_GT(LitFloor(shot), ShadedFloor(shot) + 0.6f) << "the right wall's shadow on the floor";
    else
      EXPECT_LT(std::abs(LitFloor(shot) - ShadedFloor(shot)), 0.3f) << "no shadow at this level";
  }
}

// The screen rectangle of world bounds seen by `camera`, clamped to the screen.
engine::Rect ScreenBox(const engine::Camera& camera, const engine::Bounds& b, int width, int height) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                                 i & 4 ? b.max().z : b.min().z);
    const engine::Vector3 p = camera.WorldToScreenPoint(corner);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  x0 = std::clamp(x0, 0.0f, static_cast<float>(width)), x1 = std::clamp(x1, 0.0f, static_cast<float>(width));
  y0 = std::clamp(y0, 0.0f, static_cast<float>(height)), y1 = std::clamp(y1, 0.0f, static_cast<float>(height));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The spread of the pixels' brightness over a rectangle of the picture (bottom-left origin, as
// the camera's screen points): their standard deviation.
float BrightnessSpread(const engine::Texture2D& shot, const engine::Rect& r) {
  double sum = 0, squares = 0;
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2) {
      const float v = Brightness(shot.GetPixel(x, y));
      sum += v, squares += v * v, ++n;
    }
  if (n == 0) return 0;
  const double mean = sum / n;
  return static_cast<float>(std::sqrt(std::max(0.0, squares / n - mean * mean)));
}

TEST(RoomPicture, ABedDraggedFromTheCatalogOnAFirstRunShowsItsTextures) {
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::ContentRootScope root(testing_support::DemoContentPack::Folder().string());
  StartSceneFixture program;  // a fresh data folder: no picture in any cache
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  }, 120));
  ShowLightingEffects(program.World());
  program.Frames(10);
  FurnitureItem* card = testing_support::OpenCatalogCard(program, "Спальня", "Разное", "Кровать");
  ASSERT_NE(card, nullptr);
  const std::string url = card->furniture->GetUrl();
  program.Play(testing_support::Gesture(testing_support::Centre(card->GetSceneObject()), {960, 600}, 12), 10);
  // The model and then its pictures arrive; the bed's wood and cover show them.
  auto bed = [&]() -> BoxObject* {
    for (BoxObject* box : program.World().FindObjectsOfType<BoxObject>())
      if (box->url == url && box->SkinTrs()) return box;
    return nullptr;
  };
  auto texturedMaterials = [&] {
    int textured = 0;
    if (BoxObject* box = bed())
      for (engine::Renderer* r : box->SkinTrs()->GetSceneObject().GetComponentsInChildren<engine::Renderer>())
        for (engine::Material* m : r->GetSharedMaterials()) textured += m && m->GetMainTexture() ? 1 : 0;
    return textured;
  };
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return texturedMaterials() >= 2; }, 60))
      << "the dropped bed's materials get their pictures";
  program.Frames(5);
  std::optional<engine::Bounds> bounds;
  for (engine::Renderer* r : bed()->SkinTrs()->GetSceneObject().GetComponentsInChildren<engine::Renderer>()) {
    if (!bounds) bounds = r->GetBounds();
    else bounds->Encapsulate(r->GetBounds());
  }
  ASSERT_TRUE(bounds);
  const engine::Texture2D shot = program.Shot();
  const engine::Rect box = ScreenBox(*engine::Camera::GetMain(), *bounds, shot.GetWidth(), shot.GetHeight());
  ASSERT_GT(box.width * box.height, 2000.0f) << "the bed is in view";
  EXPECT_GT(BrightnessSpread(shot, box), 0.15f) << "the bed is drawn with its textures, not in one flat colour";
}

}  // namespace

}  // namespace app_room_picture_test_file

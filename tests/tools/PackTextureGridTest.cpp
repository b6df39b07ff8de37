// The demo pack's textured grid: its bundle read back by the program's own bundle reader gives a
// plane laid on the floor whose main object carries the textured grid with a picture per level,
// the pictures lie in the textures folder the record names, and the bundle is listed beside its
// file.

#include "tools/demo_factory/lib/PackTextureGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "engine/render/AssetBundle.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "views/GridManager.h"
#include "views/TextureGridReader.h"

namespace demo_factory {
namespace {

TEST(PackTextureGrid, TheBundleReadsAsAPlaneOnTheFloorCarryingTheGridAndItsLevels) {
  engine::World world;
  DuduverudIzeriv::RegisterTextureGridReader();
  const std::string bytes = TextureGridGlb();
  std::string error;
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "grid", &error);
  ASSERT_NE(bundle, nullptr) << error;
  EXPECT_EQ(bundle->Kind(), engine::AssetBundleKind::Model);
  const auto assets = bundle->LoadAllAssets();
  ASSERT_FALSE(assets.empty());
  auto* main = dynamic_cast<engine::SceneObject*>(assets.front());
  ASSERT_NE(main, nullptr);
  const auto* grid = main->GetComponent<DuduverudIzeriv::TextureGrid>();
  ASSERT_NE(grid, nullptr) << "the main object carries the grid";
  EXPECT_EQ(grid->mainLinesSteps, (std::vector<float>{2, 1, 0.5f, 0.25f}));
  EXPECT_EQ(grid->smallLinesSteps, (std::vector<float>{10, 5, 2, 1}));
  EXPECT_EQ(grid->texturesPath, kTextureGridTextures);
  ASSERT_EQ(grid->metricsTexturesNames.size(), 4u);
  engine::Renderer* plane = main->GetComponentInChildren<engine::Renderer>(true);
  ASSERT_NE(plane, nullptr);
  ASSERT_NE(plane->GetSharedMaterial(), nullptr);
  EXPECT_EQ(plane->GetSharedMaterial()->GetShader()->GetName(), "Unlit/Transparent");
  // The plane's own x and y lie along the floor's x and z, facing up, just below the floors.
  const engine::Transform& t = main->GetTransform();
  EXPECT_NEAR(t.TransformDirection({0, 1, 0}).z, 1, 1e-4f);
  EXPECT_NEAR(t.TransformDirection({0, 0, -1}).y, 1, 1e-4f);
  EXPECT_LT(plane->GetTransform().GetPosition().y, 0);
  EXPECT_GT(plane->GetTransform().GetPosition().y, -0.01f);
  bundle->Unload(true);
}

TEST(PackTextureGrid, ThePicturesAndTheBundleLieWhereTheProgramAsks) {
  std::map<std::string, std::string> files;
  Json versions = Json::array();
  AddTextureGrid(files, "Res", versions);
  ASSERT_EQ(files.count(std::string("Res/Bundles/") + kTextureGridBundle + kPlatformSuffix), 1u);
  for (int level = 0; level < kTextureGridLevels; ++level) {
    const std::string path = std::string("Res/Textures/") + kTextureGridTextures + "/" + TextureGridPictureName(level);
    ASSERT_EQ(files.count(path), 1u) << path;
    engine::Texture2D picture(1, 1);
    const std::string& png = files[path];
    ASSERT_TRUE(picture.LoadImage(std::vector<std::uint8_t>(png.begin(), png.end()))) << path;
    EXPECT_GT(picture.GetPixel(0, 0).a, 0.5f) << "the main line along the edge";
    // Between the lines the picture is see-through.
    EXPECT_LT(picture.GetPixel(picture.GetWidth() / 2 + 7, picture.GetHeight() / 2 + 13).a, 0.1f) << path;
  }
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(versions[0]["name"], std::string("TextureGrid") + kPlatformSuffix);
  EXPECT_EQ(versions[0]["variants"][0]["dir"], "/Environment");
}

}  // namespace
}  // namespace demo_factory

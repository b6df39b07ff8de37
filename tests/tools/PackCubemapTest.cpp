// The demo pack's reflection cube map: read back by the program's own bundle reader as a cube map
// of six faces (a bright ceiling above a darker floor), and listed in the version list beside its
// file.

#include "tools/demo_factory/lib/PackCubemap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "engine/render/AssetBundle.h"
#include "engine/render/Cubemap.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {
namespace {

// Samples the single texel at the middle of the face, (32, 32) for a side of 64, and adds its
// three colour channels. Alpha is left out.
float Brightness(const engine::Cubemap& cube, engine::CubemapFace face) {
  const int side = cube.GetSize();
  const engine::Color c = cube.GetPixel(face, side / 2, side / 2);
  return c.r + c.g + c.b;
}

TEST(PackCubemap, TheBundleReadsAsACubeMapWithALightAboveAndTheFloorBelow) {
  const std::string bytes = ReflectionCubemapGlb();
  std::string error;
  // The span views the buffer of bytes without copying it, so bytes is kept in scope for the whole
  // test.
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "cube", &error);
  ASSERT_NE(bundle, nullptr) << error;
  EXPECT_EQ(bundle->Kind(), engine::AssetBundleKind::Cubemap);
  const auto assets = bundle->LoadAllAssets();
  ASSERT_FALSE(assets.empty());
  // The cast gives null when the first asset is of another type, so the bundle's kind alone does
  // not pass the test.
  const auto* cube = dynamic_cast<const engine::Cubemap*>(assets.front());
  ASSERT_NE(cube, nullptr) << "the main asset is the cube map";
  EXPECT_EQ(cube->GetName(), kReflectionCubemapName);
  EXPECT_EQ(cube->GetSize(), 64);
  // The margin applies to the sum of three channels: a floor of 0.6 needs a ceiling above 1.6.
  EXPECT_GT(Brightness(*cube, engine::CubemapFace::PositiveY), Brightness(*cube, engine::CubemapFace::NegativeY) + 1.0f);
  // Unloading comes last because cube points to an asset of this bundle.
  bundle->Unload(true);
}

TEST(PackCubemap, TheBundleLiesWhereTheProgramAsksAndIsListedWithItsSize) {
  std::map<std::string, std::string> files;
  Json versions = Json::array();
  AddReflectionCubemap(files, "Res", versions);
  const std::string path = std::string("Res/Bundles/") + kReflectionCubemapBundle + kPlatformSuffix;
  // Checked before files[path] is used below, as indexing a map by a missing key would add an
  // empty entry.
  ASSERT_EQ(files.count(path), 1u) << "at the program's address of Environment/ReflectionCubemap";
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(versions[0]["name"], std::string("ReflectionCubemap") + kPlatformSuffix);
  EXPECT_EQ(versions[0]["variants"][0]["dir"], "/Environment");
  // The listed size must equal the byte length of the stored bundle.
  EXPECT_EQ(versions[0]["variants"][0]["size"], static_cast<std::int64_t>(files[path].size()));
}

}  // namespace
}  // namespace demo_factory

/*
 * Exercises the texture, material and shader helpers of Utils with small generated images and a
 * temporary directory. Textures are filled with known colours, passed through a helper, then
 * checked by size, format, pixels or the leading bytes of the written file. The shader tests
 * extend the same fixture with a small object tree that holds the material, and they read the
 * changes back from that shared material. Log captures cover the cases where a helper reports a
 * problem instead of returning a failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/utils/Utils.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Assets.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using DuduverudIzeriv::Utils;
using engine::Color;
using engine::Material;
using engine::Shader;
using engine::Texture2D;

namespace {

// Two steps of an 8-bit channel, about 0.0078, which absorbs the rounding of colours stored as
// bytes.
constexpr float kByte = 2.0f / 255.0f;

void ExpectNear(const Color& actual, const Color& expected, float tol = kByte) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
  EXPECT_NEAR(actual.a, expected.a, tol);
}

// Binary mode keeps the bytes untranslated, as the signature checks need. A file that cannot be
// opened reads as an empty vector, so a caller that indexes byte 0 needs the file to exist.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Colours given here are stored in the texture's own format, so a value such as 0.3 may come back
// slightly changed; compare it with ExpectNear.
Texture2D* Filled(int w, int h, const Color& c, engine::TextureFormat format = engine::TextureFormat::RGBA32) {
  Texture2D* t = Texture2D::Create(w, h, format, false);
  t->SetPixels(std::vector<Color>(static_cast<std::size_t>(w) * h, c));
  return t;
}

class UtilsTextures : public ::testing::Test {
 protected:
  engine::World world;
  testing_support::TempDir dir;
};

TEST_F(UtilsTextures, PowerOfTwoSizes) {
  // Sizes round up to the next power of two within 32 to 2048: 33 becomes 64, an exact 512 stays,
  // 1 is raised to 32 and 5000 is cut to 2048.
  const std::pair<int, int> cases[] = {{1, 32}, {32, 32}, {33, 64}, {512, 512}, {513, 1024}, {1025, 2048}, {5000, 2048}};
  for (auto [size, expected] : cases) {
    SCOPED_TRACE(size);
    EXPECT_EQ(Utils::GetPowerOfTwoSize(size), expected);
  }
}

TEST_F(UtilsTextures, EqualizeSizes) {
  struct Case {
    const char* name;
    int w, h;
    bool toHigher, powerOfTwo;
    int max;
    bool resized;
    int side;
  };
  // The chosen side is rounded first and limited second: 300 goes to 512 and is then cut to 400,
  // so a limited result need not be a power of two. A max of -1 means no limit. A square that
  // already has the target side reports false, since nothing was resized.
  const Case cases[] = {
      {"higher, power of two", 300, 200, true, true, -1, true, 512},
      {"limited after rounding", 300, 200, true, true, 400, true, 400},
      {"lower side", 300, 200, false, false, -1, true, 200},
      {"square without rounding", 256, 256, true, false, -1, false, 256},
      {"square already a power of two", 256, 256, true, true, -1, false, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture2D* t = Texture2D::Create(c.w, c.h);
    EXPECT_EQ(Utils::EqualizeTextureSizes(t, c.toHigher, c.powerOfTwo, c.max), c.resized);
    EXPECT_EQ(t->GetWidth(), c.resized ? c.side : c.w);
    EXPECT_EQ(t->GetHeight(), c.resized ? c.side : c.h);
  }
  EXPECT_FALSE(Utils::EqualizeTextureSizes(nullptr, true, true));
}

TEST_F(UtilsTextures, ResizeBilinear) {
  Texture2D* t = Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
  // Clamping keeps the edges from blending with the opposite side, which the exact corner colours
  // below depend on.
  t->SetWrapMode(engine::TextureWrapMode::Clamp);
  // Red rises along one axis and green along the other, so the middle of the 5 x 3 result, pixel
  // (2, 1), must be half of each.
  t->SetPixels(std::vector<Color>{Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(1, 1, 0, 1)});
  EXPECT_FALSE(Utils::ResizeTextureBilinear(t, 2, 2));
  EXPECT_FALSE(Utils::ResizeTextureBilinear(nullptr, 4, 4));
  // A target only one pixel wide is refused, just like an unchanged size or a null texture, and
  // the source keeps its width of 2.
  EXPECT_FALSE(Utils::ResizeTextureBilinear(t, 1, 4));
  EXPECT_EQ(t->GetWidth(), 2);
  ASSERT_TRUE(Utils::ResizeTextureBilinear(t, 5, 3));
  EXPECT_EQ(t->GetWidth(), 5);
  EXPECT_EQ(t->GetHeight(), 3);
  ExpectNear(t->GetPixel(0, 0), Color(0, 0, 0, 1));
  ExpectNear(t->GetPixel(4, 2), Color(1, 1, 0, 1));
  ExpectNear(t->GetPixel(2, 1), Color(0.5f, 0.5f, 0, 1));
}

TEST_F(UtilsTextures, SaveByExtension) {
  Texture2D* t = Filled(4, 4, Color(1, 0, 0, 1));
  struct Case {
    const char* extension;
    std::vector<unsigned char> magic;  // leading bytes of the file
  };
  // The upper-case .JPG shows that the extension is matched without regard to case. An empty magic
  // list makes the byte comparison trivially equal, so for .tga only the file's existence is
  // tested.
  const Case cases[] = {
      {".JPG", {0xFF, 0xD8}}, {".png", {0x89, 'P', 'N', 'G'}}, {".tga", {}}, {".bmp", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    // A fresh capture for each case keeps an error from one extension from satisfying the check
    // for another.
    testing_support::LogCapture log;
    const auto path = dir / (std::string("out") + c.extension);
    Utils::SaveTexture(t, path.string(), c.extension);
    if (std::string(c.extension) == ".bmp") {
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_TRUE(log.Has(engine::LogType::Error, "Unsupported format .bmp"));
      continue;
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto bytes = ReadFile(path);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + c.magic.size()), c.magic);
  }
  const auto forced = dir / "forced.jpg";
  // The last argument forces PNG data while the given file name is kept, so forced.jpg starts with
  // the PNG byte 0x89.
  Utils::SaveTexture(t, forced.string(), ".jpg", true);
  EXPECT_EQ(ReadFile(forced)[0], 0x89);
}

TEST_F(UtilsTextures, SaveToPathWithForcedPng) {
  Texture2D* t = Filled(4, 4, Color(0, 1, 0, 1));
  const auto jpg = dir / "photo.jpg";
  // Unlike SaveTexture, this helper also replaces the extension in the path when PNG is forced:
  // photo.jpg is never written and photo.png appears instead.
  Utils::SaveTextureToPath(t, jpg.string(), ".jpg", true);
  EXPECT_FALSE(std::filesystem::exists(jpg));
  ASSERT_TRUE(std::filesystem::exists(dir / "photo.png"));
  EXPECT_EQ(ReadFile(dir / "photo.png")[0], 0x89);
  // Another extension than the path's own leaves the path alone.
  const auto other = dir / "shot.tga";
  Utils::SaveTextureToPath(t, other.string(), ".jpg", true);
  EXPECT_TRUE(std::filesystem::exists(other));
  Utils::SaveTextureToPath(t, (dir / "plain.jpg").string(), ".jpg");
  EXPECT_EQ(ReadFile(dir / "plain.jpg")[0], 0xFF);
}

TEST_F(UtilsTextures, LoadTexture) {
  EXPECT_EQ(Utils::LoadTexture((dir / "missing.png").string()), nullptr);
  // Unequal sides make a swap of width and height visible after the round trip.
  Texture2D* source = Filled(3, 5, Color(0, 0, 1, 1));
  Utils::SaveTexture(source, (dir / "blue.png").string(), ".png");
  Texture2D* loaded = Utils::LoadTexture((dir / "blue.png").string());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetWidth(), 3);
  EXPECT_EQ(loaded->GetHeight(), 5);
  ExpectNear(loaded->GetPixel(1, 1), Color(0, 0, 1, 1));

  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(dir / "broken.png") << "not an image";
  testing_support::LogCapture log;
  Texture2D* broken = Utils::LoadTexture((dir / "broken.png").string());
  // An undecodable file still yields a texture, unlike a missing one, which yields null; the
  // failure shows only in the log, together with the path.
  EXPECT_NE(broken, nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, (dir / "broken.png").string()));
}

TEST_F(UtilsTextures, DuplicateKeepsPixels) {
  Texture2D* source = Filled(4, 2, Color(0.2f, 0.4f, 0.6f, 0.8f));
  // One odd pixel in a corner reveals a flipped or mirrored copy, which a uniform fill would hide.
  source->SetPixel(3, 1, Color(1, 0, 0, 1));
  // The second argument gives up the source's readability, so the copy must become readable
  // without relying on the source being so.
  source->Apply(false, true);
  Texture2D* copy = Utils::DuplicateTexture(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsReadable());
  EXPECT_EQ(copy->GetFormat(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(copy->GetPixels32(), source->GetPixels32());
  EXPECT_EQ(Utils::DuplicateTexture(nullptr), nullptr);
}

TEST_F(UtilsTextures, CombineIconAndBackground) {
  // Counted before the icon is created, so the two extra assets expected later are the icon and
  // the result.
  const std::size_t before = engine::Assets::Count();
  Texture2D* icon = Filled(2, 2, Color(1, 0, 0, 0.5f));
  Texture2D* result = Utils::CombineIconAndBackgroud(icon, nullptr, Color(1, 1, 1, 1));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetFormat(), engine::TextureFormat::ARGB32);
  EXPECT_EQ(result->GetWidth(), 2);
  // Without a background texture the colour argument fills in for it. All four channels are mixed
  // by the icon's alpha of 0.5: green is 0 * 0.5 + 1 * 0.5 = 0.5, and alpha is 0.5 * 0.5 + 1 * 0.5
  // = 0.75.
  ExpectNear(result->GetPixel(1, 1), Color(1, 0.5f, 0.5f, 0.75f));
  EXPECT_EQ(engine::Assets::Count(), before + 2);  // the temporary background is gone

  Texture2D* opaque = Filled(2, 2, Color(0, 1, 0, 1));
  Texture2D* background = Filled(4, 4, Color(0, 0, 1, 1));
  // The two extremes of the mix: icon alpha 1 shows only the icon, alpha 0 below shows only the
  // background. The background is larger than the icon here, so the sizes need not match.
  ExpectNear(Utils::CombineIconAndBackgroud(opaque, background, Color(1, 1, 1, 1))->GetPixel(0, 0), Color(0, 1, 0, 1));
  Texture2D* clear = Filled(2, 2, Color(0, 1, 0, 0));
  ExpectNear(Utils::CombineIconAndBackgroud(clear, background, Color(1, 1, 1, 1))->GetPixel(0, 0), Color(0, 0, 1, 1));

  EXPECT_EQ(Utils::CombineIconAndBackgroud(nullptr, background, Color(1, 1, 1, 1)), nullptr);
  // Once the icon is no longer readable its pixels cannot be combined, and the helper returns null
  // as it does for a missing icon.
  icon->Apply(false, true);
  EXPECT_EQ(Utils::CombineIconAndBackgroud(icon, background, Color(1, 1, 1, 1)), nullptr);
}

TEST_F(UtilsTextures, NormalMap) {
  // A uniform image has no slope, so the strength, zero and 7 included, must not change the flat
  // normal colour.
  for (float strength : {1.0f, 0.0f, 7.0f}) {
    SCOPED_TRACE(strength);
    Texture2D* map = Utils::NormalMap(Filled(4, 4, Color(0.3f, 0.6f, 0.9f, 1)), strength);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetFormat(), engine::TextureFormat::ARGB32);
    for (const Color& c : map->GetPixels()) ExpectNear(c, Color(0.5f, 0.5f, 1, 0.5f));
  }
  // A horizontal ramp of greys (clamped edges): red carries the slope, green stays flat.
  Texture2D* ramp = Texture2D::Create(3, 1, engine::TextureFormat::RGBA32, false);
  ramp->SetWrapMode(engine::TextureWrapMode::Clamp);
  ramp->SetPixels(std::vector<Color>{Color(0, 0, 0, 1), Color(0.5f, 0.5f, 0.5f, 1), Color(1, 1, 1, 1)});
  Texture2D* map = Utils::NormalMap(ramp, 1.0f);
  // Red is 0.5 minus half the difference between the right and left neighbours: the middle pixel
  // gives 0.5 - (1 - 0) / 2 = 0. At the left edge the clamped neighbour is the pixel itself, which
  // gives 0.5 - (0.5 - 0) / 2 = 0.25.
  ExpectNear(map->GetPixel(1, 0), Color(0.0f, 0.5f, 1, 0.5f));
  ExpectNear(map->GetPixel(0, 0), Color(0.25f, 0.5f, 1, 0.5f));
}

TEST_F(UtilsTextures, NormalMapFileStaysInsideAssets) {
  const auto old = std::filesystem::current_path();
  // The helper writes to an Assets folder relative to the working directory, so the test moves
  // into the temporary one. The old directory is restored right after the call because this
  // setting is shared by the whole process.
  std::filesystem::current_path(dir.Path());
  testing_support::LogCapture log;
  Texture2D* source = Filled(4, 4, Color(0.5f, 0.5f, 0.5f, 1));
  // Joined to the Assets folder unchanged, this name would lead to stone.jpg one level up, the
  // path that is checked to be absent.
  source->SetName("../stone");
  Utils::GenerateNormalMapAndSave(source, 1.0f);
  std::filesystem::current_path(old);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "GenerateNormalMapAndSave"));
  EXPECT_FALSE(std::filesystem::exists(dir / "stone.jpg"));
  int files = 0;
  // Iterating throws if the Assets folder was not created, so this loop also fails the test when
  // nothing was saved.
  for (const auto& entry : std::filesystem::directory_iterator(dir / "Assets")) {
    ++files;
    EXPECT_EQ(entry.path().extension(), ".jpg");
    EXPECT_EQ(ReadFile(entry.path())[0], 0xFF);
  }
  EXPECT_EQ(files, 1);
}

TEST_F(UtilsTextures, MaterialNames) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Every trailing " (Instance)" is ignored, and so is letter case, Cyrillic letters included. The
  // space belongs to the suffix: "Oak(Instance)" keeps it and therefore differs from "oak".
  const Case cases[] = {
      {"Oak (Instance)", "oak", true},
      {"Oak (Instance) (Instance)", "OAK", true},
      {"Дуб (Instance)", "ДУБ", true},
      {"Oak", "Oak2", false},
      {"Oak(Instance)", "oak", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(Utils::CompareMaterialsName(c.a, c.b), c.same);
  }
  Material* m = Utils::CreateDefaultMaterialInstance();
  ASSERT_NE(m->GetShader(), nullptr);
  EXPECT_EQ(m->GetShader()->GetName(), "Standard");
}

class UtilsShaders : public UtilsTextures {
 protected:
  // An object with one renderer holding the material, optionally under an inactive child.
  engine::SceneObject* WithMaterial(Material* material, bool inactiveChild = false) {
    engine::SceneObject* root = engine::SceneObject::Create("root");
    engine::SceneObject* holder = root;
    if (inactiveChild) {
      holder = engine::SceneObject::Create("child");
      holder->GetTransform().SetParent(&root->GetTransform(), false);
      // An inactive holder shows that the shader helpers must also search inactive children for
      // renderers.
      holder->SetActive(false);
    }
    holder->AddComponent<engine::MeshFilter>();
    // The empty second slot makes each shader test also cover a null entry among a renderer's
    // materials.
    holder->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({material, nullptr});
    return root;
  }
};

TEST_F(UtilsShaders, StandardWithTransparentColour) {
  Material* m = Material::Create(Shader::Find("Diffuse"));
  m->SetColor(Color(1, 1, 1, 0.5f));
  // The colour's alpha of 0.5 selects the transparent set-up. Queue, keyword, tag, blend factors
  // and depth writing have to change together, so each is checked below.
  Utils::SwitchToStandardShader(WithMaterial(m, true), 0.3f);
  EXPECT_EQ(m->GetShader()->GetName(), "Standard");
  EXPECT_EQ(m->GetRenderQueue(), 3000);
  EXPECT_TRUE(m->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(m->GetTag("RenderType", false), "Transparent");
  EXPECT_FLOAT_EQ(m->GetFloat("_Mode"), 3.0f);
  EXPECT_FLOAT_EQ(m->GetFloat("_SrcBlend"), 1.0f);
  EXPECT_FLOAT_EQ(m->GetFloat("_DstBlend"), 10.0f);
  EXPECT_FLOAT_EQ(m->GetFloat("_ZWrite"), 0.0f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.3f);
}

TEST_F(UtilsShaders, StandardWithOpaqueColour) {
  Material* m = Material::Create(Shader::Find("Diffuse"));
  m->SetColor(Color(1, 1, 1, 1));
  Utils::SwitchToStandardShader(WithMaterial(m), 0.7f);
  EXPECT_EQ(m->GetShader()->GetName(), "Standard");
  // With alpha 1 the same call takes the opaque branch: queue 2000, mode 0 and no premultiply
  // keyword.
  EXPECT_EQ(m->GetRenderQueue(), 2000);
  EXPECT_FALSE(m->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_FLOAT_EQ(m->GetFloat("_Mode"), 0.0f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.7f);
  // A null object must be accepted without a crash; there is no result to compare.
  Utils::SwitchToStandardShader(nullptr);
}

TEST_F(UtilsShaders, DiffuseSwitches) {
  Material* clear = Material::Create(Shader::Find("Standard"));
  clear->SetColor(Color(1, 1, 1, 0.2f));
  Material* opaque = Material::Create(Shader::Find("Standard"));
  opaque->SetColor(Color(1, 1, 1, 1));
  // The alpha decides the target here: 0.2 leads to the "Transparent" shader and 1 to "Diffuse".
  Utils::SwitchToDiffuseShader(WithMaterial(clear));
  Utils::SwitchToDiffuseShader(WithMaterial(opaque, true));
  EXPECT_EQ(clear->GetShader()->GetName(), "Transparent");
  EXPECT_EQ(opaque->GetShader()->GetName(), "Diffuse");

  Material* back = Material::Create(Shader::Find("Standard"));
  back->SetColor(Color(1, 1, 1, 1));
  Utils::SetDiffuceShader(WithMaterial(back));
  EXPECT_EQ(back->GetShader()->GetName(), "Diffuse");
}

TEST_F(UtilsShaders, UnknownShaderIsLoggedAndKept) {
  // The shader is registered under a name the helper does not know, which is what sends it down
  // the warning path.
  Shader* custom = engine::Assets::Create<Shader>(engine::ShaderDefinition{"Custom/Unlisted", {}, 2000, {}});
  Material* m = Material::Create(custom);
  m->SetName("Glass");
  testing_support::LogCapture log;
  Utils::SetDiffuceShader(WithMaterial(m));
  EXPECT_EQ(m->GetShader(), custom);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "unable to refresh shader: Custom/Unlisted in material Glass"));
  // Clearing drops the warning just checked, so the next assertion sees only what
  // SwitchToDiffuseShader logs: it passes over the unknown shader silently.
  log.Clear();
  Utils::SwitchToDiffuseShader(WithMaterial(m));
  EXPECT_FALSE(log.Has(engine::LogType::Warning));
}

}  // namespace

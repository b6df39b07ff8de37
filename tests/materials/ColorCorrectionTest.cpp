// Tests of the materials manager's colour correction: the shift kept within range, painting
// through the hook the furniture uses, plain colours shown as cached 1x1 textures, and the light
// graphics version handed to the same settings.

#include <gtest/gtest.h>

#include <vector>

#include "core/base/MaterialSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualityManager.h"
#include "materials/MaterialsManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Color;

// The manager's hooks and the light graphics flag are static and outlive the world of one test.
// The fixture therefore sets up a fresh manager before a test and puts the statics back to empty
// or false after it.
class ColorCorrectionTest : public ::testing::Test {
 protected:
  engine::World world;
  MaterialsManager* manager = nullptr;

  void SetUp() override {
    engine::SceneObject* go = engine::SceneObject::Create("Materials");
    // The object stays inactive while the manager is added, so both fields hold their values
    // before the activation below.
    go->SetActive(false);
    manager = go->AddComponent<MaterialsManager>();
    manager->applyColorCorrection = true;
    manager->colorCorrectionPercent = 0.1f;
    go->SetActive(true);
  }
  void TearDown() override {
    MaterialSettings::ApplyColorCorrection = false;
    MaterialSettings::SetColorWithCorrection = nullptr;
    MaterialSettings::GetMobileTransparentShader = nullptr;
    MaterialSettings::GetMobileStandardShader = nullptr;
    MaterialSettings::IsLiteVersion = nullptr;
    GraphicQualityManager::isLiteVersion = false;
  }
  static engine::Material* NewMaterial() { return engine::Material::Create(engine::Shader::Find("Standard")); }
};

TEST_F(ColorCorrectionTest, TheShiftShrinksToKeepEveryChannelInRangeAndWhiteStays) {
  struct Case {
    Color in;
    float percent;
    Color out;
  };
  // In the second case a shift of 0.1 would take 0.95 past 1, so it shrinks to 1 - 0.95 = 0.05 for
  // the three colour channels alike: 0.2 becomes 0.25. In the fourth, 0.04 - 0.1 would be
  // negative, so the shift is 0.02 and 0.4 becomes 0.38. White is an exception, as a shift of -0.3
  // would otherwise make it 0.7. Alpha is carried over.
  const std::vector<Case> cases = {
      {{0.2f, 0.4f, 0.6f, 0.5f}, 0.1f, {0.3f, 0.5f, 0.7f, 0.5f}},
      {{0.2f, 0.4f, 0.95f, 1}, 0.1f, {0.25f, 0.45f, 1, 1}},      // 1 minus the largest channel
      {{0.2f, 0.4f, 0.6f, 1}, -0.1f, {0.1f, 0.3f, 0.5f, 1}},
      {{0.04f, 0.4f, 0.6f, 1}, -0.1f, {0.02f, 0.38f, 0.58f, 1}},  // half the smallest channel
      {Color::White(), -0.3f, Color::White()},
  };
  for (const Case& c : cases) {
    const Color got = MaterialsManager::CorrectColor(c.in, c.percent);
    EXPECT_NEAR(got.r, c.out.r, 1e-6f);
    EXPECT_NEAR(got.g, c.out.g, 1e-6f);
    EXPECT_NEAR(got.b, c.out.b, 1e-6f);
    EXPECT_NEAR(got.a, c.out.a, 1e-6f);
  }
}

TEST_F(ColorCorrectionTest, TheManagerHandsItsPaintingToTheFurnitureHook) {
  ASSERT_TRUE(MaterialSettings::SetColorWithCorrection);
  engine::Material* m = NewMaterial();
  MaterialSettings::SetColorWithCorrection(m, {0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(m->GetColor(), Color(0.3f, 0.5f, 0.7f, 1));
  // The same installed hook now paints without the shift, so the flag is read at the paint and not
  // when the hook is handed over.
  manager->applyColorCorrection = false;
  MaterialSettings::SetColorWithCorrection(m, {0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(m->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
  // No expectation follows: the call passes by returning with a null material.
  MaterialSettings::SetColorWithCorrection(nullptr, Color::White());
  // Without a manager the colour is set as given.
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  // The hook must still be callable after the manager is destroyed. The fixture's pointer dangles
  // from here on, which TearDown allows because it touches statics alone.
  MaterialSettings::SetColorWithCorrection(m, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(m->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(ColorCorrectionTest, TheManagerHandsTheLightGraphicsVersionToTheSettings) {
  ASSERT_TRUE(MaterialSettings::IsLiteVersion);
  EXPECT_FALSE(MaterialSettings::IsLiteVersion());
  // Changed long after SetUp, the flag is still seen through the hook, which must therefore read
  // it at the call instead of keeping a copy.
  GraphicQualityManager::isLiteVersion = true;
  EXPECT_TRUE(MaterialSettings::IsLiteVersion());
}

TEST_F(ColorCorrectionTest, PlainColoursBecomeOneCachedTextureEachAndTexturedMaterialsKeepTheirs) {
  manager->replaceColorWithTexture = true;
  engine::Material* a = NewMaterial();
  engine::Material* b = NewMaterial();
  MaterialsManager::SetColorWithCorrection(a, {0.2f, 0.4f, 0.6f, 1});
  MaterialsManager::SetColorWithCorrection(b, {0.2f, 0.4f, 0.6f, 1});
  ASSERT_NE(a->GetMainTexture(), nullptr);
  // Equal addresses prove the sharing: the second material of the same colour gets the texture
  // made for the first. The material's own colour turns white, because it multiplies the texture
  // and a tint would colour the pixel twice.
  EXPECT_EQ(a->GetMainTexture(), b->GetMainTexture());
  EXPECT_EQ(a->GetColor(), Color::White());
  auto* pixel = dynamic_cast<engine::Texture2D*>(a->GetMainTexture());
  ASSERT_NE(pixel, nullptr);
  EXPECT_EQ(pixel->GetWidth(), 1);

  // A material with a texture of its own is painted (and corrected) instead.
  engine::Material* textured = NewMaterial();
  textured->SetMainTexture(engine::Texture2D::Create(4, 4));
  // The refusal is what sends SetColorWithCorrection on to painting, where 0.2 with the fixture's
  // 0.1 becomes 0.3.
  EXPECT_FALSE(manager->ReplaceMaterialColorWithTexture(textured, {0.2f, 0.4f, 0.6f, 1}));
  MaterialsManager::SetColorWithCorrection(textured, {0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(textured->GetColor(), Color(0.3f, 0.5f, 0.7f, 1));
  manager->ClearReplacedColors();
  // After the clearing a new material of the same colour must get a texture again, not an emptied
  // cache entry.
  engine::Material* c = NewMaterial();
  MaterialsManager::SetColorWithCorrection(c, {0.2f, 0.4f, 0.6f, 1});
  EXPECT_NE(c->GetMainTexture(), nullptr);
}

}  // namespace

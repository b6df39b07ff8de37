// The program's start scene with its materials manager: the wireframe view the quick buttons
// switch turns the default room's surfaces flat and unlit and leaving it brings the room back;
// the manager is set up with the phone shader group, the program's own materials and painted
// walls share colour textures.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/MaterialPresets.h"
#include "materials/MaterialsManager.h"
#include "scene/ProjectRecordServices.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::ChangedShare;
using testing_support::MeanColor;
using testing_support::StartSceneFixture;

// How far a rectangle's pixels stray from its mean colour, summed over the channels.
float Spread(const engine::Texture2D& shot, int x0, int y0, int x1, int y1) {
  const engine::Color mean = MeanColor(shot, x0, y0, x1, y1);
  float worst = 0;
  for (int y = y0; y < y1; y += 8)
    for (int x = x0; x < x1; x += 8) {
      const engine::Color c = shot.GetPixel(x, y);
      worst = std::max(worst, std::abs(c.r - mean.r) + std::abs(c.g - mean.g) + std::abs(c.b - mean.b));
    }
  return worst;
}

TEST(ViewModesRoad, TheWireframeTurnsTheRoomFlatUnlitAndLeavingItBringsTheFirstPictureBack) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(90);
  MaterialsManager* materials = MaterialsManager::Instance();
  ASSERT_NE(materials, nullptr);
  // The start scene's set-up: the phone group, the plan's materials, the view modes' looks.
  ASSERT_TRUE(materials->GetMobileStandardShader());
  EXPECT_EQ(materials->GetMobileStandardShader()->GetName(), "Mobile/Diffuse");
  EXPECT_EQ(materials->GetMobileTransparentShader()->GetName(), "Mobile/Transparent");
  EXPECT_EQ(materials->defaultMaterials.size(), 4u);
  EXPECT_EQ(materials->defaultMaterials.front().name, "Отделка стен");
  ASSERT_TRUE(materials->unlitMaterial.Exists());
  ASSERT_TRUE(materials->materialPresetsGroups);
  EXPECT_FALSE(materials->materialPresetsGroups->materialPresets.empty());
  // With colour textures switched on, painted surfaces share one texture per colour (the start
  // scene keeps plain colours: its plan drawings read them).
  materials->replaceColorWithTexture = true;
  engine::Material* a = engine::Material::Create(engine::Shader::Find("Standard"));
  engine::Material* b = engine::Material::Create(engine::Shader::Find("Standard"));
  MaterialSettings::SetColor(a, {0.3f, 0.6f, 0.2f, 1});
  MaterialSettings::SetColor(b, {0.3f, 0.6f, 0.2f, 1});
  ASSERT_NE(a->GetMainTexture(), nullptr);
  EXPECT_EQ(a->GetMainTexture(), b->GetMainTexture());
  materials->replaceColorWithTexture = false;
  // The quality settings are the program's IQualitySettings.
  EXPECT_EQ(Provider<IQualitySettings>::Get(), GraphicQualitySettings::Instance());

  const engine::Texture2D before = program.Shot();
  // The room's floor and walls, right of the catalog panel.
  constexpr int x0 = 700, y0 = 420, x1 = 1300, y1 = 900;
  // A patch of the floor.
  constexpr int fx0 = 900, fy0 = 600, fx1 = 1100, fy1 = 700;

  materials->SetActiveWireframeMode(true);
  program.Frames(2);
  const engine::Texture2D wire = program.Shot();
  EXPECT_GT(ChangedShare(before, wire, x0, y0, x1, y1), 0.3f);
  EXPECT_LT(Spread(wire, fx0, fy0, fx1, fy1), 0.05f) << "one flat colour";
  const engine::Color flat = MeanColor(wire, fx0, fy0, fx1, fy1);
  const engine::Color unlit = materials->unlitMaterial->GetColor();
  EXPECT_NEAR(flat.r, unlit.r, 0.08f);
  EXPECT_NEAR(flat.g, unlit.g, 0.08f);
  EXPECT_NEAR(flat.b, unlit.b, 0.08f);

  materials->HideWireframeMode();
  program.Frames(2);
  EXPECT_LT(ChangedShare(before, program.Shot(), x0, y0, x1, y1), 0.01f);
  EXPECT_EQ(materials->CachedRenderersCount(), 0u);
}

}  // namespace

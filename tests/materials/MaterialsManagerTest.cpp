/*
 * Checks that MaterialsManager copies its scene fields into the static MaterialSettings when its
 * object is first activated, and that a MaterialContainer then works with those values. The fields
 * must be set while the object is inactive, since a change made after activation would come too
 * late for the copy. MaterialSettings is shared by the whole process, so the fixture puts it back
 * after each test.
 */
#include <gtest/gtest.h>

#include "core/base/MaterialSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/MaterialsManager.h"
#include "scene/materials/MaterialContainer.h"

namespace {

using namespace DuduverudIzeriv;

class MaterialsManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    MaterialSettings::ApplyColorCorrection = false;
    MaterialSettings::ColorCorrectionSmoothness = 0.25f;
    MaterialSettings::ColorCorrectionMetallic = 0.05f;
    MaterialSettings::GetMobileTransparentShader = nullptr;
    MaterialSettings::GetMobileStandardShader = nullptr;
  }
  engine::World world;
};

TEST_F(MaterialsManagerTest, StartCopiesTheSceneSettingsThatContainersRead) {
  engine::SceneObject* go = engine::SceneObject::Create("Materials");
  go->SetActive(false);
  auto* mm = go->AddComponent<MaterialsManager>();
  mm->applyColorCorrection = true;
  mm->colorCorrectionSmoothness = 0.3f;
  mm->colorCorrectionMetallic = 0.07f;
  engine::Shader* transparent = engine::Shader::Find("Transparent");
  mm->mobileShaders.transparent = transparent;
  go->SetActive(true);  // the creation step runs now
  EXPECT_TRUE(MaterialsManager::ApplyColorCorrection());
  EXPECT_FLOAT_EQ(MaterialsManager::ColorCorrectionSmoothness(), 0.3f);
  EXPECT_FLOAT_EQ(MaterialSettings::ColorCorrectionMetallic, 0.07f);
  // Stops the test here if no getter was installed, before the next line calls it.
  ASSERT_TRUE(MaterialSettings::GetMobileTransparentShader);
  EXPECT_EQ(MaterialSettings::GetMobileTransparentShader(), transparent);
  // The getter is installed even though no standard shader was assigned, and it answers null.
  EXPECT_EQ(MaterialSettings::GetMobileStandardShader(), nullptr);

  // A container on a material without metallic and at glossiness 0.5 gets the correction value.
  MaterialContainer mc(engine::Material::Create(engine::Shader::Find("Standard")));
  mc.SetSmoothness(0.5f, false);
  EXPECT_FLOAT_EQ(mc.material->GetFloat("_Glossiness"), 0.3f);
  EXPECT_FLOAT_EQ(mc.smoothness, 0.5f);

  // Once the manager is gone the shader getters answer none.
  engine::Object::DestroyImmediate(go);
  // The getter is still callable after the manager's destruction, so it must notice that the
  // manager is gone.
  EXPECT_EQ(MaterialSettings::GetMobileTransparentShader(), nullptr);
}

}  // namespace

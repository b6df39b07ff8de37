// The edge-line effect: its utility camera's life, the hand-over between effects, the copied
// settings and which road a frame takes.
#include <gtest/gtest.h>

#include "engine/gfx/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"
#include "views/EdgeLinePostEffect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// The camera is added before the effect, so it is already on the object when the effect is enabled
// and looks for it. Adding the component to an active object enables it, which is why the tests
// find the utility camera and the materials ready without any further call.
class EdgeLineEffect : public ::testing::Test {
 protected:
  EdgeLineEffect() {
    SceneObject* o = SceneObject::Create("Main Camera");
    cam = o->AddComponent<engine::Camera>();
    effect = o->AddComponent<EdgeLinePostEffect>();
  }
  // Each call makes a separate material, so a pointer comparison tells a material given by a test
  // from one the effect made for itself.
  engine::Material* NewMaterial() { return engine::Material::Create(engine::Shader::Find("Standard")); }

  engine::World world;
  engine::Camera* cam = nullptr;
  EdgeLinePostEffect* effect = nullptr;
};

TEST_F(EdgeLineEffect, EnablingMakesADisabledUtilityCameraUnderTheEffect) {
  ASSERT_NE(effect->UtilCamObject(), nullptr);
  EXPECT_EQ(effect->Cam(), cam);
  EXPECT_TRUE(cam->GetDepthTexture());
  engine::Camera* util = effect->UtilCam();
  ASSERT_NE(util, nullptr);
  // The camera component is off, so the utility camera does not take part in normal rendering.
  EXPECT_FALSE(util->IsEnabled());
  EXPECT_EQ(util->GetTransform().GetParent(), &effect->GetTransform());
  testing_support::ExpectNear(util->GetTransform().GetLocalPosition(), engine::Vector3::Zero());
}

// By default the utility object is only deactivated, and enabling the effect activates it again.
// The destroy flag is read when the effect is disabled, so setting it while the effect is already
// running is enough.
TEST_F(EdgeLineEffect, DisablingDeactivatesOrDestroysTheUtilityObject) {
  effect->SetEnabled(false);
  EXPECT_FALSE(effect->UtilCamObject()->ActiveSelf());
  effect->SetEnabled(true);
  EXPECT_TRUE(effect->UtilCamObject()->ActiveSelf());
  effect->destroyUtilCameraOnDisable = true;
  effect->SetEnabled(false);
  EXPECT_EQ(effect->UtilCamObject(), nullptr);
}

TEST_F(EdgeLineEffect, EnablingGivesTheRenderersDepthNormalAndLinePrograms) {
  ASSERT_TRUE(effect->depthNormalMaterial.Exists());
  ASSERT_TRUE(effect->lineMaterial.Exists());
  EXPECT_EQ(effect->depthNormalMaterial->GetShader()->GetName(), "Hidden/Camera-DepthNormalTexture");
  EXPECT_EQ(effect->lineMaterial->GetShader()->GetName(), "Hidden/EdgeLines");
  // Materials given before stay.
  SceneObject* other = SceneObject::Create("Shot Camera");
  // The object is switched off before the effect is added, which delays enabling until
  // SetActive(true). That leaves time to assign a line material first, and enabling then fills in
  // only the one that is missing.
  other->SetActive(false);
  other->AddComponent<engine::Camera>();
  auto* shot = other->AddComponent<EdgeLinePostEffect>();
  engine::Material* own = NewMaterial();
  shot->lineMaterial = own;
  other->SetActive(true);
  EXPECT_EQ(shot->lineMaterial.Get(), own);
  EXPECT_TRUE(shot->depthNormalMaterial.Exists());
}

TEST_F(EdgeLineEffect, AFrameWithoutUtilityCameraDrawsNothingAndWithoutMaterialPassesThrough) {
  // Enabling has already filled this material, so it has to be emptied to reach the road that
  // passes the picture through.
  effect->depthNormalMaterial = {};
  EXPECT_EQ(effect->OnRenderImage(nullptr, nullptr), EdgeLinePostEffect::Drawn::PassedThrough);
  SceneObject* other = SceneObject::Create("Shot Camera");
  other->AddComponent<engine::Camera>();
  auto* shot = other->AddComponent<EdgeLinePostEffect>();
  effect->AttachCameraTo(*shot);
  // The depth-normal material is still empty here, yet the result is Nothing and not
  // PassedThrough. The missing utility camera is therefore decided before the missing material.
  EXPECT_EQ(effect->OnRenderImage(nullptr, nullptr), EdgeLinePostEffect::Drawn::Nothing);
}

TEST_F(EdgeLineEffect, TheLineRoadSetsTheLineMaterialAndReleasesBothTargets) {
  effect->depthNormalMaterial = NewMaterial();
  engine::Material* lines = NewMaterial();
  effect->lineMaterial = lines;
  effect->SILineThickness = 3;
  engine::RenderTexture* destination = engine::RenderTexture::Create(64, 32);
  // With the utility camera and both materials present, the frame takes the line road. The
  // effect's settings are written to the line material during this call, so the thickness of 3 set
  // above is read back from it afterwards.
  EXPECT_EQ(effect->OnRenderImage(nullptr, destination), EdgeLinePostEffect::Drawn::Lines);
  EXPECT_FLOAT_EQ(lines->GetFloat("_SILineThickness"), 3);
  // The width comes from the screen and not from the destination, which is 64 wide here.
  EXPECT_FLOAT_EQ(lines->GetFloat("_ScreenWidth"), static_cast<float>(engine::Camera::GetScreenWidth()));
  EXPECT_EQ(lines->GetColor("_BGColor"), engine::Color(0.75f, 0.75f, 0.75f, 1));
  auto* depthNormals = dynamic_cast<engine::RenderTexture*>(lines->GetTexture("_DepthNormalTexture"));
  ASSERT_NE(depthNormals, nullptr);
  // The depth-normal target is twice as wide as the screen. The material still refers to it after
  // the frame, though the target itself is no longer in use, so its contents must not be relied on
  // later.
  EXPECT_EQ(depthNormals->GetWidth(), 2 * engine::Camera::GetScreenWidth());
  EXPECT_FALSE(depthNormals->IsInUse());
}

TEST_F(EdgeLineEffect, TheUtilityCameraIsHandedOverDeactivated) {
  SceneObject* other = SceneObject::Create("Shot Camera");
  other->AddComponent<engine::Camera>();
  auto* shot = other->AddComponent<EdgeLinePostEffect>();
  SceneObject* utility = effect->UtilCamObject();
  // The receiving effect was enabled with a camera of its own and so had already made a utility
  // camera. After the hand-over it holds the giver's object instead, moved under its own
  // transform.
  effect->AttachCameraTo(*shot);
  EXPECT_EQ(effect->UtilCamObject(), nullptr);
  EXPECT_EQ(shot->UtilCamObject(), utility);
  EXPECT_EQ(utility->GetTransform().GetParent(), &other->GetTransform());
  // The object was active while the first effect used it, so the hand-over itself switches it off.
  EXPECT_FALSE(utility->ActiveSelf());
}

TEST_F(EdgeLineEffect, CopiedSettingsLeaveTheSecondLineFamilyAtItsDefaults) {
  SceneObject* other = SceneObject::Create("Other");
  auto* source = other->AddComponent<EdgeLinePostEffect>();
  source->BGColor = {1, 1, 1, 1};
  source->SILineThickness = 4;
  // These two CR values differ from the defaults. After the copy the target still has true and 2,
  // so this family of settings is left out on purpose, unlike the SI thickness, which arrives as
  // 4.
  source->CRLineEnable = false;
  source->CRLineThickness = 7;
  source->lineMaterial = NewMaterial();
  effect->CopySettings(*source);
  EXPECT_EQ(effect->BGColor, engine::Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(effect->SILineThickness, 4);
  EXPECT_TRUE(effect->CRLineEnable);
  EXPECT_FLOAT_EQ(effect->CRLineThickness, 2);
  // The copy shares the material instead of cloning it, so a later change to that material shows
  // in both effects.
  EXPECT_EQ(effect->lineMaterial.Get(), source->lineMaterial.Get());
}

}  // namespace

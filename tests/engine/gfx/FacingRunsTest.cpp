#include <cstdlib>

#include "GfxFixture.h"
#include "engine/render/Light.h"

namespace engine::gfxtest {
namespace {

constexpr int kRunsWidth = 320;
constexpr int kRunsHeight = 240;

struct FacingRuns : GfxFixture {
  void SetUp() override {
    GfxFixture::SetUp();
    RenderSystem::SetScreenSize(kRunsWidth, kRunsHeight);
  }
};

// Spheres dense enough to be cut into runs: copies in one material (merged into one draw), turned,
// mirrored, squashed, half out of the view, one double-sided and one around the eye's side. The
// runs they show only from behind or hold wholly outside the view are left out, and the picture is
// the one every triangle handed to the driver gives, to the pixel.
TEST_F(FacingRuns, RunsSeenOnlyFromBehindOrOutsideTheViewAreLeftOutAndThePictureIsTheSame) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
  Camera* camera = MakeCamera();
  camera->GetTransform().SetPosition({0, 3, -8});
  camera->GetTransform().SetEulerAngles({20, 0, 0});
  SceneObject* sunObject = SceneObject::Create("sun");
  sunObject->GetTransform().SetEulerAngles({50, 30, 0});
  Light* sun = sunObject->AddComponent<Light>();
  sun->SetType(LightType::Directional);
  SceneObject* lampObject = SceneObject::Create("lamp");
  lampObject->GetTransform().SetPosition({1, 1.5f, -4});
  Light* lamp = lampObject->AddComponent<Light>();
  lamp->SetType(LightType::Point);
  lamp->SetRange(4);
  lamp->SetIntensity(2);

  Material* wood = MakeMaterial("Diffuse", Color(0.7f, 0.5f, 0.3f, 1));
  Material* metal = MakeMaterial("Standard", Color(0.8f, 0.8f, 0.9f, 1));
  metal->SetFloat("_Metallic", 0.6f);
  Material* twoSided = MakeMaterial("Diffuse", Color(0.2f, 0.8f, 0.3f, 1));
  twoSided->SetInt("_Cull", 0);
  for (int x = 0; x < 5; ++x) {
    SceneObject* copy = MakeShape(PrimitiveType::Sphere, {-4.0f + 2.0f * static_cast<float>(x), 0.5f, 0}, wood);
    copy->GetTransform().SetEulerAngles({0, 40.0f * static_cast<float>(x), 10});
  }
  SceneObject* mirrored = MakeShape(PrimitiveType::Sphere, {-2, 0.5f, 3}, metal);
  mirrored->GetTransform().SetLocalScale({-1.5f, 1, 1});
  SceneObject* squashed = MakeShape(PrimitiveType::Sphere, {1, 0.2f, 3}, metal);
  squashed->GetTransform().SetLocalScale({2, 0.3f, 1.2f});
  MakeShape(PrimitiveType::Sphere, {7.2f, 1, 2}, metal);  // half out of the view on the right
  MakeShape(PrimitiveType::Sphere, {-3, 1.5f, -5}, twoSided);
  // One whose side the eye is close to: the triangles nearest the eye are seen at a grazing angle.
  SceneObject* close = MakeShape(PrimitiveType::Sphere, {0.9f, 2.4f, -6.5f}, wood);
  close->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});

  Frame();
  const std::vector<Color32> runs = Frame();
  const RenderSystem::DrawStats runsStats = render->LastFrameStats();
  render->SetFacingRuns(false);
  const std::vector<Color32> whole = Frame();
  const RenderSystem::DrawStats wholeStats = render->LastFrameStats();
  render->SetFacingRuns(true);
  // With every upload refilling one buffer (the measure of what separate buffers save), a merged
  // draw's copies keep their matrices while its kept runs' index list is uploaded.
  render->SetSeparateStreams(false);
  const std::vector<Color32> oneBuffer = Frame();
  render->SetSeparateStreams(true);

  EXPECT_EQ(wholeStats.facingAway, 0);
  // Each sphere shows half of its triangles from behind; the merged copies, turned each its own
  // way, leave out only the runs all of them show from behind.
  EXPECT_GT(runsStats.facingAway, wholeStats.triangles / 10) << "runs facing away are left out";
  EXPECT_EQ(runsStats.triangles + runsStats.facingAway, wholeStats.triangles);
  EXPECT_EQ(runsStats.draws, wholeStats.draws) << "the copies still go out as one draw";
  ASSERT_EQ(runs.size(), whole.size());
  ASSERT_EQ(oneBuffer.size(), whole.size());
  int differing = 0, differingInOneBuffer = 0, shaded = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].r != whole[i].r || runs[i].g != whole[i].g || runs[i].b != whole[i].b) ++differing;
    if (oneBuffer[i].r != whole[i].r || oneBuffer[i].g != whole[i].g || oneBuffer[i].b != whole[i].b)
      ++differingInOneBuffer;
    if (!Near(whole[i], kBackground, 3)) ++shaded;
  }
  EXPECT_EQ(differing, 0) << "pixels that differ with the runs left out";
  EXPECT_EQ(differingInOneBuffer, 0) << "pixels that differ with every upload in one buffer";
  EXPECT_GT(shaded, static_cast<int>(whole.size()) / 10) << "the spheres show";
}

// A camera that looks at the spheres from inside one of them, and an orthographic one: nothing is
// left out that shows (an orthographic view draws every triangle).
TEST_F(FacingRuns, AnEyeInsideASphereAndAnOrthographicViewDrawTheSamePicture) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.5f, 1));
  Camera* camera = MakeCamera();
  Material* twoSided = MakeMaterial("Diffuse", Color(0.9f, 0.4f, 0.2f, 1));
  twoSided->SetInt("_Cull", 0);
  SceneObject* around = MakeShape(PrimitiveType::Sphere, {0, 0, 0}, twoSided);
  around->GetTransform().SetLocalScale({6, 6, 6});
  MakeShape(PrimitiveType::Sphere, {0, 0, 0.2f}, MakeMaterial("Diffuse", Color(0.2f, 0.3f, 0.9f, 1)));
  MakeShape(PrimitiveType::Sphere, {0.8f, 0.3f, 2}, MakeMaterial("Diffuse", Color(0.9f, 0.9f, 0.2f, 1)));
  for (const bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    camera->SetOrthographic(orthographic);
    camera->SetOrthographicSize(2);
    camera->GetTransform().SetPosition({0, 0, orthographic ? -2.0f : -0.45f});
    Frame();
    const std::vector<Color32> runs = Frame();
    const RenderSystem::DrawStats runsStats = render->LastFrameStats();
    render->SetFacingRuns(false);
    const std::vector<Color32> whole = Frame();
    render->SetFacingRuns(true);
    if (orthographic) {
      EXPECT_EQ(runsStats.facingAway, 0);
    }
    ASSERT_EQ(runs.size(), whole.size());
    int differing = 0;
    for (std::size_t i = 0; i < runs.size(); ++i)
      if (runs[i].r != whole[i].r || runs[i].g != whole[i].g || runs[i].b != whole[i].b) ++differing;
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace engine::gfxtest

#include <cstdlib>

#include "GfxFixture.h"
#include "engine/render/Light.h"

namespace engine::gfxtest {
namespace {

constexpr int kMergeWidth = 320;
constexpr int kMergeHeight = 240;

struct DrawMerging : GfxFixture {
  void SetUp() override {
    GfxFixture::SetUp();
    RenderSystem::SetScreenSize(kMergeWidth, kMergeHeight);
  }
  // Pixels whose colour differs by more than two levels in a channel.
  static int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (std::abs(a[i].r - b[i].r) > 2 || std::abs(a[i].g - b[i].g) > 2 || std::abs(a[i].b - b[i].b) > 2)
        ++differing;
    return differing;
  }
};

// A furnished room in small: rows of the same cube in one material, some of them mirrored, a row
// in a second material, spheres in a third, a lamp that reaches only the nearest row, on a floor.
TEST_F(DrawMerging, CopiesOfOneMeshAndMaterialGoOutAsOneDrawAndLookTheSame) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
  Camera* camera = MakeCamera();
  camera->GetTransform().SetPosition({0, 5, -7});
  camera->GetTransform().SetEulerAngles({35, 0, 0});
  SceneObject* sunObject = SceneObject::Create("sun");
  sunObject->GetTransform().SetEulerAngles({50, 30, 0});
  Light* sun = sunObject->AddComponent<Light>();
  sun->SetType(LightType::Directional);
  sun->SetIntensity(0.8f);
  SceneObject* lampObject = SceneObject::Create("lamp");
  lampObject->GetTransform().SetPosition({0, 1.5f, -3.5f});
  Light* lamp = lampObject->AddComponent<Light>();
  lamp->SetType(LightType::Point);
  lamp->SetRange(2.5f);
  lamp->SetIntensity(2);

  SceneObject* floor = MakeShape(PrimitiveType::Quad, {0, 0, 0}, MakeMaterial("Diffuse", Color::White()));
  floor->GetTransform().SetEulerAngles({90, 0, 0});
  floor->GetTransform().SetLocalScale({20, 20, 1});
  Material* wood = MakeMaterial("Diffuse", Color(0.7f, 0.5f, 0.3f, 1));
  Material* paint = MakeMaterial("Diffuse", Color(0.3f, 0.6f, 0.8f, 1));
  Material* metal = MakeMaterial("Standard", Color(0.9f, 0.9f, 0.9f, 1));
  metal->SetFloat("_Metallic", 0.8f);
  metal->SetFloat("_Glossiness", 0.7f);
  for (int x = 0; x < 6; ++x) {
    const float px = -3.75f + 1.5f * static_cast<float>(x);
    SceneObject* near = MakeShape(PrimitiveType::Cube, {px, 0.5f, -3}, wood);
    near->GetTransform().SetEulerAngles({0, 15.0f * static_cast<float>(x), 0});
    SceneObject* middle = MakeShape(PrimitiveType::Cube, {px, 0.5f, 0}, wood);
    // Every other one turned inside out along x: its faces wind the other way.
    if (x % 2) middle->GetTransform().SetLocalScale({-1, 1.2f, 1});
    MakeShape(PrimitiveType::Cube, {px, 0.5f, 3}, paint);
    MakeShape(PrimitiveType::Sphere, {px, 0.5f, 6}, metal);
  }

  Frame();
  const std::vector<Color32> merged = Frame();
  const RenderSystem::DrawStats mergedStats = render->LastFrameStats();
  render->SetDrawMerging(false);
  const std::vector<Color32> alone = Frame();
  const RenderSystem::DrawStats aloneStats = render->LastFrameStats();
  render->SetDrawMerging(true);

  EXPECT_EQ(aloneStats.items, 25);
  EXPECT_EQ(aloneStats.draws, aloneStats.items) << "each item on its own";
  EXPECT_EQ(mergedStats.items, aloneStats.items);
  EXPECT_EQ(mergedStats.triangles, aloneStats.triangles);
  // The floor; the near row (lit by the lamp) and the middle row's upright cubes as one, unless
  // the lamp tells them apart; the mirrored ones; the painted row; the spheres.
  EXPECT_GE(mergedStats.draws, 5);
  EXPECT_LE(mergedStats.draws, 7);

  ASSERT_EQ(merged.size(), alone.size());
  EXPECT_EQ(Differing(merged, alone), 0) << "pixels that differ between merged and separate draws";
  int shaded = 0;
  for (const Color32& c : alone)
    if (!Near(c, kBackground, 3)) ++shaded;
  EXPECT_GT(shaded, static_cast<int>(alone.size()) / 2) << "the scene fills the picture";
}

// Once merged, the copies follow their objects: a moved or recoloured copy is drawn where and as
// it now is, in the merged frame as in the separate one.
TEST_F(DrawMerging, AMovedOrRecolouredCopyLeavesItsGroupAndShowsAsItIs) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.5f, 1));
  Camera* camera = MakeCamera();
  camera->GetTransform().SetPosition({0, 0, -6});
  Material* shared = MakeMaterial("Diffuse", Color::Red());
  std::vector<SceneObject*> cubes;
  for (int x = 0; x < 4; ++x)
    cubes.push_back(MakeShape(PrimitiveType::Cube, {-3.0f + 2.0f * static_cast<float>(x), 0, 0}, shared));
  Frame();
  EXPECT_EQ(render->LastFrameStats().draws, 1);

  cubes[1]->GetTransform().SetPosition({-1, 1.5f, 0});
  Material* green = MakeMaterial("Diffuse", Color::Green());
  cubes[2]->GetComponent<MeshRenderer>()->SetSharedMaterial(green);
  const std::vector<Color32> merged = Frame();
  EXPECT_EQ(render->LastFrameStats().draws, 2);
  render->SetDrawMerging(false);
  const std::vector<Color32> alone = Frame();
  render->SetDrawMerging(true);
  EXPECT_EQ(Differing(merged, alone), 0);
  int greenPixels = 0;
  for (const Color32& c : merged)
    if (c.g > 2 * c.r && c.g > 40) ++greenPixels;
  EXPECT_GT(greenPixels, 100) << "the recoloured cube shows in its own colour";
}

}  // namespace
}  // namespace engine::gfxtest

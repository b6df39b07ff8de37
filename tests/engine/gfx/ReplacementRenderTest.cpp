// Picture tests of the passes other code builds on: a camera drawn with a replacement shader into a
// small render texture and read back, and silhouette outlines around chosen renderers.
#include <algorithm>

#include "GfxFixture.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/render/Light.h"
#include "tests/support/LogCapture.h"

namespace engine::gfxtest {
namespace {

using ReplacementRender = GfxFixture;

TEST_F(ReplacementRender, DepthImageOfASecondCameraReadsBackAsDepthOverFar) {
  MakeCamera();
  SceneObject* o = SceneObject::Create("Occlusion camera");
  Camera* depthCamera = o->AddComponent<Camera>();
  depthCamera->SetClearFlags(CameraClearFlags::SolidColor);
  depthCamera->SetBackgroundColor(Color::White());
  depthCamera->SetFarClipPlane(10);
  depthCamera->SetEnabled(false);  // drawn on request only
  MakeShape(PrimitiveType::Quad, {-0.6f, 0, 2}, MakeMaterial("Unlit/Color", Color::Red()))
      ->GetTransform()
      .SetLocalScale({1, 2, 1});
  Material* glass = MakeMaterial("Transparent", Color(0, 0, 1, 0.5f));
  MakeShape(PrimitiveType::Quad, {0.6f, 0, 5}, glass)->GetTransform().SetLocalScale({1, 2, 1});
  RenderTexture* target = RenderTexture::Create(256, 128, 24);
  Frame();

  render->RenderWithShader(*depthCamera, target, Shader::Find("Occlusion/DepthTexture"));
  auto pixels = render->ReadPixels(target, 0, 0, 256, 128);
  ASSERT_EQ(pixels.size(), 256u * 128u);
  auto at = [&](const Vector3& world) {
    const Vector3 v = depthCamera->WorldToViewportPoint(world);
    return pixels[static_cast<std::size_t>(v.y * 128) * 256 + static_cast<std::size_t>(v.x * 256)];
  };
  EXPECT_NEAR(at({-0.6f, 0, 2}).r, 2.0 / 10 * 255, 3);  // the near quad
  EXPECT_NEAR(at({0.6f, 0, 5}).r, 5.0 / 10 * 255, 3);   // the glass, drawn opaque by the depth program
  EXPECT_EQ(at({0, 1.5f, 9}).r, 255);                   // nothing: the far plane

  // With a tag, only materials whose value matches the replacement's are drawn.
  render->RenderWithShader(*depthCamera, target, Shader::Find("Occlusion/DepthTexture"), "RenderType");
  pixels = render->ReadPixels(target, 0, 0, 256, 128);
  EXPECT_NEAR(at({-0.6f, 0, 2}).r, 2.0 / 10 * 255, 3);
  EXPECT_EQ(at({0.6f, 0, 5}).r, 255);
  // A camera's standing replacement holds for every frame until reset.
  depthCamera->SetEnabled(true);
  o->AddComponent<CameraTarget>()->SetTargetTexture(target);
  render->SetReplacementShader(*depthCamera, Shader::Find("Occlusion/DepthTexture"));
  Frame();
  pixels = render->ReadPixels(target, 0, 0, 256, 128);
  EXPECT_NEAR(at({0.6f, 0, 5}).r, 5.0 / 10 * 255, 3);
  render->SetReplacementShader(*depthCamera, nullptr);
  Frame();
  pixels = render->ReadPixels(target, 0, 0, 256, 128);
  EXPECT_GT(at({-0.6f, 0, 2}).r, 150);  // its own red again
  EXPECT_LT(at({-0.6f, 0, 2}).g, 30);
}

TEST_F(ReplacementRender, OutlinesSurroundOnlyTheChosenSilhouetteAlsoWhereItIsHidden) {
  constexpr int kW = 160, kH = 120;
  RenderSystem::SetScreenSize(kW, kH);
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  camera->SetBackgroundColor(Color::Black());
  SceneObject* chosen = MakeShape(PrimitiveType::Sphere, {-0.7f, 0, 4}, MakeMaterial("Unlit/Color", Color::Red()));
  SceneObject* other = MakeShape(PrimitiveType::Cube, {0.9f, 0, 4}, MakeMaterial("Unlit/Color", Color::Blue()));
  // A wall in front hides the lower half of the chosen sphere.
  SceneObject* wall = MakeShape(PrimitiveType::Quad, {-0.7f, -0.5f, 3}, MakeMaterial("Unlit/Color", Color::White()));
  wall->GetTransform().SetLocalScale({2, 1, 1});
  std::vector<Renderer*> outlined{chosen->GetComponent<MeshRenderer>()};
  Subscription hook = render->OnRenderObject().Subscribe([&](Camera*) { render->DrawOutline(outlined, Color::Green(), 3); });
  const auto pixels = Frame();
  hook.Reset();
  const auto before = Frame();
  // The whole silhouette, with the wall out of the way.
  wall->SetActive(false);
  const auto silhouette = Frame();
  wall->SetActive(true);
  int outline = 0, strays = 0, hidden = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Color32 p = At(pixels, x, y, kW);
      if (p.g < 200 || p.r > 60 || p.b > 60) continue;
      ++outline;
      // Every outline pixel lies within 4 pixels of the chosen silhouette, and never inside the
      // other object.
      bool near = false;
      for (int dy = -4; dy <= 4 && !near; ++dy)
        for (int dx = -4; dx <= 4 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= kW || ny >= kH) continue;
          const Color32 q = At(silhouette, nx, ny, kW);
          if (q.r > 200 && q.b < 60) near = true;
        }
      if (!near) ++strays;
      const Color32 b = At(before, x, y, kW);
      if (b.r > 200 && b.g > 200 && b.b > 200) ++hidden;  // drawn over the wall
      EXPECT_FALSE(b.b > 200 && b.r < 60) << "outline over the other object at " << x << ", " << y;
    }
  EXPECT_GT(outline, 60);
  EXPECT_EQ(strays, 0);
  EXPECT_GT(hidden, 5);
  (void)other;
  // Outside a camera's callbacks nothing is drawn and nothing breaks.
  render->DrawOutline(outlined, Color::Green(), 3);
  const auto after = Frame();
  EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin(), [](const Color32& a, const Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  }));
}

TEST_F(ReplacementRender, EdgeLinesFollowSilhouettesAndCreasesOfTheDepthNormalsImage) {
  Camera* camera = MakeCamera();
  camera->SetBackgroundColor(Color(0, 0, 0, 0));
  camera->SetEnabled(false);
  // A cube turned to show two faces (a crease between them) in front of a far wall.
  SceneObject* cube = MakeShape(PrimitiveType::Cube, {0, 0, 4}, MakeMaterial("Standard", Color::White()));
  cube->GetTransform().SetEulerAngles({0, 45, 0});
  MakeShape(PrimitiveType::Quad, {0, 0, 9}, MakeMaterial("Standard", Color::White()))
      ->GetTransform()
      .SetLocalScale({20, 20, 1});
  RenderTexture* depthNormals = RenderTexture::Create(kWidth * 2, kHeight * 2, 24);
  RenderTexture* lines = RenderTexture::Create(kWidth * 2, kHeight * 2, 0);
  render->RenderWithShader(*camera, depthNormals, Shader::Find("Hidden/Camera-DepthNormalTexture"));
  Material* edges = Material::Create(Shader::Find("Hidden/EdgeLines"));
  edges->SetTexture("_DepthNormalTexture", depthNormals);
  edges->SetColor("_BGColor", Color::White());
  edges->SetColor("_SILineColor", Color::Red());
  edges->SetColor("_CRLineColor", Color::Blue());
  render->Blit(nullptr, lines, edges);
  const auto pixels = render->ReadPixels(lines, 0, 0, kWidth * 2, kHeight * 2);
  ASSERT_FALSE(pixels.empty());
  auto at = [&](const Vector3& world) {
    const Vector3 v = camera->WorldToViewportPoint(world);
    return pixels[static_cast<std::size_t>(v.y * kHeight * 2) * kWidth * 2 + static_cast<std::size_t>(v.x * kWidth * 2)];
  };
  const float half = 0.7071f;  // the turned cube's corners reach this far in x
  EXPECT_TRUE(Near(at({0, 0.25f, 4 - half}), Color::Blue())) << "the crease along the front corner";
  EXPECT_TRUE(Near(at({half + 0.005f, 0.1f, 4}), Color::Red())) << "the silhouette on the right";
  EXPECT_TRUE(Near(at({0.3f, 0.1f, 4 - 0.4f}), Color::White())) << "inside a face";
  EXPECT_TRUE(Near(at({2.5f, 1.5f, 9}), Color::White())) << "the plain wall";
  // A material of any other shader copies.
  render->Blit(depthNormals, lines, MakeMaterial("Standard", Color::White()));
  EXPECT_EQ(render->ReadPixels(lines, 0, 0, 1, 1)[0].a, render->ReadPixels(depthNormals, 0, 0, 1, 1)[0].a);
}

}  // namespace
}  // namespace engine::gfxtest

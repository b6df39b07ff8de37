#include <cstdlib>

#include <set>

#include "GfxFixture.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/detail/StreamBuffers.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"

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
  // The same lists drawn (a merged draw leaves out only the runs all its copies show from behind).
  EXPECT_EQ(mergedStats.triangles + mergedStats.facingAway, aloneStats.triangles + aloneStats.facingAway);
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

// A floor grid of lines in one material with a few in a second one among them, over a cube: the
// lines drawn alike one after the other go out as one draw, and the picture is the one the lines
// give drawn each on its own, blended in the same order.
TEST_F(DrawMerging, LinesDrawnAlikeGoOutAsOneDrawAndLookTheSame) {
  Camera* camera = MakeCamera();
  camera->GetTransform().SetPosition({0, 12, -12});
  camera->GetTransform().SetEulerAngles({45, 0, 0});
  MakeShape(PrimitiveType::Cube, {0, 0.5f, 0}, MakeMaterial("Unlit/Color", Color(0.8f, 0.4f, 0.2f, 1)));
  Material* grid = MakeMaterial("Unlit/Color", Color::White());
  Material* marks = MakeMaterial("Unlit/Color", Color(1, 1, 1, 0.5f));
  int made = 0;
  for (int i = -10; i <= 10; ++i)
    for (bool across : {false, true}) {
      SceneObject* o = SceneObject::Create("grid line");
      auto* line = o->AddComponent<LineRenderer>();
      const float at = 0.5f * static_cast<float>(i);
      line->SetPositions(across ? std::vector<Vector3>{{-5, 0.01f, at}, {5, 0.01f, at}}
                                : std::vector<Vector3>{{at, 0.01f, -5}, {at, 0.01f, 5}});
      line->SetStartWidth(0.05f);
      line->SetEndWidth(0.05f);
      const Color c = i % 5 == 0 ? Color(1, 0.2f, 0.2f, 0.6f) : Color(0.2f, 1, 0.4f, 0.7f);
      line->SetStartColor(c);
      line->SetEndColor(c);
      line->SetSharedMaterial(i % 7 == 3 ? marks : grid);
      ++made;
    }

  Frame();
  const std::vector<Color32> joined = Frame();
  const int joinedDraws = render->LastFrameStats().lineDraws;
  render->SetDrawMerging(false);
  const std::vector<Color32> alone = Frame();
  const int aloneDraws = render->LastFrameStats().lineDraws;
  render->SetDrawMerging(true);

  EXPECT_EQ(aloneDraws, made) << "each line on its own";
  // Runs of the grid's material broken by the lines of the second one (i = 3 and 10, two lines
  // each): grid, marks, grid, marks.
  EXPECT_EQ(joinedDraws, 4);
  ASSERT_EQ(joined.size(), alone.size());
  EXPECT_EQ(Differing(joined, alone), 0) << "pixels that differ between joined and separate lines";
  int lined = 0;
  for (const Color32& c : joined)
    if (c.g > 100 && c.b < 200) ++lined;
  EXPECT_GT(lined, 500) << "the grid shows";
}

// Each upload of vertices drawn once takes a buffer no draw of the frame reads yet; the next frame
// takes the same buffers again. Refilling one buffer instead draws the same picture.
TEST_F(DrawMerging, VerticesDrawnOnceGoIntoBuffersOfTheirOwnAndLookTheSame) {
  {
    detail::StreamBuffers streams;
    const float a[] = {1, 2, 3}, b[] = {4, 5, 6}, c[] = {7, 8, 9, 10};
    const GLuint first = streams.Upload(a, sizeof a), second = streams.Upload(b, sizeof b);
    const GLuint third = streams.Upload(c, sizeof c);
    EXPECT_EQ((std::set<GLuint>{first, second, third}).size(), 3u) << "three buffers in one frame";
    streams.NextFrame();
    EXPECT_EQ(streams.Upload(b, sizeof b), first);
    EXPECT_EQ(streams.Upload(a, sizeof a), second);
    EXPECT_EQ(streams.Count(), 3u);
    streams.SetSeparate(false);
    EXPECT_EQ(streams.Upload(c, sizeof c), first);
    EXPECT_EQ(streams.Upload(a, sizeof a), first);
    EXPECT_EQ(streams.Count(), 3u);
  }

  // Lines of one size each in materials that keep them apart (one upload of the same size per
  // line), and a pixel-space list, drawn over two frames.
  MakeCamera()->GetTransform().SetPosition({0, 0, -4});
  for (int i = 0; i < 12; ++i) {
    SceneObject* o = SceneObject::Create("line");
    auto* line = o->AddComponent<LineRenderer>();
    const float y = -1.5f + 0.25f * static_cast<float>(i);
    line->SetPositions({{-2, y, 0}, {2, y + 0.2f, 0}});
    line->SetStartWidth(0.1f);
    line->SetEndWidth(0.1f);
    line->SetStartColor(Color::White());
    line->SetEndColor(Color::White());
    const float shade = 0.3f + 0.05f * static_cast<float>(i);
    line->SetSharedMaterial(MakeMaterial("Unlit/Color", Color(shade, 1 - shade, 0.5f, 1)));
  }
  auto quad = [] {
    GL::LoadPixelMatrix();
    GL::Begin(GL::QUADS);
    GL::Color(Color::Red());
    GL::Vertex3(0, 0, 0);
    GL::Vertex3(0, 20, 0);
    GL::Vertex3(20, 20, 0);
    GL::Vertex3(20, 0, 0);
    GL::End();
    GL::LoadIdentity();
  };
  quad();
  const std::vector<Color32> separate = Frame();
  quad();
  const std::vector<Color32> again = Frame();
  render->SetSeparateStreams(false);
  quad();
  const std::vector<Color32> shared = Frame();
  render->SetSeparateStreams(true);
  EXPECT_EQ(render->LastFrameStats().lineDraws, 12);
  EXPECT_EQ(Differing(separate, again), 0) << "the next frame's uploads into the same buffers";
  EXPECT_EQ(Differing(separate, shared), 0) << "one buffer refilled for every upload";
  EXPECT_TRUE(Near(At(separate, 5, 5, kMergeWidth), Color::Red()));
  int lined = 0;
  for (const Color32& c : separate)
    if (c.g > 60 && c.b > 100 && c.b < 160) ++lined;
  EXPECT_GT(lined, 1000) << "the lines show";
}

}  // namespace
}  // namespace engine::gfxtest

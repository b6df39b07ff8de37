/*
 * Renders small scenes through the shared fixture and checks the result pixel by pixel. Each test
 * places a camera, adds shapes, lights, lines or a sky, calls Frame() to draw and read back the
 * screen, and then compares chosen pixels with an expected colour, through Near where a tolerance
 * is allowed. Pixel rows count from the bottom, as the immediate-mode quad in the lower-left
 * corner shows. Tests that loop over a table reuse one camera, so what a case adds to the scene is
 * destroyed before the next case runs.
 */
#include <tuple>
#include <utility>

#include "GfxFixture.h"
#include "engine/gfx/GL.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/LogCapture.h"

namespace engine::gfxtest {
namespace {

using SceneRender = GfxFixture;

// The centre proves that the cube is drawn, and the four corners prove that it does not spill over
// the whole view. The corners use the last valid indices, kWidth - 1 and kHeight - 1.
TEST_F(SceneRender, RedUnlitCubeFillsTheCentreAndLeavesTheCorners) {
  MakeCamera();
  MakeShape(PrimitiveType::Cube, {0, 0, 3}, MakeMaterial("Unlit/Color", Color::Red()));
  const auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Color::Red()));
  for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
    SCOPED_TRACE(::testing::Message() << "corner " << x << ", " << y);
    EXPECT_TRUE(Near(At(pixels, x, y), kBackground));
  }
}

// One quad is drawn under different turns, layers and masks. When it should not show, the centre
// must hold the background colour, so a quad drawn in a wrong colour fails as well.
TEST_F(SceneRender, WindingLayersAndClearFlagsDecideWhatShows) {
  struct Case {
    const char* name;
    float quadTurnY;  // the quad faces -z, towards the camera, when not turned
    int layer;
    int cullingMask;
    CameraClearFlags clear;
    bool quadShows;
  };
  // A culling mask has one bit for each layer. -1 has all bits set, ~(1 << 5) leaves out layer 5
  // only, and 1 << 5 keeps layer 5 only, so the same quad on layer 5 is hidden by the one and
  // shown by the other.
  const Case cases[] = {
      {"front face (clockwise) drawn", 0, 0, -1, CameraClearFlags::SolidColor, true},
      {"back face culled", 180, 0, -1, CameraClearFlags::SolidColor, false},
      {"layer outside the culling mask", 0, 5, ~(1 << 5), CameraClearFlags::SolidColor, false},
      {"layer inside the culling mask", 0, 5, 1 << 5, CameraClearFlags::SolidColor, true},
      {"sky clear without a sky box uses the background", 180, 0, -1, CameraClearFlags::Skybox, false},
  };
  Camera* camera = MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 2}, MakeMaterial("Unlit/Color", Color::Green()));
    quad->GetTransform().SetEulerAngles({0, c.quadTurnY, 0});
    quad->SetLayer(c.layer);
    camera->SetCullingMask(c.cullingMask);
    camera->SetClearFlags(c.clear);
    const auto pixels = Frame();
    EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), c.quadShows ? Color::Green() : kBackground));
    // The quad has to go at once: the first case leaves a green front face in the centre, which
    // would still be there when the next case expects the background.
    Object::DestroyImmediate(quad);
  }
}

TEST_F(SceneRender, CamerasDrawInDepthOrderIntoTheirViewports) {
  Camera* back = MakeCamera("Back");
  back->SetDepth(0);
  Camera* front = MakeCamera("Front");
  front->SetDepth(1);
  front->SetBackgroundColor(Color::Yellow());
  // The rect is in fractions of the screen: it starts at half the width and is half as wide, at
  // full height. The two samples, 5 pixels from either side, therefore fall into different
  // viewports.
  front->SetRect(Rect(0.5f, 0, 0.5f, 1));  // right half
  const auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, 5, kHeight / 2), kBackground));
  EXPECT_TRUE(Near(At(pixels, kWidth - 5, kHeight / 2), Color::Yellow()));
  // Swapping depths lets the full-screen camera cover the other.
  back->SetDepth(2);
  EXPECT_TRUE(Near(At(Frame(), kWidth - 5, kHeight / 2), kBackground));
}

TEST_F(SceneRender, TransparentQuadBlendsOverWhatIsBehind) {
  struct Case {
    const char* name;
    // A function instead of a finished material, so that each case builds its own material inside
    // the loop, when its quad is made. The lambdas capture nothing, which is what lets them
    // convert to a plain function pointer.
    Material* (*make)();
    Color expected;
  };
  // Half-transparent red over the blue wall gives 0.5 * (1, 0, 0) + (1 - 0.5) * (0, 0, 1) = (0.5,
  // 0, 0.5). Both materials must reach this mix, the second with a small extra in red and green
  // from its highlight.
  const Case cases[] = {
      {"Transparent shader",
       [] { return MakeMaterial("Transparent", Color(1, 0, 0, 0.5f)); }, Color(0.5f, 0, 0.5f, 1)},
      {"Standard in transparent mode (premultiplied)",
       [] {
         Material* m = MakeMaterial("Standard", Color(1, 0, 0, 0.5f));
         m->SetOverrideTag("RenderType", "Transparent");
         m->SetFloat("_Mode", 3);
         m->SetInt("_SrcBlend", 1);
         m->SetInt("_DstBlend", 10);
         m->SetInt("_ZWrite", 0);
         m->SetFloat("_Glossiness", 0);
         m->DisableKeyword("_ALPHATEST_ON");
         m->DisableKeyword("_ALPHABLEND_ON");
         m->EnableKeyword("_ALPHAPREMULTIPLY_ON");
         m->SetRenderQueue(3000);
         return m;
       },
       // The rough lobe of a dielectric adds about 1 % to its diffuse light.
       Color(0.505f, 0.005f, 0.5f, 1)},
  };
  HeadOnLightOnly();
  MakeCamera();
  // The light travels along +z, straight onto the quads' front faces.
  SceneObject* sun = SceneObject::Create("Directional light");
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The transparent quad is made first and sits in front: queue order must still draw it last.
    SceneObject* glass = MakeShape(PrimitiveType::Quad, {0, 0, 2}, c.make());
    SceneObject* wall = MakeShape(PrimitiveType::Quad, {0, 0, 4}, MakeMaterial("Unlit/Color", Color::Blue()));
    // The wall is scaled up so that it lies behind the glass at the sampled centre; without it the
    // blend would be with the camera's background.
    wall->GetTransform().SetLocalScale({10, 10, 1});
    const auto pixels = Frame();
    EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), c.expected));
    // Both quads are removed before the next case. A glass left behind could blend a second time
    // and turn 0.5 red into 0.75.
    Object::DestroyImmediate(glass);
    Object::DestroyImmediate(wall);
  }
}

// The quad stays while one light at a time is added, measured and destroyed. Directional light
// reaching the surface head-on gives albedo times intensity, so at 0.5 the albedo (0.8, 0.6, 0.4)
// becomes (0.4, 0.3, 0.2). Light that comes from behind or from too far away must leave pure
// black, which also shows that no other light is adding to the picture.
TEST_F(SceneRender, LightsShadeDiffuseSurfaces) {
  struct Case {
    const char* name;
    LightType type;
    Vector3 position, euler;
    float intensity;
    Color expected;
  };
  const Color albedo(0.8f, 0.6f, 0.4f, 1);
  // Turned by 180 degrees about y, the light travels along -z and meets the quad from its back.
  // The point light at z = -20 is 22 units from the quad at z = 2, well beyond the range of 5 set
  // in the loop.
  const Case cases[] = {
      {"directional head-on", LightType::Directional, {0, 0, 0}, {0, 0, 0}, 1, albedo},
      {"directional at half intensity", LightType::Directional, {0, 0, 0}, {0, 0, 0}, 0.5f,
       Color(0.4f, 0.3f, 0.2f, 1)},
      {"directional from behind the surface", LightType::Directional, {0, 0, 0}, {0, 180, 0}, 1, Color::Black()},
      {"point light out of range", LightType::Point, {0, 0, -20}, {0, 0, 0}, 1, Color::Black()},
  };
  HeadOnLightOnly();
  MakeCamera();
  MakeShape(PrimitiveType::Quad, {0, 0, 2}, MakeMaterial("Diffuse", albedo))->GetTransform().SetLocalScale({5, 5, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* o = SceneObject::Create("light");
    o->GetTransform().SetPosition(c.position);
    o->GetTransform().SetEulerAngles(c.euler);
    Light* light = o->AddComponent<Light>();
    light->SetType(c.type);
    light->SetIntensity(c.intensity);
    light->SetRange(5);
    EXPECT_TRUE(Near(At(Frame(), kWidth / 2, kHeight / 2), c.expected));
    // Lights add up, so one left alive would brighten the cases after it and the lamp check below.
    Object::DestroyImmediate(o);
  }
  // A point light near the surface lights it, less than a head-on sun.
  SceneObject* o = SceneObject::Create("lamp");
  o->GetTransform().SetPosition({0, 0, 1});
  // The type is not set here, so this relies on a new Light being a point light. It stands 1 unit
  // from the quad, inside its range of 5.
  o->AddComponent<Light>()->SetRange(5);
  const Color32 lit = At(Frame(), kWidth / 2, kHeight / 2);
  EXPECT_GT(lit.r, 20);
  // The upper bound is the red of the albedo as a byte, about 204, which is what a head-on
  // directional light of intensity 1 yields.
  EXPECT_LT(lit.r, Color32(albedo).r);
}

TEST_F(SceneRender, LineRenderersAndImmediateListsDraw) {
  MakeCamera();
  SceneObject* o = SceneObject::Create("line");
  auto* line = o->AddComponent<LineRenderer>();
  // The line runs straight across the view at y = 0, so it passes through the centre pixel, while
  // the row 3 pixels below the top edge stays background.
  line->SetPositions({{-5, 0, 5}, {5, 0, 5}});
  line->SetStartWidth(0.5f);
  line->SetEndWidth(0.5f);
  line->SetStartColor(Color::Green());
  line->SetEndColor(Color::Green());
  // The material is white and the line's own colours are green, so a green centre shows that the
  // line colours reach the picture.
  line->SetSharedMaterial(MakeMaterial("Unlit/Color", Color::White()));

  // A pixel-space quad over the lower-left corner, issued during the frame.
  GL::LoadPixelMatrix();
  GL::Begin(GL::QUADS);
  GL::Color(Color::Red());
  // The corners go round clockwise as seen on screen, from (0, 0) up to (0, 8) and across to (8,
  // 8). The square covers pixels 0 to 7 in both directions, so the sample at (3, 3) is well
  // inside.
  GL::Vertex3(0, 0, 0);
  GL::Vertex3(0, 8, 0);
  GL::Vertex3(8, 8, 0);
  GL::Vertex3(8, 0, 0);
  GL::End();
  GL::LoadIdentity();
  auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Color::Green()));
  EXPECT_TRUE(Near(At(pixels, 3, 3), Color::Red()));
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight - 3), kBackground));
  // Immediate lists last one frame.
  EXPECT_TRUE(Near(At(Frame(), 3, 3), kBackground));

  // Lists issued in a camera's render-object callback draw with that camera.
  auto sub = render->OnRenderObject().Subscribe([](Camera*) {
    GL::LoadPixelMatrix();
    GL::Begin(GL::TRIANGLES);
    GL::Color(Color::Yellow());
    // The triangle is the lower-right half of the 10-pixel square in the top right corner. The
    // sample at (kWidth - 2, kHeight - 8) is 8 pixels right of and 2 above the square's lower-left
    // corner, hence below the diagonal and inside.
    GL::Vertex3(kWidth - 10, kHeight - 10, 0);
    GL::Vertex3(kWidth, kHeight, 0);
    GL::Vertex3(kWidth, kHeight - 10, 0);
    GL::End();
  });
  EXPECT_TRUE(Near(At(Frame(), kWidth - 2, kHeight - 8), Color::Yellow()));

  // The capture has to exist before the bad call, since the error is logged during Begin itself.
  testing_support::LogCapture log;
  GL::Begin(99);
  EXPECT_TRUE(log.Has(LogType::Error, "unknown primitive mode 99"));
}

TEST_F(SceneRender, SkyBoxMaterialFillsTheBackground) {
  Shader::Register({"Skybox/Gradient", {{"_SkyTint", ShaderPropertyType::Color, {0, 1, 0, 1}},
                                        {"_GroundColor", ShaderPropertyType::Color, {1, 0, 0, 1}}},
                    1000,
                    {}});
  // The shader must be registered before Find can return it by name. The material sets no colours,
  // so the expected green above and red below come from the property defaults in the registration.
  RenderSettings::SetSkybox(Material::Create(Shader::Find("Skybox/Gradient")));
  Camera* camera = MakeCamera();
  camera->SetClearFlags(CameraClearFlags::Skybox);
  camera->GetTransform().SetEulerAngles({-90, 0, 0});  // straight up
  Color32 up = At(Frame(), kWidth / 2, kHeight / 2);
  EXPECT_GT(up.g, 200);
  EXPECT_LT(up.r, 60);
  camera->GetTransform().SetEulerAngles({90, 0, 0});  // straight down
  Color32 down = At(Frame(), kWidth / 2, kHeight / 2);
  EXPECT_GT(down.r, 200);
  EXPECT_LT(down.g, 60);
}

// The sky is drawn after the opaque draws, where they left the far depth: what they cover keeps
// their colour, the rest shows the sky as an empty scene does, and an opaque draw that writes no
// depth (drawn after the sky) is not covered by it.
TEST_F(SceneRender, TheSkyFillsWhatTheOpaqueDrawsLeaveAndSparesADrawWithoutDepth) {
  Shader::Register({"Skybox/Gradient", {{"_SkyTint", ShaderPropertyType::Color, {0, 1, 0, 1}},
                                        {"_GroundColor", ShaderPropertyType::Color, {1, 0, 0, 1}}},
                    1000,
                    {}});
  Shader::Register({"Unlit/TestNoDepth", {{"_Color", ShaderPropertyType::Color, {1, 1, 0, 1}},
                                          {"_ZWrite", ShaderPropertyType::Float, {0, 0, 0, 0}}},
                    2000,
                    {}});
  RenderSettings::SetSkybox(Material::Create(Shader::Find("Skybox/Gradient")));
  Camera* camera = MakeCamera();
  camera->SetClearFlags(CameraClearFlags::Skybox);
  // The empty sky is drawn before any shape exists and serves as the reference for the pixels the
  // cubes leave free.
  const std::vector<Color32> empty = Frame();
  MakeShape(PrimitiveType::Cube, {-1.5f, 0, 5}, MakeMaterial("Unlit/Color", Color(0.2f, 0.2f, 0.9f, 1)));
  // The material keeps the shader's defaults: yellow, which the right-hand sample expects, and a
  // _ZWrite of 0.
  Material* noDepth = Material::Create(Shader::Find("Unlit/TestNoDepth"));
  MakeShape(PrimitiveType::Cube, {1.5f, 0, 5}, noDepth);
  const std::vector<Color32> scene = Frame();
  const int left = kWidth / 2 - 12, right = kWidth / 2 + 12, middle = kHeight / 2;
  EXPECT_TRUE(Near(At(scene, left, middle), Color(0.2f, 0.2f, 0.9f, 1)));
  EXPECT_TRUE(Near(At(scene, right, middle), Color(1, 1, 0, 1)));
  // The samples lie between the cubes, near the bottom edge and near the top left corner, all
  // clear of both shapes. They are compared exactly, without Near, because the sky must not change
  // at all when shapes are added.
  for (const auto& [x, y] : {std::pair{kWidth / 2, middle}, std::pair{kWidth / 2, 2}, std::pair{2, kHeight - 3}}) {
    const Color32 a = At(scene, x, y), b = At(empty, x, y);
    EXPECT_EQ(std::tuple(a.r, a.g, a.b), std::tuple(b.r, b.g, b.b)) << "sky at " << x << ", " << y;
  }
}

}  // namespace
}  // namespace engine::gfxtest

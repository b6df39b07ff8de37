// Picture tests of shadow cascades, light cookies, reflection probes, look-up-table grading, depth
// of field and the error shader that stands in for a program the driver refuses. Each measures a
// property of a fixed scene drawn headless.
#include <cmath>

#include "GfxFixture.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/detail/PostStack.h"
#include "engine/gfx/detail/ShaderSources.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"

namespace engine::gfxtest {
namespace {

constexpr int kW = 160, kH = 120;

struct EnvironmentRender : GfxFixture {
  void SetUp() override {
    GfxFixture::SetUp();
    RenderSystem::SetScreenSize(kW, kH);
    QualitySettings::Reset();
  }
  void TearDown() override {
    QualitySettings::Reset();
    GfxFixture::TearDown();
  }
  static Vector2 Screen(const Camera& camera, const Vector3& world) {
    const Vector3 s = camera.WorldToViewportPoint(world);
    return {std::clamp(s.x * kW, 0.0f, kW - 1.0f), std::clamp(s.y * kH, 0.0f, kH - 1.0f)};
  }
  Color32 Pixel(const std::vector<Color32>& pixels, const Camera& camera, const Vector3& world) {
    const Vector2 s = Screen(camera, world);
    return At(pixels, static_cast<int>(s.x), static_cast<int>(s.y), kW);
  }
  static int Brightness(const Color32& c) { return c.r + c.g + c.b; }
  static Texture2D* Solid(int w, int h, const std::vector<Color32>& pixels) {
    Texture2D* t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
    t->SetPixels32(pixels);
    t->Apply(false);
    return t;
  }
  static SceneObject* Floor(float size, Material* material) {
    SceneObject* floor = MakeShape(PrimitiveType::Quad, {0, 0, 0}, material);
    floor->GetTransform().SetEulerAngles({90, 0, 0});
    floor->GetTransform().SetLocalScale({size, size, 1});
    return floor;
  }
  Camera* TopDownCamera(float height, float fov = 60) {
    Camera* camera = MakeCamera();
    camera->GetTransform().SetPosition({0, height, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    camera->SetFieldOfView(fov);
    return camera;
  }
  static Light* Sun(LightShadows shadows) {
    SceneObject* o = SceneObject::Create("sun");
    o->GetTransform().SetEulerAngles({60, 0, 0});  // down and towards +z
    Light* sun = o->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetShadows(shadows);
    return sun;
  }
};

/* SHADOW CASCADES */

// Pixels of a screen column between y0 and y1 that lie between the darkest and the brightest of
// them (by more than a quarter of the range on both sides): the width of the shadow's edge.
int EdgeWidth(const std::vector<Color32>& pixels, int x, int y0, int y1) {
  int lo = 1000, hi = 0;
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
    const Color32 c = pixels[static_cast<std::size_t>(y) * kW + x];
    lo = std::min(lo, c.r + c.g + c.b), hi = std::max(hi, c.r + c.g + c.b);
  }
  int mid = 0;
  const int margin = (hi - lo) / 4;
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
    const Color32 c = pixels[static_cast<std::size_t>(y) * kW + x];
    const int b = c.r + c.g + c.b;
    if (b > lo + margin && b < hi - margin) ++mid;
  }
  return mid;
}

TEST_F(EnvironmentRender, CascadesSharpenNearShadowsAndEndAtTheShadowDistance) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
  Floor(200, MakeMaterial("Diffuse", Color(0.8f, 0.8f, 0.8f, 1)));
  Sun(LightShadows::Soft);
  // A plank half a metre above the floor, seen from 2 m: its shadow's far edge lies near z = 0.44.
  SceneObject* plank = MakeShape(PrimitiveType::Cube, {0, 0.5f, 0}, MakeMaterial("Diffuse", Color::White()));
  plank->GetTransform().SetLocalScale({1.0f, 0.05f, 0.3f});
  Camera* camera = TopDownCamera(2);
  const int x = static_cast<int>(Screen(*camera, {0.3f, 0, 0.3f}).x);
  const int y0 = static_cast<int>(Screen(*camera, {0, 0, 0.3f}).y), y1 = static_cast<int>(Screen(*camera, {0, 0, 0.7f}).y);
  struct Case {
    int cascades;
    int minWidth, maxWidth;
  };
  // One map over the whole shadow distance blurs the edge over many pixels; the first of four
  // cascades covers only the first few metres and keeps it within a few.
  const Case cases[] = {{1, 6, 40}, {2, 3, 40}, {4, 0, 3}};
  int widths[3] = {};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].cascades);
    QualitySettings::SetShadowCascades(cases[i].cascades);
    const auto pixels = Frame();
    widths[i] = EdgeWidth(pixels, x, y0, y1);
    EXPECT_GE(widths[i], cases[i].minWidth);
    EXPECT_LE(widths[i], cases[i].maxWidth);
    // Fully shadowed under the plank's shadow, lit beyond it, with every cascade count.
    EXPECT_LT(Brightness(Pixel(pixels, *camera, {0.3f, 0, 0.3f})), Brightness(Pixel(pixels, *camera, {0.3f, 0, 0.8f})) / 2);
  }
  EXPECT_LT(widths[2], widths[0]);

  // Seen from 30 m (the last cascade) the shadow is still there; beyond the shadow distance not.
  QualitySettings::SetShadowCascades(4);
  plank->GetTransform().SetLocalScale({6, 0.05f, 3});
  plank->GetTransform().SetPosition({0, 3, 0});
  camera->GetTransform().SetPosition({0, 30, 0});
  camera->SetFieldOfView(25);
  const Vector3 shadowed(0, 0, 2.5f), lit(0, 0, 5);
  auto pixels = Frame();
  EXPECT_LT(Brightness(Pixel(pixels, *camera, shadowed)), Brightness(Pixel(pixels, *camera, lit)) / 2);
  QualitySettings::SetShadowDistance(20);
  pixels = Frame();
  EXPECT_NEAR(Brightness(Pixel(pixels, *camera, shadowed)), Brightness(Pixel(pixels, *camera, lit)), 6);
}

/* LIGHT COOKIES */

TEST_F(EnvironmentRender, CookiesShapeSpotDirectionalAndPointLights) {
  HeadOnLightOnly();
  Floor(20, MakeMaterial("Diffuse", Color::White()));
  Camera* camera = TopDownCamera(6);
  // Left half let through (white, opaque), right half held back (transparent).
  std::vector<Color32> half(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) half[y * 16 + x] = x < 8 ? Color32(255, 255, 255, 255) : Color32(255, 255, 255, 0);
  Texture2D* halfCookie = Solid(16, 16, half);
  halfCookie->SetWrapMode(TextureWrapMode::Clamp);
  Cubemap* redBelow = Cubemap::Create(4);
  for (int f = 0; f < 6; ++f)
    redBelow->SetPixels(std::vector<Color32>(16, f == static_cast<int>(CubemapFace::NegativeY)
                                                     ? Color32(255, 0, 0, 255)
                                                     : Color32(255, 255, 255, 255)),
                        static_cast<CubemapFace>(f));

  SceneObject* o = SceneObject::Create("lamp");
  Light* lamp = o->AddComponent<Light>();
  const Vector3 left(-1, 0, 0), right(1, 0, 0), centre(0, 0, 0);

  // A spot light straight down: its right (+x) half goes dark; without a cookie both halves are lit.
  o->GetTransform().SetPosition({0, 3, 0});
  o->GetTransform().SetEulerAngles({90, 0, 0});
  lamp->SetType(LightType::Spot);
  lamp->SetSpotAngle(90);
  lamp->SetRange(10);
  lamp->SetIntensity(4);
  auto pixels = Frame();
  const int open = Brightness(Pixel(pixels, *camera, right));
  EXPECT_NEAR(Brightness(Pixel(pixels, *camera, left)), open, 12);
  lamp->SetCookie(halfCookie);
  pixels = Frame();
  EXPECT_GT(Brightness(Pixel(pixels, *camera, left)), open * 0.8);
  EXPECT_LT(Brightness(Pixel(pixels, *camera, right)), 10);
  // A cube map does not fit a spot light: it is lit as without a cookie.
  lamp->SetCookie(redBelow);
  EXPECT_NEAR(Brightness(Pixel(Frame(), *camera, right)), open, 12);

  // A directional light repeats its cookie every cookie size: 2 m here, so points 1 m apart along
  // x differ and points 2 m apart match.
  lamp->SetType(LightType::Directional);
  lamp->SetIntensity(1);
  lamp->SetCookie(halfCookie);
  halfCookie->SetWrapMode(TextureWrapMode::Repeat);
  lamp->SetCookieSize(2);
  o->GetTransform().SetPosition({0.5f, 3, 0});
  pixels = Frame();
  const int a = Brightness(Pixel(pixels, *camera, {-0.25f, 0, 0})), b = Brightness(Pixel(pixels, *camera, {0.75f, 0, 0}));
  const int c = Brightness(Pixel(pixels, *camera, {1.75f, 0, 0}));
  EXPECT_GT(std::abs(a - b), 300);
  EXPECT_NEAR(a, c, 12);

  // A point light with a cube map: what lies below it gets the red of the downward face.
  lamp->SetType(LightType::Point);
  lamp->SetIntensity(4);
  lamp->SetCookie(redBelow);
  o->GetTransform().SetPosition({0, 2, 0});
  o->GetTransform().SetEulerAngles({0, 0, 0});
  const Color32 red = Pixel(Frame(), *camera, centre);
  EXPECT_GT(red.r, 120);
  EXPECT_LT(red.g, 10);
  // A flat texture does not fit a point light: white light again.
  lamp->SetCookie(halfCookie);
  const Color32 white = Pixel(Frame(), *camera, centre);
  EXPECT_NEAR(white.g, white.r, 4);
  EXPECT_GT(white.g, 120);
}

/* REFLECTION PROBES */

// A box room 10 m wide around the origin: the wall behind the camera (z = −5) is red on the left
// (x < 0) and green on the right, the others grey; a mirror at z = 2 faces the camera.
struct ProbeRoom {
  Camera* camera = nullptr;
  Material* mirror = nullptr;
  SceneObject* mirrorObject = nullptr;
};

TEST_F(EnvironmentRender, ProbesAreDrawnOnRequestAndReflectedThroughTheirBox) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color::Black());
  ProbeRoom room;
  room.camera = MakeCamera();
  room.camera->SetBackgroundColor(Color::Black());
  auto wall = [&](const Vector3& at, const Vector3& euler, const Vector3& scale, const Color& color) {
    SceneObject* w = MakeShape(PrimitiveType::Quad, at, MakeMaterial("Unlit/Color", color));
    w->GetTransform().SetEulerAngles(euler);
    w->GetTransform().SetLocalScale(scale);
  };
  const Color grey(0.3f, 0.3f, 0.3f, 1);
  wall({-2.5f, 0, -5}, {0, 180, 0}, {5, 10, 1}, Color::Red());
  wall({2.5f, 0, -5}, {0, 180, 0}, {5, 10, 1}, Color::Green());
  wall({0, 0, 5}, {0, 0, 0}, {10, 10, 1}, grey);
  wall({-5, 0, 0}, {0, -90, 0}, {10, 10, 1}, grey);
  wall({5, 0, 0}, {0, 90, 0}, {10, 10, 1}, grey);
  wall({0, -5, 0}, {90, 0, 0}, {10, 10, 1}, grey);
  wall({0, 5, 0}, {-90, 0, 0}, {10, 10, 1}, grey);
  room.mirror = MakeMaterial("Standard", Color::White());
  room.mirror->SetFloat("_Metallic", 1);
  room.mirror->SetFloat("_Glossiness", 1);
  room.mirrorObject = MakeShape(PrimitiveType::Quad, {0, 0, 2}, room.mirror);
  room.mirrorObject->GetTransform().SetLocalScale({5, 3, 1});
  // Seen at x = +1 the mirror reflects the back wall at x = +4.5: green.
  const Vector3 spot(1, 0, 2);

  SceneObject* probeObject = SceneObject::Create("probe");
  probeObject->GetTransform().SetPosition({-3, 0, 0});
  ReflectionProbe* probe = probeObject->AddComponent<ReflectionProbe>();
  probe->SetMode(ReflectionProbeMode::Realtime);
  probe->SetRefreshMode(ReflectionProbeRefreshMode::ViaScripting);
  probe->SetResolution(64);
  probe->SetSize({10, 10, 10});
  probe->SetCenter({3, 0, 0});

  // Not drawn until asked: the mirror shows the (black) ambient light.
  EXPECT_LT(Brightness(Pixel(Frame(), *room.camera, spot)), 30);
  const int request = probe->RenderProbe();
  EXPECT_FALSE(probe->IsFinishedRendering(request));
  Frame();
  EXPECT_TRUE(probe->IsFinishedRendering(request));

  // Straight from the probe's centre, direction (1, 0, −2) meets the red half; through the box it
  // meets the wall where the mirror's ray does.
  Color32 seen = Pixel(Frame(), *room.camera, spot);
  EXPECT_GT(seen.r, 150);
  EXPECT_LT(seen.g, 60);
  probe->SetBoxProjection(true);
  seen = Pixel(Frame(), *room.camera, spot);
  EXPECT_GT(seen.g, 150);
  EXPECT_LT(seen.r, 60);
  // A rough surface reflects a blur of the room, darker than the sharp mirror image.
  room.mirror->SetFloat("_Glossiness", 0.2f);
  EXPECT_LT(Pixel(Frame(), *room.camera, spot).g, seen.g - 40);
  room.mirror->SetFloat("_Glossiness", 1);

  struct Case {
    const char* name;
    void (*set)(ReflectionProbe&, SceneObject& mirror);
    bool reflects;
  };
  const Case cases[] = {
      {"intensity halved", [](ReflectionProbe& p, SceneObject&) { p.SetIntensity(0.5f); }, true},
      {"realtime probes not allowed", [](ReflectionProbe&, SceneObject&) { QualitySettings::SetRealtimeReflectionProbes(false); },
       false},
      {"probe switched off", [](ReflectionProbe& p, SceneObject&) { p.SetEnabled(false); }, false},
      {"mirror outside the box", [](ReflectionProbe& p, SceneObject&) { p.SetSize({2, 2, 2}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*probe, *room.mirrorObject);
    const Color32 p = Pixel(Frame(), *room.camera, spot);
    if (c.reflects) {
      EXPECT_GT(p.g, 60);
      EXPECT_LT(p.g, seen.g - 40);
    } else {
      EXPECT_LT(Brightness(p), 30);
    }
    probe->SetIntensity(1);
    probe->SetEnabled(true);
    probe->SetSize({10, 10, 10});
    QualitySettings::Reset();
  }

  // A custom probe shows its own cube map.
  Cubemap* blue = Cubemap::Create(4);
  for (int f = 0; f < 6; ++f) blue->SetPixels(std::vector<Color32>(16, Color32(0, 0, 255, 255)), static_cast<CubemapFace>(f));
  probe->SetMode(ReflectionProbeMode::Custom);
  probe->SetCustomBakedTexture(blue);
  seen = Pixel(Frame(), *room.camera, spot);
  EXPECT_GT(seen.b, 200);
  EXPECT_LT(seen.g, 30);

  // At most one probe is drawn per frame; requests wait their turn.
  probe->SetMode(ReflectionProbeMode::Realtime);
  SceneObject* secondObject = SceneObject::Create("second probe");
  ReflectionProbe* second = secondObject->AddComponent<ReflectionProbe>();
  second->SetMode(ReflectionProbeMode::Realtime);
  second->SetRefreshMode(ReflectionProbeRefreshMode::ViaScripting);
  second->SetResolution(16);
  const int first = probe->RenderProbe(), next = second->RenderProbe();
  Frame();
  EXPECT_NE(probe->IsFinishedRendering(first), second->IsFinishedRendering(next));
  Frame();
  EXPECT_TRUE(probe->IsFinishedRendering(first));
  EXPECT_TRUE(second->IsFinishedRendering(next));
}

TEST_F(EnvironmentRender, TheCustomDefaultReflectionShowsWhereNoProbeDoesAndOnlyInCustomMode) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color::Black());
  Camera* camera = MakeCamera();
  camera->SetBackgroundColor(Color::Black());
  Material* mirror = MakeMaterial("Standard", Color::White());
  mirror->SetFloat("_Metallic", 1);
  mirror->SetFloat("_Glossiness", 1);
  SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 2}, mirror);
  quad->GetTransform().SetLocalScale({5, 3, 1});
  const Vector3 spot(0.5f, 0, 2);
  Cubemap* blue = Cubemap::Create(4);
  for (int f = 0; f < 6; ++f) blue->SetPixels(std::vector<Color32>(16, Color32(0, 0, 255, 255)), static_cast<CubemapFace>(f));
  RenderSettings::SetCustomReflection(blue);
  EXPECT_LT(Brightness(Pixel(Frame(), *camera, spot)), 30) << "the sky box mode ignores the cube map";
  RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode::Custom);
  const Color32 seen = Pixel(Frame(), *camera, spot);
  EXPECT_GT(seen.b, 200);
  EXPECT_LT(seen.r + seen.g, 40);
  // A probe whose box holds the mirror wins over the default.
  Cubemap* red = Cubemap::Create(4);
  for (int f = 0; f < 6; ++f) red->SetPixels(std::vector<Color32>(16, Color32(255, 0, 0, 255)), static_cast<CubemapFace>(f));
  ReflectionProbe* probe = SceneObject::Create("probe")->AddComponent<ReflectionProbe>();
  probe->SetMode(ReflectionProbeMode::Custom);
  probe->SetCustomBakedTexture(red);
  probe->SetSize({10, 10, 10});
  const Color32 probed = Pixel(Frame(), *camera, spot);
  EXPECT_GT(probed.r, 200);
  EXPECT_LT(probed.b, 40);
}

TEST_F(EnvironmentRender, BakedAndOnAwakeProbesDrawOnceEveryFrameProbesKeepDrawing) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color::Black());
  Camera* camera = MakeCamera();
  Material* mirror = MakeMaterial("Standard", Color::White());
  mirror->SetFloat("_Metallic", 1);
  mirror->SetFloat("_Glossiness", 1);
  MakeShape(PrimitiveType::Quad, {0, 0, 2}, mirror)->GetTransform().SetLocalScale({3, 3, 1});
  // Behind the camera a wall whose colour the test changes.
  Material* wallColor = MakeMaterial("Unlit/Color", Color::Red());
  SceneObject* wall = MakeShape(PrimitiveType::Quad, {0, 0, -3}, wallColor);
  wall->GetTransform().SetEulerAngles({0, 180, 0});
  wall->GetTransform().SetLocalScale({20, 20, 1});
  SceneObject* probeObject = SceneObject::Create("probe");
  ReflectionProbe* probe = probeObject->AddComponent<ReflectionProbe>();
  probe->SetResolution(32);
  struct Case {
    ReflectionProbeMode mode;
    ReflectionProbeRefreshMode refresh;
    bool followsTheChange;
  };
  const Case cases[] = {{ReflectionProbeMode::Baked, ReflectionProbeRefreshMode::ViaScripting, false},
                        {ReflectionProbeMode::Realtime, ReflectionProbeRefreshMode::OnAwake, false},
                        {ReflectionProbeMode::Realtime, ReflectionProbeRefreshMode::EveryFrame, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.refresh));
    Object::DestroyImmediate(probe);
    probe = probeObject->AddComponent<ReflectionProbe>();
    probe->SetResolution(32);
    probe->SetMode(c.mode);
    probe->SetRefreshMode(c.refresh);
    wallColor->SetColor(Color::Red());
    Frame();
    EXPECT_GT(Pixel(Frame(), *camera, {0, 0, 2}).r, 150);
    wallColor->SetColor(Color::Green());
    Frame();
    const Color32 after = Pixel(Frame(), *camera, {0, 0, 2});
    EXPECT_EQ(after.g > 150, c.followsTheChange);
    EXPECT_EQ(after.r > 150, !c.followsTheChange);
  }
}

/* COLOUR GRADING WITH A LOOK-UP TABLE */

// A 16-sized strip whose entry for (r, g, b) is (b, g, r).
Texture2D* SwapRedAndBlue() {
  std::vector<Color32> pixels(256 * 16);
  for (int g = 0; g < 16; ++g)
    for (int b = 0; b < 16; ++b)
      for (int r = 0; r < 16; ++r)
        pixels[g * 256 + b * 16 + r] = Color32(Color(b / 15.0f, g / 15.0f, r / 15.0f, 1));
  Texture2D* t = Texture2D::Create(256, 16, TextureFormat::RGBA32, false);
  t->SetPixels32(pixels);
  t->Apply(false);
  t->SetName("swap");
  return t;
}

TEST_F(EnvironmentRender, LookUpTablesGradeTheFrameByTheirModeAndContribution) {
  Camera* camera = MakeCamera();
  const Color background(0.8f, 0.4f, 0.2f, 1);
  camera->SetBackgroundColor(background);
  camera->GetSceneObject().AddComponent<PostProcessLayer>();
  PostProcessProfile* profile = PostProcessProfile::Create();
  SceneObject::Create("volume")->AddComponent<PostProcessVolume>()->SetProfile(profile);
  ColorGrading& grading = profile->AddSettings<ColorGrading>();
  Texture2D* swap = SwapRedAndBlue();
  const Color swapped(0.2f, 0.4f, 0.8f, 1);
  struct Case {
    const char* name;
    void (*set)(ColorGrading&, Texture2D*);
    Color want;
  };
  const Case cases[] = {
      {"no table", [](ColorGrading&, Texture2D*) {}, background},
      {"low definition, whole", [](ColorGrading& g, Texture2D* t) {
         g.gradingMode.Override(GradingMode::LowDefinitionRange);
         g.ldrLut.Override(t);
       }, swapped},
      {"low definition, half", [](ColorGrading& g, Texture2D* t) {
         g.gradingMode.Override(GradingMode::LowDefinitionRange);
         g.ldrLut.Override(t);
         g.ldrLutContribution.Override(0.5f);
       }, Color(0.5f, 0.4f, 0.5f, 1)},
      {"high definition ignores the low-definition table", [](ColorGrading& g, Texture2D* t) {
         g.gradingMode.Override(GradingMode::HighDefinitionRange);
         g.ldrLut.Override(t);
       }, background},
      {"external replaces the tone mapping", [](ColorGrading& g, Texture2D* t) {
         g.gradingMode.Override(GradingMode::External);
         g.externalLut.Override(t);
         g.tonemapper.Override(Tonemapper::ACES);
       }, swapped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grading = ColorGrading{};
    c.set(grading, swap);
    EXPECT_TRUE(Near(At(Frame(), kW / 2, kH / 2, kW), c.want, 4));
  }
  // A table of the wrong shape is refused once, by name and size, and the frame is drawn without it.
  testing_support::LogCapture log;
  grading = ColorGrading{};
  grading.gradingMode.Override(GradingMode::LowDefinitionRange);
  Texture2D* square = Solid(16, 16, std::vector<Color32>(256, Color32(0, 0, 0, 255)));
  square->SetName("square");
  grading.ldrLut.Override(square);
  EXPECT_TRUE(Near(At(Frame(), kW / 2, kH / 2, kW), background, 4));
  Frame();
  EXPECT_EQ(log.Count(LogType::Error, "\"square\" is 16 x 16"), 1);
}

/* DEPTH OF FIELD */

int Brightness(const Color32& c) { return c.r + c.g + c.b; }

// Sum of the differences between horizontal neighbours in a screen rectangle: how sharp it is.
int Contrast(const std::vector<Color32>& pixels, int x0, int y0, int x1, int y1) {
  int sum = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x < x1; ++x)
      sum += std::abs(Brightness(pixels[static_cast<std::size_t>(y) * kW + x]) -
                      Brightness(pixels[static_cast<std::size_t>(y) * kW + x + 1]));
  return sum;
}

/* MESH PROGRAM VARIANTS */

// Pixels of a variant's picture that differ from the full program's by more than two levels in a
// channel, and pixels of the full picture that are not the background.
std::pair<int, int> VariantAgainstFull(const std::vector<Color32>& variants, const std::vector<Color32>& full) {
  int differing = 0, lit = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const Color32 a = variants[i], b = full[i];
    if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) ++differing;
    if (b.r != kBackground.r * 255 || b.g != 0) ++lit;
  }
  return {differing, lit};
}

// A draw that uses only some of the mesh program's features takes a variant built without the
// others; the picture must be the one the full program draws. The scene uses each feature on
// some draws and not on others: soft sun shadows, a spot light's cookie, a probe reflected by a
// metal, a normal map, an alpha-tested cut-out, a section cut and fog; only the cut-out has a
// main texture, the others take the material's colour alone.
TEST_F(EnvironmentRender, EveryDrawLooksTheSameFromItsVariantAsFromTheFullProgram) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
  Camera* camera = MakeCamera();
  camera->GetTransform().SetPosition({0, 6, -6});
  camera->GetTransform().SetEulerAngles({40, 0, 0});
  Sun(LightShadows::Soft)->SetIntensity(0.8f);
  Floor(20, MakeMaterial("Diffuse", Color::White()));
  MakeShape(PrimitiveType::Cube, {-2, 0.5f, 0}, MakeMaterial("Diffuse", Color::Red()));

  Material* bumped = MakeMaterial("Standard", Color(0.6f, 0.7f, 0.9f, 1));
  Texture2D* normals = Solid(4, 4, std::vector<Color32>(16, Color32(Color(0.85f, 0.5f, 0.85f, 1))));
  bumped->SetTexture("_BumpMap", normals);
  MakeShape(PrimitiveType::Sphere, {0, 1, 0}, bumped);

  std::vector<Color32> holes(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) holes[y * 16 + x] = Color32(40, 200, 40, (x / 4 + y / 4) % 2 ? 255 : 0);
  Material* cutout = MakeMaterial("Diffuse", Color::White());
  cutout->SetTexture("_MainTex", Solid(16, 16, holes));
  cutout->EnableKeyword("_ALPHATEST_ON");
  cutout->SetFloat("_Cutoff", 0.5f);
  SceneObject* fence = MakeShape(PrimitiveType::Quad, {2, 1, 0}, cutout);
  fence->GetTransform().SetLocalScale({2, 2, 1});

  Material* cut = MakeMaterial("Diffuse", Color(0.9f, 0.8f, 0.2f, 1));
  cut->SetVector("_SectionPlane", Vector4(0, 1, 0, 0));
  cut->SetVector("_SectionPoint", Vector4(0, 1.2f, 0, 0));
  MakeShape(PrimitiveType::Cube, {0, 1, 3}, cut)->GetTransform().SetLocalScale({1, 2, 1});

  Material* metal = MakeMaterial("Standard", Color::White());
  metal->SetFloat("_Metallic", 1);
  metal->SetFloat("_Glossiness", 0.8f);
  MakeShape(PrimitiveType::Cube, {3, 0.5f, 3}, metal);
  SceneObject* probeObject = SceneObject::Create("probe");
  probeObject->GetTransform().SetPosition({3, 1, 3});
  ReflectionProbe* probe = probeObject->AddComponent<ReflectionProbe>();
  probe->SetMode(ReflectionProbeMode::Realtime);
  probe->SetRefreshMode(ReflectionProbeRefreshMode::ViaScripting);
  probe->SetResolution(32);
  probe->SetSize({2, 2, 2});

  std::vector<Color32> half(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) half[y * 16 + x] = Color32(255, 255, 255, x < 8 ? 255 : 0);
  SceneObject* lampObject = SceneObject::Create("lamp");
  lampObject->GetTransform().SetPosition({-3, 3, 3});
  lampObject->GetTransform().SetEulerAngles({90, 0, 0});
  Light* lamp = lampObject->AddComponent<Light>();
  lamp->SetType(LightType::Spot);
  lamp->SetSpotAngle(80);
  lamp->SetRange(10);
  lamp->SetIntensity(3);
  lamp->SetCookie(Solid(16, 16, half));

  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(Color(0.5f, 0.5f, 0.6f, 1));
  RenderSettings::SetFogStartDistance(6);
  RenderSettings::SetFogEndDistance(20);

  const int request = probe->RenderProbe();
  Frame();
  ASSERT_TRUE(probe->IsFinishedRendering(request));
  const std::vector<Color32> variants = Frame();
  render->SetMeshVariants(false);
  const std::vector<Color32> full = Frame();
  ASSERT_EQ(variants.size(), full.size());
  const auto [differing, lit] = VariantAgainstFull(variants, full);
  EXPECT_EQ(differing, 0) << "pixels that differ between the variants and the full program";
  EXPECT_GT(lit, static_cast<int>(full.size()) / 2) << "the scene fills the picture";
}

// A room lit as the program's rooms are: the sun, then lamps (point lights), some of them beyond
// the pixel lights and lit per vertex. The variant that runs each kind of light by its own loop
// draws what the full program's loop over every kind draws.
TEST_F(EnvironmentRender, LightsOfTwoKindsLookTheSameFromTheirVariantAsFromTheFullProgram) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.15f, 0.15f, 0.15f, 1));
  QualitySettings::SetPixelLightCount(3);
  Camera* camera = MakeCamera();
  camera->GetTransform().SetPosition({0, 6, -6});
  camera->GetTransform().SetEulerAngles({40, 0, 0});
  Sun(LightShadows::None)->SetIntensity(0.5f);
  Floor(20, MakeMaterial("Standard", Color(0.8f, 0.75f, 0.7f, 1)));
  Material* metal = MakeMaterial("Standard", Color(0.9f, 0.9f, 0.95f, 1));
  metal->SetFloat("_Metallic", 0.7f);
  metal->SetFloat("_Glossiness", 0.75f);
  MakeShape(PrimitiveType::Sphere, {-1.5f, 1, 0}, metal);
  MakeShape(PrimitiveType::Cube, {1.5f, 0.5f, 0}, MakeMaterial("Diffuse", Color(0.3f, 0.6f, 0.9f, 1)));
  const Vector3 lamps[] = {{-3, 2.5f, -1}, {0, 2.5f, 2}, {3, 2.5f, -1}, {-2, 1.5f, 3}, {2, 1.5f, 3}};
  const Color tints[] = {Color::White(), Color(1, 0.9f, 0.65f, 1), Color(1, 0.85f, 0.7f, 1), Color(0.8f, 0.9f, 1, 1),
                         Color(1, 0.7f, 0.7f, 1)};
  for (std::size_t i = 0; i < std::size(lamps); ++i) {
    SceneObject* o = SceneObject::Create("lamp");
    o->GetTransform().SetPosition(lamps[i]);
    Light* lamp = o->AddComponent<Light>();
    lamp->SetType(LightType::Point);
    lamp->SetRange(5);
    lamp->SetIntensity(1.2f);
    lamp->SetColor(tints[i]);
  }
  const std::vector<Color32> variants = Frame();
  render->SetMeshVariants(false);
  const std::vector<Color32> full = Frame();
  render->SetMeshVariants(true);
  ASSERT_EQ(variants.size(), full.size());
  const auto [differing, lit] = VariantAgainstFull(variants, full);
  EXPECT_EQ(differing, 0) << "pixels that differ between the variant and the full program";
  EXPECT_GT(lit, static_cast<int>(full.size()) / 2) << "the room fills the picture";
}

TEST_F(EnvironmentRender, DepthOfFieldBlursWhatLiesOutOfFocusOnly) {
  Camera* camera = MakeCamera();
  camera->GetSceneObject().AddComponent<PostProcessLayer>();
  // Fine checkers: a near one on the left, a far one six times as large on the right.
  std::vector<Color32> checker(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) checker[y * 32 + x] = (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255);
  Texture2D* texture = Solid(32, 32, checker);
  texture->SetFilterMode(FilterMode::Point);
  Material* material = MakeMaterial("Unlit/Texture", Color::White());
  material->SetTexture("_MainTex", texture);
  MakeShape(PrimitiveType::Quad, {-0.8f, 0, 2}, material)->GetTransform().SetLocalScale({1.4f, 1.4f, 1});
  MakeShape(PrimitiveType::Quad, {4.8f, 0, 12}, material)->GetTransform().SetLocalScale({8.4f, 8.4f, 1});
  const Vector2 nearAt = Screen(*camera, {-0.8f, 0, 2}), farAt = Screen(*camera, {4.8f, 0, 12});
  auto sharpness = [&](const std::vector<Color32>& pixels, const Vector2& at) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return Contrast(pixels, x - 12, y - 12, x + 12, y + 12);
  };
  auto pixels = Frame();
  const int nearSharp = sharpness(pixels, nearAt), farSharp = sharpness(pixels, farAt);
  ASSERT_GT(nearSharp, 10000);
  ASSERT_GT(farSharp, 10000);

  PostProcessProfile* profile = PostProcessProfile::Create();
  SceneObject::Create("volume")->AddComponent<PostProcessVolume>()->SetProfile(profile);
  DepthOfField& dof = profile->AddSettings<DepthOfField>();
  dof.aperture.Override(1.4f);
  dof.focalLength.Override(100);
  dof.kernelSize.Override(KernelSize::VeryLarge);
  struct Case {
    float focus;
    bool nearSharpStays, farSharpStays;
  };
  const Case cases[] = {{2, true, false}, {12, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    dof.focusDistance.Override(c.focus);
    pixels = Frame();
    const int n = sharpness(pixels, nearAt), f = sharpness(pixels, farAt);
    EXPECT_EQ(n > nearSharp * 0.8, c.nearSharpStays) << n << " of " << nearSharp;
    EXPECT_EQ(f > farSharp * 0.8, c.farSharpStays) << f << " of " << farSharp;
    EXPECT_EQ(n < nearSharp * 0.4, !c.nearSharpStays) << n << " of " << nearSharp;
    EXPECT_EQ(f < farSharp * 0.4, !c.farSharpStays) << f << " of " << farSharp;
  }
  // Switched off through its enabled flag, nothing blurs.
  dof.enabled.Override(false);
  pixels = Frame();
  EXPECT_GT(sharpness(pixels, farAt), farSharp * 0.95);
}

/* PROGRAMS THE DRIVER REFUSES */

TEST_F(EnvironmentRender, AProgramThatFailsToBuildIsNamedAndTheErrorShaderDrawsInstead) {
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  SceneObject::Create("sun")->AddComponent<Light>()->SetType(LightType::Directional);  // head-on
  MakeShape(PrimitiveType::Quad, {0, 0, 2}, MakeMaterial("Diffuse", Color::White()));
  struct Case {
    const char* program;
    bool post;  // drawn through a post-processing layer
  };
  const Case cases[] = {{"Internal/Mesh", false}, {"Post/Composite", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    PostProcessLayer* layer = c.post ? camera->GetSceneObject().AddComponent<PostProcessLayer>() : nullptr;
    testing_support::LogCapture log;
    render.reset();
    detail::BreakNextBuild(c.program);
    render = std::make_unique<RenderSystem>(*world, *GraphicsContext::SharedHeadless());
    auto pixels = Frame();
    pixels = Frame();  // the program keeps running
    EXPECT_EQ(log.Count(LogType::Error, std::string("Shader \"") + c.program + "\""), 1);
    if (!c.post) {
      EXPECT_EQ(log.Count(LogType::Error, detail::kMeshKeywords), 1);
    }
    EXPECT_TRUE(Near(Pixel(pixels, *camera, {0, 0, 2}), Color::Magenta()));
    // The mesh program's failure leaves the background alone; the composite's covers the frame.
    EXPECT_TRUE(Near(At(pixels, 1, 1, kW), c.post ? Color::Magenta() : kBackground));
    // Built again without the fault, the quad is lit white.
    render.reset();
    render = std::make_unique<RenderSystem>(*world, *GraphicsContext::SharedHeadless());
    EXPECT_TRUE(Near(Pixel(Frame(), *camera, {0, 0, 2}), Color::White(), 6));
    if (layer) Object::DestroyImmediate(layer);
  }
}

/* CUBE RENDER TEXTURES */

// Six walls around the origin, each of its own colour: +x red, −x green, +y blue, −y yellow,
// +z white, −z magenta.
void ColouredCubeRoom(float half) {
  struct Wall {
    Vector3 at, euler;
    Color color;
  };
  const Wall walls[] = {{{half, 0, 0}, {0, 90, 0}, Color::Red()},        {{-half, 0, 0}, {0, -90, 0}, Color::Green()},
                        {{0, half, 0}, {-90, 0, 0}, Color::Blue()},      {{0, -half, 0}, {90, 0, 0}, Color(1, 1, 0, 1)},
                        {{0, 0, half}, {0, 0, 0}, Color::White()},       {{0, 0, -half}, {0, 180, 0}, Color(1, 0, 1, 1)}};
  for (const Wall& w : walls) {
    SceneObject* o = GfxFixture::MakeShape(PrimitiveType::Quad, w.at, GfxFixture::MakeMaterial("Unlit/Color", w.color));
    o->GetTransform().SetEulerAngles(w.euler);
    o->GetTransform().SetLocalScale({4 * half, 4 * half, 1});
  }
}

TEST_F(EnvironmentRender, AProbeDrawsItsFacesIntoAHalfFloatCubeTargetOnRequest) {
  ColouredCubeRoom(3);
  MakeCamera();
  RenderTexture* cube = RenderTexture::Create(32, 32, 0, RenderTextureFormat::ARGBHalf);
  cube->SetDimension(TextureDimension::Cube);
  EXPECT_TRUE(cube->IsCube());
  EXPECT_EQ(cube->GetFormat(), RenderTextureFormat::ARGBHalf);
  EXPECT_EQ(cube->GetDepth(), 0);
  // A 2D target has no faces to read; a cube target shown on a 2D surface is white.
  EXPECT_TRUE(render->ReadCubeFace(*RenderTexture::Create(8, 8, 0), CubemapFace::PositiveX).empty());

  SceneObject* probeObject = SceneObject::Create("probe");
  ReflectionProbe* probe = probeObject->AddComponent<ReflectionProbe>();
  probe->SetMode(ReflectionProbeMode::Realtime);
  probe->SetRefreshMode(ReflectionProbeRefreshMode::ViaScripting);
  probe->SetResolution(64);
  Frame();
  // Not asked yet: the target stays empty.
  EXPECT_EQ(At(render->ReadCubeFace(*cube, CubemapFace::PositiveX), 16, 16, 32).r, 0);

  const int request = probe->RenderProbe(cube);
  EXPECT_FALSE(probe->IsFinishedRendering(request));
  Frame();
  EXPECT_TRUE(probe->IsFinishedRendering(request));
  EXPECT_EQ(probe->GetRequestedTarget(), nullptr);
  struct Case {
    CubemapFace face;
    Color wall;
  };
  const Case cases[] = {{CubemapFace::PositiveX, Color::Red()},      {CubemapFace::NegativeX, Color::Green()},
                        {CubemapFace::PositiveY, Color::Blue()},     {CubemapFace::NegativeY, Color(1, 1, 0, 1)},
                        {CubemapFace::PositiveZ, Color::White()},    {CubemapFace::NegativeZ, Color(1, 0, 1, 1)}};
  for (const Case& c : cases) {
    const std::vector<Color32> face = render->ReadCubeFace(*cube, c.face);
    ASSERT_EQ(face.size(), 32u * 32u);
    EXPECT_TRUE(Near(At(face, 16, 16, 32), c.wall, 6)) << "face " << static_cast<int>(c.face);
  }

  // A plain request afterwards leaves the cube target as it was drawn.
  probeObject->GetTransform().SetPosition({2, 0, 0});
  probe->RenderProbe();
  Frame();
  EXPECT_TRUE(Near(At(render->ReadCubeFace(*cube, CubemapFace::NegativeX), 16, 16, 32), Color::Green(), 6));
}

// The panorama shader: a viewer inside a sphere sees the equirectangular picture unmirrored, its
// columns (longitude) running to the right as the view turns right.
TEST_F(EnvironmentRender, TheEquirectangularShaderShowsThePictureFromInsideTheSphere) {
  Shader* shader = Shader::Find("Cubemap/EquirectangularUnlit");
  ASSERT_NE(shader, nullptr);
  // Four columns of the picture: red, green, blue, white.
  const int w = 64, h = 8;
  std::vector<Color32> pixels;
  const Color32 quarters[] = {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255),
                              Color32(255, 255, 255, 255)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(quarters[x * 4 / w]);
  Texture2D* picture = Solid(w, h, pixels);
  picture->SetFilterMode(FilterMode::Point);
  Material* material = Material::Create(shader);
  material->SetTexture("_MainTex", picture);
  SceneObject* sphere = MakeShape(PrimitiveType::Sphere, {0, 0, 0}, material);
  sphere->GetTransform().SetLocalScale({2, 2, 2});
  Camera* camera = MakeCamera();
  camera->SetNearClipPlane(0.1f);
  const std::vector<Color32> seen = Frame();
  // Looking along +z the view's centre is at longitude 3/4 of the picture: to its left the blue
  // quarter, to its right the white one. Outside (culled) nothing of the sphere would show.
  const Color32 left = At(seen, kW / 4, kH / 2, kW), right = At(seen, 3 * kW / 4, kH / 2, kW);
  EXPECT_TRUE(Near(left, Color::Blue(), 6));
  EXPECT_TRUE(Near(right, Color::White(), 6));
  camera->GetTransform().SetEulerAngles({0, 180, 0});
  const std::vector<Color32> behind = Frame();
  EXPECT_TRUE(Near(At(behind, kW / 4, kH / 2, kW), Color::Red(), 6));
  EXPECT_TRUE(Near(At(behind, 3 * kW / 4, kH / 2, kW), Color::Green(), 6));
}

}  // namespace
}  // namespace engine::gfxtest

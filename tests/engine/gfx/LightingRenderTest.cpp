// Picture tests of the lighting features: physically based materials and the error shader,
// shadow maps, skies and the ambient light they give, and the post-processing stack. Each checks a
// measurable property of a fixed scene drawn headless.
#include <cmath>

#include "GfxFixture.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/detail/PostStack.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"

namespace engine::gfxtest::engine_gfx_lighting_render_test_file {
namespace {

constexpr int kW = 160, kH = 120;

struct LightingRender : GfxFixture {
  void SetUp() override {
    GfxFixture::SetUp();
    RenderSystem::SetScreenSize(kW, kH);
    QualitySettings::Reset();
  }
  void TearDown() override {
    QualitySettings::Reset();
    detail::PostStack::ResetDeviceLimits();
    GfxFixture::TearDown();
  }
  Color32 Pixel(const std::vector<Color32>& pixels, const Camera& camera, const Vector3& world) {
    const Vector3 s = camera.WorldToViewportPoint(world);
    const int x = std::clamp(static_cast<int>(s.x * kW), 0, kW - 1), y = std::clamp(static_cast<int>(s.y * kH), 0, kH - 1);
    return At(pixels, x, y, kW);
  }
  static int Brightness(const Color32& c) { return c.r + c.g + c.b; }

  // A camera above a floor, looking straight down at a cube standing on it, with a sun from the
  // −z side so that the cube's shadow falls towards +z.
  struct Stage {
    Camera* camera;
    SceneObject* floor;
    SceneObject* cube;
    Light* sun;
  };
  Stage ShadowStage() {
    Stage s;
    s.camera = MakeCamera();
    s.camera->GetTransform().SetPosition({0, 5, 0});
    s.camera->GetTransform().SetEulerAngles({90, 0, 0});
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    s.floor = MakeShape(PrimitiveType::Quad, {0, 0, 0}, MakeMaterial("Diffuse", Color(0.8f, 0.8f, 0.8f, 1)));
    s.floor->GetTransform().SetEulerAngles({90, 0, 0});
    s.floor->GetTransform().SetLocalScale({10, 10, 1});
    s.cube = MakeShape(PrimitiveType::Cube, {0, 1, 0}, MakeMaterial("Diffuse", Color(0.8f, 0.2f, 0.2f, 1)));
    SceneObject* o = SceneObject::Create("Directional light");
    o->GetTransform().SetEulerAngles({60, 0, 0});
    s.sun = o->AddComponent<Light>();
    s.sun->SetType(LightType::Directional);
    s.sun->SetShadows(LightShadows::Soft);
    return s;
  }
};

TEST_F(LightingRender, StandardMaterialsConserveEnergyAndShowTheirMaps) {
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  SceneObject* o = SceneObject::Create("sun");
  o->AddComponent<Light>()->SetType(LightType::Directional);  // travels along +z, head-on
  Material* m = MakeMaterial("Standard", Color::White());
  SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 2}, m);
  quad->GetTransform().SetLocalScale({5, 5, 1});
  const Vector3 centre(0, 0, 2);

  struct Case {
    const char* name;
    float metallic, smoothness;
    int minR, maxR;
  };
  // A dielectric shows its albedo plus a small lobe; a rough metal is dark head-on without an
  // environment; a smooth dielectric looking straight at its highlight is brighter, but stays bounded.
  const Case cases[] = {
      {"rough dielectric", 0, 0, 250, 255},
      {"rough metal", 1, 0, 0, 80},
      {"smooth dielectric", 0, 0.9f, 252, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m->SetFloat("_Metallic", c.metallic);
    m->SetFloat("_Glossiness", c.smoothness);
    const Color32 p = Pixel(Frame(), *camera, centre);
    EXPECT_GE(p.r, c.minR);
    EXPECT_LE(p.r, c.maxR);
  }

  // Emission counts only with its keyword.
  m->SetFloat("_Metallic", 1);
  m->SetFloat("_Glossiness", 0);
  m->SetColor("_EmissionColor", Color(0, 0.5f, 0, 1));
  EXPECT_LT(Pixel(Frame(), *camera, centre).g, 80);
  m->EnableKeyword("_EMISSION");
  EXPECT_GT(Pixel(Frame(), *camera, centre).g, 120);
  m->DisableKeyword("_EMISSION");

  // A normal map tilting every normal by 45° lights the surface less than the flat one.
  m->SetFloat("_Metallic", 0);
  const Color32 flat = Pixel(Frame(), *camera, centre);
  Texture2D* normals = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
  std::vector<Color32> tilted(16, Color32(Color(0.5f + 0.5f * 0.7071f, 0.5f, 0.5f + 0.5f * 0.7071f, 1)));
  normals->SetPixels32(tilted);
  normals->Apply(false);
  m->SetTexture("_BumpMap", normals);
  const Color32 bumped = Pixel(Frame(), *camera, centre);
  EXPECT_LT(bumped.r, flat.r - 40);
  EXPECT_GT(bumped.r, 120);

  // An occlusion map darkens only the ambient light.
  m->SetTexture("_BumpMap", nullptr);
  RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.5f, 1));
  Object::DestroyImmediate(o);
  const Color32 open = Pixel(Frame(), *camera, centre);
  Texture2D* black = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
  black->SetPixels32(std::vector<Color32>(4, Color32(0, 0, 0, 255)));
  black->Apply(false);
  m->SetTexture("_OcclusionMap", black);
  EXPECT_LT(Brightness(Pixel(Frame(), *camera, centre)), Brightness(open) / 4);
}

TEST_F(LightingRender, UnknownShadersDrawAsTheErrorShaderAndSayWhichOnce) {
  Camera* camera = MakeCamera();
  Shader::Register({"Custom/NoSuchProgram", {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}}}, 2000, {}});
  testing_support::LogCapture log;
  const char* names[] = {"Custom/NoSuchProgram", "Hidden/InternalErrorShader"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 2}, MakeMaterial(name, Color::White()));
    EXPECT_TRUE(Near(Pixel(Frame(), *camera, {0, 0, 2}), Color::Magenta()));
    Frame();
    Object::DestroyImmediate(quad);
  }
  EXPECT_EQ(log.Count(LogType::Warning, "\"Custom/NoSuchProgram\""), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "InternalErrorShader"), 0);
}

TEST_F(LightingRender, ShadowedFloorIsDarkerThanItsLitNeighbourAndFollowsTheSettings) {
  Stage s = ShadowStage();
  const Vector3 shadowed(0, 0, 1.1f), lit(1.8f, 0, 1.1f);
  struct Case {
    const char* name;
    void (*set)(Stage&);
    bool dark;
  };
  const Case cases[] = {
      {"soft", [](Stage&) {}, true},
      {"hard", [](Stage& st) { st.sun->SetShadows(LightShadows::Hard); }, true},
      {"quality allows hard only", [](Stage&) { QualitySettings::SetShadows(ShadowQuality::HardOnly); }, true},
      {"light casts none", [](Stage& st) { st.sun->SetShadows(LightShadows::None); }, false},
      {"shadows disabled", [](Stage&) { QualitySettings::SetShadows(ShadowQuality::Disable); }, false},
      {"cube does not cast",
       [](Stage& st) { st.cube->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::Off); }, false},
      {"floor does not receive", [](Stage& st) { st.floor->GetComponent<MeshRenderer>()->SetReceiveShadows(false); },
       false},
      {"cube only casts (not drawn)",
       [](Stage& st) { st.cube->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::ShadowsOnly); },
       true},
      {"light forced per pixel", [](Stage& st) { st.sun->SetRenderMode(LightRenderMode::ForcePixel); }, true},
      {"light forced per vertex: it only brightens", [](Stage& st) { st.sun->SetRenderMode(LightRenderMode::ForceVertex); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.sun->SetRenderMode(LightRenderMode::Auto);
    s.sun->SetShadows(LightShadows::Soft);
    s.cube->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::On);
    s.floor->GetComponent<MeshRenderer>()->SetReceiveShadows(true);
    QualitySettings::Reset();
    c.set(s);
    const auto pixels = Frame();
    const int a = Brightness(Pixel(pixels, *s.camera, shadowed)), b = Brightness(Pixel(pixels, *s.camera, lit));
    if (c.dark)
      EXPECT_LT(a, b * 0.5) << a << " vs " << b;
    else
      EXPECT_NEAR(a, b, 6);
  }
  // Half strength lets half the light through.
  s.sun->SetRenderMode(LightRenderMode::Auto);
  QualitySettings::Reset();
  s.cube->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::On);
  s.sun->SetShadows(LightShadows::Hard);
  s.sun->SetShadowStrength(0.5f);
  const auto pixels = Frame();
  const int a = Brightness(Pixel(pixels, *s.camera, shadowed)), b = Brightness(Pixel(pixels, *s.camera, lit));
  EXPECT_GT(a, b * 0.45);
  EXPECT_LT(a, b * 0.75);
  // The cube's own lit top is not darkened by its shadow map (no acne).
  s.sun->SetShadowStrength(1);
  for (float pitch : {90.0f, 80.0f, 60.0f}) {
    SCOPED_TRACE(pitch);
    s.sun->GetTransform().SetEulerAngles({pitch, 0, 0});
    const Color32 top = Pixel(Frame(), *s.camera, {0, 1.5f, 0});
    EXPECT_GT(top.r, 200 * std::sin(pitch * 0.017453292f));
  }
}

// A point light just in front of the middle of a large two-triangle quad: per pixel it makes a
// bright spot there; per vertex the middle only gets what the far corners receive (nothing, they
// are out of its range), the interpolated look. A fine mesh lit per vertex comes close again.
TEST_F(LightingRender, VertexLightsAreInterpolatedFromTheVertices) {
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 2}, MakeMaterial("Diffuse", Color::White()));
  quad->GetTransform().SetLocalScale({5, 5, 1});
  SceneObject* o = SceneObject::Create("lamp");
  o->GetTransform().SetPosition({0, 0, 1.5f});
  Light* lamp = o->AddComponent<Light>();
  lamp->SetType(LightType::Point);
  lamp->SetRange(2);
  lamp->SetIntensity(2);
  const Vector3 centre(0, 0, 2);
  struct Case {
    const char* name;
    LightRenderMode mode;
    int pixelLights;
    bool spot;  // the bright spot of per-pixel lighting
  };
  const Case cases[] = {
      {"automatic", LightRenderMode::Auto, 8, true},
      {"forced per pixel", LightRenderMode::ForcePixel, 8, true},
      {"forced per pixel beyond the pixel light count", LightRenderMode::ForcePixel, 0, true},
      {"forced per vertex", LightRenderMode::ForceVertex, 8, false},
      {"automatic beyond the pixel light count", LightRenderMode::Auto, 0, false},
  };
  int pixelLit = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lamp->SetRenderMode(c.mode);
    QualitySettings::SetPixelLightCount(c.pixelLights);
    const int middle = Brightness(Pixel(Frame(), *camera, centre));
    if (c.spot) {
      EXPECT_GT(middle, 400);
      if (pixelLit < 0) pixelLit = middle;
      EXPECT_NEAR(middle, pixelLit, 3);  // the same picture whichever way it is chosen
    } else {
      EXPECT_LT(middle, 15);
    }
  }
  // A plane of many small triangles lit per vertex shows the spot again, softened.
  QualitySettings::Reset();
  lamp->SetRenderMode(LightRenderMode::ForceVertex);
  quad->GetComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh::Get(PrimitiveType::Plane));
  quad->GetTransform().SetEulerAngles({-90, 0, 0});
  quad->GetTransform().SetLocalScale({0.5f, 1, 0.5f});
  const int fine = Brightness(Pixel(Frame(), *camera, centre));
  EXPECT_GT(fine, pixelLit / 3);
  EXPECT_LE(fine, pixelLit + 3);
}

// Each draw gets only the lights whose range reaches its renderer's box: a lamp near one end of a
// long floor lights that end although the floor's centre lies beyond its range, and a cube out of
// its reach stays dark.
TEST_F(LightingRender, ALampLightsWhatItsRangeReachesOfABoxWhoseCentreLiesBeyondIt) {
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  SceneObject* floor = MakeShape(PrimitiveType::Quad, {0, 0, 4}, MakeMaterial("Diffuse", Color::White()));
  floor->GetTransform().SetLocalScale({8, 2, 1});
  MakeShape(PrimitiveType::Cube, {-2.5f, 0, 3.5f}, MakeMaterial("Diffuse", Color::White()))
      ->GetTransform()
      .SetLocalScale({0.6f, 0.6f, 0.6f});
  SceneObject* o = SceneObject::Create("lamp");
  o->GetTransform().SetPosition({2.5f, 0, 3.6f});
  Light* lamp = o->AddComponent<Light>();
  lamp->SetType(LightType::Point);
  lamp->SetRange(1.2f);
  lamp->SetIntensity(2);
  const std::vector<Color32> pixels = Frame();
  EXPECT_GT(Brightness(Pixel(pixels, *camera, {2.5f, 0, 4})), 300) << "the floor's end under the lamp";
  EXPECT_LT(Brightness(Pixel(pixels, *camera, {0, 0, 4})), 15) << "the floor's middle, beyond the range";
  const Color32 cube = Pixel(pixels, *camera, {-2.5f, 0, 3.2f});
  EXPECT_LT(Brightness(cube), 15) << "the cube out of reach";
}

// Lights forced per vertex add to the pixel lights without taking their places, and more lights
// than the pixel slots still light per vertex.
TEST_F(LightingRender, VertexLightsComeOnTopOfAFullSetOfPixelLights) {
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 2}, MakeMaterial("Diffuse", Color::White()));
  quad->GetTransform().SetLocalScale({5, 5, 1});
  auto sun = [](float intensity) {
    SceneObject* o = SceneObject::Create("sun");
    Light* l = o->AddComponent<Light>();
    l->SetType(LightType::Directional);
    l->SetIntensity(intensity);
    return l;
  };
  for (int i = 0; i < 8; ++i) sun(0.05f);
  const int eight = Brightness(Pixel(Frame(), *camera, {0, 0, 2}));
  Light* extra = sun(0.3f);
  extra->SetRenderMode(LightRenderMode::ForceVertex);
  const int nine = Brightness(Pixel(Frame(), *camera, {0, 0, 2}));
  EXPECT_NEAR(eight, 3 * 255 * 0.4, 12);
  EXPECT_NEAR(nine, 3 * 255 * 0.7, 12);
}

// The linear colour space lights decoded values and writes encoded ones: a colour shown as it
// is stays the same, light adds up in linear values (half the light is brighter than half the
// byte value), colour textures are decoded and data textures (normal maps) are not.
TEST_F(LightingRender, TheLinearColourSpaceAddsLightInLinearValues) {
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  Material* lit = MakeMaterial("Diffuse", Color::White());
  SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 2}, lit);
  quad->GetTransform().SetLocalScale({5, 5, 1});
  SceneObject* o = SceneObject::Create("sun");
  Light* sun = o->AddComponent<Light>();
  sun->SetType(LightType::Directional);  // head-on
  const Vector3 centre(0, 0, 2);
  auto red = [&] { return static_cast<int>(Pixel(Frame(), *camera, centre).r); };
  Texture2D* srgb = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
  srgb->SetPixels32(std::vector<Color32>(4, Color32(128, 128, 128, 255)));
  srgb->Apply(false);
  Texture2D* normals = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
  normals->SetPixels32(std::vector<Color32>(16, Color32(Color(0.5f + 0.5f * 0.7071f, 0.5f, 0.5f + 0.5f * 0.7071f, 1))));
  normals->Apply(false);
  struct Case {
    const char* name;
    float intensity;
    Color color;
    Texture2D* main;
    int gamma, linear;
  };
  const Case cases[] = {
      {"full light on white", 1, Color::White(), nullptr, 255, 255},
      {"half the light", 0.5f, Color::White(), nullptr, 128, 188},
      {"a grey surface in full light", 1, Color(0.5f, 0.5f, 0.5f, 1), nullptr, 128, 128},
      {"a grey texture in full light", 1, Color::White(), srgb, 128, 128},
  };
  for (const ColorSpace space : {ColorSpace::Gamma, ColorSpace::Linear}) {
    QualitySettings::SetActiveColorSpace(space);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (space == ColorSpace::Linear ? ", linear" : ", gamma"));
      sun->SetIntensity(c.intensity);
      lit->SetColor("_Color", c.color);
      lit->SetTexture("_MainTex", c.main);
      EXPECT_NEAR(red(), space == ColorSpace::Linear ? c.linear : c.gamma, 3);
    }
  }
  // A normal map holds data: tilting the normals lights the same amount in both, which the linear
  // colour space writes encoded (white surfaces and white light are 1 in both).
  Material* standard = MakeMaterial("Standard", Color::White());
  standard->SetTexture("_BumpMap", normals);
  quad->GetComponent<MeshRenderer>()->SetSharedMaterial(standard);
  sun->SetIntensity(1);
  QualitySettings::SetActiveColorSpace(ColorSpace::Gamma);
  const int tilted = red();
  EXPECT_LT(tilted, 230);
  QualitySettings::SetActiveColorSpace(ColorSpace::Linear);
  const float l = tilted / 255.0f;
  const float encoded = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
  EXPECT_NEAR(red(), encoded * 255, 3);

  // Unlit colours and textures show as they are in both.
  Material* unlit = MakeMaterial("Unlit/Texture", Color::White());
  unlit->SetTexture("_MainTex", srgb);
  quad->GetComponent<MeshRenderer>()->SetSharedMaterial(unlit);
  for (const ColorSpace space : {ColorSpace::Gamma, ColorSpace::Linear}) {
    QualitySettings::SetActiveColorSpace(space);
    EXPECT_NEAR(red(), 128, 2);
  }
}

TEST_F(LightingRender, SpotAndPointLightsCastShadowsToo) {
  Stage s = ShadowStage();
  Object::DestroyImmediate(&s.sun->GetSceneObject());
  const LightType types[] = {LightType::Spot, LightType::Point};
  for (LightType type : types) {
    SCOPED_TRACE(type == LightType::Spot ? "spot" : "point");
    SceneObject* o = SceneObject::Create("lamp");
    o->GetTransform().SetPosition({0, 3, -1.5f});
    o->GetTransform().LookAt({0, 0, 1});
    Light* lamp = o->AddComponent<Light>();
    lamp->SetType(type);
    lamp->SetSpotAngle(90);
    lamp->SetRange(12);
    lamp->SetIntensity(3);
    lamp->SetShadows(LightShadows::Soft);
    const Vector3 behind(0, 0, 1.1f), beside(1.2f, 0, 1.1f);
    auto pixels = Frame();
    EXPECT_LT(Brightness(Pixel(pixels, *s.camera, behind)), Brightness(Pixel(pixels, *s.camera, beside)) * 0.6);
    // The lit floor in front of the cube, nearer the lamp, shows no shadow of its own.
    EXPECT_GT(Brightness(Pixel(pixels, *s.camera, {0, 0, -1.2f})), Brightness(Pixel(pixels, *s.camera, beside)));
    lamp->SetShadows(LightShadows::None);
    pixels = Frame();
    EXPECT_GT(Brightness(Pixel(pixels, *s.camera, behind)), Brightness(Pixel(pixels, *s.camera, beside)) * 0.8);
    Object::DestroyImmediate(o);
  }
}

TEST_F(LightingRender, SkiesDrawAndLightTheScene) {
  Camera* camera = MakeCamera();
  camera->SetClearFlags(CameraClearFlags::Skybox);
  auto look = [&](float pitch) {
    camera->GetTransform().SetEulerAngles({pitch, 0, 0});
    return At(Frame(), kW / 2, kH / 2, kW);
  };
  // Procedural: blue above, the ground colour below; a thicker atmosphere brightens the horizon.
  Material* procedural = Material::Create(Shader::Find("Skybox/Procedural"));
  procedural->SetColor("_GroundColor", Color(0.6f, 0.2f, 0.1f, 1));
  RenderSettings::SetSkybox(procedural);
  const Color32 up = look(-90), down = look(90);
  EXPECT_GT(up.b, up.r + 40);
  EXPECT_GT(down.r, down.b + 40);
  const int thin = Brightness(look(-3));
  procedural->SetFloat("_AtmosphereThickness", 2.5f);
  EXPECT_GT(Brightness(look(-3)), thin + 20);

  // Six images: the up image is seen looking up; the ambient light of the default mode comes
  // from the sky, so a floor under a green sky turns green.
  Material* six = Material::Create(Shader::Find("Skybox/6 Sided"));
  const char* faces[] = {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex", "_DownTex"};
  for (const char* face : faces) {
    Texture2D* t = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    const bool upFace = std::string(face) == "_UpTex";
    t->SetPixels32(std::vector<Color32>(16, upFace ? Color32(0, 255, 0, 255) : Color32(40, 40, 40, 255)));
    t->Apply(false);
    six->SetTexture(face, t);
  }
  six->SetColor("_Tint", Color(0.5f, 0.5f, 0.5f, 1));
  RenderSettings::SetSkybox(six);
  RenderSettings::SetAmbientMode(AmbientMode::Skybox);
  EXPECT_TRUE(Near(look(-90), Color::Green(), 4));
  SceneObject* floor = MakeShape(PrimitiveType::Quad, {0, -1, 3}, MakeMaterial("Diffuse", Color::White()));
  floor->GetTransform().SetEulerAngles({90, 0, 0});
  floor->GetTransform().SetLocalScale({4, 4, 1});
  const Color32 ground = Pixel([&] {
    camera->GetTransform().SetEulerAngles({30, 0, 0});
    return Frame();
  }(), *camera, {0, -1, 3});
  EXPECT_GT(ground.g, ground.r + 60);

  // Faces of unequal sizes are refused, with the sizes in the message.
  testing_support::LogCapture log;
  Texture2D* small = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
  six->SetTexture("_UpTex", small);
  Frame();
  Frame();
  EXPECT_EQ(log.Count(LogType::Error, "2 x 2"), 1);
  Texture2D* big = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  Texture2D* list[6] = {big, big, big, big, big, small};
  std::string error;
  EXPECT_EQ(Cubemap::FromFaces(list, &error), nullptr);
  EXPECT_NE(error.find("one size"), std::string::npos) << error;
}

TEST_F(LightingRender, PostStackKeepsHdrFiniteAndAppliesOnlyOverriddenValues) {
  HeadOnLightOnly();
  Camera* camera = MakeCamera();
  camera->SetBackgroundColor(Color(0.5f, 0.5f, 0.5f, 1));
  PostProcessLayer* layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
  Material* hot = MakeMaterial("Standard", Color::Black());
  hot->EnableKeyword("_EMISSION");
  hot->SetColor("_EmissionColor", Color(40, 40, 40, 1));
  MakeShape(PrimitiveType::Quad, {0, 0, 3}, hot)->GetTransform().SetLocalScale({3, 3, 1});
  // Over-bright values survive in the float image, and none is NaN or infinite.
  auto pixels = Frame();
  ASSERT_TRUE(render->LastCameraImageIsHdr());
  const std::vector<float> image = render->ReadLastCameraImage();
  ASSERT_EQ(image.size(), static_cast<std::size_t>(kW) * kH * 4);
  float brightest = 0;
  for (float v : image) {
    ASSERT_TRUE(std::isfinite(v));
    brightest = std::max(brightest, v);
  }
  EXPECT_GT(brightest, 30);
  EXPECT_TRUE(Near(At(pixels, 2, 2, kW), Color(0.5f, 0.5f, 0.5f, 1)));

  // A vignette darkens the corners only once its intensity is overridden.
  SceneObject* volumeObject = SceneObject::Create("Global volume");
  PostProcessVolume* volume = volumeObject->AddComponent<PostProcessVolume>();
  PostProcessProfile* profile = PostProcessProfile::Create();
  volume->SetProfile(profile);
  Vignette& vignette = profile->AddSettings<Vignette>();
  vignette.intensity.value = 0.6f;
  EXPECT_TRUE(Near(At(Frame(), 2, 2, kW), Color(0.5f, 0.5f, 0.5f, 1)));
  vignette.intensity.Override(0.6f);
  EXPECT_LT(At(Frame(), 2, 2, kW).r, 100);
  // A second profile sharing the same settings object sees the same values.
  PostProcessProfile* other = PostProcessProfile::Create();
  other->AddSettings(profile->settings.front());
  EXPECT_EQ(other->Get<Vignette>(), &vignette);
  // A higher-priority volume's override wins; a layer whose mask leaves the volume out ignores it.
  volume->SetProfile(other);
  layer->volumeLayer = 0;
  EXPECT_TRUE(Near(At(Frame(), 2, 2, kW), Color(0.5f, 0.5f, 0.5f, 1)));
  layer->volumeLayer = -1;
  // Chromatic aberration splits the red and blue of an edge away from the centre.
  vignette.intensity.overrideState = false;
  const auto sharp = Frame();
  profile->AddSettings<ChromaticAberration>().intensity.Override(1.0f);
  other->AddSettings(profile->settings.back());
  const auto split = Frame();
  int fringes = 0;
  for (std::size_t i = 0; i < split.size(); ++i)
    if (std::abs(split[i].r - split[i].b) > 60 && std::abs(sharp[i].r - sharp[i].b) < 10) ++fringes;
  EXPECT_GT(fringes, 20);
  other->RemoveSettings<ChromaticAberration>();
  // Tone mapping brings the over-bright quad below white.
  ColorGrading& grading = other->AddSettings<ColorGrading>();
  grading.tonemapper.Override(Tonemapper::ACES);
  grading.postExposure.Override(-6.0f);
  const Color32 mapped = At(Frame(), kW / 2, kH / 2, kW);
  EXPECT_LT(mapped.r, 250);
  EXPECT_GT(mapped.r, 100);
}

// Pixels of a dark, slanted quad edge over a light background that are neither of the two.
int EdgeSteps(const std::vector<Color32>& pixels) {
  int mixed = 0;
  for (const Color32& c : pixels)
    if (c.r > 30 && c.r < 225) ++mixed;
  return mixed;
}

TEST_F(LightingRender, AntiAliasingSoftensEdgesAndFallsBackWhenTheDeviceCannot) {
  Camera* camera = MakeCamera();
  camera->SetBackgroundColor(Color::White());
  SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 3}, MakeMaterial("Unlit/Color", Color::Black()));
  quad->GetTransform().SetEulerAngles({0, 0, 17});
  const int none = EdgeSteps(Frame());
  EXPECT_LT(none, 20);  // aliased: only the two colours

  QualitySettings::SetAntiAliasing(4);
  const int msaa = EdgeSteps(Frame());
  EXPECT_GT(msaa, none + 60);
  QualitySettings::SetAntiAliasing(0);

  PostProcessLayer* layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
  layer->antialiasingMode = AntialiasingMode::FastApproximateAntialiasing;
  const int fxaa = EdgeSteps(Frame());
  EXPECT_GT(fxaa, none + 60);

  // Without float targets or multisampling the frame is still drawn, and each fallback is said once.
  testing_support::LogCapture log;
  detail::PostStack::LimitDevice(false, 0);
  QualitySettings::SetAntiAliasing(8);
  Frame();
  const auto pixels = Frame();
  EXPECT_FALSE(render->LastCameraImageIsHdr());
  EXPECT_GT(EdgeSteps(pixels), none + 60);  // FXAA still runs
  EXPECT_EQ(log.Count(LogType::Warning, "Multisampling is not supported"), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "low dynamic range"), 1);
}

TEST_F(LightingRender, TheSeparateFxaaPassSoftensEdgesWhereTheLayerDrawsNoAntiAliasing) {
  Camera* camera = MakeCamera();
  camera->SetBackgroundColor(Color::White());
  SceneObject* quad = MakeShape(PrimitiveType::Quad, {0, 0, 3}, MakeMaterial("Unlit/Color", Color::Black()));
  quad->GetTransform().SetEulerAngles({0, 0, 17});
  const int none = EdgeSteps(Frame());
  FullScreenFxaa* pass = camera->GetSceneObject().AddComponent<FullScreenFxaa>();
  EXPECT_GT(EdgeSteps(Frame()), none + 60) << "a camera without a layer";
  pass->SetEnabled(false);
  EXPECT_LT(EdgeSteps(Frame()), none + 5) << "switched off";
  pass->SetEnabled(true);
  PostProcessLayer* layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
  layer->antialiasingMode = AntialiasingMode::None;
  EXPECT_GT(EdgeSteps(Frame()), none + 60) << "a layer without anti-aliasing";
}

TEST_F(LightingRender, AmbientOcclusionDarkensTheInsideCorner) {
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.8f, 0.8f, 0.8f, 1));
  Camera* camera = MakeCamera();
  camera->GetTransform().SetPosition({0.6f, 0.6f, -1.5f});
  camera->GetTransform().LookAt({-0.5f, -0.5f, 1});
  // Three faces meeting in a corner at (−1, −1, 1): a back wall, a floor and a side wall.
  Material* white = MakeMaterial("Diffuse", Color::White());
  SceneObject* back = MakeShape(PrimitiveType::Quad, {0, 0, 1}, white);
  back->GetTransform().SetLocalScale({2, 2, 1});
  SceneObject* floor = MakeShape(PrimitiveType::Quad, {0, -1, 0}, white);
  floor->GetTransform().SetEulerAngles({90, 0, 0});
  floor->GetTransform().SetLocalScale({2, 2, 1});
  SceneObject* side = MakeShape(PrimitiveType::Quad, {-1, 0, 0}, white);
  side->GetTransform().SetEulerAngles({0, -90, 0});
  side->GetTransform().SetLocalScale({2, 2, 1});
  PostProcessLayer* layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
  (void)layer;
  const Vector3 corner(-0.97f, -0.97f, 0.97f), open(0.3f, 0.3f, 1);
  auto before = Frame();
  EXPECT_NEAR(Brightness(Pixel(before, *camera, corner)), Brightness(Pixel(before, *camera, open)), 8);
  PostProcessProfile* profile = PostProcessProfile::Create();
  SceneObject::Create("volume")->AddComponent<PostProcessVolume>()->SetProfile(profile);
  AmbientOcclusion& ao = profile->AddSettings<AmbientOcclusion>();
  ao.intensity.Override(1.5f);
  ao.radius.Override(0.4f);
  auto after = Frame();
  EXPECT_LT(Brightness(Pixel(after, *camera, corner)), Brightness(Pixel(after, *camera, open)) - 60);
  EXPECT_NEAR(Brightness(Pixel(after, *camera, open)), Brightness(Pixel(before, *camera, open)), 24);
}

}  // namespace
}  // namespace engine::gfxtest::engine_gfx_lighting_render_test_file

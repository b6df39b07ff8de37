// Rendering figures, headless on the Mesa context: a 500,000-triangle frame at 1280 × 720 against
// an empty frame, a furnished room with shadows and post-processing on against off, and building
// the glyph atlas of the Cyrillic and Latin alphabets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Font.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Scene {
  std::unique_ptr<World> world;
  std::unique_ptr<RenderSystem> render;
  bool Open(benchmark::State& state) {
    Log::SetStderr(false);
    std::string error;
    GraphicsContext* context = GraphicsContext::SharedHeadless(&error);
    if (!context) {
      state.SkipWithError(("no headless OpenGL context: " + error).c_str());
      return false;
    }
    world = std::make_unique<World>();
    RenderSystem::SetScreenSize(kWidth, kHeight);
    render = std::make_unique<RenderSystem>(*world, *context);
    // Every frame draws its cameras: the drawing is what is measured, not the kept picture.
    render->SetPictureReuse(false);
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag(kMainCameraTag);
    camera->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    SceneObject* sun = SceneObject::Create("Directional light");
    sun->GetTransform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->SetType(LightType::Directional);
    return true;
  }
  // One frame, waited for: reading a pixel back makes the driver finish the drawing.
  void Frame() {
    world->Step(1.0f / 60);
    benchmark::DoNotOptimize(render->ReadPixels(nullptr, kWidth / 2, kHeight / 2, 1, 1));
  }
};

void BM_EmptyFrame1280x720(benchmark::State& state) {
  Scene scene;
  if (!scene.Open(state)) return;
  scene.Frame();
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_EmptyFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// 695 lit spheres of 720 triangles each (500,400 triangles) filling the view.
void BM_Frame500kTriangles1280x720(benchmark::State& state) {
  Scene scene;
  if (!scene.Open(state)) return;
  Material* material = Material::Create(Shader::Find("Standard"));
  material->SetColor(Color(0.8f, 0.7f, 0.6f, 1));
  Mesh* sphere = PrimitiveMesh::Get(PrimitiveType::Sphere);
  const int count = 695;
  long long triangles = 0;
  for (int i = 0; i < count; ++i) {
    SceneObject* o = SceneObject::Create("Sphere");
    o->GetTransform().SetPosition({static_cast<float>(i % 35) * 0.6f - 10.2f, static_cast<float>(i / 35) * 0.6f - 5.7f, 12});
    o->GetTransform().SetLocalScale({0.55f, 0.55f, 0.55f});
    o->AddComponent<MeshFilter>()->SetSharedMesh(sphere);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    triangles += static_cast<long long>(sphere->GetTriangles().size() / 3);
  }
  scene.Frame();
  // The empty frame of the same size and camera, for the ratio.
  double emptySeconds = 0;
  {
    Scene empty;
    if (!empty.Open(state)) return;
    empty.Frame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) empty.Frame();
    emptySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 30;
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) scene.Frame();
  const double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["empty_frame_ms"] = emptySeconds * 1e3;
  state.counters["ratio_to_empty"] = emptySeconds > 0 ? perFrame / emptySeconds : 0;
}
BENCHMARK(BM_Frame500kTriangles1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// A furnished room: floor, four walls and 2,000 pieces (boxes and spheres in rows), the sun
// casting soft shadows (four cascades, the default). Each iteration draws it once with shadows and the post stack (ambient
// occlusion, FXAA, HDR) and once with both off, so that the ratio comes from the same run.
struct FurnishedRoom {
  Scene scene;
  Light* sun = nullptr;
  PostProcessLayer* layer = nullptr;
  bool Open(benchmark::State& state) {
    if (!scene.Open(state)) return false;
    Camera* camera = Camera::GetMain();
    camera->GetTransform().SetPosition({0, 6, -14});
    camera->GetTransform().LookAt({0, 0, 0});
    for (Light* l : scene.world->FindObjectsOfType<Light>()) sun = l;
    sun->SetShadows(LightShadows::Soft);
    Material* wall = Material::Create(Shader::Find("Standard"));
    auto add = [](PrimitiveType type, const Vector3& p, const Vector3& scale, const Vector3& euler, Material* m) {
      SceneObject* o = SceneObject::Create("piece");
      o->GetTransform().SetPosition(p);
      o->GetTransform().SetEulerAngles(euler);
      o->GetTransform().SetLocalScale(scale);
      o->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh::Get(type));
      o->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
    };
    add(PrimitiveType::Quad, {0, 0, 0}, {20, 20, 1}, {90, 0, 0}, wall);
    add(PrimitiveType::Cube, {0, 1.5f, 10}, {20, 3, 0.2f}, {0, 0, 0}, wall);
    add(PrimitiveType::Cube, {-10, 1.5f, 0}, {0.2f, 3, 20}, {0, 0, 0}, wall);
    add(PrimitiveType::Cube, {10, 1.5f, 0}, {0.2f, 3, 20}, {0, 0, 0}, wall);
    Material* wood = Material::Create(Shader::Find("Standard"));
    wood->SetColor(Color(0.6f, 0.4f, 0.25f, 1));
    for (int i = 0; i < 2000; ++i) {
      const float x = static_cast<float>(i % 50) * 0.38f - 9.3f, z = static_cast<float>(i / 50) * 0.45f - 8.8f;
      add(i % 3 ? PrimitiveType::Cube : PrimitiveType::Sphere, {x, 0.2f, z}, {0.25f, 0.4f, 0.3f}, {0, 15.0f * (i % 7), 0},
          wood);
    }
    layer = camera->GetSceneObject().AddComponent<PostProcessLayer>();
    layer->antialiasingMode = AntialiasingMode::FastApproximateAntialiasing;
    PostProcessProfile* profile = PostProcessProfile::Create();
    profile->AddSettings<AmbientOcclusion>().intensity.Override(1.0f);
    SceneObject::Create("volume")->AddComponent<PostProcessVolume>()->SetProfile(profile);
    return true;
  }
  void Set(bool on) {
    sun->SetShadows(on ? LightShadows::Soft : LightShadows::None);
    layer->SetEnabled(on);
  }
};

void BM_FurnishedRoomShadowsAndPostOnVsOff(benchmark::State& state) {
  FurnishedRoom room;
  if (!room.Open(state)) return;
  room.Set(true);
  room.scene.Frame();
  room.Set(false);
  room.scene.Frame();
  double on = 0, off = 0, shadowsOnly = 0, oneCascade = 0;
  for (auto _ : state) {
    room.Set(true);
    auto t0 = std::chrono::steady_clock::now();
    room.scene.Frame();
    auto t1 = std::chrono::steady_clock::now();
    room.Set(false);
    room.scene.Frame();
    auto t2 = std::chrono::steady_clock::now();
    // The shadow map alone: the sun's pass on top of the plain opaque frame.
    room.sun->SetShadows(LightShadows::Soft);
    room.scene.Frame();
    auto t3 = std::chrono::steady_clock::now();
    // The same with the sun's map in one cascade instead of four.
    QualitySettings::SetShadowCascades(1);
    room.scene.Frame();
    auto t4 = std::chrono::steady_clock::now();
    QualitySettings::Reset();
    on += std::chrono::duration<double>(t1 - t0).count();
    off += std::chrono::duration<double>(t2 - t1).count();
    shadowsOnly += std::chrono::duration<double>(t3 - t2).count();
    oneCascade += std::chrono::duration<double>(t4 - t3).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["on_ms"] = on / n * 1e3;
  state.counters["off_ms"] = off / n * 1e3;
  state.counters["ratio_on_to_off"] = off > 0 ? on / off : 0;
  state.counters["sun_shadow_pass_ms"] = (shadowsOnly - off) / n * 1e3;
  state.counters["sun_shadow_pass_one_cascade_ms"] = (oneCascade - off) / n * 1e3;
}
BENCHMARK(BM_FurnishedRoomShadowsAndPostOnVsOff)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Every capital and small letter of both alphabets (Ё and ё included) and the digits, at a size.
void BM_GlyphAtlasCyrillicAndLatin(benchmark::State& state) {
  Log::SetStderr(false);
  const std::string letters =
      "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const int size = static_cast<int>(state.range(0));
  int glyphs = 0;
  for (auto _ : state) {
    GlyphAtlas atlas(1024);
    glyphs = atlas.AddCharacters(ui::kDefaultFontPath, letters, size);
    benchmark::DoNotOptimize(atlas.Pixels().data());
  }
  state.counters["glyphs"] = glyphs;
}
BENCHMARK(BM_GlyphAtlasCyrillicAndLatin)->Arg(14)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace

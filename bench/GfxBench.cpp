// Rendering figures, headless on the Mesa context: a 500,000-triangle frame at 1280 × 720 against
// an empty frame, and building the glyph atlas of the Cyrillic and Latin alphabets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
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

// Speed of the screenshot pictures: the PNG encode of a screen-size shot (1920 × 1080, 24-bit)
// against a bare copy of its pixels and against zlib's default compression of the same bytes, and
// the 256 × 256 icon shot through its own camera against the bare render and PNG of the camera
// (headless OpenGL).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "views/Screenshot.h"

using namespace DuduverudIzeriv;

namespace {

// Holds one rendered scene for a benchmark. Without a headless context the constructor returns
// early, leaving render and main null and error passed on, so callers must test render before
// using either. The render system is built on the world and is declared after it, so it is
// destroyed first.
struct Scene {
  engine::World world;
  engine::GraphicsContext* context = nullptr;
  std::unique_ptr<engine::RenderSystem> render;
  engine::Camera* main = nullptr;

  Scene(int w, int h, std::string& error) {
    context = engine::GraphicsContext::SharedHeadless(&error);
    if (!context) return;
    engine::RenderSystem::SetScreenSize(w, h);
    render = std::make_unique<engine::RenderSystem>(world, *context);
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    main = camObject->AddComponent<engine::Camera>();
    camObject->GetTransform().SetPosition({0, 1.5f, -6});
    // A few shapes so that the picture is not one colour.
    for (int i = 0; i < 12; ++i) {
      engine::SceneObject* shape =
          engine::Primitive::Create(i % 2 ? engine::PrimitiveType::Cube : engine::PrimitiveType::Sphere);
      // Lays the shapes out four to a row in three rows: i = 7 gives x = 3 - 1.5 = 1.5 and, by
      // integer division, y = 1.
      shape->GetTransform().SetPosition({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4), 0});
      shape->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    }
    world.StepFrames(1);
  }
};

void BM_PngEncodeOfScreenSizeShot(benchmark::State& state) {
  const int w = 1920, h = 1080;
  std::string error;
  Scene scene(w, h, error);
  if (!scene.render) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Read once, outside the timed loop, so the loop measures the encoding alone.
  const std::vector<engine::Color32> pixels = scene.render->ReadPixels(nullptr, 0, 0, w, h);
  engine::Texture2D image(w, h, engine::TextureFormat::RGB24, false);
  image.SetPixels32(pixels);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = image.EncodeToPNG();
    size = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(w) * h * 3), copy(raw.size());
  // Packs the first three bytes of each pixel without gaps, dropping the fourth: pixel 2 lands on
  // bytes 6 to 8. Both baselines then work on 1920 * 1080 * 3 = 6,220,800 bytes.
  for (std::size_t i = 0; i < pixels.size(); ++i) std::memcpy(&raw[i * 3], &pixels[i], 3);
  const double copyMs = bench::BestMs([&] {
    std::memcpy(copy.data(), raw.data(), raw.size());
    benchmark::DoNotOptimize(copy.data());
  });
  // compressBound gives the worst-case output size, so even incompressible pixels fit.
  std::vector<Bytef> zipped(compressBound(static_cast<uLong>(raw.size())));
  const double zlibMs = bench::BestMs([&] {
    // compress2 reads the buffer's capacity from out and overwrites it with the compressed length,
    // so it is set afresh on each run.
    uLongf out = static_cast<uLongf>(zipped.size());
    compress2(zipped.data(), &out, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(zipped.data());
  });
  state.counters["png_bytes"] = static_cast<double>(size);
  state.counters["bare_copy_ms"] = copyMs;
  state.counters["zlib_default_ms"] = zlibMs;
  // The rate is baseline seconds times iterations over loop time, and kInvert turns it into time
  // per iteration over the baseline. With a 2 ms copy and a 20 ms encode, 0.002 / 0.020 = 0.1
  // inverts to 10.
  state.counters["ratio_to_copy"] =
      benchmark::Counter(copyMs * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ratio_to_zlib"] =
      benchmark::Counter(zlibMs * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PngEncodeOfScreenSizeShot)->Unit(benchmark::kMillisecond);

void BM_IconShot(benchmark::State& state) {
  std::string error;
  Scene scene(1280, 720, error);
  if (!scene.render) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Screenshot::GetScreenshot(*scene.main, 256, 256));
  // Renders through the same main camera at the same 256 × 256 size, after the loop, so its time
  // stays out of the measured iterations.
  const double bare = bench::BestMs([&] { benchmark::DoNotOptimize(scene.render->Screenshot(*scene.main, 256, 256, false)); });
  state.counters["bare_render_png_ms"] = bare;
  state.counters["ratio_to_bare"] =
      benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IconShot)->Unit(benchmark::kMillisecond);

}  // namespace

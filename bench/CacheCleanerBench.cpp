// Cleaning the textures cache: 20,000 files in 200 folders below "Textures/" (a tenth of them in
// the kept icons folder), deleted by the cache cleaner's textures step, against the bare removal
// of the same tree (std::filesystem::remove_all) measured beside it. Both trees are made outside
// the timings in each iteration; the counter "ratio_to_bare" is the cleaner's median over the bare
// removal's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchTiming.h"
#include "content/CacheCleanerController.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 200;
constexpr int kFilesPerFolder = 100;

void MakeTree(const fs::path& textures) {
  for (int f = 0; f < kFolders; ++f) {
    const fs::path folder = f < kFolders / 10 ? textures / "Icons" / std::to_string(f) : textures / std::to_string(f);
    fs::create_directories(folder);
    for (int i = 0; i < kFilesPerFolder; ++i) std::ofstream(folder / (std::to_string(i) + ".png")) << "x";
  }
}

void BM_CleanTwentyThousandTextureFiles(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / "interior-cache-cleaner-bench";
  fs::remove_all(root);
  const fs::path data = root / "data", bare = root / "bare";
  engine::Paths::SetPersistentDataPath(data);
  engine::Log::SetStderr(false);
  engine::World world;
  auto* cleaner = engine::SceneObject::Create("Cleaner")->AddComponent<DuduverudIzeriv::CacheCleanerController>();
  bench::Samples timed, plain;
  for (auto _ : state) {
    state.PauseTiming();
    MakeTree(data / "Textures");
    MakeTree(bare / "Textures");
    state.ResumeTiming();
    timed.Time([&] { cleaner->CleanTextures(); });
    state.PauseTiming();
    plain.Time([&] { fs::remove_all(bare / "Textures"); });
    fs::remove_all(data / "Textures");
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = plain.Median();
  state.counters["ratio_to_bare"] = timed.Median() / plain.Median();
  engine::Paths::SetPersistentDataPath({});
  fs::remove_all(root);
}
BENCHMARK(BM_CleanTwentyThousandTextureFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The demo factory's content builder: building the 60-item pack from the furniture libraries into
// an empty folder, and building it again over itself (every item reused), each against reading the
// same OBJ models (with their MTL files) with assimp alone from files on disk, with the builder's
// post-processing. The libraries are opened, the models extracted and the folders made before any
// timing; every iteration times the build and the bare reads side by side.

#include <benchmark/benchmark.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

struct Inputs {
  testing_support::TempDir dir;
  std::vector<fs::path> objFiles;  // the pack's 60 models, extracted with their folders
  demo_factory::BuildOptions options;
  bool ok = false;

  Inputs() {
    options.libraries = demo_factory::DefaultLibraries();
    options.out = dir / "warm";
    demo_factory::BuildReport report;
    std::string error;
    std::ostringstream log;
    if (!demo_factory::BuildPack(options, report, error, log) || report.items != 60) return;
    std::map<fs::path, demo_factory::ZipArchive> archives;
    for (const auto& [archive, entry] : report.models) {
      if (!archives.count(archive)) archives.emplace(archive, *demo_factory::ZipArchive::Open(archive.string(), error));
      const demo_factory::ZipArchive& zip = archives.at(archive);
      const std::string folder = entry.substr(0, entry.rfind('/') + 1);
      for (const auto& [name, e] : zip.Entries()) {
        if (name.rfind(folder, 0) != 0) continue;
        const fs::path file = dir / "models" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << zip.Read(name, error).value_or("");
      }
      objFiles.push_back(dir / "models" / entry);
    }
    ok = true;
  }
};

Inputs& Shared() {
  static Inputs inputs;
  return inputs;
}

// Reads every model with assimp alone; the triangles read.
std::size_t ReadAllWithAssimp(const std::vector<fs::path>& files) {
  std::size_t faces = 0;
  for (const fs::path& file : files) {
    Assimp::Importer importer;
    const aiScene* scene =
        importer.ReadFile(file.string(), aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_GenSmoothNormals |
                                             aiProcess_PreTransformVertices | aiProcess_SortByPType | aiProcess_FindInvalidData);
    for (unsigned i = 0; scene && i < scene->mNumMeshes; ++i) faces += scene->mMeshes[i]->mNumFaces;
  }
  return faces;
}

void BM_BuildThe60ItemPackIntoAnEmptyFolder(benchmark::State& state) {
  Inputs& in = Shared();
  if (!in.ok) {
    state.SkipWithError("the furniture libraries could not be built into a pack");
    return;
  }
  bench::Samples build, bare;
  int run = 0;
  for (auto _ : state) {
    demo_factory::BuildOptions options = in.options;
    options.out = in.dir / ("fresh" + std::to_string(run++));
    demo_factory::BuildReport report;
    std::string error;
    std::ostringstream log;
    build.Time([&] { benchmark::DoNotOptimize(demo_factory::BuildPack(options, report, error, log)); });
    bare.Time([&] { benchmark::DoNotOptimize(ReadAllWithAssimp(in.objFiles)); });
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(options.out, ec);
    state.ResumeTiming();
  }
  state.counters["build_ms"] = build.Median();
  state.counters["bare_assimp_ms"] = bare.Median();
  state.counters["x_bare_assimp"] = build.Median() / bare.Median();
}
BENCHMARK(BM_BuildThe60ItemPackIntoAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BuildThe60ItemPackAgainOverItself(benchmark::State& state) {
  Inputs& in = Shared();
  if (!in.ok) {
    state.SkipWithError("the furniture libraries could not be built into a pack");
    return;
  }
  bench::Samples build, bare;
  for (auto _ : state) {
    demo_factory::BuildReport report;
    std::string error;
    std::ostringstream log;
    build.Time([&] { benchmark::DoNotOptimize(demo_factory::BuildPack(in.options, report, error, log)); });
    bare.Time([&] { benchmark::DoNotOptimize(ReadAllWithAssimp(in.objFiles)); });
    if (report.built != 0) state.SkipWithError("an unchanged item was converted again");
  }
  state.counters["rebuild_ms"] = build.Median();
  state.counters["bare_assimp_ms"] = bare.Median();
  state.counters["x_bare_assimp"] = build.Median() / bare.Median();
}
BENCHMARK(BM_BuildThe60ItemPackAgainOverItself)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

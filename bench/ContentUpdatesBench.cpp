// The bundle comparison: the file scan over 20,000 stored bundles against a 20,000-entry version
// list (against a bare recursive listing of the same folders), and the per-item list of 10,000
// catalog items (against a bare loop that makes the same keys). Folders, files, catalogs and lists
// are made before any timing.

#include <benchmark/benchmark.h>

#include "bench/BenchCatalogJson.h"
#include "bench/BenchTiming.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "content/UpdateBundlesManager.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

std::string CatalogJson(int items) { return bench::CatalogJson(items, "model", "modelPath", 40); }

// Every name occurs once and only the time differs from entry to entry. With 0 entries the result
// is still a valid document with an empty files array.
std::string VersionList(int entries) {
  std::string text = R"({"files":[)";
  for (int i = 0; i < entries; ++i) {
    if (i) text += ",";
    text += R"({"name":"model_)" + std::to_string(i) + R"(_android","variants":[{"dir":"/Fab)" + std::to_string(i % 40) +
            R"(","time":)" + std::to_string(1700000000 + i) + R"(,"size":10}]})";
  }
  return text + "]}";
}

// The folder, the engine paths and the registry are set up together and undone in the destructor.
// Two of these must not exist at once in a process: they would share root, and the second
// constructor would delete the first one's files.
struct Scene {
  engine::World world;
  // The process id keeps benchmarks running side by side out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("content-updates-bench-" + std::to_string(::getpid()));
  UpdateBundlesManager* manager = nullptr;

  Scene(int items, int versions, int storedFiles) {
    fs::remove_all(root);
    engine::Paths::SetPersistentDataPath(root / "persistent");
    engine::Paths::SetApplicationDataPath(root / "installation");
    // This folder stays empty, but it exists, so a walk over the installed bundles has somewhere
    // to start.
    fs::create_directories(root / "installation" / "Bundles");
    // File i goes into folder i % 40, as in VersionList: model_41_android lies in Fab1 and is
    // listed under /Fab1. With 20,000 files each folder holds 500.
    for (int i = 0; i < storedFiles; ++i)
      engine::WriteFileAtomic(root / "persistent" / "Bundles" / ("Fab" + std::to_string(i % 40)) /
                                  ("model_" + std::to_string(i) + "_android"),
                              "glb");
    auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    FurnitureDataJson file;
    std::string error;
    FurnitureDataJson::TryRead(CatalogJson(items), file, error);
    registry->MergeFromJsonData(std::move(file));
    auto* loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    BundlesLoader* bundles = BundlesLoader::Instance();
    bundles->FilesArr = engine::JsonUtility::FromJson<Serialization::ServerFilesArray>(VersionList(versions));
    // The dictionary is derived from FilesArr, so the list has to be assigned first.
    bundles->serverFilesMeta = bundles->FilesArr->ToDictionary();
    // The manager is added last, when registry, config and version list are all in place, so its
    // first frame already finds them filled.
    manager = engine::SceneObject::Create("Updates")->AddComponent<UpdateBundlesManager>();
    world.StepFrames(1);
  }
  // This body runs before the members are destroyed, so the paths are reset and the files removed
  // while the world still exists.
  ~Scene() {
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetApplicationDataPath({});
    fs::remove_all(root);
  }
};

void BM_FileScanOf20000StoredBundles(benchmark::State& state) {
  // Stored files and version entries carry the same 20,000 names, so every file has its entry in
  // the list.
  Scene scene(2000, 20000, 20000);
  bench::Samples scan, bare;
  for (auto _ : state) {
    // Emptied outside the timing, so each scan starts with no queue and the queued counter
    // describes the last scan alone.
    scene.manager->localBundlesToUpdate.clear();
    scan.Time([&] { scene.manager->GetLocalFiles(); });
    bare.Time([&] {
      std::vector<std::string> files;
      UtilsFiles::GetFilesRecursively(scene.root / "installation" / "Bundles", files);
      UtilsFiles::GetFilesRecursively(scene.root / "persistent" / "Bundles", files);
      benchmark::DoNotOptimize(files);
    });
  }
  state.counters["scan_ms"] = scan.Median();
  state.counters["bare_listing_ms"] = bare.Median();
  state.counters["x_bare_listing"] = scan.Median() / bare.Median();
  state.counters["queued"] = static_cast<double>(scene.manager->localBundlesToUpdate.size());
}
BENCHMARK(BM_FileScanOf20000StoredBundles)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PerItemListOf10000Items(benchmark::State& state) {
  // No versions and no stored files: the list is made from the 10,000 catalog items alone.
  Scene scene(10000, 0, 0);
  FurnitureData* registry = FurnitureData::inst();
  bench::Samples list, bare;
  for (auto _ : state) {
    list.Time([&] { scene.manager->GenerateDictionary(false); });
    bare.Time([&] {
      // emplace leaves an existing key as it is, so items that share a URL end up as one key.
      std::map<std::string, std::int64_t> keys;
      for (Catalog& c : registry->catalogs)
        for (SubCatalog& s : c.subCatatlogs)
          for (Furniture& f : s.furnitures) keys.emplace(f.GetUrl() + "_android", 0);
      benchmark::DoNotOptimize(keys);
    });
  }
  state.counters["list_ms"] = list.Median();
  state.counters["bare_loop_ms"] = bare.Median();
  state.counters["x_bare_loop"] = list.Median() / bare.Median();
  state.counters["keys"] = static_cast<double>(scene.manager->bundlesDate.size());
}
BENCHMARK(BM_PerItemListOf10000Items)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

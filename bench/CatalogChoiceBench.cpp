// The catalog tooling's hot paths against bare baselines measured beside them: the icon table of
// 30,000 catalog items with 30,000 stored icons (against a bare recursive listing of the two icons
// folders), sorting 10,000 module elements by name in the Russian order and passing them through a
// size range (against a bare stable sort by bytes and a bare loop), and the replace decision for a
// project naming 200 catalogs (against a bare name lookup). Folders, files, registries and lists
// are made before any timing.

#include <benchmark/benchmark.h>

#include "bench/BenchCatalogJson.h"
#include "bench/BenchTiming.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/FilterParam.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/TexturesUpdater.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

// The 60 passed here equals the number of Fab folders that the icon writer below fills with i %
// 60.
std::string CatalogJson(int items) { return bench::CatalogJson(items, "item", "iconFolder", 60); }

// Icon i goes to the installation tree when i divides by 3 and to the user's tree otherwise, which
// gives 10,000 and 20,000 files. Item 61, for example, becomes
// user/Textures/Icons/Fab1/item_61_icon.png.
void BM_IconTableOf30000Items(benchmark::State& state) {
  constexpr int kItems = 30000;
  engine::World world;
  // The process id keeps two runs at the same time out of each other's files, and the removal that
  // follows clears what an earlier process with the same id may have left.
  const fs::path root = fs::temp_directory_path() / ("catalog-choice-bench-" + std::to_string(::getpid()));
  fs::remove_all(root);
  engine::Paths::SetPersistentDataPath(root / "user");
  engine::Paths::SetApplicationDataPath(root / "installation");
  // Two thirds stored in the user's folder, the rest in the installation's.
  for (int i = 0; i < kItems; ++i)
    engine::WriteFileAtomic(root / (i % 3 ? "user" : "installation") / "Textures/Icons" / ("Fab" + std::to_string(i % 60)) /
                                ("item_" + std::to_string(i) + "_icon.png"),
                            "png");
  auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  FurnitureDataJson file;
  std::string error;
  FurnitureDataJson::TryRead(CatalogJson(kItems), file, error);
  registry->MergeFromJsonData(std::move(file));
  auto* updater = engine::SceneObject::Create("Textures")->AddComponent<TexturesUpdater>();
  world.StepFrames(1);
  bench::MeasureBesideBare(
      state, [&] { updater->GenerateDictionary(false); },
      [&] {
        // The vector starts empty in each run, so its growth is part of the bare time, and
        // DoNotOptimize keeps the listing from being dropped as unused.
        std::vector<std::string> files;
        UtilsFiles::GetFilesRecursively(root / "installation" / "Textures/Icons", files);
        UtilsFiles::GetFilesRecursively(root / "user" / "Textures/Icons", files);
        benchmark::DoNotOptimize(files);
      });
  state.counters["entries"] = static_cast<double>(updater->_texturesTimestamp.size());
  // Both paths are process-wide settings. They are cleared here because a later benchmark in the
  // same process would otherwise point at deleted folders.
  engine::Paths::SetPersistentDataPath({});
  engine::Paths::SetApplicationDataPath({});
  fs::remove_all(root);
}
BENCHMARK(BM_IconTableOf30000Items)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SortAndSizeRangeOf10000Elements(benchmark::State& state) {
  // Mixed case, Ё beside Е and a Latin word make the two orders differ: by UTF-8 bytes "Ёлка"
  // comes before "Елка" and "Шкаф" before "стул", while Russian collation puts both pairs the
  // other way round.
  static const char* const kWords[] = {"Шкаф", "шкаф", "Ёлка", "Елка", "Кухня", "Стол", "стул", "Тумба", "Полка", "Alfa"};
  std::vector<FurnitureElement> elements(10000);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // Neither 7 and 10 nor 7919 and 10000 share a factor, so the words come up equally often and
    // each number appears once, which leaves no two equal names. Element 1 is "Тумба 7919".
    elements[i].name = std::string(kWords[(i * 7) % 10]) + " " + std::to_string((i * 7919) % 10000);
    // Heights cycle from 0 to 2.99 in steps of 0.01. The bare loop's closed range from 0.5 to 2.0
    // takes 151 of each 300, which comes to 5,033 of the 10,000.
    elements[i].size.height = static_cast<float>(i % 300) / 100.0f;
  }
  std::vector<FurnitureElement*> list;
  // The list points into elements, so that vector must not grow or shrink from here on.
  for (FurnitureElement& e : elements) list.push_back(&e);
  FilterParam height(0, 3);
  height.SetMinMax(0.5f, 2.0f);
  bench::MeasureBesideBare(
      state,
      [&] {
        std::vector<FurnitureElement*> sorted = CatalogSortManager::SortFurnitureElements(list, FurnituresSortType::NameAscending);
        int shown = 0;
        for (const FurnitureElement* e : sorted) shown += height.ValueInMinMax(e->size.height);
        benchmark::DoNotOptimize(shown);
      },
      [&] {
        // A fresh copy each run, because sorting the list in place would hand the next run already
        // sorted input and make it cheaper.
        std::vector<FurnitureElement*> sorted = list;
        std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
        int shown = 0;
        for (const FurnitureElement* e : sorted) shown += e->size.height >= 0.5f && e->size.height <= 2.0f;
        benchmark::DoNotOptimize(shown);
      });
}
BENCHMARK(BM_SortAndSizeRangeOf10000Elements)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ReplaceDecisionOver200Entries(benchmark::State& state) {
  engine::World world;
  auto* loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
  std::vector<LoadCatalog> project;
  for (int i = 0; i < 200; ++i) {
    LoadCatalog entry;
    entry.name = "Каталог фабрики " + std::to_string(i);
    entry.path = "catalog_" + std::to_string(i) + ".json";
    loader->currentCatalogs.push_back(entry);
    project.push_back(entry);
  }
  // Both lists hold the same 200 entries, but entry i of one now faces entry 199 - i of the other,
  // so a comparison by position alone would see them as different.
  std::reverse(project.begin(), project.end());
  bench::MeasureBesideBare(
      state,
      [&] {
        // One timed call makes 100 decisions. The bare side repeats 100 times as well, so the
        // ratio holds, but a time must be divided by 100 to get one decision.
        for (int run = 0; run < 100; ++run) benchmark::DoNotOptimize(loader->ReplacementNeeded(project));
      },
      [&] {
        for (int run = 0; run < 100; ++run) {
          std::unordered_set<std::string> names;
          for (const LoadCatalog& c : loader->currentCatalogs) names.insert(c.name);
          bool missing = false;
          // The lookup stops once a name is missing. Here the names are all present, so the bare
          // side does its full 200 lookups.
          for (const LoadCatalog& c : project) missing = missing || !names.count(c.name);
          benchmark::DoNotOptimize(missing);
        }
      });
}
BENCHMARK(BM_ReplaceDecisionOver200Entries)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

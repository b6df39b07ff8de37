// The catalog tools: the web catalog import of 10,000 items with 20,000 alias links into the
// registry (against a bare parse of the same document, timed beside it; the links are resolved
// through maps by bd_id, so the import stays linear), and the authoring copier's
// AddAditionalPartsGroup over 1,000 items (against bare deep copies of the group through its JSON
// form, one per item). Inputs are made before any timing.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/model/registry/FurnitureData.h"
#include "content/tools/AdditionalPartsCopier.h"
#include "content/tools/WebCatalogHandler.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;
using Json = nlohmann::json;

// 4 catalogs of 25 categories, 10,000 items (a fifth of them sets), 10 groups of 20 elements, and
// 20,000 links spread over the items.
std::string MakeDocument() {
  // doc starts as null; nlohmann turns a null value into an object on the first key access and
  // into an array on the first push_back, so this list needs no set-up.
  Json doc;
  for (int c = 1; c <= 4; ++c) doc["catalogs"].push_back({{"id", c}, {"name", "Каталог " + std::to_string(c)}});
  for (int k = 0; k < 100; ++k)
    doc["catalog_categories"].push_back({{"id", 100 + k}, {"catalog_id", 1 + k % 4}, {"name", "Раздел " + std::to_string(k)}});
  doc["furniture_sets"] = Json::array();
  doc["ordinary_furnitues"] = Json::array();
  // Category ids run from 100 to 199, matching the loop above, and item 10000 falls back to
  // category 100. Every fifth item goes to the sets, giving 2,000 sets and 8,000 ordinary items
  // whose ids never overlap. sizes_data is JSON text held in a string, not a nested array.
  for (int i = 1; i <= 10000; ++i) {
    Json item = {{"id", i}, {"catalog_category_id", 100 + i % 100}, {"name", "Изделие " + std::to_string(i)},
                 {"price", 1000.5 + i}, {"is_moved", 1}, {"is_visible", 1}, {"articul", "A-" + std::to_string(i)},
                 {"sizes_data", R"([{"x":0.6,"y":0.5,"z":0.8}])"}};
    (i % 5 == 0 ? doc["furniture_sets"] : doc["ordinary_furnitues"]).push_back(std::move(item));
  }
  doc["module_sets"] = Json::array({{{"id", 1}, {"name", "Модули"}}});
  doc["modules"] = Json::array();
  // Element ids are the group id times 100 plus e, so group 1 owns 100 to 119 and group 10 owns
  // 1000 to 1019. With 20 elements per group the ranges stay apart; more than 100 would make them
  // collide.
  for (int g = 1; g <= 10; ++g) {
    doc["groups_additional_elements"].push_back({{"id", g}, {"name", "Группа " + std::to_string(g)}});
    for (int e = 0; e < 20; ++e)
      doc["additional_elements"].push_back(
          {{"id", g * 100 + e}, {"group_additional_element_id", g}, {"name", "Часть " + std::to_string(e)}, {"price", 10}});
  }
  doc["alias_furnitures"] = Json::array();
  doc["alias_ordinary"] = Json::array();
  doc["alias_module"] = Json::array();
  for (int l = 0; l < 20000; ++l) {
    // 7 shares no factor with 10,000, so every item comes up once in each run of 10,000 links,
    // twice in all. Link 13 joins item 92 to group 4 and element 413. Link l + 10,000 repeats link
    // l exactly, as 10,000 is also a multiple of 10 and 20.
    const int item = 1 + (l * 7) % 10000;
    const int group = 1 + l % 10;
    Json link = {{"group_additional_element_id", group}, {"additional_element_id", group * 100 + l % 20}};
    // This must stay the same test as in the item loop, or links would point at ids missing from
    // their list. It yields 4,000 links to sets and 16,000 to ordinary items; alias_module stays
    // empty.
    if (item % 5 == 0) {
      link["furniture_set_id"] = item;
      doc["alias_furnitures"].push_back(std::move(link));
    } else {
      link["ordinary_furniture_id"] = item;
      doc["alias_ordinary"].push_back(std::move(link));
    }
  }
  return doc.dump();
}

void BM_WebCatalogImport(benchmark::State& state) {
  // Log output to stderr is turned off so that printing does not count as import time.
  engine::Log::SetStderr(false);
  engine::World world;
  auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  const std::string document = MakeDocument();
  bench::MeasureBesideBare(
      state,
      [&] {
        // Groups from the previous round are dropped first, so they cannot pile up over the
        // rounds; the clearing is part of the measured time.
        registry->additionalPartsGroups.clear();
        WebCatalogHandler handler;
        handler.UpdateFurnitureData(document, registry);
        benchmark::DoNotOptimize(registry->catalogs.size());
      },
      [&] { benchmark::DoNotOptimize(engine::JsonParse(document).size()); });
  // Both counters are written by hand, so they have to be changed along with the loops in
  // MakeDocument.
  state.counters["items"] = 10000;
  state.counters["links"] = 20000;
}
BENCHMARK(BM_WebCatalogImport)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AddAditionalPartsGroup(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Authoring");
  auto* registry = object->AddComponent<FurnitureData>();
  auto* copier = object->AddComponent<AdditionalPartsCopier>();
  registry->catalogs.clear();
  // The references catalog and sub are used by the measured code below, so no further element may
  // be added to either vector here: a reallocation would leave them dangling.
  Catalog& catalog = registry->catalogs.emplace_back();
  catalog.name = "Каталог";
  SubCatalog& sub = catalog.subCatatlogs.emplace_back();
  sub.name = "Раздел";
  for (int i = 0; i < 1000; ++i) {
    sub.furnitures.emplace_back().name = "Изделие " + std::to_string(i);
    // The copier is given names, not pointers, so this text has to match the item's name exactly,
    // as the catalog and subcatalog names below must match theirs.
    copier->furnituresNames.push_back("Изделие " + std::to_string(i));
  }
  copier->catalogName = "Каталог";
  copier->subcatalogName = "Раздел";
  copier->additionalPartsToCopy.name = "Ручки";
  for (int p = 0; p < 10; ++p) {
    AdditionalParts part;
    part.name = "Ручка " + std::to_string(p);
    part.price = 100;
    copier->additionalPartsToCopy.parts.push_back(part);
  }
  bench::MeasureBesideBare(
      state,
      [&] {
        // Groups added in the last round are removed, so every round starts from items without
        // any.
        for (Furniture& f : sub.furnitures) f.additionalParts.clear();
        copier->AddAditionalPartsGroup();
        benchmark::DoNotOptimize(sub.furnitures[999].additionalParts.size());
      },
      [&] {
        std::vector<AditionalPartsGroup> copies;
        // Space is reserved up front so that growing the vector adds nothing to the copying. The
        // group is written to JSON again for each of the 1,000 copies, not once for all.
        copies.reserve(1000);
        for (int i = 0; i < 1000; ++i)
          copies.push_back(engine::JsonUtility::FromJson<AditionalPartsGroup>(
              engine::JsonUtility::ToJson(copier->additionalPartsToCopy)));
        benchmark::DoNotOptimize(copies.size());
      });
}
BENCHMARK(BM_AddAditionalPartsGroup)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

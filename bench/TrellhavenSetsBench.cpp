// Speed of the Trellhaven router's ready kitchen sets and of its estimate export: the rule for a
// ready set whose kit has 12 items (upper and lower kits in six colours) among 3,000 kit rows,
// priced with its set row, its upper and lower kits and its tabletop, against bare linear scans of
// the kit rows for the two kits it names; and the exporter's ExportPrice of a room of 200 placed
// pieces (clear, reprice, the lines converted and handed to the sending task) against
// UpdateModulesPrice of that room alone. Inputs are built outside the timed region; each reports
// its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchFurnishedScene.h"
#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/ExelExportTrellhaven.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"

using namespace DuduverudIzeriv;

namespace {

constexpr int kKitRows = 3000;
constexpr int kKitItems = 12;
constexpr int kPieces = 200;
constexpr int kKinds = 20;

const char* const kColours[] = {"белый", "серый", "графит", "бежевый", "оливковый", "синий"};

// 3,000 kit rows of other sets, the set's 12 kit items last (its chosen colour the last of them),
// the set's row and its tabletop.
TrellhavenParser2 SetList() {
  TrellhavenParser2 list;
  for (int i = 0; i < kKitRows - kKitItems; ++i) {
    TrellhavenFacade& row = list.prints.emplace_back();
    row.moduleName = std::to_string(1 + i % 9) + "," + std::to_string(i % 10) + (i % 2 ? " верх" : " низ");
    row.facadeName = "набор " + std::to_string(i);
    row.color = kColours[i % 6];
    row.price = 1000.0f + static_cast<float>(i);
    row.tail.fullName = "Комплект " + std::to_string(i);
  }
  for (int k = 0; k < kKitItems; ++k) {
    TrellhavenFacade& row = list.prints.emplace_back();
    row.moduleName = k % 2 ? "2,2 верх" : "2,2 низ";
    row.facadeName = "бренна";
    row.color = kColours[5 - k / 2];
    row.price = 8000.0f + static_cast<float>(k);
    row.tail.fullName = "Комплект фасадов Бренна 2,2 " + std::to_string(k);
  }
  TrellhavenKitchen2& set = list.kitchenSets.emplace_back();
  set.module = "кухня бренна";
  set.color = "белый";
  set.price = 50000.0f;
  set.tail.fullName = "Кухня Бренна 2,2 м";
  TrellhavenTable& top = list.tables.emplace_back();
  top.name = "столешница 2,2м";
  top.color = "черный мрамор (26мм)";
  top.price = 6000.0f;
  top.tail.fullName = "Столешница 2,2 м";
  return list;
}

void BM_TrellhavenReadySetWith12KitItemsOver3000KitRows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("TrellhavenНабор")->AddComponent<TrellhavenRouter2>();
  const TrellhavenParser2 list = SetList();
  router->Read(list.ToJson().dump());
  const PartsDictionary set{{"Модульная система2", "Кухня Бренна"},
                            {"Цвет", "Белый"},
                            {"Размер", "2,2"},
                            {"Фасад верх", "Белый"},
                            {"Фасад нижний", "Белый"},
                            {"СтолешницаНаКомплект", "2,2"},
                            {"AdditionalParts_Столешницы", "Столешница 27 мм|1"}};
  float price = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        router->ClearExportModulesData();
        price = router->GetModulePrice(set);
        benchmark::DoNotOptimize(price);
      },
      [&] {
        // The bare floor: the kit rows scanned once for each kit the set names.
        std::size_t found = 0;
        for (const char* side : {"2,2 верх", "2,2 низ"})
          for (std::size_t r = 0; r < list.prints.size(); ++r) {
            const TrellhavenFacade& row = list.prints[r];
            if (*row.moduleName == side && *row.facadeName == "бренна" && *row.color == "белый") {
              found += r;
              break;
            }
          }
        benchmark::DoNotOptimize(found);
      });
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
  if (price != 8010.0f + (8011.0f + 50000.0f) + 6000.0f) state.SkipWithError("the set was not priced whole");
}
BENCHMARK(BM_TrellhavenReadySetWith12KitItemsOver3000KitRows)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// A router with a row for each kind of the room's pieces: the Lumo collection's items alone.
TrellhavenRouter2* RoomRouter() {
  TrellhavenParser2 list;
  for (int k = 0; k < kKinds; ++k) {
    TrellhavenLumoCollection& row = list.lumoCollection.emplace_back();
    row.name = "тумба то-" + std::to_string(k);
    row.facade = "люмо";
    row.type = TrellhavenLumoCollectionType::ITEM;
    row.price = 4000.0f + static_cast<float>(k);
    row.tail.fullName = "Тумба ТО-" + std::to_string(k) + " Люмо";
    row.tail.vendorCode = "ТХ-" + std::to_string(7000 + k);
  }
  auto* router = engine::SceneObject::Create("TrellhavenКомната")->AddComponent<TrellhavenRouter2>();
  return router->Read(list.ToJson().dump()) ? router : nullptr;
}

void BM_TrellhavenExportPriceOf200Pieces(benchmark::State& state) {
  bench::FurnishedScene scene(kPieces, false, kKinds);
  TrellhavenRouter2* router = RoomRouter();
  if (!router) {
    state.SkipWithError("the list did not read");
    return;
  }
  for (std::size_t k = 0; k < scene.items.size(); ++k) {
    scene.items[k].name = "Тумба ТО-" + std::to_string(k) + " Люмо";
    scene.items[k].SetFurnitureCalculator(router);
  }
  auto* exporter = engine::SceneObject::Create("ExelExportTrellhaven")->AddComponent<ExelExportTrellhaven>();
  exporter->trellhavenRouter2 = router;
  exporter->roomTestGUI = scene.editor;
  bench::MeasureExportBesideRepricing(state, *exporter, scene);
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
  if (router->exportModulesData.size() != static_cast<std::size_t>(kKinds)) state.SkipWithError("a kind recorded no line");
}
BENCHMARK(BM_TrellhavenExportPriceOf200Pieces)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

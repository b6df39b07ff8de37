// The render lists' steady work: refilling the render panel from a 500-entry list that it already
// shows (what every 15 s refresh does), and updating the panorama panel the same way (its 60 s
// refresh), each against a bare fill of a dictionary keyed by the same ids; and the best quality
// and resolution pair a balance affords over 200 products against a bare scan of the same two
// groups for their dearest affordable entries.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "renders/orders/ProductService.h"
#include "renders/orders/RenderRecords.h"
#include "renders/panoramas/OctanePanoramaView.h"
#include "renders/panoramas/PanoramaResultEntry.h"
#include "renders/ui/OctaneRenderItem.h"
#include "renders/ui/OctaneRenderView.h"

namespace {

using namespace DuduverudIzeriv::OctaneNetwork;
using engine::SceneObject;

// The bare floor of both refills: a dictionary of the listed entries keyed by their ids.
template <class Entry>
void FillById(const std::vector<Entry>& entries) {
  // The values point into `entries`, so only the id strings are copied. Building, filling and
  // destroying the map all fall inside the caller's timed call. On a repeated id, emplace keeps
  // the first entry.
  std::unordered_map<std::string, const Entry*> byId;
  // Room for every entry up front keeps rehashing out of the floor.
  byId.reserve(entries.size());
  for (const Entry& e : entries) byId.emplace(e.id, &e);
  benchmark::DoNotOptimize(byId.size());
}

// An item template with the parts the lists' items find by name.
SceneObject& ItemTemplate(SceneObject& root) {
  // The item comes back active and without its list-item component; each caller adds its own
  // component and then deactivates it.
  SceneObject& item = engine::ui::CreateUIObject("Item", &root.GetTransform());
  engine::ui::CreateUIObject("Icon", &item.GetTransform()).AddComponent<engine::ui::RawImage>();
  SceneObject& titlePanel = engine::ui::CreateUIObject("TitlePanel", &item.GetTransform());
  engine::ui::CreateUIObject("Title", &titlePanel.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::CreateUIObject("Delete", &item.GetTransform());
  return item;
}

// Builds a panel by hand, fills it once untimed, then times repeated fills from the unchanged
// list, so each timed call meets the ids it already holds.
void BM_RefillRenderPanelOf500(benchmark::State& state) {
  engine::World world;
  SceneObject& root = engine::ui::CreateUIObject("Panel", nullptr);
  auto* view = root.AddComponent<OctaneRenderView>();
  SceneObject& list = engine::ui::CreateUIObject("List", &root.GetTransform());
  // Both container fields point at the one list, while the template hangs from the root, outside
  // that list.
  view->container = engine::ui::RectTransform::Of(list);
  view->_currentContainer = view->container;
  SceneObject& item = ItemTemplate(root);
  view->octaneRenderItem = item.AddComponent<OctaneRenderItem>();
  item.SetActive(false);

  // 499 finished renders whose previews are loading, and one unfinished render.
  std::vector<RenderPreview> previews(500);
  for (int i = 0; i < 500; ++i) {
    RenderPreview& p = previews[i];
    // Adding 100000 keeps the number at six digits: entries 0 to 499 end in 100000 to 100499, so
    // ids are unique and all 26 characters long. That exceeds the usual small-string buffers, so
    // each key copied by the bare fill allocates.
    p.id = "6512f0c4a1b2c3d4e5f6" + std::to_string(100000 + i);
    p.name = "Рендер " + std::to_string(i);
    // Entry 0 is the unfinished one: its preview and full addresses are empty, though it still has
    // a view address.
    p.url = i == 0 ? "" : "https://renders.example/previews/" + p.id + ".jpg";
    p.renderUrl = i == 0 ? "" : "https://renders.example/full/" + p.id + ".png";
    p.viewUrl = "https://renders.example/view/" + p.id;
  }
  view->FillMyRenderes(&previews, {}, {}, {});
  // Must follow the first fill, which gives the view its items. The flag is set by hand on loaders
  // that have an address; the others keep their state.
  for (auto& held : view->_items)
    if (held->_iconLoader.Exists() && !held->_iconLoader->url.empty()) held->_iconLoader->textureIsLoading = true;

  bench::Samples refill, bare;
  std::size_t items = 0;
  for (auto _ : state) {
    refill.Time([&] {
      view->FillMyRenderes(&previews, {}, {}, {});
      items = view->_items.size();
    });
    // The bare fill runs in the same iteration, so slow spells of the machine touch both samples,
    // while the pause keeps it out of the benchmark's own time.
    state.PauseTiming();
    bare.Time([&] { FillById(previews); });
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["ms"] = refill.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = refill.Median() / bare.Median();
}
// The time column is in microseconds, but the `ms` and `bare_ms` counters are in milliseconds. The
// fixed count gives each median 300 samples.
BENCHMARK(BM_RefillRenderPanelOf500)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_UpdatePanoramaPanelOf500(benchmark::State& state) {
  using DuduverudIzeriv::PanoramaSystem::PanoramaResultEntry;
  engine::World world;
  SceneObject& root = engine::ui::CreateUIObject("Panel", nullptr);
  auto* view = root.AddComponent<OctanePanoramaView>();
  SceneObject& list = engine::ui::CreateUIObject("List", &root.GetTransform());
  view->container = engine::ui::RectTransform::Of(list);
  view->_currentContainer = view->container;
  SceneObject& item = ItemTemplate(root);
  view->template_ = item.AddComponent<OctanePanoramaItem>();
  item.SetActive(false);

  // 499 finished panoramas whose previews are loading, and one unfinished panorama.
  std::vector<PanoramaResultEntry> entries(500);
  for (int i = 0; i < 500; ++i) {
    PanoramaResultEntry& e = entries[i];
    e.id = "6512f0c4a1b2c3d4e5f6" + std::to_string(100000 + i);
    e.name = "Панорама " + std::to_string(i);
    e.url = i == 0 ? "" : "https://renders.example/previews/" + e.id + ".jpg";
    e.renderUrl = i == 0 ? "" : "https://renders.example/full/" + e.id + ".jpg";
    e.viewUrl = "https://renders.example/view/" + e.id;
  }
  // As with the render panel, this untimed update comes first so that the loop measures updates of
  // entries already held.
  view->UpdateMyPanoramas(entries);
  for (auto& held : view->_items)
    if (held->_iconLoader.Exists() && !held->_iconLoader->url.empty()) held->_iconLoader->textureIsLoading = true;

  bench::Samples update, bare;
  std::size_t items = 0;
  for (auto _ : state) {
    update.Time([&] {
      view->UpdateMyPanoramas(entries);
      items = view->_items.size();
    });
    state.PauseTiming();
    bare.Time([&] { FillById(entries); });
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["ms"] = update.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = update.Median() / bare.Median();
}
BENCHMARK(BM_UpdatePanoramaPanelOf500)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_BestAffordablePairOver200Products(benchmark::State& state) {
  using namespace ProductSystem;
  engine::World world;
  auto* service = SceneObject::Create("Products")->AddComponent<ProductService>();
  std::vector<Product> products;
  // Neighbouring even and odd indices form a pair with equal number and price: 100 and 101 both
  // get number 50 and price 260. Each group thus has 100 products, priced 10 to 505 in steps of 5.
  for (int i = 0; i < 200; ++i) {
    Product p;
    p.id = i;
    p.option = i % 2 ? ProductOption::RESOLUTION : ProductOption::QUALITY;
    p.name = (i % 2 ? "Разрешение " : "Качество ") + std::to_string(i / 2);
    p.value = std::to_string(i / 2);
    p.price = 10 + 5 * (i / 2);
    products.push_back(p);
  }
  // Has to precede the loop: the bare scan reads the service's own repository, not the local
  // vector.
  service->OnGetRequestSuccess(products);
  // Enough for the middle of both groups: the walk goes half way.
  const float balance = 2 * (10 + 5 * 50);

  bench::Samples best, bare;
  for (auto _ : state) {
    best.Time([&] {
      // A hundred calls per sample, since a single one is very short to time; the counters divide
      // this back out.
      for (int repeat = 0; repeat < 100; ++repeat) {
        auto pair = service->GetMaxQualityAndResolutionRender(balance, ProductCategory::RENDER);
        benchmark::DoNotOptimize(pair);
      }
    });
    state.PauseTiming();
    bare.Time([&] {
      for (int repeat = 0; repeat < 100; ++repeat) {
        const Product* q = nullptr;
        const Product* r = nullptr;
        for (const Product& p : service->productRepository.products) {
          // Each group gets half the balance: 520 / 2 = 260, and a price equal to the half still
          // passes, so the scan ends on products 100 and 101.
          if (p.category != ProductCategory::RENDER || p.price > balance / 2) continue;
          // A reference to the pointer, so the assignment below updates the chosen group's best.
          // Whatever is not QUALITY counts towards `r`.
          const Product*& dearest = p.option == ProductOption::QUALITY ? q : r;
          if (!dearest || p.price > dearest->price) dearest = &p;
        }
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(r);
      }
    });
    state.ResumeTiming();
  }
  // Milliseconds for 100 calls to microseconds for one: times 1000, divided by 100. A median of
  // 0.5 ms gives 5 us.
  state.counters["us_per_pair"] = best.Median() * 10;
  state.counters["bare_us"] = bare.Median() * 10;
  state.counters["ratio_to_bare"] = best.Median() / bare.Median();
}
BENCHMARK(BM_BestAffordablePairOver200Products)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

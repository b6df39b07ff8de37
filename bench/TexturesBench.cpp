// The local textures' first scan with every image decoded, filling the textures panel with 500
// tiles, the tiles' visibility pass, the pool of tile visuals, and writing a 20-texture cloud
// list, each beside its bare operation.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TextureItem.h"
#include "materials/textures/TexturesLocal.h"
#include "materials/textures/TexturesSaver.h"

namespace {

using namespace DuduverudIzeriv;

// Builds the PNG bytes of a square test picture. Red depends on the column and the seed, so
// pictures with different seeds differ: at x = 100 seed 1 gives 100/255 and seed 3 gives 300 % 255
// = 45, so 45/255. Green follows the row, and blue and alpha are constant.
std::vector<std::uint8_t> Png(int size, int seed) {
  engine::Texture2D image(size, size, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.SetPixel(x, y, engine::Color(static_cast<float>((x * seed) % 255) / 255, static_cast<float>(y % 255) / 255, 0.5f, 1));
  image.Apply();
  return image.EncodeToPNG();
}

void BM_FirstScanOf200ImagesDecoded(benchmark::State& state) {
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "textures-bench";
  // Leftovers of an interrupted run would be counted as extra textures, so the folder is emptied
  // before the 200 files go in.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Textures");
  std::vector<std::vector<std::uint8_t>> images;
  for (int i = 0; i < 200; ++i) {
    // The encoded bytes stay in memory as well as on disk, so the bare decode below reads no files
    // and the ratio also carries the scan's file access.
    images.push_back(Png(128, i + 1));
    engine::WriteFileAtomic(folder / "Textures" / ("t" + std::to_string(i) + ".png"),
                            std::string_view(reinterpret_cast<const char*>(images.back().data()), images.back().size()));
  }
  // The folder is set once the files are written and before a TexturesLocal exists, so the first
  // scan already finds them under "Textures".
  engine::Paths::SetPersistentDataPath(folder);
  bench::Samples scan, bare;
  for (auto _ : state) {
    // A new world for each iteration gives each scan a fresh TexturesLocal, so it is a first scan
    // again. Building and tearing down the world falls outside scan.Time, so it affects the
    // library's own time but not the "ms" counter.
    engine::World world;
    auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    auto* local = engine::SceneObject::Create("TexturesLocal")->AddComponent<TexturesLocal>();
    scan.Time([&] {
      CatalogTexture* catalog = local->UpdateTexturesFromFolder();
      // Asking for each texture's entry belongs to the timed work: listing the folder alone would
      // not be comparable with a floor that decodes 200 images.
      for (const MaterialTexture& t : catalog->GetSubcatalogByName("Текстуры")->textures)
        benchmark::DoNotOptimize(local->GetTextureEntry(t));
    });
    state.PauseTiming();
    // Runs while the library's clock is paused, so its time reaches the results through the
    // samples alone.
    bare.Time([&] {
      for (const auto& bytes : images) {
        engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
        benchmark::DoNotOptimize(texture->LoadImage(std::span(bytes.data(), bytes.size())));
        // Freed inside the timed region, so the floor is create, decode and destroy per image, and
        // the 200 decoded pictures are not held at once.
        engine::Object::DestroyImmediate(texture);
      }
    });
    (void)registry;
    state.ResumeTiming();
  }
  // The path is set through a static call and would outlast this benchmark, so it is reset before
  // its folder is removed.
  engine::Paths::SetPersistentDataPath({});
  std::filesystem::remove_all(folder);
  state.counters["ms"] = scan.Median();
  state.counters["bare_decode_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = scan.Median() / bare.Median();
}
BENCHMARK(BM_FirstScanOf200ImagesDecoded)->Unit(benchmark::kMillisecond)->Iterations(10);

// Refills one panel with the same 500 colours in each iteration. The floor makes 500 objects with
// just an image and a button under a separate root on the same canvas.
void BM_FillTextureItems500(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  TexturesItemsPanel& panel = CreateTexturesItemsPanel(canvas);
  panel.Show();
  SubcatalogTexture sub;
  sub.name = "Цвета";
  for (int i = 0; i < 500; ++i) {
    MaterialTexture t;
    t.name = "Цвет " + std::to_string(i);
    // Decimal digits are valid hex digits, so "#100000" to "#100499" are 500 distinct six-digit
    // colours.
    t.hexColor = "#" + std::to_string(100000 + i);
    sub.textures.push_back(t);
  }
  engine::SceneObject& bareRoot = engine::ui::CreateUIObject("Bare", &canvas.GetTransform());
  bench::Samples fill, bare;
  for (auto _ : state) {
    fill.Time([&] { panel.FillTextureItems(sub, "Цвета"); });
    state.PauseTiming();
    world.Step(1.0f / 60);  // the old tiles go
    bare.Time([&] {
      for (const MaterialTexture& t : sub.textures) {
        engine::SceneObject& tile = engine::ui::CreateUIObject(t.name, &bareRoot.GetTransform());
        tile.AddComponent<engine::ui::Image>()->SetColor(t.GetColorFromHex());
        tile.AddComponent<engine::ui::Button>();
      }
    });
    // Counts down so that the indexes still to come stay valid even if a child leaves the list at
    // once. The test before the decrement ends the loop after index 0 without the unsigned counter
    // wrapping, and skips it when there are no children.
    for (std::size_t i = bareRoot.GetTransform().GetChildCount(); i-- > 0;)
      engine::Object::Destroy(&bareRoot.GetTransform().GetChild(i)->GetSceneObject());
    // Lets the destroyed bare tiles go before the next iteration, so the scene does not grow from
    // one sample to the next.
    world.Step(1.0f / 60);
    state.ResumeTiming();
  }
  state.counters["ms"] = fill.Median();
  state.counters["bare_instancing_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = fill.Median() / bare.Median();
}
BENCHMARK(BM_FillTextureItems500)->Unit(benchmark::kMillisecond)->Iterations(20);

// A viewport of 400 × 400 and `count` colour tiles of 50 × 50, every other one inside it; the pool
// of visuals made from a template with a picture and a title.
struct TileField {
  // Creates scene objects, so a World must be alive first; both benchmarks that use the field
  // declare theirs before it.
  explicit TileField(int count) {
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    viewport = &engine::ui::CreateUIObject("Viewport", &canvas->GetTransform());
    auto* rect = engine::ui::RectTransform::Of(*viewport);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetAnchoredPosition({500, 500});
    rect->SetSizeDelta({400, 400});
    visualTemplate = &engine::ui::CreateUIObject("Visual", &canvas->GetTransform());
    auto* visual = visualTemplate->AddComponent<TextureItemPool>();
    visual->rawImage = visualTemplate->AddComponent<engine::ui::RawImage>();
    visual->title = engine::ui::CreateUIObject("Title", &visualTemplate->GetTransform()).AddComponent<engine::ui::Text>();
    // Switched off once its picture and title are wired, so the template itself is not shown as a
    // tile.
    visualTemplate->SetActive(false);
    pool = std::make_unique<TextureItemPoolList>(*visualTemplate, *canvas);
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& o = engine::ui::CreateUIObject("Tile", &viewport->GetTransform());
      auto* tileRect = engine::ui::RectTransform::Of(o);
      tileRect->SetAnchorMin({0.5f, 0.5f});
      tileRect->SetAnchorMax({0.5f, 0.5f});
      // Offsets run from the viewport's centre, which is 200 from each edge. Even tiles stay
      // within 75 across and 60 up or down; odd ones sit 900 up, far outside. Tile 8 lands at
      // (-50, 20) and is inside; tile 9 lands at (-25, 900) and is not.
      tileRect->SetAnchoredPosition({static_cast<float>(i % 7) * 25 - 75, i % 2 ? 900.0f : static_cast<float>(i % 13) * 10 - 60});
      tileRect->SetSizeDelta({50, 50});
      auto* item = o.AddComponent<TextureItem>();
      item->SetItem(engine::Color(0.5f, 0.4f, 0.3f, 1), "Цвет", nullptr, false, "Цвета");
      item->SetPool(pool.get(), rect);
      tiles.push_back(item);
    }
  }
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* viewport = nullptr;
  engine::SceneObject* visualTemplate = nullptr;
  // The field owns the pool; the tiles hold a plain pointer to it, and the other pointers refer to
  // scene objects that the field does not delete.
  std::unique_ptr<TextureItemPoolList> pool;
  std::vector<TextureItem*> tiles;
};

// No tile moves between iterations, so after the first pass the repeated check is measured rather
// than a stream of tiles entering and leaving.
void BM_VisibilityPassOf1000Tiles(benchmark::State& state) {
  engine::World world;
  TileField field(1000);
  // The bare floor: each tile's position taken into the viewport's space and tested against its
  // rectangle, as the pass does before it hands out or takes back visuals.
  auto* viewRect = engine::ui::RectTransform::Of(*field.viewport);
  std::vector<engine::Transform*> transforms;
  for (TextureItem* t : field.tiles) transforms.push_back(&t->GetTransform());
  std::size_t inside = 0;
  bench::MeasureBesideBare(
      state, [&] { for (TextureItem* t : field.tiles) t->UpdateVisibility(); },
      [&] {
        // Reset for each pass, so the counter holds one pass's count and not a sum over
        // iterations.
        inside = 0;
        const engine::Rect r = viewRect->GetRect();
        for (engine::Transform* t : transforms) {
          // GetRect is in the viewport's own space, so the world position must be converted before
          // the test. Just the tile's position point is tested, not its 50 × 50 area.
          const engine::Vector3 local = viewRect->GetTransform().InverseTransformPoint(t->GetPosition());
          inside += r.Contains({local.x, local.y});
        }
        benchmark::DoNotOptimize(inside);
      });
  // Counted by the bare test, not read from the tiles; with 1000 tiles laid out alternately it
  // comes to 500.
  state.counters["visible"] = static_cast<double>(inside);
}
BENCHMARK(BM_VisibilityPassOf1000Tiles)->Iterations(200);

void BM_PoolHandOutsAndReturnsOf500(benchmark::State& state) {
  engine::World world;
  // With no tiles in the field, the benchmark itself is the pool's sole user.
  TileField field(0);
  std::vector<TextureItemPool*> taken;
  taken.reserve(500);
  // Warmed up: the pool holds 500 visuals, so the timed hand-outs make none.
  for (int i = 0; i < 500; ++i) taken.push_back(field.pool->Get());
  for (TextureItemPool* v : taken) field.pool->Return(v);
  taken.clear();
  std::vector<engine::SceneObject*> bare;
  for (int i = 0; i < 500; ++i) {
    // The floor's objects are copies of the same template, so switching them on and off touches
    // the same components as a pooled visual has.
    bare.push_back(engine::SceneObject::Instantiate(*field.visualTemplate, &field.canvas->GetTransform()));
    bare.back()->SetActive(false);
  }
  bench::MeasureBesideBare(
      state,
      [&] {
        for (int i = 0; i < 500; ++i) taken.push_back(field.pool->Get());
        for (TextureItemPool* v : taken) field.pool->Return(v);
        taken.clear();
      },
      [&] {
        for (engine::SceneObject* o : bare) o->SetActive(true);
        for (engine::SceneObject* o : bare) o->SetActive(false);
      });
  // Shows whether the pool grew past the 500 visuals of the warm-up during the timed rounds.
  state.counters["made"] = static_cast<double>(field.pool->Size());
}
BENCHMARK(BM_PoolHandOutsAndReturnsOf500)->Iterations(200);

void BM_CloudListOf20Written(benchmark::State& state) {
  std::vector<TextureData> list(20);
  for (int i = 0; i < 20; ++i) {
    list[static_cast<std::size_t>(i)].name = "Текстура " + std::to_string(i);
    // Each payload is 200,000 copies of one letter, 'A' to 'T' over the 20 entries, about 4 MB in
    // total. Plain letters need no escaping in JSON, so the ratio reflects moving text rather than
    // rewriting it.
    list[static_cast<std::size_t>(i)].data = std::string(200000, static_cast<char>('A' + i % 26));
  }
  bench::Samples write, copy;
  for (auto _ : state) {
    write.Time([&] { benchmark::DoNotOptimize(TexturesListToJson(list)); });
    state.PauseTiming();
    copy.Time([&] {
      std::string all;
      // The floor joins name and data in a temporary and appends that to a string with no reserved
      // capacity, so it includes those extra copies and the regrowth.
      for (const TextureData& t : list) all += t.name + t.data;
      benchmark::DoNotOptimize(all.data());
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = write.Median();
  state.counters["copy_ms"] = copy.Median();
  state.counters["ratio_to_copy"] = write.Median() / copy.Median();
}
BENCHMARK(BM_CloudListOf20Written)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

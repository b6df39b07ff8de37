// Project storage: a 50 MB project written as a project file and read back (FileJsonSaver, the
// whole-file write and the strict reader) against a bare gzip and gunzip of the same text in
// memory; and the visibility checks of 500 project tiles against a loop over their points. Inputs
// are built before timing; each iteration times the bare operation beside it and the counters give
// the ratio of the medians.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "projects/FileJsonSaver.h"
#include "projects/RoomItem.h"

namespace {

// Appends whole records until the text has at least the asked number of bytes, so it overshoots by
// less than one record plus the closing brace. Needs bytes above 12, the length of the opening, so
// that at least one record is written.
std::string ProjectJson(std::size_t bytes) {
  std::string json = "{\"objects\":[";
  for (int i = 0; json.size() < bytes; ++i)
    json += "{\"dataType\":\"DuduverudIzeriv.Serialization.RoomObjectData\",\"name\":\"Стул " + std::to_string(i) +
            "\",\"position\":{\"x\":" + std::to_string(i % 97 * 0.01) + ",\"y\":0,\"z\":1.5}},";
  // Each record ends in a comma, so the last one is turned into the closing bracket of the array.
  json.back() = ']';
  return json + "}";
}

// Sorts its own copy, so the caller's samples keep their order. An even count gives the upper of
// the two middle values: 200 samples give index 100. No samples give 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ProjectFileWriteRead50MB(benchmark::State& state) {
  const std::string json = ProjectJson(std::size_t{50} << 20);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "project-storage-bench.qzx";
  std::vector<double> ours, bare;
  for (auto _ : state) {
    ours.push_back(bench::TimeMs([&] {
      // The same path serves each iteration, and the text read back goes into a new string, so its
      // growth is part of the measured time.
      DuduverudIzeriv::FileJsonSaver::SaveToFile(file.string(), json);
      std::string back;
      DuduverudIzeriv::FileJsonSaver::LoadFromFile(file.string(), back);
      benchmark::DoNotOptimize(back.size());
    }));
    bare.push_back(bench::TimeMs([&] {
      // compressBound is the worst case for this length, so one compress2 call has room enough.
      // size goes in as the capacity and comes out as the packed length, which uncompress needs
      // below.
      uLongf size = compressBound(static_cast<uLong>(json.size()));
      std::vector<Bytef> packed(size);
      compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(json.data()), static_cast<uLong>(json.size()),
                Z_DEFAULT_COMPRESSION);
      std::string back(json.size(), '\0');
      uLongf out = static_cast<uLongf>(back.size());
      uncompress(reinterpret_cast<Bytef*>(back.data()), &out, packed.data(), size);
      benchmark::DoNotOptimize(back.data());
    }));
  }
  std::filesystem::remove(file);
  state.counters["ms"] = Median(ours);
  state.counters["bare_gzip_ms"] = Median(bare);
  // The lower limit keeps the division defined if the bare median is 0.
  state.counters["ratio"] = Median(ours) / std::max(1e-6, Median(bare));
}
BENCHMARK(BM_ProjectFileWriteRead50MB)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_TileVisibility500(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& viewport = engine::ui::CreateUIObject("viewport", nullptr);
  auto* rect = engine::ui::RectTransform::Of(viewport);
  rect->SetSizeDelta({400, 800});
  std::vector<DuduverudIzeriv::RoomItem*> tiles;
  std::vector<engine::Vector2> points;
  // The tiles form a column from y = 400 down to -19560, 40 apart. In a height of 800 at most 21
  // of the points can lie, so the bare loop mostly meets points outside.
  for (int i = 0; i < 500; ++i) {
    engine::SceneObject& o = engine::ui::CreateUIObject("tile", &viewport.GetTransform());
    engine::ui::RectTransform::Of(o)->SetAnchoredPosition({0, -40.0f * i + 400});
    auto* tile = o.AddComponent<DuduverudIzeriv::RoomItem>();
    tile->rootRect = rect;
    tiles.push_back(tile);
    points.push_back({0, -40.0f * i + 400});
  }
  // One frame runs before timing, so what the new objects do in it stays out of the samples.
  world.Step(1.0f / 60);
  std::vector<double> ours, bare;
  for (auto _ : state) {
    int inside = 0, insideBare = 0;
    ours.push_back(bench::TimeMs([&] {
      for (auto* tile : tiles) inside += tile->WithinRect();
    }));
    const engine::Rect r = rect->GetRect();
    bare.push_back(bench::TimeMs([&] {
      for (const engine::Vector2& p : points) insideBare += r.Contains(p);
    }));
    benchmark::DoNotOptimize(inside + insideBare);
  }
  state.counters["ms"] = Median(ours);
  state.counters["bare_loop_ms"] = Median(bare);
  state.counters["ratio"] = Median(ours) / std::max(1e-9, Median(bare));
}
// The unit applies only to the framework's own time, which spans both halves of an iteration; the
// counters stay in milliseconds.
BENCHMARK(BM_TileVisibility500)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

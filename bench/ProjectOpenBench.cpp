// Reading a project's records: container → text → outer record → 30,000 inner records read from
// their `jsonData` texts, against the floor of the same bytes (raw inflate, then a bare simdjson
// parse of the outer text and of every inner text). No scene object is built here: the open into
// scene objects is ProjectRecordsBench's BM_OpenRoom. The input is built once, before any timing;
// each benchmark reports its ratio to the floor run beside each iteration.

#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <simdjson.h>

#include "core/base/OnlineUtils.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/detail/JsonExactReader.h"

namespace {

using DuduverudIzeriv::Network::OnlineUtils;

constexpr int kObjects = 30000;

struct RoomObject : engine::JsonRecord {
  std::string URL;
  std::string objId;
  std::string skinName;
  engine::Vector3 localPosition;
  engine::Quaternion localRotation;
  engine::Vector3 boxScale{1, 1, 1};
  int layer = 0;
  std::string usrId;
  engine::Vector3 currentRotation;
  std::string parentCoId;
  std::vector<std::string> materials;
  std::vector<engine::Color> colors;
  bool visible = true;
  float price = 0;
  std::string catalogPath;
  void Fields(engine::JsonFields& f) override {
    f("URL", URL);
    f("objId", objId);
    f("skinName", skinName);
    f("localPosition", localPosition);
    f("localRotation", localRotation);
    f("boxScale", boxScale);
    f("layer", layer);
    f("usrId", usrId);
    f("currentRotation", currentRotation);
    f("parentCoId", parentCoId);
    f("materials", materials);
    f("colors", colors);
    f("visible", visible);
    f("price", price);
    f("catalogPath", catalogPath);
  }
};

struct ObjectData : engine::JsonRecord {
  std::string dataType;
  std::string jsonData;
  void Fields(engine::JsonFields& f) override {
    f("dataType", dataType);
    f("jsonData", jsonData);
  }
};

struct AreaData : engine::JsonRecord {
  std::vector<ObjectData> objects;
  float height = 0, length = 0, width = 0;
  void Fields(engine::JsonFields& f) override {
    f("objects", objects);
    f("height", height);
    f("length", length);
    f("width", width);
  }
};

struct Input {
  std::string text;
  std::vector<std::uint8_t> container;
};

const Input& ProjectInput() {
  static const Input input = [] {
    AreaData area;
    area.height = 2.7f;
    area.length = 60;
    area.width = 40;
    for (int i = 0; i < kObjects; ++i) {
      RoomObject o;
      const float t = static_cast<float>(i);
      o.URL = "https://cdn.example.org/bundles/android/furniture_" + std::to_string(i % 700) + "_android";
      o.objId = std::to_string(10000000 + i) + "a1b2c3d4e5f6a7b8c9d0e1";
      o.skinName = "Шкаф распашной " + std::to_string(i % 700);
      o.localPosition = {t * 0.013f, 0.0f, -t * 0.007f};
      o.localRotation = engine::Quaternion(0.0f, 0.38268343f, 0.0f, 0.9238795f);
      o.boxScale = {0.6f + t * 1e-5f, 2.1f, 0.45f};
      o.layer = 9;
      o.usrId = "5f1e2d3c4b5a69788796a5b4";
      o.currentRotation = {0.0f, 45.0f, 0.0f};
      o.parentCoId = i % 3 ? "" : std::to_string(20000000 + i / 3) + "f0e1d2c3b4a59687";
      o.materials = {"Дуб сонома", "Белый глянец", "Хром матовый"};
      o.colors = {engine::Color(0.8f, 0.7f, 0.6f, 1.0f), engine::Color(1, 1, 1, 1)};
      o.price = 12345.5f + t;
      o.catalogPath = "Фабрика:Спальни:Шкафы:" + std::to_string(i % 700);
      ObjectData wrapper;
      wrapper.dataType = "DuduverudIzeriv.Serialization.RoomObjectData";
      wrapper.jsonData = engine::JsonUtility::ToJson(o);
      area.objects.push_back(std::move(wrapper));
    }
    Input in;
    in.text = engine::JsonUtility::ToJson(area);
    in.container = OnlineUtils::StrToGzipArray(in.text).value();
    return in;
  }();
  return input;
}

// The raw deflate stream inside the container: after the 10-byte gzip header, before the trailer.
std::span<const std::uint8_t> DeflateStream(const Input& in) {
  return std::span<const std::uint8_t>(in.container).subspan(10, in.container.size() - 18);
}

// The floor: inflate, then a bare simdjson parse of the outer text and of each inner text.
std::size_t Floor(const Input& in, libdeflate_decompressor* inflater, simdjson::dom::parser& outer,
                  simdjson::dom::parser& inner, std::string& payload) {
  const auto stream = DeflateStream(in);
  std::size_t produced = 0;
  libdeflate_deflate_decompress(inflater, stream.data(), stream.size(), payload.data(), payload.size(), &produced);
  // The text sits between the stream header with its string record and the end record; the
  // buffer has room after it, so nothing is copied.
  const std::size_t start = produced - in.text.size() - 1;
  const simdjson::dom::element root = outer.parse(payload.data() + start, in.text.size(), false).value();
  std::size_t fields = 0;
  const simdjson::dom::array objects = root["objects"].get_array().value();
  for (const simdjson::dom::element object : objects) {
    const std::string_view json = object["jsonData"].get_string().value();
    // Strings in simdjson's buffer are followed by more of the buffer, so they need no copy either.
    const simdjson::dom::object record = inner.parse(json.data(), json.size(), false).get_object().value();
    fields += record.size();
  }
  return fields;
}

// The floor's tools, made once, so that each floor run is as warm as the open it is set against.
struct FloorTools {
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  simdjson::dom::parser outer, inner;
  std::string payload = std::string(ProjectInput().text.size() + 256, '\0');
};

double FloorRunMs() {
  static FloorTools tools;
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(Floor(ProjectInput(), tools.inflater, tools.outer, tools.inner, tools.payload));
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs `open` per iteration, with a floor run beside each outside the timed part, and reports
// the best open as a ratio to the best floor. What `open` returns is freed after the clock
// stops: freeing the records is no part of opening.
template <class Open>
void Measure(benchmark::State& state, Open&& open) {
  const Input& in = ProjectInput();
  double best = 1e300, floor = FloorRunMs();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto result = open(in);
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(result);
    state.PauseTiming();
    result = {};
    floor = std::min(floor, FloorRunMs());
    state.ResumeTiming();
  }
  state.counters["floor_ms"] = floor;
  state.counters["x_floor"] = best / floor;
  state.counters["text_MB"] = static_cast<double>(in.text.size()) / 1e6;
  state.counters["container_MB"] = static_cast<double>(in.container.size()) / 1e6;
}

void BM_FloorInflateAndSimdjson(benchmark::State& state) {
  Measure(state, [](const Input&) { return FloorRunMs(); });
}
BENCHMARK(BM_FloorInflateAndSimdjson)->Unit(benchmark::kMillisecond);

struct Opened {
  std::string text;
  AreaData area;
  std::vector<RoomObject> objects;
};

template <class ReadRecord>
std::unique_ptr<Opened> ReadRecords(const Input& in, ReadRecord&& read) {
  auto opened = std::make_unique<Opened>();
  opened->text = OnlineUtils::StrFromGzipArray(in.container).value();
  read(opened->text, opened->area);
  opened->objects.resize(opened->area.objects.size());
  for (std::size_t i = 0; i < opened->objects.size(); ++i) read(opened->area.objects[i].jsonData, opened->objects[i]);
  return opened;
}

void BM_ReadProjectRecords(benchmark::State& state) {
  Measure(state, [](const Input& in) {
    return ReadRecords(in, [](const std::string& text, engine::JsonRecord& r) { engine::JsonUtility::FromJsonOverwrite(text, r); });
  });
}
BENCHMARK(BM_ReadProjectRecords)->Unit(benchmark::kMillisecond);

// The same read with the exact (nlohmann-json) reader, as the reader was before simdjson.
void BM_ReadProjectRecordsExactReader(benchmark::State& state) {
  Measure(state, [](const Input& in) {
    return ReadRecords(in, [](const std::string& text, engine::JsonRecord& r) { engine::detail::ReadRecordExact(text, r); });
  });
}
BENCHMARK(BM_ReadProjectRecordsExactReader)->Unit(benchmark::kMillisecond);

template <class F>
double RunMs(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadOuterRecord(benchmark::State& state) {
  const std::string& text = ProjectInput().text;
  simdjson::dom::parser parser;
  auto bareParse = [&] { benchmark::DoNotOptimize(parser.parse(text).value().is_object()); };
  double best = 1e300, bare = RunMs(bareParse);
  for (auto _ : state) {
    AreaData area;
    best = std::min(best, RunMs([&] { engine::JsonUtility::FromJsonOverwrite(text, area); }));
    benchmark::DoNotOptimize(area.objects.data());
    state.PauseTiming();
    area = {};
    bare = std::min(bare, RunMs(bareParse));
    state.ResumeTiming();
  }
  state.counters["simdjson_ms"] = bare;
  state.counters["x_simdjson"] = best / bare;
}
BENCHMARK(BM_ReadOuterRecord)->Unit(benchmark::kMillisecond);

// The 30,000 inner records alone, from their jsonData strings as the outer read leaves them.
void BM_ReadInnerRecords(benchmark::State& state) {
  const AreaData area = engine::JsonUtility::FromJson<AreaData>(ProjectInput().text);
  simdjson::dom::parser parser;
  auto bareParse = [&] {
    for (const ObjectData& o : area.objects) benchmark::DoNotOptimize(parser.parse(o.jsonData).value().is_object());
  };
  double best = 1e300, bare = RunMs(bareParse);
  for (auto _ : state) {
    std::vector<RoomObject> objects(area.objects.size());
    best = std::min(best, RunMs([&] {
      for (std::size_t i = 0; i < objects.size(); ++i) engine::JsonUtility::FromJsonOverwrite(area.objects[i].jsonData, objects[i]);
    }));
    benchmark::DoNotOptimize(objects.data());
    state.PauseTiming();
    objects = {};
    bare = std::min(bare, RunMs(bareParse));
    state.ResumeTiming();
  }
  state.counters["simdjson_ms"] = bare;
  state.counters["x_simdjson"] = best / bare;
}
BENCHMARK(BM_ReadInnerRecords)->Unit(benchmark::kMillisecond);

void BM_WriteProject(benchmark::State& state) {
  const std::string& text = ProjectInput().text;
  AreaData area = engine::JsonUtility::FromJson<AreaData>(text);
  for (auto _ : state) benchmark::DoNotOptimize(engine::JsonUtility::ToJson(area));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

}  // namespace

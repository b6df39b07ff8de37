// Smart-home device models: a placed device's copy of a catalog model (written and read back), the
// merge of a 1 MB sensors catalog into the registry, and a device request's query value put into
// a 2 KB query; each beside the bare work on the same text in the same run.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/model/sensors/SensorModelData.h"
#include "smarthome/model/sensors/SensorsModelManager.h"

namespace {

using namespace DuduverudIzeriv;

SensorModel::SensorFloatParam Channel(int i) {
  SensorModel::SensorFloatParam p;
  p.name = "Канал " + std::to_string(i);
  p.units = "%";
  p.groupName = "Группа " + std::to_string(i % 5);
  p.minValue = 0;
  p.maxValue = 100;
  p.step = 10;
  p.floatValue = static_cast<float>(i % 100) + 0.5f;
  p.httpRequest.url = "http://192.168.1.20/set?dev=" + std::to_string(i) + "&value=0";
  p.httpRequest.paramName = "value";
  return p;
}

SensorModel::ControlSensor RelayOf(int channels, const std::string& name) {
  SensorModel::ControlSensor relay;
  relay.name = name;
  relay.description = "Реле на " + std::to_string(channels) + " каналов";
  relay.price = 4990;
  relay.hubTag = "zigbee";
  for (int i = 0; i < channels; ++i) relay.values.push_back(Channel(i));
  return relay;
}

// A model of 50 parameters, copied as a placed device copies it: written, then read back.
void BM_CopyModelOf50Params(benchmark::State& state) {
  const SensorModel::ControlSensor relay = RelayOf(50, "Реле 50");
  const std::string text = relay.Serialize();
  std::size_t bytes = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        const std::unique_ptr<SensorModel::BaseSensor> copy = relay.Deserialize(relay.Serialize());
        benchmark::DoNotOptimize(copy.get());
      },
      [&] {
        // The bare work: the same text parsed into a document and written again.
        const std::string again = nlohmann::json::parse(text).dump();
        bytes = again.size();
        benchmark::DoNotOptimize(again.data());
      });
  state.counters["KB"] = static_cast<double>(bytes) / 1e3;
}
BENCHMARK(BM_CopyModelOf50Params)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A catalog file of about 1 MB: relays of 8 channels.
std::string CatalogOfAboutOneMegabyte() {
  SensorsModelConfig config;
  config.sensorModelData.name = "Большой каталог";
  for (int i = 0; config.ParseToJson().size() < 1000000; ++i)
    for (int k = 0; k < 20; ++k)
      config.sensorModelData.controlSensors.push_back(RelayOf(8, "Реле " + std::to_string(i * 20 + k)));
  return config.ParseToJson();
}

void BM_MergeOneMegabyteCatalog(benchmark::State& state) {
  const std::string text = CatalogOfAboutOneMegabyte();
  engine::World world;
  bench::Samples timed, nlohmannParse, simdjsonParse, recordRead;
  simdjson::dom::parser parser;
  std::size_t models = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::SceneObject* object = engine::SceneObject::Create("Registry");
    SensorsModelManager* registry = object->AddComponent<SensorsModelManager>();
    state.ResumeTiming();
    timed.Time([&] { benchmark::DoNotOptimize(registry->MergeSensors(text)); });
    state.PauseTiming();
    nlohmannParse.Time([&] { benchmark::DoNotOptimize(nlohmann::json::parse(text).size()); });
    simdjsonParse.Time([&] { benchmark::DoNotOptimize(parser.parse(text).error()); });
    // The engine's reader alone, into the catalog record: what the merge adds is the rest.
    recordRead.Time([&] {
      SensorModel::SensorModelData data;
      engine::JsonUtility::FromJsonOverwrite(text, data);
      benchmark::DoNotOptimize(data.controlSensors.size());
    });
    models = registry->Count();
    engine::Object::DestroyImmediate(object);
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["models"] = static_cast<double>(models);
  state.counters["ms"] = timed.Median();
  state.counters["nlohmann_parse_ms"] = nlohmannParse.Median();
  state.counters["x_nlohmann_parse"] = timed.Median() / nlohmannParse.Median();
  state.counters["simdjson_parse_ms"] = simdjsonParse.Median();
  state.counters["x_simdjson_parse"] = timed.Median() / simdjsonParse.Median();
  state.counters["record_read_ms"] = recordRead.Median();
  state.counters["x_record_read"] = timed.Median() / recordRead.Median();
}
BENCHMARK(BM_MergeOneMegabyteCatalog)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A 2 KB query of 100 pairs; the value goes into the last one.
void BM_SetRequestParamOn2KBQuery(benchmark::State& state) {
  std::string url = "http://192.168.1.20/api/set?";
  for (int i = 0; url.size() < 2048; ++i) url += (i ? "&" : "") + std::string("parameter") + std::to_string(i) + "=0000000";
  url += "&value=0";
  SmartHomeServerHttpRequest request;
  bench::MeasureBesideBare(
      state,
      [&] {
        request.url = url;
        request.SetRequestParam("value", "37.5");
        benchmark::DoNotOptimize(request.url.data());
      },
      [&] {
        // The bare work: the query split into its pairs and each pair at its "=".
        std::vector<std::pair<std::string_view, std::string_view>> pairs;
        const std::string_view whole(url);
        const std::string_view query = whole.substr(whole.find('?') + 1);
        for (std::size_t start = 0;;) {
          const std::size_t amp = query.find('&', start);
          const std::string_view pair = query.substr(start, amp == std::string_view::npos ? amp : amp - start);
          const std::size_t eq = pair.find('=');
          pairs.emplace_back(pair.substr(0, eq), eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
          if (amp == std::string_view::npos) break;
          start = amp + 1;
        }
        benchmark::DoNotOptimize(pairs.data());
      });
  state.counters["query_bytes"] = static_cast<double>(url.size());
}
BENCHMARK(BM_SetRequestParamOn2KBQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

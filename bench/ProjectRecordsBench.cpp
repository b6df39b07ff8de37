// Writing and opening a room of 2,000 room objects, 200 of them complex objects holding three
// members each, through the project-file container (and opening one of 30,000 room objects). Each step is timed on its own: the room
// record (records), its JSON text (JSON), the container (container) on the way out; inflating
// the container (container), reading the outer record (JSON), the inner records (records) and
// rebuilding the room's objects (scene) on the way in. The whole open is set against the floor of
// the same bytes: a raw libdeflate inflate and bare simdjson parses of the outer text and of every
// inner text. The rebuild reads its records on worker threads while it destroys and builds
// objects; the records step reads them in turn on one thread, for their cost alone. The scene is
// built once, before any timing. Between two opens a frame ends outside the timing, as it does in
// the program, so the objects the previous open destroyed are freed. Besides the wall-time ratio,
// `cpu_x_floor` sets the process CPU time of the open (its record readers included) against the
// floor's, which a loaded machine moves far less; `x_floor_best_round` and `x_floor_worst_round`
// give the spread of the single rounds' ratios. `*_faults_first` and `*_faults_later` count the
// new pages the kernel gave the process (every thread) in the container and scene steps, in the
// first round and at most in any later one: where a round's memory comes from moves its time.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"
#include <libdeflate.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sys/resource.h>
#include <memory>
#include <string>
#include <vector>

#include <simdjson.h>
#include <zlib.h>

#include "core/base/OnlineUtils.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/RoomManager.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/room/ComplexObject.h"

namespace {

using namespace DuduverudIzeriv;
using Network::OnlineUtils;

constexpr int kComplex = 200;
constexpr int kMembers = 3;

template <class F>
double RunMs(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// CPU time of the whole process (every thread, the open's record readers included), in ms: on a
// loaded machine wall times mostly measure waits for a core.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// New pages the kernel has given the process so far (minor faults, every thread).
double PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt);
}

struct Fixture {
  engine::World world;
  RoomManager* manager = nullptr;
  std::string text;
  std::vector<std::uint8_t> container;

  explicit Fixture(int plain) {
    engine::Log::SetStderr(false);
    manager = engine::SceneObject::Create("Room")->AddComponent<RoomManager>();
    manager->width = 40, manager->length = 50, manager->height = 3;
    manager->CreateRoom();
    RoomArea& room = *manager->Room();
    for (int i = 0; i < plain; ++i) {
      RoomObject* ro = room.CreateNewRoomObject(0.9f, 0.6f, 0.6f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
      ro->GetTransform().SetLocalPosition({0.5f + (i % 40), 0, 0.5f + (i / 40)});
      ro->url = "Models/furniture_" + std::to_string(i % 300);
    }
    for (int i = 0; i < kComplex; ++i) {
      ComplexObject* co = room.CreateNewComplexObject(20);
      co->GetTransform().SetLocalPosition({0.5f + (i % 40), 0, 40.5f + (i / 40)});
      co->url = "Models/kitchen_" + std::to_string(i % 20);
      for (int m = 0; m < kMembers; ++m) {
        RoomObject* member = room.CreateNewRoomObject(0.8f, 0.6f, 0.4f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
        member->GetTransform().SetLocalPosition({0.5f + (i % 40) + 0.3f * m, 0, 40.5f + (i / 40)});
        room.RemoveBoxObject(member);
        co->AttachRoomObject(member, false);
      }
    }
    text = engine::JsonUtility::ToJson(*manager->Serialize());
    container = OnlineUtils::StrToGzipArray(text).value();
  }
};

// The room with `plain` plain objects besides the complex ones and their members; one at a time.
Fixture& Scene(int plain = 1400) {
  static std::unique_ptr<Fixture> fixture;
  static int made = -1;
  if (made != plain) {
    fixture.reset();
    fixture = std::make_unique<Fixture>(plain);
    made = plain;
  }
  return *fixture;
}

struct FloorTools {
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  simdjson::dom::parser outer, inner, member;
  std::string payload;
};

// Raw inflate, then bare simdjson parses of the outer text and of each inner text (nested members
// included).
double FloorMs(const Fixture& f) {
  static FloorTools tools;
  if (tools.payload.size() < f.text.size() + 256) tools.payload.assign(f.text.size() + 256, '\0');
  return RunMs([&] {
    const auto stream = std::span<const std::uint8_t>(f.container).subspan(10, f.container.size() - 18);
    std::size_t produced = 0;
    libdeflate_deflate_decompress(tools.inflater, stream.data(), stream.size(), tools.payload.data(),
                                  tools.payload.size(), &produced);
    const std::size_t start = produced - f.text.size() - 1;
    const simdjson::dom::element root = tools.outer.parse(tools.payload.data() + start, f.text.size(), false).value();
    std::size_t fields = 0;
    const simdjson::dom::array objects = root["objects"].get_array().value();
    for (const simdjson::dom::element object : objects) {
      const std::string_view json = object["jsonData"].get_string().value();
      const simdjson::dom::object record = tools.inner.parse(json.data(), json.size(), false).get_object().value();
      fields += record.size();
      simdjson::dom::array members;
      if (record["innerObjects"].get_array().get(members) != simdjson::SUCCESS) continue;
      for (const simdjson::dom::element m : members) {
        const std::string_view mj = m["jsonData"].get_string().value();
        fields += tools.member.parse(mj.data(), mj.size(), false).get_object().value().size();
      }
    }
    benchmark::DoNotOptimize(fields);
  });
}

struct Steps {
  double records = 1e300, json = 1e300, container = 1e300;
};

// The floor of the save: a bare raw zlib deflate at level 6 of the same text (what the container
// step does besides its header and check sum), into a buffer made before.
double DeflateMs(const std::string& text) {
  static std::vector<Bytef> out;
  out.resize(compressBound(static_cast<uLong>(text.size())) + 64);
  return RunMs([&] {
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    deflateEnd(&z);
    benchmark::DoNotOptimize(out.data());
  });
}

// Each round writes the room once and runs the deflate floor once beside it, outside the timing;
// `x_deflate` sets the median save against the median floor, `x_deflate_best` the best of each.
void BM_WriteRoom(benchmark::State& state) {
  Fixture& f = Scene();
  Steps best;
  double whole = 1e300, floorBest = 1e300;
  std::vector<double> saves, floors;
  for (auto _ : state) {
    std::shared_ptr<Serialization::BoxAreaData> record;
    std::string text;
    std::optional<std::vector<std::uint8_t>> bytes;
    const double r = RunMs([&] { record = f.manager->Serialize(); });
    const double j = RunMs([&] { text = engine::JsonUtility::ToJson(*record); });
    const double c = RunMs([&] { bytes = OnlineUtils::StrToGzipArray(text); });
    benchmark::DoNotOptimize(bytes);
    best.records = std::min(best.records, r);
    best.json = std::min(best.json, j);
    best.container = std::min(best.container, c);
    whole = std::min(whole, r + j + c);
    saves.push_back(r + j + c);
    state.PauseTiming();
    floors.push_back(DeflateMs(f.text));
    floorBest = std::min(floorBest, floors.back());
    state.ResumeTiming();
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["records_ms"] = best.records;
  state.counters["json_ms"] = best.json;
  state.counters["container_ms"] = best.container;
  state.counters["whole_ms"] = whole;
  state.counters["deflate_ms"] = floorBest;
  state.counters["x_deflate"] = median(saves) / median(floors);
  state.counters["x_deflate_best"] = whole / floorBest;
  state.counters["text_MB"] = static_cast<double>(f.text.size()) / 1e6;
}
BENCHMARK(BM_WriteRoom)->Unit(benchmark::kMillisecond)->Iterations(9);

// The open is timed from the container bytes to the rebuilt room in one go; its steps are timed
// inside it. The records alone are read afterwards from a text of their own, so that pass warms
// nothing the open reads.
void BM_OpenRoom(benchmark::State& state) {
  Fixture& f = Scene(static_cast<int>(state.range(0)));
  bench::Samples container, json, records, scene, whole, floor, wholeCpu, floorCpu;
  // Each round's open against the floor measured beside it: a goal on the ratio holds for every
  // round, not only for the median.
  std::vector<double> rounds, containerFaults, sceneFaults;
  for (auto _ : state) {
    double c = 0, j = 0, s = 0, w = 0, cf = 0, sf = 0;
    const double cpuStart = ProcessCpuMs();
    w = RunMs([&] {
      std::string text;
      Serialization::RoomAreaData data;
      cf = PageFaults();
      c = RunMs([&] { text = OnlineUtils::StrFromGzipArray(f.container).value(); });
      cf = PageFaults() - cf;
      j = RunMs([&] { engine::JsonUtility::FromJsonOverwrite(text, data); });
      sf = PageFaults();
      s = RunMs([&] { f.manager->Room()->Deserialize(data); });
      sf = PageFaults() - sf;
    });
    containerFaults.push_back(cf);
    sceneFaults.push_back(sf);
    whole.Add(w);
    wholeCpu.Add(ProcessCpuMs() - cpuStart);
    container.Add(c);
    json.Add(j);
    scene.Add(s);
    state.PauseTiming();
    // In the program frames run between two opens (the open itself waits for frames), and the end
    // of a frame frees the objects the rebuild destroyed.
    f.world.Step(0);
    {
      Serialization::RoomAreaData data;
      engine::JsonUtility::FromJsonOverwrite(OnlineUtils::StrFromGzipArray(f.container).value(), data);
      // The inner records alone, as the area reads them while it rebuilds.
      records.Time([&] {
        for (const Serialization::ObjectData& od : data.objects) benchmark::DoNotOptimize(od.ToBoxObjectData());
      });
    }
    const double floorCpuStart = ProcessCpuMs();
    const double bare = FloorMs(f);
    floor.Add(bare);
    floorCpu.Add(ProcessCpuMs() - floorCpuStart);
    rounds.push_back(w / bare);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(state.range(0) + kComplex * (1 + kMembers));
  state.counters["container_ms"] = container.Median();
  state.counters["json_ms"] = json.Median();
  state.counters["records_ms"] = records.Median();
  state.counters["scene_ms"] = scene.Median();
  state.counters["whole_ms"] = whole.Median();
  state.counters["floor_ms"] = floor.Median();
  state.counters["x_floor"] = whole.Median() / floor.Median();
  state.counters["x_floor_best_round"] = *std::min_element(rounds.begin(), rounds.end());
  state.counters["x_floor_worst_round"] = *std::max_element(rounds.begin(), rounds.end());
  state.counters["cpu_x_floor"] = wholeCpu.Median() / floorCpu.Median();
  const auto later = [](const std::vector<double>& v) {
    return v.size() > 1 ? *std::max_element(v.begin() + 1, v.end()) : 0.0;
  };
  state.counters["container_faults_first"] = containerFaults.front();
  state.counters["container_faults_later"] = later(containerFaults);
  state.counters["scene_faults_first"] = sceneFaults.front();
  state.counters["scene_faults_later"] = later(sceneFaults);
  state.counters["x_floor_without_scene"] = (container.Median() + json.Median() + records.Median()) / floor.Median();
}
BENCHMARK(BM_OpenRoom)->Arg(1400)->Arg(29200)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

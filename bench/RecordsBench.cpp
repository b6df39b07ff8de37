// Reading the records of a 2,000-object room from its project file with the records library alone
// (no world, no scene object): container → text → room record → every object's record and every
// complex object's member records, against the floor of the same bytes run beside each iteration
// (raw libdeflate inflate, then bare simdjson parses of the outer text and of every inner text).
// The input is built once with the records themselves, before any timing.

#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <simdjson.h>

#include "bench/BenchTiming.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ProjectPayload.h"
#include "scene/records/RoomAreaData.h"

namespace {

using namespace DuduverudIzeriv::Serialization;

constexpr int kObjects = 2000;
constexpr int kComplex = 200;  // of them, each with three members

RoomObjectData Piece(int i) {
  RoomObjectData o;
  const float t = static_cast<float>(i);
  o.URL = "https://cdn.example.org/bundles/android/furniture_" + std::to_string(i % 700) + "_android";
  o.objId = std::to_string(10000000 + i) + "a1b2c3d4e5f6a7b8c9d0e1";
  o.skinName = "Шкаф распашной " + std::to_string(i % 700);
  o.localPosition = {t * 0.013f, 0.0f, -t * 0.007f};
  o.localRotation = engine::Quaternion(0.0f, 0.38268343f, 0.0f, 0.9238795f);
  o.boxScale = {0.6f + t * 1e-5f, 2.1f, 0.45f};
  o.layer = 16;
  o.currentRotation = {0.0f, 45.0f, 0.0f};
  o.parentCatalogId = "Фабрика:Спальни:Шкафы:" + std::to_string(i % 700);
  o.furnControllerData = FurnitureControllerData(true);
  o.furnControllerData.id = "Catalog.Wardrobes." + std::to_string(i % 700);
  o.furnControllerData.presetId = i % 5;
  o.furnControllerData.paramsData.emplace_back("power", "60");
  o.furnControllerData.usedMaterialsPressets.resize(2);
  o.furnControllerData.usedMaterialsPressets[0].name = "Дуб сонома";
  o.furnControllerData.usedMaterialsPressets[1].name = "Белый глянец";
  return o;
}

struct Input {
  std::vector<std::uint8_t> file;
  std::size_t textBytes = 0;
};

const Input& RoomFile() {
  static const Input input = [] {
    RoomAreaData room;
    room.width = 40;
    room.length = 60;
    room.height = 2.7f;
    room.wallMaterials.resize(4);
    for (int i = 0; i < kObjects - kComplex; ++i) room.objects.push_back(Piece(i).ToObjectData());
    for (int i = 0; i < kComplex; ++i) {
      ComplexObjectData co;
      static_cast<RoomObjectData&>(co) = Piece(kObjects + i);
      for (int m = 0; m < 3; ++m) co.innerObjects.push_back(Piece(kObjects * 2 + i * 3 + m).ToObjectData());
      co.kitcheData.serialized = true;
      room.objects.push_back(co.ToObjectData());
    }
    Input in;
    in.textBytes = WriteRoomPayload(room).size();
    in.file = WriteRoomProjectFile(room);
    return in;
  }();
  return input;
}

// What the records of the room come to: the room record and every object's and member's record.
struct Read {
  std::shared_ptr<RoomAreaData> room;
  std::vector<std::shared_ptr<BoxObjectData>> objects;
  std::vector<std::vector<std::shared_ptr<BoxObjectData>>> members;
};

std::unique_ptr<Read> ReadRoom(const Input& in, bool readAhead) {
  auto read = std::make_unique<Read>();
  read->room = ReadRoomProjectFile(in.file);
  read->objects = ReadObjectRecords(read->room->objects, readAhead);
  for (const auto& record : read->objects)
    if (auto* co = dynamic_cast<ComplexObjectData*>(record.get()))
      read->members.push_back(ReadObjectRecords(co->innerObjects, false));
  return read;
}

// The floor: inflate the container's deflate stream, then bare simdjson parses of the outer text,
// of each object's text and of each member's text.
struct Floor {
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  simdjson::dom::parser outer, inner, member;
  std::string payload;
  ~Floor() { libdeflate_free_decompressor(inflater); }

  std::size_t Run(const Input& in) {
    payload.resize(in.textBytes + 4096);
    const std::span<const std::uint8_t> stream = std::span(in.file).subspan(10, in.file.size() - 18);
    std::size_t produced = 0;
    if (libdeflate_deflate_decompress(inflater, stream.data(), stream.size(), payload.data(), payload.size(),
                                      &produced) != LIBDEFLATE_SUCCESS ||
        produced < in.textBytes + 1)
      return 0;
    // The text sits before the stream's end record; the buffer has room after it.
    const std::size_t start = produced - in.textBytes - 1;
    simdjson::dom::element root;
    if (outer.parse(payload.data() + start, in.textBytes, false).get(root) != simdjson::SUCCESS) return 0;
    std::size_t fields = 0;
    for (const simdjson::dom::element object : root["objects"].get_array().value()) {
      const std::string_view json = object["jsonData"].get_string().value();
      const simdjson::dom::object record = inner.parse(json.data(), json.size(), true).get_object().value();
      fields += record.size();
      simdjson::dom::array members;
      if (record["innerObjects"].get_array().get(members) != simdjson::SUCCESS) continue;
      for (const simdjson::dom::element m : members) {
        // The member texts lie in the object parser's string buffer, which leaves no padding after
        // the last of them: the parser reads each from its own padded copy.
        const std::string_view text = m["jsonData"].get_string().value();
        fields += member.parse(text.data(), text.size(), true).get_object().value().size();
      }
    }
    return fields;
  }
};

void Measure(benchmark::State& state, bool readAhead) {
  const Input& in = RoomFile();
  Floor floor;
  bench::Samples reads, floors;
  for (auto _ : state) {
    std::unique_ptr<Read> read;
    reads.Time([&] { read = ReadRoom(in, readAhead); });
    state.PauseTiming();
    if (read->objects.size() != static_cast<std::size_t>(kObjects) || read->members.size() != kComplex)
      state.SkipWithError("the room's records did not all read");
    read.reset();
    std::size_t fields = 0;
    floors.Time([&] { fields = floor.Run(in); });
    if (fields == 0) state.SkipWithError("the floor did not parse the room's text");
    state.ResumeTiming();
  }
  state.counters["read_ms"] = reads.Median();
  state.counters["floor_ms"] = floors.Median();
  state.counters["x_floor"] = reads.Median() / floors.Median();
  state.counters["file_MB"] = static_cast<double>(in.file.size()) / 1e6;
  state.counters["text_MB"] = static_cast<double>(in.textBytes) / 1e6;
}

// As the scene's open reads them: the objects' records on worker threads (RecordsReadAhead).
void BM_ReadRoomRecords2000(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_ReadRoomRecords2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on the calling thread alone.
void BM_ReadRoomRecords2000InTurn(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_ReadRoomRecords2000InTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

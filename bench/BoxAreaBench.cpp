// Box areas and the local project store: writing and reading an area of 2,000 objects with their
// nested (escaped) records against a bare JSON parse and dump of the same text, rebuilding the
// objects in the scene, and a settings-store save of a 5 MB project with its icon.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/box/BoxArea.h"
#include "scene/records/BoxAreaData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomObject.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace {

using namespace DuduverudIzeriv;

constexpr int kObjects = 2000;

// An area with 2,000 room objects placed apart, and its project text.
struct AreaFixture {
  engine::World world;
  BoxArea* area = nullptr;
  std::string json;

  AreaFixture() {
    engine::Log::SetStderr(false);
    area = engine::SceneObject::Create("Room")->AddComponent<BoxArea>();
    area->Init(3, 60, 60, nullptr, false, false);
    for (int i = 0; i < kObjects; ++i) {
      RoomObject* ro = area->CreateNewRoomObject();
      ro->GetTransform().SetLocalPosition(engine::Vector3(float(i % 50), 0.5f, float(i / 50)));
      ro->url = "https://content.example/bundles/item_" + std::to_string(i);
      ro->SetUserID("user-1");
    }
    json = engine::JsonUtility::ToJson(*area->Serialize());
  }
};

// Baseline: the general JSON reader and writer over the same text (outer level only).
void BM_Baseline_JsonParseAndDump(benchmark::State& state) {
  AreaFixture f;
  for (auto _ : state) {
    nlohmann::json parsed = engine::JsonParse(f.json);
    std::string text = engine::JsonDump(parsed);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.json.size()));
}
BENCHMARK(BM_Baseline_JsonParseAndDump)->Unit(benchmark::kMillisecond);

// Write: every object's record, wrapped with its type name and escaped, then the area text.
// Read: the area record and every wrapped record resolved and read into its own type.
void BM_WriteAndReadAreaRecords(benchmark::State& state) {
  AreaFixture f;
  for (auto _ : state) {
    std::string text = engine::JsonUtility::ToJson(*f.area->Serialize());
    const auto record = engine::JsonUtility::FromJson<Serialization::BoxAreaData>(text);
    int read = 0;
    for (const Serialization::ObjectData& od : record.objects) read += od.ToBoxObjectData() != nullptr;
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.json.size()));
}
BENCHMARK(BM_WriteAndReadAreaRecords)->Unit(benchmark::kMillisecond);

// The full open: the area's objects destroyed and made again from the text, ids included.
void BM_RestoreAreaObjects(benchmark::State& state) {
  AreaFixture f;
  const auto record = engine::JsonUtility::FromJson<Serialization::BoxAreaData>(f.json);
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.area->Deserialize(record));
    state.PauseTiming();
    f.world.Step(0.02f);  // frees the destroyed objects
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RestoreAreaObjects)->Unit(benchmark::kMillisecond);

// Baseline for the store: one bare settings write of the same 5 MB text.
struct StoreFixture {
  engine::World world;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "box-area-bench-store";
  std::string project;
  std::vector<std::uint8_t> icon;

  StoreFixture() {
    engine::Log::SetStderr(false);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Settings::SetStore(engine::SettingsStore::Open(dir / "settings.db"));
    project.assign(5u << 20, 'x');
    icon.assign(256u * 256u * 3u / 4u, 0x5a);  // about the size of a 256 × 256 PNG
  }
  ~StoreFixture() {
    engine::Settings::SetStore(nullptr);
    std::filesystem::remove_all(dir);
  }
};

void BM_Baseline_SettingsWrite5MB(benchmark::State& state) {
  StoreFixture f;
  for (auto _ : state) {
    engine::Settings::SetString("Plans_json_bench", f.project);
    engine::Settings::Save();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.project.size()));
}
BENCHMARK(BM_Baseline_SettingsWrite5MB)->Unit(benchmark::kMillisecond);

// A local save: JSON, name list, Base64 icon, flush and the event.
void BM_StoreSave5MBProjectWithIcon(benchmark::State& state) {
  StoreFixture f;
  PlayersPrefsJSONSaver plans("Plans", false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(plans.SaveAllData("bench", f.icon, f.project, false, false));
    state.PauseTiming();
    engine::ui::DialogManager::Instance().ClearToasts();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.project.size()));
}
BENCHMARK(BM_StoreSave5MBProjectWithIcon)->Unit(benchmark::kMillisecond);

}  // namespace

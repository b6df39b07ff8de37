// Reopening a furnished project until every model shows: the program's start scene on the demo
// factory's content with 50 pieces placed (bench/BenchFurnishedProgram.h), its project written as
// the program saves it and opened again through the room manager's own open. The open rebuilds the
// room's objects after the wait the restoration keeps (a frame, its end and one second), then the
// objects' models arrive; measured from that rebuild until every room object with a model address
// has its model under it, frame by frame at the program's frame time, the screen not drawn.
// `/0`: the models kept in memory from before (as after closing and reopening a project);
// `/1`: read again (their containers released before each open, so each bundle is read from its
// local copy). Beside each open, outside its timing, the floor: reading and parsing the same
// distinct bundles directly (`AssetBundle::LoadFromMemory` of the files' bytes, unloaded after).
// Counters: "frames" from the rebuild to the last model shown, "wait_frames" from the open to the
// rebuild, "ms" of the frames after the rebuild, "bare_ms" (medians), "models" distinct.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchFurnishedProgram.h"
#include "bench/BenchTiming.h"
#include "content/BundlesLoader.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/AssetBundle.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "scene/records/BoxAreaData.h"
#include "scene/room/RoomObject.h"

namespace {

using namespace DuduverudIzeriv;

constexpr int kPieces = 50;

bool EveryModelShows() {
  for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>())
    if (!ro->url.empty() && !ro->SkinTrs()) return false;
  return true;
}

// Milliseconds to read and parse the bundles of `urls` directly, each unloaded after.
double ReadBundlesMs(const std::vector<std::string>& urls) {
  BundlesLoader* loader = BundlesLoader::Instance();
  double ms = 0;
  for (const std::string& url : urls) {
    const std::string address = loader->GetBundleUrl(url);
    if (address.rfind("file://", 0) != 0) continue;
    ms += bench::TimeMs([&] {
      const auto text = engine::ReadRegularFile(address.substr(7), 1u << 30, nullptr);
      if (!text) return;
      const std::vector<std::uint8_t> bytes(text->begin(), text->end());
      if (engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(bytes, url)) bundle->Unload(true);
    });
  }
  return ms;
}

void BM_ReopenUntilEveryModelShows(benchmark::State& state) {
  const bool readAgain = state.range(0) != 0;
  bench::FurnishedProgram furnished(kPieces);
  if (!furnished.error.empty()) {
    state.SkipWithError(furnished.error.c_str());
    return;
  }
  testing_support::StartSceneFixture& program = *furnished.program;
  if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetHeadlessScreenEvery(1 << 30);
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  if (!plan) {
    state.SkipWithError("the program has no plan manager");
    return;
  }
  const std::string project = engine::JsonUtility::ToJson(*plan->Serialize());
  const std::set<std::string> distinct(furnished.urls.begin(), furnished.urls.end());
  const std::vector<std::string> models(distinct.begin(), distinct.end());
  bool rebuilt = false;
  plan->onDeserializeEnd += [&](RoomArea*, Serialization::RoomAreaData*) { rebuilt = true; };
  bench::Samples frames, waits, timed, bare;
  for (auto _ : state) {
    state.PauseTiming();
    if (readAgain)
      for (const std::string& url : models)
        BundlesLoader::Instance()->RemoveContainer(BundlesLoader::Instance()->FindContainer(url));
    rebuilt = false;
    plan->DeserializeFromJson(project);
    int wait = 0;
    while (!rebuilt && wait < 600) {
      program.Frames(1);
      ++wait;
    }
    state.ResumeTiming();
    int count = 0;
    timed.Time([&] {
      while (!EveryModelShows() && count < 3000) {
        program.Frames(1);
        ++count;
      }
    });
    state.PauseTiming();
    frames.Add(count);
    waits.Add(wait);
    bare.Add(ReadBundlesMs(models));
    program.Frames(2);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames.Median();
  state.counters["wait_frames"] = waits.Median();
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["models"] = static_cast<double>(models.size());
}
BENCHMARK(BM_ReopenUntilEveryModelShows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Opening a plan project file of about 100,000 walls through the program's own open: a grid of
// 223 × 223 rooms of 3 m (99,904 walls, 49,729 rooms) written as the program writes a project file,
// then read from the file and opened by the projects front (`RoomSaver::OnLoadFile`) in a scene
// of the plan manager, the frames stepped until the restoration has ended.
// Measured: the process's peak resident memory during the open above what it held before
// (`peak_MB`, Linux's peak resident size reset just before through /proc/self/clear_refs), the
// open's time (`ms`), and, in the same run, the floor: the same file read and parsed into a JSON
// tree alone (`bare_peak_MB`, `bare_ms`), with the ratios of the two. `walls` and `rooms` count
// what the open built; the benchmark fails when it is not the plan that was written.
// The argument is the grid's side: 223 for the 100,000 walls, 70 (9,940 walls) for a quick run.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchTiming.h"
#include "core/projects/IPlanProject.h"
#include "core/projects/RoomSaver.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "projects/FileJsonSaver.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

/* RESIDENT MEMORY */

// A field of /proc/self/status in kilobytes ("VmHWM", "VmRSS").
double StatusKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
  return 0;
}

// The resident size now, with the peak reset to it: what a step adds is its peak minus this.
double ResetPeakMb() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusKb("VmRSS") / 1024.0;
}
double PeakMb() { return StatusKb("VmHWM") / 1024.0; }

/* THE FILE */

// The project text of a k × k grid of 3 m rooms: 2k(k + 1) walls, every cell a room. The
// project's other records are written whole, as the program writes them; the floor's nodes,
// walls and rooms carry only what differs from a new one (the reader gives a wall side its
// default look), as a generated plan does: written whole, 100,000 walls would be some 450 MB of
// text, past what a project file may hold.
std::string GridPlanText(int k) {
  nlohmann::ordered_json outer = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(Serialization::PlanAreaData()));
  outer["schemeData"] = "@scheme@";
  std::string text = outer.dump();
  std::string scheme = R"({"height":2.7,"nodesD":[)";
  const auto id = [k](int x, int y) { return y * (k + 1) + x + 1; };
  for (int y = 0; y <= k; ++y)
    for (int x = 0; x <= k; ++x)
      scheme += (x + y ? "," : "") + std::string(R"({"iId":)") + std::to_string(id(x, y)) + R"(,"pos":{"x":)" +
                std::to_string(3 * x) + R"(,"y":)" + std::to_string(3 * y) + "}}";
  scheme += R"(],"walls":[)";
  int walls = 0;
  const auto wall = [&](int a, int b) {
    scheme += (walls ? "," : "") + std::string(R"({"n1":)") + std::to_string(a) + R"(,"n2":)" + std::to_string(b) +
              R"(,"width":0.1})";
    return walls++;
  };
  std::vector<int> horizontal, vertical;
  for (int y = 0; y <= k; ++y)
    for (int x = 0; x < k; ++x) horizontal.push_back(wall(id(x, y), id(x + 1, y)));
  for (int y = 0; y < k; ++y)
    for (int x = 0; x <= k; ++x) vertical.push_back(wall(id(x, y), id(x, y + 1)));
  scheme += R"(],"rooms":[)";
  for (int y = 0; y < k; ++y)
    for (int x = 0; x < k; ++x) {
      const auto at = [](const std::vector<int>& v, int i) { return std::to_string(v[static_cast<std::size_t>(i)]); };
      scheme += (x + y ? "," : "") + std::string(R"({"wallIds":[)") + at(horizontal, y * k + x) + "," +
                at(vertical, y * (k + 1) + x + 1) + "," + at(horizontal, (y + 1) * k + x) + "," +
                at(vertical, y * (k + 1) + x) + "]}";
    }
  scheme += "]}";
  const std::size_t mark = text.find(R"("@scheme@")");
  text.replace(mark, std::string_view(R"("@scheme@")").size(), scheme);
  return text;
}

/* THE SCENE */

class BenchPlanMode : public engine::Component, public IPlanProject {
 public:
  engine::Handle<PlanManager> plan;
  PlanManager* ModePlanManager() const override { return plan.Get(); }
  void LoadProject() override {}
  void StartNewProject() override {}
};

// The plan manager with its default room and the projects front over it, as the program has them.
struct OpenScene {
  engine::World world;
  PlanManager* plan = nullptr;
  ProjectSaver::RoomSaver* saver = nullptr;
  OpenScene() {
    plan = engine::SceneObject::Create("Plan")->AddComponent<PlanManager>();
    plan->height = 2.7f;
    auto* mode = engine::SceneObject::Create("Mode")->AddComponent<BenchPlanMode>();
    mode->plan = plan;
    saver = engine::SceneObject::Create("Saver")->AddComponent<ProjectSaver::RoomSaver>();
    saver->planProjectManager = mode;
    plan->CreateRoom();
    world.Step(0.02f);
  }
  std::size_t Walls() const {
    std::size_t n = 0;
    for (const auto& f : plan->Area()->Floors()) n += static_cast<std::size_t>(f->WallsCount());
    return n;
  }
  std::size_t Rooms() const {
    std::size_t n = 0;
    for (const auto& f : plan->Area()->Floors()) n += f->Rooms().size();
    return n;
  }
};

void BM_OpenPlanFileOfAHundredThousandWalls(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const int k = static_cast<int>(state.range(0));
  const std::size_t wallsWritten = static_cast<std::size_t>(2 * k * (k + 1));
  const std::size_t roomsWritten = static_cast<std::size_t>(k * k);
  const fs::path file = fs::temp_directory_path() / ("plan-file-open-bench-" + std::to_string(k) + ".qzx");
  {
    const std::string json = GridPlanText(k);
    FileJsonSaver::WriteProjectFile(file.string(), json);
    state.counters["text_MB"] = static_cast<double>(json.size()) / (1024.0 * 1024.0);
  }
  if (std::error_code ec; !fs::is_regular_file(file, ec)) {
    state.SkipWithError("the project file was not written");
    return;
  }
  double ms = 0, peak = 0, bareMs = 0, barePeak = 0;
  std::size_t walls = 0, rooms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      // The floor: the file read and parsed into a JSON tree, nothing built from it.
      const double before = ResetPeakMb();
      bareMs = bench::TimeMs([&] {
        std::string json;
        if (!FileJsonSaver::LoadFromFile(file.string(), json)) return;
        const nlohmann::json tree = nlohmann::json::parse(json);
        benchmark::DoNotOptimize(tree.size());
      });
      barePeak = PeakMb() - before;
    }
    OpenScene scene;
    const double before = ResetPeakMb();
    state.ResumeTiming();
    ms = bench::TimeMs([&] {
      std::string json;
      if (!FileJsonSaver::LoadFromFile(file.string(), json)) return;
      scene.saver->OnLoadFile(file.string(), json);
      json.clear();
      json.shrink_to_fit();
      // The restoration runs over frames: stepped until it has ended.
      for (int frame = 0; frame < 100000 && (frame < 3 || scene.plan->IsDeserializing()); ++frame)
        scene.world.Step(1.0f / 60.0f);
    });
    state.PauseTiming();
    peak = PeakMb() - before;
    walls = scene.Walls();
    rooms = scene.Rooms();
    state.ResumeTiming();
  }
  std::error_code ec;
  fs::remove(file, ec);
  if (walls != wallsWritten || rooms != roomsWritten)
    state.SkipWithError(("opened " + std::to_string(walls) + " walls and " + std::to_string(rooms) + " rooms").c_str());
  state.counters["ms"] = ms;
  state.counters["peak_MB"] = peak;
  state.counters["bare_ms"] = bareMs;
  state.counters["bare_peak_MB"] = barePeak;
  state.counters["ratio_to_bare"] = bareMs > 0 ? ms / bareMs : 0;
  state.counters["peak_ratio_to_bare"] = barePeak > 0 ? peak / barePeak : 0;
  state.counters["walls"] = static_cast<double>(walls);
  state.counters["rooms"] = static_cast<double>(rooms);
}
BENCHMARK(BM_OpenPlanFileOfAHundredThousandWalls)->Arg(70)->Arg(223)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

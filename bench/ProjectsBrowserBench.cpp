// Speed of the projects window: a browser of 500 tiles (250 local names, 250 cloud projects)
// merged again, sorted by name, filtered by a name and checked for visibility, against a bare
// stable sort of the 500 names and a loop over them; and the scan of a templates folder of 200
// files (100 project files with their pictures) against a bare listing of that folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "projects/PlanTemplates.h"
#include "projects/ProjectsWindowBuilder.h"
#include "projects/ProjectsWindowCotroller.h"
#include "projects/RoomManagerNetController.h"
#include "projects/RoomsListPanel.h"

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

namespace {

// Returns an existing, empty folder under the temp directory. Whatever an earlier run left under
// the same name is deleted first, which matters because the framework may call a benchmark
// function several times while it settles the iteration count.
fs::path ScratchFolder(const char* name) {
  const fs::path dir = fs::temp_directory_path() / (std::string("projects-bench-") + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void BM_BrowserOf500Tiles(benchmark::State& state) {
  const fs::path dir = ScratchFolder("browser");
  // Set before the world and the window exist, so they never start with another data folder.
  engine::Paths::SetPersistentDataPath(dir);
  engine::World world;
  engine::SceneObject* managers = engine::SceneObject::Create("managers");
  auto* cloud = managers->AddComponent<RoomManagerNetController>();
  ProjectsWindowCotroller& window = BuildProjectsWindow(*managers);
  world.Step(1.0f / 60);
  RoomsListPanel* list = window.roomsListPanel.Get();
  std::vector<std::string> local, all;
  for (int i = 0; i < 250; ++i) {
    // 7919 shares no factor with 1000, so the 250 numbers are all different and come out of order
    // (0, 919, 838), which gives the sort real work. The cloud names do the same with 104729 (0,
    // 729, 458).
    local.push_back("Проект " + std::to_string(i * 7919 % 1000));
    ProjectData p;
    p.id = i + 1;
    p.name = "Облако " + std::to_string(i * 104729 % 1000);
    cloud->projects.push_back(p);
  }
  all = local;
  for (const ProjectData& p : cloud->projects) all.push_back(p.name);
  cloud->lastTimeRequestProjects = 1e9f;
  window.ShowWindowWithRoomListPanel();
  // The list is filled once and a frame is run before timing, so the laps measure showing the
  // rooms again, not the first showing.
  list->ShowRooms(local, PlanManager::PlanSaver());
  world.Step(1.0f / 60);
  bench::MeasureBesideBare(
      state,
      [&] {
        list->ShowRooms(local, PlanManager::PlanSaver());
        list->SortByName();
        list->FilterByName("1");
        int inside = 0;
        for (RoomItem* r : list->Rooms()) inside += r->WithinRect() ? 1 : 0;
        benchmark::DoNotOptimize(inside);
      },
      [&] {
        // A fresh copy for each lap: sorting all in place would hand every later lap names already
        // in order. The copy counts towards the bare time.
        std::vector<std::string> names = all;
        std::stable_sort(names.begin(), names.end());
        int matching = 0;
        // Matches the digit anywhere in the name: 919 counts, 838 does not.
        for (const std::string& n : names) matching += n.find('1') != std::string::npos ? 1 : 0;
        benchmark::DoNotOptimize(matching);
      });
  // The path is a process-wide setting, so it is cleared before its folder goes and does not reach
  // the next benchmark.
  engine::Paths::SetPersistentDataPath({});
  fs::remove_all(dir);
}
BENCHMARK(BM_BrowserOf500Tiles)->Unit(benchmark::kMillisecond);

void BM_TemplatesFolderOf200Files(benchmark::State& state) {
  const fs::path dir = ScratchFolder("templates");
  // The files go into this subfolder, while the loader below is given its parent.
  const fs::path folder = dir / "Templates";
  fs::create_directories(folder);
  engine::Texture2D picture(64, 64);
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  // Blanks inside an empty array are valid JSON, so this is a plan without walls padded to 2012
  // bytes.
  const std::string json = R"({"walls":[)" + std::string(2000, ' ') + "]}";
  for (int i = 0; i < 100; ++i) {
    const std::string name = "Шаблон " + std::to_string(i);
    FileJsonSaver::SaveToFile((folder / (name + ".qzx")).string(), json);
    // The view carries an explicit length because PNG data contains zero bytes. Picture and
    // project share a stem and differ only in extension.
    engine::WriteFileAtomic(folder / (name + ".png"),
                            std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }
  engine::World world;
  auto* templates = engine::SceneObject::Create("templates")->AddComponent<PlanTemplates>();
  bench::MeasureBesideBare(
      state,
      [&] {
        // Emptied first, so no lap starts with the entries of the one before.
        templates->templates.clear();
        templates->LoadTemplatesFromFiles(dir.string());
        benchmark::DoNotOptimize(templates->templates.size());
      },
      [&] {
        std::vector<std::string> files;
        // Only the names are listed; none of the files is opened.
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().string());
        benchmark::DoNotOptimize(files.size());
      });
  fs::remove_all(dir);
}
BENCHMARK(BM_TemplatesFolderOf200Files)->Unit(benchmark::kMillisecond);

}  // namespace

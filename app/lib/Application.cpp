#include "app/lib/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "core/app/AssotiateFileExtensionUtils.h"
#include "core/app/FullscreenManager.h"
#include "core/app/FunctionalityManager.h"
#include "core/app/GlobalEventsDispatcher.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/ProgramConfigurationManager.h"
#include "core/app/ProjectManager.h"
#include "core/app/StartController.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace interior {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
std::atomic<bool> gStopRequested{false};

void OnSignal(int) { gStopRequested = true; }

const char* kUsage =
    "Usage: interior-designer [--frames N] [--data-dir DIR]\n"
    "  --frames N      run N frames without a window and exit\n"
    "  --data-dir DIR  keep settings, logs and projects in DIR\n";

// Builds the start scene. Managers add themselves here as the subsystems arrive.
void BuildStartScene(engine::World& world) {
  using namespace DuduverudIzeriv;
  world.GetActiveScene().SetName("Main");
  engine::SceneObject* managers = engine::SceneObject::Create("Managers");
  managers->AddComponent<GlobalEventsDispatcher>();
  managers->AddComponent<FullscreenManager>();
  managers->AddComponent<AssotiateFileExtensionUtils>();
  managers->AddComponent<FunctionalityManager>();
  managers->AddComponent<ProgramConfigurationManager>();
  auto* start = managers->AddComponent<StartController>();
  auto* plan = managers->AddComponent<PlanProjectManager>();
  plan->startController = start;
  managers->AddComponent<ProjectManager>()->planProjectManager = plan;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--frames") {
      auto v = value("--frames");
      if (!v) return std::nullopt;
      try {
        std::size_t used = 0;
        long long n = std::stoll(*v, &used);
        if (used != v->size() || n < 0) throw std::invalid_argument(*v);
        options.frames = n;
      } catch (const std::exception&) {
        error = "--frames needs a whole number of frames, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      auto v = value("--data-dir");
      if (!v) return std::nullopt;
      options.dataDir = *v;
    } else if (a.rfind("--", 0) == 0) {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      // A project file path on the command line is a desktop road, off in this build.
      engine::Log::Info("Ignoring command-line argument " + a);
    }
  }
  return options;
}

std::filesystem::path SettingsFilePath() { return engine::Paths::PersistentDataPath() / "settings.sqlite"; }

int RunApplication(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return RunApplication(args);
}

int RunApplication(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<Options> options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "interior-designer: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }

  if (!options->dataDir.empty()) engine::Paths::SetPersistentDataPath(options->dataDir);
  const std::filesystem::path data = engine::Paths::PersistentDataPath();
  if (!engine::Log::SetFile(data / "Logs" / "engine.log"))
    engine::Log::Warning("The log file could not be opened in " + data.string());
  engine::Settings::SetStore(engine::SettingsStore::Open(SettingsFilePath()));

  int exitCode = 0;
  {
    engine::World world;
    BuildStartScene(world);
    engine::Log::Info("Application started, data folder " + data.string());

    gStopRequested = false;
    auto previousInt = std::signal(SIGINT, OnSignal);
    auto previousTerm = std::signal(SIGTERM, OnSignal);
    if (options->frames) {
      for (long long i = 0; i < *options->frames && !world.QuitRequested() && !gStopRequested; ++i)
        world.Step(kFrameSeconds);
    } else {
      // No window yet: run in real time until a signal or a quit request.
      auto last = std::chrono::steady_clock::now();
      while (!world.QuitRequested() && !gStopRequested) {
        const auto now = std::chrono::steady_clock::now();
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + std::chrono::duration<float>(kFrameSeconds));
      }
    }
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    world.Quit();
    engine::Log::Info("Application finished after " + std::to_string(world.GetTimeState().frameCount) + " frames");
  }
  engine::Settings::Save();
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Log::SetFile({});
  return exitCode;
}

}  // namespace interior

/*
 * Turns the command line into an Options value and carries one run of the program from set-up to
 * exit code. RunApplication prepares the data folder, log, settings, certificates and content
 * root, then opens graphics, builds the start scene and enters one of four loops: render worker,
 * single render, counted frames or real time. All four advance through the step lambda and poll
 * the running lambda, which pumps the window and notices quit requests and signals. Set-up order
 * matters, since later stages read paths and settings put in place earlier. Scope guards reset the
 * content root, baking options and colour space on return.
 */
#include "app/lib/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "app/lib/ContentRoot.h"
#include "app/lib/InputScript.h"
#include "app/lib/RenderWorker.h"
#include "app/lib/ProgramState.h"
#include "app/lib/StartScene.h"
#include "app/lib/UiBoxesFile.h"
#include "core/app/PriceAndObjectsIntegrationTest.h"
#include "core/app/ProjectManager.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameCounterFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/Window.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/MaterialsInstaller.h"
#include "prices/ExelManager.h"
#include "prices/shops/ShopDeveloperActions.h"
#include "projects/BakingHttpServer.h"

namespace interior {

namespace {

// One frame's share of a second, about 0.0167. Counted and render runs pass it as the time step
// however long a frame really took, so 600 frames are 10 seconds of program time.
constexpr float kFrameSeconds = 1.0f / 60.0f;
std::atomic<bool> gStopRequested{false};

// A signal handler may do very little, so this one stores a flag and leaves the shutdown to the
// frame loop, which looks at the flag before its next frame.
void OnSignal(int) { gStopRequested = true; }

// Hands the window's close request to the mode switcher's quit question; false without one.
bool AskBeforeQuit() {
  if (!DuduverudIzeriv::ProjectManager::inst()) return false;
  DuduverudIzeriv::ProjectManager::OnWantsToQuit();
  return true;
}

// The window's size when it last closed; the window opens at it (cut to the display) or, the
// first time, fills the display's usable bounds.
constexpr const char* kWindowWidthKey = "WindowWidth";
constexpr const char* kWindowHeightKey = "WindowHeight";

// Printed to the standard output for --help and to the standard error after a bad option.
// ParseOptions does not read this text, so a new or changed option has to be edited in both
// places.
const char* kUsage =
    "Usage: interior-designer [--frames N] [--data-dir DIR] [--content DIR|URL] [--trust-ca FILE] [--headless]\n"
    "                         [--screenshot FILE]\n"
    "                         [--input FILE] [--self-test FACTORY] [--shop-action NAME]...\n"
    "                         [--color-space gamma|linear]\n"
    "                         [--bake-host PORT [--bake-peer-port PORT] [--bake-peer-root DIR]]\n"
    "                         [--bake-server URL] [--ui-boxes FILE] [--frame-counter FILE] [--picture-counter FILE]\n"
    "                         [--render FILE [--render-size WxH] [--render-quality N] [--render-panorama X,Y,Z]]\n"
    "                         [--render-worker] [PROJECT]\n"
    "  --frames N         run N frames and exit\n"
    "  --after-start      (tests) begin the frames and the input once the start loading screen\n"
    "                     has gone (a minute at most)\n"
    "  --content DIR|URL  take the catalogs, models, pictures and prices from the content tree in\n"
    "                     DIR (read directly) or from the content server at URL\n"
    "  --trust-ca FILE    trust the certificate authorities of the PEM file FILE besides the system's\n"
    "                     (a local server's own certificate); certificates are always checked\n"
    "  --data-dir DIR     keep settings, logs and projects in DIR\n"
    "  --headless         draw offscreen, without a window, even when a display is present\n"
    "  --screenshot FILE  after the frames (1 unless --frames is given), write what the window\n"
    "                     shows (the main camera's view and the interface) to FILE as PNG and exit\n"
    "  --input FILE       play the input of FILE, one \"[<frame>] <command> ...\" a line (move X Y,\n"
    "                     move-by DX DY, down B, up B, scroll N, drag B X0 Y0 X1 Y1 [STEPS],\n"
    "                     key-down K, key-up K, tap K..., hold K FRAMES, text TEXT, size W H,\n"
    "                     shot NAME, wait FRAMES | wait SECONDSs)\n"
    "  --bake-host PORT   be a baking host: take bake requests on 127.0.0.1:PORT (0: a free port)\n"
    "                     carrying the secret of $INTERIOR_BAKE_SECRET, and talk to the baking peer\n"
    "  --bake-peer-port PORT  the baking peer's UDP port on 127.0.0.1 (31000)\n"
    "  --bake-peer-root DIR   the folder the peer's assets folder must lie under\n"
    "  --bake-server URL  post this instance's bakes to the baking host at URL\n"
    "                     (http://127.0.0.1:8888/server/), with $INTERIOR_BAKE_SECRET\n"
    "  --ui-boxes FILE    whenever FILE is missing, write to it (as JSON) every control and text\n"
    "                     the interface draws, with its screen box in pixels from the top left\n"
    "  --frame-counter FILE  keep in FILE the number of frames finished so far (8 bytes, the\n"
    "                     machine's order, updated after every frame)\n"
    "  --picture-counter FILE  keep in FILE likewise the number of frames that drew the 3D view\n"
    "                     (the others showed the picture kept from the frame before)\n"
    "  --color-space gamma|linear  light in the gamma colour space (the default) or the linear one\n"
    "  --self-test FACTORY  (developer) test the prices and objects of FACTORY's catalog with the\n"
    "                     configurations in DATA/IntegrationTestConfigs/*.json, write the results to\n"
    "                     DATA/TestOuput/ and exit\n"
    "  --shop-action NAME (developer) once the catalogs' prices are in, run the developer action\n"
    "                     NAME of a web-page shop of the scene (KwemShop.TestPrice, KwemShop.SetKwemRouter,\n"
    "                     KwemShop.TestSendOrder, KwemShop.TextToJson, KwemShop.ConfigToJson,\n"
    "                     HalvorkastenShop.GetJsonPriceTest, HalvorkastenShop.TestPrice,\n"
    "                     HalvorkastenShop.TestParsing, NRXShop.TestLoadArticlesAndPrices,\n"
    "                     NRXShop.TestLoadArticlesAndPricesTask, NRXShop.TestLoadArticlesAndPricesWithToken);\n"
    "                     may be given more than once\n"
    "  --render FILE      draw PROJECT off screen, once its content has arrived, with shadows, ambient\n"
    "                     occlusion, anti-aliasing and the sky, from its saved camera, write the picture\n"
    "                     to FILE as PNG and exit (4: the project cannot be read, 5: it cannot be drawn)\n"
    "  --render-size WxH  the picture's size (1920x1080)\n"
    "  --render-quality N the render's quality, 0 (low) to 3 (very high); 0 by default\n"
    "  --render-panorama X,Y,Z  draw the whole sphere around the point X,Y,Z as an equirectangular\n"
    "                     picture (2:1) instead of the saved camera's view\n"
    "  --render-worker    stay running and draw the render orders read from the standard input, one\n"
    "                     JSON line each ({\"id\": ..., \"arguments\": [\"--render\", FILE, ..., PROJECT]}),\n"
    "                     each answered by a line \"render-worker: {...}\" on the standard output\n"
    "  PROJECT.qzx        open that project file once the program has started\n";

// The window when a display is present, else a headless context; null when neither works.
struct Graphics {
  // At most one of the two owners is filled. The context pointer borrows from that one, so it is
  // valid only while this struct keeps its owner alive.
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GraphicsContext> headless;
  engine::GraphicsContext* context = nullptr;
};

// Tries the window first and falls back to an offscreen context, both when there is no display and
// when the window fails to open. The settings store must be in place, because the window size is
// read from it. A null context is an accepted outcome: the caller then runs without a renderer.
Graphics OpenGraphics(bool wantHeadless) {
  Graphics g;
  std::string error;
  if (!wantHeadless) {
    if (engine::Window::DisplayAvailable()) {
      const int width = engine::Settings::GetInt(kWindowWidthKey, 0), height = engine::Settings::GetInt(kWindowHeightKey, 0);
      // The kept size counts only as a pair. With a width of 1280 stored and no height, both
      // arguments become 0, as on a first start.
      g.window = engine::Window::Open("Interior Designer", width > 0 && height > 0 ? width : 0,
                                      width > 0 && height > 0 ? height : 0, error);
      if (g.window) {
        g.context = g.window.get();
        return g;
      }
      engine::Log::Warning("No window (" + error + "), running headless");
    } else {
      engine::Log::Info("No display found, running headless");
    }
  }
  g.headless = engine::GraphicsContext::CreateHeadless(error);
  if (g.headless) {
    g.context = g.headless.get();
  } else {
    engine::Log::Error("No OpenGL context could be made (" + error + "); nothing is drawn");
  }
  return g;
}

// Renders the main camera at the current screen size and writes the PNG. A failure is logged and
// returned as false, which the callers turn into exit code 1. A null render is allowed; it means
// that no context could be made.
bool WriteScreenshot(engine::RenderSystem* render, const std::filesystem::path& file) {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!render || !camera) {
    engine::Log::Error(std::string("No screenshot: ") + (render ? "there is no main camera" : "nothing is drawn"));
    return false;
  }
  const std::vector<std::uint8_t> png =
      render->Screenshot(*camera, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight(), true);
  std::string error;
  if (png.empty() ||
      !engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error)) {
    engine::Log::Error("The screenshot could not be written to " + file.string() + (error.empty() ? "" : ": " + error));
    return false;
  }
  engine::Log::Info("Screenshot written to " + file.string());
  return true;
}

}  // namespace

// Walks the arguments once, left to right, and stops at the first bad one with error set.
// Repeating an option such as --frames keeps the last value, while shop actions and project files
// pile up in their order. Rules that tie options together are checked after the loop, as options
// may come in any order.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it again as an
    // option. Its form is not looked at: in "--screenshot --headless" the file name is
    // "--headless" and the headless option stays off.
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    // A value that may not be empty: `what` says what the option needs.
    auto given = [&](const char* name, const char* what) -> std::optional<std::string> {
      auto v = value(name);
      if (v && v->empty()) {
        error = std::string(name) + " needs " + what;
        return std::nullopt;
      }
      return v;
    };
    // Any result but zero means that the argument was handled as a render option, and a negative
    // one ends the parse. Zero lets the chain below try the other names.
    if (const int render = ParseRenderOrderOption(args, i, options.render, error); render != 0) {
      if (render < 0) return std::nullopt;
    } else if (a == "--render-worker") {
      options.renderWorker = true;
    } else if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--frames") {
      auto v = value("--frames");
      if (!v) return std::nullopt;
      try {
        std::size_t used = 0;
        // stoll stops at the first character it cannot use and reports how many it read. For
        // "12abc" used is 2 against a size of 5, so the value is refused instead of passing as 12.
        // Text without a number, or a number out of range, makes stoll throw, and the throw below
        // joins the same catch.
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
      // An empty value passes here and acts as if the option had been left out, because
      // RunApplication tests for an empty path.
      options.dataDir = *v;
    } else if (a == "--content") {
      auto v = given("--content", "a folder or an address");
      if (!v) return std::nullopt;
      options.content = *v;
    } else if (a == "--trust-ca") {
      auto v = given("--trust-ca", "a PEM file");
      if (!v) return std::nullopt;
      options.trustCa = *v;
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--after-start") {
      options.afterStart = true;
    } else if (a == "--color-space") {
      auto v = value("--color-space");
      if (!v) return std::nullopt;
      if (*v != "gamma" && *v != "linear") {
        error = "--color-space needs gamma or linear, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.linearColorSpace = *v == "linear";
    } else if (a == "--screenshot") {
      auto v = given("--screenshot", "a file name");
      if (!v) return std::nullopt;
      options.screenshot = *v;
    } else if (a == "--input") {
      auto v = given("--input", "a file name");
      if (!v) return std::nullopt;
      options.input = *v;
    } else if (a == "--ui-boxes") {
      auto v = given("--ui-boxes", "a file name");
      if (!v) return std::nullopt;
      options.uiBoxes = *v;
    } else if (a == "--frame-counter") {
      auto v = given("--frame-counter", "a file name");
      if (!v) return std::nullopt;
      options.frameCounter = *v;
    } else if (a == "--picture-counter") {
      auto v = given("--picture-counter", "a file name");
      if (!v) return std::nullopt;
      options.pictureCounter = *v;
    } else if (a == "--bake-host" || a == "--bake-peer-port") {
      auto v = value(a.c_str());
      if (!v) return std::nullopt;
      int port = -1;
      try {
        std::size_t used = 0;
        port = std::stoi(*v, &used);
        if (used != v->size()) port = -1;
      } catch (const std::exception&) {
        port = -1;
      }
      // Port 0 is accepted for --bake-host, where it asks for a free port, but not for the peer.
      // Unreadable values such as "80x" arrive here as -1 and share the message.
      if (port < 0 || port > 65535 || (a == "--bake-peer-port" && port == 0)) {
        error = a + " needs a port number, not \"" + *v + "\"";
        return std::nullopt;
      }
      if (a == "--bake-host")
        options.bakeHost = port;
      else
        options.bakePeerPort = port;
    } else if (a == "--bake-peer-root") {
      auto v = given("--bake-peer-root", "a folder");
      if (!v) return std::nullopt;
      options.bakePeerRoot = *v;
    } else if (a == "--bake-server") {
      auto v = value("--bake-server");
      if (!v) return std::nullopt;
      if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
        error = "--bake-server needs an http or https address, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.bakeServer = *v;
    } else if (a == "--self-test") {
      auto v = given("--self-test", "a factory name");
      if (!v) return std::nullopt;
      options.selfTest = *v;
    } else if (a == "--shop-action") {
      auto v = value("--shop-action");
      if (!v) return std::nullopt;
      if (!DuduverudIzeriv::ShopSystem::IsDeveloperAction(*v)) {
        error = "--shop-action needs the name of a shop's developer action, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.shopActions.push_back(*v);
    } else if (a.rfind("--", 0) == 0) {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      // A project file to open once the program has started.
      options.arguments.push_back(a);
    }
  }
  if (options.renderWorker && (options.render.Wanted() || !options.arguments.empty())) {
    error = "--render-worker takes its orders from the standard input, not --render or a project";
    return std::nullopt;
  }
  if (options.render.Wanted() && options.arguments.empty()) {
    error = "--render needs a project file to draw";
    return std::nullopt;
  }
  return options;
}

// Built from the data path at the moment of the call, so --data-dir has to be applied before
// anyone asks for this.
std::filesystem::path SettingsFilePath() { return engine::Paths::PersistentDataPath() / "settings.sqlite"; }

int RunApplication(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return RunApplication(args);
}

// Returns 0 after a normal end, 1 when a screenshot could not be written, 2 for bad options or
// unusable input, certificate or content paths, and 3 when the start scene could not be built.
// Render runs return their order's or worker's own code, or 5 after a signal.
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

  std::optional<InputScript> script;
  if (!options->input.empty()) {
    // 1 << 20 is 1,048,576 bytes, one mebibyte. A failed read leaves script empty just as a failed
    // parse does, so both end in the one message below.
    constexpr std::size_t kMaxScriptBytes = 1 << 20;
    const std::optional<std::string> text = engine::ReadRegularFile(options->input, kMaxScriptBytes, &error);
    if (text) script = InputScript::Parse(*text, error, options->input.parent_path());
    if (!script) {
      std::fprintf(stderr, "interior-designer: %s: %s\n", options->input.string().c_str(), error.c_str());
      return 2;
    }
  }

  // Has to come before the log, the clean-up and the settings, which all take their place from
  // this path.
  if (!options->dataDir.empty()) engine::Paths::SetPersistentDataPath(options->dataDir);
  const std::filesystem::path data = engine::Paths::PersistentDataPath();
  if (!engine::Log::SetFile(data / "Logs" / "engine.log"))
    engine::Log::Warning("The log file could not be opened in " + data.string());
  // Files whose write a crash cut off, wherever the program writes by itself.
  for (const std::filesystem::path& folder : {data, engine::Paths::TemporaryCachePath()})
    if (const std::size_t removed = engine::RemoveStaleAtomicWriteTemps(folder))
      engine::Log::Info("Removed " + std::to_string(removed) + " unfinished files in " + folder.string());
  // Opened once the data folder is fixed, since SettingsFilePath derives from it, and before
  // OpenGraphics, which reads the window size.
  engine::Settings::SetStore(engine::SettingsStore::Open(SettingsFilePath()));
  if (!options->trustCa.empty()) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(options->trustCa, code)) {
      std::fprintf(stderr, "interior-designer: the certificate file %s does not exist\n", options->trustCa.c_str());
      return 2;
    }
    engine::WebRequest::SetExtraTrustedCaFile(std::filesystem::absolute(options->trustCa, code).string());
  }
  if (!options->content.empty()) {
    std::string contentError;
    if (!ApplyContentRoot(options->content, contentError)) {
      std::fprintf(stderr, "interior-designer: %s\n", contentError.c_str());
      return 2;
    }
  }
  // A root this run applied is its own: back to none when the run ends.
  struct ContentRootOfTheRun {
    // False when --content was not given, and then a root set before this run is left alone.
    // Because the reset sits in a destructor, it happens on every return path below this point.
    bool applied;
    ~ContentRootOfTheRun() {
      if (applied) ResetContentRoot();
    }
  } contentRootOfTheRun{!options->content.empty()};

  // The baking settings the start scene reads; back to none when the run ends.
  struct BakingSettings {
    explicit BakingSettings(const Options& o) {
      DuduverudIzeriv::BakingOptions& b = DuduverudIzeriv::BakingOptions::Current();
      // Cleared first, because these options are shared by the whole process and fields such as
      // the port are set only when given. An earlier value would otherwise survive into this run.
      b = {};
      // What counts is whether the option was given, not its number: --bake-host 0 has a value and
      // makes this instance a host.
      b.host = o.bakeHost.has_value();
      if (o.bakeHost) b.port = *o.bakeHost;
      b.peerPort = o.bakePeerPort;
      std::error_code code;
      if (!o.bakePeerRoot.empty()) b.peerRoot = std::filesystem::absolute(o.bakePeerRoot, code).string();
      b.serverUrl = o.bakeServer;
      // getenv returns null for an unset variable, and the secret then keeps its cleared value.
      if (const char* secret = std::getenv("INTERIOR_BAKE_SECRET")) b.secret = secret;
    }
    ~BakingSettings() { DuduverudIzeriv::BakingOptions::Current() = {}; }
  } baking(*options);
  // The colour space is fixed for the run: the sun's preset is chosen by it as the scene starts.
  struct ColorSpaceSetting {
    explicit ColorSpaceSetting(bool linear) {
      engine::QualitySettings::SetActiveColorSpace(linear ? engine::ColorSpace::Linear : engine::ColorSpace::Gamma);
    }
    ~ColorSpaceSetting() { engine::QualitySettings::SetActiveColorSpace(engine::ColorSpace::Gamma); }
  } colorSpace(options->linearColorSpace);

  // A render-only run reads its project first: one that cannot be read ends the run before the start.
  std::unique_ptr<RenderOrderRun> renderOrder;
  // A render worker's first order opens as the command-line project does; it waits for it here.
  std::unique_ptr<RenderWorker> renderWorker;
  std::vector<std::string> arguments = options->arguments;
  if (options->renderWorker) {
    renderWorker = std::make_unique<RenderWorker>(std::cin, stdout);
    // Without a first order there is nothing to draw, and the run ends with 0 before any context
    // or scene is made. The store and the log file are let go here because this return skips the
    // closing lines of the function.
    if (!renderWorker->NextOrder()) {
      engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
      engine::Log::SetFile({});
      return 0;
    }
    arguments = {renderWorker->Current()->Project().string()};
  } else if (options->render.Wanted()) {
    renderOrder = std::make_unique<RenderOrderRun>(options->render, options->arguments.front());
    if (!renderOrder->CheckProject()) {
      engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
      engine::Log::SetFile({});
      return renderOrder->ExitCode();
    }
  }

  int exitCode = 0;
  {
    // This block bounds lifetimes. Its objects are destroyed in reverse order, so the renderer
    // goes before the world and the context it was built on, and all of them are gone before
    // ResetProgramState runs. A render order or a worker forces the headless context even when a
    // display is present.
    Graphics graphics = OpenGraphics(options->headless || renderOrder || renderWorker);
    engine::World world;
    std::unique_ptr<engine::RenderSystem> render;
    // Without a context render stays null and the run goes on: the world still steps, no pictures
    // are counted, and screenshots fail with a line in the log.
    if (graphics.context) {
      engine::Log::Info("Drawing with " + graphics.context->Describe() + (graphics.window ? "" : ", headless"));
      render = std::make_unique<engine::RenderSystem>(world, *graphics.context);
      // Nobody sees a headless screen: screenshots draw their own picture. Drawing it in software
      // every frame was nearly all the time of a scripted headless run.
      if (!graphics.window) render->SetHeadlessScreenEvery(engine::RenderSystem::kHeadlessScreenEvery);
    }
    if (graphics.window)
      engine::RenderSystem::SetScreenSize(graphics.window->Width(), graphics.window->Height());
    if (!BuildStartScene(world, arguments, error)) {
      std::fprintf(stderr, "interior-designer: the program could not start: %s\n", error.c_str());
      world.Quit();
      engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
      engine::Log::SetFile({});
      return 3;
    }
    // Headless runs draw what a window shows: the same light, shadows and effects.
    if (graphics.context) DuduverudIzeriv::ShowLightingEffects(world);
    engine::Log::Info("Application started, data folder " + data.string());
    if (!options->selfTest.empty()) {
      if (auto* selfTest = world.FindObjectOfType<DuduverudIzeriv::PriceAndObjectsIntegrationTest>(true))
        selfTest->LaunchWhenCatalogsLoaded(options->selfTest, true);
      else
        engine::Log::Error("The program has no self-test");
    }
    // The shops' developer actions wait for the catalogs' prices, as the shops themselves do.
    engine::Subscription shopActionsWhenPricesIn;
    if (!options->shopActions.empty()) {
      if (DuduverudIzeriv::ExelManager* manager = DuduverudIzeriv::ExelManager::Instance()) {
        // Shared, so that the callback can empty the list. On the first event the actions are
        // moved out before any of them runs, so a second event, or one raised by an action itself,
        // finds an empty list and repeats nothing.
        auto pending = std::make_shared<std::vector<std::string>>(options->shopActions);
        shopActionsWhenPricesIn = manager->onCatalogsPriceInited.Subscribe([pending, &world] {
          const std::vector<std::string> actions = std::move(*pending);
          pending->clear();
          for (const std::string& action : actions) DuduverudIzeriv::ShopSystem::RunDeveloperAction(world, action);
        });
      } else {
        engine::Log::Error("The program has no price manager: the shops' developer actions do not run");
      }
    }

    // A flag left from an earlier run in the same process would end this one at once. It is
    // cleared before the handlers go in, so a signal that they catch is not wiped out.
    gStopRequested = false;
    auto previousInt = std::signal(SIGINT, OnSignal);
    auto previousTerm = std::signal(SIGTERM, OnSignal);
    engine::InputState& input = engine::InputSystem::Instance().State();
    // Used as a loop condition, this does more than test: it also delivers the window's events, so
    // a loop that left it out would get no input and no close request. When the quit question is
    // asked, the frames keep going until the world itself is told to quit.
    auto running = [&] {
      if (graphics.window) {
        graphics.window->PumpEvents(input);
        // Closing the window goes through the program's quit question (the save before closing
        // with unsaved changes); without the mode switcher it closes at once.
        if (graphics.window->TakeCloseRequest() && !AskBeforeQuit()) world.Quit();
      }
      return !world.QuitRequested() && !gStopRequested;
    };
    std::optional<long long> frames = options->frames;
    // A screenshot needs a frame to show, so it implies --frames 1 when no number is given. An
    // explicit --frames 100 is kept.
    if (!frames && !options->screenshot.empty()) frames = 1;
    engine::InputDriver drive(input);
    long long frame = 0;
    std::filesystem::path uiBoxes = options->uiBoxes;
    // A counter file asked for and not kept is told in the log; the run goes on without it.
    auto openCounter = [](engine::FrameCounterFile& counter, const std::filesystem::path& path, const char* what) {
      if (path.empty()) return;
      std::string counterError;
      if (!counter.Open(path, counterError))
        engine::Log::Error(std::string("The ") + what + " could not be kept in " + path.string() + ": " + counterError);
    };
    engine::FrameCounterFile frameCounter, pictureCounter;
    openCounter(frameCounter, options->frameCounter, "frame counter");
    openCounter(pictureCounter, options->pictureCounter, "picture counter");
    long long pictures = 0;
    // One counted frame, shared by all the loops below. The input of frame n is sent before the
    // world steps and the shots of the same n are taken after it, so a shot shows what its frame's
    // input did. The number rises only after that, which makes the first frame 0.
    auto step = [&](float seconds) {
      if (script) script->Send(frame, drive);
      world.Step(seconds);
      // A headless run draws its screen every kHeadlessScreenEvery-th frame only.
      if (render && (graphics.window || render->FrameCount() % engine::RenderSystem::kHeadlessScreenEvery == 0) &&
          !render->LastFrameStats().reused)
        ++pictures;
      if (script)
        for (const std::filesystem::path& shot : script->ShotsAfter(frame))
          if (!WriteScreenshot(render.get(), shot)) exitCode = 1;
      // A file that cannot be written is told once, not every frame.
      if (!uiBoxes.empty() && !WriteUiBoxesWhenAsked(uiBoxes, world, frame, engine::Camera::GetScreenWidth(),
                                                     engine::Camera::GetScreenHeight()))
        uiBoxes.clear();
      ++frame;
      // A reader that sees the frame counted finds the frame's log lines written.
      engine::Log::Flush();
      // Stored before the frame count, so a reader that waits for the frame count to rise finds
      // that frame's picture count as well.
      pictureCounter.Set(pictures);
      frameCounter.Set(frame);
    };
    // The frames' info lines are written once a frame, each sink's in one write (see Log.h).
    engine::Log::SetBatching(true);
    if (renderWorker) {
      // As fast as the frames go while an order is drawn; between orders it waits for the next.
      while (running()) {
        step(kFrameSeconds);
        if (renderWorker->AfterFrame(world, render.get())) break;
      }
      exitCode = gStopRequested ? 5 : renderWorker->ExitCode();
    } else if (renderOrder) {
      // As fast as the frames go, until the picture is drawn or the run gives up.
      while (running()) {
        step(kFrameSeconds);
        if (renderOrder->AfterFrame(world, render.get())) break;
      }
      exitCode = gStopRequested ? 5 : renderOrder->ExitCode();
    } else if (frames) {
      if (options->afterStart) {
        // On a busy machine the start flow's downloads end after any fixed number of frames: the
        // counted frames begin once its loading screen has gone.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (running() && std::chrono::steady_clock::now() < deadline) {
          const engine::SceneObject* loading = engine::SceneObject::Find("LoadingView");
          // A view that cannot be found counts as gone, just as an inactive one does.
          if (!loading || !loading->ActiveInHierarchy()) break;
          // Steps the world directly instead of through the step lambda, so the frame number, the
          // counters and the script stay at their start. Frame 0 of the input is then the first
          // one after loading.
          world.Step(kFrameSeconds);
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
      }
      // The limit is tested before running, so no events are pumped after the last frame. With
      // --frames 0 nothing is stepped, and a requested screenshot is still attempted afterwards.
      for (long long i = 0; i < *frames && running(); ++i) step(kFrameSeconds);
    } else {
      // Real time until the window closes, a signal or a quit request.
      auto last = std::chrono::steady_clock::now();
      while (running()) {
        const auto now = std::chrono::steady_clock::now();
        // The step is the time between the starts of two passes, sleep included, so the world
        // keeps pace with the clock. The first pass comes right after last was taken and gets a
        // step close to zero.
        step(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + std::chrono::duration<float>(kFrameSeconds));
      }
    }
    engine::Log::SetBatching(false);
    // Puts back the handlers found before the loops, so that a later signal no longer ends up in a
    // flag that nothing polls.
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    // A zero size is not kept, in line with OpenGraphics, which uses a stored size only when both
    // numbers are positive.
    if (graphics.window && graphics.window->Width() > 0 && graphics.window->Height() > 0) {
      engine::Settings::SetInt(kWindowWidthKey, graphics.window->Width());
      engine::Settings::SetInt(kWindowHeightKey, graphics.window->Height());
    }
    // Taken while the world and the renderer still exist, and before the world is told to quit.
    if (!options->screenshot.empty() && !WriteScreenshot(render.get(), options->screenshot)) exitCode = 1;
    world.Quit();
    engine::Log::Info("Application finished after " + std::to_string(world.GetTimeState().frameCount) + " frames");
  }
  ResetProgramState();
  // Has to come before the in-memory store takes over, since the window size set above is still to
  // be saved to the settings file.
  engine::Settings::Save();
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  // Done last, so that messages logged by the steps above can still reach the file.
  engine::Log::SetFile({});
  return exitCode;
}

}  // namespace interior

#include "tests/person/PersonSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include <simdjson.h>
#include <stb_image.h>

#include "engine/core/SettingsStore.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace person {

namespace {

using Clock = std::chrono::steady_clock;
// How many times a wait's frames may take what they took at the start before the wait ends anyway.
constexpr double kFrameWaitMargin = 4;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool OnPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((std::filesystem::path(dir) / tool).c_str(), X_OK) == 0) return true;
  return false;
}

// The environment of a child on display `display`: the parent's, with the display named and no
// other way to a screen. An X tool (`tool`) goes without the libraries preloaded for the program
// under test (the test script preloads the GL driver, some 15 ms more for each of the hundreds of
// xdotool and import calls of a session).
std::vector<std::string> ChildEnvironment(const std::string& display, bool tool = false) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string entry(*e);
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || (tool && entry.rfind("LD_PRELOAD=", 0) == 0))
      continue;
    env.push_back(entry);
  }
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  return env;
}

// Starts `argv` with its output in the files (none: /dev/null); the process id or -1. Given a
// descriptor `io`, the child reads its input from it and writes its output to it instead.
int Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const std::filesystem::path& out, const std::filesystem::path& err, int io = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (io >= 0) {
    posix_spawn_file_actions_adddup2(&actions, io, 0);
    posix_spawn_file_actions_adddup2(&actions, io, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.empty() ? "/dev/null" : out.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, err.empty() ? "/dev/null" : err.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// The exit code of a finished process (128 + signal), or nothing while it runs.
std::optional<int> Reap(int pid, bool block) {
  int status = 0;
  const pid_t done = waitpid(pid, &status, block ? 0 : WNOHANG);
  if (done != pid) return std::nullopt;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Ends a process: SIGTERM, then SIGKILL after `grace`; its exit code.
int EndProcess(int pid, std::chrono::milliseconds grace) {
  if (pid <= 0) return -1;
  if (auto code = Reap(pid, false)) return *code;
  kill(pid, SIGTERM);
  const auto until = Clock::now() + grace;
  while (Clock::now() < until) {
    if (auto code = Reap(pid, false)) return *code;
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  return Reap(pid, true).value_or(-1);
}

// The boxes file is read many times a second, some hundred kilobytes each time: simdjson's reader
// takes a fraction of a millisecond for what the general JSON reader, instrumented by the
// sanitizers, took tens of milliseconds for.
using JsonElement = simdjson::dom::element;
using JsonObject = simdjson::dom::object;

Box BoxOf(simdjson::simdjson_result<JsonElement> j) {
  Box b;
  simdjson::dom::array a;
  if (j.get_array().get(a) || a.size() != 4) return b;
  double v[4] = {0, 0, 0, 0};
  std::size_t i = 0;
  for (JsonElement n : a)
    if (n.get_double().get(v[i++])) return b;
  const double x = v[0], y = v[1], w = v[2], h = v[3];
  // Whole pixels the element covers at least half of.
  b.x = static_cast<int>(std::lround(x));
  b.y = static_cast<int>(std::lround(y));
  b.w = static_cast<int>(std::lround(x + w)) - b.x;
  b.h = static_cast<int>(std::lround(y + h)) - b.y;
  return b;
}

std::string TextOf(JsonObject e, const char* key) {
  std::string_view v;
  return e[key].get_string().get(v) ? std::string() : std::string(v);
}

bool FlagOf(JsonObject e, const char* key) {
  bool v = false;
  return e[key].get_bool().get(v) ? false : v;
}

std::optional<UiBoxes> ParseBoxes(const std::string& text) {
  thread_local simdjson::dom::parser parser;
  JsonObject j;
  if (parser.parse(text).get_object().get(j)) return std::nullopt;
  UiBoxes boxes;
  std::int64_t frame = -1;
  boxes.frame = j["frame"].get_int64().get(frame) ? -1 : frame;
  simdjson::dom::array screen;
  if (!j["screen"].get_array().get(screen) && screen.size() == 2) {
    std::int64_t w = 0, h = 0;
    if (!screen.at(0).get_int64().get(w) && !screen.at(1).get_int64().get(h)) {
      boxes.screenWidth = static_cast<int>(w);
      boxes.screenHeight = static_cast<int>(h);
    }
  }
  simdjson::dom::array list;
  if (j["boxes"].get_array().get(list)) return boxes;
  boxes.boxes.reserve(list.size());
  for (JsonElement element : list) {
    JsonObject e;
    if (element.get_object().get(e)) continue;
    UiBox b;
    b.name = TextOf(e, "name");
    b.path = TextOf(e, "path");
    b.key = TextOf(e, "key");
    b.type = TextOf(e, "type");
    b.control = TextOf(e, "control");
    b.text = TextOf(e, "text");
    b.rect = BoxOf(e["rect"]);
    b.shown = BoxOf(e["shown"]);
    b.textBox = BoxOf(e["textBox"]);
    b.textShown = BoxOf(e["textShown"]);
    b.textCut = FlagOf(e, "textCut");
    b.interactable = FlagOf(e, "interactable");
    b.raycastTarget = FlagOf(e, "raycastTarget");
    std::int64_t order = 0;
    b.order = e["order"].get_int64().get(order) ? 0 : static_cast<int>(order);
    boxes.boxes.push_back(std::move(b));
  }
  return boxes;
}

// The demo factory's content, built once for the test program (or $PERSON_CONTENT).
struct Content {
  std::unique_ptr<testing_support::TempDir> dir;
  std::filesystem::path folder;
  Content() {
    if (const char* given = std::getenv("PERSON_CONTENT"); given && *given) {
      folder = given;
      return;
    }
    dir = std::make_unique<testing_support::TempDir>();
    const std::filesystem::path out = dir->Path() / "demo-content";
    const int pid = Spawn({ID_DEMO_FACTORY, "--out", out.string()}, ChildEnvironment(""), dir->Path() / "factory.log",
                          dir->Path() / "factory.log");
    if (pid > 0 && Reap(pid, true) == 0) folder = out;
  }
};

Content& SharedContent() {
  static Content content;
  return content;
}

// Where a session's time goes, by the kind of step, told when the session ends (the sessions of a
// test program run one after another).
enum Step { kStartStep, kFrameWaits, kBoxReads, kXdoSteps, kScreenshots, kPauses, kStepKinds };
struct StepTime {
  double seconds = 0;
  int count = 0;
};
StepTime gStepTimes[kStepKinds];

class TimedStep {
 public:
  explicit TimedStep(Step step) : step_(step), start_(Clock::now()) {}
  ~TimedStep() {
    gStepTimes[step_].seconds += std::chrono::duration<double>(Clock::now() - start_).count();
    ++gStepTimes[step_].count;
  }

 private:
  Step step_;
  Clock::time_point start_;
};

std::string StepTimes() {
  static const char* const kNames[kStepKinds] = {"start",   "frame waits", "box reads",
                                                 "xdotool steps", "screenshots", "pauses"};
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  for (int i = 0; i < kStepKinds; ++i)
    out << (i ? ", " : "") << gStepTimes[i].count << " " << kNames[i] << " " << gStepTimes[i].seconds << " s";
  return out.str();
}

}  // namespace

bool Box::Overlaps(const Box& o, int tolerance) const {
  if (Empty() || o.Empty()) return false;
  const int dx = std::min(Right(), o.Right()) - std::max(x, o.x);
  const int dy = std::min(Bottom(), o.Bottom()) - std::max(y, o.y);
  return dx > tolerance && dy > tolerance;
}

bool Box::Inside(const Box& o) const { return x >= o.x && y >= o.y && Right() <= o.Right() && Bottom() <= o.Bottom(); }

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

bool UiBox::Within(const UiBox& other) const {
  return key == other.key || key.rfind(other.key + "/", 0) == 0;
}

Box UiBox::Seen() const {
  if (!IsText() || textBox.Empty()) return shown;
  // The drawn lines, as far as the masks above let them show.
  Box b;
  b.x = std::max(textBox.x, shown.x);
  b.y = std::max(textBox.y, shown.y);
  b.w = std::min(textBox.Right(), shown.Right()) - b.x;
  b.h = std::min(textBox.Bottom(), shown.Bottom()) - b.y;
  if (b.w < 0) b.w = 0;
  if (b.h < 0) b.h = 0;
  return b;
}

Box UiBox::Drawn() const {
  if (!IsText() || textBox.Empty()) return shown;
  return textShown;
}

const UiBox* UiBoxes::FindText(const std::string& text, bool exact) const {
  for (const UiBox& b : boxes)
    if (b.IsText() && (exact ? b.text == text : b.text.find(text) != std::string::npos)) return &b;
  return nullptr;
}

const UiBox* UiBoxes::FindName(const std::string& name) const {
  for (const UiBox& b : boxes)
    if (b.name == name) return &b;
  return nullptr;
}

std::vector<const UiBox*> UiBoxes::Controls(bool interactableOnly) const {
  std::vector<const UiBox*> out;
  for (const UiBox& b : boxes)
    if (b.IsControl() && (!interactableOnly || b.interactable)) out.push_back(&b);
  return out;
}

std::vector<const UiBox*> UiBoxes::Texts() const {
  std::vector<const UiBox*> out;
  for (const UiBox& b : boxes)
    if (b.IsText()) out.push_back(&b);
  return out;
}

std::string Describe(const UiBox& b) {
  std::ostringstream out;
  out << b.type << (b.control.empty() ? "" : " " + b.control) << " '" << b.path << "'";
  if (b.IsText()) out << " \"" << b.text << "\"";
  out << " at " << b.Seen();
  return out.str();
}

std::vector<Overlap> Overlaps(const UiBoxes& boxes, int tolerance) {
  std::vector<Overlap> found;
  auto check = [&](const std::vector<const UiBox*>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        const UiBox& a = *list[i];
        const UiBox& b = *list[j];
        if (a.Within(b) || b.Within(a)) continue;
        if (a.Seen().Overlaps(b.Seen(), tolerance)) found.push_back({&a, &b});
      }
  };
  check(boxes.Controls(true));
  check(boxes.Texts());
  return found;
}

std::vector<Overlap> Covered(const UiBoxes& boxes, int tolerance) {
  std::vector<Overlap> found;
  std::vector<const UiBox*> covered = boxes.Controls(true);
  for (const UiBox* text : boxes.Texts()) covered.push_back(text);
  for (const UiBox* control : covered) {
    // The control a text belongs to: what else is drawn of it is its own.
    const UiBox* owner = control;
    for (const UiBox& b : boxes.boxes)
      if (b.IsControl() && control->Within(b) && b.key.size() < owner->key.size()) owner = &b;
    for (const UiBox& cover : boxes.boxes) {
      if (cover.order <= control->order || cover.IsText() || cover.Within(*owner) || control->Within(cover)) continue;
      if (control->Seen().Overlaps(cover.Seen(), tolerance)) found.push_back({control, &cover});
    }
  }
  return found;
}

UiBoxes Uncovered(const UiBoxes& boxes, int tolerance) {
  std::set<std::string> covered;
  for (const Overlap& o : Covered(boxes, tolerance)) covered.insert(o.a->key);
  UiBoxes out = boxes;
  out.boxes.clear();
  for (const UiBox& b : boxes.boxes)
    if (!covered.count(b.key)) out.boxes.push_back(b);
  return out;
}

std::vector<Overlap> OutOfPanel(const UiBoxes& boxes, int tolerance) {
  std::vector<Overlap> found;
  for (const UiBox* control : boxes.Controls(true)) {
    // The nearest image above it in the tree: the longest key that is a prefix of its own.
    const UiBox* panel = nullptr;
    for (const UiBox& b : boxes.boxes)
      if (b.type != "Text" && &b != control && control->Within(b) && (!panel || b.key.size() > panel->key.size()))
        panel = &b;
    if (!panel) continue;
    const Box c = control->Seen(), p = panel->Seen();
    if (c.x < p.x - tolerance || c.y < p.y - tolerance || c.Right() > p.Right() + tolerance ||
        c.Bottom() > p.Bottom() + tolerance)
      found.push_back({control, panel});
  }
  return found;
}

std::vector<const UiBox*> OutsideWindow(const UiBoxes& boxes, int width, int height) {
  const Box window{0, 0, width, height};
  std::vector<const UiBox*> out;
  for (const UiBox& b : boxes.boxes)
    if ((b.IsControl() || b.IsText()) && !b.Seen().Empty() && !b.Seen().Inside(window)) out.push_back(&b);
  return out;
}

PersonSession::PersonSession(SessionOptions options) : options_(std::move(options)) {
  for (StepTime& t : gStepTimes) t = {};
  char pattern[] = "/tmp/person-session-XXXXXX";
  if (const char* made = mkdtemp(pattern)) work_ = made;
  dataDir_ = options_.dataDir.empty() ? work_ / "data" : options_.dataDir;
  boxesFile_ = work_ / "boxes.json";
  counterFile_ = work_ / "frames";
  picturesFile_ = work_ / "pictures";
}

PersonSession::~PersonSession() {
  Stop(10s);
  StopScreen();
  counter_.Unmap();
  // Kept when the test failed, for the screenshots and the log.
  const bool failed = ::testing::UnitTest::GetInstance()->current_test_info() &&
                      ::testing::UnitTest::GetInstance()->current_test_info()->result()->Failed();
  std::error_code code;
  if (!work_.empty() && !failed && std::getenv("PERSON_KEEP") == nullptr) std::filesystem::remove_all(work_, code);
  if (failed) std::fprintf(stderr, "person session files kept in %s\n", work_.c_str());
  if (gStepTimes[kStartStep].count > 0) std::fprintf(stderr, "person session: %s\n", StepTimes().c_str());
}

std::string PersonSession::Unavailable() {
  for (const char* tool : {"Xvfb", "xdotool", "import"})
    if (!OnPath(tool)) return std::string(tool) + " is not installed (scripts/install-deps.sh installs it)";
  return {};
}

const std::filesystem::path& PersonSession::ContentDir() const { return SharedContent().folder; }

bool PersonSession::StartScreen(std::string& error) {
  // Display numbers far from the ones people use, spread by process so that parallel tests rarely
  // try the same one; a number whose lock is taken is passed over.
  int first = 300 + static_cast<int>(getpid() % 500);
  if (const char* given = std::getenv("PERSON_DISPLAY_FIRST"); given && *given) first = std::atoi(given);
  const std::string screen =
      std::to_string(options_.screenWidth) + "x" + std::to_string(options_.screenHeight) + "x24";
  for (int n = first; n < first + 40; ++n) {
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0) continue;
    // No key repeats: a key held across slow frames would type its letter many times.
    const int pid = Spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", screen, "-nolisten", "tcp", "-noreset",
                           "-ardelay", "600000", "-arinterval", "600000"},
                          ChildEnvironment("", true), {}, work_ / "xvfb.log");
    if (pid <= 0) {
      error = "Xvfb could not be started";
      return false;
    }
    const auto until = Clock::now() + 20s;
    bool up = false;
    while (Clock::now() < until) {
      if (Reap(pid, false)) break;  // another server took the number
      if (access(socket.c_str(), F_OK) == 0) {
        up = true;
        break;
      }
      std::this_thread::sleep_for(20ms);
    }
    if (!up) {
      EndProcess(pid, 2s);
      continue;
    }
    screenPid_ = pid;
    display_ = n;
    // The server answers once a client can talk to it; the pointer starts where it tells.
    for (auto until2 = Clock::now() + 20s; Clock::now() < until2; std::this_thread::sleep_for(50ms))
      if (const std::optional<std::string> at = RunTool({"xdotool", "getmouselocation", "--shell"})) {
        std::istringstream in(*at);
        std::string line;
        while (std::getline(in, line)) {
          if (line.rfind("X=", 0) == 0) pointerX_ = std::atoi(line.c_str() + 2);
          if (line.rfind("Y=", 0) == 0) pointerY_ = std::atoi(line.c_str() + 2);
        }
        return true;
      }
    error = "Xvfb on :" + std::to_string(n) + " does not answer";
    return false;
  }
  error = "no free X display number from :" + std::to_string(first);
  return false;
}

void PersonSession::StopScreen() {
  StopXdo();
  if (screenPid_ > 0) EndProcess(screenPid_, 5s);
  screenPid_ = -1;
}

std::optional<std::string> PersonSession::RunTool(const std::vector<std::string>& argv) const {
  const std::filesystem::path out = work_ / "tool.out";
  std::error_code code;
  std::filesystem::remove(out, code);
  const int pid = Spawn(argv, ChildEnvironment(Display(), true), out, work_ / "tool.err");
  if (pid <= 0) return std::nullopt;
  // Tools finish at once; one that hangs is ended.
  const auto until = Clock::now() + 30s;
  std::optional<int> status;
  while (!(status = Reap(pid, false)) && Clock::now() < until) std::this_thread::sleep_for(5ms);
  if (!status) status = EndProcess(pid, 1s);
  if (*status != 0) return std::nullopt;
  return ReadAll(out);
}

bool PersonSession::FindWindow(std::chrono::milliseconds timeout) {
  const auto until = Clock::now() + timeout;
  while (Clock::now() < until) {
    if (!Running()) return false;
    if (auto ids = RunTool({"xdotool", "search", "--onlyvisible", "--name", "^Interior Designer$"})) {
      std::istringstream in(*ids);
      std::string id;
      if (in >> id) {
        windowId_ = id;
        const Box w = Window();
        originX_ = w.x;
        originY_ = w.y;
        return true;
      }
    }
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

bool PersonSession::Start(std::string& error) {
  const TimedStep timed(kStartStep);
  if (work_.empty()) {
    error = "no working folder could be made";
    return false;
  }
  if (ContentDir().empty()) {
    error = "the demo content could not be built with " + std::string(ID_DEMO_FACTORY);
    return false;
  }
  if (!StartScreen(error)) return false;
  // Random tips come some twenty seconds after the start and stand over whatever lies low on the
  // right: a session begins with them switched off unless its test is about them. A stored choice
  // (a second start on the same folder) stays.
  {
    std::error_code made;
    std::filesystem::create_directories(dataDir_, made);
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dataDir_ / "settings.sqlite");
    if (store && !store->HasKey(kTipsSettingsKey)) store->SetInt(kTipsSettingsKey, options_.randomTips ? 1 : 0);
  }
  // A count of this run's own frames: the file of an earlier run goes first.
  counter_.Unmap();
  pictures_.Unmap();
  std::error_code removed;
  std::filesystem::remove(counterFile_, removed);
  std::filesystem::remove(picturesFile_, removed);
  std::vector<std::string> argv{ID_PROGRAM,         "--content",  ContentDir().string(), "--data-dir",
                                dataDir_.string(),  "--ui-boxes", boxesFile_.string(),   "--frame-counter",
                                counterFile_.string(), "--picture-counter", picturesFile_.string()};
  argv.insert(argv.end(), options_.args.begin(), options_.args.end());
  // The desktop files the program registers for its user go to the session's own folder.
  std::vector<std::string> env = ChildEnvironment(Display());
  std::erase_if(env, [](const std::string& e) { return e.rfind("XDG_DATA_HOME=", 0) == 0; });
  env.push_back("XDG_DATA_HOME=" + (work_ / "xdg-data").string());
  // No session opens a real browser: the desktop's handler the program runs for a link is a
  // stand-in, found first on the path, that writes down how it was called (OpenedLinks).
  {
    const std::filesystem::path bin = work_ / "bin";
    std::error_code made;
    std::filesystem::create_directories(bin, made);
    std::ofstream script(bin / "xdg-open", std::ios::trunc);
    script << "#!/bin/sh\n"
           << "{ printf '%s' \"$#\"; for a in \"$@\"; do printf '\\t%s' \"$a\"; done; printf '\\n'; } >> '"
           << (work_ / "opened-links.txt").string() << "'\n";
    script.close();
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all, made);
    auto path = std::find_if(env.begin(), env.end(), [](const std::string& e) { return e.rfind("PATH=", 0) == 0; });
    if (path == env.end())
      env.push_back("PATH=" + bin.string() + ":/usr/bin:/bin");
    else
      *path = "PATH=" + bin.string() + ":" + path->substr(5);
  }
  programPid_ = Spawn(argv, env, work_ / "stdout.txt", work_ / "stderr.txt");
  if (programPid_ <= 0) {
    error = "the program could not be started: " + std::string(ID_PROGRAM);
    return false;
  }
  const auto started = Clock::now();
  auto tail = [this] {
    const std::string log = Log();
    return "\n--- log tail ---\n" + log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
  };
  if (!FindWindow(options_.startTimeout)) {
    error = Running() ? "the program's window did not show" : "the program ended before its window showed";
    error += tail();
    return false;
  }
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(options_.startTimeout - (Clock::now() - started));
  const UiBoxes first = WaitForBoxes(
      [this](const UiBoxes& b) {
        return !b.Empty() && (options_.readyText.empty() || b.FindText(options_.readyText) != nullptr) &&
               (options_.loadingText.empty() || b.FindText(options_.loadingText) == nullptr);
      },
      std::max(left, std::chrono::milliseconds(1000)));
  if (first.Empty() || (!options_.readyText.empty() && !first.FindText(options_.readyText)) ||
      (!options_.loadingText.empty() && first.FindText(options_.loadingText))) {
    error = "the start screen did not show" +
            (options_.readyText.empty() ? std::string() : " \"" + options_.readyText + "\"") + tail();
    return false;
  }
  MeasureFrameRate();
  return true;
}

void PersonSession::MeasureFrameRate() {
  // Timed by the program's own count from the end of one frame to the end of another: over a
  // second, or fewer frames when they come quickly, and over at least one frame however long.
  const auto limit = Clock::now() + 30s;
  auto nextFrame = [&](long long after) {
    long long f = Frames();
    while (f == after && Running() && Clock::now() < limit) {
      std::this_thread::sleep_for(2ms);
      f = Frames();
    }
    return f;
  };
  const long long f0 = nextFrame(Frames());
  const auto t0 = Clock::now();
  if (f0 < 0) return;
  long long f = f0;
  while (Running() && Clock::now() < limit) {
    f = nextFrame(f);
    if (f - f0 >= 12 || (f > f0 && Clock::now() >= t0 + 1s)) break;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  if (f > f0) frameSeconds_ = std::clamp(seconds / static_cast<double>(f - f0), 0.005, 2.0);
}

bool PersonSession::Running() {
  if (programPid_ <= 0) return false;
  if (auto code = Reap(programPid_, false)) {
    exitCode_ = *code;
    programPid_ = -1;
    return false;
  }
  return true;
}

int PersonSession::Stop(std::chrono::milliseconds grace) {
  if (programPid_ > 0) {
    exitCode_ = EndProcess(programPid_, grace);
    programPid_ = -1;
  }
  return exitCode_;
}

void PersonSession::Wait(std::chrono::milliseconds time) {
  const TimedStep timed(kPauses);
  std::this_thread::sleep_for(time);
}

long long PersonSession::Frames() {
  if (!counter_.IsMapped() && !counter_.Map(counterFile_)) return -1;
  return counter_.Get();
}

long long PersonSession::Pictures() {
  if (!pictures_.IsMapped() && !pictures_.Map(picturesFile_)) return -1;
  return pictures_.Get();
}

void PersonSession::WaitFrames(int frames) {
  const TimedStep timed(kFrameWaits);
  frames = std::max(1, frames);
  const auto start = Clock::now();
  // At the latest after four times what that many frames took when the session started: the
  // frames are what is waited for, the bound only ends a wait on a program that stopped counting.
  // A machine whose load grows after the start makes the frames longer; a bound of their time at
  // the start ended waits early then, before the program had taken a click or a typed key.
  const auto bound =
      start + std::max<Clock::duration>(30ms, std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                                  kFrameWaitMargin * frameSeconds_ * frames)));
  const long long from = Running() ? Frames() : -1;
  if (from >= 0) {
    // The frame in progress may have taken its input before a step just sent: the frames counted
    // are the ones after it, each of which began after the step.
    const long long until = from + 1 + frames;
    while (Clock::now() < bound && Frames() < until && Running()) std::this_thread::sleep_for(2ms);
  }
  if (Clock::now() < start + 30ms) std::this_thread::sleep_for(start + 30ms - Clock::now());
  // A program that runs but does not count yet: the time alone. One that has ended draws no frames.
  if (from < 0 && Running() && Clock::now() < bound) std::this_thread::sleep_until(bound);
}

void PersonSession::Xdo(const std::vector<std::string>& args) const {
  const TimedStep timed(kXdoSteps);
  if (XdoByPipe(args)) return;
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  RunTool(argv);
}

bool PersonSession::XdoByPipe(const std::vector<std::string>& args) const {
  // The pointer and key steps only, each word plain (the pipe's lines are split at spaces; a typed
  // text goes to an xdotool of its own).
  static const std::set<std::string> kSteps{"mousemove", "mousedown", "mouseup", "click", "key", "keydown", "keyup"};
  if (display_ < 0 || args.empty() || !kSteps.count(args.front())) return false;
  for (const std::string& a : args)
    if (a.empty() || a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_+-") !=
                         std::string::npos)
      return false;
  if (xdoPid_ <= 0) {
    // One socket for both ways: a write to an xdotool that has ended fails (MSG_NOSIGNAL) instead
    // of ending the test with SIGPIPE.
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return false;
    const int pid = Spawn({"xdotool", "-"}, ChildEnvironment(Display(), true), {}, work_ / "tool.err", pair[1]);
    close(pair[1]);
    if (pid <= 0) {
      close(pair[0]);
      return false;
    }
    xdoPid_ = pid;
    xdoIn_ = xdoOut_ = pair[0];
    xdoRead_.clear();
  }
  // The step, then a question whose answer (a line "x:... y:...") comes once the step is done.
  std::string line;
  for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
  line += "\ngetmouselocation\n";
  std::string_view left(line);
  while (!left.empty()) {
    const ssize_t n = send(xdoIn_, left.data(), left.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      StopXdo();
      return false;  // not sent: the step goes to an xdotool of its own
    }
    left.remove_prefix(static_cast<std::size_t>(n));
  }
  // Steps finish at once; a move with --sync waits up to 15 s for the pointer. One that hangs
  // ends the session's xdotool, as a hanging xdotool of its own is ended.
  const auto until = Clock::now() + 30s;
  while (Clock::now() < until) {
    for (std::size_t end; (end = xdoRead_.find('\n')) != std::string::npos;) {
      const std::string answer = xdoRead_.substr(0, end);
      xdoRead_.erase(0, end + 1);
      if (answer.rfind("x:", 0) == 0) return true;
    }
    pollfd p{xdoOut_, POLLIN, 0};
    const int waitMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
    if (poll(&p, 1, std::max(1, waitMs)) <= 0) continue;
    char buffer[512];
    const ssize_t n = read(xdoOut_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // it ended on the step (a key name it does not know, say)
    xdoRead_.append(buffer, static_cast<std::size_t>(n));
  }
  StopXdo();
  return true;
}

void PersonSession::StopXdo() const {
  if (xdoIn_ >= 0) close(xdoIn_);
  xdoIn_ = xdoOut_ = -1;
  xdoRead_.clear();
  if (xdoPid_ > 0) EndProcess(xdoPid_, 2s);
  xdoPid_ = -1;
}

void PersonSession::MovePointer(int screenX, int screenY) {
  // xdotool's --sync waits until the pointer has left where it was, for 15 s at most: when it is
  // there already (a second click on the same button, a drag's step that rounds to the last one)
  // there is nothing to wait for.
  if (screenX == pointerX_ && screenY == pointerY_)
    Xdo({"mousemove", std::to_string(screenX), std::to_string(screenY)});
  else
    Xdo({"mousemove", "--sync", std::to_string(screenX), std::to_string(screenY)});
  pointerX_ = screenX;
  pointerY_ = screenY;
}

void PersonSession::Move(int x, int y) {
  MovePointer(originX_ + x, originY_ + y);
  WaitFrames(2);
}

void PersonSession::Press(int button) {
  Xdo({"mousedown", std::to_string(button)});
  WaitFrames(2);
}

void PersonSession::Release(int button) {
  Xdo({"mouseup", std::to_string(button)});
  WaitFrames(2);
}

void PersonSession::Click(int x, int y, int button) {
  Move(x, y);
  Press(button);
  Release(button);
}

void PersonSession::DoubleClick(int x, int y) {
  Move(x, y);
  Xdo({"click", "--repeat", "2", "--delay", "80", "1"});
  WaitFrames(2);
}

void PersonSession::Drag(int x0, int y0, int x1, int y1, int button, int steps) {
  Move(x0, y0);
  Press(button);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
    MovePointer(originX_ + x, originY_ + y);
    WaitFrames(1);
  }
  WaitFrames(1);
  Release(button);
}

void PersonSession::QuickDrag(int x0, int y0, int x1, int y1, int button, int steps) {
  Move(x0, y0);
  Xdo({"mousedown", std::to_string(button)});
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i)
    MovePointer(originX_ + x0 + (x1 - x0) * i / steps, originY_ + y0 + (y1 - y0) * i / steps);
  WaitFrames(2);
  Release(button);
}

void PersonSession::Scroll(int x, int y, int clicks) {
  Move(x, y);
  const std::string button = clicks > 0 ? "4" : "5";
  for (int i = 0; i < std::abs(clicks); ++i) {
    Xdo({"click", button});
    WaitFrames(1);
  }
  WaitFrames(1);
}

void PersonSession::Key(const std::string& keys) {
  Xdo({"keydown", keys});
  WaitFrames(2);
  Xdo({"keyup", keys});
  WaitFrames(2);
}

void PersonSession::KeyDown(const std::string& key) {
  Xdo({"keydown", key});
  WaitFrames(2);
}

void PersonSession::KeyUp(const std::string& key) {
  Xdo({"keyup", key});
  WaitFrames(2);
}

std::vector<std::string> PersonSession::TypeArguments(const std::string& text, int delayMs) {
  // "--" ends xdotool's options: a text that starts with "-" (a negative number) is typed, not
  // taken for an option and dropped.
  return {"type", "--delay", std::to_string(delayMs), "--", text};
}

void PersonSession::Type(const std::string& text) {
  // A key's press lasts half the delay: about a frame, short whatever the frame rate.
  const int delay = std::clamp(static_cast<int>(frameSeconds_ * 2000), 30, 300);
  Xdo(TypeArguments(text, delay));
  WaitFrames(2);
}

void PersonSession::TypeSlowly(const std::string& text, int delayMs) {
  Xdo(TypeArguments(text, delayMs));
  WaitFrames(2);
}

bool PersonSession::ClickText(const std::string& text, bool exact) {
  const UiBoxes boxes = Boxes();
  const UiBox* box = boxes.FindText(text, exact);
  if (!box) return false;
  const Box seen = box->Seen();
  Click(seen.CenterX(), seen.CenterY());
  return true;
}

std::string PersonSession::WaitForWindowNamed(const std::string& title, std::chrono::milliseconds timeout) {
  // The program's own windows, told by their titles (xdotool's name search does not read titles
  // beyond Latin-1).
  const auto until = Clock::now() + timeout;
  while (Clock::now() < until) {
    if (!Running()) return {};
    if (auto ids = RunTool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(programPid_)})) {
      std::istringstream in(*ids);
      std::string id;
      while (in >> id) {
        if (id == windowId_) continue;
        std::optional<std::string> name = RunTool({"xdotool", "getwindowname", id});
        if (name && !name->empty() && name->back() == '\n') name->pop_back();
        if (name && *name == title) return id;
      }
    }
    std::this_thread::sleep_for(100ms);
  }
  return {};
}

bool PersonSession::WaitUntilWindowGone(const std::string& id, std::chrono::milliseconds timeout) {
  const auto until = Clock::now() + timeout;
  while (Clock::now() < until) {
    // xdotool fails when it finds no shown window at all.
    const std::optional<std::string> ids = RunTool({"xdotool", "search", "--onlyvisible", "--name", "."});
    std::istringstream in(ids.value_or(std::string()));
    std::string each;
    bool shown = false;
    while (in >> each) shown = shown || each == id;
    if (!shown) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

bool PersonSession::FocusWindow(const std::string& id) {
  return RunTool({"xdotool", "windowfocus", "--sync", id}).has_value();
}

Image PersonSession::ScreenScreenshot(const std::filesystem::path& savedAs) {
  const TimedStep timed(kScreenshots);
  Image image;
  const std::filesystem::path file = savedAs.empty() ? work_ / "screen.png" : savedAs;
  if (!RunTool({"import", "-window", "root", "png:" + file.string()})) return image;
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 3);
  if (!pixels) return image;
  image.width = w;
  image.height = h;
  image.rgb.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 3);
  stbi_image_free(pixels);
  return image;
}

Box PersonSession::Window() const { return WindowBox(windowId_); }

bool PersonSession::ResizeWindow(int width, int height, std::chrono::milliseconds timeout) {
  if (windowId_.empty() ||
      !RunTool({"xdotool", "windowsize", windowId_, std::to_string(width), std::to_string(height)}))
    return false;
  const UiBoxes laid = WaitForBoxes(
      [&](const UiBoxes& b) { return b.screenWidth == width && b.screenHeight == height; }, timeout);
  return laid.screenWidth == width && laid.screenHeight == height;
}

Box PersonSession::WindowBox(const std::string& id) const {
  Box b;
  if (id.empty()) return b;
  const std::optional<std::string> shell = RunTool({"xdotool", "getwindowgeometry", "--shell", id});
  if (!shell) return b;
  std::istringstream in(*shell);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") b.x = value;
    else if (key == "Y") b.y = value;
    else if (key == "WIDTH") b.w = value;
    else if (key == "HEIGHT") b.h = value;
  }
  return b;
}

Image PersonSession::Screenshot(const std::filesystem::path& savedAs) {
  const TimedStep timed(kScreenshots);
  Image image;
  const std::filesystem::path file = savedAs.empty() ? work_ / "screenshot.png" : savedAs;
  if (windowId_.empty() || !RunTool({"import", "-window", windowId_, "png:" + file.string()})) return image;
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 3);
  if (!pixels) return image;
  image.width = w;
  image.height = h;
  image.rgb.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 3);
  stbi_image_free(pixels);
  return image;
}

UiBoxes PersonSession::Boxes(std::chrono::milliseconds timeout) {
  const TimedStep timed(kBoxReads);
  std::error_code code;
  std::filesystem::remove(boxesFile_, code);
  const auto until = Clock::now() + timeout;
  while (Clock::now() < until) {
    if (std::filesystem::exists(boxesFile_, code)) {
      if (auto boxes = ParseBoxes(ReadAll(boxesFile_))) return *boxes;
    }
    if (!Running()) break;
    std::this_thread::sleep_for(3ms);
  }
  return {};
}

UiBoxes PersonSession::WaitForBoxes(const std::function<bool(const UiBoxes&)>& until, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  UiBoxes last;
  do {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    last = Boxes(std::max(left, std::chrono::milliseconds(100)));
    if (until(last)) return last;
    if (!Running()) break;
    std::this_thread::sleep_for(100ms);
  } while (Clock::now() < end);
  return last;
}

bool PersonSession::WaitForText(const std::string& text, std::chrono::milliseconds timeout) {
  return WaitForBoxes([&](const UiBoxes& b) { return b.FindText(text) != nullptr; }, timeout).FindText(text) != nullptr;
}

std::vector<std::vector<std::string>> PersonSession::OpenedLinks() const {
  std::vector<std::vector<std::string>> calls;
  std::istringstream lines(ReadAll(work_ / "opened-links.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (true) {
      const std::size_t tab = line.find('\t', from);
      fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    // The count of arguments first, then the arguments.
    calls.emplace_back(fields.begin() + 1, fields.end());
  }
  return calls;
}

std::string PersonSession::Log() const {
  return ReadAll(dataDir_ / "Logs" / "engine.log") + ReadAll(work_ / "stdout.txt") + ReadAll(work_ / "stderr.txt");
}

bool PersonSession::WaitForLog(const std::string& text, std::chrono::milliseconds timeout) const {
  const auto end = Clock::now() + timeout;
  do {
    if (LogContains(text)) return true;
    std::this_thread::sleep_for(100ms);
  } while (Clock::now() < end);
  return false;
}

}  // namespace person

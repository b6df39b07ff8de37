// The project-open fuzzer: every file of the corpus (files that once broke the open, kept in
// tests/core/projects/corpus/project-open) and two thousand mutations of a real saved plan and of
// the corpus's small files are opened in one scene, one after another, as the projects front opens
// a file. None may crash the program (the sanitizer builds watch the memory), and after each the
// plan is still there to draw and to open the next one. PROJECT_OPEN_FUZZ_RUNS sets the number of
// mutations for a longer run (default 2,000), PROJECT_OPEN_FUZZ_SEED the first seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/projects/RoomSaver.h"
#include "engine/core/FileUtil.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "tests/core/projects/ProjectFileFixture.h"
#include "tests/plan/PlanRecordsFixture.h"

namespace core_projects_fuzz_file {

using namespace DuduverudIzeriv;
using ProjectSaver::RoomSaver;
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(ID_PROJECT_OPEN_CORPUS);

struct FuzzScene : project_file_testing::PlanScene {
  // Opens the text as a file's, lets the restore run for `frames` (a restore takes about a second:
  // fewer frames make the next open replace it, as a person opening files quickly does), and tells
  // whether the plan survived.
  bool Open(const std::string& name, const std::string& json, int frames = 12) {
    saver->OnLoadFile(name, json);
    world.StepFrames(frames, 1.0f / 60.0f);
    return plan->Area() != nullptr && plan->Area()->FirstFloor() != nullptr;
  }
};

// A small deterministic generator: a failing mutation is found again by its seed.
struct Random {
  std::uint64_t state;
  explicit Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
};

// Where each number, string and list or record starts in the text.
struct Tokens {
  std::vector<std::size_t> numbers, strings, opens;
};

Tokens Scan(const std::string& t) {
  Tokens k;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') {
      k.strings.push_back(i);
      for (++i; i < t.size() && t[i] != '"'; ++i)
        if (t[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      k.opens.push_back(i);
    } else if ((c == '-' || (c >= '0' && c <= '9')) && i > 0 && (t[i - 1] == ':' || t[i - 1] == '[' || t[i - 1] == ',')) {
      k.numbers.push_back(i);
    }
  }
  return k;
}

std::size_t EndOfNumber(const std::string& t, std::size_t at) {
  std::size_t end = at + 1;
  while (end < t.size() && std::string_view("0123456789.eE+-").find(t[end]) != std::string_view::npos) ++end;
  return end;
}

std::size_t EndOfValue(const std::string& t, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') {
      for (++i; i < t.size() && t[i] != '"'; ++i)
        if (t[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth == 0) return i + 1;
    }
  }
  return t.size();
}

std::string Mutate(std::string t, Random& r) {
  const Tokens k = Scan(t);
  static const char* const kNumbers[] = {"-1", "0", "1e308", "-1e308", "1e999", "4294967296", "2147483648",
                                         "-2147483649", "18446744073709551616", "0.0000001", "NaN", "3.4e39"};
  static const char* const kValues[] = {"null", "0", "\"\"", "[]", "{}", "true", "\"x\"", "[[[]]]", "-7"};
  switch (r.Below(8)) {
    case 0:  // cut short
      t.resize(r.Below(t.size()));
      break;
    case 1:  // a number out of its range
      if (!k.numbers.empty()) {
        const std::size_t at = k.numbers[r.Below(k.numbers.size())];
        t.replace(at, EndOfNumber(t, at) - at, kNumbers[r.Below(std::size(kNumbers))]);
      }
      break;
    case 2:  // a value of another kind where a list or a record stands
      if (!k.opens.empty()) {
        const std::size_t at = k.opens[r.Below(k.opens.size())];
        t.replace(at, EndOfValue(t, at) - at, kValues[r.Below(std::size(kValues))]);
      }
      break;
    case 3:  // a text turned into another kind, or into a long one
      if (!k.strings.empty()) {
        const std::size_t at = k.strings[r.Below(k.strings.size())];
        const std::size_t end = EndOfValue(t, at);
        std::size_t close = at + 1;
        while (close < t.size() && t[close] != '"') close += t[close] == '\\' ? 2 : 1;
        if (close < t.size() && close + 1 < t.size() && t[close + 1] == ':') break;  // keep the names
        t.replace(at, std::min(close + 1, end) - at,
                  r.Below(2) ? std::string(kValues[r.Below(std::size(kValues))]) : "\"" + std::string(4096, 'z') + "\"");
      }
      break;
    case 4:  // a list's first element many times over
      if (!k.opens.empty()) {
        const std::size_t at = k.opens[r.Below(k.opens.size())];
        if (t[at] != '[' || at + 1 >= t.size() || t[at + 1] == ']') break;
        const std::size_t first = at + 1;
        const std::size_t end = t[first] == '{' || t[first] == '[' ? EndOfValue(t, first) : EndOfNumber(t, first);
        const std::string element = t.substr(first, end - first);
        std::string many;
        for (int i = 0, n = 50 + static_cast<int>(r.Below(2000)); i < n; ++i) many += element + ",";
        t.insert(first, many);
      }
      break;
    case 5:  // a byte changed
      if (!t.empty()) t[r.Below(t.size())] = static_cast<char>(r.Below(256));
      break;
    case 6:  // a span dropped
      if (!t.empty()) {
        const std::size_t at = r.Below(t.size());
        t.erase(at, r.Below(std::min<std::size_t>(t.size() - at, 200)) + 1);
      }
      break;
    default:  // a record copied into another place
      if (k.opens.size() > 1) {
        const std::size_t from = k.opens[r.Below(k.opens.size())];
        const std::string piece = t.substr(from, EndOfValue(t, from) - from);
        const std::size_t to = k.opens[r.Below(k.opens.size())];
        t.replace(to, EndOfValue(t, to) - to, piece);
      }
      break;
  }
  return t;
}

// A real saved plan: the default room with a wall moved, so nodes, walls, sides and rooms are
// all there to mutate.
std::string SavedPlan(const fs::path& dir) {
  const fs::path path = dir / "seed.qzx";
  {
    FuzzScene a;
    PlanArea::PlanFloor* ground = a.plan->Area()->FirstFloor();
    const auto node = ground->Nodes()[1];
    node->SetPosition(node->Position() + engine::Vector2(1.0f, 0.5f));
    node->EnqueueRelativeWallsUpdate();
    a.world.StepFrames(5, 0.02f);
    a.saver->AutoSaveToFile(path.string());
  }
  std::string json;
  EXPECT_TRUE(FileJsonSaver::LoadFromFile(path.string(), json));
  return json;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtoull(text, nullptr, 10);
}

using ProjectOpenFuzz = project_file_testing::ProjectFileTest;

TEST_F(ProjectOpenFuzz, EveryFileOfTheCorpusOpensOrIsRefusedAndThePlanStays) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kCorpus))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 4u) << kCorpus;
  FuzzScene scene;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::string json;
    FileJsonSaver::LoadFromFile(file.string(), json);
    EXPECT_TRUE(scene.Open(file.string(), json));
  }
  // The 35 KB file whose room lists 17 M walls is refused with its reason.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "16777215"));
}

TEST_F(ProjectOpenFuzz, MutationsOfASavedPlanAndOfTheCorpusNeverBreakTheOpen) {
  std::vector<std::string> seeds{SavedPlan(dir.Path())};
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    std::string json;
    if (entry.is_regular_file() && FileJsonSaver::LoadFromFile(entry.path().string(), json) && json.size() < 64 * 1024)
      seeds.push_back(std::move(json));
  }
  ASSERT_FALSE(seeds.front().empty());
  const std::uint64_t runs = EnvNumber("PROJECT_OPEN_FUZZ_RUNS", 2000);
  const std::uint64_t first = EnvNumber("PROJECT_OPEN_FUZZ_SEED", 1);
  FuzzScene scene;
  std::uint64_t opened = 0;
  for (std::uint64_t seed = first; seed < first + runs; ++seed) {
    Random r(seed);
    std::string json = r.Below(2) ? seeds.front() : seeds[r.Below(seeds.size())];  // mostly the real plan
    for (std::size_t n = 1 + r.Below(3); n > 0; --n) json = Mutate(std::move(json), r);
    const std::uint64_t rejected = RoomManager::RejectedLoads();
    ASSERT_TRUE(scene.Open("fuzz.qzx", json, seed % 2 ? 12 : 90)) << "seed " << seed;
    opened += RoomManager::RejectedLoads() == rejected;
  }
  // Both roads are walked: many mutations still read (wrong values inside a good text), many not.
  EXPECT_GT(opened, runs / 10);
  EXPECT_LT(opened, runs);
  std::cerr << opened << " of " << runs << " mutated plans opened\n";
  // The last good plan still opens after all of them.
  EXPECT_TRUE(scene.Open("seed.qzx", seeds.front(), 120));
  EXPECT_GT(scene.plan->Area()->FirstFloor()->WallsCount(), 0);
}

}  // namespace core_projects_fuzz_file

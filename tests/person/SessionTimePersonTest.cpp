// The time a person spends in the program reaches the demo server's statistics: a company whose
// configuration carries statistics settings (the demo pack's, with an account added), so the session's start is told once the catalogs are
// in, and when the window is closed the whole seconds of the run and the session's end.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// The paths the server logged under /api/statistics/, oldest first.
std::vector<std::string> Logged(const std::filesystem::path& data) {
  std::vector<std::string> lines;
  std::ifstream in(data / "logs" / "statistics.log");
  for (std::string line; std::getline(in, line);) {
    const auto space = line.find(' ');
    if (space != std::string::npos) lines.push_back(line.substr(space + 1));
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// A copy of the window tests' demo content whose company configuration carries a statistics account.
std::filesystem::path ContentWithStatistics(const testing_support::TempDir& dir) {
  const std::filesystem::path pack = dir.Path() / "content";
  std::filesystem::copy(person::PersonSession().ContentDir(), pack, std::filesystem::copy_options::recursive);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(pack)) {
    if (entry.path().filename() != "MainConfig.json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t open = json.find('{');
    if (open == std::string::npos) continue;
    json.insert(open + 1, R"("companyAnalytics":{"productName":"Демо","bundleIndetifier":"demo.interior.designer","defaultKey":"demo"},)");
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << json;
  }
  return pack;
}

TEST(SessionTimePersonTest, ClosingTheProgramSendsTheSecondsOfTheSessionAndItsEnd) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir dir;
  person::ServedDemoServer demo(ContentWithStatistics(dir));
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  const std::filesystem::path data = demo.Options().data;
  const std::string prefix = "usage/demo.interior.designer/";
  const auto started = std::chrono::steady_clock::now();
  long long seconds = 0;
  {
    person::PersonSession session(demo.Session());
    ASSERT_TRUE(session.Start(error)) << error;
    ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
    EXPECT_TRUE(person::WaitUntil([&] {
      for (const std::string& line : Logged(data))
        if (line == prefix + "session_start") return true;
      return false;
    }, 60s)) << Joined(Logged(data));
    // A while in the program, then the window closed.
    person::PersonSession::Wait(2s);
    EXPECT_EQ(session.Stop(), 0) << session.Log();
    seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
  }
  const std::vector<std::string> lines = Logged(data);
  long long told = -1;
  std::size_t timingAt = lines.size(), endAt = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string timing = prefix + "timing/SessionTime/";
    if (lines[i].rfind(timing, 0) == 0) {
      told = std::atoll(lines[i].substr(timing.size()).c_str());
      timingAt = i;
    }
    if (lines[i] == prefix + "session_end") endAt = i;
  }
  ASSERT_LT(timingAt, lines.size()) << "the session's seconds are told:\n" << Joined(lines);
  ASSERT_LT(endAt, lines.size()) << "the session's end is told:\n" << Joined(lines);
  EXPECT_LT(timingAt, endAt) << "the seconds before the end";
  EXPECT_GE(told, 2) << "at least the two seconds waited";
  EXPECT_LE(told, seconds + 1) << "no more than the run took";
}

}  // namespace

// Log delivery: straight to the listeners on the main thread, through the queue from other
// threads, in order either way; a failing listener stops nothing; every listener and the file
// see the masked text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

struct Seen {
  std::vector<std::string> messages, stacks;
  engine::Subscription sub = engine::Log::OnMessage().Subscribe(
      [this](const std::string& m, const std::string& s, engine::LogType) {
        messages.push_back(m);
        stacks.push_back(s);
      });
};

struct LogDelivery : ::testing::Test {
  void SetUp() override { engine::Log::SetStderr(false); }
  void TearDown() override { engine::Log::SetStderr(true); }
};

TEST_F(LogDelivery, OtherThreadsWaitForTheFrameAndKeepTheirOrder) {
  Seen seen;
  std::thread([] {
    engine::Log::Info("worker 1");
    engine::Log::Info("worker 2");
  }).join();
  EXPECT_TRUE(seen.messages.empty());
  // A main-thread message comes after what waits, not before it.
  engine::Log::Info("main");
  EXPECT_EQ(seen.messages, (std::vector<std::string>{"worker 1", "worker 2", "main"}));
  engine::Log::DeliverPending();
  EXPECT_EQ(seen.messages.size(), 3u);
}

TEST_F(LogDelivery, AFailingListenerStopsNeitherThisNorLaterMessages) {
  Seen seen;
  auto failing = engine::Log::OnMessage().Subscribe([](const std::string& m, const std::string&, engine::LogType) {
    if (m == "boom") throw std::runtime_error("listener broke");
  });
  engine::Log::Error("boom");
  engine::Log::Info("after");
  std::thread([] { engine::Log::Info("worker"); }).join();
  engine::Log::DeliverPending();
  EXPECT_EQ(seen.messages, (std::vector<std::string>{"boom", "after", "worker"}));
}

TEST_F(LogDelivery, BuffersReusedForOneMessageNeverLeakIntoTheNext) {
  Seen seen;
  engine::Log::Exception("a long message that needs its own storage", "at Long.Stack(trace)");
  engine::Log::Warning("short");
  engine::Log::Info("");
  EXPECT_EQ(seen.messages, (std::vector<std::string>{"a long message that needs its own storage", "short", ""}));
  EXPECT_EQ(seen.stacks, (std::vector<std::string>{"at Long.Stack(trace)", "", ""}));
}

TEST_F(LogDelivery, TheFileAndTheListenersGetTheSameMaskedText) {
  const auto path = std::filesystem::temp_directory_path() / "log-delivery-test" / "log.txt";
  std::filesystem::remove_all(path.parent_path());
  ASSERT_TRUE(engine::Log::SetFile(path));
  Seen seen;
  engine::Log::Write(engine::LogType::Error, "login password=hunter22 failed", "at token=abc.def");
  engine::Log::SetFile({});
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0], "login password=*** failed");
  EXPECT_EQ(seen.stacks[0], "at token=***");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[error] login password=*** failed\nat token=***\n"), std::string::npos);
  EXPECT_EQ(text.str().find("hunter22"), std::string::npos);
  std::filesystem::remove_all(path.parent_path());
}

// What each sink writes of a run of entries: stderr the kind and the message, then the stack on
// a line of its own; the file the same after each line's timestamp; a quiet stderr leaves out
// the info entries, which the file still gets.
TEST_F(LogDelivery, StderrAndTheFileGetEveryEntryWholeAndInOrder) {
  struct Case {
    engine::LogType type;
    std::string message, stack;
  };
  const Case cases[] = {
      {engine::LogType::Log, "first line", ""},
      {engine::LogType::Exception, "it broke", "at Some.Place"},
      {engine::LogType::Warning, "", ""},
      {engine::LogType::Error, "a long error " + std::string(300, 'x'), "at A\nat B"},
      {engine::LogType::Log, "short after it", ""},
  };
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet ? "quiet" : "not quiet");
    const auto path = std::filesystem::temp_directory_path() / "log-sinks-test" / "log.txt";
    std::filesystem::remove_all(path.parent_path());
    ASSERT_TRUE(engine::Log::SetFile(path));
    engine::Log::SetStderr(true);
    engine::Log::SetStderrQuiet(quiet);
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) engine::Log::Write(c.type, c.message, c.stack);
    const std::string err = ::testing::internal::GetCapturedStderr();
    engine::Log::SetStderrQuiet(false);
    engine::Log::SetStderr(false);
    engine::Log::SetFile({});
    std::string expectedErr, expectedFile;
    for (const Case& c : cases) {
      std::string entry = std::string("[") + engine::LogTypeName(c.type) + "] " + c.message + "\n";
      if (!c.stack.empty()) entry += c.stack + "\n";
      if (!quiet || c.type != engine::LogType::Log) expectedErr += entry;
      expectedFile += entry;
    }
    EXPECT_EQ(err, expectedErr);
    std::ifstream in(path);
    std::string line, file;
    std::size_t stamped = 0;
    // Each entry's first line starts with "YYYY-MM-DD HH:MM:SS ": the timestamp is taken off.
    while (std::getline(in, line)) {
      if (line.size() > 20 && line[4] == '-' && line[10] == ' ' && line[13] == ':' && line[19] == ' ') {
        line.erase(0, 20);
        ++stamped;
      }
      file += line + "\n";
    }
    EXPECT_EQ(file, expectedFile);
    EXPECT_EQ(stamped, std::size(cases));
    std::filesystem::remove_all(path.parent_path());
  }
}

}  // namespace

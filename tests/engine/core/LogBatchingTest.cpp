// The log's batching: info entries wait and go out together, in order, in each sink; a more
// important entry takes what waits with it at once; past a size, at a sink's change, at exit and
// on a fatal signal what waits is written; listeners get every entry at once either way.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// The file's text with each line's timestamp ("YYYY-MM-DD HH:MM:SS ") taken off.
std::string BatchedFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line, text;
  while (std::getline(in, line)) {
    if (line.size() > 20 && line[4] == '-' && line[10] == ' ' && line[13] == ':' && line[19] == ' ') line.erase(0, 20);
    text += line + "\n";
  }
  return text;
}

std::string EntryText(engine::LogType type, const std::string& message, const std::string& stack = {}) {
  std::string entry = std::string("[") + engine::LogTypeName(type) + "] " + message + "\n";
  if (!stack.empty()) entry += stack + "\n";
  return entry;
}

struct LogBatching : ::testing::Test {
  // Named by the test: a death test's child runs the test again in a process of its own.
  fs::path dir = fs::temp_directory_path() /
                 (std::string("log-batching-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path path = dir / "log.txt";

  void SetUp() override {
    fs::remove_all(dir);
    engine::Log::SetStderr(false);
    ASSERT_TRUE(engine::Log::SetFile(path));
  }
  void TearDown() override {
    engine::Log::SetBatching(false);
    engine::Log::SetFile({});
    engine::Log::SetStderrQuiet(false);
    engine::Log::SetStderr(true);
    fs::remove_all(dir);
  }
};

// A run of entries of every kind, batched: before the flush each sink holds exactly the entries
// up to the last important one; after it, all of them, whole and in order; stderr the same
// (without the info entries when quiet); the listeners saw every entry as it came.
TEST_F(LogBatching, EachSinkKeepsTheOrderOfEveryKindAndHoldsOnlyTheInfoAfterTheLastImportantEntry) {
  struct Case {
    engine::LogType type;
    std::string message, stack;
  };
  const std::vector<Case> cases = {
      {engine::LogType::Log, "first", ""},
      {engine::LogType::Log, "second", ""},
      {engine::LogType::Warning, "a warning", ""},
      {engine::LogType::Log, "after the warning", ""},
      {engine::LogType::Exception, "it broke", "at Some.Place\nat Other.Place"},
      {engine::LogType::Log, "", ""},
      {engine::LogType::Assert, "an assert", ""},
      {engine::LogType::Error, "an error " + std::string(300, 'x'), ""},
      {engine::LogType::Log, "waits 1", ""},
      {engine::LogType::Log, "waits 2", "at Here"},
  };
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet ? "quiet" : "not quiet");
    ASSERT_TRUE(engine::Log::SetFile({}));
    fs::remove_all(dir);
    ASSERT_TRUE(engine::Log::SetFile(path));
    std::vector<std::string> heard;
    auto sub = engine::Log::OnMessage().Subscribe(
        [&](const std::string& m, const std::string&, engine::LogType) { heard.push_back(m); });
    engine::Log::SetStderr(true);
    engine::Log::SetStderrQuiet(quiet);
    engine::Log::SetBatching(true);
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) engine::Log::Write(c.type, c.message, c.stack);
    const std::string fileBefore = BatchedFileText(path);
    engine::Log::Flush();
    const std::string err = ::testing::internal::GetCapturedStderr();
    engine::Log::SetStderr(false);
    std::string expectedErr, expectedFile, expectedFileBefore;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      const std::string entry = EntryText(c.type, c.message, c.stack);
      if (!quiet || c.type != engine::LogType::Log) expectedErr += entry;
      expectedFile += entry;
      if (i <= 7) expectedFileBefore += entry;  // up to the error
    }
    EXPECT_EQ(fileBefore, expectedFileBefore);
    EXPECT_EQ(BatchedFileText(path), expectedFile);
    EXPECT_EQ(err, expectedErr);
    ASSERT_EQ(heard.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(heard[i], cases[i].message);
  }
}

// Whatever is more important than info takes the waiting info entries with it, before itself.
TEST_F(LogBatching, AMoreImportantEntryWritesTheWaitingInfoFirstThenItself) {
  for (const engine::LogType type :
       {engine::LogType::Warning, engine::LogType::Error, engine::LogType::Assert, engine::LogType::Exception}) {
    SCOPED_TRACE(engine::LogTypeName(type));
    ASSERT_TRUE(engine::Log::SetFile({}));
    fs::remove_all(dir);
    ASSERT_TRUE(engine::Log::SetFile(path));
    engine::Log::SetBatching(true);
    engine::Log::Info("one");
    engine::Log::Info("two");
    EXPECT_EQ(BatchedFileText(path), "");
    engine::Log::Write(type, "important");
    EXPECT_EQ(BatchedFileText(path), EntryText(engine::LogType::Log, "one") + EntryText(engine::LogType::Log, "two") +
                                         EntryText(type, "important"));
    engine::Log::SetBatching(false);
  }
}

TEST_F(LogBatching, WaitingTextPastItsSizeIsWrittenInWholeEntries) {
  engine::Log::SetBatching(true);
  const std::string line(200, 'a');
  std::string expected;
  int written = 0;
  // Well past 64 KB: the file must have been written before any flush, and only whole entries.
  for (; written < 500; ++written) {
    engine::Log::Info(line + std::to_string(written));
    expected += EntryText(engine::LogType::Log, line + std::to_string(written));
  }
  const std::string before = BatchedFileText(path);
  EXPECT_GE(before.size(), 64u * 1024 - 20u * 500u);
  EXPECT_LT(before.size(), expected.size());
  EXPECT_EQ(expected.compare(0, before.size(), before), 0);
  engine::Log::Flush();
  EXPECT_EQ(BatchedFileText(path), expected);
}

// A sink that changes gets what waits for it first; batching turned off writes what waits.
TEST_F(LogBatching, ChangingASinkOrTurningBatchingOffWritesWhatWaits) {
  engine::Log::SetBatching(true);
  engine::Log::Info("before the file closes");
  ASSERT_TRUE(engine::Log::SetFile({}));
  EXPECT_EQ(BatchedFileText(path), EntryText(engine::LogType::Log, "before the file closes"));

  ASSERT_TRUE(engine::Log::SetFile(path));
  engine::Log::Info("before batching ends");
  EXPECT_TRUE(engine::Log::Batching());
  engine::Log::SetBatching(false);
  EXPECT_FALSE(engine::Log::Batching());
  EXPECT_EQ(BatchedFileText(path), EntryText(engine::LogType::Log, "before the file closes") +
                                       EntryText(engine::LogType::Log, "before batching ends"));

  engine::Log::SetBatching(true);
  engine::Log::SetStderr(true);
  ::testing::internal::CaptureStderr();
  engine::Log::Info("before stderr goes quiet");
  engine::Log::SetStderrQuiet(true);
  engine::Log::Info("not on a quiet stderr");
  engine::Log::SetStderr(false);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), EntryText(engine::LogType::Log, "before stderr goes quiet"));
}

TEST_F(LogBatching, NothingIsWrittenTwiceByRepeatedFlushes) {
  engine::Log::SetBatching(true);
  engine::Log::Info("once");
  engine::Log::Flush();
  engine::Log::Flush();
  engine::Log::SetBatching(false);
  EXPECT_EQ(BatchedFileText(path), EntryText(engine::LogType::Log, "once"));
}

// The child runs the statement and ends; the parent reads what the child's log wrote.
using LogBatchingDeathTest = LogBatching;

TEST_F(LogBatchingDeathTest, TheProgramsExitWritesWhatWaits) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        engine::Log::SetBatching(true);
        engine::Log::Info("waits for the exit");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(BatchedFileText(path), EntryText(engine::LogType::Log, "waits for the exit"));
}

// Abort's signal and a fault: the handler writes what waits, then the handler that was there
// before (the default's, or a sanitizer's report) ends the program as it would have.
void FaultOnPurpose() {
  // A page that may not be touched (not a null pointer, which the sanitizers report themselves).
  void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) std::abort();
  *static_cast<volatile int*>(page) = 1;
}

TEST_F(LogBatchingDeathTest, AFatalSignalWritesWhatWaitsAndStillEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto endedBadly = [](int status) { return !::testing::ExitedWithCode(0)(status); };
  EXPECT_EXIT(
      {
        engine::Log::SetBatching(true);
        engine::Log::Info("waits for the abort");
        std::abort();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  EXPECT_EQ(BatchedFileText(path), EntryText(engine::LogType::Log, "waits for the abort"));
  ASSERT_TRUE(engine::Log::SetFile({}));
  fs::remove_all(dir);
  ASSERT_TRUE(engine::Log::SetFile(path));
  EXPECT_EXIT(
      {
        engine::Log::SetBatching(true);
        engine::Log::Info("waits for the fault");
        FaultOnPurpose();
      },
      endedBadly, "");
  EXPECT_EQ(BatchedFileText(path), EntryText(engine::LogType::Log, "waits for the fault"));
}

}  // namespace

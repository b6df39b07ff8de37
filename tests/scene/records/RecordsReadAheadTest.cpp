/*
 * Checks that RecordsReadAhead, which may read records on worker threads, cannot be told apart
 * from a caller that reads each ObjectData itself. A list with a few broken entries is first read
 * in turn, giving the expected records, exceptions and log messages. The same list then goes
 * through Take(), in some tests with Peek() calls between, and the two results are compared entry
 * by entry. Other tests cover entries taken twice or not at all, and the cases where no workers
 * are started.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/JsonError.h"
#include "engine/core/JsonReadBudget.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/TypeRegistry.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RecordsReadAhead.h"
#include "scene/records/RoomObjectData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::Serialization {
// A record whose reading throws something other than a JSON error.
struct ReadThrowingData : BoxObjectData {
  // A JSON error is logged and gives no record, while this exception has to reach the caller. A
  // worker that meets it must therefore keep it until the entry is taken.
  void Fields(engine::JsonFields&) override { throw std::runtime_error("fields gone"); }
};
}  // namespace DuduverudIzeriv::Serialization

namespace {

using namespace DuduverudIzeriv::Serialization;
using engine::LogType;
using testing_support::LogCapture;

// Runs while the program's globals are set up, so the type is known before a test starts. The name
// has to match the one MixedList() uses; otherwise the entry would count as an unknown type and
// not throw.
const bool kReadThrowingRegistered = [] {
  engine::TypeRegistry::Global().Register<BoxObjectData, ReadThrowingData>(
      "DuduverudIzeriv.Serialization.ReadThrowingData");
  return true;
}();

// The number in the URL shows which entry a record came from, so a mix-up of order is seen.
ObjectData Room(int i) {
  RoomObjectData record;
  record.URL = "Models/m" + std::to_string(i);
  record.objId = "id" + std::to_string(i);
  return record.ToObjectData();
}

// Fills the wrapper by hand, since ToObjectData() would not give a missing type name or text that
// is cut off.
ObjectData Raw(std::string type, std::string json) {
  ObjectData od;
  od.dataType = std::move(type);
  od.jsonData = std::move(json);
  return od;
}

// Long enough to be read on other threads, with a broken wrapper of each kind among good ones.
std::vector<ObjectData> MixedList() {
  std::vector<ObjectData> list;
  for (int i = 0; i < 300; ++i) {
    switch (i) {
      case 7: list.push_back(Raw("", "{}")); break;
      case 50: list.push_back(Raw("DuduverudIzeriv.Serialization.NoSuchData", "{}")); break;
      case 120: list.push_back(Raw("DuduverudIzeriv.Serialization.RoomObjectData", "{\"URL\":")); break;
      case 200: list.push_back(Raw("DuduverudIzeriv.Serialization.ReadThrowingData", "{}")); break;
      default: list.push_back(Room(i));
    }
  }
  return list;
}

struct Outcome {
  std::string url;  // "-" for no record, "!" for a throw
  std::string thrown;
};

// Catches inside the loop, so entry 200 is noted as "!" and the entries after it are still read.
template <class Get>
std::vector<Outcome> ReadAll(std::size_t n, Get get) {
  std::vector<Outcome> out;
  for (std::size_t i = 0; i < n; ++i) {
    try {
      const std::shared_ptr<BoxObjectData> record = get(i);
      out.push_back({record ? record->URL : "-", ""});
    } catch (const std::exception& e) {
      out.push_back({"!", e.what()});
    }
  }
  return out;
}

// Puts the log type in front of the text, so a warning that turned into an error is a difference
// too.
std::vector<std::string> Messages(const LogCapture& log) {
  std::vector<std::string> messages;
  for (const auto& entry : log.Entries()) messages.push_back(std::to_string(static_cast<int>(entry.type)) + entry.message);
  return messages;
}

TEST(RecordsReadAhead, GivesWhatTheCallerWouldReadItselfInTheSameOrder) {
  const std::vector<ObjectData> list = MixedList();
  LogCapture alone;
  const std::vector<Outcome> expected = ReadAll(list.size(), [&](std::size_t i) { return list[i].ToBoxObjectData(); });
  const std::vector<std::string> expectedLog = Messages(alone);
  alone.Clear();

  // Thread timing differs from run to run, so one pass could match by luck.
  for (int round = 0; round < 5; ++round) {
    LogCapture log;
    // Declared after log and so destroyed before it: the workers have ended by the time the
    // capture goes.
    RecordsReadAhead ahead(list);
    const std::vector<Outcome> got = ReadAll(list.size(), [&](std::size_t i) { return ahead.Take(i); });
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].url, expected[i].url) << i;
      EXPECT_EQ(got[i].thrown, expected[i].thrown) << i;
    }
    // Workers may finish entries in any order, yet the messages must come in list order, as if
    // each were logged when its entry is taken.
    EXPECT_EQ(Messages(log), expectedLog);
  }
  // Fixed values for the expected side, so two equally wrong readings cannot agree unnoticed. The
  // throw at 200 adds no message, which leaves three.
  EXPECT_EQ(expected[200].thrown, "fields gone");
  EXPECT_EQ(expected[120].url, "-");
  EXPECT_EQ(expected[299].url, "Models/m299");
  ASSERT_EQ(expectedLog.size(), 3u);  // the two skipped types and the broken text, in list order
  EXPECT_NE(expectedLog[0].find("without a type name"), std::string::npos);
  EXPECT_NE(expectedLog[1].find("NoSuchData"), std::string::npos);
  EXPECT_NE(expectedLog[2].find("does not read"), std::string::npos);
}

// The rebuild looks at the records it takes next while it builds the one before: a look changes
// neither what is taken nor what is logged, and shows only records read and not yet taken.
TEST(RecordsReadAhead, ALookAheadLeavesTheRecordsAsTheyAre) {
  const std::vector<ObjectData> list = MixedList();
  LogCapture alone;
  const std::vector<Outcome> expected = ReadAll(list.size(), [&](std::size_t i) { return list[i].ToBoxObjectData(); });
  const std::vector<std::string> expectedLog = Messages(alone);
  alone.Clear();

  for (int round = 0; round < 5; ++round) {
    LogCapture log;
    RecordsReadAhead ahead(list);
    const std::vector<Outcome> got = ReadAll(list.size(), [&](std::size_t i) {
      for (std::size_t later = i + 1; later <= i + 2; ++later) {
        // Null is a normal answer here, as the entry may not have been read yet. For i = 299 the
        // look goes to 300 and 301, past the end, and must give null. A broken entry must too,
        // since its expected "-" is no record's URL.
        if (const BoxObjectData* seen = ahead.Peek(later)) {
          EXPECT_LT(later, list.size());
          EXPECT_EQ(seen->URL, expected[later].url) << later;
        }
      }
      std::shared_ptr<BoxObjectData> taken = ahead.Take(i);
      EXPECT_EQ(ahead.Peek(i), nullptr) << i;  // taken
      return taken;
    });
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].url, expected[i].url) << i;
      EXPECT_EQ(got[i].thrown, expected[i].thrown) << i;
    }
    EXPECT_EQ(Messages(log), expectedLog);
    EXPECT_EQ(ahead.Peek(list.size()), nullptr);
  }

  // Without workers nothing is read before it is taken.
  const std::vector<ObjectData> shortList(list.begin(), list.begin() + RecordsReadAhead::kMinObjects - 1);
  RecordsReadAhead alonePass(shortList);
  EXPECT_EQ(alonePass.Peek(1), nullptr);
  EXPECT_EQ(alonePass.Take(1)->URL, "Models/m1");
  EXPECT_EQ(alonePass.Peek(1), nullptr);
}

TEST(RecordsReadAhead, EachRecordIsGivenOnceAndUntakenOnesAreDropped) {
  const std::vector<ObjectData> list = MixedList();
  {
    // Goes out of scope with nearly all entries untaken, among them the one that throws. That
    // exception must stay inside: leaving a thread or a destructor, it would end the program.
    RecordsReadAhead ahead(list);
    ASSERT_NE(ahead.Take(3), nullptr);
    EXPECT_EQ(ahead.Take(3), nullptr);
    EXPECT_EQ(ahead.Take(list.size()), nullptr);
    // Taking from the far end first, while workers are busy at the front.
    EXPECT_EQ(ahead.Take(298)->URL, "Models/m298");
  }  // the rest is read or dropped, and the workers end
  SUCCEED();
}

TEST(RecordsReadAhead, ShortListsAndBoundedReadsStayOnTheCallersThread) {
  const std::vector<ObjectData> list = MixedList();
  const std::vector<ObjectData> shortList(list.begin(), list.begin() + RecordsReadAhead::kMinObjects - 1);
  {
    RecordsReadAhead ahead(shortList);
    EXPECT_EQ(ahead.Workers(), 0u);
    EXPECT_EQ(ahead.Take(2)->URL, "Models/m2");
    EXPECT_EQ(ahead.Take(2), nullptr);  // once, also without workers
  }

  // Sets no limit at all; that a budget exists is what counts.
  struct Unbounded final : engine::JsonReadBudget {
    void OnList(const std::type_info&, std::size_t, std::size_t) override {}
  };
  {
    // Must come before ahead, which is not handed the budget and has to find it active when it is
    // built. The list is the long one, so its length is not what keeps the workers away.
    Unbounded budget;
    RecordsReadAhead ahead(list);
    EXPECT_EQ(ahead.Workers(), 0u);
    EXPECT_EQ(ahead.Take(1)->URL, "Models/m1");
  }
}

}  // namespace

// Tests of settings stores that share one file: opening at the same moment, concurrent writers,
// writes that fail.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

TEST(SettingsStoreSharingTest, TwoStoresOpeningANewFileAtOnceBothPersist) {
  // A clash at creation depends on timing, so the race is repeated, each round with a new folder
  // and no file in it.
  constexpr int kRounds = 30;
  constexpr int kStores = 2;
  constexpr int kKeys = 10;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TempDir dir;
    const fs::path file = dir / "settings.db";
    // Holds both threads until the last has arrived, so that they open the file together. The
    // count must equal the number of threads started, or they would wait forever.
    std::barrier start(kStores);
    std::atomic<int> persistent{0}, failedWrites{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kStores; ++t) {
      // t is copied because the loop changes it while threads run; the rest is taken by reference
      // and stays alive until the join.
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        auto store = SettingsStore::Open(file);
        if (store->IsPersistent()) ++persistent;
        for (int k = 0; k < kKeys; ++k)
          if (!store->SetInt("s" + std::to_string(t) + "k" + std::to_string(k), k)) ++failedWrites;
      });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(persistent.load(), kStores);
    EXPECT_EQ(failedWrites.load(), 0);
    // A new store reads what reached the file. The default of -1 tells a lost key from the stored
    // value 0.
    auto store = SettingsStore::Open(file);
    for (int t = 0; t < kStores; ++t)
      for (int k = 0; k < kKeys; ++k) EXPECT_EQ(store->GetInt("s" + std::to_string(t) + "k" + std::to_string(k), -1), k);
    EXPECT_TRUE(store->Problem().empty());
  }
}

TEST(SettingsStoreSharingTest, ConcurrentWritersLoseNoWrite) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  // The file exists before the threads start, so this test is about competing writes and not about
  // creation.
  SettingsStore::Open(file)->SetInt("created", 1);
  constexpr int kWriters = 4;
  constexpr int kWrites = 150;
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  // Four writers with 150 values of 20000 bytes push about 12 MB through one file, each over its
  // own connection.
  for (int w = 0; w < kWriters; ++w) {
    threads.emplace_back([&, w] {
      auto store = SettingsStore::Open(file);
      for (int i = 0; i < kWrites; ++i) {
        // Big values keep each write busy long enough for the others to wait on it.
        if (!store->SetString("w" + std::to_string(w) + "_" + std::to_string(i), std::string(20000, 'a' + w)))
          ++failed;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failed.load(), 0);
  auto store = SettingsStore::Open(file);
  for (int w = 0; w < kWriters; ++w)
    for (int i = 0; i < kWrites; ++i)
      ASSERT_TRUE(store->HasKey("w" + std::to_string(w) + "_" + std::to_string(i))) << w << " " << i;
}

TEST(SettingsStoreSharingTest, AWriteWaitsOutAnotherWritersTransaction) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  auto store = SettingsStore::Open(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without waiting for a first write. It is taken before
  // the holder thread starts, so the store's write is sure to find the file locked.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread holder([&] {
    // The store was opened with its default wait, which therefore has to be longer than this
    // second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  LogCapture log;
  EXPECT_TRUE(store->SetString("written", "while another writer held the lock"));
  // The thread uses the connection, so it must end before the connection is closed.
  holder.join();
  sqlite3_close(other);
  EXPECT_FALSE(log.Has(LogType::Error));
  EXPECT_EQ(SettingsStore::Open(file)->GetString("written"), "while another writer held the lock");
}

TEST(SettingsStoreSharingTest, AWriteThatStillFailsIsReported) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  // A short wait keeps the five failing calls below quick.
  auto store = SettingsStore::Open(file, 100);
  ASSERT_TRUE(store->SetInt("before", 1));

  // Another connection holds the write lock for longer than the store waits.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(store->SetInt("during", 2));
    EXPECT_FALSE(store->SetFloat("during", 2.0f));
    EXPECT_FALSE(store->SetString("during", "2"));
    EXPECT_FALSE(store->DeleteKey("before"));
    EXPECT_FALSE(store->DeleteAll());
    // Three failed sets give three errors that name the key, one each; the failed deletes do not
    // mention it.
    EXPECT_EQ(log.Count(LogType::Error, "during"), 3);
    EXPECT_TRUE(log.Has(LogType::Error, file.string()));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The same store must work again once the lock is gone, without being reopened.
  EXPECT_TRUE(store->SetInt("after", 3));
  // The failed deletes left the old value in place, and the failed sets were dropped, not applied
  // later.
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_FALSE(store->HasKey("during"));
}

}  // namespace
}  // namespace engine

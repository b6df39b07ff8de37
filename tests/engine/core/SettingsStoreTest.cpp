// Tests of the SQLite settings store and the Settings facade.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

// The name is turned into a pattern by escaping its dots, so settings.db does not match
// settingsXdb. No other special character is escaped, so the name must not contain any. The result
// is in directory order, which is not fixed.
std::vector<fs::path> DamagedCopies(const fs::path& folder, const std::string& name) {
  const std::regex pattern(std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") +
                           R"(\.damaged-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (std::regex_match(e.path().filename().string(), pattern)) out.push_back(e.path());
  return out;
}

TEST(SettingsStoreTest, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  // The prefs folder does not exist yet, so opening has to create it.
  const fs::path file = dir / "prefs" / "settings.db";
  {
    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Path(), file);
    store->SetInt("count", -42);
    store->SetFloat("scale", 0.1f);
    store->SetString("name", "Гостиная");
    // SQLite stores a bound NaN as NULL, so this value needs care to come back as a number.
    store->SetFloat("nan", std::nanf(""));
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  // The first store was closed at the end of its block, so these values are read from the file.
  auto store = SettingsStore::Open(file);
  EXPECT_EQ(store->GetInt("count"), -42);
  EXPECT_EQ(store->GetFloat("scale"), 0.1f);
  EXPECT_EQ(store->GetString("name"), "Гостиная");
  // The default of 1 tells a stored NaN from a value that was not found.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
  EXPECT_FALSE(store->HasKey("gone"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("count"));
  EXPECT_EQ(store->GetString("name", "нет"), "нет");
}

TEST(SettingsStoreTest, ReadOfAnotherTypeGivesTheDefault) {
  enum class Kind { Int, Float, String };
  struct Case {
    Kind set;
    Kind get;
    bool matches;
  };
  // All nine pairs share one key, so each set must replace both the value and the type that the
  // case before left there.
  const Case cases[] = {
      {Kind::Int, Kind::Int, true},       {Kind::Int, Kind::Float, false},    {Kind::Int, Kind::String, false},
      {Kind::Float, Kind::Int, false},    {Kind::Float, Kind::Float, true},   {Kind::Float, Kind::String, false},
      {Kind::String, Kind::Int, false},   {Kind::String, Kind::Float, false}, {Kind::String, Kind::String, true},
  };
  auto store = SettingsStore::OpenInMemory();
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(store->Path().empty());
  for (const Case& c : cases) {
    // The trace gives the kinds as numbers, in the order of the enum: 0 is Int, 1 is Float and 2
    // is String.
    SCOPED_TRACE("set " + std::to_string(static_cast<int>(c.set)) + " get " + std::to_string(static_cast<int>(c.get)));
    // A string that looks like a number must still not read as one.
    if (c.set == Kind::Int) store->SetInt("k", 7);
    if (c.set == Kind::Float) store->SetFloat("k", 7.0f);
    if (c.set == Kind::String) store->SetString("k", "7");
    if (c.get == Kind::Int) {
      EXPECT_EQ(store->GetInt("k", -1), c.matches ? 7 : -1);
    } else if (c.get == Kind::Float) {
      EXPECT_EQ(store->GetFloat("k", -1.0f), c.matches ? 7.0f : -1.0f);
    } else {
      EXPECT_EQ(store->GetString("k", "def"), c.matches ? "7" : "def");
    }
    // A read of the wrong type must neither remove nor convert the stored value.
    EXPECT_TRUE(store->HasKey("k"));
  }
  EXPECT_EQ(store->GetInt("missing", 5), 5);
  EXPECT_EQ(store->GetString("missing"), "");
}

TEST(SettingsStoreTest, KeysAreDataNotSql) {
  // The last key holds a zero byte after nul. Its length of 10 is passed explicitly, since a
  // string built from the literal alone would stop after three characters.
  const std::string keys[] = {
      "it's",  "say \"hi\"", "x'); DROP TABLE settings; --", "Планы_json_Помещение 1", "", "a\nb", "%_*",
      std::string("nul\0inside", 10),
  };
  TempDir dir;
  auto store = SettingsStore::Open(dir / "settings.db");
  // All keys are written before the first is read, so two keys that were taken for the same one
  // would show up as a wrong value.
  for (const auto& key : keys) store->SetString(key, "value of " + key);
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store->HasKey(key));
    EXPECT_EQ(store->GetString(key), "value of " + key);
  }
  // Deletes the key that contains SQL; its neighbour must still be there afterwards, so the text
  // was not run as a statement.
  store->DeleteKey(keys[2]);
  EXPECT_FALSE(store->HasKey(keys[2]));
  EXPECT_TRUE(store->HasKey(keys[3]));
  // Finding this would mean the key with the zero byte had been cut short.
  EXPECT_FALSE(store->HasKey("nul"));
}

TEST(SettingsStoreTest, TenMegabyteValueRoundTrips) {
  TempDir dir;
  std::string big(10 * 1024 * 1024, 'x');
  // Puts a different letter at the start of each 4096-byte block, a then o then c, so that blocks
  // lost or swapped between neighbours are noticed.
  for (std::size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>('a' + i % 26);
  {
    auto store = SettingsStore::Open(dir / "settings.db");
    store->SetString("plan", big);
    store->Save();
  }
  auto store = SettingsStore::Open(dir / "settings.db");
  // EXPECT_EQ would print both 10 MB strings on failure.
  EXPECT_TRUE(store->GetString("plan") == big);
}

TEST(SettingsStoreTest, FileThatIsNotADatabaseIsMovedAside) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  // The first text is shorter than SQLite's 100-byte header, the second longer, so both a
  // truncated and a wrong header are met.
  const std::string garbage[] = {"это не база данных\n", std::string(5000, '\x7f')};
  // The second round puts new garbage over the store made in the first. Both may happen within one
  // second, which is why the pattern in DamagedCopies allows a counter after the time.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(WriteFileAtomic(file, garbage[round]));
    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(log.Has(LogType::Error, file.string()));
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);
    // Every damaged file is kept, none overwritten by the next one.
    EXPECT_EQ(DamagedCopies(dir.Path(), "settings.db").size(), static_cast<std::size_t>(round + 1));
  }
  // The copies come in no fixed order, so each original is searched for among them instead of
  // being compared by position.
  std::vector<std::string> kept;
  for (const auto& p : DamagedCopies(dir.Path(), "settings.db")) kept.push_back(ReadFile(p).value());
  EXPECT_EQ(kept.size(), 2u);
  for (const auto& g : garbage) EXPECT_NE(std::find(kept.begin(), kept.end(), g), kept.end());
}

TEST(SettingsStoreTest, DatabaseWithDamagedPagesIsMovedAside) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  {
    auto store = SettingsStore::Open(file);
    // About 60000 bytes of values, enough to spread over many pages.
    for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(300, 'v'));
    store->Save();
  }
  // A leftover log could put good pages back over the garbage. Removing a file that isn't there is
  // not an error.
  fs::remove(dir / "settings.db-wal");
  fs::remove(dir / "settings.db-shm");
  std::string bytes = ReadFile(file).value();
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Garbage over the b-tree pages, the file header left valid.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(WriteFileAtomic(file, bytes));

  LogCapture log;
  auto store = SettingsStore::Open(file);
  EXPECT_TRUE(log.Has(LogType::Error, file.string()));
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_FALSE(store->HasKey("key1"));
  const auto copies = DamagedCopies(dir.Path(), "settings.db");
  ASSERT_EQ(copies.size(), 1u);
  // The store must not have repaired or rewritten the file before moving it.
  EXPECT_TRUE(ReadFile(copies[0]).value() == bytes);
}

TEST(SettingsStoreTest, LockedFileFallsBackToMemory) {
  struct Case {
    const char* name;
    bool createdByStore;  // the store's own file is in WAL mode; a foreign one is not
  };
  for (const Case& c : {Case{"foreign file", false}, Case{"store file", true}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / "settings.db";
    // The temporary store is destroyed at the end of this statement, so its connection is closed
    // before the other one takes the lock.
    if (c.createdByStore) SettingsStore::Open(file)->SetInt("before", 3);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Opening alone writes nothing to a new file; the table makes the foreign file a real
    // database.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE IF NOT EXISTS other(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string before = ReadFile(file).value();
    {
      LogCapture log;
      // A short wait, since the lock is held for the whole block.
      auto store = SettingsStore::Open(file, 100);
      EXPECT_FALSE(store->IsPersistent());
      EXPECT_EQ(store->Problem(), "Файл настроек занят другой программой, изменения настроек в этом сеансе не будут сохранены");
      EXPECT_TRUE(log.Has(LogType::Error, file.string()));
      // The fallback in memory must still take and return values for the session.
      store->SetInt("during", 5);
      EXPECT_EQ(store->GetInt("during"), 5);
    }
    EXPECT_TRUE(ReadFile(file).value() == before);
    // A busy file is in use, not damaged, so it must stay where it is.
    EXPECT_TRUE(DamagedCopies(dir.Path(), "settings.db").empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock released the file is used again. It has what was saved before, and the value
    // set during the fallback is gone with that store.
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("before"), c.createdByStore ? 3 : 0);
    EXPECT_FALSE(store->HasKey("during"));
  }
}

TEST(SettingsStoreTest, UnusablePathFallsBackToMemory) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "file", "x"));
  // The parent is a plain file, so no folder can be created for the settings.
  const fs::path file = dir / "file" / "settings.db";
  LogCapture log;
  auto store = SettingsStore::Open(file);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(log.Has(LogType::Error, file.string()));
  store->SetString("k", "v");
  EXPECT_EQ(store->GetString("k"), "v");
}

TEST(SettingsTest, FacadeForwardsToTheStoreItWasGiven) {
  TempDir dir;
  // A null store makes the facade use one in memory, so its calls work without any setup.
  Settings::SetStore(nullptr);
  EXPECT_FALSE(Settings::Store().IsPersistent());
  Settings::SetInt("a", 1);

  Settings::SetStore(SettingsStore::Open(dir / "settings.db"));
  EXPECT_TRUE(Settings::Store().IsPersistent());
  // Changing the store carries nothing over: the value set in memory a moment ago is gone.
  EXPECT_FALSE(Settings::HasKey("a"));
  Settings::SetInt("i", 2);
  Settings::SetFloat("f", 2.5f);
  Settings::SetString("s", "строка");
  Settings::Save();
  EXPECT_EQ(Settings::GetInt("i"), 2);
  EXPECT_EQ(Settings::GetFloat("f"), 2.5f);
  EXPECT_EQ(Settings::GetString("s"), "строка");
  Settings::DeleteKey("i");
  EXPECT_EQ(Settings::GetInt("i", 9), 9);
  Settings::DeleteAll();
  EXPECT_FALSE(Settings::HasKey("s"));

  // Settings is shared by the whole process, so the store in dir is given up before the folder is
  // removed and before other tests run.
  Settings::SetStore(nullptr);
  EXPECT_FALSE(Settings::Store().IsPersistent());
}

// The store keeps login tokens: the file and its journals are its owner's alone, also a file that
// an earlier version left readable by others.
TEST(SettingsStoreTest, TheFileAndItsJournalsAreReadableByTheOwnerOnly) {
  namespace fs = std::filesystem;
  TempDir dir;
  const fs::path file = dir.Path() / "settings.sqlite";
  // The order matters: the second round reuses the file made in the first, which has to exist
  // before its mode can be opened up.
  for (const bool existedOpen : {false, true}) {
    SCOPED_TRACE(existedOpen ? "a file readable by all" : "a new file");
    // Replaces the whole mode with access for all, which Open then has to narrow again.
    if (existedOpen) fs::permissions(file, fs::perms::all, fs::perm_options::replace);
    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    // The write brings the journal files into being, and the store stays open during the checks
    // because closing it may remove them.
    ASSERT_TRUE(store->SetString("token", "secret"));
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::path path = file;
      path += suffix;
      // Which journals exist depends on the journal mode, so one that is absent is passed over.
      if (!fs::exists(path)) continue;
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
          << path;
    }
  }
}

}  // namespace
}  // namespace engine

// Tests of damaged and unusable settings files: the damaged file is kept exactly as found, and the
// store says what went wrong once, for the user.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

// Compared with Problem() in full, so any change to the store's wording must be made here too.
constexpr const char* kDamaged = "Файл настроек повреждён, настройки сброшены";

// Finds the file a store was moved to: the old name, eight digits, six digits and an optional
// counter. The whole name has to match, so the copy of a log, which ends in -wal, is not mistaken
// for the database. With several matches the first one listed is returned, in no fixed order.
std::optional<fs::path> DamagedCopy(const fs::path& folder) {
  const std::regex pattern(R"(settings\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
  for (const auto& e : fs::directory_iterator(folder))
    if (std::regex_match(e.path().filename().string(), pattern)) return e.path();
  return std::nullopt;
}

// A failed ASSERT leaves only this helper: the test is marked as failed, but the caller goes on
// with its next statement.
void Exec(sqlite3* db, const std::string& sql) {
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// Selects the journal mode and the table of the file to damage, and whether a write-ahead log with
// unmerged changes is left beside it.
enum class Shape { RollbackJournal, NoSettingsTable, WalWithLog };

// A database file of the given shape with many rows, whose pages after the first are then
// overwritten with garbage (the file header stays valid).
void MakeDamagedFile(const fs::path& file, Shape shape) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  Exec(db, shape == Shape::WalWithLog ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
  Exec(db, shape == Shape::NoSettingsTable ? "CREATE TABLE other(x)"
                                           : "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                                             "NOT NULL, value)");
  const std::string table = shape == Shape::NoSettingsTable ? "other(x)" : "settings(key, kind, value)";
  // Hex doubles the length, so a settings value has 300 characters. 200 such rows take at least
  // 60000 bytes, well above the three pages of 4096 required below.
  const std::string row = shape == Shape::NoSettingsTable ? "(hex(randomblob(300)))" : "('k' || ?, 2, hex(randomblob(150)))";
  // One transaction for all rows spares a separate commit for each insert.
  Exec(db, "BEGIN");
  for (int i = 0; i < 200; ++i) {
    std::string sql = "INSERT INTO " + table + " VALUES" + row;
    // The question mark is replaced in the text, not bound as a parameter: row 1 becomes 'k' || 1,
    // which gives the key k1 that the test looks for later.
    if (shape != Shape::NoSettingsTable) sql.replace(sql.find('?'), 1, std::to_string(i));
    Exec(db, sql);
  }
  Exec(db, "COMMIT");
  if (shape == Shape::WalWithLog) {
    // The rows reach the main file; later changes stay in the log, which close must not apply.
    Exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    Exec(db, "UPDATE settings SET value = 'changed' WHERE key = 'k1'");
    // By default the last connection to close copies the log into the main file and deletes it;
    // there would then be no -wal file to follow.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  sqlite3_close(db);
  std::string bytes = ReadFile(file).value();
  // Guards the premise of the test: there must be several pages after the first for the garbage to
  // hit.
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // The pattern is the same on each run: offset 4096 gives 28672, whose low byte is 0, and the
  // next bytes are 7 and 14. Starting at 4096 leaves the header readable, so the damage shows only
  // when later pages are read.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::FILE* out = std::fopen(file.c_str(), "r+b");  // in place: the log stays attached to this file
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

TEST(SettingsStoreRecoveryTest, ADamagedFileIsMovedAsideExactlyAsFound) {
  struct Case {
    const char* name;
    Shape shape;
  };
  for (const Case& c : {Case{"rollback journal", Shape::RollbackJournal},
                        Case{"no settings table", Shape::NoSettingsTable},
                        Case{"write-ahead log next to it", Shape::WalWithLog}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / "settings.db";
    fs::path wal = file;
    wal += "-wal";
    MakeDamagedFile(file, c.shape);
    // Both files are read before the store opens, as the reference for found unchanged.
    const std::string bytes = ReadFile(file).value();
    const std::optional<std::string> walBytes = ReadFile(wal);
    // Makes sure the log case really has a log and the other two have none, or the comparison of
    // the logs would prove nothing.
    ASSERT_EQ(walBytes.has_value(), c.shape == Shape::WalWithLog);

    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(log.Has(LogType::Error, file.string()));
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Problem(), kDamaged);
    // The fresh store must start empty, with no rows rescued from the damaged file.
    EXPECT_FALSE(store->HasKey("k1"));
    EXPECT_TRUE(store->SetInt("fresh", 1));

    const std::optional<fs::path> copy = DamagedCopy(dir.Path());
    ASSERT_TRUE(copy);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
    EXPECT_TRUE(ReadFile(*copy).value() == bytes);
    if (walBytes) {
      fs::path walCopy = *copy;
      walCopy += "-wal";
      // SQLite finds a log by the database name plus -wal, so the log has to move under the copy's
      // new name. The change to k1 exists only there and would be lost to anyone restoring the
      // copy without it.
      EXPECT_TRUE(ReadFile(walCopy) == walBytes);
    }
    // The fresh store is sound: it opens next time with nothing to report.
    store.reset();
    EXPECT_TRUE(SettingsStore::Open(file)->Problem().empty());
  }
}

// A sound database that is not a settings file of this layout (an older or another program's
// schema) is moved aside untouched, as a damaged one is, and fresh settings start.
TEST(SettingsStoreRecoveryTest, ADatabaseOfAnotherSchemaIsMovedAsideExactlyAsFound) {
  // Each statement pair builds a sound database that fails on layout alone: a column too few, a
  // column too many, or no settings table.
  const struct {
    const char* name;
    const char* sql;
  } cases[] = {
      {"settings without the kind column",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('k1', 'v')"},
      {"settings with another column", "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                       "value, extra); INSERT INTO settings VALUES('k1', 2, 'v', 0)"},
      {"another program's tables", "CREATE TABLE notes(id, text); INSERT INTO notes VALUES(1, 'keep me')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / "settings.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    Exec(db, c.sql);
    sqlite3_close(db);
    const std::string bytes = ReadFile(file).value();

    LogCapture log;
    auto store = SettingsStore::Open(file);
    // The log tells this case apart from real damage, while the user gets the same text for both.
    EXPECT_TRUE(log.Has(LogType::Error, "another schema"));
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Problem(), kDamaged);
    EXPECT_FALSE(store->HasKey("k1"));
    EXPECT_TRUE(store->SetInt("fresh", 1));
    const std::optional<fs::path> copy = DamagedCopy(dir.Path());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(ReadFile(*copy).value() == bytes);
    store.reset();
    EXPECT_TRUE(SettingsStore::Open(file)->Problem().empty());
  }
}

TEST(SettingsStoreRecoveryTest, ProblemTellsWhatWentWrongAtOpen) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "file", "x"));
  // Here settings.db is itself a folder, so it can't be opened as a file; in the case before it,
  // the parent is a plain file and no folder can be made there.
  fs::create_directories(dir / "folder" / "settings.db");
  struct Case {
    const char* name;
    fs::path file;
    std::string problem;
    bool persistent;
  } cases[] = {
      {"new file", dir / "new" / "settings.db", "", true},
      {"not a database", dir / "garbage.db", kDamaged, true},
      {"under a file", dir / "file" / "settings.db", "Не удалось открыть файл настроек, изменения настроек в этом сеансе не будут сохранены", false},
      {"a folder", dir / "folder" / "settings.db", "Не удалось открыть файл настроек, изменения настроек в этом сеансе не будут сохранены", false},
  };
  // 5000 equal bytes carry no SQLite header. This is content that can be moved aside, so the store
  // stays persistent, unlike the two paths that can't be opened.
  ASSERT_TRUE(WriteFileAtomic(dir / "garbage.db", std::string(5000, '\x7f')));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    auto store = SettingsStore::Open(c.file, 100);
    EXPECT_EQ(store->Problem(), c.problem);
    EXPECT_EQ(store->IsPersistent(), c.persistent);
    // An error is logged exactly when there is a problem to show, so a new file must open
    // silently.
    EXPECT_EQ(log.Has(LogType::Error), !c.problem.empty());
  }
  // Memory that was asked for is no problem, even though nothing is saved; only a fallback to it
  // is reported.
  EXPECT_TRUE(SettingsStore::OpenInMemory()->Problem().empty());
}

}  // namespace
}  // namespace engine

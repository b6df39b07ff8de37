/*
 * Stores typed key-value pairs in one SQLite table and keeps working when the file can't be used.
 * Open connects and checks the file, sorts the result code into an OpenStatus, and then returns
 * the store, moves a damaged file aside and connects again, or falls back to memory with a message
 * in Problem(). Reads and writes share one connection and its cached statements, so each locks the
 * Impl mutex, binds, steps and resets. A statement that was never prepared is null, which makes
 * reads give the default and writes return false.
 */
#include "engine/core/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>
#include <system_error>
#include <tuple>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A busy open is tried again until this much time has passed since the first try.
constexpr auto kOpenRetryTime = std::chrono::milliseconds(1000);
// The pause applies only to tries that come back busy. With the default timeout of 5000 ms, a try
// that waits in full has already passed the 1000 ms limit and is not repeated.
constexpr auto kOpenRetryPause = std::chrono::milliseconds(15);

constexpr const char* kProblemDamaged = "Файл настроек повреждён, настройки сброшены";
constexpr const char* kProblemDamagedKept =
    "Файл настроек повреждён, изменения настроек в этом сеансе не будут сохранены";
constexpr const char* kProblemBusy =
    "Файл настроек занят другой программой, изменения настроек в этом сеансе не будут сохранены";
constexpr const char* kProblemUnreadable =
    "Не удалось открыть файл настроек, изменения настроек в этом сеансе не будут сохранены";

// Stored next to the value so that an int never reads as a float and the other way round.
enum class ValueKind : int { Int = 0, Float = 1, String = 2 };

// Decides what Open does next: Damaged moves the file aside, while Busy and Failed leave it where
// it is and give an in-memory store.
enum class OpenStatus { Ok, Damaged, Busy, Failed };

OpenStatus Classify(int rc) {
  // Connect turns on extended result codes, which keep the primary code in the low byte.
  // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
  switch (rc & 0xff) {
    case SQLITE_OK: return OpenStatus::Ok;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return OpenStatus::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenStatus::Busy;
    default: return OpenStatus::Failed;
  }
}

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a cached statement and drops its bindings when the call is done with it.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
  // The reset also ends the read a SELECT left open after its first row. Callers declare the lock
  // before this object, so the reset runs while the mutex is still held.
  ~StatementUse() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* operator*() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

int BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // The text outlives the step, so SQLite need not copy it.
  return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string Timestamp() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The format gives 15 characters: eight for the day, a dash and six for the time.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::string Quote(std::string_view key) {
  // Counted in bytes: a key of 130 bytes is logged as its first 120 and "...".
  constexpr std::size_t kMaxShown = 120;
  std::string out = "\"";
  out.append(key.substr(0, kMaxShown));
  if (key.size() > kMaxShown) out += "...";
  return out + "\"";
}

}  // namespace

// Owns the connection and the statements prepared on it. Connect may stop halfway, leaving db open
// and some statements null; Close copes with that state and can be called twice.
struct SettingsStore::Impl {
  sqlite3* db = nullptr;
  std::filesystem::path path;
  Statement get, set, has, remove, removeAll;
  std::string checkError;  // what the integrity check found
  std::string problem;     // for the user; empty when the file opened as it should
  mutable std::mutex mutex;

  ~Impl() { Close(); }

  // Statements go first, because sqlite3_close_v2 keeps the connection alive until its last
  // statement is finalized.
  void Close() {
    get.reset();
    set.reset();
    has.reset();
    remove.reset();
    removeAll.reset();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  std::string LastError() const {
    // The checks return SQLITE_CORRUPT for findings that SQLite itself did not report as errors,
    // so their own text takes precedence over sqlite3_errmsg.
    if (!checkError.empty()) return checkError;
    return db ? sqlite3_errmsg(db) : "out of memory";
  }

  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  int Prepare(const char* sql, Statement& out) {
    sqlite3_stmt* s = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long and reused. On
    // failure s stays null, and so does out.
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    out.reset(s);
    return rc;
  }

  // Opens the connection, checks the file and makes sure it can be written. The integrity check
  // comes before anything that writes (the journal mode, the table), so a damaged file is left
  // exactly as it was found.
  int Connect(const std::string& name, bool persistent, int busyTimeoutMs) {
    // SQLite's own connection mutex is turned off, which is why the store's methods must hold
    // Impl's mutex around their calls. A failed open can still leave a handle in db, and Close
    // releases it.
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // An in-memory database starts empty, so there is no file to check and no journal to set up.
    if (persistent) {
      if ((rc = QuickCheck()) != SQLITE_OK) return rc;
      if ((rc = SchemaCheck()) != SQLITE_OK) return rc;
      if ((rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
      // In WAL mode NORMAL doesn't sync at every commit: a power loss may drop the latest writes
      // but doesn't corrupt the database.
      if ((rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return rc;
    }
    // Taking the write lock here finds a file held by another connection before the first set.
    if ((rc = Exec("BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
    // The value column has no declared type, so SQLite keeps an integer, a real or a text as it
    // was bound.
    rc = Exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK) {
      Exec("ROLLBACK");
      return rc;
    }
    if ((rc = Exec("COMMIT")) != SQLITE_OK) {
      Exec("ROLLBACK");
      return rc;
    }
    // Preparing compiles against the schema, so these statements can come only after the table
    // exists.
    if ((rc = Prepare("SELECT kind, value FROM settings WHERE key = ?1", get)) != SQLITE_OK) return rc;
    // Kind and value change in one statement. Setting a float over an int leaves one row, with
    // both columns new.
    if ((rc = Prepare("INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      set)) != SQLITE_OK)
      return rc;
    if ((rc = Prepare("SELECT 1 FROM settings WHERE key = ?1", has)) != SQLITE_OK) return rc;
    if ((rc = Prepare("DELETE FROM settings WHERE key = ?1", remove)) != SQLITE_OK) return rc;
    return Prepare("DELETE FROM settings", removeAll);
  }

  int QuickCheck() {
    Statement check;
    int rc = Prepare("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(check.get());
    // The check gives at least one row, so finishing without one counts as corruption; other
    // codes, busy among them, pass through for Classify.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (text && std::string_view(text) == "ok") return SQLITE_OK;
    // Only the first problem row is kept; it is enough for the log.
    checkError = "integrity check: " + std::string(text ? text : "no result");
    return SQLITE_CORRUPT;
  }

  // A file of ours is empty or holds the settings table with its three columns (other tables
  // beside it are left alone); any other database (an older schema, another program's) is treated
  // as damaged, so it is moved aside.
  int SchemaCheck() {
    Statement tables;
    int rc = Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", tables);
    if (rc != SQLITE_OK) return rc;
    std::vector<std::string> names;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0)));
    if (rc != SQLITE_DONE) return rc;
    // A new file of zero bytes ends here too, and Connect then creates the table.
    if (names.empty()) return SQLITE_OK;
    if (std::find(names.begin(), names.end(), "settings") == names.end()) {
      checkError = "another schema: the file holds no settings table";
      return SQLITE_CORRUPT;
    }
    Statement columns;
    if ((rc = Prepare("PRAGMA table_info(settings)", columns)) != SQLITE_OK) return rc;
    std::vector<std::string> found;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW)
      found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1)));
    if (rc != SQLITE_DONE) return rc;
    // Names and order must both match. A table with only key and value is refused, and the log
    // lists "key, value".
    if (found != std::vector<std::string>{"key", "kind", "value"}) {
      std::string list;
      for (const std::string& c : found) list += (list.empty() ? "" : ", ") + c;
      checkError = "another schema: the settings table has the columns " + list;
      return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
  }

  // Closes a damaged file without writing to it: no checkpoint of its write-ahead log on close.
  void CloseUntouched() {
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
  }

  bool ReportWrite(int rc, std::string_view what, std::string_view key) const {
    // A finished statement gives SQLITE_DONE. Anything else is logged with the key but not the
    // value, which may be a login token.
    if (rc == SQLITE_DONE || rc == SQLITE_OK) return true;
    Log::Error("Настройки: не удалось " + std::string(what) + " " + Quote(key) + " в " +
               (path.empty() ? std::string("памяти") : path.string()) + ": " + LastError());
    return false;
  }
};

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SettingsStore::~SettingsStore() = default;

namespace {

// The store holds login tokens: the file (and its journals, which SQLite makes with the file's
// mode) is readable and writable by its owner only. A new file is created so before SQLite opens it.
void KeepPrivate(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    // The mode counts only at creation, and the umask can only narrow it. O_NOFOLLOW makes the
    // open fail when the last path component is a symbolic link.
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) ::close(fd);
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    fs::path path = file;
    path += suffix;
    // symlink_status looks at the link itself, so a link is skipped and its target keeps its
    // permissions.
    if (fs::is_regular_file(fs::symlink_status(path, ec)))
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  }
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  auto impl = std::make_unique<Impl>();
  // The path stays empty, which is how IsPersistent and Save recognise a store in memory.
  const int rc = impl->Connect(":memory:", false, kBusyTimeoutMs);
  if (rc != SQLITE_OK) Log::Error("Настройки: не удалось создать хранилище в памяти: " + impl->LastError());
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file, int busyTimeoutMs) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An error here is not reported at once: without the directory the open below fails and leads to
  // the in-memory store.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  // Another store opening the same new file at the same moment can make SQLite answer "busy"
  // without waiting (the journal mode switch, the first schema read); such an open is tried again.
  auto connect = [&] {
    // Runs for the second connect as well, so the file that replaces a damaged one is also created
    // private.
    KeepPrivate(file);
    const auto deadline = std::chrono::steady_clock::now() + kOpenRetryTime;
    for (;;) {
      // Each try needs a fresh Impl, since a failed one may hold an open handle and a check error.
      auto impl = std::make_unique<Impl>();
      impl->path = file;
      const int rc = impl->Connect(file.string(), true, busyTimeoutMs);
      if (Classify(rc) != OpenStatus::Busy || std::chrono::steady_clock::now() >= deadline)
        return std::make_pair(std::move(impl), rc);
      impl.reset();
      std::this_thread::sleep_for(kOpenRetryPause);
    }
  };
  std::unique_ptr<Impl> impl;
  int rc = SQLITE_OK;
  std::tie(impl, rc) = connect();
  OpenStatus status = Classify(rc);
  const char* problem = nullptr;

  if (status == OpenStatus::Damaged) {
    // Taken before the close, because the message belongs to the connection and is gone once db is
    // null.
    const std::string why = impl->LastError();
    impl->CloseUntouched();
    const std::string stamp = ".damaged-" + Timestamp();
    fs::path aside = file;
    aside += stamp;
    // Two damaged files within one second would share a stamp, so the later ones get "-1", "-2"
    // and so on.
    for (int n = 1; fs::exists(aside, ec); ++n) {
      aside = file;
      aside += stamp + "-" + std::to_string(n);
    }
    // The new name is in the same directory, so the file is renamed in place and its content isn't
    // copied.
    fs::rename(file, aside, ec);
    if (ec) {
      Log::Error("Настройки: файл " + file.string() + " повреждён (" + why + ") и не может быть перемещён: " +
                 ec.message());
      auto store = OpenInMemory();
      store->impl_->problem = kProblemDamagedKept;
      return store;
    }
    // Journal files of the damaged database must not be applied to the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      fs::path side = file;
      side += suffix;
      if (fs::exists(side, ec)) {
        // The suffix goes after the new name, so SQLite would still pair the log with the moved
        // database.
        fs::path sideAside = aside;
        sideAside += suffix;
        fs::rename(side, sideAside, ec);
      }
    }
    Log::Error("Настройки: файл " + file.string() + " повреждён или не является базой настроек (" + why +
               "); он перемещён в " + aside.string() + ", созданы новые настройки");
    problem = kProblemDamaged;
    std::tie(impl, rc) = connect();
    // The new status goes through the same tests below. A second Damaged is not moved aside again
    // but handled as a failure.
    status = Classify(rc);
  }

  if (status == OpenStatus::Busy) {
    Log::Error("Настройки: файл " + file.string() + " занят другим процессом (" + impl->LastError() +
               "); настройки этого сеанса хранятся только в памяти");
    auto store = OpenInMemory();
    store->impl_->problem = kProblemBusy;
    return store;
  }
  if (status != OpenStatus::Ok) {
    Log::Error("Настройки: не удалось открыть " + file.string() + " (" + impl->LastError() +
               "); настройки этого сеанса хранятся только в памяти");
    auto store = OpenInMemory();
    // A non-null problem means the damaged file was already moved aside, so the user is told of
    // the damage, not just of a failed open.
    store->impl_->problem = problem ? kProblemDamagedKept : kProblemUnreadable;
    return store;
  }
  if (problem) impl->problem = problem;
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->get) return defaultValue;
  StatementUse s(impl_->get.get());
  BindText(*s, 1, key);
  // The kind must match exactly: an int stored under the key doesn't answer GetFloat, and the
  // caller gets the default.
  if (sqlite3_step(*s) != SQLITE_ROW || sqlite3_column_int(*s, 0) != static_cast<int>(ValueKind::Int))
    return defaultValue;
  return static_cast<int>(sqlite3_column_int64(*s, 1));
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->get) return defaultValue;
  StatementUse s(impl_->get.get());
  BindText(*s, 1, key);
  if (sqlite3_step(*s) != SQLITE_ROW || sqlite3_column_int(*s, 0) != static_cast<int>(ValueKind::Float))
    return defaultValue;
  // SQLite keeps NaN as NULL.
  if (sqlite3_column_type(*s, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  // Each float fits a double exactly, so the value comes back as it was set.
  return static_cast<float>(sqlite3_column_double(*s, 1));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->get) return std::string(defaultValue);
  StatementUse s(impl_->get.get());
  BindText(*s, 1, key);
  if (sqlite3_step(*s) != SQLITE_ROW || sqlite3_column_int(*s, 0) != static_cast<int>(ValueKind::String))
    return std::string(defaultValue);
  // The text is fetched before its size, as SQLite advises, and the size keeps embedded zero
  // bytes. A NULL value reads as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*s, 1));
  const int size = sqlite3_column_bytes(*s, 1);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool SettingsStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->set) return false;
  StatementUse s(impl_->set.get());
  BindText(*s, 1, key);
  sqlite3_bind_int(*s, 2, static_cast<int>(ValueKind::Int));
  sqlite3_bind_int64(*s, 3, value);
  // The statement is reset only after ReportWrite returns, so the error text is read straight
  // after the step.
  return impl_->ReportWrite(sqlite3_step(*s), "сохранить", key);
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->set) return false;
  StatementUse s(impl_->set.get());
  BindText(*s, 1, key);
  sqlite3_bind_int(*s, 2, static_cast<int>(ValueKind::Float));
  // The row keeps the Float kind beside NULL, so HasKey finds it and GetFloat gives NaN, not the
  // default.
  if (std::isnan(value))
    sqlite3_bind_null(*s, 3);
  else
    sqlite3_bind_double(*s, 3, value);
  return impl_->ReportWrite(sqlite3_step(*s), "сохранить", key);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->set) return false;
  StatementUse s(impl_->set.get());
  BindText(*s, 1, key);
  sqlite3_bind_int(*s, 2, static_cast<int>(ValueKind::String));
  BindText(*s, 3, value);
  return impl_->ReportWrite(sqlite3_step(*s), "сохранить", key);
}

bool SettingsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->has) return false;
  StatementUse s(impl_->has.get());
  BindText(*s, 1, key);
  // Looks at the key alone, so it can be true while a getter of another type returns its default.
  return sqlite3_step(*s) == SQLITE_ROW;
}

bool SettingsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->remove) return false;
  StatementUse s(impl_->remove.get());
  BindText(*s, 1, key);
  // Deleting a missing key removes no row but still finishes with SQLITE_DONE, so the result is
  // true.
  return impl_->ReportWrite(sqlite3_step(*s), "удалить", key);
}

bool SettingsStore::DeleteAll() {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->removeAll) return false;
  StatementUse s(impl_->removeAll.get());
  // The last argument is only the wording for the log, not a key.
  return impl_->ReportWrite(sqlite3_step(*s), "удалить", "все ключи");
}

void SettingsStore::Save() {
  std::lock_guard lock(impl_->mutex);
  // A passive checkpoint doesn't wait for other connections; pages it can't copy yet stay in the
  // log.
  if (impl_->db && !impl_->path.empty())
    sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Read without the lock: the problem and the path are set before Open returns the store and don't
// change afterwards.
const std::string& SettingsStore::Problem() const { return impl_->problem; }

bool SettingsStore::IsPersistent() const { return !impl_->path.empty(); }

std::filesystem::path SettingsStore::Path() const { return impl_->path; }

}  // namespace engine

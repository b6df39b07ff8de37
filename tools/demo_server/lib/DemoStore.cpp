/*
 * Keeps accounts, login tokens, projects and orders in one SQLite database. Open must succeed
 * before the other methods are used: it starts libsodium, narrows the file's permissions and
 * creates the tables. Later queries run under mutex_, which also keeps sqlite3_changes and
 * sqlite3_last_insert_rowid tied to the statement just run, as all threads share one connection. A
 * login is checked by Login, gets its token from IssueToken, and later requests are mapped back to
 * the account by AccountOfToken. Rows become structs by column position, so the column lists and
 * their readers change together.
 */
#include "tools/demo_server/lib/DemoStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <utility>

namespace demo_server {

namespace {

// One prepared statement: values bound in order, rows stepped, finalized when it goes.
class Statement {
 public:
  // A failed prepare leaves stmt_ null; Row and Run then return false, so a statement that cannot
  // be prepared looks like one without a result.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  // A copy would finalize the same statement twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLite numbers parameters from 1, hence the increment first; Bind calls must follow the order
  // of the question marks. SQLITE_TRANSIENT makes SQLite copy the text, so the string may go
  // before the statement is stepped.
  Statement& Bind(const std::string& text) {
    sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(std::int64_t value) {
    sqlite3_bind_int64(stmt_, ++index_, value);
    return *this;
  }
  bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
  // True only when the statement finishes without giving a row; a broken constraint gives false,
  // which Register relies on.
  bool Run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
  // Columns count from 0, unlike bound parameters. NULL becomes empty text, and the length comes
  // from SQLite, so text with zero bytes inside is not cut.
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column)) : std::string();
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int index_ = 0;
};

// Run at every Open. IF NOT EXISTS leaves existing tables as they are, so a column added here does
// not appear in a database made earlier.
constexpr const char* kSchema = R"(
PRAGMA journal_mode=WAL;
CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, email TEXT UNIQUE NOT NULL, name TEXT NOT NULL,
  password_hash TEXT NOT NULL, points INTEGER NOT NULL DEFAULT 0, bonus_points INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, user_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS projects(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, name TEXT NOT NULL,
  company TEXT NOT NULL, format TEXT NOT NULL, data TEXT NOT NULL, icon TEXT NOT NULL, is_public INTEGER NOT NULL,
  is_template INTEGER NOT NULL, is_vr INTEGER NOT NULL, is_static INTEGER NOT NULL, access_link TEXT,
  created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS orders(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, order_number TEXT NOT NULL,
  company TEXT NOT NULL, project_json TEXT NOT NULL, order_json TEXT NOT NULL, order_info TEXT NOT NULL,
  extension TEXT NOT NULL, is_send INTEGER NOT NULL, created_at TEXT NOT NULL);
)";

// The order is a contract with ProjectOf, which reads by number: access_link is 11, created_at 12.
// COALESCE turns the NULL of an unshared project into empty text.
constexpr const char* kProjectColumns =
    "id, user_id, name, company, format, data, icon, is_public, is_template, is_vr, is_static, "
    "COALESCE(access_link, ''), created_at";

StoredProject ProjectOf(const Statement& s) {
  StoredProject p;
  p.id = s.Int(0);
  p.userId = s.Int(1);
  p.name = s.Text(2);
  p.company = s.Text(3);
  p.format = s.Text(4);
  p.data = s.Text(5);
  p.icon = s.Text(6);
  p.isPublic = s.Int(7) != 0;
  p.isTemplate = s.Int(8) != 0;
  p.isVr = s.Int(9) != 0;
  p.isStatic = s.Int(10) != 0;
  p.accessLink = s.Text(11);
  // Not a column of its own: a project counts as shared by link exactly when it has one.
  p.isAccessLink = !p.accessLink.empty();
  p.createdAt = s.Text(12);
  return p;
}

// OrderOf reads these by position, so a new column goes at the end or shifts the numbers there.
constexpr const char* kOrderColumns =
    "id, user_id, order_number, company, project_json, order_json, order_info, extension, is_send, created_at";

StoredOrder OrderOf(const Statement& s) {
  StoredOrder o;
  o.id = s.Int(0);
  o.userId = s.Int(1);
  o.orderNumber = s.Text(2);
  o.company = s.Text(3);
  o.projectJson = s.Text(4);
  o.orderJson = s.Text(5);
  o.orderInfo = s.Text(6);
  o.extension = s.Text(7);
  o.isSend = s.Int(8) != 0;
  o.createdAt = s.Text(9);
  return o;
}

// "yyyy-MM-dd HH:mm:ss", local time.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // AddOrder calls Now before taking mutex_, so two threads may be here at once; localtime_r fills
  // a local struct instead of a shared one.
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  return buffer;
}

}  // namespace

// Two hex digits a byte: 32 bytes give 64 characters. sodium_bin2hex also writes a closing zero,
// for which the buffer has one place more, and pop_back takes it off again.
std::string DemoStore::RandomHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
  hex.pop_back();
  return hex;
}

bool DemoStore::Open(const std::string& file, std::string& error) {
  // A repeated start returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) {
    error = "libsodium cannot be started";
    return false;
  }
  // The file holds the accounts' tokens and password hashes: only its owner reads it, whether it
  // is made now or was made before by a server that left it readable.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // The mode given to open counts only for a new file; fchmod narrows an existing one, through the
  // descriptor, so it changes the very file that was opened. O_NOFOLLOW makes open fail when the
  // path ends in a link.
  if (fd < 0 || ::fchmod(fd, 0600) != 0) {
    if (fd >= 0) ::close(fd);
    error = "the database " + file + " cannot be made readable by its owner only";
    return false;
  }
  ::close(fd);
  // The handle is kept on failure too: sqlite3_errmsg reads the reason from it and the destructor
  // closes it.
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    error = "the database " + file + " cannot be opened: " + sqlite3_errmsg(db_);
    return false;
  }
  // When another connection holds the lock, a statement retries for up to 2 seconds before it
  // fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  char* message = nullptr;
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = "the database " + file + " cannot be written: " + (message ? message : "unknown error");
    sqlite3_free(message);
    return false;
  }
  return true;
}

DemoStore::~DemoStore() { sqlite3_close(db_); }

// On refusal `field` names the input at fault and `error` holds the text for the user. Sizes are
// counted in bytes: a name of 60 Cyrillic letters takes 120 in UTF-8 and is over the limit of 100.
bool DemoStore::Register(const std::string& email, const std::string& name, const std::string& password,
                         std::string& field, std::string& error) {
  if (email.find('@') == std::string::npos || email.size() > 254) {
    field = "email";
    error = "Неверный адрес электронной почты";
    return false;
  }
  if (name.empty() || name.size() > 100) {
    field = "name";
    error = "Укажите имя";
    return false;
  }
  if (password.size() < 6 || password.size() > 256) {
    field = "password";
    error = "Пароль должен быть не короче 6 символов";
    return false;
  }
  // The result is text that carries its own salt and cost settings, so one column is enough.
  // Hashing is slow on purpose and is done before the lock, so other requests need not wait for
  // it.
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    field = "password";
    error = "Пароль не может быть сохранён";
    return false;
  }
  std::lock_guard lock(mutex_);
  // No lookup comes first: the UNIQUE on email decides, so of two registrations with the same
  // address only one gets in.
  Statement insert(db_, "INSERT INTO users(email, name, password_hash, points, bonus_points) VALUES(?, ?, ?, 500, 100)");
  if (!insert.Bind(email).Bind(name).Bind(std::string(hash)).Run()) {
    field = "email";
    error = "Пользователь с такой почтой уже есть";
    return false;
  }
  return true;
}

// An unknown address and a wrong password both give nullopt. The hash is copied out under the lock
// and verified after it is released, as verifying costs as much time as hashing.
std::optional<Account> DemoStore::Login(const std::string& email, const std::string& password) {
  std::string hash;
  Account account;
  {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT id, name, email, points, bonus_points, password_hash FROM users WHERE email = ?");
    if (!s.Bind(email).Row()) return std::nullopt;
    // Filled by position: the name comes before the email here and in AccountOfToken, so both
    // queries keep that order.
    account = {s.Int(0), s.Text(1), s.Text(2), static_cast<int>(s.Int(3)), static_cast<int>(s.Int(4))};
    hash = s.Text(5);
  }
  if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) return std::nullopt;
  return account;
}

bool DemoStore::HasAccount(const std::string& email) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT 1 FROM users WHERE email = ?");
  return s.Bind(email).Row();
}

// Earlier tokens stay valid, so one account may be logged in from several places.
std::string DemoStore::IssueToken(std::int64_t userId) {
  const std::string token = RandomHex(32);
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT INTO tokens(token, user_id) VALUES(?, ?)").Bind(token).Bind(userId).Run();
  return token;
}

// A token has no expiry and works until RevokeToken deletes it. The join gives nothing for a token
// whose user row is gone.
std::optional<Account> DemoStore::AccountOfToken(const std::string& token) {
  if (token.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "SELECT u.id, u.name, u.email, u.points, u.bonus_points FROM tokens t JOIN users u ON u.id = t.user_id "
              "WHERE t.token = ?");
  if (!s.Bind(token).Row()) return std::nullopt;
  return Account{s.Int(0), s.Text(1), s.Text(2), static_cast<int>(s.Int(3)), static_cast<int>(s.Int(4))};
}

// With 500 points and 100 bonus points, spending 150 leaves 0 bonus and 500 - (150 - 100) = 450
// points; spending 40 leaves 60 bonus and all 500 points. The WHERE demands that both together
// cover the sum, so the check and the payment are one step and neither balance goes below zero.
bool DemoStore::Spend(std::int64_t userId, int points) {
  if (points < 0) return false;
  std::lock_guard lock(mutex_);
  // The right-hand sides read the row as it was: the bonus points go first, the rest from points.
  const std::int64_t p = points;
  Statement(db_,
            "UPDATE users SET bonus_points = max(bonus_points - ?, 0), points = points - max(? - bonus_points, 0) "
            "WHERE id = ? AND points + bonus_points >= ?")
      .Bind(p).Bind(p).Bind(userId).Bind(p).Run();
  // No row changes when the account is unknown or short of points.
  return sqlite3_changes(db_) == 1;
}

// Everything goes to the ordinary points, also when Spend took it from the bonus. Zero and
// negative sums are ignored, so this cannot lower a balance.
void DemoStore::Credit(std::int64_t userId, int points) {
  if (points <= 0) return;
  std::lock_guard lock(mutex_);
  Statement(db_, "UPDATE users SET points = points + ? WHERE id = ?").Bind(std::int64_t{points}).Bind(userId).Run();
}

void DemoStore::RevokeToken(const std::string& token) {
  std::lock_guard lock(mutex_);
  Statement(db_, "DELETE FROM tokens WHERE token = ?").Bind(token).Run();
}

// Updates the user's project with the same id or, failing that, the same name; otherwise inserts a
// new one. Returns the row as stored.
StoredProject DemoStore::SaveProject(StoredProject p) {
  std::lock_guard lock(mutex_);
  std::int64_t existing = 0;
  {
    // The comparison sorts 1 before 0, so a match by id beats one by name: with 3 "Kitchen" and 7
    // "Hall" stored, saving id 7 as "Kitchen" updates 7, while an unknown id with the name "Hall"
    // also finds 7.
    Statement s(db_, "SELECT id FROM projects WHERE user_id = ? AND (id = ? OR name = ?) ORDER BY id = ? DESC LIMIT 1");
    if (s.Bind(p.userId).Bind(p.id).Bind(p.name).Bind(p.id).Row()) existing = s.Int(0);
  }
  // Set on updates too, so created_at holds the time of the last save, whatever the caller passed.
  p.createdAt = Now();
  if (existing != 0) {
    // access_link is left out, so saving a shared project again does not break its link; only
    // ShareProject changes it.
    Statement(db_,
              "UPDATE projects SET name = ?, company = ?, format = ?, data = ?, icon = ?, is_public = ?, "
              "is_template = ?, is_vr = ?, is_static = ?, created_at = ? WHERE id = ?")
        .Bind(p.name).Bind(p.company).Bind(p.format).Bind(p.data).Bind(p.icon).Bind(std::int64_t{p.isPublic})
        .Bind(std::int64_t{p.isTemplate}).Bind(std::int64_t{p.isVr}).Bind(std::int64_t{p.isStatic}).Bind(p.createdAt)
        .Bind(existing).Run();
    p.id = existing;
  } else {
    Statement(db_,
              "INSERT INTO projects(user_id, name, company, format, data, icon, is_public, is_template, is_vr, "
              "is_static, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(p.userId).Bind(p.name).Bind(p.company).Bind(p.format).Bind(p.data).Bind(p.icon)
        .Bind(std::int64_t{p.isPublic}).Bind(std::int64_t{p.isTemplate}).Bind(std::int64_t{p.isVr})
        .Bind(std::int64_t{p.isStatic}).Bind(p.createdAt).Run();
    p.id = sqlite3_last_insert_rowid(db_);
  }
  // Read back because the stored row may hold an access link the caller did not pass.
  Statement s(db_, (std::string("SELECT ") + kProjectColumns + " FROM projects WHERE id = ?").c_str());
  s.Bind(p.id).Row();
  return ProjectOf(s);
}

std::vector<StoredProject> DemoStore::Projects(std::int64_t userId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, (std::string("SELECT ") + kProjectColumns + " FROM projects WHERE user_id = ? ORDER BY id").c_str());
  s.Bind(userId);
  std::vector<StoredProject> out;
  while (s.Row()) out.push_back(ProjectOf(s));
  return out;
}

// The user is part of the condition, so another user's project looks the same as a missing one.
std::optional<StoredProject> DemoStore::Project(std::int64_t userId, std::int64_t id) {
  std::lock_guard lock(mutex_);
  Statement s(db_, (std::string("SELECT ") + kProjectColumns + " FROM projects WHERE user_id = ? AND id = ?").c_str());
  if (!s.Bind(userId).Bind(id).Row()) return std::nullopt;
  return ProjectOf(s);
}

// Takes no user: whoever has the link gets the project, whether or not it is public.
std::optional<StoredProject> DemoStore::ProjectByLink(const std::string& link) {
  if (link.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  Statement s(db_, (std::string("SELECT ") + kProjectColumns + " FROM projects WHERE access_link = ?").c_str());
  if (!s.Bind(link).Row()) return std::nullopt;
  return ProjectOf(s);
}

std::vector<StoredProject> DemoStore::PublicProjects() {
  std::lock_guard lock(mutex_);
  Statement s(db_, (std::string("SELECT ") + kProjectColumns + " FROM projects WHERE is_public = 1 ORDER BY id").c_str());
  std::vector<StoredProject> out;
  while (s.Row()) out.push_back(ProjectOf(s));
  return out;
}

bool DemoStore::DeleteProject(std::int64_t userId, const std::string& nameOrId) {
  std::lock_guard lock(mutex_);
  // The name is tried first: with a project named "8" present, the text "8" deletes that one and
  // leaves the project with id 8 alone.
  Statement(db_, "DELETE FROM projects WHERE user_id = ? AND name = ?").Bind(userId).Bind(nameOrId).Run();
  if (sqlite3_changes(db_) > 0) return true;
  // Only a text that is a number and nothing else names an id: "8 комнаты" is a name.
  std::int64_t id = -1;
  const char* end = nameOrId.data() + nameOrId.size();
  const auto [stop, error] = std::from_chars(nameOrId.data(), end, id);
  if (nameOrId.empty() || error != std::errc() || stop != end) return false;
  Statement(db_, "DELETE FROM projects WHERE user_id = ? AND id = ?").Bind(userId).Bind(id).Run();
  return sqlite3_changes(db_) > 0;
}

// COALESCE keeps a link that is already there, so sharing twice gives the same one; ending the
// share and starting it again gives a new one. An id that is not the user's changes nothing and
// returns nullopt.
std::optional<StoredProject> DemoStore::ShareProject(std::int64_t userId, std::int64_t id, bool share) {
  {
    std::lock_guard lock(mutex_);
    if (share) {
      // A reference of 32 characters: the program's "open by link" refuses texts of 29 or fewer.
      Statement(db_, "UPDATE projects SET access_link = COALESCE(access_link, ?) WHERE user_id = ? AND id = ?")
          .Bind(RandomHex(kShareReferenceBytes)).Bind(userId).Bind(id).Run();
    } else {
      Statement(db_, "UPDATE projects SET access_link = NULL WHERE user_id = ? AND id = ?").Bind(userId).Bind(id).Run();
    }
  }
  // Project takes mutex_ itself, so the block above has to release it first.
  return Project(userId, id);
}

// The caller's id and createdAt are replaced; the other fields are returned as given, not read
// back.
StoredOrder DemoStore::AddOrder(StoredOrder o) {
  o.createdAt = Now();
  std::lock_guard lock(mutex_);
  Statement(db_,
            "INSERT INTO orders(user_id, order_number, company, project_json, order_json, order_info, extension, "
            "is_send, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(o.userId).Bind(o.orderNumber).Bind(o.company).Bind(o.projectJson).Bind(o.orderJson).Bind(o.orderInfo)
      .Bind(o.extension).Bind(std::int64_t{o.isSend}).Bind(o.createdAt).Run();
  // Read under the same lock as the insert, or another thread's insert could supply the id.
  o.id = sqlite3_last_insert_rowid(db_);
  return o;
}

std::vector<StoredOrder> DemoStore::Orders(std::int64_t userId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, (std::string("SELECT ") + kOrderColumns + " FROM orders WHERE user_id = ? ORDER BY id").c_str());
  s.Bind(userId);
  std::vector<StoredOrder> out;
  while (s.Row()) out.push_back(OrderOf(s));
  return out;
}

std::optional<StoredOrder> DemoStore::Order(std::int64_t userId, std::int64_t id) {
  std::lock_guard lock(mutex_);
  Statement s(db_, (std::string("SELECT ") + kOrderColumns + " FROM orders WHERE user_id = ? AND id = ?").c_str());
  if (!s.Bind(userId).Bind(id).Row()) return std::nullopt;
  return OrderOf(s);
}

// Returns false for a missing order and for another user's order alike.
bool DemoStore::DeleteOrder(std::int64_t userId, std::int64_t id) {
  std::lock_guard lock(mutex_);
  Statement(db_, "DELETE FROM orders WHERE user_id = ? AND id = ?").Bind(userId).Bind(id).Run();
  return sqlite3_changes(db_) > 0;
}

}  // namespace demo_server

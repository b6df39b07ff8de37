#pragma once
// DemoStore: the demo server's SQLite file — accounts (passwords as libsodium crypto_pwhash
// strings, salted and slow by design), login tokens (random, 32 bytes as hex), cloud projects and
// orders. Every statement is prepared with bound values; all methods are safe to call from the
// server's threads (one connection, one lock).

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace demo_server {

struct Account {
  std::int64_t id = 0;
  std::string name, email;
  int points = 0, bonusPoints = 0;
};

struct StoredProject {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  std::string name, company, format, data, icon, accessLink, createdAt;
  bool isPublic = false, isTemplate = false, isVr = false, isStatic = false, isAccessLink = false;
};

struct StoredOrder {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  std::string orderNumber, company, projectJson, orderJson, orderInfo, extension, createdAt;
  bool isSend = false;
};

class DemoStore {
 public:
  // Opens (creating) the file; false with `error` on failure.
  bool Open(const std::string& file, std::string& error);
  ~DemoStore();

  // A new account; false with `field`/`error` naming the refused field ("email", "name",
  // "password") and why.
  bool Register(const std::string& email, const std::string& name, const std::string& password, std::string& field,
                std::string& error);
  // The account of the email whose password matches.
  std::optional<Account> Login(const std::string& email, const std::string& password);
  // A fresh random token of the account.
  std::string IssueToken(std::int64_t userId);
  std::optional<Account> AccountOfToken(const std::string& token);
  void RevokeToken(const std::string& token);
  bool HasAccount(const std::string& email);
  // Takes `points` from the account's balance, bonus points first; false (nothing taken) when the
  // balance is smaller.
  bool Spend(std::int64_t userId, int points);
  // Gives `points` back to the account's points.
  void Credit(std::int64_t userId, int points);

  // Saves a project of the user: the one of the same id (the user's own) or else of the same name
  // is replaced, otherwise a new one is made. The stored project.
  StoredProject SaveProject(StoredProject project);
  std::vector<StoredProject> Projects(std::int64_t userId);
  std::optional<StoredProject> Project(std::int64_t userId, std::int64_t id);
  std::optional<StoredProject> ProjectByLink(const std::string& link);
  std::vector<StoredProject> PublicProjects();
  // Deletes the user's project of that name; when none has it and the text is a whole number,
  // the project of that id. A name that only starts with a number ("8 комнаты") never names an id.
  bool DeleteProject(std::int64_t userId, const std::string& nameOrId);
  // Gives the project an access link (a random one) or takes it away; the project after.
  // Random bytes of a share reference (written as twice as many hex digits).
  static constexpr std::size_t kShareReferenceBytes = 16;
  std::optional<StoredProject> ShareProject(std::int64_t userId, std::int64_t id, bool share);

  StoredOrder AddOrder(StoredOrder order);
  std::vector<StoredOrder> Orders(std::int64_t userId);
  std::optional<StoredOrder> Order(std::int64_t userId, std::int64_t id);
  bool DeleteOrder(std::int64_t userId, std::int64_t id);

  // Random bytes as lower-case hex.
  static std::string RandomHex(std::size_t bytes);

 private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace demo_server

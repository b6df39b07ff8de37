#pragma once
// UserDataController: the logged-in user as the server clients read it: the login token and the
// account record ("account_info" in the settings store: `id`, `maxTextures`, 0 for no limit).
// The token is registered with the log's secret mask by TokenUtils and is never logged.

#include <cstdint>
#include <string>

namespace DuduverudIzeriv {

struct User {
  std::int64_t id = 0;
  int maxTextures = 0;  // 0: no limit

  // The account record of the settings store; a missing or unreadable one gives id 0, no limit.
  static User FromSettings();
};

class UserDataController {
 public:
  UserDataController() = delete;
  static constexpr const char* kAccountKey = "account_info";

  // The logged-in user's token, or the empty text.
  static std::string GetJwtTokenOrEmpty();
  // A user is logged in (a token is kept).
  static bool IsInited() { return !GetJwtTokenOrEmpty().empty(); }
};

}  // namespace DuduverudIzeriv

#include "net/UserDataController.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "net/TokenUtils.h"

namespace DuduverudIzeriv {

User User::FromSettings() {
  User user;
  const std::string text = engine::Settings::GetString(UserDataController::kAccountKey);
  if (text.empty()) return user;
  nlohmann::json account;
  if (!engine::TryJsonParse(text, account) || !account.is_object()) {
    engine::Log::Error("[User] the account record cannot be read");
    return user;
  }
  if (auto id = account.find("id"); id != account.end() && id->is_number_integer()) user.id = id->get<std::int64_t>();
  if (auto max = account.find("maxTextures"); max != account.end() && max->is_number_integer())
    user.maxTextures = std::max(0, max->get<int>());
  return user;
}

std::string UserDataController::GetJwtTokenOrEmpty() { return TokenUtils::GetToken(); }

}  // namespace DuduverudIzeriv

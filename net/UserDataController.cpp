#include "net/UserDataController.h"

#include <algorithm>
#include <random>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "net/CurrentCompany.h"
#include "net/TokenUtils.h"

namespace DuduverudIzeriv {

void User::Fields(engine::JsonFields& f) {
  f("id", id);
  f("login", login);
  f("email", email);
  f("firstName", firstName);
  f("lastName", lastName);
  f("langKey", langKey);
  f("resetDate", resetDate);
  f("maxProjects", maxProjects);
  f("maxTextures", maxTextures);
  f("activated", activated);
  f("token", token);
  f("companyName", companyName);
  f("admin", admin);
  f("profileSetting", profileSetting);
}

// The store wins over the cached copy and refreshes it; token is mutable so that this const getter
// can do so. With the store empty the cached value is returned.
std::string User::Token() const {
  std::string saved = TokenUtils::GetToken();
  if (!saved.empty()) token = saved;
  return token;
}

void User::Token(const std::string& value) {
  // An empty value must clear the cache as well as the store, or the getter would go on returning
  // the old cached token.
  TokenUtils::SaveToken(value);
  token = value;
}

User User::FromSettings() {
  User user;
  const std::string text = engine::Settings::GetString(UserDataController::kAccountKey);
  if (text.empty()) return user;
  nlohmann::json account;
  if (!engine::TryJsonParse(text, account) || !account.is_object()) {
    engine::Log::Error("[User] the account record cannot be read");
    return user;
  }
  // A missing or non-integer field is skipped and keeps its default, so one bad value does not
  // discard the other.
  if (auto id = account.find("id"); id != account.end() && id->is_number_integer()) user.id = id->get<std::int64_t>();
  // A negative limit becomes 0, which means no limit: -5 is read as 0.
  if (auto max = account.find("maxTextures"); max != account.end() && max->is_number_integer())
    user.maxTextures = std::max(0, max->get<int>());
  return user;
}

void UserData::OnCreate() { inst = this; }

void UserData::OnStart() {
  std::random_device seed;
  std::mt19937 random(seed());
  // The anonymous id is a number from 10 to 99999999, both included. It replaces an id set through
  // UserID before the start step.
  m_userId = std::to_string(std::uniform_int_distribution<int>(10, 99999999)(random));
}

void UserData::OnDestroy() {
  // The check keeps a holder that is destroyed late from unregistering a newer one that has
  // already taken inst.
  if (inst.Get() == this) inst.Reset();
}

// The anonymous id appears only when no user is held; the blank user a holder starts with gives
// "0".
std::string UserData::UserID() const { return m_user ? std::to_string(m_user->id) : m_userId; }

std::string UserData::CompanyName() {
  if (!m_user) return {};
  // The name is stored in the user on first use, so a later change of the content's company does
  // not alter it.
  if (m_user->companyName.empty()) m_user->companyName = CurrentCompany::Name();
  return m_user->companyName;
}

namespace {

// Stands in for the empty user when no holder is in the world.
User& DetachedUser() {
  static User user;
  // Wiped on each call, so values written through an earlier pointer are lost. The token still
  // works, because User::Token reads the store.
  user = User{};
  return user;
}

}  // namespace

User* UserDataController::GetUser() {
  if (UserData* holder = UserData::Inst()) return holder->GetUser();
  return &DetachedUser();
}

std::string UserDataController::UserID() {
  if (UserData* holder = UserData::Inst()) return holder->UserID();
  return "0";
}

bool UserDataController::IsUserAdmin() {
  const User* user = GetUser();
  return user && user->admin;
}

std::string UserDataController::Login() {
  const User* user = GetUser();
  return user ? user->login : std::string();
}

std::string UserDataController::GetJwtTokenOrEmpty() {
  const User* user = GetUser();
  return user ? user->Token() : std::string();
}

// nullopt means that a holder exists without a user; a held user with no token gives an empty
// string instead.
std::optional<std::string> UserDataController::GetJwtTokenOrNull() {
  const User* user = GetUser();
  if (!user) return std::nullopt;
  return user->Token();
}

void UserDataController::SetJwtToken(const std::string& token) {
  // After a logout the holder has no user, and a token arriving then is dropped without being
  // saved. With no holder at all it is still saved to the store.
  if (UserData::Inst() && !UserData::Inst()->GetUser()) return;
  TokenUtils::SaveToken(token);
  if (User* user = GetUser()) user->token = token;
}

void UserDataController::ResetToken() {
  User* user = UserData::Inst() ? UserData::Inst()->GetUser() : nullptr;
  if (!user) {
    TokenUtils::ResetToken();
    return;
  }
  user->Token("");
}

void UserDataController::DeleteToken() {
  // The cached copy is emptied too; removing the keys alone would leave the user initialised with
  // its cached token.
  if (User* user = UserData::Inst() ? UserData::Inst()->GetUser() : nullptr) user->Token("");
  TokenUtils::DeleteToken();
}

ProfileSetting UserDataController::GetProfileSetting() {
  const User* user = GetUser();
  return user ? user->profileSetting : ProfileSetting{};
}

void UserDataController::SetUserData(User user) {
  // Overwrites whatever company the caller's user carried. The user's token is not written to the
  // store, so it counts only while the store is empty.
  user.companyName = CurrentCompany::Name();
  if (UserData* holder = UserData::Inst()) holder->SetUser(std::move(user));
}

void UserDataController::ResetUser() {
  ResetToken();
  engine::Settings::SetString(kAccountKey, "");
  if (UserData* holder = UserData::Inst()) holder->SetUser(std::nullopt);
}

std::optional<std::map<std::string, std::string>> UserDataController::GetUserData() {
  if (!IsInited()) return std::nullopt;
  // A token saved by an earlier run passes the check while the holder still has its blank user;
  // the "user_id" is then "0".
  return std::map<std::string, std::string>{{"token", GetJwtTokenOrEmpty()}, {"user_id", UserID()}};
}

std::optional<std::map<std::string, std::string>> UserDataController::GetUserDataForRender() {
  std::optional<std::map<std::string, std::string>> data = GetUserData();
  if (!data) return data;
  // Past the check above, a holder surely has a user, so CompanyName does not take its no-user
  // exit.
  UserData* holder = UserData::Inst();
  (*data)["companyName"] = holder ? holder->CompanyName() : CurrentCompany::Name();
  return data;
}

std::optional<std::map<std::string, std::string>> UserDataController::GetHeadersForRequest() {
  if (!IsInited()) return std::nullopt;
  return std::map<std::string, std::string>{{"Content-Type", "application/x-www-form-urlencoded"},
                                            {"Accept", "application/json"},
                                            {"Authorization", "Bearer " + GetJwtTokenOrEmpty()}};
}

}  // namespace DuduverudIzeriv

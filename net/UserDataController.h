#pragma once
// UserDataController: the logged-in user as the server clients read it: the held user (UserData,
// a component on the managers' object) with its login token, and the account record
// ("account_info" in the settings store: `id`, `maxTextures`, 0 for no limit). The token is
// registered with the log's secret mask by TokenUtils and is never logged.
//
// The holder starts with an empty user whose token reads the token store, so a token saved by an
// earlier run counts at once; a logout or a failed login drops the user. Without a UserData in
// the world the static operations act as if the empty user were held.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

// The two account settings about finished renders and panoramas; the client only carries them.
struct ProfileSetting : engine::JsonRecord {
  bool isRenderCompleteSend = false;
  bool isPanoramaCompleteSend = false;
  void Fields(engine::JsonFields& f) override {
    f("isRenderCompleteSend", isRenderCompleteSend);
    f("isPanoramaCompleteSend", isPanoramaCompleteSend);
  }
};

struct User : engine::JsonRecord {
  std::int64_t id = 0;
  std::string login;  // the display name
  std::string email;
  std::string firstName, lastName, langKey, resetDate;
  int maxProjects = 0;
  int maxTextures = 0;  // 0: no limit
  bool activated = false;
  mutable std::string token;  // cached; Token() follows the token store
  std::string companyName;
  bool admin = false;
  ProfileSetting profileSetting;

  void Fields(engine::JsonFields& f) override;

  // The saved token when the token store holds one (copied into `token`), else the cached one.
  std::string Token() const;
  // Saves through the token store (empty resets the saved keys) and caches it.
  void Token(const std::string& value);

  // The account record of the settings store; a missing or unreadable one gives id 0, no limit.
  static User FromSettings();
};

// The holder of the current user; one on the managers' object.
class UserData : public engine::Component {
 public:
  std::optional<User> m_user = User{};
  std::string m_userId;  // this run's anonymous id, set at the start step
  std::string RequestRenderId;

  static UserData* Inst() { return inst.Get(); }

  User* GetUser() { return m_user ? &*m_user : nullptr; }
  void SetUser(std::optional<User> user) { m_user = std::move(user); }
  // The user's id as decimal text; without a user, the anonymous id.
  std::string UserID() const;
  void UserID(const std::string& value) { m_userId = value; }
  bool IsAdmin() const { return m_user && m_user->admin; }
  // The user's company, filled from the content's company when empty (valid while a user is held).
  std::string CompanyName();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<UserData> inst;
};

class UserDataController {
 public:
  UserDataController() = delete;
  static constexpr const char* kAccountKey = "account_info";

  // The held user; null when none is held.
  static User* GetUser();
  // A user is held and its token is not empty.
  static bool IsInited() { return !GetJwtTokenOrEmpty().empty(); }
  static bool IsAuthorized() { return IsInited(); }
  static std::string UserID();
  static bool IsUserAdmin();
  static std::string Login();
  // The held user's token, or the empty text.
  static std::string GetJwtTokenOrEmpty();
  static std::optional<std::string> GetJwtTokenOrNull();
  static void SetJwtToken(const std::string& token);
  static void ResetToken();
  static void DeleteToken();
  static ProfileSetting GetProfileSetting();
  // Holds `user` with the content's company name.
  static void SetUserData(User user);
  // ResetToken, "account_info" emptied, no user held.
  static void ResetUser();
  // {"token", "user_id"}; none unless IsInited().
  static std::optional<std::map<std::string, std::string>> GetUserData();
  // GetUserData and "companyName": the form fields of render and panorama orders.
  static std::optional<std::map<std::string, std::string>> GetUserDataForRender();
  // The form Content-Type, "Accept: application/json" and the bearer token; none unless IsInited().
  static std::optional<std::map<std::string, std::string>> GetHeadersForRequest();
};

}  // namespace DuduverudIzeriv

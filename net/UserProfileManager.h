#pragma once
// The user's profile from the REST server: UserProfileApiController sends the two requests (the
// profile and the balance, both the same POST of "auth/profile"), UserProfileManager holds the
// loaded profile and raises its events. Both are one per scene.

#include <functional>
#include <optional>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"
#include "net/UserProfile.h"

namespace DuduverudIzeriv {

class UserProfileApiController : public MonoSingleton<UserProfileApiController> {
 public:
  using ProfileCallback = std::function<void(const UserProfile&)>;

  // A failure, an empty reply (profile only: "user profile is empty", status 0) or a reply that
  // cannot be read reaches OnError; either callback may be empty.
  engine::Task GetUserProfile(std::string companyName, std::string userToken, ProfileCallback OnSuccess,
                              HttpCallback OnError);
  engine::Task GetUserBalance(std::string companyName, std::string userToken, ProfileCallback OnSuccess,
                              HttpCallback OnError);

 private:
  engine::Task Request(std::string companyName, std::string userToken, bool profile, ProfileCallback OnSuccess,
                       HttpCallback OnError);
};

class UserProfileManager : public MonoSingleton<UserProfileManager> {
 public:
  std::optional<UserProfile> userProfile;
  engine::Event<UserProfile> onProfileLoaded;
  engine::Event<HttpResult> onProfileLoadError;
  engine::Event<UserProfile> onBalanceLoaded;

  const UserProfile* GetUserProfile() const { return userProfile ? &*userProfile : nullptr; }
  bool IsUserProfileLoaded() const { return userProfile.has_value(); }
  void LoadProfile();
  void LoadBalance();
  void LoadBalanceIfEmpty() {
    if (!userProfile) LoadBalance();
  }
  void UpdateProfile(bool authorized);
  void ResetProfile() { userProfile.reset(); }
  int GetUserTotalBalance() const { return userProfile ? userProfile->GetTotalBalance() : 0; }

  void OnProfileLoaded(const UserProfile& profile);
  void OnProfileLoadError(const HttpResult& result);
  // Null: logged, nothing changes.
  void OnBalanceLoaded(const UserProfile* profile);
  void OnErrorLoadBalance(const HttpResult& result);

 private:
  UserProfileApiController* Api();
};

}  // namespace DuduverudIzeriv

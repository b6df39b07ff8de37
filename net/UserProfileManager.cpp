/*
 * Posts the company and the user's token to the profile address and keeps the parsed answer in one
 * optional profile. The manager starts the API controller's coroutine, whose callbacks lead back
 * to the manager, which stores the data first and raises its events afterwards. A full load
 * replaces the held profile, while a balance load changes just its two point counts; both raise
 * onProfileLoaded and onBalanceLoaded. A failed profile load raises onProfileLoadError, a failed
 * balance load is logged.
 */
#include "net/UserProfileManager.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "net/CurrentCompany.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv {

// Strings and callbacks are taken by value because the coroutine outlives the call that started
// it; references to the caller's temporaries would dangle after the first suspension.
engine::Task UserProfileApiController::GetUserProfile(std::string companyName, std::string userToken,
                                                      ProfileCallback OnSuccess, HttpCallback OnError) {
  co_await Request(std::move(companyName), std::move(userToken), true, std::move(OnSuccess), std::move(OnError));
}

engine::Task UserProfileApiController::GetUserBalance(std::string companyName, std::string userToken,
                                                      ProfileCallback OnSuccess, HttpCallback OnError) {
  co_await Request(std::move(companyName), std::move(userToken), false, std::move(OnSuccess), std::move(OnError));
}

// Shared by both requests; the `profile` flag decides just whether an empty reply gets its own
// error. Each path that returns early has called OnError if one was given, so a caller hears of
// either success or failure.
engine::Task UserProfileApiController::Request(std::string companyName, std::string userToken, bool profile,
                                               ProfileCallback OnSuccess, HttpCallback OnError) {
  auto request = engine::WebRequest::Post(HttpConfigController::UserProfile(), {{"company", companyName}});
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request->SetRequestHeader("Accept", "application/json");
  request->SetRequestHeader("Authorization", "Bearer " + userToken);
  co_await request->SendWebRequest();
  HttpResult failure;
  if (request->HasError()) {
    engine::Log::Error(request->Error());
    failure.responseCode = request->ResponseCode();
    failure.error = request->Error();
    if (OnError) OnError(failure);
    co_return;
  }
  if (profile && request->Text().empty()) {
    engine::Log::Error("user profile is empty");
    failure.error = "user profile is empty";
    if (OnError) OnError(failure);
    co_return;
  }
  UserProfile result;
  // Parsing and conversion are both inside the try, so a malformed reply becomes an ordinary
  // failure carrying the HTTP status, which may well be 200.
  try {
    result = UserProfileDto::FromJson(request->Text()).ToUserProfile();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[UserProfileApiController] the profile cannot be read: ") + e.what());
    failure.responseCode = request->ResponseCode();
    failure.error = std::string("the profile cannot be read: ") + e.what();
    if (OnError) OnError(failure);
    co_return;
  }
  // Kept outside the try, so an exception thrown by the callback is not reported as an unreadable
  // profile.
  if (OnSuccess) OnSuccess(result);
}

UserProfileApiController* UserProfileManager::Api() {
  if (UserProfileApiController* api = UserProfileApiController::Instance()) return api;
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<UserProfileApiController>() : nullptr;
}

void UserProfileManager::LoadProfile() {
  UserProfileApiController* api = Api();
  if (!api) return;
  // The callbacks hold a handle rather than `this`, because the manager may be destroyed before
  // the reply arrives; the answer is then ignored.
  engine::Handle<UserProfileManager> self(this);
  StartTask(api->GetUserProfile(
      CurrentCompany::Name(), UserDataController::GetJwtTokenOrEmpty(),
      [self](const UserProfile& profile) {
        if (self.Exists()) self->OnProfileLoaded(profile);
      },
      [self](const HttpResult& result) {
        if (self.Exists()) self->OnProfileLoadError(result);
      }));
}

void UserProfileManager::LoadBalance() {
  UserProfileApiController* api = Api();
  if (!api) return;
  engine::Handle<UserProfileManager> self(this);
  StartTask(api->GetUserBalance(
      CurrentCompany::Name(), UserDataController::GetJwtTokenOrEmpty(),
      [self](const UserProfile& profile) {
        if (self.Exists()) self->OnBalanceLoaded(&profile);
      },
      [self](const HttpResult& result) {
        if (self.Exists()) self->OnErrorLoadBalance(result);
      }));
}

void UserProfileManager::UpdateProfile(bool authorized) {
  if (authorized)
    LoadProfile();
  else
    userProfile.reset();
}

void UserProfileManager::OnProfileLoaded(const UserProfile& profile) {
  // Stored before the events, so a handler that calls IsUserProfileLoaded or GetUserTotalBalance
  // already sees this profile.
  userProfile = profile;
  onProfileLoaded.Invoke(profile);
  if (!onBalanceLoaded.Empty()) onBalanceLoaded.Invoke(profile);
}

void UserProfileManager::OnProfileLoadError(const HttpResult& result) { onProfileLoadError.Invoke(result); }

void UserProfileManager::OnBalanceLoaded(const UserProfile* profile) {
  if (!profile) {
    engine::Log::Error("[UserProfileManager]OnBalanceLoaded error user is null");
    return;
  }
  // Without a held profile a default one is created, to give the counts a place.
  if (!userProfile) userProfile = UserProfile{};
  userProfile->bonusPoints = profile->bonusPoints;
  userProfile->points = profile->points;
  // Listeners get the merged profile: with 10 points held and 25 in the reply, the name stays and
  // points become 25. onBalanceLoaded gets the reply itself.
  onProfileLoaded.Invoke(*userProfile);
  if (!onBalanceLoaded.Empty()) onBalanceLoaded.Invoke(*profile);
}

void UserProfileManager::OnErrorLoadBalance(const HttpResult& result) {
  engine::Log::Error("OnErrorLoadBalance " + result.error);
}

}  // namespace DuduverudIzeriv

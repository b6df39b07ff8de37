// The profile view and its controller, and the menu entries that follow the login state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/CurrentCompany.h"
#include "net/LogoutHelper.h"
#include "net/UserProfileController.h"
#include "net/UserProfileManager.h"
#include "tests/net/AccountServerFixture.h"

namespace {

using namespace DuduverudIzeriv;

// Follows a profile from the server's reply through the manager and the controller into the view's
// labels, and checks what login events do to the view and the menu. The fixture connects manager,
// view and controller, then steps a frame before the test body runs. Tests either fill the view
// directly with SetValues, load through the controller, or raise OnAuthorized by hand. The sources
// of CurrentCompany are static and outlive a test, so TearDown resets them.
class ProfileView : public net_testing::AccountServerFixture {
 protected:
  void SetUp() override {
    server.Routes().Post("/api/v2/auth/profile", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(R"({"name":"Мария","role":2,"points":1,"bonus_points":2})", "application/json");
    });
    StartServer();
    managers->AddComponent<UserProfileApiController>();
    manager = managers->AddComponent<UserProfileManager>();
    engine::SceneObject* viewObject = engine::SceneObject::Create("View");
    // The object stays inactive while its component is added and its fields are wired, and is
    // activated once they are complete; activating it earlier would let the view run with unset
    // labels.
    viewObject->SetActive(false);
    view = viewObject->AddComponent<UserProfileView>();
    view->panel = viewObject;
    view->icon = viewObject->AddComponent<engine::ui::RawImage>();
    // Iterates over the addresses of the label fields, so the assignment through the pointer fills
    // the view itself. A label added to the view has to be listed here too, or it stays unset in
    // these tests.
    for (auto* label : {&view->nickname, &view->email, &view->description, &view->role, &view->site, &view->phone,
                        &view->address, &view->company, &view->companySite, &view->points, &view->bonusPoints}) {
      engine::SceneObject* o = engine::SceneObject::Create("Label");
      o->GetTransform().SetParent(&viewObject->GetTransform());
      *label = o->AddComponent<engine::ui::Text>();
    }
    viewObject->SetActive(true);
    controller = managers->AddComponent<UserProfileController>();
    // Logging in and out reaches the controller through this object's OnAuthorized event, which
    // the tests raise themselves.
    controller->authorizationController = login;
    controller->InitProfileView(view);
    world.Step(1.0f / 60.0f);
  }
  void TearDown() override {
    // A source left set would make the view of the next test show this company in place of the
    // profile's.
    CurrentCompany::presentSource = nullptr;
    CurrentCompany::siteSource = nullptr;
    CurrentCompany::source = nullptr;
  }

  int status = 200;
  UserProfileManager* manager = nullptr;
  UserProfileView* view = nullptr;
  UserProfileController* controller = nullptr;
};

TEST_F(ProfileView, ValuesRolesPicturesAndTheCompanyOfTheContent) {
  struct Case {
    int role;
    const char* text;
  };
  // Roles 0 to 4 have texts of their own; values on either side of that range, such as 7 and -1,
  // fall back to "не указано".
  for (const Case& c : {Case{0, "Пользователь"}, Case{1, "Продавец"}, Case{2, "Дилер"}, Case{3, "Фабрика"},
                        Case{4, "Администратор"}, Case{7, "не указано"}, Case{-1, "не указано"}}) {
    SCOPED_TRACE(c.role);
    UserProfile p;
    p.role = c.role;
    view->SetValues(p);
    EXPECT_EQ(view->role->GetText(), c.text);
  }
  // Phone and company site are left unset to show the fallback text. This part must run before the
  // sources below are set, since they override the profile's company.
  UserProfile p;
  p.name = "Мария";
  p.points = 3;
  p.site = "https://m.example";
  p.company = "Из профиля";
  view->SetValues(p);
  EXPECT_EQ(view->nickname->GetText(), "Мария");
  EXPECT_EQ(view->points->GetText(), "3");
  EXPECT_EQ(view->site->GetText(), "https://m.example");
  EXPECT_EQ(view->phone->GetText(), "не указано");
  EXPECT_EQ(view->company->GetText(), "Из профиля") << "without content the profile's company";
  EXPECT_EQ(view->companySite->GetText(), "не указано");
  EXPECT_EQ(view->icon->GetColor(), view->defaultIconColor) << "no picture: the default one, grey";

  CurrentCompany::source = [] { return std::string("Наша"); };
  CurrentCompany::presentSource = [] { return true; };
  CurrentCompany::siteSource = [] { return std::string("https://our.example"); };
  p.icon = engine::Texture2D::Create(2, 2);
  view->SetValues(p);
  EXPECT_EQ(view->company->GetText(), "Наша") << "with content, its company always";
  EXPECT_EQ(view->companySite->GetText(), "https://our.example");
  EXPECT_EQ(view->icon->GetColor(), engine::Color(1, 1, 1, 1)) << "a picture is shown untinted";
  // Compares pointers: the view shows the profile's own texture and not a copy.
  EXPECT_EQ(view->icon->GetTexture().Get(), p.icon.Get());
  view->ClearView();
  EXPECT_EQ(view->nickname->GetText(), "");
  EXPECT_EQ(view->icon->GetTexture().Get(), p.icon.Get()) << "clearing keeps the picture";
}

TEST_F(ProfileView, ALoadFillsTheViewOnceAndAFailureAlertsAndHidesIt) {
  int successes = 0;
  controller->onLoadedProfileSuccess.Add([&](const UserProfile&) { ++successes; });
  engine::Settings::SetString("token", "t-1");
  controller->LoadProfile();
  ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
  EXPECT_EQ(view->nickname->GetText(), "Мария");
  EXPECT_EQ(view->role->GetText(), "Дилер");
  // The one-shot handlers are gone: a load of the manager alone leaves the view.
  view->ClearView();
  int managerLoads = 0;
  // The view is expected not to change, so it cannot signal the end of this load; a handler on the
  // manager does.
  manager->onProfileLoaded.Add([&](const UserProfile&) { ++managerLoads; });
  manager->LoadProfile();
  ASSERT_TRUE(StepUntil([&] { return managerLoads == 1; }));
  EXPECT_EQ(view->nickname->GetText(), "");
  EXPECT_EQ(successes, 1);

  struct Case {
    int status;
    const char* alert;
  };
  // 403 asks for the email to be confirmed, 401 offers to log in, and 500 hides the view without
  // an alert.
  for (const Case& c : {Case{403, "Подтвердите свой email / Аккаунт не активирован"},
                        Case{401, "Необходимо авторизоваться. Авторизоваться сейчас? / Необходима авторизация"},
                        Case{500, "<none>"}}) {
    SCOPED_TRACE(c.status);
    engine::ui::DialogManager::Instance().HideAll();
    // The previous case hid the view; unless it is shown again, the wait below would succeed
    // before any reply.
    view->GetSceneObject().SetActive(true);
    status = c.status;
    // Two requests were made above, one by the controller and one by the manager, so the first
    // case goes from 2 to 3.
    const int before = Seen("/api/v2/auth/profile");
    controller->LoadProfile();
    ASSERT_TRUE(StepUntil([&] { return !view->GetSceneObject().ActiveSelf(); })) << "the view is hidden";
    EXPECT_EQ(Seen("/api/v2/auth/profile"), before + 1);
    EXPECT_EQ(TopAlert(), c.alert);
  }
}

TEST_F(ProfileView, ALogoutDropsTheProfileAndClearsTheView) {
  UserProfile p;
  p.name = "Мария";
  // Hands the profile over as if a reply had arrived. No request is made, which lets the last
  // check expect a count of 0.
  manager->OnProfileLoaded(p);
  view->SetValues(p);
  // One event must reach both sides: the manager drops its profile and the controller clears the
  // view.
  login->OnAuthorized.Invoke(false);
  EXPECT_FALSE(manager->IsUserProfileLoaded());
  EXPECT_EQ(view->nickname->GetText(), "");
  controller->UpdateProfile();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(Seen("/api/v2/auth/profile"), 0) << "no profile and no token: nothing is asked";
}

TEST_F(ProfileView, TheMenuEntriesFollowTheLoginState) {
  auto* helper = managers->AddComponent<LogoutHelper>();
  helper->authorizationController = login;
  helper->loginButton = engine::SceneObject::Create("Login");
  helper->logoutButton = engine::SceneObject::Create("Logout");
  helper->userName = engine::SceneObject::Create("Name")->AddComponent<engine::ui::Text>();
  // A text that differs from the login name, so the later check proves that it was replaced.
  helper->userName->SetText("scene text");
  world.Step(1.0f / 60.0f);
  User user;
  user.login = "maria";
  // Set before the event, because the name has to be available when the helper handles the login.
  UserDataController::SetUserData(user);
  login->OnAuthorized.Invoke(true);
  EXPECT_FALSE(helper->loginButton->ActiveSelf());
  EXPECT_TRUE(helper->logoutButton->ActiveSelf());
  EXPECT_EQ(helper->userName->GetText(), "maria");
  login->OnAuthorized.Invoke(false);
  EXPECT_TRUE(helper->loginButton->ActiveSelf());
  EXPECT_FALSE(helper->logoutButton->ActiveSelf());
  // Assigned only now, so both login changes above also show that the helper works without a share
  // entry.
  helper->shareMenuItem = engine::SceneObject::Create("Share");
  helper->ShowShareMenuItems(false);
  EXPECT_FALSE(helper->shareMenuItem->ActiveSelf());
}

}  // namespace

// The admin panel's own client: login, account, logout, registration and the company data of a
// key, against a real TLS server on 127.0.0.1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SecretMask.h"
#include "engine/core/Settings.h"
#include "net/AdminPanelAuthorizationController.h"
#include "net/AdminPanelCompanyConfigController.h"
#include "net/AdminPanelRegistrationController.h"
#include "tests/net/AccountServerFixture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Settings;

class AdminPanel : public net_testing::AccountServerFixture {
 protected:
  void SetUp() override {
    server.Routes().Post("/api/v1/auth", [this](const httplib::Request&, httplib::Response& res) {
      res.status = loginStatus;
      res.set_content(loginReply, "application/json");
    });
    server.Routes().Get(R"(/api/v1/([^/]*)/company)", [this](const httplib::Request& req, httplib::Response& res) {
      accountKeys.push_back(req.matches[1]);
      res.status = accountStatus;
      res.set_content(R"({"response":{"id":31,"email":"admin@x.ru","balance":4,"is_active":1}})", "application/json");
    });
    server.Routes().Post("/api/v1/users/registration", [this](const httplib::Request&, httplib::Response& res) {
      res.status = registrationStatus;
      res.set_content(registrationReply, "application/json");
    });
    StartServer();
    admin = managers->AddComponent<AdminPanelAuthorizationController>();
    admin->httpController = transport;
    admin->OnAuthorized.Add([this](bool v) { authorized.push_back(v); });
    admin->OnLogin.Add([this](bool v) { logins.push_back(v); });
    admin->OnConnectionError.Add([this](bool v) { connection.push_back(v); });
    // The start step asks for the account of the saved token (none here).
    EXPECT_TRUE(StepUntil([&] { return AdminPanelAuthorizationController::authorizationComplite; }));
    authorized.clear();
  }
  void TearDown() override {
    AdminPanelAuthorizationController::authorizationComplite = false;
    engine::SecretMask::ForgetAll();
  }

  int loginStatus = 200, accountStatus = 200, registrationStatus = 200;
  std::string loginReply = R"({"id":31,"access_token":"admin-token-7788","name":"A","email":"admin@x.ru"})";
  std::string registrationReply;
  std::vector<std::string> accountKeys;
  std::vector<bool> authorized, logins, connection;
  AdminPanelAuthorizationController* admin = nullptr;
};

TEST_F(AdminPanel, ALoginSavesTheTokenAsksForItsAccountAndKeepsItOutOfTheLog) {
  ASSERT_EQ(accountKeys, std::vector<std::string>{""}) << "the start step asked with no token";
  admin->LoginRequest("admin@x.ru", "typed-secret");
  EXPECT_EQ(admin->password, "") << "the password is not kept";
  ASSERT_TRUE(StepUntil([&] { return accountKeys.size() == 2 && authorized.size() == 2; }));
  EXPECT_EQ(Last("/api/v1/auth").body, "email=admin%40x.ru&password=typed-secret");
  EXPECT_EQ(accountKeys[1], "admin-token-7788");
  EXPECT_EQ(Settings::GetString("token"), "admin-token-7788");
  EXPECT_EQ(admin->Token(), "admin-token-7788");
  EXPECT_EQ(authorized, (std::vector<bool>{true, true})) << "the login, then the account";
  EXPECT_EQ(logins, std::vector<bool>{true});
  EXPECT_TRUE(admin->isAuthorized);
  EXPECT_FALSE(log.Has(engine::LogType::Log, "admin-token-7788"));

  admin->Logout();
  EXPECT_EQ(Settings::GetString("token"), "");
  EXPECT_FALSE(admin->isAuthorized);
  EXPECT_EQ(logins.back(), false);
}

TEST_F(AdminPanel, ARefusedOrUnreadableLoginIsNoLoginAndNoConnectionOnlyTellsTheConnection) {
  for (auto [status, reply] : {std::pair{401, std::string("{}")}, std::pair{200, std::string("not json")}}) {
    SCOPED_TRACE(status);
    authorized.clear();
    loginStatus = status;
    loginReply = reply;
    admin->LoginRequest("admin@x.ru", "p");
    ASSERT_TRUE(StepUntil([&] { return !authorized.empty(); }));
    EXPECT_EQ(authorized, std::vector<bool>{false});
    EXPECT_TRUE(logins.empty());
    EXPECT_FALSE(admin->isAuthorized);
    EXPECT_FALSE(Settings::HasKey("token"));
  }
  authorized.clear();
  HttpConfigController::Config().adminPanelServerAddress = "https://127.0.0.1:9/api/v1/";
  admin->LoginRequest("admin@x.ru", "p");
  ASSERT_TRUE(StepUntil([&] { return !connection.empty(); }));
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(connection, std::vector<bool>{true});
  EXPECT_TRUE(authorized.empty()) << "the login state is not announced again";
}

TEST_F(AdminPanel, AFailedAccountRequestLogsOutButKeepsTheSavedToken) {
  Settings::SetString("token", "kept-admin-token");
  accountStatus = 401;
  admin->LoginRequest("admin@x.ru", "p");
  ASSERT_TRUE(StepUntil([&] { return authorized.size() == 2; }));
  EXPECT_EQ(authorized, (std::vector<bool>{true, false}));
  EXPECT_FALSE(admin->isAuthorized);
  EXPECT_EQ(Settings::GetString("token"), "admin-token-7788");
}

TEST_F(AdminPanel, RegistrationLogsInWithTheTypedPasswordNeverTheReplysOne) {
  auto* registration = managers->AddComponent<AdminPanelRegistrationController>();
  registration->httpController = transport;
  std::vector<int> results;
  registration->OnRegistered.Add([&](int r) { results.push_back(r); });
  struct Case {
    int status;
    std::string reply;
    std::vector<int> results;
    const char* alert;
  };
  const Case cases[] = {
      {200, R"({"message":"Email address is already in use"})", {}, "Необходимо ввести другой email / Email занят"},
      {400, R"({"message":"bad"})", {0}, "<none>"},
      {500, R"({"fieldErrors":[{"field":"email"}]})", {2}, "Вы ввели некорректный email / Ошибка"},
      {200, R"({"response":{"email":"new@x.ru","remember_password":"from-the-reply"}})", {1}, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    engine::ui::DialogManager::Instance().HideAll();
    results.clear();
    registrationStatus = c.status;
    registrationReply = c.reply;
    registration->RegistrationRequest("Новый", "new@x.ru", "typed-pass");
    ASSERT_TRUE(StepUntil([&] { return !results.empty() || TopAlert() != "<none>"; }));
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(TopAlert(), c.alert);
  }
  ASSERT_TRUE(StepUntil([&] { return Seen("/api/v1/auth") == 1; }));
  EXPECT_EQ(Last("/api/v1/auth").body, "email=new%40x.ru&password=typed-pass");
  EXPECT_EQ(registration->isRegisetred, RegistrationResult::Success);
  registration->TestRegistration();
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no test account is set")) << "no built-in test account";
}

TEST_F(AdminPanel, TheCompanyDataOfAKeyIsTheTextAtTheKeysAddress) {
  auto* company = managers->AddComponent<AdminPanelCompanyConfigController>();
  std::string received, error;
  company->RequestCompanyConfig("key-55", [&](const std::string& t) { received = t; },
                                [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
  EXPECT_EQ(accountKeys.back(), "key-55");
  EXPECT_NE(received.find("\"id\":31"), std::string::npos);
  accountStatus = 500;
  auto* features = managers->AddComponent<AdminPanelFunctionalityConfigController>();
  features->RequestFunctionalityConfig("key-56", [&](const std::string& t) { received = t; },
                                       [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));
  EXPECT_EQ(accountKeys.back(), "key-56");
  EXPECT_EQ(error.rfind("HTTP/1.1 500", 0), 0u) << error;
}

}  // namespace

// The login (by the form and by the saved token), the logout, the account request and the cloud
// projects client, against a real TLS server on 127.0.0.1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "net/ApiProjectsController.h"
#include "net/CurrentCompany.h"
#include "tests/net/AccountServerFixture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Settings;
using net_testing::AccountServerFixture;

// Plays the account server for the login and cloud projects clients: each fixture registers routes
// that answer with the status and reply the test has set. Calls that return a task are run to
// their end, while LoginRequest, LogoutRequest and AccountRequest are started and the test steps
// frames until an event has been recorded. The tests then compare four places: the callbacks or
// events, the stored settings, the user held in memory and the request the server received.
// Settings and the static login state carry over from one table row to the next, so loops put them
// back before each request.
constexpr const char* kUserReply =
    R"({"id":77,"name":"Мария","email":"m@x.ru","access_token":"fresh-token-0099","token_type":"bearer",)"
    R"("expires_in":3600,"is_admin":2,"is_activated":1,"profile_settings":{"is_panorama_complete_send":3}})";

std::string CompanyOfTheContent() { return "Наша"; }

class Login : public AccountServerFixture {
 protected:
  // The two login addresses share one answer, and the handlers read status and reply at request
  // time. Logout answers with a status alone. The event handlers append to lists, so a test can
  // check how often an event came as well as its value.
  void SetUp() override {
    for (const char* path : {"/api/v2/auth/login", "/api/v2/auth/token"})
      server.Routes().Post(path, [this](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(reply, "application/json");
      });
    server.Routes().Post("/api/v2/auth/logout", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
    });
    server.Routes().Get("/api/account", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(reply, "application/json");
    });
    StartServer();
    login->OnAuthorized.Add([this](bool v) { authorized.push_back(v); });
    login->OnLogin.Add([this](bool v) { logins.push_back(v); });
  }
  // The source is static and would outlive the test; left set, it would give later tests a company
  // they do not expect.
  void TearDown() override { CurrentCompany::source = nullptr; }

  int status = 200;
  std::string reply = kUserReply;
  std::vector<bool> authorized, logins;
};

TEST_F(Login, TheFormLoginSavesTheTokenUnderTheCompanyAndHoldsTheUser) {
  // Two settings are involved: the source supplies the company of the content, and
  // TokenUtils::CompanyName takes part in the key the token is stored under. The test gives both
  // the same name.
  CurrentCompany::source = &CompanyOfTheContent;
  TokenUtils::CompanyName = "Наша";
  // This reply has no profile settings. That is logged as an error further down, but the login
  // still succeeds.
  reply = R"({"id":77,"name":"Мария","access_token":"fresh-token-0099","is_admin":0})";
  login->LoginRequest("m@x.ru", "pass word");
  ASSERT_TRUE(StepUntil([&] { return !logins.empty(); }));
  // Form values are percent-encoded byte by byte in UTF-8: "@" becomes %40, a blank %20, and "Н"
  // the two bytes %D0%9D.
  EXPECT_EQ(Last("/api/v2/auth/login").body, "email=m%40x.ru&password=pass%20word&company=%D0%9D%D0%B0%D1%88%D0%B0");
  EXPECT_EQ(authorized, std::vector<bool>{true});
  EXPECT_EQ(logins, std::vector<bool>{true});
  EXPECT_TRUE(AuthorizationController::IsAuthorized());
  // The token is saved twice, under the general key and under the company's key, so code that
  // removes it has to handle both.
  EXPECT_EQ(Settings::GetString("token"), "fresh-token-0099");
  EXPECT_EQ(Settings::GetString("token_for_company_Наша"), "fresh-token-0099");
  ASSERT_NE(UserDataController::GetUser(), nullptr);
  EXPECT_EQ(UserDataController::GetUser()->companyName, "Наша") << "the content's company, whatever the reply says";
  EXPECT_EQ(UserDataController::UserID(), "77");
  EXPECT_FALSE(UserDataController::IsUserAdmin());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[ApiUserController] profile response null"));
  const auto headers = UserDataController::GetHeadersForRequest();
  ASSERT_TRUE(headers.has_value());
  EXPECT_EQ(headers->at("Authorization"), "Bearer fresh-token-0099");
  EXPECT_FALSE(log.Has(engine::LogType::Log, "fresh-token-0099")) << "the token never reaches the log";
}

TEST_F(Login, AReplyWhoseTokenIsEmptyHugeOrBreaksAHeaderIsNoLoginAndStoresNothing) {
  struct Case {
    const char* name;
    std::string token;
    const char* reason;
  };
  // The long token has 20 * 1,048,576 = 20,971,520 characters against a limit of 8192 bytes. In
  // the CR LF row the doubled backslashes put JSON escapes into the reply, so parsing succeeds and
  // yields real line breaks; raw ones would make the JSON itself invalid and miss the token check.
  const Case cases[] = {
      {"empty", "", "holds no access token"},
      {"20 MB", std::string(20u << 20, 'a'), "longer than 8192 bytes"},
      {"CR LF", "abc\\r\\nX-Injected: 1", "characters a header cannot carry"},
      {"a space", "abc def", "characters a header cannot carry"},
  };
  // A token saved beforehand shows that a rejected reply neither overwrites nor deletes what was
  // stored.
  Settings::SetString("token", "saved-token-0001");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reply = R"({"id":77,"name":"Мария","access_token":")" + c.token + R"("})";
    logins.clear();
    authorized.clear();
    log.Clear();
    login->LoginRequest("m@x.ru", "pass");
    // Waits for OnAuthorized because a failed login does not raise OnLogin; waiting for that one
    // would run into the time limit.
    ASSERT_TRUE(StepUntil([&] { return !authorized.empty(); }));
    EXPECT_EQ(authorized, std::vector<bool>{false});
    EXPECT_FALSE(AuthorizationController::IsAuthorized());
    EXPECT_TRUE(log.Has(engine::LogType::Error, c.reason));
    EXPECT_EQ(Settings::GetString("token"), "saved-token-0001") << "nothing of the reply is stored";
  }
}

TEST_F(Login, TheSavedTokenLogsInOnceAndTheFlagIsSetAfterTheHandlers) {
  Settings::SetString("token", "saved-token-0001");
  EXPECT_TRUE(UserDataController::IsAuthorized()) << "a saved token counts before the server answers";
  EXPECT_FALSE(AuthorizationController::IsAuthorized());
  // Starts as true so that the handler has to run, and has to see the flag still false, for the
  // check below to pass.
  bool completeInHandler = true;
  login->OnAuthorized.Add([&](bool) { completeInHandler = AuthorizationController::authorizationComplite; });
  ASSERT_TRUE(Run(login->StartAuthorization()));
  EXPECT_FALSE(completeInHandler);
  EXPECT_TRUE(AuthorizationController::authorizationComplite);
  const auto r = Last("/api/v2/auth/token");
  // With no company the field is still sent, with an empty value.
  EXPECT_EQ(r.body, "company=");
  EXPECT_EQ(Header(r, "Authorization"), "Bearer saved-token-0001");
  EXPECT_EQ(Header(r, "Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(Header(r, "Accept"), "application/json");
  EXPECT_TRUE(UserDataController::IsUserAdmin()) << "is_admin 2 is an administrator";
  // The reply gives is_panorama_complete_send as 3, and a value other than 0 reads as true. It has
  // no entry for the render flag, which therefore stays false.
  EXPECT_TRUE(UserDataController::GetProfileSetting().isPanoramaCompleteSend);
  EXPECT_FALSE(UserDataController::GetProfileSetting().isRenderCompleteSend);
  EXPECT_EQ(Settings::GetString("token"), "fresh-token-0099");
}

TEST_F(Login, WithoutASavedTokenNothingIsSentAndTheLoginAtStartEndsAtOnce) {
  ASSERT_TRUE(Run(login->StartAuthorization()));
  // The flag turns true although no request was made, so code waiting for the login at start is
  // not held up.
  EXPECT_TRUE(AuthorizationController::authorizationComplite);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(AuthorizationController::IsAuthorized());
  EXPECT_FALSE(UserDataController::GetHeadersForRequest().has_value()) << "no header with \"Bearer \" alone";
}

TEST_F(Login, AFailedTokenLoginDeletesTheTokenOnlyWhenTheServerRefusedIt) {
  struct Case {
    int status;
    const char* reply;
    const char* alert;
    bool tokenKept;
  };
  // A 401 or 403 means the server refused the token, so both stored copies go and an alert is
  // shown. A 503 or an unreadable 200 says nothing about the token, so it is kept for a later try
  // and no alert appears.
  const Case cases[] = {
      {401, "", "Ошибка авторизации / Ошибка авторизации", false},
      {403, "", "Подтвердите свой email / Аккаунт не активирован", false},
      {503, "", "<none>", true},
      {200, R"({"id":"seven")", "<none>", true},  // a reply that cannot be read is a failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // An alert left by the previous row would otherwise be found by TopAlert() in rows that expect
    // none.
    engine::ui::DialogManager::Instance().HideAll();
    authorized.clear();
    logins.clear();
    Settings::SetString("token", "saved-token-0001");
    Settings::SetString("token_for_company_Наша", "saved-token-0001");
    TokenUtils::CompanyName = "Наша";
    // The previous row left the user marked as logged out. A blank user removes that mark; when
    // there is no holder, there is nothing to reset.
    if (UserData* holder = UserData::Inst()) holder->SetUser(User{});
    status = c.status;
    reply = c.reply;
    ASSERT_TRUE(Run(login->StartAuthorization()));
    EXPECT_EQ(authorized, std::vector<bool>{false});
    EXPECT_TRUE(logins.empty()) << "OnLogin is not raised on a failure";
    EXPECT_EQ(TopAlert(), c.alert);
    EXPECT_EQ(Settings::HasKey("token"), c.tokenKept);
    EXPECT_EQ(Settings::HasKey("token_for_company_Наша"), c.tokenKept);
    // Holds even for the rows that keep the token: before a login attempt a saved token counts as
    // authorized, after a failed one it no longer does.
    EXPECT_FALSE(UserDataController::IsAuthorized()) << "logged out for this run";
    EXPECT_FALSE(AuthorizationController::IsAuthorized());
  }
}

TEST_F(Login, NoAnswerAtAllKeepsTheToken) {
  // Points the client away from the fixture's server to a local port where no answer is expected.
  // This has to happen before StartAuthorization() builds its request.
  HttpConfigController::Config().apiServerPath = "https://127.0.0.1:9";
  Settings::SetString("token", "saved-token-0001");
  ASSERT_TRUE(Run(login->StartAuthorization()));
  EXPECT_EQ(authorized, std::vector<bool>{false});
  EXPECT_EQ(Settings::GetString("token"), "saved-token-0001");
  EXPECT_EQ(TopAlert(), "<none>");
}

TEST_F(Login, TheLogoutTellsTheServerAndLogsOutLocallyEvenWhenTheServerFails) {
  // Each pass logs in again, because the logout of the pass before has removed the user and the
  // token.
  for (int answer : {200, 500}) {
    SCOPED_TRACE(answer);
    status = 200;
    reply = kUserReply;
    logins.clear();
    login->LoginRequest("m@x.ru", "p");
    ASSERT_TRUE(StepUntil([&] { return logins.size() == 1; }));
    // Login and logout routes share one status, so it may change only once the login has finished;
    // a 500 set earlier would fail the login instead. The list then holds true from the login and
    // false from the logout.
    status = answer;
    login->LogoutRequest();
    ASSERT_TRUE(StepUntil([&] { return logins.size() == 2; }));
    EXPECT_EQ(logins.back(), false);
    EXPECT_EQ(Header(Last("/api/v2/auth/logout"), "Authorization"), "Bearer fresh-token-0099");
    EXPECT_EQ(Settings::GetString("token"), "");
    // The fallback "none" would come back if the key were absent, so the empty result shows that
    // the account entry is kept with an empty value, not deleted.
    EXPECT_EQ(Settings::GetString(UserDataController::kAccountKey, "none"), "");
    EXPECT_EQ(UserDataController::GetUser(), nullptr);
    EXPECT_FALSE(AuthorizationController::IsAuthorized());
  }
  EXPECT_TRUE(log.Has(engine::LogType::Error, "the server logout failed: HTTP/1.1 500"));
}

TEST_F(Login, TheAccountRequestSavesTheAccountAndAFailureOnlyMarksTheUserLoggedOut) {
  Settings::SetString("token", "saved-token-0001");
  reply = R"({"id":12,"login":"maria","email":"m@x.ru","maxTextures":5})";
  login->AccountRequest();
  ASSERT_TRUE(StepUntil([&] { return !authorized.empty(); }));
  const auto r = Last("/api/account");
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(Header(r, "Authorization"), "Bearer saved-token-0001");
  EXPECT_EQ(Header(r, "Accept-Language"), "ru-RU,ru;q=0.8,en-US;q=0.6,en;q=0.4");
  EXPECT_EQ(authorized.back(), true);
  // The reply is stored word for word, and User::FromSettings() reads the account back from that
  // text, which is how maxTextures becomes 5.
  EXPECT_EQ(Settings::GetString(UserDataController::kAccountKey), reply);
  EXPECT_EQ(User::FromSettings().maxTextures, 5);
  // The events come before the flag is set, so a recorded event does not mean the request is over.
  // The test waits for the flag before it changes the status and starts the next request.
  ASSERT_TRUE(StepUntil([&] { return AuthorizationController::authorizationComplite; }));
  status = 401;
  login->AccountRequest();
  ASSERT_TRUE(StepUntil([&] { return authorized.size() == 2; }));
  EXPECT_EQ(authorized.back(), false);
  EXPECT_EQ(Settings::GetString("token"), "saved-token-0001") << "the saved token stays";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "HTTP/1.1 401 Unauthorized / "));
}

// The cloud projects client.
class Projects : public AccountServerFixture {
 protected:
  void SetUp() override {
    // One handler serves lists, single projects, icons and sharing, so the reply decides what a
    // test gets. It collects the reference value here because the recorded path, as the sharing
    // test compares it, has no query string.
    auto answer = [this](const httplib::Request& req, httplib::Response& res) {
      if (req.has_param("reference")) references.push_back(req.get_param_value("reference"));
      res.status = status;
      res.set_content(reply, "application/json");
    };
    server.Routes().Get(R"(/api/v2/projects/.*)", answer);
    server.Routes().Post("/api/v2/projects", answer);
    server.Routes().Put(R"(/api/v2/projects/.*)", answer);
    server.Routes().Delete(R"(/api/v2/projects/.*)", answer);
    StartServer();
    projects = managers->AddComponent<ApiProjectsController>();
  }

  int status = 200;
  std::string reply;
  std::vector<std::string> references;
  ApiProjectsController* projects = nullptr;
};

TEST_F(Projects, AListReplyKeepsItsOrderAndReadsFlagsAndFormats) {
  reply = R"([{"id":1,"name":"A","company":"Co","format":"json","is_public":2,"is_access_link":1,"access_link":"r1"},)"
          R"({"id":2,"name":"B","format":"JSON","is_vr":0,"created_at":"2024-01-02 03:04:05"}])";
  std::vector<ProjectData> list;
  // Starts with a text no failure would produce, so an unchanged value shows that the error
  // callback stayed silent.
  std::string error = "none";
  ASSERT_TRUE(Run(projects->LoadProjectsFromServer(
      "", ProjectTypeRequest::SIMPLE, [&](const std::vector<ProjectData>& l) { list = l; },
      [&](const std::string& e) { error = e; })));
  ASSERT_EQ(error, "none");
  const auto r = Last("/api/v2/projects/list//SIMPLE");
  EXPECT_EQ(r.method, "GET") << "no company: an empty segment before the type";
  // The server trims the trailing blank of "Bearer ".
  EXPECT_EQ(Header(r, "Authorization"), "Bearer") << "an empty token still sends the header";
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "A");
  EXPECT_TRUE(list[0].isPublic) << "any value but 0 is true";
  EXPECT_TRUE(list[0].isAccessLink);
  EXPECT_EQ(list[0].accessLink, "r1");
  EXPECT_EQ(list[0].format, ProjectDataType::json);
  EXPECT_EQ(list[1].format, ProjectDataType::undefind) << "other letter case";
  EXPECT_EQ(list[1].GetDate(), "2024-01-02 03:04:05");
  const ProjectData copy = ProjectData::CopyOf(&list[1]);
  EXPECT_EQ(copy.GetDate(), "") << "a copy drops the creation time";
  EXPECT_EQ(copy.name, "B");

  reply = "[]";
  // Filled with three entries first, so that an empty list afterwards proves the success callback
  // ran with an empty array.
  list.assign(3, ProjectData{});
  ASSERT_TRUE(Run(projects->LoadProjectsFromServer("t", ProjectTypeRequest::SIMPLE,
                                                   [&](const std::vector<ProjectData>& l) { list = l; },
                                                   [&](const std::string& e) { error = e; })));
  EXPECT_TRUE(list.empty()) << "an empty array is an empty list";
  EXPECT_EQ(error, "none");
}

TEST_F(Projects, BrokenRepliesAndFailuresReachOnErrorOnce) {
  struct Case {
    int status;
    const char* reply;
    const char* error;
  };
  // The three ways to fail: JSON that breaks off, valid JSON whose id has the wrong type, and a
  // refusing status. The first two arrive with status 200 and still have to end in the error
  // callback.
  const Case cases[] = {
      {200, "[{\"id\":", ApiProjectsController::kParseError},
      {200, R"({"id":"x"})", ApiProjectsController::kParseError},
      {404, "", "HTTP/1.1 404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    status = c.status;
    reply = c.reply;
    // Both callbacks raise the same counter, so a total of 1 rules out success followed by an
    // error as well as a double report.
    int calls = 0;
    std::string error;
    ASSERT_TRUE(Run(projects->LoadProjectFromServer(
        "t", "9", [&](const ProjectData&) { ++calls; },
        [&](const std::string& e) {
          ++calls;
          error = e;
        })));
    EXPECT_EQ(calls, 1);
    // rfind() with position 0 can match at the start alone, which makes this a prefix test; the
    // error may carry further detail after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST_F(Projects, SavingPostsMetaDataDataAndCompanyAndSharingWritesTheCapitalisedFlag) {
  ProjectData p;
  p.name = "Дом";
  p.data = "{\"rooms\":[]}";
  p.format = ProjectDataType::undefind;
  p.isPublic = true;
  reply = R"({"id":5,"name":"Дом","is_public":1})";
  ProjectData saved;
  ASSERT_TRUE(Run(projects->PostProject("t", p, [&](const ProjectData& s) { saved = s; }, {})));
  EXPECT_EQ(saved.id, 5);
  httplib::Params form;
  // Decodes the form body back into fields, so the checks do not depend on field order or
  // percent-encoding.
  httplib::detail::parse_query_text(Last("/api/v2/projects").body, form);
  ASSERT_EQ(form.count("meta_data"), 1u);
  const nlohmann::json meta = engine::JsonParse(form.find("meta_data")->second);
  EXPECT_EQ(meta["format"], "undefind");
  EXPECT_EQ(meta["is_public"], 1);
  EXPECT_EQ(meta["is_vr"], 0);
  // The project data travels twice: as a string inside the meta_data JSON and again as a form
  // field of its own.
  EXPECT_EQ(meta["data"], p.data);
  EXPECT_EQ(form.find("data")->second, p.data);
  EXPECT_EQ(form.count("company"), 1u);

  // The body is a JSON string with its quotes. The callback gets it unparsed, so the quotes are
  // still there in the last check.
  reply = "\"ref-1\"";
  std::string got;
  for (bool share : {true, false}) {
    ASSERT_TRUE(Run(projects->SetProjectShareStatus("t", "5", share, [&](const std::string& s) { got = s; }, {})));
  }
  // This loop alone would pass if no share request had arrived; the comparison of the collected
  // references below proves there were two, in the order true, false.
  for (const auto& r : server.Requests())
    if (r.path == "/api/v2/projects/5/share") {
      EXPECT_EQ(r.method, "PUT");
      EXPECT_EQ(r.body, "data?");
    }
  EXPECT_EQ(references, (std::vector<std::string>{"True", "False"}));
  EXPECT_EQ(got, "\"ref-1\"");
}

TEST_F(Projects, PublicListsSendAuthorizationOnlyWithAToken) {
  reply = R"([{"id":3,"name":"P"}])";
  std::vector<ProjectData> list;
  ASSERT_TRUE(Run(projects->GetPublicProjects(2, 10, "", [&](const std::vector<ProjectData>& l) { list = l; }, {})));
  ASSERT_EQ(list.size(), 1u);
  // Here an empty token leaves the header out, unlike the project list by type, which sends
  // "Bearer" without a token.
  EXPECT_EQ(Header(Last("/api/v2/projects/public/list"), "Authorization"), "<none>");
  ASSERT_TRUE(Run(projects->GetPublicPagesCount("", 10, {}, {})));
  EXPECT_EQ(Header(Last("/api/v2/projects/public/pages"), "Authorization"), "Bearer") << "the page count always sends it";
  reply = "broken";
  std::string error;
  // The success callback writes its own marker, so a wrongly reported success fails the prefix
  // check instead of leaving an empty text.
  ASSERT_TRUE(Run(projects->GetPublicProjects(1, 10, "t", [&](const auto&) { error = "success"; },
                                              [&](const HttpResponse& r) { error = r.error; })));
  EXPECT_EQ(error.rfind(ApiProjectsController::kParseError, 0), 0u) << error;
}

TEST_F(Projects, AnIconIsDecodedFromBase64AndTheRowIsHandedBackUntouched) {
  // Base64 by hand: A, Q, I, D stand for 0, 16, 8 and 3, six bits each; the 24 bits regroup into
  // the bytes 1, 2 and 3.
  reply = "AQID";
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(Run(projects->LoadIconByProjectId("4", "t", [&](const std::vector<std::uint8_t>& b) { bytes = b; }, {})));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  std::string text;
  // Any distinct address will do, since the client is expected to hand the pointer back and the
  // test merely compares it. It does not point to a real RoomItem and must not be dereferenced.
  RoomItem* back = reinterpret_cast<RoomItem*>(this);
  RoomItem* row = nullptr;
  ASSERT_TRUE(Run(projects->LoadProjectIcon("4", "t", back, [&](const std::string& t, RoomItem* r) {
    text = t;
    row = r;
  }, {})));
  EXPECT_EQ(text, "AQID");
  EXPECT_EQ(row, back);
  // An asterisk is outside the base64 alphabet, so decoding fails although the status is 200, and
  // the failure is reported as a parse error.
  reply = "**";
  std::string error;
  ASSERT_TRUE(Run(projects->LoadIconByProjectId("4", "t", [&](const auto&) { error = "success"; },
                                                [&](const std::string& e) { error = e; })));
  EXPECT_EQ(error.rfind(ApiProjectsController::kParseError, 0), 0u) << error;
}

}  // namespace

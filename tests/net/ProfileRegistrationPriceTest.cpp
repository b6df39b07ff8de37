// The user profile and balance, the registration and the company price list client, against a
// real TLS server on 127.0.0.1.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/UtilsFiles.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "net/ApiPriceController.h"
#include "net/RegistrationController.h"
#include "net/UserProfile.h"
#include "net/UserProfileManager.h"
#include "tests/net/AccountServerFixture.h"

namespace {

using namespace DuduverudIzeriv;
using net_testing::AccountServerFixture;

// Checks how profile replies become values, how balances and registration travel through their
// controllers, and how price descriptions and files are fetched. Fixtures register their routes
// first, call StartServer next and add the client components last. The main route handlers read
// the fixture's status and reply when a request arrives, so a test sets these two before it starts
// a load. Results come back through events or callbacks into vectors and locals; tests step frames
// until one shows up, then compare it with the request the server recorded.
std::string PngBase64(int width, int height) {
  engine::Texture2D* picture = engine::Texture2D::Create(width, height);
  const std::vector<std::uint8_t> png = picture->EncodeToPNG();
  // The pointer is raw, so the texture is destroyed by hand; the PNG bytes already live in their
  // own vector.
  engine::Object::DestroyImmediate(picture);
  return UtilsFiles::ToBase64(png);
}

TEST(UserProfileValues, ShortNameRoleTextsAndBalance) {
  struct Case {
    const char* name;
    const char* shortName;
  };
  // Cyrillic letters take two bytes in UTF-8, so cutting or upper-casing by bytes would fail here:
  // "мария" must give the two letters "МА", which are four bytes. A one-letter name gives one
  // letter, and an empty name stays empty.
  for (const Case& c : {Case{"", ""}, Case{"ю", "Ю"}, Case{"мария", "МА"}, Case{"ivan", "IV"}, Case{"Ёж", "ЁЖ"}}) {
    SCOPED_TRACE(c.name);
    UserProfile p;
    p.name = c.name;
    EXPECT_EQ(p.GetShortName(), c.shortName);
  }
  UserProfile p;
  p.points = 7;
  p.bonusPoints = 5;
  EXPECT_EQ(p.GetTotalBalance(), 12);
}

TEST(UserProfileValues, TheReplyIsReadAndBrokenOrWrongTypedRepliesThrow) {
  // The reply carries a key the profile does not know, "extra", and a role without a text of its
  // own; neither may stop the reading. The two balances add up to 3 + 4 = 7.
  const UserProfileDto dto = UserProfileDto::FromJson(
      R"({"name":"Мария","email":"m@x.ru","role":7,"icon":"","phone":"1","company_site":"s","points":3,"bonus_points":4,"extra":true})");
  const UserProfile p = dto.ToUserProfile();
  EXPECT_EQ(p.name, "Мария");
  EXPECT_EQ(p.role, 7) << "an unknown role is kept as it came";
  EXPECT_EQ(p.companySite, "s");
  EXPECT_EQ(p.GetTotalBalance(), 7);
  EXPECT_FALSE(p.icon.Exists()) << "an empty picture leaves no texture";
  // A cut-off object, a top-level array, text where a number belongs and a number where text
  // belongs. EXPECT_THROW also accepts types derived from std::runtime_error, but an unrelated
  // exception type would fail.
  for (const char* bad : {"{", "[]", R"({"points":"many"})", R"({"name":5})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(UserProfileDto::FromJson(bad), std::runtime_error);
  }
}

TEST(UserProfileValues, PicturesDecodeOnlyWithinTheLimits) {
  // Must exist before the first decode, because the error count at the end covers the whole test.
  testing_support::LogCapture log;
  engine::World world;
  const engine::Handle<engine::Texture2D> small = UserProfileDto::DecodeIcon(PngBase64(3, 2));
  ASSERT_TRUE(small.Exists());
  EXPECT_EQ(small->GetWidth(), 3);
  EXPECT_FALSE(UserProfileDto::DecodeIcon("not base64 !!").Exists());
  EXPECT_FALSE(UserProfileDto::DecodeIcon(UtilsFiles::ToBase64(std::vector<std::uint8_t>{1, 2, 3, 4})).Exists());
  // One side over the limit is enough for a refusal: the picture is a valid PNG, one pixel too
  // wide and a single pixel high.
  EXPECT_FALSE(UserProfileDto::DecodeIcon(PngBase64(UserProfileDto::kMaxIconSide + 1, 1)).Exists());
  // Four characters make one base64 group, so this text is one group longer than the limit.
  EXPECT_FALSE(UserProfileDto::DecodeIcon(std::string(UserProfileDto::kMaxIconText + 4, 'A')).Exists());
  // One error for each refused picture: bad base64, bytes that are no picture, too wide, too long.
  // The good picture adds none.
  EXPECT_EQ(log.Count(engine::LogType::Error, "[UserProfile]"), 4);
}

class Profiles : public AccountServerFixture {
 protected:
  void SetUp() override {
    // The handler captures the fixture and runs on a server thread, so status and reply should
    // change only while no request is under way.
    server.Routes().Post("/api/v2/auth/profile", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(reply, "application/json");
    });
    StartServer();
    managers->AddComponent<UserProfileApiController>();
    profiles = managers->AddComponent<UserProfileManager>();
    profiles->onProfileLoaded.Add([this](const UserProfile& p) { loaded.push_back(p.name); });
    profiles->onProfileLoadError.Add([this](const HttpResult& r) { errors.push_back(r); });
    // The client takes its bearer token from this setting; the first test finds the same text in
    // the Authorization header.
    engine::Settings::SetString("token", "profile-token-1");
  }
  int status = 200;
  std::string reply;
  UserProfileManager* profiles = nullptr;
  std::vector<std::string> loaded;
  std::vector<HttpResult> errors;
};

TEST_F(Profiles, TheProfileIsPostedWithTheCompanyAndTheBearerToken) {
  // The raw string stops right after the opening quote of "icon"; the last piece closes that quote
  // and the object. Base64 has no characters that JSON must escape, so the text can be inserted as
  // it is.
  reply = R"({"name":"Мария","role":1,"points":10,"bonus_points":2,"icon":")" + PngBase64(4, 4) + "\"}";
  EXPECT_EQ(profiles->GetUserTotalBalance(), 0) << "nothing loaded yet";
  profiles->LoadProfile();
  ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
  const auto r = Last("/api/v2/auth/profile");
  EXPECT_EQ(r.method, "POST");
  // The body is form-encoded, and the company key is sent even without a value.
  EXPECT_EQ(r.body, "company=");
  EXPECT_EQ(Header(r, "Authorization"), "Bearer profile-token-1");
  EXPECT_EQ(Header(r, "Accept"), "application/json");
  ASSERT_TRUE(profiles->IsUserProfileLoaded());
  EXPECT_EQ(profiles->GetUserTotalBalance(), 12);
  EXPECT_TRUE(profiles->GetUserProfile()->icon.Exists());
  // Passing false drops the held profile at once; no reply is awaited before the check.
  profiles->UpdateProfile(false);
  EXPECT_FALSE(profiles->IsUserProfileLoaded());
}

// LoadBalanceIfEmpty posts to the same address as a full load. The reply therefore carries a name
// and an email too, and the test proves that these do not leak into the profile created for the
// balance.
TEST_F(Profiles, ABalanceBeforeAnyProfileHoldsOnlyTheTwoBalances) {
  reply = R"({"name":"Мария","email":"m@x.ru","points":10,"bonus_points":2})";
  std::vector<int> balances;
  profiles->onBalanceLoaded.Add([&](const UserProfile& p) { balances.push_back(p.GetTotalBalance()); });
  profiles->LoadBalanceIfEmpty();
  ASSERT_TRUE(StepUntil([&] { return !balances.empty(); }));
  ASSERT_TRUE(profiles->IsUserProfileLoaded());
  EXPECT_EQ(profiles->GetUserProfile()->name, "") << "only the balances are copied";
  EXPECT_EQ(profiles->GetUserTotalBalance(), 12);
  ASSERT_EQ(loaded.size(), 1u) << "onProfileLoaded carries the held profile";
  profiles->LoadBalanceIfEmpty();
  // The frame gives a request queued by the second call a chance to go out, so that the count of 1
  // means something.
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(Seen("/api/v2/auth/profile"), 1) << "a held profile asks for nothing";
}

TEST_F(Profiles, FailuresReachTheErrorEventWithTheirStatus) {
  struct Case {
    int status;
    const char* reply;
    int code;
    const char* error;
  };
  // A refused request reports its HTTP status. A 200 without a body is reported with code 0, while
  // a 200 whose body cannot be parsed keeps code 200, so callers can tell the two apart.
  const Case cases[] = {{401, "", 401, "HTTP/1.1 401"},
                        {403, "{}", 403, "HTTP/1.1 403"},
                        {200, "", 0, "user profile is empty"},
                        {200, "{\"points\":", 200, "the profile cannot be read"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    status = c.status;
    reply = c.reply;
    // Without this the wait below would end at once on the error of the previous case.
    errors.clear();
    profiles->LoadProfile();
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].responseCode, c.code);
    // rfind with position 0 tests for a prefix, so the reason phrase or parser details after the
    // expected start may vary.
    EXPECT_EQ(errors[0].error.rfind(c.error, 0), 0u) << errors[0].error;
  }
  EXPECT_TRUE(log.Has(engine::LogType::Error, "user profile is empty"));
  EXPECT_FALSE(profiles->IsUserProfileLoaded());
  // The balance only logs its failure and keeps the held balance.
  status = 500;
  // A failed balance load is awaited through the log, not through the errors vector that the
  // profile loads fill.
  profiles->LoadBalance();
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Error, "OnErrorLoadBalance "); }));
  // Calls the reply handler directly with null: it must log the error and must not create a
  // profile.
  profiles->OnBalanceLoaded(nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[UserProfileManager]OnBalanceLoaded error user is null"));
  EXPECT_FALSE(profiles->IsUserProfileLoaded());
}

// Registration: the form's checks, the request, and the three answers.
class Registration : public AccountServerFixture {
 protected:
  void SetUp() override {
    server.Routes().Post("/api/v2/auth/register", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(reply, "application/json");
    });
    // A successful registration is followed by a login. Refusing it with 403 gives that login a
    // visible end, the alert about the account not being activated.
    server.Routes().Post("/api/v2/auth/login", [](const httplib::Request&, httplib::Response& res) {
      res.status = 403;
    });
    StartServer();
    controller = managers->AddComponent<RegistrationController>();
    engine::SceneObject* popupObject = engine::SceneObject::Create("RegistrationPopup");
    popup = popupObject->AddComponent<CloseButtonRegistrationForm>();
    form = popupObject->AddComponent<RegistrationForm>();
    auto child = [&](const char* name) {
      engine::SceneObject* o = engine::SceneObject::Create(name);
      o->GetTransform().SetParent(&popupObject->GetTransform());
      return o;
    };
    auto field = [&](const char* name) {
      return engine::Handle<engine::ui::InputField>(child(name)->AddComponent<engine::ui::InputField>());
    };
    // Form and popup share the same field handles, so text typed through one is seen by the other.
    // The login and the confirmation belong to the form alone.
    form->firstName = popup->firstName = field("Name");
    form->email = popup->email = field("Email");
    form->login = field("Login");
    form->password = popup->password = field("Password");
    form->confirmPassword = field("Confirm");
    form->notComfirmedPassword = child("NotConfirmed");
    // Starts hidden, so finding it active later proves that the form switched it on.
    form->notComfirmedPassword->SetActive(false);
    form->panel = popup;
    // The fields are wired before this frame, so whatever the components do in it finds them set.
    world.Step(1.0f / 60.0f);
    controller->OnRegistered.Add([this](int result) { results.push_back(result); });
    popup->Show();
  }
  // Has to be called before each attempt, because the form empties its password fields before it
  // sends.
  void Fill(const char* name, const char* email, const char* login, const char* password, const char* confirm) {
    form->firstName->SetText(name);
    form->email->SetText(email);
    form->login->SetText(login);
    form->password->SetText(password);
    form->confirmPassword->SetText(confirm);
  }

  int status = 200;
  std::string reply;
  RegistrationController* controller = nullptr;
  CloseButtonRegistrationForm* popup = nullptr;
  RegistrationForm* form = nullptr;
  std::vector<int> results;
};

TEST_F(Registration, AnEmptyFieldOrADifferentConfirmationSendsNothing) {
  struct Case {
    const char *name, *email, *login, *password, *confirm, *alert;
  };
  // Each of the first four cases lacks one value. The fourth leaves password and confirmation both
  // empty, so they match and the missing password is what gets reported. The last differs only in
  // letter case and raises no alert; its sign is the mark checked after the loop.
  const Case cases[] = {
      {"", "a@b.c", "l", "p", "p", "Повторите ввод / Необходимо ввести имя пользователя"},
      {"Иван", "", "l", "p", "p", "Повторите ввод / Необходимо ввести email"},
      {"Иван", "a@b.c", "", "p", "p", "Повторите ввод / Необходимо ввести Логин"},
      {"Иван", "a@b.c", "l", "", "", "Повторите ввод / Необходимо ввести пароль"},
      {"Иван", "a@b.c", "l", "Secret", "secret", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alert);
    // Alerts stay open between cases, so they are closed here; otherwise the top one could belong
    // to an earlier case.
    engine::ui::DialogManager::Instance().HideAll();
    Fill(c.name, c.email, c.login, c.password, c.confirm);
    form->CheckField();
    EXPECT_EQ(TopAlert(), c.alert);
  }
  EXPECT_TRUE(form->notComfirmedPassword->ActiveSelf()) << "a confirmation differing in case stops the form";
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Registration, SuccessShowsTheMessageThenLogsInWithTheTypedPassword) {
  // The reply names another email and password on purpose: the login that follows must use the
  // typed ones.
  reply = R"({"message":"Письмо отправлено","user":{"name":"x","password":"from-the-reply","email":"other@x.ru"}})";
  Fill("Иван", "ivan@x.ru", "ivan", "typed-pass-1", "typed-pass-1");
  form->CheckField();
  EXPECT_EQ(form->password->GetText(), "") << "the password fields are emptied before sending";
  // Two answers are expected, one for the registration and one for the login. The alert is awaited
  // separately, since the client handles an answer after the server has given it.
  ASSERT_TRUE(StepUntil([&] { return Seen("/api/v2/auth/login") == 1 && server.Answered() >= 2; }));
  ASSERT_TRUE(StepUntil([&] { return TopAlert().find("Аккаунт не активирован") != std::string::npos; }));
  const auto sent = Last("/api/v2/auth/register");
  // Values are percent-encoded as UTF-8 bytes: "@" becomes %40, and the four letters of "Иван"
  // become eight bytes, beginning with %D0%98 for "И".
  EXPECT_EQ(sent.body, "email=ivan%40x.ru&password=typed-pass-1&name=%D0%98%D0%B2%D0%B0%D0%BD&login=ivan");
  EXPECT_EQ(Last("/api/v2/auth/login").body, "email=ivan%40x.ru&password=typed-pass-1&company=");
  // Comparing the whole vector also proves that the event fired just once.
  ASSERT_EQ(results, std::vector<int>{1});
  EXPECT_EQ(controller->isRegisetred, RegistrationResult::Success);
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf()) << "a success closes the popup";
  EXPECT_EQ(LastToast(), "Peгистрация прошла успешно");
  // The registration's own message is under the login's alert.
  const auto open = engine::ui::DialogManager::Instance().OpenDialogs();
  // Stops the test before indexing; position 0 is the dialog opened first, underneath the later
  // one.
  ASSERT_GE(open.size(), 2u);
  EXPECT_EQ(open[0]->GetBody() + " / " + open[0]->GetTitle(), "Письмо отправлено / Регистрация");
}

TEST_F(Registration, ARefusalShowsTheFieldMessagesAndOtherFailuresTheServerError) {
  struct Case {
    int status;
    const char* reply;
    int result;
    const char* alert;
  };
  // Status 400 gives result 0 and shows the known field messages, one per line. With unknown keys
  // or a body that is not JSON the alert still opens, with an empty text. Status 500 gives result
  // 2, and its body is ignored even when it has a known field.
  const Case cases[] = {
      {400, R"({"email":"Email занят","password":"Короткий пароль"})", 0, "Email занят\nКороткий пароль / Ошибка"},
      {400, R"({"other":"x"})", 0, " / Ошибка"},
      {400, "<html>bad</html>", 0, " / Ошибка"},
      // The server answered: its status as the request layer words it, not a guess at the cause.
      {500, R"({"email":"ignored"})", 2, "HTTP/1.1 500 Internal Server Error / Ошибка"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    engine::ui::DialogManager::Instance().HideAll();
    results.clear();
    status = c.status;
    reply = c.reply;
    Fill("Иван", "ivan@x.ru", "ivan", "p1", "p1");
    form->CheckField();
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results[0], c.result);
    EXPECT_EQ(TopAlert(), c.alert);
    EXPECT_TRUE(popup->GetSceneObject().ActiveSelf()) << "the popup stays open";
    EXPECT_EQ(form->email->GetText(), "ivan@x.ru");
  }
  // A login may follow only a success, so none of the four failures sends one.
  EXPECT_EQ(Seen("/api/v2/auth/login"), 0);
}

// The fields come in the order email, login, name, password. A line break belongs to the field
// before it, and the password adds none: "e" and "p" give "e\np".
TEST(RegistrationMessages, TheFieldMessagesJoinWithLineBreaksButNoneAtTheEnd) {
  ApiRegisterErrorResponse r;
  r.email = "e";
  r.password = "p";
  EXPECT_EQ(r.ToMessage(), "e\np");
  r.login = "l";
  r.name = "n";
  EXPECT_EQ(r.ToMessage(), "e\nl\nn\np");
  r.password.clear();
  EXPECT_EQ(r.ToMessage(), "e\nl\nn\n");
}

class Prices : public AccountServerFixture {
 protected:
  void SetUp() override {
    // The pattern repeats the path just as the client builds it, double slash included; with a
    // single slash the request would not match. The group accepts any company key.
    server.Routes().Get(R"(/api/v2//companies/([^/]+)/price)", [this](const httplib::Request& req, httplib::Response& res) {
      query = req.get_param_value("format");
      res.status = status;
      res.set_content(reply, "application/json");
    });
    server.Routes().Get("/files/empty.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("", "application/json");
    });
    StartServer();
    prices = managers->AddComponent<ApiPriceController>();
  }

  int status = 200;
  std::string reply, query;
  ApiPriceController* prices = nullptr;
};

TEST_F(Prices, TheDescriptionIsAskedByKeyAndFormatAndEveryFailureIsAnError) {
  struct Case {
    PriceFormat format;
    int status;
    const char* reply;
    const char* query;
    const char* result;  // "ok:<router>|<download>" or the start of the error text
  };
  // Missing fields are not an error: without download_path the description still loads, with an
  // empty path after the bar. A 404 and JSON that is cut off both end in the error callback.
  const Case cases[] = {
      {PriceFormat::xls, 200, R"({"name":"N","router_name":"R","price_key":"K","download_path":"https://d/x"})", "xls",
       "ok:R|https://d/x"},
      {PriceFormat::json, 200, R"({"name":"N","router_name":"R"})", "json", "ok:R|"},
      {PriceFormat::json, 404, "", "json", "HTTP/1.1 404"},
      {PriceFormat::json, 200, R"({"name":)", "json", "the price description cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    status = c.status;
    reply = c.reply;
    // Both callbacks write to the same string, and only success adds the "ok:" prefix, so a call
    // to the wrong one fails the comparison.
    std::string result;
    ASSERT_TRUE(Run(prices->LoadPriceData(
        "K1", c.format, [&](const PriceData& d) { result = "ok:" + d.routerName + "|" + d.downloadPath; },
        [&](const std::string& e) { result = e; })));
    EXPECT_EQ(query, c.query);
    EXPECT_EQ(result.rfind(c.result, 0), 0u) << result;
  }
  EXPECT_EQ(Last("/api/v2//companies/K1/price").method, "GET");
}

TEST_F(Prices, AnEmptyFileDownloadsAsZeroBytes) {
  // An optional separates a download of zero bytes from a success callback that never came.
  std::optional<std::size_t> size;
  std::string error;
  ASSERT_TRUE(Run(prices->LoadPriceFile(server.Url() + "/files/empty.json",
                                        [&](const std::vector<std::uint8_t>& bytes) { size = bytes.size(); },
                                        [&](const std::string& e) { error = e; })));
  ASSERT_TRUE(size.has_value()) << error;
  EXPECT_EQ(*size, 0u);
  // No route matches this address, so the server answers 404 and the error callback must get that
  // status.
  ASSERT_TRUE(Run(prices->LoadPriceFile(server.Url() + "/files/missing", [&](const auto&) { size = 99; },
                                        [&](const std::string& e) { error = e; })));
  EXPECT_EQ(error.rfind("HTTP/1.1 404", 0), 0u) << error;
}

}  // namespace

// The token store, the server error messages, the form-post helpers, the connection login and the
// query splitter.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SecretMask.h"
#include "engine/core/Settings.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpResult.h"
#include "net/NameParser.h"
#include "net/NetWorking.h"
#include "net/NetworkingUtils.h"
#include "net/ServerErrorsHandler.h"
#include "net/TokenUtils.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Settings;

// Exercises the helpers around the account requests: where tokens are stored, how failures become
// alerts, and how form posts, the connection login and query splitting behave. The error tests
// feed a text, a header map or an HttpResult to the handler and read the top dialog. The network
// tests run a local server and step the world until a callback or flag reports the answer. The
// token tests go through the settings and the static CompanyName, which the fixture clears when it
// ends.
class Accounts : public net_testing::NetFixture {
 protected:
  // CompanyName is static and outlives the fixture; left set, it would make the next test read and
  // write a company's token key.
  ~Accounts() override { TokenUtils::CompanyName.clear(); }
};

// Walks through the two keys a token can live under: "token" for the last one used, and
// "token_for_company_" followed by the company name. With a company set, saving writes both.
TEST_F(Accounts, TheTokenStoreKeepsTheLastAndTheCompanyToken) {
  TokenUtils::SaveToken("");
  EXPECT_FALSE(Settings::HasKey("token")) << "an empty token with no saved keys creates none";
  TokenUtils::CompanyName = "Наша";
  TokenUtils::SaveToken("abc-123-token");
  EXPECT_EQ(Settings::GetString("token_for_company_Наша"), "abc-123-token");
  EXPECT_EQ(Settings::GetString("token"), "abc-123-token");
  Settings::SetString("token_for_company_Наша", "");
  Settings::SetString("token", "last-token-1");
  EXPECT_EQ(TokenUtils::GetToken(), "last-token-1") << "an empty company token falls back to the last one";
  // A reset empties the value but keeps the key, whereas the DeleteToken call further down removes
  // the key itself.
  TokenUtils::ResetToken();
  EXPECT_TRUE(Settings::HasKey("token"));
  EXPECT_EQ(Settings::GetString("token"), "");
  TokenUtils::CompanyName.clear();
  TokenUtils::SaveToken("t-2-second-token", "");
  TokenUtils::CompanyName = "Другая";
  // Plants a company token that the deletion must leave alone, since CompanyName is cleared again
  // before DeleteToken runs.
  Settings::SetString("token_for_company_Наша", "kept");
  TokenUtils::CompanyName.clear();
  TokenUtils::DeleteToken();
  EXPECT_FALSE(Settings::HasKey("token"));
  EXPECT_TRUE(Settings::HasKey("token_for_company_Наша")) << "without a company only \"token\" goes";
}

// Saving a token also registers it for masking, so the save has to come before the log line; the
// text around the token stays readable.
TEST_F(Accounts, TokensNeverReachTheLogUnmasked) {
  TokenUtils::SaveToken("secret-login-token-42", "Co");
  engine::Log::Info("sending secret-login-token-42 now");
  EXPECT_FALSE(log.Has(engine::LogType::Log, "secret-login-token-42"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "sending *** now"));
  // The mask is not tied to this fixture's objects, so the token is taken out of it by hand.
  engine::SecretMask::Forget("secret-login-token-42");
}

// A page of HTML is replaced by a fixed message and plain text is shown as it is, while JSON is
// searched for field errors. With two field errors the first one decides: email and password
// together give just the email message.
TEST_F(Accounts, ServerErrorsShowTheirMessageInTheErrorAlert) {
  auto* handler = engine::SceneObject::Create("Errors")->AddComponent<ServerErrorsHandler>();
  struct Case {
    const char* name;
    std::string body, shown;
  };
  const Case cases[] = {
      {"an HTML page", "<html><body>502</body></html>", "Сервер недоступен"},
      {"plain text", "Что-то пошло не так", "Что-то пошло не так"},
      {"a field error", R"({"message":"m","fieldErrors":[{"field":"email"},{"field":"password"}]})",
       "Вы ввели некорректный email"},
      {"no field errors", R"({"message":"m"})", ""},
      {"an unknown key", R"({"fieldErrors":[{"field":"nope"}]})", ""},
      {"a broken body", R"({"fieldErrors":[)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's alert, so that the top dialog found below can only come from this
    // body.
    engine::ui::DialogManager::Instance().HideAll();
    handler->RouteError(c.body);
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    ASSERT_NE(alert, nullptr);
    // For JSON without a known field, or JSON that breaks off, the alert still opens but its body
    // is empty.
    EXPECT_EQ(alert->GetBody(), c.shown);
    EXPECT_EQ(alert->GetTitle(), "Ошибка");
    EXPECT_EQ(alert->GetIcon(), "pan_tool");
  }
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Route Error <html>"));
  // The header form looks up the error key in a map with lower-case names and turns its value into
  // a message. A map without that header ends in an error in the log.
  handler->RouteError(std::map<std::string, std::string>{{"x-vazazuzazovirazavi-error", "error.exceeded"}});
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetBody(), "Вы не можете сохранить большее количество проектов");
  handler->RouteError(std::map<std::string, std::string>{});
  EXPECT_TRUE(log.Has(engine::LogType::Error, "has no X-VAZAZUZAZOVIRAZAVI-ERROR header"));
}

TEST_F(Accounts, ARequestsOwnFailureIsToldInRussianWithWhatToDo) {
  auto* handler = engine::SceneObject::Create("Errors")->AddComponent<ServerErrorsHandler>();
  struct Case {
    const char* error;
    const char* says;
  };
  // Several causes share one message: both address faults point to the settings, and a refused
  // connection and an empty reply both say that the server could not be reached.
  const Case cases[] = {
      {"Malformed URL", "Адрес сервера в настройках программы записан неверно"},
      {"Unsupported URL scheme: ftp", "Адрес сервера в настройках программы записан неверно"},
      {"Could not resolve host: api.example", "Сервер не найден. Проверьте подключение к интернету"},
      {"Operation timed out after 10000 milliseconds", "Сервер не ответил вовремя"},
      {"SSL certificate problem: self-signed certificate", "защищённое соединение"},
      {"Failed to connect to 127.0.0.1 port 9: Connection refused", "Не удалось связаться с сервером"},
      {"Empty reply from server", "Не удалось связаться с сервером"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    engine::ui::DialogManager::Instance().HideAll();
    handler->RouteError(std::string(c.error));
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->GetBody().find(c.says), std::string::npos) << alert->GetBody();
    // The cause must be replaced and not just preceded by the Russian text, so the original words
    // may not appear anywhere in the body.
    EXPECT_EQ(alert->GetBody().find(c.error), std::string::npos) << "the request layer's own words";
  }
}

// What the server itself answered in plain text reaches the person as it came, English or not; only
// the request layer's own failures are put in Russian, and an address the caller added stays.
TEST_F(Accounts, AServersOwnPlainTextIsShownAsItCameAndARequestsFailureKeepsItsAddress) {
  auto* handler = engine::SceneObject::Create("Errors")->AddComponent<ServerErrorsHandler>();
  struct Case {
    std::string text, shown;
  };
  // The first four texts must come out unchanged, including the status lines with an address
  // behind them. In the last one the words up to the address are a connection failure, so they are
  // replaced and the address is put after the new message.
  const Case cases[] = {
      {"HTTP/1.1 503 Service Unavailable", "HTTP/1.1 503 Service Unavailable"},
      {"Bad request: company not found", "Bad request: company not found"},
      {"HTTP 500 http://127.0.0.1:18443/api/v2/estimate", "HTTP 500 http://127.0.0.1:18443/api/v2/estimate"},
      {"HTTP/1.1 404 Not Found http://127.0.0.1:18443/api/v2/estimate/short",
       "HTTP/1.1 404 Not Found http://127.0.0.1:18443/api/v2/estimate/short"},
      {"Failed to connect to 127.0.0.1 port 9: Connection refused http://127.0.0.1:9/api/v2/estimate",
       "Не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте ещё раз. "
       "http://127.0.0.1:9/api/v2/estimate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::ui::DialogManager::Instance().HideAll();
    handler->RouteError(c.text);
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->GetBody(), c.shown);
  }
}

// A failed request's result: its body when the server sent one, else the request layer's words.
TEST_F(Accounts, AFailedRequestShowsTheServersBodyOrWhatTheRequestLayerSaid) {
  auto* handler = engine::SceneObject::Create("Errors")->AddComponent<ServerErrorsHandler>();
  struct Case {
    std::int64_t code;
    std::string text, error, shown;
  };
  // The two cases with code 0 have no body, so the error words are used and translated. With 400
  // the body wins and its login field picks the message; with 409 the plain body is shown. The 404
  // has an empty body, so its status line appears unchanged.
  const Case cases[] = {
      {0, "", "Failed to connect to 127.0.0.1 port 9: Connection refused",
       "Не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте ещё раз."},
      {0, "", "Operation timed out after 10000 milliseconds", "Сервер не ответил вовремя. Попробуйте ещё раз чуть позже."},
      {400, R"({"fieldErrors":[{"field":"login"}]})", "HTTP/1.1 400 Bad Request",
       "Некорректное имя. Имя может содержать только латинские буквы и цифры"},
      {409, "Order already sent", "HTTP/1.1 409 Conflict", "Order already sent"},
      {404, "", "HTTP/1.1 404 Not Found", "HTTP/1.1 404 Not Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    engine::ui::DialogManager::Instance().HideAll();
    HttpResult result(c.text, c.error);
    // The constructor takes just the text and the error, so the status code is set separately
    // before the result is routed.
    result.responseCode = c.code;
    handler->RouteFailure(result);
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->GetBody(), c.shown);
    EXPECT_EQ(alert->GetTitle(), "Ошибка");
  }
}

// A refused certificate is told apart from the other failures of a request, whatever the words.
TEST(ServerErrors, ACertificateRefusedIsToldApartFromOtherFailures) {
  struct Case {
    const char* error;
    bool certificate;
  };
  // The matching cases hold the word certificate in different places, once with a capital letter,
  // and one of them concerns a host name mismatch. Connection failures, a status line and an empty
  // text must all give false.
  const Case cases[] = {
      {"SSL certificate problem: self-signed certificate", true},
      {"SSL certificate problem: certificate has expired", true},
      {"SSL certificate problem: unable to get local issuer certificate", true},
      {"SSL: no alternative certificate subject name matches target host name '127.0.0.2'", true},
      {"Peer Certificate cannot be authenticated with given CA certificates", true},
      {"Could not resolve host: api.example", false},
      {"Operation timed out after 10000 milliseconds", false},
      {"Failed to connect to 127.0.0.1 port 9: Connection refused", false},
      {"HTTP/1.1 404 Not Found", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ServerErrorsHandler::IsCertificateError(c.error), c.certificate) << c.error;
}

// Sends one post that fails and one that succeeds to the same route. A 404 must reach the failure
// callback with the status in its text, although the server did answer with a body.
TEST_F(Accounts, FormPostHelpersFailFromStatus400AndKeepTheBodyInTheLog) {
  testing_support::LocalHttpServer server;
  int status = 404;
  std::string seen;
  server.Routes().Post("/post", [&](const httplib::Request& req, httplib::Response& res) {
    seen = req.body;
    res.status = status;
    res.set_content("body of " + std::to_string(status), "text/plain");
  });
  server.Start();
  std::optional<std::string> ok, failed;
  NetworkingUtils::PostRequest(server.Url() + "/post", {{"k", "в"}}, [&](const std::string& t) { ok = t; },
                               [&](const std::string& t) { failed = t; }, *host);
  // Waits for either callback, so a wrong success ends the wait at once and is caught by the check
  // on the failure below.
  ASSERT_TRUE(StepUntil([&] { return ok || failed; }));
  // The Cyrillic letter is sent as its two UTF-8 bytes, D0 and B2, each percent-encoded.
  EXPECT_EQ(seen, "k=%D0%B2");
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find("404"), std::string::npos);
  // The route reads this variable by reference, so it is changed after the first post has finished
  // and before the second begins.
  status = 200;
  bool plainOk = false;
  // This success callback receives no text, so the log is where the answer's body can still be
  // found.
  NetworkingUtils::PostRequest(server.Url() + "/post", {}, [&] { plainOk = true; }, nullptr, *host);
  ASSERT_TRUE(StepUntil([&] { return plainOk; }));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "body of 200"));
}

// Runs the login twice, without and then with a saved net_token. The saved token travels in the
// request, but the default headers must end up holding the one the server answered with.
TEST_F(Accounts, TheConnectionLoginPutsItsTokenIntoTheDefaultHeaders) {
  testing_support::LocalHttpServer server;
  std::string tokenSent = "none";
  server.Routes().Get("/login", [&](const httplib::Request& req, httplib::Response& res) {
    tokenSent = req.has_header("token") ? req.get_header_value("token") : "none";
    res.set_content(R"({"token":"connection-token-1"})", "application/json");
  });
  server.Start();
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "with net_token" : "without net_token");
    // Empties the headers for each pass; otherwise the token from the first login would still be
    // there and the second check could pass without a new login.
    manager->SetHeaders({});
    if (saved) Settings::SetString("net_token", "saved-net-token");
    auto* net = engine::SceneObject::Create("NetWorking")->AddComponent<NetWorking>();
    // The address is set before any frame is stepped, so the login goes to the local server.
    net->server = server.Url();
    ASSERT_TRUE(StepUntil([&] { return net->HasConnection; }));
    EXPECT_EQ(tokenSent, saved ? "saved-net-token" : "none");
    EXPECT_EQ(manager->headers, (HttpHeaders{{"token", "connection-token-1"}}));
    // Removes this pass's component at once, so it takes no part in the next pass.
    engine::Object::DestroyImmediate(&net->GetSceneObject());
  }
}

// Splits the part after the question mark into pairs at each ampersand and into key and value at
// the equals sign, so project=10 becomes the key project with the value 10.
TEST_F(Accounts, TheQuerySplitterNeedsAQuestionMarkAndSomethingAfterIt) {
  auto* parser = engine::SceneObject::Create("Parser")->AddComponent<NameParser>();
  EXPECT_TRUE(parser->Parse("page?project=10&catalog=Vantamark.json&textures=all.json"));
  EXPECT_EQ(parser->parseDictionary,
            (std::map<std::string, std::string>{{"project", "10"}, {"catalog", "Vantamark.json"}, {"textures", "all.json"}}));
  // A new parser starts with an empty dictionary, so the last check shows that the two refused
  // texts added nothing to it.
  NameParser other;
  EXPECT_FALSE(other.Parse("no question mark"));
  EXPECT_FALSE(other.Parse("ends with?"));
  EXPECT_TRUE(other.parseDictionary.empty());
}

}  // namespace

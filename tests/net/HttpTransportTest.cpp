// The request facade and its transport, and the REST helper, against a real local server: bodies,
// status rules, default headers and the error paths.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/HttpUtils.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;

// Starts a local server whose shared handler answers GET, POST, PUT and DELETE on two paths with
// the status and reply held in the fixture. A test sets those two, runs a request's task to its
// end with Run(), and then looks at both sides: the outcome slots filled by the callbacks, and the
// server's record of what arrived. The slots and the record outlive a single request, so tests
// reset the slots between requests and compare record counts to show that nothing was sent. The
// closing HttpResult test needs no server, as it checks the log text alone.
class HttpTransport : public net_testing::NetFixture {
 protected:
  HttpTransport() {
    // The handler captures the fixture, so it reads status and reply when a request arrives, not
    // when the route is registered; a test must set them before it runs the request. An empty
    // reply echoes the request's body, which lets a test see in the answer what was sent.
    auto answer = [this](const httplib::Request& req, httplib::Response& res) {
      res.status = status;
      res.set_header("X-Method", req.method);
      res.set_content(reply.empty() ? req.body : reply, "text/plain");
    };
    for (const char* path : {"/r", "/api/x"}) {
      server.Routes().Get(path, answer);
      server.Routes().Post(path, answer);
      server.Routes().Put(path, answer);
      server.Routes().Delete(path, answer);
    }
    server.Start();
    url = server.Url() + "/r";
  }

  // Two slots show which callback ran: the one that was not called stays empty. A slot keeps the
  // latest result, not the number of calls.
  struct Outcome {
    std::optional<HttpResult> success, error;
  };
  // The callback keeps a reference to the slot, so the slot must outlive the task. Clearing with
  // out = {} assigns in place and leaves such references valid.
  HttpCallback To(std::optional<HttpResult>& slot) {
    return [&slot](const HttpResult& result) { slot = result; };
  }
  // Copies the server's record into a member so that the returned reference has something to point
  // into. The next call replaces that copy, so don't hold a reference across two calls.
  const LocalHttpServer::Received& Last() {
    requests = server.Requests();
    EXPECT_FALSE(requests.empty());
    return requests.back();
  }

  LocalHttpServer server;
  std::vector<LocalHttpServer::Received> requests;
  std::string url;
  int status = 200;
  std::string reply;
  Outcome out;
};

// Post takes its body from the "JSON" parameter alone; the "other" entry must not show up in the
// bytes received. The charset in the caller's Content-Type picks the encoding, and a type without
// a charset is completed with utf-16le.
TEST_F(HttpTransport, TheJsonBodyIsUtf16LeDeclaredSoUnlessTheCallerDeclaresUtf8) {
  struct Case {
    const char* name;
    HttpHeaders headers;
    std::string json, body, contentType;
  };
  // In UTF-16LE each of these characters takes two bytes, low byte first: "{}" becomes 7B 00 7D
  // 00, and Я (U+042F) becomes 2F 04. The explicit length 4 is needed because a string built from
  // the bare literal would end at the first zero byte.
  const Case cases[] = {
      {"no content type", {}, "{}", std::string("\x7B\0\x7D\0", 4), "application/json;charset=utf-16le"},
      {"a type without charset", {{"Content-Type", "application/json"}}, "{}", std::string("\x7B\0\x7D\0", 4),
       "application/json;charset=utf-16le"},
      {"utf-8 declared", {{"Content-Type", "application/json;charset=utf-8"}}, "{\"a\":\"Я\"}", "{\"a\":\"Я\"}",
       "application/json;charset=utf-8"},
      {"cyrillic in utf-16le", {}, "Я", std::string("\x2F\x04", 2), "application/json;charset=utf-16le"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    out = {};
    ASSERT_TRUE(Run(transport->Post(url, {{"JSON", c.json}, {"other", "not sent"}}, c.headers, To(out.success),
                                    To(out.error))));
    ASSERT_TRUE(out.success);
    EXPECT_EQ(Last().method, "POST");
    EXPECT_EQ(Last().body, c.body);
    EXPECT_EQ(Last().headers.find("Content-Type")->second, c.contentType);
    EXPECT_EQ(out.success->responseCode, 200);
    // The handler sets X-Method, yet the lookup uses lower case: the result's header names are
    // lower-cased, and at() would throw on the original spelling.
    EXPECT_EQ(out.success->headers.at("x-method"), "POST");
  }
}

// An empty parameter map turns Post into a GET that drops the caller's headers. A map without the
// exact key "JSON" sends nothing, and since the key is case-sensitive, "json" counts as missing.
TEST_F(HttpTransport, PostWithoutParametersIsAGetAndWithoutJsonSendsNothing) {
  ASSERT_TRUE(Run(transport->Post(url, {}, {{"X-Not", "sent"}}, To(out.success), To(out.error))));
  EXPECT_EQ(Last().method, "GET");
  EXPECT_EQ(Last().headers.count("X-Not"), 0u);
  ASSERT_TRUE(out.success);

  out = {};
  // The record already holds the GET from above, so the test compares counts instead of expecting
  // an empty list.
  const std::size_t before = server.Requests().size();
  ASSERT_TRUE(Run(transport->Post(url, {{"json", "{}"}}, {}, To(out.success), To(out.error))));
  ASSERT_TRUE(Run(transport->Put(url, {{"data", "{}"}}, {}, To(out.success), To(out.error))));
  EXPECT_EQ(server.Requests().size(), before);
  EXPECT_FALSE(out.success);
  ASSERT_TRUE(out.error);
  EXPECT_NE(out.error->error.find("No \"JSON\" parameter"), std::string::npos);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "nothing is sent"));
}

// The limit between success and failure differs by operation: Put and Delete already fail at 300,
// while the form post still succeeds at 399.
TEST_F(HttpTransport, StatusRulesOfEachOperation) {
  struct Case {
    const char* name;
    int status;
    std::function<engine::Task(HttpCallback, HttpCallback)> operation;
    bool success;
  };
  // The rows capture this by reference, so it has to stay alive until the loop has run them.
  HttpHeaders none;
  const Case cases[] = {
      {"put 200", 200, [&](auto s, auto e) { return transport->Put(url, {{"JSON", "{}"}}, none, s, e); }, true},
      {"put 300 (300 fails)", 300, [&](auto s, auto e) { return transport->Put(url, {{"JSON", "{}"}}, none, s, e); }, false},
      {"put 301", 301, [&](auto s, auto e) { return transport->Put(url, {{"JSON", "{}"}}, none, s, e); }, false},
      {"delete 204", 204, [&](auto s, auto e) { return transport->Delete(url, none, s, e); }, true},
      {"delete 300", 300, [&](auto s, auto e) { return transport->Delete(url, none, s, e); }, false},
      {"post form 399", 399, [&](auto s, auto e) { return transport->PostForm(url, {{"a", "1"}}, s, e); }, true},
      {"post form 500 fails", 500, [&](auto s, auto e) { return transport->PostForm(url, {{"a", "1"}}, s, e); }, false},
      {"get 404", 404, [&](auto s, auto e) { return transport->Get(url, none, s, e); }, false},
      {"json post 400", 400, [&](auto s, auto e) { return transport->Post(url, {{"JSON", "{}"}}, none, s, e); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    status = c.status;
    out = {};
    ASSERT_TRUE(Run(c.operation(To(out.success), To(out.error))));
    // Checking both slots catches a call that fills both of them or neither.
    EXPECT_EQ(out.success.has_value(), c.success);
    EXPECT_EQ(out.error.has_value(), !c.success);
    const HttpResult& result = out.success ? *out.success : *out.error;
    EXPECT_EQ(result.responseCode, c.status) << "responseCode is always set";
  }
}

TEST_F(HttpTransport, DeleteSendsTheVerbAndHandsTheErrorTextInTextAndError) {
  ASSERT_TRUE(Run(transport->Delete(url, {{"Authorization", "Bearer abcdefgh12345678"}}, To(out.success), To(out.error))));
  EXPECT_EQ(Last().method, "DELETE");
  EXPECT_EQ(Last().headers.find("Authorization")->second, "Bearer abcdefgh12345678");
  ASSERT_TRUE(out.success);
  // With an empty reply the server echoes the request's body, and this DELETE carries none, so the
  // text is empty as well.
  EXPECT_EQ(out.success->text, "");
  EXPECT_EQ(out.success->error, "");
  EXPECT_TRUE(log.Has(engine::LogType::Log, "200Проект удален!!!"));
  status = 500;
  out = {};
  ASSERT_TRUE(Run(transport->Delete(url, {}, To(out.success), To(out.error))));
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->text, out.error->error);
  EXPECT_NE(out.error->error.find("500"), std::string::npos);
}

TEST_F(HttpTransport, AFailedAnswerKeepsItsBodyAndNoAnswerIsStatusZero) {
  status = 404;
  reply = "not here";
  ASSERT_TRUE(Run(transport->Get(url, {}, To(out.success), To(out.error))));
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->text, "not here");
  EXPECT_EQ(out.error->responseCode, 404);

  // Starting the second server gives it a real address, and stopping it leaves nobody listening
  // there. The request then fails without an HTTP answer, which shows as code 0 with a non-empty
  // error.
  LocalHttpServer gone;
  gone.Start();
  const std::string deadUrl = gone.Url() + "/r";
  gone.Stop();
  out = {};
  ASSERT_TRUE(Run(transport->PostForm(deadUrl, {{"a", "1"}}, To(out.success), To(out.error))));
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->responseCode, 0);
  EXPECT_FALSE(out.error->error.empty());
}

TEST_F(HttpTransport, UploadsSendFieldsThenNamedFilePartsAndRefuseTooFewNames) {
  std::string parts;
  // httplib keeps the parts in a multimap sorted by name, so they are collected in name order
  // whatever order they were sent in.
  server.Routes().Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
    for (const auto& [name, file] : req.files) parts += name + ":" + file.filename + "=" + file.content + ";";
    res.set_content("ok", "text/plain");
  });
  ASSERT_TRUE(Run(transport->UploadFile(server.Url() + "/upload", {1, 2}, "a.bin", {{"company", "Co"}},
                                        To(out.success), To(out.error))));
  ASSERT_TRUE(out.success);
  EXPECT_EQ(out.success->text, "ok");
  // A plain field has no file name, hence "company:=Co"; the single file travels under the part
  // name "file".
  EXPECT_EQ(parts, "company:=Co;file:a.bin=" + std::string("\x01\x02") + ";");

  parts.clear();
  out = {};
  HttpFiles files = {{"x.png", {'x'}}, {"y.png", {'y'}}};
  // Names and files pair up by index: "first" goes with x.png and "second" with y.png.
  ASSERT_TRUE(Run(transport->UploadFiles(server.Url() + "/upload", {"first", "second"}, files, {}, To(out.success),
                                         To(out.error))));
  ASSERT_TRUE(out.success);
  EXPECT_EQ(parts, "first:x.png=x;second:y.png=y;");

  out = {};
  const std::size_t before = server.Requests().size();
  // One name for two files is refused before anything is sent, so the server's count stays the
  // same.
  ASSERT_TRUE(Run(transport->UploadFiles(server.Url() + "/upload", {"first"}, files, {}, To(out.success), To(out.error))));
  EXPECT_EQ(server.Requests().size(), before);
  ASSERT_TRUE(out.error);
  EXPECT_NE(out.error->error.find("nothing is sent"), std::string::npos);
}

TEST_F(HttpTransport, TheManagerSendsItsDefaultHeadersThroughItsTransport) {
  EXPECT_EQ(manager->httpController.Get(), transport);
  ASSERT_TRUE(Run(manager->GetRequest(url, To(out.success), To(out.error))));
  EXPECT_EQ(Last().headers.count("token"), 0u) << "the default map is empty until something sets it";
  manager->AddHeader("token", "t-1");
  manager->AddHeader("X-Extra", "e");
  manager->ReamoveHeader("X-Extra");
  ASSERT_TRUE(Run(manager->GetRequest(url, To(out.success), To(out.error))));
  EXPECT_EQ(Last().headers.find("token")->second, "t-1");
  EXPECT_EQ(Last().headers.count("X-Extra"), 0u);
  ASSERT_TRUE(Run(manager->PutRequest(url, {{"JSON", "{}"}}, {}, To(out.success), To(out.error))));
  EXPECT_EQ(Last().method, "PUT");

  // Without a transport the task must still end and call the error callback, or callers would wait
  // for an outcome that never comes.
  manager->httpController = {};
  out = {};
  ASSERT_TRUE(Run(manager->DeleteRequest(url, {}, To(out.success), To(out.error))));
  ASSERT_TRUE(out.error);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[HttpManager] No transport"));
}

TEST_F(HttpTransport, TheRestHelperReportsStatusAndBodyAndSendsTheRightVerbs) {
  const HttpHeaders defaults = Http::GetDefaultHeaders("");
  EXPECT_EQ(defaults.at("Authorization"), "Bearer ");
  EXPECT_EQ(defaults.at("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(defaults.at("Accept"), "application/json");

  std::optional<HttpResponse> ok, failed;
  // Does the job of To() for HttpResponse, the helper's own result type. The inner callback refers
  // to the slot, so the slot must outlive the request.
  auto keep = [](std::optional<HttpResponse>& slot) { return [&slot](const HttpResponse& r) { slot = r; }; };
  status = 404;
  reply = "missing";
  ASSERT_TRUE(Run(Http::Get(url, {}, keep(ok), keep(failed))));
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->responseCode, 404);
  EXPECT_EQ(failed->text, "missing");
  EXPECT_FALSE(ok);

  status = 200;
  reply.clear();
  failed.reset();
  ASSERT_TRUE(Run(Http::Put(url, Http::GetDefaultHeaders("abc"), keep(ok), keep(failed))));
  EXPECT_EQ(Last().method, "PUT");
  // Http::Put takes no body argument and sends the literal text "empty", which the echo then hands
  // back as the response text.
  EXPECT_EQ(Last().body, "empty");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->text, "empty");
  // A missing success callback drops the outcome silently.
  ASSERT_TRUE(Run(Http::Post(url, {{"a", "b c"}}, {}, nullptr, keep(failed))));
  // A blank in a form value is written as %20, not as a plus sign.
  EXPECT_EQ(Last().body, "a=b%20c");
  EXPECT_FALSE(failed);

  // The delete callback receives a plain string that may be empty, so an optional is needed to
  // tell an empty text from no call.
  std::optional<std::string> deleted;
  ASSERT_TRUE(Run(Http::Delete(url, {}, [&](const std::string& text) { deleted = text; }, nullptr)));
  EXPECT_EQ(Last().method, "DELETE");
  EXPECT_TRUE(deleted);
}

}  // namespace

namespace {

TEST(HttpResultText, EscapesOfTheTextAndErrorAreResolvedForTheLog) {
  DuduverudIzeriv::HttpResult result(R"({"m":"\u0421\u0435\u0440\u0432\u0435\u0440"})", "HTTP/1.1 500");
  result.headers = {{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(result.ToString(), R"([HttpResult: text={"m":"Сервер"}, error=HTTP/1.1 500, headers={a: 1, b: 2}])");
  EXPECT_EQ(DuduverudIzeriv::HttpResult("a\\qb", "").ToString(), "[HttpResult: text=a\\qb, error=, headers={}]")
      << "text whose escapes do not read stays as it is";
}

}  // namespace

// The local listener: loopback only, the shared secret, one request per frame on the main thread,
// form fields decoded, and a failing handler that does not stop listening. The client is the
// engine's own web request, polled while the frames run.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "net/HttpServerBase.h"
#include "tests/net/NetFixture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::WebRequest;

// Records the frame each request was handled in; throws for the path "/server/throw".
class RecordingServer : public HttpServerBase {
 public:
  std::vector<std::pair<long long, std::map<std::string, std::string>>> handled;

 protected:
  void OnRequest(HttpListenerContext& context) override {
    if (context.request.path == "/server/throw") throw std::runtime_error("handler failed");
    handled.emplace_back(engine::World::Current().GetTimeState().frameCount, GetRequestPostData(context.request));
    context.response.body = "handled";
    context.Answer();
  }
};

class RecordingServer;
class Listener : public net_testing::NetFixture {
 protected:
  template <class T = HttpServerBase>
  T* MakeServer(std::string secret = "shared-secret-1") {
    engine::SceneObject* object = engine::SceneObject::Create("Server");
    object->SetActive(false);
    T* server = object->AddComponent<T>();
    server->m_iPort = 0;
    server->m_secret = std::move(secret);
    object->SetActive(true);
    EXPECT_TRUE(server->IsListening());
    base = "http://127.0.0.1:" + std::to_string(server->Port());
    return server;
  }
  std::unique_ptr<WebRequest> Send(std::unique_ptr<WebRequest> request, const std::string& secret = "shared-secret-1") {
    if (!secret.empty()) request->SetRequestHeader(engine::HttpListener::kSecretHeader, secret);
    request->Send();
    return request;
  }
  bool Done(std::initializer_list<WebRequest*> requests) {
    return StepUntil([&] {
      bool all = true;
      for (WebRequest* r : requests) all = r->Poll() && all;
      return all;
    });
  }
  // Polls the clients (no frame runs) until the listener holds `count` requests.
  bool StepUntilPending(RecordingServer& server, std::size_t count, std::initializer_list<WebRequest*> requests) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.Pending() < count) {
      if (std::chrono::steady_clock::now() > until) return false;
      for (WebRequest* r : requests) r->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  std::string base;
};

TEST_F(Listener, TheBaseAnswersTheGreetingUnderItsPrefixOnly) {
  MakeServer();
  auto greeting = Send(WebRequest::Get(base + "/server/"));
  auto other = Send(WebRequest::Get(base + "/other"));
  ASSERT_TRUE(Done({greeting.get(), other.get()}));
  EXPECT_EQ(greeting->ResponseCode(), 200);
  EXPECT_EQ(greeting->Text(), "<html><head><meta charset='utf8'></head><body>Привет мир!</body></html>");
  EXPECT_EQ(other->ResponseCode(), 404);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "---Headers---"));
}

TEST_F(Listener, ARequestWithoutTheSharedSecretIsRefused) {
  HttpServerBase* server = MakeServer();
  auto none = Send(WebRequest::Get(base + "/server/"), "");
  auto wrong = Send(WebRequest::Get(base + "/server/"), "shared-secret-2");
  ASSERT_TRUE(Done({none.get(), wrong.get()}));
  EXPECT_EQ(none->ResponseCode(), 403);
  EXPECT_EQ(wrong->ResponseCode(), 403);
  engine::Object::DestroyImmediate(&server->GetSceneObject());
  // With no secret set nothing gets in.
  MakeServer("");
  auto open = Send(WebRequest::Get(base + "/server/"), "");
  ASSERT_TRUE(Done({open.get()}));
  EXPECT_EQ(open->ResponseCode(), 403);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "No shared secret"));
}

TEST_F(Listener, TwoRequestsOfOneFrameAreHandledInTwoFramesWithDecodedFields) {
  auto* server = MakeServer<RecordingServer>();
  auto first = Send(WebRequest::Post(base + "/server/job", {{"msgId", "a b"}, {"name", "Дом&сад"}}));
  auto second = Send(WebRequest::PostRaw(base + "/server/job", "a=1&b&a=3", "application/x-www-form-urlencoded"));
  // Both wait in the listener before a frame takes either.
  ASSERT_TRUE(StepUntilPending(*server, 2, {first.get(), second.get()}));
  ASSERT_TRUE(Done({first.get(), second.get()}));
  ASSERT_EQ(server->handled.size(), 2u);
  EXPECT_NE(server->handled[0].first, server->handled[1].first);
  std::map<std::string, std::string> fields[2] = {server->handled[0].second, server->handled[1].second};
  if (fields[0].contains("a")) std::swap(fields[0], fields[1]);
  EXPECT_EQ(fields[0], (std::map<std::string, std::string>{{"msgId", "a b"}, {"name", "Дом&сад"}}));
  EXPECT_EQ(fields[1], (std::map<std::string, std::string>{{"a", "3"}, {"b", ""}}));
}

TEST_F(Listener, AFailingHandlerIsLoggedAnsweredAndListeningGoesOn) {
  auto* server = MakeServer<RecordingServer>();
  auto failing = Send(WebRequest::Get(base + "/server/throw"));
  ASSERT_TRUE(Done({failing.get()}));
  EXPECT_EQ(failing->ResponseCode(), 500);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "handler failed"));
  auto next = Send(WebRequest::Get(base + "/server/next"));
  ASSERT_TRUE(Done({next.get()}));
  EXPECT_EQ(next->Text(), "handled");
  EXPECT_EQ(server->handled.size(), 1u);
}

TEST(ListenerBodies, TheBodyIsReadInItsDeclaredCharset) {
  engine::HttpListener::Request request;
  EXPECT_EQ(HttpServerBase::ReadRequestPostData(request), "") << "no body";
  request.headers = {{"Content-Type", "application/json; charset=UTF-16LE"}};
  request.body = engine::Utf8ToUtf16Le("{\"a\":\"Я\"}");
  EXPECT_EQ(HttpServerBase::ReadRequestPostData(request), "{\"a\":\"Я\"}");
  request.headers = {{"Content-Type", "text/plain; charset=iso-8859-1"}};
  request.body = "caf\xE9";
  EXPECT_EQ(HttpServerBase::ReadRequestPostData(request), "café");
  request.headers = {};
  request.body = "a=1&b&a=3";
  EXPECT_EQ(HttpServerBase::GetRequestPostData(request), (std::map<std::string, std::string>{{"a", "3"}, {"b", ""}}));
}

}  // namespace

// The local listener: loopback only, the shared secret, one request per frame on the main thread,
// form fields decoded, and a failing handler that does not stop listening. The client is the
// engine's own web request, polled while the frames run.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

// A plain TCP client that sends what a test tells it, byte for byte.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { ::close(fd_); }
  bool Connected() const { return connected_; }
  bool Send(const std::string& text) { return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size()); }
  // What arrives within `seconds`, until the server closes the connection or stops sending.
  std::string Receive(int seconds) {
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) {
        if (!got.empty()) return got;
        continue;
      }
      char buffer[4096];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        closed_ = true;
        return got;
      }
      got.append(buffer, static_cast<std::size_t>(n));
    } while (std::chrono::steady_clock::now() < until);
    return got;
  }
  bool Closed() const { return closed_; }

 private:
  int fd_;
  bool connected_ = false;
  bool closed_ = false;
};

std::string PostHeader(const std::string& secret, std::size_t length) {
  std::string header = "POST /server/job HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
  if (!secret.empty()) header += std::string(engine::HttpListener::kSecretHeader) + ": " + secret + "\r\n";
  return header + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

TEST_F(Listener, AFormOfAHundredKilobytesReachesTheHandlerWhole) {
  auto* server = MakeServer<RecordingServer>();
  const std::string plan(100000, 'p');
  auto post = Send(WebRequest::PostRaw(base + "/server/job", "msgId=0&planGzip=" + plan, "application/x-www-form-urlencoded"));
  ASSERT_TRUE(Done({post.get()}));
  EXPECT_EQ(post->ResponseCode(), 200) << post->Text();
  ASSERT_EQ(server->handled.size(), 1u);
  EXPECT_EQ(server->handled[0].second["planGzip"], plan);
}

TEST_F(Listener, TheSecretTheLengthAndTheBusyBodiesAreCheckedBeforeAnyBodyIsRead) {
  auto* server = MakeServer<RecordingServer>();
  const int port = server->Port();
  // Each sends its header and none of its body: a refusal comes from the header alone.
  struct Case {
    const char* name;
    std::string header;
    const char* status;
  };
  const Case cases[] = {
      {"no secret", PostHeader("", 60u << 20), "HTTP/1.1 403"},
      {"a wrong secret", PostHeader("shared-secret-2", 1000), "HTTP/1.1 403"},
      {"beyond the largest body", PostHeader("shared-secret-1", engine::HttpListener::kMaxBodyBytes + 1), "HTTP/1.1 413"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawClient client(port);
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(c.header));
    EXPECT_EQ(client.Receive(2).substr(0, 12), c.status);
  }
  // As many bodies as are read at once arrive slowly; one more is turned away at once.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < engine::HttpListener::kMaxConcurrentBodies; ++i) {
    slow.push_back(std::make_unique<RawClient>(port));
    ASSERT_TRUE(slow.back()->Send(PostHeader("shared-secret-1", 1000) + "msgId=0&"));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  RawClient extra(port);
  ASSERT_TRUE(extra.Send(PostHeader("shared-secret-1", 8)));
  EXPECT_EQ(extra.Receive(2).substr(0, 12), "HTTP/1.1 503");
  slow.clear();  // their bodies end unfinished: the slots come back
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto next = Send(WebRequest::PostRaw(base + "/server/job", "msgId=1", "application/x-www-form-urlencoded"));
  ASSERT_TRUE(Done({next.get()}));
  EXPECT_EQ(next->ResponseCode(), 200);
  EXPECT_TRUE(server->handled.size() == 1u && server->handled[0].second["msgId"] == "1");
}

// A body refused from its header was once left on the connection and read as the next request:
// a body of megabytes without a line end grew one line in memory, and a request hidden in a body
// went on. The connection now ends with the refusal.
TEST_F(Listener, ARefusedBodyIsNeverReadAsTheNextRequestItsConnectionEndsWithTheAnswer) {
  auto* server = MakeServer<RecordingServer>();
  const std::string hidden = "GET /server/ok HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                             std::string(engine::HttpListener::kSecretHeader) + ": shared-secret-1\r\n\r\n";
  for (const std::string& body : {hidden, std::string(1u << 20, 'a')}) {
    SCOPED_TRACE(body.size());
    RawClient client(server->Port());
    ASSERT_TRUE(client.Connected());
    // The server may end the connection while a long body is still being sent (a busy machine
    // sends slowly): the send then fails, and the reset may take the answer with it.
    const bool sent = client.Send(PostHeader("", body.size()) + body);
    EXPECT_TRUE(sent || body.size() > hidden.size()) << "a short body is sent whole";
    const std::string answer = client.Receive(2);
    if (sent || !answer.empty()) {
      EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 403");
    }
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
    if (!client.Closed()) client.Receive(1);
    EXPECT_TRUE(client.Closed()) << "the connection ends with the refusal";
  }
  EXPECT_EQ(server->Pending(), 0u) << "the request hidden in the body never reached the program";
}

TEST_F(Listener, ClientsThatSendTheirHeaderLineByLineSlowlyAreDroppedAndOthersServed) {
  auto* server = MakeServer<RecordingServer>();
  // More slow clients than the listener has workers, each sending a header line every 4 seconds.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 30; ++i) {
    slow.push_back(std::make_unique<RawClient>(server->Port()));
    ASSERT_TRUE(slow.back()->Send("POST /server/job HTTP/1.1\r\n"));
  }
  std::atomic<bool> stop{false};
  std::thread drip([&] {
    for (int round = 0; round < 4 && !stop; ++round) {
      for (int t = 0; t < 40 && !stop; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      for (auto& c : slow) c->Send("X-Line: " + std::to_string(round) + "\r\n");
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  auto normal = Send(WebRequest::Get(base + "/server/ok"));
  const bool served = Done({normal.get()});
  stop = true;
  drip.join();
  ASSERT_TRUE(served) << "a slow client holds no worker past the read timeout";
  EXPECT_EQ(normal->ResponseCode(), 200);
  // Every slow client is dropped, the last of them once a worker has waited out its silence.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int dropped = 0;
  while (dropped < 30 && std::chrono::steady_clock::now() < until) {
    dropped = 0;
    for (auto& c : slow) {
      if (!c->Closed()) c->Receive(0);
      dropped += c->Closed();
    }
  }
  EXPECT_EQ(dropped, 30);
}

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

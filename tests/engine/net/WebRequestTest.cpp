/*
 * Runs web requests against HTTP servers inside the test process and checks their answers, errors,
 * cache, use from tasks and repeated attempts. The fixture registers the routes and points the
 * cache at a temporary folder; a test then sends a request and polls it while the world is stepped
 * frame by frame. Handlers run on the server's side, and a gate shared with the test holds an
 * answer back until the test opens it. The cache folder is a static setting, so it is set before
 * each test and reset after it. Repeated attempts need a server on raw sockets, which can drop a
 * connection before any HTTP answer.
 */
#include "engine/net/WebRequest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using engine::WebRequest;

// The answer of "/gate" waits until the test opens the gate, so the download is surely in flight.
struct Gate {
  // Guards open, which the test writes and a handler's thread reads.
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  // May be called more than once: the flag stays true, and a later Wait returns at once. The
  // fixture's destructor relies on this when the test has already opened the gate.
  void Open() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      open = true;
    }
    // Notified after the lock is released, so a woken waiter does not block on the mutex straight
    // away.
    changed.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return open; });
  }
};

class WebRequests : public ::testing::Test {
 protected:
  WebRequests() {
    auto& r = server.Routes();
    r.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("привет", "text/plain"); });
    r.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such file", "text/plain");
    });
    r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(200000, 'x'), "application/octet-stream");
    });
    r.Get("/counted", [this](const httplib::Request&, httplib::Response& res) {
      // The body carries the number of times this route was served, so a test can tell a fresh
      // answer from a cached one by its text.
      ++served;
      res.set_content("version " + std::to_string(served), "text/plain");
    });
    r.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Sends the custom header back, so the test can see which value reached the server.
      res.set_header("X-Echo", req.get_header_value("X-Custom"));
      res.set_content(req.body, "text/plain");
    });
    for (const auto& [path, g] : {std::pair{"/gate", gate}, std::pair{"/gate2", gate2}}) {
      // Each handler holds its own shared pointer to its gate. The pairs of the loop are
      // temporaries, so a captured reference to them would dangle.
      r.Get(path, [g = g](const httplib::Request&, httplib::Response& res) {
        g->Wait();
        res.set_content("late", "text/plain");
      });
    }
    server.Start();
    WebRequest::SetCacheFolder((cache / "web").string());
  }
  ~WebRequests() override {
    // The gates are opened even when a failed assertion ended the test early; a handler still
    // waiting would keep the server from stopping.
    gate->Open();
    gate2->Open();
    // The setting outlives the fixture, while the temporary folder does not, so it must not go on
    // naming that folder.
    WebRequest::SetCacheFolder("");
  }
  std::shared_ptr<Gate> gate = std::make_shared<Gate>(), gate2 = std::make_shared<Gate>();

  // Polls frame by frame; false after a few seconds of wall-clock time.
  bool StepUntil(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
      world.Step(0.02f);
    }
    return true;
  }
  // The result tells whether the request finished, not whether it succeeded; an HTTP error also
  // gives true. The request is polled once before each frame.
  bool Run(WebRequest& request) {
    request.Send();
    return StepUntil([&] { return request.Poll(); });
  }

  testing_support::TempDir cache;
  testing_support::LocalHttpServer server;
  engine::World world;
  int served = 0;
};

TEST_F(WebRequests, GetsTextCodeAndHeaders) {
  auto request = WebRequest::Get(server.Url() + "/text");
  ASSERT_TRUE(Run(*request));
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "привет");
  // Response headers are looked up by lower-case names, whatever case the server sent.
  EXPECT_EQ(request->ResponseHeaders().at("content-type"), "text/plain");
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
}

TEST_F(WebRequests, ReportsFailuresAsErrors) {
  struct Case {
    std::string url;
    long code;
    std::string error;
  } cases[] = {
      {server.Url() + "/missing", 404, "HTTP/1.1 404 Not Found"},
      {"http://127.0.0.1:1/nothing-listens", 0, ""},
      {"not a url at all", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = WebRequest::Get(c.url);
    ASSERT_TRUE(Run(*request));
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(request->ResponseCode(), c.code);
    // Code 0 means that no HTTP answer came. For the two cases without an answer only the presence
    // of an error is checked, not its wording.
    if (!c.error.empty()) {
      EXPECT_EQ(request->Error(), c.error);
    }
  }
  auto missing = WebRequest::Get(server.Url() + "/missing");
  Run(*missing);
  EXPECT_EQ(missing->Text(), "no such file");  // the error answer's text stays readable
}

TEST_F(WebRequests, PostsAnEncodedFormWithHeaders) {
  // The value contains quotes, spaces, an ampersand, an equals sign and a Cyrillic letter. Sent
  // raw, the ampersand would split the field in two.
  auto request = WebRequest::Post(server.Url() + "/form", {{"JSON", "{\"a\":\"б & c=d\"}"}, {"x", "1"}});
  request->SetRequestHeader("X-Custom", "first");
  request->SetRequestHeader("x-custom", "second");  // replaces, whatever the case
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->ResponseHeaders().at("x-echo"), "second");
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1u);
  httplib::Params params;
  // The body is decoded by the server library's parser, not by the engine's own decoder, so two
  // matching mistakes in the engine cannot cancel out.
  httplib::detail::parse_query_text(received[0].body, params);
  EXPECT_EQ(params.find("JSON")->second, "{\"a\":\"б & c=d\"}");
  EXPECT_EQ(params.find("x")->second, "1");
  EXPECT_EQ(received[0].headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
}

TEST_F(WebRequests, CachedGetsAreAnsweredFromTheCacheByVersion) {
  auto first = WebRequest::GetCached(server.Url() + "/counted", 7);
  ASSERT_TRUE(Run(*first));
  EXPECT_EQ(first->Text(), "version 1");
  EXPECT_FALSE(first->FromCache());

  auto again = WebRequest::GetCached(server.Url() + "/counted", 7);
  // Only Send is called, with no Poll after it: an answer from the cache is complete when Send
  // returns.
  again->Send();
  EXPECT_TRUE(again->IsDone());  // at once, no network
  EXPECT_TRUE(again->FromCache());
  EXPECT_EQ(again->Text(), "version 1");

  auto newer = WebRequest::GetCached(server.Url() + "/counted", 8);
  ASSERT_TRUE(Run(*newer));
  EXPECT_EQ(newer->Text(), "version 2");
  // Version -1 goes to the server even though other versions of this address are cached.
  auto uncached = WebRequest::GetCached(server.Url() + "/counted", -1);
  ASSERT_TRUE(Run(*uncached));
  EXPECT_EQ(uncached->Text(), "version 3");
  // Versions 7, 8 and -1 each reached the server once; the second request for 7 did not.
  EXPECT_EQ(served, 3);

  // An error answer is never cached.
  auto missing = WebRequest::GetCached(server.Url() + "/missing", 1);
  Run(*missing);
  auto missingAgain = WebRequest::GetCached(server.Url() + "/missing", 1);
  Run(*missingAgain);
  EXPECT_FALSE(missingAgain->FromCache());
}

TEST_F(WebRequests, EveryCachedVersionOfAnAddressIsDroppedAndNoOtherAddresses) {
  // The temporary request lives to the end of the full expression, so Run has finished with it
  // before it is destroyed.
  for (std::int64_t version : {3, 4}) ASSERT_TRUE(Run(*WebRequest::GetCached(server.Url() + "/counted", version)));
  ASSERT_TRUE(Run(*WebRequest::GetCached(server.Url() + "/text", 3)));
  ASSERT_TRUE(WebRequest::IsCached(server.Url() + "/counted", 4));
  // The result is the number of versions removed, here 3 and 4. The entry for "/text", also
  // version 3, has to survive.
  EXPECT_EQ(WebRequest::ClearCachedVersions(server.Url() + "/counted"), 2);
  EXPECT_FALSE(WebRequest::IsCached(server.Url() + "/counted", 3));
  EXPECT_FALSE(WebRequest::IsCached(server.Url() + "/counted", 4));
  EXPECT_TRUE(WebRequest::IsCached(server.Url() + "/text", 3));
  auto refetched = WebRequest::GetCached(server.Url() + "/counted", 4);
  ASSERT_TRUE(Run(*refetched));
  EXPECT_FALSE(refetched->FromCache());
  // An address that was never cached gives 0 and no failure.
  EXPECT_EQ(WebRequest::ClearCachedVersions(server.Url() + "/never"), 0);
}

TEST_F(WebRequests, TheWholeCacheIsClearedOnlyWhileNoCachedDownloadRuns) {
  ASSERT_TRUE(Run(*WebRequest::GetCached(server.Url() + "/text", 1)));
  ASSERT_TRUE(Run(*WebRequest::GetCached(server.Url() + "/counted", 2)));
  EXPECT_FALSE(WebRequest::IsCacheInUse());
  EXPECT_TRUE(WebRequest::ClearCache());
  EXPECT_FALSE(WebRequest::IsCached(server.Url() + "/text", 1));
  EXPECT_FALSE(WebRequest::IsCached(server.Url() + "/counted", 2));
  EXPECT_TRUE(WebRequest::ClearCache()) << "an empty cache is clear";

  ASSERT_TRUE(Run(*WebRequest::GetCached(server.Url() + "/text", 1)));
  auto pending = WebRequest::GetCached(server.Url() + "/gate", 1);
  // The handler waits at the closed gate, so this download cannot finish before the checks below
  // have run.
  pending->Send();
  EXPECT_TRUE(WebRequest::IsCacheInUse());
  EXPECT_FALSE(WebRequest::ClearCache()) << "refused while a download fills the cache";
  EXPECT_TRUE(WebRequest::IsCached(server.Url() + "/text", 1)) << "nothing removed";
  // An uncached request and an answer from the cache do not hold the cache.
  auto fromCache = WebRequest::GetCached(server.Url() + "/text", 1);
  // Sent while the other download is still held, and answered at once from the entry that the
  // refused ClearCache left in place.
  fromCache->Send();
  EXPECT_TRUE(fromCache->FromCache());
  gate->Open();
  // Opening the gate only lets the answer go. The request still has to be polled to its end before
  // the cache is expected to be free.
  ASSERT_TRUE(StepUntil([&] { return pending->Poll(); }));
  EXPECT_FALSE(WebRequest::IsCacheInUse());
  EXPECT_TRUE(WebRequest::ClearCache());
  EXPECT_FALSE(WebRequest::IsCached(server.Url() + "/gate", 1));

  // A cached download dropped before its end stops holding the cache.
  {
    // The gate stays closed while the request goes out of scope, so its destruction alone has to
    // release the cache, not the arrival of the answer.
    auto dropped = WebRequest::GetCached(server.Url() + "/gate2", 1);
    dropped->Send();
    EXPECT_TRUE(WebRequest::IsCacheInUse());
  }
  EXPECT_FALSE(WebRequest::IsCacheInUse());
  auto aborted = WebRequest::GetCached(server.Url() + "/gate2", 2);
  aborted->Send();
  // Here the request object still exists, so the abort itself must release the cache.
  aborted->Abort();
  EXPECT_FALSE(WebRequest::IsCacheInUse());
  gate2->Open();
}

TEST_F(WebRequests, HeadGivesTheStatusAndHeadersWithoutABody) {
  // The route is registered for GET only; the server library answers HEAD through the same handler
  // and leaves the body out. The announced length is therefore still 200000, while the text is
  // empty.
  auto head = WebRequest::Head(server.Url() + "/big");
  ASSERT_TRUE(Run(*head));
  EXPECT_FALSE(head->HasError()) << head->Error();
  EXPECT_EQ(head->Method(), "HEAD");
  EXPECT_EQ(head->ResponseCode(), 200);
  EXPECT_TRUE(head->Text().empty());
  EXPECT_EQ(head->ResponseHeaders().at("content-length"), "200000");
  auto missing = WebRequest::Head(server.Url() + "/missing");
  ASSERT_TRUE(Run(*missing));
  EXPECT_TRUE(missing->IsHttpError());
  EXPECT_EQ(missing->ResponseCode(), 404);
}

class Downloader : public engine::Component {
 public:
  // The address is taken by value, so the coroutine keeps its own copy while it is suspended. The
  // caller passes a temporary, and a reference to it would dangle after the first wait.
  engine::Task Fetch(std::string url) {
    auto request = WebRequest::Get(url);
    // The request is a local of the coroutine, so it stays alive across the wait and can be read
    // afterwards.
    co_await request->SendWebRequest();
    text = request->Text();
    frames = engine::World::Current().GetTimeState().frameCount;
    // Set last, so whoever sees it true finds the text already filled in.
    done = true;
  }
  std::string text;
  long long frames = 0;
  bool done = false;
};

TEST_F(WebRequests, ATaskAwaitsTheRequestFrameByFrame) {
  auto* downloader = engine::SceneObject::Create("Downloader")->AddComponent<Downloader>();
  downloader->StartTask(downloader->Fetch(server.Url() + "/big"));
  EXPECT_FALSE(downloader->done);  // never completes inside the starting call
  // Nothing here polls the request directly; stepping the world has to carry the waiting task on
  // to its end.
  ASSERT_TRUE(StepUntil([&] { return downloader->done; }));
  EXPECT_EQ(downloader->text.size(), 200000u);
}

TEST_F(WebRequests, AbortEndsWithAnError) {
  auto request = WebRequest::Get(server.Url() + "/big");
  request->Send();
  // Aborted before a single Poll, and it must count as done without one.
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
}

// A bare server on loopback that closes its first `drop` connections as soon as it takes them,
// before any answer, and answers the others with "ok".
class DroppingServer {
 public:
  // The zeroed address leaves the port at 0, so bind picks a free one and getsockname reads it
  // back. The thread starts last, when the port is known and the socket is listening.
  explicit DroppingServer(int drop) : drop_(drop) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 16);
    thread_ = std::thread([this] { Serve(); });
  }
  ~DroppingServer() {
    // On Linux, shutdown wakes a thread blocked in accept, which then fails and lets Serve return.
    // Without it, close alone might leave that thread waiting and the join below would hang.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/file"; }
  int Taken() const { return taken_; }

 private:
  void Serve() {
    while (true) {
      const int connection = accept(listener_, nullptr, nullptr);
      // This is the loop's only way out, taken when accept fails, as it does once the destructor
      // has shut the listener down.
      if (connection < 0) return;
      // The connection is counted before the choice is made. With a drop of 2, connections 1 and 2
      // are closed at once and the third is answered.
      if (++taken_ > drop_) {
        char buffer[4096];
        std::string request;
        // Reads up to the blank line that ends the headers. Closing a socket with unread input can
        // reset the connection and lose the answer on its way.
        while (request.find("\r\n\r\n") == std::string::npos) {
          const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
          if (got <= 0) break;
          request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        // Without MSG_NOSIGNAL, a client that had already gone would raise SIGPIPE and end the
        // whole test process.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
      }
      close(connection);
    }
  }
  int drop_;
  int listener_ = -1;
  int port_ = 0;
  // Atomic because the serving thread counts while the test's thread reads through Taken.
  std::atomic<int> taken_{0};
  std::thread thread_;
};

TEST_F(WebRequests, AReadWhoseConnectionIsDroppedBeforeAnyAnswerIsSentAgainAFewTimesOnly) {
  struct Case {
    int dropped;
    bool post;
    bool answered;
    int connections;
  } cases[] = {
      {1, false, true, 2},   // a busy server's one dropped connection costs nothing
      {2, false, true, 3},
      {3, false, false, 3},  // a server that keeps dropping is reported, not tried for ever
      {1, true, false, 1},   // a post is never sent twice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dropped << " dropped, post " << c.post);
    // A new server for each case starts the count at zero. The request is declared after it and so
    // is destroyed first.
    DroppingServer dropping(c.dropped);
    auto request = c.post ? WebRequest::Post(dropping.Url(), {{"x", "1"}}) : WebRequest::Get(dropping.Url());
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(!request->HasError(), c.answered) << request->Error();
    if (c.answered) {
      EXPECT_EQ(request->Text(), "ok");
    }
    // A read gets at most three connections: with two dropped the third is answered, with three
    // dropped the request ends in an error. A post gets one connection, and its drop is reported
    // right away.
    EXPECT_EQ(dropping.Taken(), c.connections);
  }
}

}  // namespace

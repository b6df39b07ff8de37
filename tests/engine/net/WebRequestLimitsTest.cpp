// Limits of web requests: timeouts, body size, allowed schemes and header values.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/FileUtil.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using engine::WebRequest;
using Clock = std::chrono::steady_clock;

// The order of the members matters. They are destroyed in reverse, so the server, declared last,
// goes first, while the mutex, the condition variable and the path used by its handlers still
// exist.
class WebRequestLimits : public ::testing::Test {
 protected:
  WebRequestLimits() {
    auto& r = server.Routes();
    r.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // Accepts the request and never answers, until the test ends.
    r.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex);
      // The predicate covers both a spurious wake-up and a request that arrives after the release,
      // which then does not wait at all.
      released.wait(lock, [this] { return release; });
      res.set_content("late", "text/plain");
    });
    // One byte every 100 ms, for ever: fast enough for a low-speed limit of 1 byte/s.
    r.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The result of the write is passed on, so the provider stops once the client has gone
        // instead of running for ever.
        return sink.write("x", 1);
      });
    });
    // An endless body of unknown size.
    r.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'z');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // The whole body is known up front, so its length is announced in the headers, unlike the
    // chunked routes above.
    r.Get("/sized", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(200000, 's'), "application/octet-stream");
    });
    r.Get("/to-file", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file://" + secret.string());
    });
    server.Start();
    // The file really exists, so a client that followed the redirect to it would have contents to
    // show. This is a non-fatal check because gtest's fatal ones cannot be used in a constructor.
    EXPECT_TRUE(engine::WriteFileAtomic(secret, "secret contents"));
  }
  // Runs before the members are destroyed and wakes a handler still waiting in "/silent", which
  // would otherwise hold up the server's shutdown. The flag changes under the mutex so that a
  // handler between its check and its wait cannot miss the notification.
  ~WebRequestLimits() override {
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
  }

  // Polls until done; false after 15 s of wall-clock time.
  static bool Run(WebRequest& request) {
    request.Send();
    const auto start = Clock::now();
    while (!request.Poll()) {
      // False means only that the request did not finish in time. A request that ended with an
      // error gives true, so callers check the error separately.
      if (Clock::now() - start > std::chrono::seconds(15)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  testing_support::TempDir dir;
  // Built from dir, which therefore has to be declared before it.
  std::filesystem::path secret = dir / "secret.txt";
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  testing_support::LocalHttpServer server;
};

TEST_F(WebRequestLimits, EveryRequestHasLimitsByDefault) {
  auto request = WebRequest::Get(server.Url() + "/text");
  EXPECT_EQ(request->ConnectTimeout(), WebRequest::kDefaultConnectTimeoutSeconds);
  EXPECT_EQ(request->Timeout(), WebRequest::kDefaultTimeoutSeconds);
  EXPECT_EQ(request->LowSpeedBytesPerSecond(), WebRequest::kDefaultLowSpeedBytesPerSecond);
  EXPECT_EQ(request->LowSpeedSeconds(), WebRequest::kDefaultLowSpeedSeconds);
  EXPECT_EQ(request->MaxBodySize(), WebRequest::kDefaultMaxBodyBytes);
  // The comparisons above would also hold if a default constant were zero, so these checks require
  // the limits themselves to be positive.
  EXPECT_GT(request->ConnectTimeout(), 0);
  EXPECT_GT(request->Timeout(), 0);
  EXPECT_GT(request->LowSpeedSeconds(), 0);
  ASSERT_TRUE(Run(*request));
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), "ok");
}

TEST_F(WebRequestLimits, AServerThatStallsEndsTheRequestWithAnError) {
  struct Case {
    const char* name;
    const char* path;
    int totalSeconds;
    int lowSpeedBytes;
  } cases[] = {
      {"never answers, low-speed limit", "/silent", 0, 16},
      {"never answers, total timeout", "/silent", 1, 0},
      {"trickles above the low-speed limit, total timeout", "/trickle", 1, 1},
  };
  // The first two cases set one of the two limits to zero, so that the other has to end the
  // request. In the third, one byte every 100 ms is about 10 bytes/s, above the limit of 1 byte/s,
  // which leaves the one-second total timeout.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = WebRequest::Get(server.Url() + c.path);
    request->SetTimeout(c.totalSeconds);
    request->SetLowSpeedLimit(c.lowSpeedBytes, 1);
    const auto start = Clock::now();
    ASSERT_TRUE(Run(*request));
    // Well below the 15 s at which Run gives up, yet with room for a slow machine over the
    // one-second limits.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(request->HasError());
    EXPECT_FALSE(request->Error().empty());
  }
}

TEST_F(WebRequestLimits, ABodyOverTheMaximumIsRefusedAndDropped) {
  struct Case {
    const char* path;
    std::size_t max;
    bool ok;
  } cases[] = {
      {"/endless", 1 << 20, false},  // size unknown: cut while it arrives
      {"/sized", 100000, false},     // announced size over the limit
      {"/sized", 200000, true},      // exactly the limit
  };
  // For "/endless" the maximum is 1048576 bytes, which is 16 chunks of 65536, so the 17th chunk at
  // the latest goes over it. "/sized" sends 200000 bytes, refused at 100000 and accepted at
  // 200000, because the limit itself is still allowed.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.max));
    auto request = WebRequest::Get(server.Url() + c.path);
    request->SetMaxBodySize(c.max);
    ASSERT_TRUE(Run(*request));
    if (c.ok) {
      EXPECT_FALSE(request->HasError()) << request->Error();
      EXPECT_EQ(request->Text().size(), c.max);
    } else {
      EXPECT_EQ(request->Error(), "Response body larger than " + std::to_string(c.max) + " bytes");
      // Bytes that arrived before the cut must not be left as a partial text.
      EXPECT_TRUE(request->Text().empty());
    }
  }
}

TEST_F(WebRequestLimits, OnlyHttpAndHttpsAreFetched) {
  const std::string refused[] = {
      "file://" + secret.string(), "FILE://" + secret.string(), "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
      "dict://127.0.0.1/", "scp://127.0.0.1/x",
  };
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    // There is no Poll in this loop: the refusal has to be complete when Send returns.
    request->Send();
    EXPECT_TRUE(request->IsDone());  // refused at once
    EXPECT_TRUE(request->Error().starts_with("Unsupported URL scheme: ")) << request->Error();
    EXPECT_TRUE(request->Text().empty());
  }
  // An address with no scheme is reported as malformed, not as an unsupported scheme.
  auto noScheme = WebRequest::Get("127.0.0.1/text");
  noScheme->Send();
  EXPECT_EQ(noScheme->Error(), "Malformed URL");

  // A redirect to a local file is not followed.
  auto redirected = WebRequest::Get(server.Url() + "/to-file");
  ASSERT_TRUE(Run(*redirected));
  EXPECT_TRUE(redirected->HasError());
  // The file holds "secret contents", so this search would find it if the redirect had been
  // followed.
  EXPECT_EQ(redirected->Text().find("secret"), std::string::npos);

  // The scheme's case does not matter.
  std::string upper = server.Url() + "/text";
  // Overwrites the four letters of "http" and leaves the rest of the address as it was.
  upper.replace(0, 4, "HTTP");
  auto request = WebRequest::Get(upper);
  ASSERT_TRUE(Run(*request));
  EXPECT_EQ(request->Text(), "ok");
}

TEST_F(WebRequestLimits, HeadersThatCouldSplitTheRequestAreRefused) {
  struct Case {
    std::string name, value;
  } cases[] = {
      {"X-Note", "a\r\nX-Injected: 1"}, {"X-Note", "a\nb"},  {"X-Note", "a\rb"},
      {"X-Note", std::string("a\0b", 3)}, {"Bad Name", "v"}, {"X-A:B", "v"},
      {"", "v"},                          {"X-\r\nNote", "v"},
  };
  // The values hold CR LF, a lone LF, a lone CR and a NUL; the names hold a space, a colon,
  // nothing at all and a CR LF. The NUL case gives its length, since the plain literal would end
  // after the first letter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "=" + c.value);
    auto request = WebRequest::Get(server.Url() + "/text");
    // A good header goes in first, so the bad one has to fail the whole request and not just be
    // left out.
    request->SetRequestHeader("Accept", "text/plain");
    request->SetRequestHeader(c.name, c.value);
    request->Send();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->HasError());
    EXPECT_FALSE(request->Error().empty());
  }
  // The server is shared by the whole loop, so this one check covers all the refused requests.
  EXPECT_TRUE(server.Requests().empty());  // nothing reached the server

  auto request = WebRequest::Get(server.Url() + "/text");
  // Tab is a control character that is allowed in a value, unlike CR, LF and NUL.
  request->SetRequestHeader("X-Fine_1.0~", "tab\tand spaces are fine");
  ASSERT_TRUE(Run(*request));
  EXPECT_FALSE(request->HasError()) << request->Error();
  // One request in total: the refused ones before it still do not count.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].headers.find("X-Fine_1.0~")->second, "tab\tand spaces are fine");
}

}  // namespace

// The demo server under hostile load, through its own HTTPS interface: an upload nobody may make
// is refused from its headers before any of its body is sent, the bodies being read at once and
// one client's requests in work are bounded, and silent connections do not keep a good request
// waiting.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"
#include "tools/demo_server/lib/RequestGuards.h"

namespace tools_demo_server_load_test_file {
namespace {

using demo_server::DemoServer;
using demo_server::DemoServerOptions;

// A connection to the server on 127.0.0.1; with `tls` its handshake is made, else it says nothing.
class RawConnection {
 public:
  RawConnection(int port, bool tls) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    timeval wait{10, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!connected_ || !tls) return;
    context_ = SSL_CTX_new(TLS_client_method());
    ssl_ = SSL_new(context_);
    SSL_set_fd(ssl_, fd_);
    connected_ = SSL_connect(ssl_) == 1;
  }
  ~RawConnection() {
    if (ssl_) SSL_free(ssl_);
    if (context_) SSL_CTX_free(context_);
    if (fd_ >= 0) close(fd_);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return connected_; }
  bool Send(const std::string& text) {
    return ssl_ && SSL_write(ssl_, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
  }
  // What the server answers up to the end of its headers (or what came before it closed or the
  // wait of 10 s ended).
  std::string ReadHead() {
    std::string head;
    char buffer[4096];
    while (ssl_ && head.find("\r\n\r\n") == std::string::npos) {
      const int n = SSL_read(ssl_, buffer, sizeof buffer);
      if (n <= 0) break;
      head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
  SSL_CTX* context_ = nullptr;
  SSL* ssl_ = nullptr;
};

std::string PostHead(const std::string& path, std::size_t length, const std::string& extra = "") {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" + extra +
         "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

class DemoServerLoadTest : public ::testing::Test {
 protected:
  void Start(DemoServerOptions options = {}) {
    options.data = data.Path() / "server";
    server = std::make_unique<DemoServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
  }
  std::unique_ptr<httplib::SSLClient> Client() const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server->Port());
    client->set_ca_cert_path(server->CaFile().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(10, 0);
    client->set_connection_timeout(10, 0);
    return client;
  }
  // Waits (a few seconds at most) until the server holds a request of the raw connection.
  bool HeldRequests(std::size_t count) const {
    for (int i = 0; i < 1000 && server->Guards()->RequestsInWork() < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return server->Guards()->RequestsInWork() >= count;
  }

  testing_support::TempDir data;
  std::unique_ptr<DemoServer> server;
};

// Sixteen unauthenticated 64 MiB posts once took the server from 42 MB to 2.9 GB: the token is
// checked from the headers, and the answer comes before a byte of the body is sent.
TEST_F(DemoServerLoadTest, AnUploadToAnAccountRouteWithoutAnAccountIsRefusedBeforeItsBody) {
  Start();
  for (const char* path : {"/api/v2/projects", "/api/v2/auth/profile"}) {
    for (const char* token : {"", "Authorization: Bearer no-such-token\r\n"}) {
      SCOPED_TRACE(std::string(path) + " " + token);
      RawConnection raw(server->Port(), true);
      ASSERT_TRUE(raw.Connected());
      ASSERT_TRUE(raw.Send(PostHead(path, 60u << 20, token)));
      const std::string head = raw.ReadHead();
      EXPECT_EQ(head.rfind("HTTP/1.1 401", 0), 0u) << head;
    }
  }
  EXPECT_EQ(server->Guards()->BodiesInFlight(), 0u);
  EXPECT_TRUE(demo_server::NeedsAccount("PUT", "/api/v2/projects/12/share"));
  EXPECT_FALSE(demo_server::NeedsAccount("POST", "/api/v2/auth/login"));
  EXPECT_FALSE(demo_server::NeedsAccount("POST", "/est/api/v2/short_estimation"));
}

// While one body is being read, another that does not fit beside it is refused; so is an upload
// of a client over its number in work, while its downloads still go. Once they end all go.
TEST_F(DemoServerLoadTest, BodiesInFlightAndRequestsOfOneClientAreBoundedAndFreedWhenTheyEnd) {
  DemoServerOptions options;
  options.maxBodiesInFlight = 1u << 20;
  options.maxRequestsPerClient = 2;
  Start(options);
  auto slow = std::make_unique<RawConnection>(server->Port(), true);
  ASSERT_TRUE(slow->Connected());
  ASSERT_TRUE(slow->Send(PostHead("/api/bug-reports", 900'000)));
  ASSERT_TRUE(HeldRequests(1)) << "the slow upload is in work";
  EXPECT_EQ(server->Guards()->BodiesInFlight(), 900'000u);

  {
    RawConnection refused(server->Port(), true);
    ASSERT_TRUE(refused.Connected());
    ASSERT_TRUE(refused.Send(PostHead("/api/bug-reports", 900'000)));
    const std::string head = refused.ReadHead();
    EXPECT_EQ(head.rfind("HTTP/1.1 503", 0), 0u) << "no room beside the body being read: " << head;
  }
  auto small = Client()->Get("/api/v2/products");
  ASSERT_TRUE(small);
  EXPECT_EQ(small->status, 200) << "a request without a body still goes";

  auto second = std::make_unique<RawConnection>(server->Port(), true);
  ASSERT_TRUE(second->Connected());
  ASSERT_TRUE(second->Send(PostHead("/api/bug-reports", 10)));
  ASSERT_TRUE(HeldRequests(2));
  {
    RawConnection third(server->Port(), true);
    ASSERT_TRUE(third.Connected());
    ASSERT_TRUE(third.Send(PostHead("/api/bug-reports", 10)));
    const std::string head = third.ReadHead();
    EXPECT_EQ(head.rfind("HTTP/1.1 429", 0), 0u) << "the client has its two uploads in work: " << head;
  }
  auto download = Client()->Get("/api/v2/products");
  ASSERT_TRUE(download);
  EXPECT_EQ(download->status, 200) << "a request without a body is never counted";

  slow.reset();
  second.reset();
  for (int i = 0; i < 1000 && server->Guards()->RequestsInWork() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(server->Guards()->RequestsInWork(), 0u);
  EXPECT_EQ(server->Guards()->BodiesInFlight(), 0u);
  auto after = Client()->Post("/api/bug-reports", std::string(900'000, 'a'), "application/octet-stream");
  ASSERT_TRUE(after);
  EXPECT_NE(after->status, 503);
  EXPECT_NE(after->status, 429);
}

// Twenty connections that never speak once held every worker, and a good request waited 30 s.
TEST_F(DemoServerLoadTest, SilentConnectionsDoNotKeepAGoodRequestWaiting) {
  Start();
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int i = 0; i < 20; ++i) {
    silent.push_back(std::make_unique<RawConnection>(server->Port(), false));
    ASSERT_TRUE(silent.back()->Connected());
  }
  auto good = Client()->Get("/api/v2/products");
  ASSERT_TRUE(good) << "answered while the silent connections stay open";
  EXPECT_EQ(good->status, 200);
}

}  // namespace
}  // namespace tools_demo_server_load_test_file

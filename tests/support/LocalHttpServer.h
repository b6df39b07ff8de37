#pragma once
// LocalHttpServer: a real HTTP server on 127.0.0.1 and a free port, run on its own thread for
// the length of a test. Routes are added before Start(); Url() gives "http://127.0.0.1:<port>".

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
 public:
  struct Received {
    std::string method, path, body;
    httplib::Headers headers;
  };

  LocalHttpServer() = default;
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  ~LocalHttpServer() { Stop(); }

  httplib::Server& Routes() { return server_; }

  // Binds (the socket listens from here on) and serves on a thread.
  void Start() {
    // Recorded before the answer is written (a logger runs after it), so a client that holds the
    // answer always finds its request here.
    server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back({req.method, req.path, req.body, req.headers});
    });
    server_.set_logger([this](const httplib::Request&, const httplib::Response&) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++answered_;
    });
    // Short socket timeouts, so that stopping never waits long on a connection a client dropped.
    server_.set_keep_alive_timeout(1);
    server_.set_read_timeout(1, 0);
    server_.set_write_timeout(1, 0);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stop() before the accept loop runs would be lost and the join would hang.
    while (!server_.is_running()) std::this_thread::yield();
  }
  void Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<Received> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  // Answers written to the socket so far (counted after each one is sent).
  std::size_t Answered() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answered_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Received> received_;
  std::size_t answered_ = 0;
};

}  // namespace testing_support

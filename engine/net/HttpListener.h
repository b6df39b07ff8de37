#pragma once
// HttpListener: a local HTTP server on 127.0.0.1 that accepts and reads requests on background
// threads and hands each one, whole, to the main thread (TakeNext, polled once per frame). The
// request's connection waits until the main thread answers it (Exchange::Answer, or the exchange's
// destruction, which answers what was written so far), up to kAnswerTimeoutSeconds.
// Only paths under the prefix are handed on (others get 404); with a shared secret set, a request
// without the header kSecretHeader carrying it gets 403 and is not handed on either. The secret,
// the declared length and the count of bodies being read are checked from the headers, before
// any body is read.
//
//   engine::HttpListener listener;
//   if (!listener.Start(8888, "/server/", error)) Log::Error(error);
//   if (auto exchange = listener.TakeNext()) { exchange->response.body = "ok"; exchange->Answer(); }

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace engine {

class HttpListener {
 public:
  static constexpr const char* kSecretHeader = "X-Listener-Secret";
  // A client silent for this long, in its header or its body, is dropped: a slow sender cannot
  // hold a worker.
  static constexpr int kReadTimeoutSeconds = 3;
  // A body not whole within this time fails the request (408), off the main thread.
  static constexpr int kBodySeconds = 30;
  // A request the main thread has not answered in this time is answered 503.
  static constexpr int kAnswerTimeoutSeconds = 30;
  // The largest body taken, of any type (forms included); larger ones are refused 413 from their
  // declared length, before they are read.
  static constexpr std::size_t kMaxBodyBytes = 64u << 20;
  // Bodies read at once; a request beyond them is answered 503 before its body is read.
  static constexpr int kMaxConcurrentBodies = 4;
  // Workers serving connections: more than a crowd of slow clients, so one that speaks is served
  // while they wait out their read timeout. Each connection carries one request: a body refused
  // unread goes with its connection instead of being read as the next request.
  static constexpr std::size_t kWorkers = 64;

  struct Request {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;  // decoded query parameters
    std::vector<std::pair<std::string, std::string>> headers;  // as received, in order
    std::string body;  // the raw bytes
    std::string remoteAddress;
    // The first header of that name (case-insensitive), or empty.
    std::string Header(const std::string& name) const;
    // The charset the Content-Type declares, lower case; empty when none.
    std::string ContentEncoding() const;
  };
  struct Response {
    int status = 200;
    std::string contentType = "text/html; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
  };

  // One request and its answer. Answer() sends the response (once); the destructor answers a
  // request nothing answered, with 500 unless a body was written.
  class Exchange {
   public:
    Request request;
    Response response;
    void Answer();
    bool Answered() const;
    ~Exchange();

   private:
    friend class HttpListener;
    struct Shared;
    std::shared_ptr<Shared> shared_;
  };

  HttpListener();
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Binds 127.0.0.1:port (0: a free port) and accepts in the background. False with `error` when
  // the port cannot be bound. `pathPrefix` starts and ends with "/".
  bool Start(int port, std::string pathPrefix, std::string& error);
  // Stops accepting; requests still waiting are answered 503. Safe to call twice.
  void Stop();
  bool IsListening() const { return thread_.joinable(); }
  int Port() const { return port_; }

  // Empty: every request under the prefix is handed on.
  void SetSharedSecret(std::string secret);

  // The oldest request not yet taken, or null. Main thread.
  std::unique_ptr<Exchange> TakeNext();
  // Requests received and waiting to be taken.
  std::size_t Pending() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string secret_;
  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<Exchange::Shared>> queue_;
  bool stopping_ = false;
  int readingBodies_ = 0;  // under mutex_
};

}  // namespace engine

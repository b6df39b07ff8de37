/*
 * Serves HTTP on background threads and passes each request to the main thread through a queue. A
 * worker checks the headers, reads any body, queues a Shared record and sleeps on it; TakeNext
 * moves the request into an Exchange, whose answer goes back through the same record and wakes the
 * worker. mutex_ guards the queue and the state the checks read, while each record's own mutex
 * guards its answer. The two are never held together, which rules out a deadlock between them.
 */
#include "engine/net/HttpListener.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>

namespace engine {

// Held through shared_ptr by the worker, the queue and later the Exchange, so a late answer still
// has a valid record to write to after the worker has left.
struct HttpListener::Exchange::Shared {
  std::mutex mutex;
  std::condition_variable answered;
  Request request;
  Response response;
  bool done = false;
  bool abandoned = false;  // the connection gave up waiting; the answer is dropped

  void Complete(Response answer) {
    {
      std::lock_guard lock(mutex);
      // The first answer wins. A timeout sets done as well, so whatever the main thread sends
      // afterwards is dropped here.
      if (done) return;
      response = std::move(answer);
      done = true;
    }
    // Notified after the lock is released, so the woken worker does not block on it at once.
    answered.notify_all();
  }
};

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // Given both end iterators, std::equal returns false for different lengths. The casts are needed
  // because tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Compares without stopping at the first difference, so the time does not tell how much matched.
bool SameSecret(const std::string& given, const std::string& secret) {
  // The length counts as a difference from the start: given "abab" and the secret "ab", every byte
  // matches through the modulo, yet the result is false. The secret must not be empty, since the
  // modulo would divide by zero; callers test that first.
  unsigned char difference = given.size() == secret.size() ? 0 : 1;
  for (std::size_t i = 0; i < given.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ secret[i % secret.size()]);
  return difference == 0;
}

std::string RegexEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The prefix becomes part of a regex route. Without the escape, the dot in "/v1.0/" would
    // match any character.
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

HttpListener::Response Status(int status, const std::string& text) {
  HttpListener::Response response;
  response.status = status;
  response.contentType = "text/plain; charset=utf-8";
  response.body = text;
  return response;
}

}  // namespace

std::string HttpListener::Request::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoringCase(key, name)) return value;
  return {};
}

std::string HttpListener::Request::ContentEncoding() const {
  std::string type = Header("Content-Type");
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t at = type.find("charset=");
  if (at == std::string::npos) return {};
  // For `text/html; charset="UTF-8"; x=1` the text after the 8 characters of "charset=" is cut at
  // the semicolon and loses its quotes, giving utf-8.
  std::string charset = type.substr(at + 8);
  charset = charset.substr(0, charset.find_first_of("; \t"));
  charset.erase(std::remove(charset.begin(), charset.end(), '"'), charset.end());
  return charset;
}

void HttpListener::Exchange::Answer() {
  // Sends a copy of the response as it is now; changes made to it after the first call have no
  // effect.
  if (shared_) shared_->Complete(response);
}

bool HttpListener::Exchange::Answered() const {
  if (!shared_) return true;
  std::lock_guard lock(shared_->mutex);
  return shared_->done;
}

HttpListener::Exchange::~Exchange() {
  // Answered() releases the record's lock before Complete takes it again, which matters because
  // the mutex is not recursive.
  if (!shared_ || Answered()) return;
  // Nothing answered it (its handler failed): the peer is told instead of waiting for the timeout.
  shared_->Complete(response.body.empty() ? Status(500, "Internal Server Error") : response);
}

HttpListener::HttpListener() = default;

// The workers use this object's members, and destroying a joinable std::thread would end the
// program, so the server has to be stopped first.
HttpListener::~HttpListener() { Stop(); }

void HttpListener::SetSharedSecret(std::string secret) {
  std::lock_guard lock(mutex_);
  secret_ = std::move(secret);
}

bool HttpListener::Start(int port, std::string pathPrefix, std::string& error) {
  if (IsListening()) {
    error = "The listener is already listening on port " + std::to_string(port_);
    return false;
  }
  stopping_ = false;
  server_ = std::make_unique<httplib::Server>();
  server_->set_read_timeout(kReadTimeoutSeconds, 0);
  server_->set_write_timeout(kReadTimeoutSeconds, 0);
  server_->set_keep_alive_timeout(1);
  server_->set_keep_alive_max_count(1);
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_->set_payload_max_length(kMaxBodyBytes);
  // Refusals from the headers alone; the connection is closed, its unread body with it.
  const auto refuse = [](httplib::Response& res, int status, const char* text) {
    res.status = status;
    res.set_header("Connection", "close");
    res.set_content(text, "text/plain");
  };
  // Whether the request may go on; answers it when not. Takes a body slot when `body` is set.
  const auto admit = [this, refuse](const httplib::Request& req, httplib::Response& res, bool body) {
    // The checks run from secret to body slot, and the slot is taken last, so no refused request
    // holds one. When `body` is set and this returns true, the caller must give the slot back.
    std::lock_guard lock(mutex_);
    if (!secret_.empty() && !SameSecret(req.get_header_value(kSecretHeader), secret_)) {
      refuse(res, 403, "Forbidden");
      return false;
    }
    if (stopping_) {
      refuse(res, 503, "Service Unavailable");
      return false;
    }
    if (!body) return true;
    if (req.has_header("Content-Length")) {
      const std::string declared = req.get_header_value("Content-Length");
      unsigned long long length = 0;
      const auto [end, failed] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
      // The number must fill the whole value: "12abc" stops early, "-5" does not parse as unsigned
      // and an overflow reports an error, so all get 413. A body without a declared length passes
      // here and is limited while it is read.
      if (failed != std::errc() || end != declared.data() + declared.size() || length > kMaxBodyBytes) {
        refuse(res, 413, "Payload Too Large");
        return false;
      }
    }
    if (readingBodies_ >= kMaxConcurrentBodies) {
      refuse(res, 503, "Too many requests at once");
      return false;
    }
    ++readingBodies_;
    return true;
  };
  // Hands the request to the main thread and waits for its answer.
  auto forward = [this](const httplib::Request& req, httplib::Response& res, std::string body) {
    auto shared = std::make_shared<Exchange::Shared>();
    {
      std::lock_guard lock(mutex_);
      // Checked under the same lock as the push. Stop() sets the flag and empties the queue under
      // that lock too, so a request is either refused here or answered by Stop(), never left in a
      // queue nobody reads.
      if (stopping_) {
        res.status = 503;
        return;
      }
      Request& request = shared->request;
      request.method = req.method;
      request.path = req.path;
      request.query.insert(req.params.begin(), req.params.end());
      for (const auto& header : req.headers) request.headers.emplace_back(header.first, header.second);
      request.body = std::move(body);
      request.remoteAddress = req.remote_addr;
      queue_.push_back(shared);
    }
    std::unique_lock lock(shared->mutex);
    // The predicate covers an answer that arrives before the wait begins, and spurious wake-ups.
    if (!shared->answered.wait_for(lock, std::chrono::seconds(kAnswerTimeoutSeconds), [&] { return shared->done; })) {
      // Tells TakeNext to skip the record if it is still queued; if it was already taken, done
      // makes its answer a no-op.
      shared->abandoned = true;
      shared->done = true;
      res.status = 503;
      res.set_content("Service Unavailable", "text/plain");
      return;
    }
    res.status = shared->response.status;
    for (const auto& [name, value] : shared->response.headers) res.set_header(name, value);
    res.set_content(shared->response.body, shared->response.contentType);
  };
  // Every request, whatever its method, shows the secret before any body of it is read.
  server_->set_pre_routing_handler([this, refuse](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    if (secret_.empty() || SameSecret(req.get_header_value(kSecretHeader), secret_))
      return httplib::Server::HandlerResponse::Unhandled;
    refuse(res, 403, "Forbidden");
    return httplib::Server::HandlerResponse::Handled;
  });
  auto handle = [admit, forward](const httplib::Request& req, httplib::Response& res) {
    if (admit(req, res, false)) forward(req, res, req.body);
  };
  // Requests with bodies read them here, after the checks, within the size and the time allowed
  // (the library's own form reader would refuse forms above 8 KB).
  auto handleBody = [this, admit, forward, refuse](const httplib::Request& req, httplib::Response& res,
                                                   const httplib::ContentReader& reader) {
    if (!admit(req, res, true)) return;
    std::string body;
    bool tooLarge = false, tooSlow = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kBodySeconds);
    // Returning false stops the reader, and each assignment records why. The size is checked
    // before appending, so the buffer never exceeds the limit. The deadline is tested only when
    // data arrives; silence is ended by the read timeout.
    const bool whole = reader([&](const char* data, std::size_t length) {
      if (body.size() + length > kMaxBodyBytes) return !(tooLarge = true);
      if (std::chrono::steady_clock::now() > deadline) return !(tooSlow = true);
      body.append(data, length);
      return true;
    });
    {
      std::lock_guard lock(mutex_);
      // Given back before forward() waits, so slots limit bodies being read and not requests
      // waiting for the main thread.
      --readingBodies_;
    }
    // Both flags also make the reader report an incomplete body, so they must be tested before
    // `whole`.
    if (tooLarge) return refuse(res, 413, "Payload Too Large");
    if (tooSlow) return refuse(res, 408, "Request Timeout");
    if (!whole) return refuse(res, 400, "Incomplete body");  // the client went away mid-body
    forward(req, res, std::move(body));
  };
  const std::string pattern = RegexEscape(pathPrefix) + ".*";
  server_->Get(pattern, handle);
  server_->Post(pattern, httplib::Server::HandlerWithContentReader(handleBody));
  server_->Put(pattern, httplib::Server::HandlerWithContentReader(handleBody));
  server_->Delete(pattern, httplib::Server::HandlerWithContentReader(handleBody));
  server_->Patch(pattern, httplib::Server::HandlerWithContentReader(handleBody));
  // Loopback only: requests from other machines never reach the program.
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (port_ <= 0) {
    error = "Port " + std::to_string(port) + " of 127.0.0.1 cannot be bound";
    server_.reset();
    port_ = 0;
    return false;
  }
  // The thread holds a raw pointer to the server, so server_ may be reset only after the join, as
  // Stop() does.
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
  // Stop() before the accept loop runs would be lost and the join would hang.
  while (!server_->is_running()) std::this_thread::yield();
  return true;
}

void HttpListener::Stop() {
  if (!thread_.joinable()) return;
  std::deque<std::shared_ptr<Exchange::Shared>> waiting;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting.swap(queue_);
  }
  // Wakes the workers of untaken requests, since the join below waits for all workers. An exchange
  // already taken is not in this list: its worker delays the join until it is answered or times
  // out.
  for (const auto& shared : waiting) shared->Complete(Status(503, "Service Unavailable"));
  server_->stop();
  thread_.join();
  server_.reset();
}

std::unique_ptr<HttpListener::Exchange> HttpListener::TakeNext() {
  while (true) {
    std::shared_ptr<Exchange::Shared> shared;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return nullptr;
      shared = std::move(queue_.front());
      queue_.pop_front();
    }
    std::lock_guard lock(shared->mutex);
    // Read under the record's lock, so a timeout falls either before this, and the request is
    // skipped, or after it, and the answer is dropped.
    if (shared->abandoned) continue;
    auto exchange = std::make_unique<Exchange>();
    exchange->request = std::move(shared->request);
    exchange->shared_ = shared;
    return exchange;
  }
}

std::size_t HttpListener::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine

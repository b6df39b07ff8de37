/*
 * Decides from a request's method, path and headers whether it may go on, and keeps count of what
 * admitted requests hold. Install hooks this into the server: the pre-routing handler works out
 * the declared body size and asks Admit, which either refuses with a status or books the request
 * under the mutex. The booking is noted in a thread-local Held, so the post-routing handler can
 * hand exactly that amount back through Release. This relies on one thread carrying a request from
 * start to end.
 */
#include "tools/demo_server/lib/RequestGuards.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <regex>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace demo_server {

namespace {

void RefuseUnread(httplib::Response& res, int status, const std::string& reason) {
  res.status = status;
  // The replace handler substitutes bytes that are not UTF-8, where dump would otherwise throw;
  // non-ASCII text such as the 401 reason goes out unescaped.
  res.set_content(nlohmann::json{{"message", reason}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                  "application/json; charset=utf-8");
}

std::string HeaderBearer(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  // Another scheme gives an empty token, which Admit treats as no account.
  return header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : std::string();
}

}  // namespace

bool NeedsAccount(const std::string& method, const std::string& path) {
  if (method == "POST")
    return path == "/api/v2/auth/token" || path == "/api/v2/auth/profile" || path == "/api/v2/balance" ||
           path == "/api/v2/projects";
  if (method == "PUT") {
    // regex_match takes the whole path: /api/v2/projects/12/share needs an account,
    // /api/v2/projects/12/share/x does not match.
    static const std::regex kShare(R"(/api/v2/projects/\d+/share)");
    return std::regex_match(path, kShare);
  }
  return false;
}

// What the request a worker thread has in work holds.
struct RequestGuards::Held {
  RequestGuards* owner = nullptr;
  std::string client;
  bool uploading = false;
  std::size_t body = 0;
};

RequestGuards::RequestGuards(Limits limits, AccountCheck hasAccount)
    : limits_(limits), hasAccount_(std::move(hasAccount)) {}

RequestGuards::~RequestGuards() = default;

RequestGuards::Held& RequestGuards::ThreadHeld() {
  thread_local Held held;
  return held;
}

std::size_t RequestGuards::BodiesInFlight() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

std::size_t RequestGuards::RequestsInWork() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int RequestGuards::Admit(const std::string& method, const std::string& path, const std::string& client,
                         const std::string& bearer, std::size_t declaredBody, bool hasBody, std::string& why) {
  // Runs before the mutex is taken, so a slow account lookup does not hold up other threads. With
  // no AccountCheck set, the account routes are refused.
  if (NeedsAccount(method, path) && !(hasAccount_ && !bearer.empty() && hasAccount_(bearer))) {
    why = "Требуется вход в аккаунт";
    return 401;
  }
  const std::size_t body = hasBody ? std::min(declaredBody, limits_.maxBody) : 0;
  std::lock_guard lock(mutex_);
  if (hasBody) {
    const auto it = perClient_.find(client);
    if (it != perClient_.end() && it->second >= limits_.maxPerClient) {
      why = "too many uploads of this client at once";
      return 429;
    }
    // With the default limits two bodies of 64 MiB fill the 128 MiB bound exactly and pass; a
    // third would make 192 and gets 503.
    if (body > 0 && bodies_ > 0 && bodies_ + body > limits_.maxBodiesInFlight) {
      why = "the server is reading other uploads; try again shortly";
      return 503;
    }
    // Nothing is counted before this point, so a refusal has nothing to undo.
    ++perClient_[client];
  }
  ++requests_;
  bodies_ += body;
  Held& held = ThreadHeld();
  held.owner = this;
  held.client = hasBody ? client : std::string();
  held.uploading = hasBody;
  held.body = body;
  return 0;
}

void RequestGuards::Release(const Held& held) {
  std::lock_guard lock(mutex_);
  // Clamped, since an unsigned count taken below zero would wrap round and block later uploads.
  bodies_ -= std::min(bodies_, held.body);
  if (requests_ > 0) --requests_;
  if (!held.uploading) return;
  if (const auto it = perClient_.find(held.client); it != perClient_.end()) {
    // The last upload takes the client's entry out, so the map does not keep every address seen.
    if (it->second > 1) --it->second;
    else perClient_.erase(it);
  }
}

void RequestGuards::Install(httplib::Server& server) {
  server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    Held& held = ThreadHeld();
    // What this thread still holds of an earlier request is given back first; Admit would
    // overwrite the record and the amounts would stay booked.
    if (held.owner == this) Release(std::exchange(held, Held{}));
    const std::string length = req.get_header_value("Content-Length");
    std::size_t declared = 0;
    bool hasBody = false;
    if (!length.empty()) {
      const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), declared);
      hasBody = declared > 0;
      if (error != std::errc() || end != length.data() + length.size()) declared = limits_.maxBody;
    } else if (req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos) {
      declared = limits_.maxBody;  // no length told: the most one body may be
      hasBody = true;
    }
    std::string why;
    if (const int status = Admit(req.method, req.path, req.remote_addr, HeaderBearer(req), declared, hasBody, why)) {
      RefuseUnread(res, status, why);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.set_post_routing_handler([this](const httplib::Request&, httplib::Response&) {
    Held& held = ThreadHeld();
    if (held.owner == this) Release(std::exchange(held, Held{}));
  });
}

}  // namespace demo_server

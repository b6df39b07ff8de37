#pragma once
// RequestGuards: what the demo server decides of a request from its headers alone, before any
// of its body is read, so that neither uploads nobody may make nor a crowd of clients take the
// server's memory or its workers:
//   - a request to a route that answers only to an account (NeedsAccount) whose bearer token
//     names none is refused with 401 as it arrives;
//   - the bodies being read at once share one bound: a request whose declared length (the cap
//     of one body when it declares none) does not fit beside those is refused with 503; one
//     body alone always fits;
//   - one client (remote address) has at most `maxPerClient` uploads (requests with a body) in
//     work at once; more are refused with 429. Requests without a body are never counted, so a
//     burst of downloads always goes.
// What a request holds is given back when its answer is written, or at the latest when the
// worker that took it takes its next request. The server carries one request per connection, so
// a body refused unread goes with its connection.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace demo_server {

// POST and PUT routes whose handler answers only to the account of the bearer token.
bool NeedsAccount(const std::string& method, const std::string& path);

class RequestGuards {
 public:
  struct Limits {
    std::size_t maxBody = 64u << 20;            // one body's cap
    std::size_t maxBodiesInFlight = 128u << 20;  // all bodies being read at once
    std::size_t maxPerClient = 16;               // uploads of one address in work at once
  };
  using AccountCheck = std::function<bool(const std::string& bearerToken)>;

  RequestGuards(Limits limits, AccountCheck hasAccount);
  ~RequestGuards();
  RequestGuards(const RequestGuards&) = delete;
  RequestGuards& operator=(const RequestGuards&) = delete;

  // Sets the server's pre- and post-routing handlers.
  void Install(httplib::Server& server);

  // Bytes of bodies held now; requests (with a body or without) held now (for tests and the log).
  std::size_t BodiesInFlight() const;
  std::size_t RequestsInWork() const;

 private:
  struct Held;
  // 0 when the request may go on, else the status it is refused with (the reason in `why`).
  int Admit(const std::string& method, const std::string& path, const std::string& client,
            const std::string& bearer, std::size_t declaredBody, bool hasBody, std::string& why);
  void Release(const Held& held);
  Held& ThreadHeld();

  Limits limits_;
  AccountCheck hasAccount_;
  mutable std::mutex mutex_;
  std::size_t bodies_ = 0;
  std::size_t requests_ = 0;
  std::map<std::string, std::size_t> perClient_;
};

}  // namespace demo_server

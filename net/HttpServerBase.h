#pragma once
// HttpServerBase: listens on 127.0.0.1:`m_iPort` under "/server/" and hands each request, on the
// main thread and at most one per frame, to the virtual OnRequest. Lifecycle: the creation step
// starts listening, the frame step (OnUpdate; a derived class runs the base one first) handles
// the next request, the destroy step stops. A request without the shared secret `m_secret` in the
// header engine::HttpListener::kSecretHeader is answered 403 and never reaches OnRequest; with no
// secret set every request is refused so. A failing OnRequest is logged, its request answered 500,
// and listening goes on.

#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpListener.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

using HttpListenerContext = engine::HttpListener::Exchange;

class HttpServerBase : public engine::Component {
 public:
  static constexpr const char* kPrefix = "/server/";

  // 0 listens on a free port (Port() tells which).
  std::int32_t m_iPort = 8888;
  std::string m_secret;

  int Port() const { return m_listener ? m_listener->Port() : 0; }
  bool IsListening() const { return m_listener && m_listener->IsListening(); }
  // Requests received and not yet handled.
  std::size_t Pending() const { return m_listener ? m_listener->Pending() : 0; }

  // The empty text without a body; else the body decoded from its declared charset (UTF-8 when
  // none; UTF-16LE and Latin-1 are read, other charsets are taken as they stand).
  static std::string ReadRequestPostData(const engine::HttpListener::Request& request);
  // The form fields of the body: split at "&", each at its first "=", keys and values URL-decoded
  // ("+" a space); a piece without "=" maps to the empty text; a later key replaces an earlier one.
  static std::map<std::string, std::string> GetRequestPostData(const engine::HttpListener::Request& request);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // Logs the request and answers the greeting page.
  virtual void OnRequest(HttpListenerContext& context);

  std::unique_ptr<engine::HttpListener> m_listener;
};

}  // namespace DuduverudIzeriv

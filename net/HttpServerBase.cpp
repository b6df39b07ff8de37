/*
 * Ties a small HTTP endpoint to the component lifecycle: creation opens the listener, updates
 * drain it and destruction closes it. These steps share m_listener, where null means nothing is
 * listening and turns an update into a no-op. OnRequest is the step a derived class replaces, and
 * it can use the static body readers: GetRequestPostData splits the text that ReadRequestPostData
 * has already converted.
 */
#include "net/HttpServerBase.h"

#include <exception>
#include <random>

#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"

namespace DuduverudIzeriv {

namespace {

// A secret nobody is told: every request is refused.
std::string UnknowableSecret() {
  std::random_device random;
  std::string secret;
  for (int i = 0; i < 4; ++i) secret += std::to_string(random()) + "-";
  return secret;
}

}  // namespace

void HttpServerBase::OnCreate() {
  m_listener = std::make_unique<engine::HttpListener>();
  // The secret has to be in place before Start, or a request could arrive while the listener has
  // none.
  m_listener->SetSharedSecret(m_secret.empty() ? UnknowableSecret() : m_secret);
  std::string error;
  const bool listening = m_listener->Start(m_iPort, kPrefix, error);
  if (!listening) {
    engine::Log::Error("[HttpServerBase] " + error);
    // With the listener dropped, Port() and Pending() report 0 and OnUpdate returns at once.
    m_listener.reset();
  } else if (m_secret.empty()) {
    engine::Log::Warning("[HttpServerBase] No shared secret is set: every request is refused");
  }
  engine::Log::Info(listening ? "True" : "False");
}

void HttpServerBase::OnUpdate() {
  if (!m_listener) return;
  std::unique_ptr<HttpListenerContext> context = m_listener->TakeNext();
  if (!context) return;
  try {
    OnRequest(*context);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("[HttpServerBase] ") + e.what());
  } catch (...) {
    engine::Log::Exception("[HttpServerBase] unknown exception");
  }
}

void HttpServerBase::OnDestroy() {
  if (m_listener) m_listener->Stop();
  m_listener.reset();
}

void HttpServerBase::OnRequest(HttpListenerContext& context) {
  const engine::HttpListener::Request& request = context.request;
  engine::Log::Info(request.method);
  engine::Log::Info("---Headers---");
  // Only names are logged here and keys below; header values, among which callers send the shared
  // secret, are not written.
  for (const auto& [name, value] : request.headers) engine::Log::Info(name);
  engine::Log::Info("---QueryString---");
  for (const auto& [key, value] : request.query) engine::Log::Info(key);
  engine::Log::Info("---POST---");
  engine::Log::Info(ReadRequestPostData(request));
  context.response.contentType = "text/html; charset=utf-8";
  context.response.body = "<html><head><meta charset='utf8'></head><body>Привет мир!</body></html>";
  context.Answer();
}

std::string HttpServerBase::ReadRequestPostData(const engine::HttpListener::Request& request) {
  if (request.body.empty()) return {};
  const std::string charset = request.ContentEncoding();
  if (charset == "utf-16le" || charset == "utf-16") {
    std::string_view body = request.body;
    // The byte-order mark is cut so that it does not become a character of the text: FF FE 41 00
    // reads as "A".
    if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == 0xFF && static_cast<unsigned char>(body[1]) == 0xFE)
      body.remove_prefix(2);
    return engine::Utf16LeToUtf8(body);
  }
  if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1") {
    std::string out;
    // Latin-1 bytes equal the first 256 code points, so a byte from 0x80 up becomes two UTF-8
    // bytes: E9 turns into C3 A9.
    for (unsigned char c : request.body) {
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    return out;
  }
  return request.body;
}

std::map<std::string, std::string> HttpServerBase::GetRequestPostData(const engine::HttpListener::Request& request) {
  std::map<std::string, std::string> fields;
  const std::string body = ReadRequestPostData(request);
  if (body.empty()) return fields;
  std::string_view rest = body;
  while (true) {
    // Splitting comes before decoding, so an encoded "%26" or "%3D" stays inside its key or value.
    // "a=1&b&a=2" gives a = "2" and b = "". A trailing "&" leaves an empty last piece, which adds
    // an entry with an empty key.
    const std::size_t amp = rest.find('&');
    const std::string_view piece = rest.substr(0, amp);
    const std::size_t equals = piece.find('=');
    std::string key = engine::PercentDecode(piece.substr(0, equals), true);
    fields[std::move(key)] =
        equals == std::string_view::npos ? std::string() : engine::PercentDecode(piece.substr(equals + 1), true);
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return fields;
}

}  // namespace DuduverudIzeriv

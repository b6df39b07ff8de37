#pragma once
// WebRequest: one HTTP request on libcurl's multi interface, advanced without blocking by Poll()
// (a frame-driven task polls it once per frame; no threads). GET, HEAD, form POST, raw-body POST and PUT,
// multipart POST, DELETE, headers, progress, response code, text, bytes and headers, and an
// optional download cache keyed by URL and version. Only http and https URLs are fetched
// (redirects included). Peer certificates and host names are always verified, against the
// system's authorities and an optional extra trusted file. Every request has a connect timeout,
// a total timeout, a low-speed limit and a maximum body size by default; each can be changed.
//
//   auto request = engine::WebRequest::Get(url);
//   co_await request->SendWebRequest();       // resumes in the frame the transfer ends
//   if (request->HasError()) Log::Error(request->Error());
//
// Redirects: followed (at most 10) to http and https addresses; a request with a body, or one
// told SetRedirectsKeepToHost, is not sent to another server.

#include <chrono>
#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

class WebRequest {
 public:
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  static std::unique_ptr<WebRequest> Get(std::string url);
  // A POST of the fields as an URL-encoded form.
  static std::unique_ptr<WebRequest> Post(std::string url, const FormFields& fields);
  // A POST of `body` as it stands, declared as `contentType`.
  static std::unique_ptr<WebRequest> PostRaw(std::string url, std::string body, const std::string& contentType);
  // A PUT of `body` as it stands, declared as `contentType`.
  static std::unique_ptr<WebRequest> Put(std::string url, std::string body, const std::string& contentType);
  static std::unique_ptr<WebRequest> Delete(std::string url);
  // A HEAD: the status and the response headers (e.g. "last-modified"), no body.
  static std::unique_ptr<WebRequest> Head(std::string url);
  // One part of a multipart/form-data POST: a text field, or a file part when `fileName` is set.
  struct MultipartPart {
    std::string name;
    std::string data;
    std::string fileName;     // empty: a plain field
    std::string contentType;  // empty: none for fields, application/octet-stream for files
  };
  static std::unique_ptr<WebRequest> PostMultipart(std::string url, std::vector<MultipartPart> parts);
  // A GET whose answer is kept in the cache folder under (url, version); a later request of the
  // same pair is answered from there without the network. A negative version never caches.
  static std::unique_ptr<WebRequest> GetCached(std::string url, std::int64_t version);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static constexpr int kDefaultConnectTimeoutSeconds = 30;
  static constexpr int kDefaultTimeoutSeconds = 300;
  // A transfer slower than this many bytes per second for kDefaultLowSpeedSeconds is stopped.
  static constexpr int kDefaultLowSpeedBytesPerSecond = 16;
  static constexpr int kDefaultLowSpeedSeconds = 30;
  static constexpr std::size_t kDefaultMaxBodyBytes = 256u << 20;
  // How many times a read is sent again after its connection was dropped before any answer.
  static constexpr int kTransportRetries = 2;

  // Before Send; a later value of the same name replaces the earlier one. A name that is not an
  // HTTP token or a value with CR, LF or NUL is refused: the request then ends at Send with an error.
  void SetRequestHeader(const std::string& name, const std::string& value);
  // All limits apply from Send on; seconds <= 0 turns that limit off.
  void SetTimeout(int seconds) { timeoutSeconds_ = seconds; }
  void SetConnectTimeout(int seconds) { connectTimeoutSeconds_ = seconds; }
  void SetLowSpeedLimit(int bytesPerSecond, int seconds) {
    lowSpeedBytesPerSecond_ = bytesPerSecond;
    lowSpeedSeconds_ = seconds;
  }
  // A larger answer ends the request with an error and keeps no body.
  void SetMaxBodySize(std::size_t bytes) { maxBodyBytes_ = bytes; }
  // Redirects are followed only on the host of the address asked for (its scheme and port may
  // change); one to another host ends the request with an error. A request with a body always
  // keeps to its scheme and server.
  void SetRedirectsKeepToHost(bool keep) { redirectsKeepToHost_ = keep; }
  bool RedirectsKeepToHost() const { return redirectsKeepToHost_; }
  int Timeout() const { return timeoutSeconds_; }
  int ConnectTimeout() const { return connectTimeoutSeconds_; }
  int LowSpeedBytesPerSecond() const { return lowSpeedBytesPerSecond_; }
  int LowSpeedSeconds() const { return lowSpeedSeconds_; }
  std::size_t MaxBodySize() const { return maxBodyBytes_; }

  // Starts the transfer; never blocks. A second call does nothing.
  void Send();
  // Advances the transfer without blocking; true once it is done (with or without error).
  bool Poll();
  // Send, then wait frame by frame (polling) until done.
  detail::WaitAwaiter SendWebRequest();
  // Stops the transfer; it ends as done with the error "Request aborted".
  void Abort();

  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  bool IsDone() const { return done_; }
  // A transport failure or an HTTP status of 400 and above.
  bool HasError() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // The error is the server's status of 400 or above (an answer came), not a transport failure.
  bool IsHttpError() const { return httpError_; }
  bool IsNetworkError() const { return HasError() && !httpError_; }
  long ResponseCode() const { return responseCode_; }
  const std::string& Text() const { return body_; }
  std::vector<std::uint8_t> Bytes() const { return {body_.begin(), body_.end()}; }
  // Response headers by lower-case name.
  const std::map<std::string, std::string>& ResponseHeaders() const { return responseHeaders_; }
  // 0..1 of the download; 0 while the size is unknown, 1 when done.
  float DownloadProgress() const;
  bool FromCache() const { return fromCache_; }

  // Folder of cached answers (<per-user temporary cache>/web); tests may point it elsewhere.
  static void SetCacheFolder(std::string folder);
  // Removes every cached version of `url`; the number of answers removed.
  static int ClearCachedVersions(const std::string& url);
  // The answer of (url, version) is in the cache folder.
  static bool IsCached(const std::string& url, std::int64_t version);
  // A cached GET is downloading into the cache right now.
  static bool IsCacheInUse();
  // Removes every cached answer of every URL. Refused (false, nothing removed) while the cache
  // is in use; true when the cache folder is empty afterwards.
  static bool ClearCache();
  // A PEM file of certificate authorities trusted besides the system's, for every request sent
  // from now on (empty: the system's alone). Verification is never switched off: a file that
  // cannot be read or holds no certificate makes every request fail with an error saying so.
  static void SetExtraTrustedCaFile(std::string pemFile);
  static const std::string& ExtraTrustedCaFile();

 private:
  WebRequest(std::string url, std::string method);
  void Finish(int curlCode);
  // Takes the finished transfer back to be sent again later when its connection was dropped
  // before any answer; false when the failure stands.
  bool RetryDroppedConnection(int curlCode);
  // The request with `body` and its Content-Type set.
  static std::unique_ptr<WebRequest> WithBody(std::string url, std::string method, std::string body,
                                              const std::string& contentType);
  void StoreInCache();
  // Counts this request as one of the cached downloads in flight, or stops counting it.
  void HoldCache();
  void ReleaseCache();
  friend struct WebRequestCallbacks;

  std::string url_, method_, postBody_;
  bool hasBody_ = false;
  std::vector<MultipartPart> parts_;
  void* mime_ = nullptr;
  std::string extraCaPem_;  // the extra trusted authorities, read at Send
  std::vector<std::pair<std::string, std::string>> headers_;
  int timeoutSeconds_ = kDefaultTimeoutSeconds;
  int connectTimeoutSeconds_ = kDefaultConnectTimeoutSeconds;
  int lowSpeedBytesPerSecond_ = kDefaultLowSpeedBytesPerSecond;
  int lowSpeedSeconds_ = kDefaultLowSpeedSeconds;
  std::size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
  bool bodyTooLarge_ = false;
  bool redirectsKeepToHost_ = false;
  long headerStatus_ = 0;        // the status of the response whose headers are arriving
  std::string redirectRefused_;  // why a redirect of a request with a body was not followed
  std::string headerError_;  // the first refused header
  std::int64_t cacheVersion_ = -1;
  void* easy_ = nullptr;
  void* multi_ = nullptr;
  void* headerList_ = nullptr;
  bool sent_ = false, done_ = false, fromCache_ = false, httpError_ = false, holdsCache_ = false;
  std::string error_, body_, reason_;
  char errorBuffer_[256] = {};
  long responseCode_ = 0;
  // A read (GET or HEAD) whose connection was dropped before any answer came is sent again, a
  // little later, a few times: a busy server may close connections it could not take in time.
  int transportRetries_ = 0;
  std::chrono::steady_clock::time_point retryAt_{};
  bool retryPending_ = false;
  std::map<std::string, std::string> responseHeaders_;
  long long downloadTotal_ = 0, downloadNow_ = 0;
};

}  // namespace engine

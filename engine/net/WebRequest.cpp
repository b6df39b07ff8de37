/*
 * Runs HTTP and HTTPS requests over libcurl's multi interface, advanced by polling instead of
 * blocking. A factory sets the method and body, Send checks the settings and either answers from
 * the disk cache or sets up the transfer, and Poll drives it until Finish records the outcome.
 * Meanwhile libcurl passes body, headers, progress and TLS set-up to WebRequestCallbacks, which
 * write into the request given as their user pointer. The cache folder, the extra certificate file
 * and the count of cached downloads are shared by the whole process.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <cstdlib>
#include <string_view>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {

// libcurl's global set-up has to come before its other calls; call_once keeps it to one run even
// when requests are created on several threads.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Empty means no override, and CacheFolder() then falls back to the temporary path. It is read at
// each use, so a change also affects requests already created.
std::string& CacheFolderOverride() {
  static std::string folder;
  return folder;
}

std::string& ExtraCaFileSetting() {
  static std::string file;
  return file;
}

// The largest PEM file of extra authorities that is read.
constexpr std::size_t kMaxCaFileBytes = 4u << 20;

// Cached GETs downloading now; the cache cannot be cleared while any is.
int& CachedDownloadsInFlight() {
  // A plain int without a lock, so it relies on requests being driven from one thread.
  static int count = 0;
  return count;
}

std::filesystem::path CacheFolder() {
  if (!CacheFolderOverride().empty()) return CacheFolderOverride();
  return Paths::TemporaryCachePath() / "web";
}

// The part of a cached answer's file name shared by every version of a URL: FNV-1a of the URL.
std::string CacheStem(const std::string& url) {
  // The hash and its fixed 16-digit form make up the file names; changing either means that
  // answers cached earlier are no longer found.
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : url) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char name[32];
  std::snprintf(name, sizeof name, "%016llx_", static_cast<unsigned long long>(hash));
  return name;
}

// A stable name for a cached answer: the URL's stem, then the version.
std::filesystem::path CacheFile(const std::string& url, std::int64_t version) {
  // Version 7 is stored under 16 hex digits, "_" and "7". No character of the URL itself reaches
  // the path.
  return CacheFolder() / (CacheStem(url) + std::to_string(version));
}

// True when the URL is well formed and its scheme is http or https; else `error` says why.
bool CheckScheme(const std::string& url, std::string& error) {
  CURLU* parsed = curl_url();
  if (!parsed) {
    error = "Cannot create the request";
    return false;
  }
  bool ok = false;
  // libcurl's own parser is used so that the check reads the URL as the transfer will. Without
  // flags it guesses no scheme: "example.com/a" is malformed.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    error = "Malformed URL";
  } else {
    char* scheme = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) {
      std::string lower = scheme;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      ok = lower == "http" || lower == "https";
      if (!ok) error = "Unsupported URL scheme: " + lower;
    } else {
      error = "Malformed URL";
    }
    // Strings from curl_url_get belong to the caller; a null one is fine here.
    curl_free(scheme);
  }
  curl_url_cleanup(parsed);
  return ok;
}

// The characters HTTP allows in a header name, which leaves out spaces, colons and control
// characters.
bool IsTokenChar(unsigned char c) {
  return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string Trim(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

}  // namespace

// libcurl takes plain function pointers, so these are static and find their request through
// `self`. The request must stay at one address while its handles live, which the factories ensure
// by creating it on the heap.
struct WebRequestCallbacks {
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);
  static CURLcode OnSslContext(CURL* easy, void* sslContext, void* self);
};

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {
  GlobalInit();
}

// The order matters: the easy handle leaves the multi handle before either is cleaned up, and the
// header list and form parts go last because the easy handle refers to them. An aborted transfer
// is also taken down here.
WebRequest::~WebRequest() {
  ReleaseCache();
  if (multi_ && easy_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
  if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
  if (mime_) curl_mime_free(static_cast<curl_mime*>(mime_));
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const FormFields& fields) {
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), "POST"));
  request->hasBody_ = true;
  std::string body;
  for (const auto& [name, value] : fields) {
    // Every field adds at least a "=", so an empty body means the first field. The pairs a=1 and
    // b="x y" give "a=1&b=x%20y".
    if (!body.empty()) body += '&';
    char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    body += n ? n : "";
    body += '=';
    body += v ? v : "";
    curl_free(n);
    curl_free(v);
  }
  request->postBody_ = std::move(body);
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  return request;
}

std::unique_ptr<WebRequest> WebRequest::WithBody(std::string url, std::string method, std::string body,
                                                 const std::string& contentType) {
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), std::move(method)));
  request->postBody_ = std::move(body);
  // A flag of its own, since an empty body must still be sent as a body of length 0.
  request->hasBody_ = true;
  request->SetRequestHeader("Content-Type", contentType);
  return request;
}

std::unique_ptr<WebRequest> WebRequest::PostRaw(std::string url, std::string body, const std::string& contentType) {
  return WithBody(std::move(url), "POST", std::move(body), contentType);
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, const std::string& contentType) {
  return WithBody(std::move(url), "PUT", std::move(body), contentType);
}

std::unique_ptr<WebRequest> WebRequest::Head(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "HEAD"));
}

std::unique_ptr<WebRequest> WebRequest::Delete(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "DELETE"));
}

std::unique_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<MultipartPart> parts) {
  // "MULTIPART" is a marker, not an HTTP verb: Send turns it into a form post, and OnHeader counts
  // it as a request with a body.
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), "MULTIPART"));
  request->parts_ = std::move(parts);
  return request;
}

void WebRequest::SetExtraTrustedCaFile(std::string pemFile) { ExtraCaFileSetting() = std::move(pemFile); }
const std::string& WebRequest::ExtraTrustedCaFile() { return ExtraCaFileSetting(); }

std::unique_ptr<WebRequest> WebRequest::GetCached(std::string url, std::int64_t version) {
  std::unique_ptr<WebRequest> request = Get(std::move(url));
  // A negative version turns caching off, as every cache step tests for it.
  request->cacheVersion_ = version;
  return request;
}

void WebRequest::SetCacheFolder(std::string folder) { CacheFolderOverride() = std::move(folder); }

int WebRequest::ClearCachedVersions(const std::string& url) {
  const std::string stem = CacheStem(url);
  std::error_code ec;
  // Paths are collected first, so that the folder does not change while it is being listed. A
  // folder that cannot be opened gives an empty list and the result 0.
  std::vector<std::filesystem::path> doomed;
  for (std::filesystem::directory_iterator it(CacheFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only the stem followed by digits or a minus sign matches, so files with any other ending
    // stay.
    if (name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 &&
        name.find_first_not_of("-0123456789", stem.size()) == std::string::npos)
      doomed.push_back(it->path());
  }
  int removed = 0;
  for (const std::filesystem::path& file : doomed)
    if (std::filesystem::remove(file, ec)) ++removed;
  return removed;
}

bool WebRequest::IsCacheInUse() { return CachedDownloadsInFlight() > 0; }

bool WebRequest::ClearCache() {
  if (IsCacheInUse()) return false;
  std::error_code ec;
  const std::filesystem::path folder = CacheFolder();
  // Nothing to delete counts as success.
  if (!std::filesystem::exists(folder, ec)) return true;
  std::vector<std::filesystem::path> doomed;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    doomed.push_back(it->path());
  // If the listing broke off, nothing is deleted.
  if (ec) return false;
  bool all = true;
  for (const std::filesystem::path& entry : doomed) {
    std::filesystem::remove_all(entry, ec);
    // One failure does not stop the rest; the result just reports that something was left.
    if (ec) all = false;
  }
  return all;
}

// The flag lets a request count once at most, however often this is called, and lets ReleaseCache
// run on every way out, even where nothing was held.
void WebRequest::HoldCache() {
  if (holdsCache_) return;
  holdsCache_ = true;
  ++CachedDownloadsInFlight();
}

void WebRequest::ReleaseCache() {
  if (!holdsCache_) return;
  holdsCache_ = false;
  --CachedDownloadsInFlight();
}

bool WebRequest::IsCached(const std::string& url, std::int64_t version) {
  std::error_code ec;
  // An error while looking at the file reads as not cached.
  return version >= 0 && std::filesystem::is_regular_file(CacheFile(url, version), ec);
}

// A bad header is not dropped quietly: the first such error is kept, and Send then fails with it.
// A good one replaces any earlier header of the same name, whatever its case, so a caller can
// override the Content-Type a factory has set.
void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return IsTokenChar(static_cast<unsigned char>(c));
  });
  // A line break in a value would start another header line. The explicit length 3 is needed
  // because the string would otherwise end at its NUL, and NUL would not be searched for.
  if (!nameOk || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    if (headerError_.empty()) {
      headerError_ = nameOk ? "Header value contains a line break or NUL: " + name : "Invalid header name";
    }
    return;
  }
  auto same = [&](const auto& h) {
    return std::equal(h.first.begin(), h.first.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
  };
  headers_.erase(std::remove_if(headers_.begin(), headers_.end(), same), headers_.end());
  headers_.emplace_back(name, value);
}

void WebRequest::Send() {
  if (sent_) return;
  // Set before the checks, so a request that fails them cannot be sent again.
  sent_ = true;
  // Refused before any file or network access.
  if (!headerError_.empty()) {
    error_ = headerError_;
  } else if (CheckScheme(url_, error_) && !ExtraCaFileSetting().empty()) {
    // The file is read for each request, before the cache is asked, so an unusable file fails even
    // a request whose answer is cached.
    std::string readError;
    std::optional<std::string> pem = ReadRegularFile(ExtraCaFileSetting(), kMaxCaFileBytes, &readError);
    if (!pem || pem->find("-----BEGIN CERTIFICATE-----") == std::string::npos)
      error_ = "The trusted certificate file " + ExtraCaFileSetting() + " cannot be used" +
               (readError.empty() ? ": it holds no certificate" : ": " + readError);
    else
      extraCaPem_ = std::move(*pem);
  }
  if (!error_.empty()) {
    done_ = true;
    ReleaseCache();
    return;
  }
  if (cacheVersion_ >= 0) {
    if (std::optional<std::string> cached = ReadFile(CacheFile(url_, cacheVersion_))) {
      body_ = std::move(*cached);
      // The cache holds the body alone, so a cached answer reports 200 and has no response
      // headers.
      responseCode_ = 200;
      fromCache_ = true;
      done_ = true;
      ReleaseCache();
      return;
    }
  }
  // Counted from here, once the cache has missed. Each later path that ends the request must call
  // ReleaseCache, or ClearCache would go on refusing.
  if (cacheVersion_ >= 0) HoldCache();
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  // Stored before the null check, so that the destructor frees whichever of the two was created.
  easy_ = easy;
  multi_ = multi;
  if (!easy || !multi) {
    error_ = "Cannot create the request";
    done_ = true;
    ReleaseCache();
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  // Keeps libcurl from using signals, which do not mix well with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // libcurl writes here during the transfer, so the buffer has to be a member and not a local.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  // Progress is off by default, and OnProgress would not be called without this.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestCallbacks::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // CheckScheme sees only the first URL; this holds every redirect to the same two schemes.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Negative settings count as 0, which means no limit for the whole transfer but libcurl's own
  // default for connecting.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(timeoutSeconds_, 0)));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::max(connectTimeoutSeconds_, 0)));
  // Both values are needed: 100 and 30 end a transfer that stays below 100 bytes a second for 30
  // seconds.
  if (lowSpeedBytesPerSecond_ > 0 && lowSpeedSeconds_ > 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(lowSpeedBytesPerSecond_));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds_));
  }
  // An announced size over the limit stops the transfer before any of the body; OnBody caps the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
  // Peers are always verified (libcurl's default, stated here so that it is never lost); the extra
  // authorities join the system's in the TLS context of each connection.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate names the host.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!extraCaPem_.empty()) {
    const bool set = curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &WebRequestCallbacks::OnSslContext) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this) == CURLE_OK;
    // Not every TLS library libcurl can be built with offers this hook. The request fails here
    // instead of going on without the authorities that were asked for.
    if (!set) {
      error_ = "Extra trusted certificates are not supported by this TLS library";
      done_ = true;
      ReleaseCache();
      return;
    }
  }
  if (hasBody_) {
    if (method_ == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else {
      // A body sent with another verb (PUT): libcurl posts it under that verb.
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
    }
    // The size is given because a body may contain NUL bytes. libcurl does not copy POSTFIELDS, so
    // postBody_ must not change until the transfer is over.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody_.c_str());
  } else if (method_ == "MULTIPART") {
    curl_mime* mime = curl_mime_init(easy);
    mime_ = mime;
    for (const MultipartPart& part : parts_) {
      curl_mimepart* field = curl_mime_addpart(mime);
      curl_mime_name(field, part.name.c_str());
      // libcurl copies the data with its length, so a part may hold any bytes.
      curl_mime_data(field, part.data.data(), part.data.size());
      // A part with a file name is an upload and gets a general binary type when none is given; a
      // plain field without a type is left untyped.
      if (!part.fileName.empty()) {
        curl_mime_filename(field, part.fileName.c_str());
        curl_mime_type(field, part.contentType.empty() ? "application/octet-stream" : part.contentType.c_str());
      } else if (!part.contentType.empty()) {
        curl_mime_type(field, part.contentType.c_str());
      }
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  } else if (method_ == "HEAD") {
    // Headers only: libcurl neither waits for nor reads a body.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (method_ != "GET") {
    // Verbs without a body, such as DELETE, only replace the word GET in libcurl's request.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
  }
  curl_slist* list = nullptr;
  // curl_slist_append copies the text, so the temporary string may go.
  for (const auto& [name, value] : headers_) list = curl_slist_append(list, (name + ": " + value).c_str());
  // libcurl would otherwise add "Expect: 100-continue" to larger posts and wait for it.
  list = curl_slist_append(list, "Expect:");
  // The easy handle uses the list without copying it, so it is kept until the destructor.
  headerList_ = list;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  curl_multi_add_handle(multi, easy);
  // Takes the first step at once, so the transfer starts without waiting for the caller's next
  // poll.
  Poll();
}

// Advances the transfer without blocking and returns true once the request has ended, well or
// badly. Before Send it does nothing and returns false.
bool WebRequest::Poll() {
  if (done_ || !sent_) return done_;
  if (retryPending_) {
    if (std::chrono::steady_clock::now() < retryAt_) return false;
    retryPending_ = false;
    // Adding the handle again restarts the transfer with all options kept.
    curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
  }
  int running = 0;
  const CURLMcode mc = curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  if (mc != CURLM_OK) {
    error_ = curl_multi_strerror(mc);
    done_ = true;
    ReleaseCache();
    return true;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Copied out because the message is no longer valid once its handle is removed, which a retry
    // does. That is also why the loop breaks after one.
    const int result = static_cast<int>(message->data.result);
    if (RetryDroppedConnection(result)) break;
    Finish(result);
  }
  return done_;
}

detail::WaitAwaiter WebRequest::SendWebRequest() {
  Send();
  // The awaiter polls through `this`, so the request must outlive the wait.
  return WaitUntil([this] { return Poll(); });
}

// Only marks the request as ended: Poll then returns before it reaches libcurl, and the handles
// stay until the destructor. With sent_ set, an abort before Send also keeps it from ever
// starting.
void WebRequest::Abort() {
  if (done_) return;
  sent_ = true;
  done_ = true;
  ReleaseCache();
  error_ = "Request aborted";
}

bool WebRequest::RetryDroppedConnection(int curlCode) {
  // Only failures of a connection that was made and then dropped before the answer began, never a
  // refused or timed-out one (those would only make a dead address slower to report).
  const bool dropped = curlCode == CURLE_SSL_CONNECT_ERROR || curlCode == CURLE_GOT_NOTHING ||
                       curlCode == CURLE_RECV_ERROR || curlCode == CURLE_SEND_ERROR;
  // Repeating a read does no harm, whereas a repeated post might take effect twice on the server.
  const bool read = method_ == "GET" || method_ == "HEAD";
  // headerStatus_ stays 0 until a status line has come, so any sign of an answer rules out a
  // retry. A refused redirect is a decision and not a dropped connection.
  if (!dropped || !read || headerStatus_ != 0 || !body_.empty() || !redirectRefused_.empty() ||
      transportRetries_ >= kTransportRetries)
    return false;
  ++transportRetries_;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
  errorBuffer_[0] = '\0';
  responseHeaders_.clear();
  reason_.clear();
  downloadTotal_ = downloadNow_ = 0;
  // The wait grows with each try: 300 ms before the first retry, 600 ms before a second, as far as
  // kTransportRetries allows. Poll checks the time, so nothing sleeps.
  retryAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(300 * transportRetries_);
  retryPending_ = true;
  return true;
}

// The order of the tests matters. Refused redirects and oversized bodies are stopped by our own
// callbacks and reach this point as general write errors, so their own reasons are looked at
// before curlCode.
void WebRequest::Finish(int curlCode) {
  done_ = true;
  ReleaseCache();
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
  if (!redirectRefused_.empty()) {
    error_ = redirectRefused_;
    // The swap gives the memory back, which clear() need not do.
    std::string().swap(body_);
    return;
  }
  if (bodyTooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
    error_ = "Response body larger than " + std::to_string(maxBodyBytes_) + " bytes";
    std::string().swap(body_);
    return;
  }
  if (curlCode != CURLE_OK) {
    // The buffer tells more than the code's general text, but libcurl does not fill it for every
    // failure.
    error_ = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    return;
  }
  if (responseCode_ >= 400) {
    // The body is kept, so the caller can read what the server said about the error. Returning
    // here also keeps error pages out of the cache.
    httpError_ = true;
    error_ = "HTTP/1.1 " + std::to_string(responseCode_) + (reason_.empty() ? "" : " " + reason_);
    return;
  }
  StoreInCache();
}

void WebRequest::StoreInCache() {
  if (cacheVersion_ < 0) return;
  std::error_code ec;
  // An error is ignored: the answer is already in body_, and at worst the next request downloads
  // it again.
  std::filesystem::create_directories(CacheFolder(), ec);
  WriteFileAtomic(CacheFile(url_, cacheVersion_), body_);
}

float WebRequest::DownloadProgress() const {
  if (done_) return 1.0f;
  // Without an announced size there is nothing to divide by, so progress stays at 0 until the end
  // and then jumps to 1.
  if (downloadTotal_ <= 0) return 0.0f;
  return std::clamp(static_cast<float>(downloadNow_) / static_cast<float>(downloadTotal_), 0.0f, 1.0f);
}


std::size_t WebRequestCallbacks::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::size_t bytes = size * count;
  // Compares with the room left instead of adding sizes, which could overflow. With a cap of 100
  // and 90 bytes held, 10 are left, so a chunk of 16 ends the transfer. The inner min keeps the
  // subtraction from going below zero.
  if (bytes > request->maxBodyBytes_ - std::min(request->maxBodyBytes_, request->body_.size())) {
    request->bodyTooLarge_ = true;
    return CURL_WRITEFUNC_ERROR;
  }
  request->body_.append(data, bytes);
  return bytes;
}

namespace {

// "scheme://host[:port]" of an absolute address, lower case, the scheme's own port left out.
std::string OriginOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  std::string origin = url.substr(0, url.find_first_of("/?#", scheme + 3));
  std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
  // Removes the user part and its "@", so that a name placed before the real host is not compared
  // as the host.
  if (const std::size_t at = origin.rfind('@'); at != std::string::npos) origin.erase(scheme + 3, at - scheme - 2);
  for (const char* port : {":80", ":443"}) {
    const bool own = (origin.rfind("http://", 0) == 0 && std::string_view(port) == ":80") ||
                     (origin.rfind("https://", 0) == 0 && std::string_view(port) == ":443");
    if (own && origin.ends_with(port)) origin.resize(origin.size() - std::string_view(port).size());
  }
  return origin;
}

// The host of an origin (OriginOf): without its scheme and port.
std::string HostOf(const std::string& origin) {
  const std::size_t scheme = origin.find("://");
  std::string host = scheme == std::string::npos ? origin : origin.substr(scheme + 3);
  // An IPv6 host has colons inside its brackets, so it is cut after "]" and not at the first
  // colon.
  if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
  return host.substr(0, host.find(':'));
}

// The origin (as OriginOf writes it) a redirect's target leads to, read by the URL parser that
// follows it: resolved against the address it came from, so "/next", "//host/next" and the
// lenient "http:/host/next" all name where the request really goes. Empty when it does not parse.
std::string RedirectOrigin(const std::string& from, const std::string& target) {
  CURLU* parsed = curl_url();
  if (!parsed) return {};
  std::string origin;
  char* scheme = nullptr;
  char* host = nullptr;
  char* port = nullptr;
  // Setting a second URL on the same handle resolves it against the first. CURLU_DEFAULT_PORT
  // supplies a missing port, which OriginOf removes again when it is the default, so both
  // spellings compare equal.
  if (curl_url_set(parsed, CURLUPART_URL, from.c_str(), 0) == CURLUE_OK &&
      curl_url_set(parsed, CURLUPART_URL, target.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK && scheme && host && port) {
    origin = OriginOf(std::string(scheme) + "://" + host + ":" + port + "/");
  }
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(parsed);
  return origin;
}

}  // namespace

std::size_t WebRequestCallbacks::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line (after a redirect or "100 Continue") starts a fresh header set.
    request->responseHeaders_.clear();
    // "HTTP/1.1 404 Not Found" gives the status 404 and the reason "Not Found". HTTP/2 sends no
    // reason, which leaves it empty.
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
    request->reason_ = second == std::string::npos ? "" : Trim(line.substr(second + 1));
    request->headerStatus_ = first == std::string::npos ? 0 : std::atol(line.c_str() + first + 1);
    return size * count;
  }
  const std::size_t colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string value = Trim(line.substr(colon + 1));
    // A body goes again only to the server it was meant for: a redirect of a post to another
    // scheme or host ends the request instead; a request told so keeps to its host.
    const bool sendsBody = request->hasBody_ || request->method_ == "MULTIPART";
    const bool keepsToHost = request->redirectsKeepToHost_;
    if ((sendsBody || keepsToHost) && Trim(name) == "location" && request->headerStatus_ >= 300 &&
        request->headerStatus_ < 400) {
      char* current = nullptr;
      // The address of the current hop, not the first one: in a chain of redirects each target is
      // compared with the server that named it.
      curl_easy_getinfo(static_cast<CURL*>(request->easy_), CURLINFO_EFFECTIVE_URL, &current);
      const std::string fromUrl = current ? current : request->url_;
      const std::string from = OriginOf(fromUrl);
      // A target that names no place the parser can read is not followed at all.
      const std::string to = RedirectOrigin(fromUrl, value);
      if (to.empty()) {
        request->redirectRefused_ = "The server sent the request on to an address that does not read: " + value;
        // Taking fewer bytes than were given makes libcurl fail the transfer before it follows the
        // redirect. Finish then reports redirectRefused_.
        return 0;
      }
      // Compares whole origins, so even a move from http to https on the same host is refused for
      // a request with a body.
      if (sendsBody && to != from) {
        request->redirectRefused_ = "The server sent the request on to " + to +
                                    "; a request with a body is not sent to another scheme or server";
        return 0;
      }
      // Here the host of the original URL counts, not that of the last hop; a change of scheme or
      // port alone is allowed.
      if (keepsToHost && HostOf(to) != HostOf(OriginOf(request->url_))) {
        request->redirectRefused_ =
            "The server sent the request on to " + to + "; this request is not sent to another host";
        return 0;
      }
    }
    // Names are stored in lower case, and a repeated header keeps its last value.
    request->responseHeaders_[Trim(name)] = value;
  }
  return size * count;
}

CURLcode WebRequestCallbacks::OnSslContext(CURL*, void* sslContext, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  // The BIO reads extraCaPem_ in place without a copy, so the string must stay as it is while the
  // BIO is in use.
  BIO* bio = BIO_new_mem_buf(request->extraCaPem_.data(), static_cast<int>(request->extraCaPem_.size()));
  if (!store || !bio) {
    BIO_free(bio);
    return CURLE_SSL_CERTPROBLEM;
  }
  int added = 0;
  // Reads one certificate after another until none is left, so a file may hold several.
  while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    // An authority the store already holds is not an error.
    X509_STORE_add_cert(store, certificate);
    // The store holds its own reference, so ours has to be released.
    X509_free(certificate);
    ++added;
  }
  BIO_free(bio);
  // Without a single readable certificate the connection fails, even where the system's
  // authorities would have accepted the server.
  return added > 0 ? CURLE_OK : CURLE_SSL_CERTPROBLEM;
}

int WebRequestCallbacks::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
  auto* request = static_cast<WebRequest*>(self);
  request->downloadTotal_ = dlTotal;
  request->downloadNow_ = dlNow;
  // Any other value would make libcurl abort the transfer.
  return 0;
}

}  // namespace engine

#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string& CacheFolderOverride() {
  static std::string folder;
  return folder;
}

std::filesystem::path CacheFolder() {
  if (!CacheFolderOverride().empty()) return CacheFolderOverride();
  return Paths::TemporaryCachePath() / "web";
}

// A stable name for a cached answer: FNV-1a of the URL, then the version.
std::filesystem::path CacheFile(const std::string& url, std::int64_t version) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : url) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "%016llx_%lld", static_cast<unsigned long long>(hash),
                static_cast<long long>(version));
  return CacheFolder() / name;
}

// True when the URL is well formed and its scheme is http or https; else `error` says why.
bool CheckScheme(const std::string& url, std::string& error) {
  CURLU* parsed = curl_url();
  if (!parsed) {
    error = "Cannot create the request";
    return false;
  }
  bool ok = false;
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
    curl_free(scheme);
  }
  curl_url_cleanup(parsed);
  return ok;
}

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

struct WebRequestCallbacks {
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);
};

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {
  GlobalInit();
}

WebRequest::~WebRequest() {
  if (multi_ && easy_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
  if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const FormFields& fields) {
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), "POST"));
  std::string body;
  for (const auto& [name, value] : fields) {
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

std::unique_ptr<WebRequest> WebRequest::GetCached(std::string url, std::int64_t version) {
  std::unique_ptr<WebRequest> request = Get(std::move(url));
  request->cacheVersion_ = version;
  return request;
}

void WebRequest::SetCacheFolder(std::string folder) { CacheFolderOverride() = std::move(folder); }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return IsTokenChar(static_cast<unsigned char>(c));
  });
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
  sent_ = true;
  // Refused before any file or network access.
  if (!headerError_.empty()) {
    error_ = headerError_;
  } else {
    CheckScheme(url_, error_);
  }
  if (!error_.empty()) {
    done_ = true;
    return;
  }
  if (cacheVersion_ >= 0) {
    if (std::optional<std::string> cached = ReadFile(CacheFile(url_, cacheVersion_))) {
      body_ = std::move(*cached);
      responseCode_ = 200;
      fromCache_ = true;
      done_ = true;
      return;
    }
  }
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  easy_ = easy;
  multi_ = multi;
  if (!easy || !multi) {
    error_ = "Cannot create the request";
    done_ = true;
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestCallbacks::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(timeoutSeconds_, 0)));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::max(connectTimeoutSeconds_, 0)));
  if (lowSpeedBytesPerSecond_ > 0 && lowSpeedSeconds_ > 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(lowSpeedBytesPerSecond_));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds_));
  }
  // An announced size over the limit stops the transfer before any of the body; OnBody caps the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
  if (method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody_.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody_.c_str());
  }
  curl_slist* list = nullptr;
  for (const auto& [name, value] : headers_) list = curl_slist_append(list, (name + ": " + value).c_str());
  // libcurl would otherwise add "Expect: 100-continue" to larger posts and wait for it.
  list = curl_slist_append(list, "Expect:");
  headerList_ = list;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  curl_multi_add_handle(multi, easy);
  Poll();
}

bool WebRequest::Poll() {
  if (done_ || !sent_) return done_;
  int running = 0;
  const CURLMcode mc = curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  if (mc != CURLM_OK) {
    error_ = curl_multi_strerror(mc);
    done_ = true;
    return true;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (message->msg == CURLMSG_DONE) Finish(static_cast<int>(message->data.result));
  }
  return done_;
}

detail::WaitAwaiter WebRequest::SendWebRequest() {
  Send();
  return WaitUntil([this] { return Poll(); });
}

void WebRequest::Abort() {
  if (done_) return;
  sent_ = true;
  done_ = true;
  error_ = "Request aborted";
}

void WebRequest::Finish(int curlCode) {
  done_ = true;
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
  if (bodyTooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
    error_ = "Response body larger than " + std::to_string(maxBodyBytes_) + " bytes";
    std::string().swap(body_);
    return;
  }
  if (curlCode != CURLE_OK) {
    error_ = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    return;
  }
  if (responseCode_ >= 400) {
    error_ = "HTTP/1.1 " + std::to_string(responseCode_) + (reason_.empty() ? "" : " " + reason_);
    return;
  }
  StoreInCache();
}

void WebRequest::StoreInCache() {
  if (cacheVersion_ < 0) return;
  std::error_code ec;
  std::filesystem::create_directories(CacheFolder(), ec);
  WriteFileAtomic(CacheFile(url_, cacheVersion_), body_);
}

float WebRequest::DownloadProgress() const {
  if (done_) return 1.0f;
  if (downloadTotal_ <= 0) return 0.0f;
  return std::clamp(static_cast<float>(downloadNow_) / static_cast<float>(downloadTotal_), 0.0f, 1.0f);
}


std::size_t WebRequestCallbacks::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::size_t bytes = size * count;
  if (bytes > request->maxBodyBytes_ - std::min(request->maxBodyBytes_, request->body_.size())) {
    request->bodyTooLarge_ = true;
    return CURL_WRITEFUNC_ERROR;
  }
  request->body_.append(data, bytes);
  return bytes;
}

std::size_t WebRequestCallbacks::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line (after a redirect or "100 Continue") starts a fresh header set.
    request->responseHeaders_.clear();
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
    request->reason_ = second == std::string::npos ? "" : Trim(line.substr(second + 1));
    return size * count;
  }
  const std::size_t colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    request->responseHeaders_[Trim(name)] = Trim(line.substr(colon + 1));
  }
  return size * count;
}

int WebRequestCallbacks::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
  auto* request = static_cast<WebRequest*>(self);
  request->downloadTotal_ = dlTotal;
  request->downloadNow_ = dlNow;
  return 0;
}

}  // namespace engine

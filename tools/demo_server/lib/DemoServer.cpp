#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"
#include "tools/demo_server/lib/EstimateDocuments.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace demo_server {

using namespace routes;

namespace {

// The largest content file served whole.
constexpr std::uintmax_t kMaxContentFile = 512u << 20;
constexpr int kPortsTried = 100;

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};

// A fresh P-256 key and a self-signed certificate for 127.0.0.1, valid for a year.
bool MakeCertificate(std::unique_ptr<EVP_PKEY, KeyDeleter>& key, std::unique_ptr<X509, CertificateDeleter>& certificate) {
  key.reset(EVP_EC_gen("P-256"));
  certificate.reset(X509_new());
  if (!key || !certificate) return false;
  X509* c = certificate.get();
  X509_set_version(c, 2);
  std::uint64_t serial = 0;
  const std::string random = DemoStore::RandomHex(7);
  std::from_chars(random.data(), random.data() + random.size(), serial, 16);
  ASN1_INTEGER_set_uint64(X509_get_serialNumber(c), serial + 1);
  X509_gmtime_adj(X509_getm_notBefore(c), -60);
  X509_gmtime_adj(X509_getm_notAfter(c), 365L * 24 * 3600);
  X509_set_pubkey(c, key.get());
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(c, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, c, c, nullptr, nullptr, 0);
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                            std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    X509_add_ext(c, extension, -1);
    X509_EXTENSION_free(extension);
  }
  return X509_sign(c, key.get(), EVP_sha256()) != 0;
}

bool WriteCertificate(X509* certificate, const fs::path& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return false;
  const bool written = PEM_write_X509(out, certificate) == 1;
  return std::fclose(out) == 0 && written;
}

// "Tue, 15 Nov 1994 08:12:31 GMT".
std::string HttpDate(std::time_t t) {
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return buffer;
}


std::string ContentType(const fs::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".json" || ext == ".php") return kJson;
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

// The file of the content tree a request path names: its segments, none of them "." or "..",
// below the tree's canonical root (a link out of the tree is refused too). Empty when refused.
fs::path ContentFile(const fs::path& root, const std::string& requestPath) {
  fs::path relative;
  std::size_t start = 0;
  while (start <= requestPath.size()) {
    const std::size_t end = std::min(requestPath.find('/', start), requestPath.size());
    const std::string segment = requestPath.substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    if (segment == "." || segment == ".." || segment.find('\\') != std::string::npos ||
        segment.find('\0') != std::string::npos)
      return {};
    relative /= segment;
  }
  if (relative.empty()) return {};
  // The file's real path (one libc walk; a file that is not there keeps its joined path, and its
  // open fails), which must lie below the root.
  const fs::path joined = root / relative;
  char* real = ::realpath(joined.c_str(), nullptr);
  if (!real) return joined;
  const fs::path file(real);
  std::free(real);
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (rootEnd != root.end()) return {};
  return file;
}

}  // namespace

ContentAnswer AnswerContentFile(const fs::path& root, const std::string& requestPath) {
  ContentAnswer answer;
  const fs::path file = ContentFile(root, requestPath);
  if (file.empty()) {
    answer.status = 400;
    answer.reason = "the path leaves the content tree";
    return answer;
  }
  answer.reason = "not found";
  // One open: its status gives the kind, size and date of what was opened, so the file read is
  // the file checked.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return answer;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return answer;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxContentFile) {
    ::close(fd);
    answer.status = 413;
    answer.reason = "the file is too large to serve";
    return answer;
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done != bytes.size()) return answer;
  answer.status = 200;
  answer.reason.clear();
  answer.body = std::move(bytes);
  answer.type = ContentType(file);
  answer.lastModified = HttpDate(st.st_mtim.tv_sec);
  return answer;
}

namespace {

// Like httplib's own socket options, but without SO_REUSEPORT (a port another server listens on
// is taken, and the next one is tried) and with TCP_NODELAY (inherited by the accepted sockets),
// so that the last piece of an answer is not held back for the client's delayed acknowledgement.
void ExclusiveSocketOptions(socket_t sock) {
  int yes = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

}  // namespace

DemoServer::DemoServer(DemoServerOptions options) : options_(std::move(options)) {}

DemoServer::~DemoServer() { Stop(); }

std::string DemoServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
std::string DemoServer::HttpsUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

void DemoServer::Log(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cerr << "[demo-server] " << line << std::endl;
}

bool DemoServer::Start(std::string& error) {
  std::error_code ec;
  if (!options_.content.empty()) {
    options_.content = fs::weakly_canonical(fs::absolute(options_.content, ec), ec);
    if (ec || !fs::is_directory(options_.content, ec)) {
      error = "the content folder " + options_.content.string() + " does not exist";
      return false;
    }
  }
  options_.data = fs::absolute(options_.data, ec);
  fs::create_directories(options_.data / "logs", ec);
  fs::create_directories(options_.data / "bug-reports", ec);
  fs::create_directories(options_.data / "scratch", ec);
  const fs::path probe = options_.data / ".writable";
  {
    std::ofstream out(probe);
    out << "ok\n";
    if (!out.flush()) {
      error = "the data folder " + options_.data.string() + " is not writable";
      return false;
    }
  }
  fs::remove(probe, ec);
  store_ = std::make_unique<DemoStore>();
  if (!store_->Open((options_.data / "demo-server.sqlite").string(), error)) return false;
  if (!store_->HasAccount(options_.demoEmail)) {
    std::string field;
    if (!store_->Register(options_.demoEmail, options_.demoName, options_.demoPassword, field, error)) {
      error = "the demo account cannot be made: " + error;
      return false;
    }
  }
  font_ = FindCyrillicFont();
  if (font_.empty()) Log("no Cyrillic TrueType font is installed (fonts-dejavu-core): PDF estimates are refused");

  std::unique_ptr<EVP_PKEY, KeyDeleter> key;
  std::unique_ptr<X509, CertificateDeleter> certificate;
  if (!MakeCertificate(key, certificate) || !WriteCertificate(certificate.get(), CaFile())) {
    error = "the server's certificate cannot be made in " + options_.data.string();
    return false;
  }
  auto tls = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  if (!tls->is_valid()) {
    error = "the TLS server cannot use its certificate";
    return false;
  }
  server_ = std::move(tls);
  server_->set_payload_max_length(options_.maxBody);
  server_->set_socket_options(ExclusiveSocketOptions);
  server_->set_keep_alive_timeout(5);
  server_->set_read_timeout(30, 0);
  server_->set_write_timeout(30, 0);
  Routes();

  const int first = options_.port;
  for (int i = 0; i < (first == 0 ? 1 : kPortsTried) && port_ <= 0; ++i) {
    if (first == 0) {
      port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (first + i <= 65535 && server_->bind_to_port("127.0.0.1", first + i)) {
      port_ = first + i;
      if (i > 0) Log("port " + std::to_string(first) + " is taken; listening on " + std::to_string(port_));
    }
  }
  if (port_ <= 0) {
    error = "no free port on 127.0.0.1 from " + std::to_string(first);
    return false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
  Log("serving " + (options_.content.empty() ? std::string("no content") : options_.content.string()) + " on " +
      HttpsUrl() + " (certificate " + CaFile().string() + ")");
  return true;
}

void DemoServer::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

void DemoServer::RequestStop() {
  if (server_) server_->stop();
}

void DemoServer::Wait() {
  if (thread_.joinable()) thread_.join();
}

void DemoServer::Routes() {
  httplib::Server& s = *server_;
  DemoStore& store = *store_;
  // A request refused before its handler (over the size cap, say) still says why.
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 413) Refuse(res, 413, "the request is larger than the server takes");
    else if (res.status == 404) Refuse(res, 404, "not found");
  });
  s.set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr e) {
    std::string what = "unknown error";
    try {
      if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    Log("failure on " + req.method + " " + req.path + ": " + what);
    Refuse(res, 500, "the server failed: " + what);
  });
  s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    // The path only: no query (it may carry a key), no header, no body.
    Log(req.method + " " + req.path + " " + std::to_string(res.status));
  });

  // The routes of each service, in the order they are matched.
  AccountRoutes(s, store);
  ProjectRoutes(s, store);
  RenderRoutes(s, store);
  OrderRoutes(s, store);
  EstimateRoutes(s, store);
  ReportRoutes(s, store);
  SmartHomeRoutes(s, store);
  ShopRoutes(s, store);
  ContentRoutes(s, store);
}

}  // namespace demo_server

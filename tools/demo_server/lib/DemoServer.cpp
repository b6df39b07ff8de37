/*
 * Runs the demo server's life from start to stop. Start prepares the data folder, opens the store,
 * sets up the render service, makes a fresh certificate, configures the TLS server with its guards
 * and routes, binds a port and then listens on a thread of its own. Requests are handled by a pool
 * of workers that share the store and the render service, so both are created before the routes
 * that refer to them. Stop ends the drawings and the server and joins the thread, while
 * RequestStop only signals and leaves the joining to Wait or Stop.
 */
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"
#include "tools/demo_server/lib/EstimateDocuments.h"
#include "tools/demo_server/lib/LoggedRequest.h"
#include "tools/demo_server/lib/RenderService.h"
#include "tools/demo_server/lib/RequestGuards.h"

namespace fs = std::filesystem;

namespace demo_server {

namespace {

// How many ports in a row are tried, the requested one included.
constexpr int kPortsTried = 100;

// Lets unique_ptr release OpenSSL objects through the library's own functions, so early returns do
// not leak them.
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
  // The version field counts from zero, so 2 means X.509 v3, which the extensions below require.
  X509_set_version(c, 2);
  std::uint64_t serial = 0;
  const std::string random = DemoStore::RandomHex(7);
  std::from_chars(random.data(), random.data() + random.size(), serial, 16);
  // Adding one keeps the serial positive even if the random digits are all zero or cannot be read.
  ASN1_INTEGER_set_uint64(X509_get_serialNumber(c), serial + 1);
  // Starting a minute in the past lets a client whose clock is slightly behind accept the
  // certificate at once.
  X509_gmtime_adj(X509_getm_notBefore(c), -60);
  X509_gmtime_adj(X509_getm_notAfter(c), 365L * 24 * 3600);
  X509_set_pubkey(c, key.get());
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate needs.
  X509_set_issuer_name(c, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, c, c, nullptr, nullptr, 0);
  // Clients match an IP address against the subject alternative name, not the common name. The CA
  // flag and the certificate signing usage let the written file serve as a trust root for this
  // same certificate.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                            std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    X509_add_ext(c, extension, -1);
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_EXTENSION_free(extension);
  }
  // Signing comes last because the signature covers all the fields set above; X509_sign returns 0
  // on failure.
  return X509_sign(c, key.get(), EVP_sha256()) != 0;
}

bool WriteCertificate(X509* certificate, const fs::path& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return false;
  const bool written = PEM_write_X509(out, certificate) == 1;
  // fclose stands first so that the file is closed even after a failed write; it also reports
  // errors that show up only when the buffer is flushed.
  return std::fclose(out) == 0 && written;
}

// Like httplib's own socket options, but without SO_REUSEPORT (a port another server listens on
// is taken, and the next one is tried) and with TCP_NODELAY (inherited by the accepted sockets),
// so that the last piece of an answer is not held back for the client's delayed acknowledgement.
void ExclusiveSocketOptions(socket_t sock) {
  int yes = 1;
  // Lets a restarted server bind its port again while old connections still linger in TIME_WAIT.
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

}  // namespace

DemoServer::DemoServer(DemoServerOptions options) : options_(std::move(options)) {}

// The thread must be joined before its std::thread member is destroyed, or the program would
// terminate.
DemoServer::~DemoServer() { Stop(); }

std::string DemoServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
std::string DemoServer::HttpsUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

// Called from several worker threads; the lock keeps each line whole.
void DemoServer::Log(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cerr << "[demo-server] " << line << std::endl;
}

bool DemoServer::Start(std::string& error) {
  std::error_code ec;
  if (!options_.content.empty()) {
    // Made canonical because AnswerContentFile expects its root in that form.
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
  // Errors from creating the folders are not examined above; writing this small file is what shows
  // whether the data folder can be used.
  const fs::path probe = options_.data / ".writable";
  {
    std::ofstream out(probe);
    out << "ok\n";
    // The stream buffers its output, so a failed write may become visible only at the flush.
    if (!out.flush()) {
      error = "the data folder " + options_.data.string() + " is not writable";
      return false;
    }
  }
  fs::remove(probe, ec);
  store_ = std::make_unique<DemoStore>();
  if (!store_->Open((options_.data / "demo-server.sqlite").string(), error)) return false;
  // The database stays in the data folder between starts, so the demo account is registered only
  // when it is absent.
  if (!store_->HasAccount(options_.demoEmail)) {
    std::string field;
    if (!store_->Register(options_.demoEmail, options_.demoName, options_.demoPassword, field, error)) {
      error = "the demo account cannot be made: " + error;
      return false;
    }
  }
  RenderServiceOptions renderOptions;
  renderOptions.renderer = options_.renderer;
  renderOptions.folder = options_.data / "renders";
  renderOptions.limit = std::chrono::seconds(options_.renderSeconds);
  renderOptions.memoryBytes = options_.renderMemoryBytes;
  renders_ = std::make_unique<RenderService>(renderOptions);
  // Gives the points of a failed order back to its account. The raw pointer holds because store_
  // is declared before renders_ and is therefore destroyed after it.
  renders_->OnRefund([store = store_.get()](std::int64_t account, int points) { store->Credit(account, points); });
  font_ = FindCyrillicFont();
  if (font_.empty()) Log("no Cyrillic TrueType font is installed (fonts-dejavu-core): PDF estimates are refused");

  std::unique_ptr<EVP_PKEY, KeyDeleter> key;
  std::unique_ptr<X509, CertificateDeleter> certificate;
  // Each start replaces the certificate file, so a client has to read it again after a restart.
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
  // One request per connection: a body refused from its headers goes unread with its connection
  // instead of being read as the next request.
  server_->set_keep_alive_max_count(1);
  server_->set_read_timeout(options_.readTimeoutSeconds, 0);
  server_->set_write_timeout(30, 0);
  // A setting of 0 would leave no thread to answer requests, so at least one is kept.
  const std::size_t workers = std::max<std::size_t>(options_.workers, 1);
  server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  // Installed before the routes; the callback tells the guards whether a token belongs to an
  // account.
  guards_ = std::make_unique<RequestGuards>(
      RequestGuards::Limits{options_.maxBody, options_.maxBodiesInFlight, options_.maxRequestsPerClient},
      [store = store_.get()](const std::string& token) { return store->AccountOfToken(token).has_value(); });
  guards_->Install(*server_);
  Routes();

  const int first = options_.port;
  // port_ stays at 0 or below until a bind succeeds, which also ends the loop. Port 0 gets a
  // single try, as the system picks a free one. Otherwise the ports rise from the first: with 8080
  // taken, 8081 is next, and nothing above 65535 is tried.
  for (int i = 0; i < (first == 0 ? 1 : kPortsTried) && port_ <= 0; ++i) {
    if (first == 0) {
      port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (first + i <= 65535 && server_->bind_to_port("127.0.0.1", first + i)) {
      port_ = first + i;
      if (i > 0) Log("port " + std::to_string(first) + " is taken; listening on " + std::to_string(port_));
    }
  }
  // From here on the port is known, so HttpsUrl gives the real address that the render service and
  // the log below use.
  if (port_ <= 0) {
    error = "no free port on 127.0.0.1 from " + std::to_string(first);
    return false;
  }
  // The drawings read the content this server serves straight from its folder: a drawing's many
  // downloads would otherwise hold the server's connections the program's own requests wait for.
  if (!options_.content.empty()) renders_->SetContent(options_.content.string(), {});
  else renders_->SetContent(HttpsUrl(), CaFile());
  // The socket is already bound, so this thread only accepts connections; Start waits until the
  // server reports that it is running.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
  Log("serving " + (options_.content.empty() ? std::string("no content") : options_.content.string()) + " on " +
      HttpsUrl() + " (certificate " + CaFile().string() + ")");
  return true;
}

// Also works after a failed or missing Start, since each part is checked first. The render service
// stops before the server does.
void DemoServer::Stop() {
  if (renders_) renders_->Stop();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

// Does not join, so the caller is not held up by requests still in work.
void DemoServer::RequestStop() {
  if (server_) server_->stop();
}

void DemoServer::Wait() {
  if (thread_.joinable()) thread_.join();
}
void DemoServer::Routes() {
  using routes::Refuse;
  httplib::Server& s = *server_;
  DemoStore& store = *store_;
  // A request refused before its handler (over the size cap, say) still says why.
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // A body means that a handler has already given its own reason, which must not be overwritten.
    if (!res.body.empty()) return;
    if (res.status == 413) Refuse(res, 413, "the request is larger than the server takes");
    else if (res.status == 404) Refuse(res, 404, "not found");
  });
  s.set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr e) {
    std::string what = "unknown error";
    try {
      // Rethrowing is the way to get at the text of an exception_ptr; a type not derived from
      // std::exception keeps "unknown error".
      if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    Log("failure on " + LoggedRequest(req.method, req.path) + ": " + what);
    Refuse(res, 500, "the server failed: " + what);
  });
  s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    // The path only: no query (it may carry a key), no header, no body.
    Log(LoggedRequest(req.method, req.path) + " " + std::to_string(res.status));
  });

  // Each service's routes (Demo<Service>Routes.cpp), in the order they are matched: the content
  // tree's catch-all last.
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

#pragma once
// LocalHttpServer: a real HTTP server on 127.0.0.1 and a free port, run on its own thread for
// the length of a test. Routes are added before Start(); Url() gives "http://127.0.0.1:<port>".
// In TLS mode it serves HTTPS with a certificate for 127.0.0.1 that the fixture makes (a fresh
// P-256 key, self-signed, valid for a day) and writes to CaFile(), the file a client trusts it by;
// Url() then gives "https://127.0.0.1:<port>". Test programs that include this link OpenSSL.

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace testing_support {

class LocalHttpServer {
 public:
  enum class Mode { Plain, Tls };

  struct Received {
    std::string method, path, body;
    httplib::Headers headers;
  };

  explicit LocalHttpServer(Mode mode = Mode::Plain) : mode_(mode) {
    if (mode == Mode::Plain) {
      server_ = std::make_unique<httplib::Server>();
      return;
    }
    MakeCertificate();
    auto tls = std::make_unique<httplib::SSLServer>(certificate_, key_);
    if (!tls->is_valid()) throw std::runtime_error("the TLS test server cannot use its certificate");
    server_ = std::move(tls);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  ~LocalHttpServer() {
    Stop();
    server_.reset();
    X509_free(certificate_);
    EVP_PKEY_free(key_);
  }

  httplib::Server& Routes() { return *server_; }

  // Binds (the socket listens from here on) and serves on a thread. `socketTimeoutSeconds` bounds
  // the reads and writes of a connection (a TLS handshake too) and how long an idle one is kept.
  void Start(int socketTimeoutSeconds = 1) {
    // Recorded before the answer is written (a logger runs after it), so a client that holds the
    // answer always finds its request here.
    server_->set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back({req.method, req.path, req.body, req.headers});
    });
    server_->set_logger([this](const httplib::Request&, const httplib::Response&) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++answered_;
    });
    // Short socket timeouts, so that stopping never waits long on a connection a client dropped.
    // A TLS handshake gets at least 30 s: the program's client advances it once per frame, and a
    // frame of a busy machine (a whole test run beside it) may be long.
    const int io = mode_ == Mode::Tls ? std::max(socketTimeoutSeconds, 30) : socketTimeoutSeconds;
    server_->set_keep_alive_timeout(socketTimeoutSeconds);
    server_->set_read_timeout(io, 0);
    server_->set_write_timeout(io, 0);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stop() before the accept loop runs would be lost and the join would hang.
    while (!server_->is_running()) std::this_thread::yield();
  }
  void Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    // A worker waits for a connection's next bytes up to its read timeout (30 s for a TLS
    // handshake), and the join waits for the worker: a client that opened a connection and was
    // torn down before it spoke would hold every stop for that long. The server's own connections
    // are shut, which wakes their workers at once.
    ShutAcceptedConnections();
    thread_.join();
  }
  std::string Url() const {
    return std::string(mode_ == Mode::Tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
  }
  // The same server named with "http://", as a configuration that is switched to https names it.
  std::string HttpUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // TLS mode: the PEM file of the server's certificate, to be trusted by the client.
  const std::filesystem::path& CaFile() const { return caFile_; }
  std::vector<Received> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  // Answers written to the socket so far (counted after each one is sent).
  std::size_t Answered() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answered_;
  }

 private:
  // Shuts every socket of this process whose local end is the server's port and that has a peer:
  // the connections the server accepted (a client's socket to the server has the port at its far end).
  void ShutAcceptedConnections() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
      int fd = -1;
      try {
        fd = std::stoi(entry.path().filename().string());
      } catch (const std::exception&) {
        continue;
      }
      struct stat st {};
      if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
      sockaddr_in local{}, peer{};
      socklen_t localSize = sizeof local, peerSize = sizeof peer;
      if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET) continue;
      if (ntohs(local.sin_port) != port_) continue;
      if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
      shutdown(fd, SHUT_RDWR);
    }
  }
  void MakeCertificate() {
    key_ = EVP_EC_gen("P-256");
    certificate_ = X509_new();
    if (!key_ || !certificate_) throw std::runtime_error("no key or certificate for the TLS test server");
    X509_set_version(certificate_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 3600);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate_, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate_, certificate_, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                              std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
      if (!extension) throw std::runtime_error("a certificate extension cannot be made");
      X509_add_ext(certificate_, extension, -1);
      X509_EXTENSION_free(extension);
    }
    if (X509_sign(certificate_, key_, EVP_sha256()) == 0) throw std::runtime_error("the certificate cannot be signed");
    caFile_ = folder_.Path() / "local-server.pem";
    std::FILE* file = std::fopen(caFile_.c_str(), "w");
    if (!file || PEM_write_X509(file, certificate_) != 1) throw std::runtime_error("the certificate cannot be written");
    std::fclose(file);
  }

  Mode mode_;
  TempDir folder_;
  std::filesystem::path caFile_;
  X509* certificate_ = nullptr;
  EVP_PKEY* key_ = nullptr;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Received> received_;
  std::size_t answered_ = 0;
};

}  // namespace testing_support

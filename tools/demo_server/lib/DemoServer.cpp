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

#include "tools/demo_server/lib/DemoStore.h"
#include "tools/demo_server/lib/EstimateDocuments.h"
#include "tools/demo_server/lib/RenderProducts.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace demo_server {

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kPdf = "application/pdf";
constexpr const char* kXlsx = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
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

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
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

// The companies root of a served tree: its "Companies" folder when the whole demo content is
// served, else the tree itself (canonical, as the tree is).
fs::path CompaniesRootOf(const fs::path& content) {
  std::error_code ec;
  if (!fs::is_directory(content / "Companies", ec)) return content;
  const fs::path root = fs::canonical(content / "Companies", ec);
  return ec ? content : root;
}

// The request path, below the companies root, of `relative` in the root's resources folder: the
// folder its server configuration names when that is one plain folder name, else the demo
// factory's.
std::string CompanyResourcePath(const fs::path& companiesRoot, const std::string& relative) {
  std::string folder = "DirazuvudOzezavo";
  if (const auto text = ReadWhole(companiesRoot / "CatalogsJson" / "ServerConfig.json")) {
    const Json config = Json::parse(*text, nullptr, false);
    if (config.is_object() && config.contains("resourcesFolderAddress") && config["resourcesFolderAddress"].is_string()) {
      const std::string named = config["resourcesFolderAddress"].get<std::string>();
      if (!named.empty() && named != "." && named != ".." && named.find_first_of("/\\") == std::string::npos) folder = named;
    }
  }
  return "/" + folder + "/" + relative;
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

void Reply(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), kJson);
}

// A PNG of `width` × `height` RGB pixels, its image data in stored (uncompressed) deflate blocks.
std::string StoredPng(int width, int height, const std::function<void(int x, int y, unsigned char* rgb)>& pixel) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  auto crc = [](const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
  };
  auto be32 = [](std::uint32_t v) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
    return out;
  };
  auto chunk = [&](const char* type, const std::string& data) {
    const std::string body = std::string(type, 4) + data;
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc(body));
  };
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) {
      unsigned char rgb[3];
      pixel(x, y, rgb);
      raw.append(reinterpret_cast<const char*>(rgb), 3);
    }
  }
  std::string zlib("\x78\x01", 2);
  for (std::size_t at = 0; at < raw.size() || at == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    zlib += static_cast<char>(last ? 1 : 0);
    zlib += static_cast<char>(n & 0xFF);
    zlib += static_cast<char>(n >> 8);
    zlib += static_cast<char>(~n & 0xFF);
    zlib += static_cast<char>((~n >> 8) & 0xFF);
    zlib.append(raw, at, n);
    at += n;
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  zlib += be32((b << 16) | a);
  const std::string header = be32(static_cast<std::uint32_t>(width)) + be32(static_cast<std::uint32_t>(height)) +
                             std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", "");
}

void Refuse(httplib::Response& res, int status, const std::string& reason) { Reply(res, status, Json{{"message", reason}}); }

std::string BearerOf(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  return header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : std::string();
}

Json UserReply(const Account& a, const std::string& token) {
  return Json{{"id", a.id},
              {"name", a.name},
              {"email", a.email},
              {"access_token", token},
              {"is_admin", 0},
              {"is_activated", 1},
              {"profile_settings", {{"is_render_complete_send", 0}, {"is_panorama_complete_send", 0}}}};
}

Json ProjectReply(const StoredProject& p, bool withData) {
  return Json{{"id", p.id},
              {"data", withData ? p.data : std::string()},
              {"name", p.name},
              {"company", p.company},
              {"format", p.format},
              {"icon_data", p.icon},
              {"is_public", p.isPublic ? 1 : 0},
              {"is_template", p.isTemplate ? 1 : 0},
              {"is_vr", p.isVr ? 1 : 0},
              {"is_static", p.isStatic ? 1 : 0},
              {"is_access_link", p.isAccessLink ? 1 : 0},
              {"access_link", p.accessLink},
              {"created_at", p.createdAt}};
}

Json OrderReply(const StoredOrder& o) {
  const Json project = Json::parse(o.projectJson, nullptr, false);
  return Json{{"id", o.id},
              {"user_id", o.userId},
              {"order_number", o.orderNumber},
              {"company", o.company},
              {"project_json", o.projectJson.empty() || project.is_discarded() ? Json(nullptr) : Json(o.projectJson)},
              {"order_json", o.orderJson},
              {"order_info", o.orderInfo},
              {"creation_date", o.createdAt},
              {"extension", o.extension.empty() ? Json(nullptr) : Json(o.extension)},
              {"is_send", o.isSend}};
}

std::int64_t IdOf(const std::string& text) {
  std::int64_t id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

// A text field of a JSON object, or empty.
std::string TextOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
bool FlagOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  return it->is_number() && it->get<double>() != 0;
}

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// A POST or PUT handler of form fields. cpp-httplib refuses a URL-encoded body of more than 8 KB
// before routing (a limit fixed when the library is built), far under a saved project or an
// estimate of many rows, so the body is read here (the server's payload cap still applies: over it
// the answer is 413) and its fields decoded into a copy of the request.
httplib::Server::HandlerWithContentReader FormHandler(std::size_t maxBody, Handler handler) {
  return [maxBody, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                 const httplib::ContentReader& reader) {
    httplib::Request form = req;
    form.body.clear();
    const bool whole = reader([&form, maxBody](const char* data, std::size_t length) {
      if (form.body.size() + length > maxBody) return false;
      form.body.append(data, length);
      return true;
    });
    if (!whole || form.body.size() > maxBody) {
      // Over the cap (or cut off): nothing of it is used.
      Refuse(res, 413, "the request is larger than the server takes");
      return;
    }
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
      std::size_t start = 0;
      while (start < form.body.size()) {
        const std::size_t end = std::min(form.body.find('&', start), form.body.size());
        const std::string pair = form.body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        form.params.emplace(httplib::detail::decode_url(pair.substr(0, eq), true),
                            eq == std::string::npos ? std::string() : httplib::detail::decode_url(pair.substr(eq + 1), true));
      }
    }
    handler(form, res);
  };
}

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

  // The account of the request's bearer token, or a 401 answer.
  auto account = [&store](const httplib::Request& req, httplib::Response& res) -> std::optional<Account> {
    std::optional<Account> a = store.AccountOfToken(BearerOf(req));
    if (!a) Refuse(res, 401, "Требуется вход в аккаунт");
    return a;
  };

  // --- Accounts ---
  s.Post("/api/v2/auth/register", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    const std::string email = req.get_param_value("email"), password = req.get_param_value("password");
    std::string name = req.get_param_value("name");
    if (name.empty()) name = req.get_param_value("login");
    std::string field, error;
    if (!store.Register(email, name, password, field, error)) return Reply(res, 422, Json{{field, error}});
    Reply(res, 200, Json{{"message", "Регистрация выполнена"}, {"user", {{"name", name}, {"email", email}}}});
  }));
  s.Post("/api/v2/auth/login", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    const std::optional<Account> a = store.Login(req.get_param_value("email"), req.get_param_value("password"));
    if (!a) return Refuse(res, 401, "Неверная почта или пароль");
    Reply(res, 200, UserReply(*a, store.IssueToken(a->id)));
  }));
  s.Post("/api/v2/auth/token", FormHandler(options_.maxBody, [account](const httplib::Request& req, httplib::Response& res) {
    if (const auto a = account(req, res)) Reply(res, 200, UserReply(*a, BearerOf(req)));
  }));
  s.Post("/api/v2/auth/logout", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    store.RevokeToken(BearerOf(req));
    Reply(res, 200, Json{{"message", "Выход выполнен"}});
  }));
  const auto profile = [account](const httplib::Request& req, httplib::Response& res) {
    if (const auto a = account(req, res))
      Reply(res, 200, Json{{"name", a->name}, {"email", a->email}, {"role", 0}, {"icon", ""}, {"phone", ""},
                           {"address", ""}, {"description", ""}, {"site", ""}, {"company", "Демо-фабрика"},
                           {"company_site", ""}, {"points", a->points}, {"bonus_points", a->bonusPoints}});
  };
  s.Post("/api/v2/auth/profile", FormHandler(options_.maxBody, profile));
  s.Get("/api/v2/auth/profile", profile);
  const auto balance = [account](const httplib::Request& req, httplib::Response& res) {
    if (const auto a = account(req, res))
      Reply(res, 200, Json{{"points", a->points}, {"bonus_points", a->bonusPoints}, {"balance", a->points + a->bonusPoints}});
  };
  s.Get("/api/v2/balance", balance);
  s.Post("/api/v2/balance", FormHandler(options_.maxBody, balance));
  // The user's cloud textures and texture catalogs: the demo has none.
  s.Get("/api/textures", [](const httplib::Request&, httplib::Response& res) { Reply(res, 200, Json::array()); });
  s.Get(R"(/api/v2/personal_textures.*)", [](const httplib::Request&, httplib::Response& res) { Reply(res, 200, Json::array()); });

  // --- Cloud projects ---
  s.Get(R"(/api/v2/projects/list/([^/]+)/([A-Z_]+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    Json list = Json::array();
    for (const StoredProject& p : store.Projects(a->id)) list.push_back(ProjectReply(p, req.get_param_value("isEmptyData") != "true"));
    Reply(res, 200, list);
  });
  s.Get(R"(/api/v2/projects/templates/list/([^/]+))", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  s.Get("/api/v2/projects/public/list", [&store](const httplib::Request&, httplib::Response& res) {
    Json list = Json::array();
    for (const StoredProject& p : store.PublicProjects()) list.push_back(ProjectReply(p, false));
    Reply(res, 200, list);
  });
  s.Get("/api/v2/projects/public/pages", [&store](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::to_string(store.PublicProjects().empty() ? 0 : 1), "text/plain");
  });
  s.Get(R"(/api/v2/projects/by/reference/([^/]+))", [&store](const httplib::Request& req, httplib::Response& res) {
    const auto p = store.ProjectByLink(req.matches[1]);
    if (!p) return Refuse(res, 404, "Проект по ссылке не найден");
    Reply(res, 200, ProjectReply(*p, true));
  });
  s.Get(R"(/api/v2/projects/(\d+)/icon)", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const auto p = store.Project(a->id, IdOf(req.matches[1]));
    if (!p) return Refuse(res, 404, "Проект не найден");
    res.set_content(p->icon, "text/plain");
  });
  s.Put(R"(/api/v2/projects/(\d+)/share)", FormHandler(options_.maxBody, [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const auto p = store.ShareProject(a->id, IdOf(req.matches[1]), req.get_param_value("reference") == "True");
    if (!p) return Refuse(res, 404, "Проект не найден");
    Reply(res, 200, ProjectReply(*p, false));
  }));
  s.Get(R"(/api/v2/projects/([^/]+)/(\d+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const auto p = store.Project(a->id, IdOf(req.matches[2]));
    if (!p) return Refuse(res, 404, "Проект не найден");
    Reply(res, 200, ProjectReply(*p, true));
  });
  s.Post("/api/v2/projects", FormHandler(options_.maxBody, [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const Json meta = Json::parse(req.get_param_value("meta_data"), nullptr, false);
    if (!meta.is_object()) return Refuse(res, 400, "\"meta_data\" is no JSON object");
    StoredProject p;
    p.userId = a->id;
    if (const auto id = meta.find("id"); id != meta.end() && id->is_number_integer()) p.id = id->get<std::int64_t>();
    p.name = TextOf(meta, "name");
    if (p.name.empty()) return Refuse(res, 400, "the project has no name");
    p.company = req.has_param("company") ? req.get_param_value("company") : TextOf(meta, "company");
    p.format = TextOf(meta, "format");
    if (p.format.empty()) p.format = "json";
    p.data = req.get_param_value("data");
    p.icon = TextOf(meta, "icon_data");
    p.isPublic = FlagOf(meta, "is_public");
    p.isTemplate = FlagOf(meta, "is_template");
    p.isVr = FlagOf(meta, "is_vr");
    p.isStatic = FlagOf(meta, "is_static");
    Reply(res, 200, ProjectReply(store.SaveProject(std::move(p)), false));
  }));
  s.Delete(R"(/api/v2/projects/([^/]+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    if (!store.DeleteProject(a->id, req.matches[1])) return Refuse(res, 404, "Проект не найден");
    Reply(res, 200, Json{{"message", "Проект удалён"}});
  });

  // A file of the content tree answered with its type and date, or the refusal.
  const auto serveFile = [](httplib::Response& res, const fs::path& root, const std::string& path) {
    ContentAnswer answer = AnswerContentFile(root, path);
    if (answer.status != 200) return Refuse(res, answer.status, answer.reason);
    res.set_header("Last-Modified", answer.lastModified);
    res.set_header("Cache-Control", "no-cache");
    res.set_content(std::move(answer.body), answer.type);
  };

  // --- The retailer Mokvirs's product list, as the REST server proxies it: the companies root's
  // copy in its resources folder (the served tree is that root or holds it as "Companies") ---
  s.Get(R"(/api/v2/+proxy/get/mokvirs_products)", [this, serveFile](const httplib::Request&, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "Список товаров не найден");
    const fs::path root = CompaniesRootOf(options_.content);
    serveFile(res, root, CompanyResourcePath(root, "CatalogsJson/MokvirsProducts.json"));
  });

  // --- Renders: a stand-in of the render service that queues every order of a logged-in user; an
  // order is listed unfinished once and finished, with a picture, from the next list on ---
  struct Renders {
    std::mutex mutex;
    int next = 0;
    std::map<std::int64_t, std::vector<Json>> byAccount;
    std::set<std::string> listed;  // ids listed unfinished once
  };
  const auto renders = std::make_shared<Renders>();
  s.Get("/api/v2//render_servers/", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array({Json{{"name", "Демо-рендер"}, {"platform", "windows"}, {"supportOnlineConnection", 0},
                                      {"address", "127.0.0.1"}, {"port", 0}}}));
  });
  s.Post("/api/v2/renderers", FormHandler(options_.maxBody, [&store, renders](const httplib::Request& req, httplib::Response& res) {
    // The order carries its token as a form field, not as a header.
    const auto a = store.AccountOfToken(req.get_param_value("token"));
    if (!a) return Reply(res, 200, Json{{"status", 0}, {"description", "no account"}});
    // The order is paid from the account's balance at its products' prices.
    const std::optional<int> price =
        RenderOrderPrice("RENDER", req.get_param_value("quality"), req.get_param_value("resolution"));
    if (price && !store.Charge(a->id, *price)) return Reply(res, 200, Json{{"status", 0}, {"description", "balance"}});
    std::string id;
    {
      std::lock_guard<std::mutex> lock(renders->mutex);
      id = "demo-render-" + std::to_string(++renders->next);
      renders->byAccount[a->id].push_back(Json{{"name", "Рендер " + std::to_string(renders->next)}, {"id", id},
                                               {"url", ""}, {"renderUrl", ""}, {"viewUrl", ""}});
    }
    Reply(res, 200, Json{{"status", 2}, {"description", "queued"}, {"renderId", id}});
  }));
  // The price list: still-render and panorama qualities and resolutions, each group cheap to dear.
  s.Get("/api/v2/products", [](const httplib::Request&, httplib::Response& res) { Reply(res, 200, RenderProducts()); });
  s.Get(R"(/api/v2/renderers/template/company/(.+))", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  s.Get(R"(/api/v2/renderers/public)", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  // The user's renders: a new order waits in the queue (no picture yet) in the first list that holds
  // it and is finished in the next.
  s.Get(R"(/api/v2/renderers/([^/]+))", [this, renders, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    std::lock_guard<std::mutex> lock(renders->mutex);
    Json list = Json::array();
    for (Json& r : renders->byAccount[a->id]) {
      const std::string id = r.value("id", "");
      if (r.value("renderUrl", "").empty() && !renders->listed.insert(id).second) {
        const std::string picture = HttpsUrl() + "/demo/renders/" + id + ".png";
        r["url"] = picture;
        r["renderUrl"] = picture;
        r["viewUrl"] = HttpsUrl() + "/demo/renders/" + id;
      }
      list.push_back(r);
    }
    Reply(res, 200, list);
  });
  s.Get(R"(/demo/renders/([A-Za-z0-9-]+)\.png)", [](const httplib::Request&, httplib::Response& res) {
    // A room-like picture: a warm wall above a wooden floor.
    static const std::string png = StoredPng(320, 240, [](int, int y, unsigned char* rgb) {
      const bool wall = y < 150;
      rgb[0] = wall ? 226 : 150;
      rgb[1] = wall ? 210 : 104;
      rgb[2] = wall ? 180 : 62;
    });
    res.set_content(png, "image/png");
  });
  s.Delete(R"(/api/v2/renderers/([^/]+))", [renders, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const std::string id = req.matches[1];
    std::lock_guard<std::mutex> lock(renders->mutex);
    auto& list = renders->byAccount[a->id];
    const auto before = list.size();
    std::erase_if(list, [&](const Json& r) { return r.value("id", "") == id; });
    if (list.size() == before) return Refuse(res, 404, "Рендер не найден");
    res.status = 200;
    res.set_content(id, "text/plain");
  });

  // --- Panoramas: a stand-in of the render service that finishes every order of a logged-in user
  // at once, with a picture of four coloured quarters around the view ---
  struct Panoramas {
    std::mutex mutex;
    int next = 0;
    std::map<std::int64_t, std::vector<Json>> byAccount;
  };
  const auto panoramas = std::make_shared<Panoramas>();
  s.Post("/api/v2/panoramas", FormHandler(options_.maxBody, [this, &store, panoramas](const httplib::Request& req,
                                                                                        httplib::Response& res) {
    const auto a = store.AccountOfToken(req.get_param_value("token"));
    if (!a) return Reply(res, 200, Json{{"status", 0}, {"description", "no account"}});
    const Json params = Json::parse(req.get_param_value("custom_parameter"), nullptr, false);
    const auto param = [&params](const char* key) {
      return params.is_object() && params.contains(key) && params[key].is_string() ? params[key].get<std::string>()
                                                                                  : std::string();
    };
    const std::optional<int> price = RenderOrderPrice("PANORAMA", param("quality"), param("resolution"));
    if (price && !store.Charge(a->id, *price)) return Reply(res, 200, Json{{"status", 0}, {"description", "balance"}});
    std::string id;
    {
      std::lock_guard<std::mutex> lock(panoramas->mutex);
      id = "demo-panorama-" + std::to_string(++panoramas->next);
      const std::string picture = HttpsUrl() + "/demo/panoramas/" + id + ".png";
      panoramas->byAccount[a->id].push_back(Json{{"name", "Панорама " + std::to_string(panoramas->next)},
                                                 {"id", id},
                                                 {"url", picture},
                                                 {"renderUrl", picture},
                                                 {"viewUrl", HttpsUrl() + "/demo/panoramas/" + id},
                                                 {"customParameters", req.get_param_value("custom_parameter")}});
    }
    Reply(res, 200, Json{{"status", 2}, {"description", "queued"}, {"renderId", id}});
  }));
  s.Get(R"(/demo/panoramas/([A-Za-z0-9-]+)\.png)", [](const httplib::Request&, httplib::Response& res) {
    static const std::string png = StoredPng(512, 256, [](int x, int y, unsigned char* rgb) {
      static const unsigned char quarters[4][3] = {{214, 96, 84}, {92, 160, 214}, {120, 190, 110}, {230, 190, 90}};
      const unsigned char* q = quarters[x * 4 / 512];
      const float shade = 0.75f + 0.25f * static_cast<float>(y) / 256.0f;
      for (int i = 0; i < 3; ++i) rgb[i] = static_cast<unsigned char>(q[i] * shade);
    });
    res.set_content(png, "image/png");
  });
  s.Get(R"(/api/v2/panoramas/template/company/(.+))", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  s.Get(R"(/api/v2/panoramas/public)", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  s.Get(R"(/api/v2/panoramas/([^/]+))", [panoramas, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    std::lock_guard<std::mutex> lock(panoramas->mutex);
    Json list = Json::array();
    for (const Json& p : panoramas->byAccount[a->id]) list.push_back(p);
    Reply(res, 200, list);
  });
  s.Delete(R"(/api/v2/panoramas/([^/]+))", [panoramas, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const std::string id = req.matches[1];
    std::lock_guard<std::mutex> lock(panoramas->mutex);
    auto& list = panoramas->byAccount[a->id];
    const auto before = list.size();
    std::erase_if(list, [&](const Json& p) { return p.value("id", "") == id; });
    if (list.size() == before) return Refuse(res, 404, "Панорама не найдена");
    res.status = 200;
    res.set_content(id, "text/plain");
  });

  // --- Orders ---
  s.Post("/api/v2/orders", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    const Json dto = Json::parse(req.get_param_value("data"), nullptr, false);
    if (!dto.is_object()) return Refuse(res, 400, "the order (\"data\") is no JSON object");
    StoredOrder o;
    if (const auto a = store.AccountOfToken(BearerOf(req))) o.userId = a->id;
    o.orderNumber = TextOf(dto, "order_number");
    o.company = TextOf(dto, "company");
    o.projectJson = TextOf(dto, "project_json");
    o.orderJson = TextOf(dto, "order_json");
    o.orderInfo = TextOf(dto, "order_info");
    o.extension = TextOf(dto, "extension");
    o.isSend = FlagOf(dto, "is_send");
    const StoredOrder stored = store.AddOrder(std::move(o));
    Reply(res, 200, Json{{"id", stored.id}, {"message", "Заказ принят"}});
  }));
  s.Get("/api/v2/orders", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    Json list = Json::array();
    for (const StoredOrder& o : store.Orders(a->id)) list.push_back(OrderReply(o));
    Reply(res, 200, list);
  });
  s.Get(R"(/api/v2/orders/(\d+)/project)", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const auto o = store.Order(a->id, IdOf(req.matches[1]));
    if (!o) return Refuse(res, 404, "Заказ не найден");
    res.set_content(o->projectJson, kJson);
  });
  s.Delete(R"(/api/v2/orders/(\d+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    if (!store.DeleteOrder(a->id, IdOf(req.matches[1]))) return Refuse(res, 404, "Заказ не найден");
    Reply(res, 200, Json{{"message", "Заказ удалён"}});
  });

  // --- The company's price API ---
  s.Get(R"(/api/v2/companies/([^/]+)/price)", [this](const httplib::Request& req, httplib::Response& res) {
    std::error_code ec;
    fs::path sheet;
    for (fs::directory_iterator it(options_.content / "Prices", ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".json" && (sheet.empty() || it->path() < sheet)) sheet = it->path();
    if (sheet.empty()) return Refuse(res, 404, "the demo company has no price");
    Reply(res, 200, Json{{"name", "Демо-фабрика"},
                         {"router_name", sheet.stem().string()},
                         {"price_key", req.matches[1].str()},
                         {"download_path", Url() + "/Prices/" + sheet.filename().string()}});
  });

  // --- The estimate server ---
  const auto estimate = [this](const httplib::Request& req, httplib::Response& res) {
    const std::string format = req.get_param_value("format");
    if (format != "pdf" && format != "excel") return Refuse(res, 400, "\"format\" must be \"pdf\" or \"excel\"");
    std::string error;
    const std::optional<Estimate> parsed = ParseEstimate(req.get_param_value("data"), error);
    if (!parsed) return Refuse(res, 400, "the estimate cannot be read: " + error);
    std::string document;
    if (format == "pdf") {
      if (font_.empty()) return Refuse(res, 503, "the server has no Cyrillic font for PDF");
      document = EstimatePdf(*parsed, font_, error);
    } else {
      document = EstimateXlsx(*parsed, options_.data / "scratch", error);
    }
    if (document.empty()) return Refuse(res, 500, error);
    res.set_content(std::move(document), format == "pdf" ? kPdf : kXlsx);
  };
  s.Post("/est/api/v2/short_estimation", FormHandler(options_.maxBody, estimate));
  s.Post("/est/api/v2/estimation", FormHandler(options_.maxBody, estimate));
  // A factory's estimate export («Выгрузка сметы»): the table its exporter laid out, as a workbook.
  s.Post("/api/v2/export/shop/xlsx", FormHandler(options_.maxBody, [this](const httplib::Request& req, httplib::Response& res) {
    std::string error;
    const std::optional<ExportTable> table = ParseExportTable(req.get_param_value("data"), error);
    if (!table) return Refuse(res, 400, "the table cannot be read: " + error);
    std::string workbook = ExportTableXlsx(*table, options_.data / "scratch", error);
    if (workbook.empty()) return Refuse(res, 500, error);
    res.set_content(std::move(workbook), kXlsx);
  }));

  // The form endpoint of the tables (the estimate window's tables, the smart-home plan tables and
  // equipment): the document of the field "JSON" as the PDF or workbook its "estimateType" names.
  s.Post(R"(/est/+Estimation/Estimation\.php)", FormHandler(options_.maxBody, [this](const httplib::Request& req,
                                                                                    httplib::Response& res) {
    const std::string type = req.get_param_value("estimateType");
    const std::size_t bar = type.find('_');
    const std::string kind = bar == std::string::npos ? std::string() : type.substr(bar + 1);
    if (kind != "Pdf" && kind != "Excel") return Refuse(res, 400, "\"estimateType\" names no PDF or Excel document");
    std::string error;
    const std::optional<std::vector<TitledTable>> tables = ParseEstimateTables(req.get_param_value("JSON"), error);
    if (!tables) return Refuse(res, 400, "the estimate cannot be read: " + error);
    std::string document;
    if (kind == "Pdf") {
      if (font_.empty()) return Refuse(res, 503, "the server has no Cyrillic font for PDF");
      document = TablesPdf(*tables, font_, error);
    } else {
      document = ExportTableXlsx(StackedTables(*tables), options_.data / "scratch", error);
    }
    if (document.empty()) return Refuse(res, 500, error);
    res.set_content(std::move(document), kind == "Pdf" ? kPdf : kXlsx);
  }));

  // --- Statistics and bug reports, size-capped ---
  s.Get(R"(/api/statistics/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const fs::path file = options_.data / "logs" / "statistics.log";
    std::error_code ec;
    const std::uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    if (size < options_.maxLogBytes) {
      std::ofstream out(file, std::ios::app);
      const std::time_t now = std::time(nullptr);
      out << now << ' ' << req.matches[1].str().substr(0, 200) << '\n';
    }
    res.set_content("ok", "text/plain");
  });
  s.Post(R"(/api/bug-reports)", FormHandler(options_.maxBody, [this](const httplib::Request& req, httplib::Response& res) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const fs::path folder = options_.data / "bug-reports";
    std::error_code ec;
    std::uintmax_t used = 0;
    std::size_t count = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      used += it->file_size(ec);
      ++count;
    }
    if (used + req.body.size() > options_.maxLogBytes) return Refuse(res, 413, "the bug reports are full");
    if (!Json::accept(req.body)) return Refuse(res, 400, "the report is no JSON");
    std::ofstream out(folder / ("report-" + std::to_string(count + 1) + "-" + DemoStore::RandomHex(4) + ".json"),
                      std::ios::binary);
    out << req.body;
    Reply(res, 200, Json{{"message", "Отчёт получен"}});
  }));

  // --- The smart-home equipment prices: the posted models ("Json": sensorId, sensorName, amount)
  // priced from the content's catalogs, the installation work 500 a unit ---
  s.Get("/Configs/SmartHome.json", [this](const httplib::Request&, httplib::Response& res) {
    Json config = Json::object();
    if (const auto text = ReadWhole(options_.content / "Configs" / "SmartHome.json")) {
      config = Json::parse(*text, nullptr, false);
      if (!config.is_object()) config = Json::object();
    }
    config["pricesUrl"] = HttpsUrl() + "/api/v2/smarthome/prices";
    Reply(res, 200, config);
  });
  s.Post("/api/v2/smarthome/prices", FormHandler(options_.maxBody, [this](const httplib::Request& req, httplib::Response& res) {
    const Json posted = Json::parse(req.get_param_value("Json"), nullptr, false);
    if (!posted.is_array()) return Refuse(res, 400, "\"Json\" must be a list of devices");
    // The catalog prices by item UID.
    std::map<std::string, double> prices;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(options_.content, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() != ".json" || it->path().parent_path().filename() != "CatalogsJson") continue;
      const auto text = ReadWhole(it->path());
      const Json catalog = text ? Json::parse(*text, nullptr, false) : Json();
      if (!catalog.is_object() || !catalog.contains("catalogs") || !catalog["catalogs"].is_array()) continue;
      for (const Json& c : catalog["catalogs"])
        for (const Json& sub : c.value("subCatatlogs", Json::array()))
          for (const Json& item : sub.value("furnitures", Json::array()))
            if (item.is_object() && item.contains("UID") && item["UID"].is_number_integer())
              prices[std::to_string(item["UID"].get<long long>())] = item.value("price", 0.0);
    }
    Json answer = Json::array();
    for (const Json& device : posted) {
      if (!device.is_object()) continue;
      const std::string id = device.value("sensorId", std::string());
      const auto found = prices.find(id);
      if (found == prices.end()) continue;
      const double amount = std::max(1, device.value("amount", 1));
      answer.push_back(Json{{"id", id}, {"itemPrice", found->second}, {"price", found->second},
                            {"workPrice", 500}, {"totalCostOfWork", 500 * amount}});
    }
    Reply(res, 200, answer);
  }));

  // --- The own-server shop: orders go to this server's order endpoints ---
  s.Get("/Configs/Shops.json", [this](const httplib::Request&, httplib::Response& res) {
    if (const auto text = ReadWhole(options_.content / "Configs" / "Shops.json")) {
      // A Halvorkasten shop without a site of its own gets this server as the retailer's site.
      Json shops = Json::parse(*text, nullptr, false);
      bool named = false;
      if (shops.is_object() && shops.contains("shops") && shops["shops"].is_array())
        for (Json& shop : shops["shops"])
          if (shop.is_object() && shop.value("type", Json()) == "HalvorkastenShop" &&
              (!shop.contains("site") || shop["site"] == "")) {
            shop["site"] = HttpsUrl();
            named = true;
          }
      return named ? Reply(res, 200, shops) : res.set_content(*text, kJson);
    }
    Reply(res, 200, Json{{"shops", Json::array({Json{{"type", "QuenvaleShop"}, {"config", {{"useAlways", true}}}}})}});
  });

  // --- The web-page shops' addresses ---
  // The Mokvirs colour mapper at the server's own address: the tree's file, else the companies
  // root's copy in its resources folder.
  s.Get("/CatalogsJson/colors.json", [this, serveFile](const httplib::Request& req, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "no content is served");
    if (AnswerContentFile(options_.content, req.path).status == 200) return serveFile(res, options_.content, req.path);
    const fs::path root = CompaniesRootOf(options_.content);
    serveFile(res, root, CompanyResourcePath(root, "CatalogsJson/colors.json"));
  });
  // The Nrx articles as the system's server gives them: the file's name and its article list as
  // text, from the companies root's Configs/NRX_articles.json (the site form, {"data": [...]}).
  s.Get("/api/v2/company_files/get/nrx_price_articles", [this](const httplib::Request&, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "Список артикулов не найден");
    const ContentAnswer file = AnswerContentFile(CompaniesRootOf(options_.content), "/Configs/NRX_articles.json");
    if (file.status != 200) return Refuse(res, 404, "Список артикулов не найден");
    const Json list = Json::parse(file.body, nullptr, false);
    if (!list.is_object() || !list.contains("data") || !list["data"].is_array())
      return Refuse(res, 500, "the article file holds no article list");
    Reply(res, 200, Json{{"file", "NRX_articles.json"}, {"data", list["data"].dump()}});
  });
  // The retailer Halvorkasten's site: its shop catalog, the companies root's copy.
  s.Get("/test/json_catalog.php", [this, serveFile](const httplib::Request&, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "Каталог не найден");
    serveFile(res, CompaniesRootOf(options_.content), "/Configs/HalvorkastenCatalog.json");
  });

  // --- The content tree ---
  s.Get("/CatalogsJson/ServerConfig.json", [this](const httplib::Request&, httplib::Response& res) {
    Json config = Json::object();
    if (const auto text = ReadWhole(options_.content / "CatalogsJson" / "ServerConfig.json")) {
      config = Json::parse(*text, nullptr, false);
      if (!config.is_object()) config = Json::object();
    }
    config["mainServerAddress"] = Url();
    config["resourcessSeverAddress"] = Url();
    config["apiServerPath"] = Url();
    config["estimateServerAddress"] = Url() + "/est/";
    Reply(res, 200, config);
  });
  s.Get(R"(/.*)", [this, serveFile](const httplib::Request& req, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "no content is served");
    serveFile(res, options_.content, req.path);
  });
}

}  // namespace demo_server

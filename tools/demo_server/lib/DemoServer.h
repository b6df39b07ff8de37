#pragma once
// DemoServer: the demo factory's servers in one HTTPS server on 127.0.0.1 (cpp-httplib), so that
// every server-backed control of the program works offline. It serves, under one address:
//   - the content tree the demo factory built (read-only, with Last-Modified dates), the server
//     configuration naming this server as the main, API, resources and estimate server;
//   - the estimate server (/est/api/v2/short_estimation and /est/api/v2/estimation): the posted
//     estimate as a PDF or an XLSX workbook;
//   - accounts (/api/v2/auth/...: register, login, token, logout, profile) and the balance;
//   - cloud projects (/api/v2/projects...), orders (/api/v2/orders...), the company price API
//     (/api/v2/companies/<key>/price);
//   - the render service (/api/v2/renderers..., /api/v2/panoramas..., the pictures under /demo/):
//     orders priced and drawn by the application off screen (RenderService.h);
//   - statistics (/api/statistics/...) and bug reports (/api/bug-reports), logged and size-capped.
// Its own data (the SQLite file, the certificate, the logs) lives in the data folder; nothing
// outside the content tree and that folder is ever read or written. The TLS certificate is made
// at start for 127.0.0.1 (a fresh key kept in memory) and written to <data>/demo-server.pem, the
// file a client trusts the server by.

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace demo_server {

class DemoStore;
class RenderService;
class RequestGuards;

struct DemoServerOptions {
  std::filesystem::path content;  // the content tree (may be empty: no content served)
  std::filesystem::path data;     // the server's own folder, made when missing
  int port = 0;                   // the first port tried; taken ones are skipped; 0: any free port
  // Size caps: a request body over `maxBody` is refused with 413; the statistics log and the bug
  // reports folder stop growing at `maxLogBytes`.
  std::size_t maxBody = 64u << 20;
  std::size_t maxLogBytes = 8u << 20;
  // Load bounds (RequestGuards): the bodies being read at once, the uploads one client has in
  // work at once, the workers, and how long a silent connection keeps one.
  std::size_t maxBodiesInFlight = 128u << 20;
  std::size_t maxRequestsPerClient = 16;
  std::size_t workers = 64;
  int readTimeoutSeconds = 5;
  // The demo account made at the first start (its password is named in the README).
  std::string demoEmail = "demo@demo-factory.example";
  std::string demoPassword = "demo12345";
  std::string demoName = "Демо-пользователь";
  // The render service's drawing program (the application, drawing with --render; empty: render
  // orders fail, told so) and its bounds for one drawing.
  std::filesystem::path renderer;
  int renderSeconds = 300;
  std::size_t renderMemoryBytes = std::size_t{8} << 30;
};

// The answer to a GET of a content file: 200 with the file's bytes, type and date, or the refusal's
// status and reason (400 for a path that leaves the tree, 404, 413 over the size cap).
struct ContentAnswer {
  int status = 404;
  std::string body;
  std::string type;
  std::string lastModified;
  std::string reason;
};
// The server's whole work for a content request below `root` (a canonical folder), before the
// transport: the path checked, the file's size and date read, its bytes read once.
ContentAnswer AnswerContentFile(const std::filesystem::path& root, const std::string& requestPath);

class DemoServer {
 public:
  explicit DemoServer(DemoServerOptions options);
  ~DemoServer();
  DemoServer(const DemoServer&) = delete;
  DemoServer& operator=(const DemoServer&) = delete;

  // Prepares the data folder, binds and serves on a thread of its own. False with `error` set (a
  // data folder that cannot be written, a content folder that is missing, no free port).
  bool Start(std::string& error);
  // Stops serving and waits for the serving thread.
  void Stop();
  // Only asks the server to stop (Wait returns soon after): safe in a signal handler.
  void RequestStop();
  // Blocks until the server stops.
  void Wait();

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>": the address configurations name (the program switches it to https).
  std::string Url() const;
  std::string HttpsUrl() const;
  // The PEM file of the server's certificate.
  std::filesystem::path CaFile() const { return options_.data / "demo-server.pem"; }
  const DemoServerOptions& Options() const { return options_; }
  // What the requests in work hold now (null before Start).
  const RequestGuards* Guards() const { return guards_.get(); }

 private:
  void Routes();
  // The routes of each service, each in its own file (Demo<Service>Routes.cpp over the shared
  // answers of DemoServerRoutes.h), in the order Routes registers them.
  void AccountRoutes(httplib::Server& s, DemoStore& store);
  void ProjectRoutes(httplib::Server& s, DemoStore& store);
  void RenderRoutes(httplib::Server& s, DemoStore& store);
  void OrderRoutes(httplib::Server& s, DemoStore& store);
  void EstimateRoutes(httplib::Server& s, DemoStore& store);
  void ReportRoutes(httplib::Server& s, DemoStore& store);
  void SmartHomeRoutes(httplib::Server& s, DemoStore& store);
  void ShopRoutes(httplib::Server& s, DemoStore& store);
  void ContentRoutes(httplib::Server& s, DemoStore& store);
  void Log(const std::string& line);

  DemoServerOptions options_;
  std::unique_ptr<RequestGuards> guards_;  // outlives the server whose workers use it
  std::unique_ptr<httplib::Server> server_;
  std::unique_ptr<DemoStore> store_;
  std::unique_ptr<RenderService> renders_;
  std::filesystem::path font_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace demo_server

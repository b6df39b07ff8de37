#pragma once
// DemoContentPack: the demo factory's content tree for tests, built by the content builder from the
// Debian package's furniture libraries (the default 60-item subset). A CTest run builds it once for
// all its test programs (the fixture that builds the window tests' content, named to the tests in
// $DEMO_CONTENT_PACK), and every test reads that one folder and writes nothing into it (a test that
// changes the tree changes a copy of its own); a test program run by hand builds its own into a
// temporary folder, once per process. DemoContentServer serves that same tree from the loopback test server (TLS, as
// every server address is switched to the secure scheme) with a read-only data folder that names
// it as the server and holds the tree's packed price configuration.
// Header-only: a test program that uses it links tools_demo_factory.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace testing_support {

class DemoContentPack {
 public:
  // The built tree; empty (Error() says why) when it could not be built.
  static const std::filesystem::path& Folder() { return Instance().folder_; }
  static const std::string& Error() { return Instance().error_; }
  // The builder's report and log of the pack's build: of a build in this process, made for them
  // when the folder is the run's shared one (built by the demo factory's program).
  static const demo_factory::BuildReport& Report() { return Built().report_; }
  static const std::string& Log() { return Built().log_; }

 private:
  explicit DemoContentPack(bool shared) {
    if (const char* given = shared ? std::getenv("DEMO_CONTENT_PACK") : nullptr; given && *given) {
      std::error_code code;
      if (std::filesystem::is_directory(given, code)) {
        folder_ = given;
        return;
      }
    }
    dir_ = std::make_unique<TempDir>();
    demo_factory::BuildOptions options;
    options.libraries = demo_factory::DefaultLibraries();
    options.out = dir_->Path() / "demo-content";
    std::ostringstream log;
    if (demo_factory::BuildPack(options, report_, error_, log)) folder_ = options.out;
    log_ = log.str();
    built_ = true;
  }
  static DemoContentPack& Instance() {
    static DemoContentPack pack(true);
    return pack;
  }
  static DemoContentPack& Built() {
    if (Instance().built_) return Instance();
    static DemoContentPack own(false);
    return own;
  }
  std::unique_ptr<TempDir> dir_;
  bool built_ = false;
  std::filesystem::path folder_;
  std::string error_, log_;
  demo_factory::BuildReport report_;
};

class DemoContentServer {
 public:
  // With `packedPrices` the read-only data folder holds the tree's price catalogs; without, the
  // program finds none there.
  explicit DemoContentServer(const std::filesystem::path& tree, bool packedPrices = true) {
    server_.Start();
    server_.Routes().set_read_timeout(10, 0);
    server_.Routes().set_write_timeout(10, 0);
    server_.Routes().set_mount_point("/", tree.string());
    // The read-only data folder: the server's address and the tree's packed prices.
    engine::WriteFileAtomic(assets_ / "Configs" / "HttpConfig.json",
                            R"({"serverAddress":")" + server_.HttpUrl() + R"(","resourcesServerAddress":")" +
                                server_.HttpUrl() + R"("})");
    std::error_code ec;
    if (packedPrices)
      std::filesystem::copy(tree / "Configs" / "PriceCatalogs.json", assets_ / "Configs" / "PriceCatalogs.json", ec);
    engine::Paths::SetStreamingAssetsPath(assets_.Path());
    engine::WebRequest::SetExtraTrustedCaFile(server_.CaFile().string());
  }
  ~DemoContentServer() {
    server_.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetStreamingAssetsPath({});
  }
  DemoContentServer(const DemoContentServer&) = delete;
  DemoContentServer& operator=(const DemoContentServer&) = delete;

  std::string HttpUrl() const { return server_.HttpUrl(); }
  // Routes beside the tree: a path the tree has no file for.
  httplib::Server& Routes() { return server_.Routes(); }
  // Requests of a path so far.
  int Hits(const std::string& prefix) const {
    int n = 0;
    for (const auto& r : server_.Requests()) n += r.path.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

 private:
  LocalHttpServer server_{LocalHttpServer::Mode::Tls};
  TempDir assets_;
};

}  // namespace testing_support

// demo-server: the demo factory's servers on 127.0.0.1 (see tools/demo_server/lib/DemoServer.h).
// It prints its address on the first line of its standard output once it listens, writes it to
// --address-file when asked, and serves until it is interrupted.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/demo_server/lib/DemoServer.h"

namespace {

// A signal handler gets no context of its own, so the server is reached through this pointer.
demo_server::DemoServer* gServer = nullptr;

void OnSignal(int) {
  // Only flips the server's flag and shuts its listening socket down; main then returns.
  if (gServer) gServer->RequestStop();
}

const char* kUsage =
    "Usage: demo-server --data DIR [--content DIR] [--port N] [--address-file FILE] [--renderer PROGRAM]\n"
    "  --data DIR          the server's own folder (accounts, projects, orders, logs, certificate)\n"
    "  --content DIR       the demo factory's content tree to serve\n"
    "  --port N            the first port tried on 127.0.0.1 (taken ones are skipped; 0: any free port)\n"
    "  --address-file FILE written with the server's address once it listens\n"
    "  --renderer PROGRAM  the application that draws the render orders (interior-designer; by default\n"
    "                      the build's app/interior-designer beside this program's folder)\n";

}  // namespace

int main(int argc, char** argv) {
  demo_server::DemoServerOptions options;
  std::string addressFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the current option and moves the loop past it; a missing one ends
    // the program with 2, the code of command line errors here.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << a << " needs a value\n" << kUsage;
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--data") options.data = value();
    else if (a == "--content") options.content = value();
    else if (a == "--address-file") addressFile = value();
    else if (a == "--renderer") options.renderer = value();
    else if (a == "--port") {
      const std::string text = value();
      char* end = nullptr;
      const long port = std::strtol(text.c_str(), &end, 10);
      // strtol stops at the first character it cannot use, so 80x leaves end at the x and is
      // refused; a number too large for long comes back as the largest long and fails the range
      // check. Empty text needs its own test, as end then already stands at the terminator.
      if (text.empty() || *end != '\0' || port < 0 || port > 65535) {
        std::cerr << "--port needs a number from 0 to 65535\n";
        return 2;
      }
      options.port = static_cast<int>(port);
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "unknown option " << a << "\n" << kUsage;
      return 2;
    }
  }
  if (options.data.empty()) {
    std::cerr << "--data is needed\n" << kUsage;
    return 2;
  }
  if (options.renderer.empty()) {
    // The build puts the server in tools/ and the application in app/.
    std::error_code ec;
    // For /b/tools/demo-server the two parent steps give /b, so the program looked for is
    // /b/app/interior-designer. A failed link read or a missing file leaves the renderer empty,
    // which is reported but does not stop the server.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path sibling = self.parent_path().parent_path() / "app" / "interior-designer";
    if (!ec && std::filesystem::is_regular_file(sibling, ec)) options.renderer = sibling;
  }
  if (options.renderer.empty()) std::cerr << "demo-server: no renderer found: render orders will fail\n";
  demo_server::DemoServer server(options);
  std::string error;
  if (!server.Start(error)) {
    std::cerr << "demo-server: " << error << "\n";
    return 1;
  }
  // Set before the handlers are installed, so a signal they catch finds the server.
  gServer = &server;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (!addressFile.empty()) {
    // Written under another name and then renamed, so a process waiting for the file does not find
    // it half written.
    std::ofstream out(addressFile + ".part");
    out << server.Url() << "\n";
    out.close();
    std::rename((addressFile + ".part").c_str(), addressFile.c_str());
  }
  // endl flushes, so a parent reading through a pipe gets the address before Wait blocks.
  std::cout << server.Url() << std::endl;
  server.Wait();
  return 0;
}

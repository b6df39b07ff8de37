// The demo server's content tree: its server configuration naming this server's addresses, and its
// files, each answered whole with its type and date (AnswerContentFile).
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "tools/demo_server/lib/DemoServerRoutes.h"

namespace demo_server {

namespace fs = std::filesystem;

namespace {

// The largest content file served whole.
constexpr std::uintmax_t kMaxContentFile = 512u << 20;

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
  if (ext == ".json" || ext == ".php") return routes::kJson;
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
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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

void DemoServer::ContentRoutes(httplib::Server& s, DemoStore&) {
  using namespace routes;
  // --- The content tree ---
  s.Get("/CatalogsJson/ServerConfig.json", [this](const httplib::Request&, httplib::Response& res) {
    Json config = Json::object();
    if (const auto text = ReadWhole(options_.content, options_.content / "CatalogsJson" / "ServerConfig.json")) {
      config = Json::parse(*text, nullptr, false);
      if (!config.is_object()) config = Json::object();
    }
    config["mainServerAddress"] = Url();
    config["resourcessSeverAddress"] = Url();
    config["apiServerPath"] = Url();
    config["estimateServerAddress"] = Url() + "/est/";
    Reply(res, 200, config);
  });
  s.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "no content is served");
    ServeFile(res, options_.content, req.path);
  });
}

}  // namespace demo_server

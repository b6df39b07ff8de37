// The demo server's statistics and bug reports, each logged in the data folder and size-capped.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server {

void DemoServer::ReportRoutes(httplib::Server& s, DemoStore&) {
  using namespace routes;
  namespace fs = std::filesystem;
  // --- Statistics and bug reports, size-capped ---
  s.Get(R"(/api/statistics/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    // Shared by all calls of this handler, so that the size check and the append happen as one
    // step.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const fs::path file = options_.data / "logs" / "statistics.log";
    std::error_code ec;
    // A log that does not exist yet counts as empty and is created by the append.
    const std::uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    // The size is checked before writing, so the last line may take the file slightly past the
    // cap. Once it is full the line is dropped, and the client still gets "ok".
    if (size < options_.maxLogBytes) {
      std::ofstream out(file, std::ios::app);
      const std::time_t now = std::time(nullptr);
      out << now << ' ' << req.matches[1].str().substr(0, 200) << '\n';
    }
    res.set_content("ok", "text/plain");
  });
  s.Post(R"(/api/bug-reports)", FormHandler(options_.maxBody, [this](const httplib::Request& req, httplib::Response& res) {
    // Held from the count to the write; otherwise two reports could each find room for themselves
    // and together exceed the cap.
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
    // The new report counts towards the cap, and a full folder is reported before the body is
    // checked as JSON.
    if (used + req.body.size() > options_.maxLogBytes) return Refuse(res, 413, "the bug reports are full");
    if (!Json::accept(req.body)) return Refuse(res, 400, "the report is no JSON");
    // The count can return to an earlier number when files are removed; the random part keeps the
    // names apart.
    std::ofstream out(folder / ("report-" + std::to_string(count + 1) + "-" + DemoStore::RandomHex(4) + ".json"),
                      std::ios::binary);
    out << req.body;
    Reply(res, 200, Json{{"message", "Отчёт получен"}});
  }));
}

}  // namespace demo_server

// The demo server's cloud projects: the user's list, the public ones, a shared link, the icon, a
// project saved, shared and deleted.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server {

namespace routes {
namespace {

// Builds the JSON form of a project for the lists, the single reads and the answer to a save. With
// `withData` false the "data" field stays in place but is empty, so the shape of the answer does
// not change. The flags go out as the numbers 1 and 0, not as JSON booleans.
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

}  // namespace
}  // namespace routes

namespace {

// Page size of the public list, and the fallback for the page count, so that a client sending no
// "count" gets a number of pages that fits the list.
constexpr int kPublicPerPage = 6;

// The query parameter `name` as a whole number from 0 (1 for "count") to `most`; `fallback` when it
// is missing or another text.
int PublicNumber(const httplib::Request& req, const char* name, int fallback, int most) {
  // A missing parameter reads as an empty text and takes the fallback.
  const std::string text = req.get_param_value(name);
  // At most seven digits pass, so std::stoi sees no more than 9999999 and cannot overflow or
  // throw. A sign, a space or a decimal point also leads to the fallback.
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return fallback;
  const int n = std::stoi(text);
  // A number over `most` is replaced by the fallback, not cut down to the limit: "count" 250 with
  // a limit of 100 gives 6. A "count" of 0 must not get through, because the page count divides by
  // it.
  if (n > most || (n == 0 && std::string(name) == "count")) return fallback;
  return n;
}

}  // namespace

// The handlers run long after this function has returned, so they hold `account` by value; `store`
// is held by reference and must outlive the server's work.
void DemoServer::ProjectRoutes(httplib::Server& s, DemoStore& store) {
  using namespace routes;
  const auto account = AccountLookup(store);

  // --- Cloud projects ---
  s.Get(R"(/api/v2/projects/list/([^/]+)/([A-Z_]+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    // When the lookup finds no account the handler returns without touching `res`, leaving the
    // answer to the lookup. The other handlers that use `account` follow the same pattern.
    const auto a = account(req, res);
    if (!a) return;
    Json list = Json::array();
    // Only the exact text "true" leaves the project data out; a missing or different value sends
    // it.
    for (const StoredProject& p : store.Projects(a->id)) list.push_back(ProjectReply(p, req.get_param_value("isEmptyData") != "true"));
    Reply(res, 200, list);
  });
  s.Get(R"(/api/v2/projects/templates/list/([^/]+))", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  // The public projects of all users, a page (from 1; 0 reads as 1) of kPublicPerPage at a time;
  // the number of pages for `count` a page (kPublicPerPage when it is no number from 1 to 100).
  s.Get("/api/v2/projects/public/list", [&store](const httplib::Request& req, httplib::Response& res) {
    const std::vector<StoredProject> all = store.PublicProjects();
    // Pages count from 1, and the lower bound of 1 keeps (page - 1) from wrapping around in the
    // unsigned type.
    const std::size_t page = static_cast<std::size_t>(std::max(1, PublicNumber(req, "page", 1, 1000000)));
    Json list = Json::array();
    // Page 2 covers the indexes 6 to 11; with 8 projects it holds 6 and 7, and page 3 is an empty
    // array.
    for (std::size_t i = (page - 1) * kPublicPerPage; i < all.size() && i < page * kPublicPerPage; ++i)
      list.push_back(ProjectReply(all[i], false));
    Reply(res, 200, list);
  });
  s.Get("/api/v2/projects/public/pages", [&store](const httplib::Request& req, httplib::Response& res) {
    const std::size_t perPage = static_cast<std::size_t>(PublicNumber(req, "count", kPublicPerPage, 100));
    const std::size_t count = store.PublicProjects().size();
    // Division rounded up: 13 projects at 6 a page give (13 + 5) / 6 = 3, and no projects give 0.
    res.set_content(std::to_string((count + perPage - 1) / perPage), "text/plain");
  });
  s.Get(R"(/api/v2/projects/by/reference/([^/]+))", [&store](const httplib::Request& req, httplib::Response& res) {
    // No account is looked up here: the reference in the path selects the project.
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
    // The comparison is exact, capital letter included; any other value, or none, closes the link.
    const bool share = req.get_param_value("reference") == "True";
    const auto p = store.ShareProject(a->id, IdOf(req.matches[1]), share);
    if (!p) return Refuse(res, 404, "Проект не найден");
    // The answer is the new reference as a JSON text, or "killed" once the link is closed.
    Reply(res, 200, Json(share ? p->accessLink : std::string("killed")));
  }));
  s.Get(R"(/api/v2/projects/([^/]+)/(\d+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    // The id is the second group; the first path segment may be any text and is not read.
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
    // The owner comes from the token's account, not from the posted fields.
    p.userId = a->id;
    // An id that is missing or not an integer is passed over, and p.id keeps its default.
    if (const auto id = meta.find("id"); id != meta.end() && id->is_number_integer()) p.id = id->get<std::int64_t>();
    p.name = TextOf(meta, "name");
    if (p.name.empty()) return Refuse(res, 400, "the project has no name");
    // A "company" form field wins over the one in the metadata, even when it is empty.
    p.company = req.has_param("company") ? req.get_param_value("company") : TextOf(meta, "company");
    p.format = TextOf(meta, "format");
    if (p.format.empty()) p.format = "json";
    p.data = req.get_param_value("data");
    p.icon = TextOf(meta, "icon_data");
    p.isPublic = FlagOf(meta, "is_public");
    p.isTemplate = FlagOf(meta, "is_template");
    p.isVr = FlagOf(meta, "is_vr");
    p.isStatic = FlagOf(meta, "is_static");
    // The answer describes the project as the store returned it, without sending the data back.
    Reply(res, 200, ProjectReply(store.SaveProject(std::move(p)), false));
  }));
  s.Delete(R"(/api/v2/projects/([^/]+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    // The path segment is handed on as text, without IdOf, since this pattern accepts more than
    // digits.
    if (!store.DeleteProject(a->id, req.matches[1])) return Refuse(res, 404, "Проект не найден");
    Reply(res, 200, Json{{"message", "Проект удалён"}});
  });
}

}  // namespace demo_server

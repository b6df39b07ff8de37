// The demo server's cloud projects: the user's list, the public ones, a shared link, the icon, a
// project saved, shared and deleted.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server {

namespace routes {
namespace {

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

void DemoServer::ProjectRoutes(httplib::Server& s, DemoStore& store) {
  using namespace routes;
  const auto account = AccountLookup(store);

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
    const bool share = req.get_param_value("reference") == "True";
    const auto p = store.ShareProject(a->id, IdOf(req.matches[1]), share);
    if (!p) return Refuse(res, 404, "Проект не найден");
    // The answer is the new reference as a JSON text, or "killed" once the link is closed.
    Reply(res, 200, Json(share ? p->accessLink : std::string("killed")));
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
}

}  // namespace demo_server

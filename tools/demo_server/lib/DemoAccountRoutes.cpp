// The demo server's accounts: registration, login, tokens, the profile and balance; the user's cloud
// textures (none).
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "tools/demo_server/lib/DemoServer.h"
#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"
#include "tools/demo_server/lib/EstimateDocuments.h"

namespace demo_server {

namespace fs = std::filesystem;
using namespace routes;

void DemoServer::AccountRoutes(httplib::Server& s, DemoStore& store) {
  const auto account = AccountLookup(store);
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
}

}  // namespace demo_server

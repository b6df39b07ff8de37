// The demo server's accounts: register, log in, the token, log out, the profile and the balance, and
// the user's cloud textures (the demo has none).
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server {

namespace routes {
namespace {

// The token is a parameter because its origin differs: login issues a new one, while the token
// route repeats the one the request carried.
Json UserReply(const Account& a, const std::string& token) {
  return Json{{"id", a.id},
              {"name", a.name},
              {"email", a.email},
              {"access_token", token},
              {"is_admin", 0},
              {"is_activated", 1},
              {"profile_settings", {{"is_render_complete_send", 0}, {"is_panorama_complete_send", 0}}}};
}

}  // namespace
}  // namespace routes

// The handlers keep a reference to `store` and run long after this method returns, so the store
// must outlive the server's last request. httplib tries handlers in the order they were
// registered, and ContentRoutes has a GET for any path; the GET routes here must therefore be
// registered before it.
void DemoServer::AccountRoutes(httplib::Server& s, DemoStore& store) {
  using namespace routes;
  // Copied into each handler that needs a logged-in user. When it yields no account, those
  // handlers add nothing to the response themselves.
  const auto account = AccountLookup(store);

  // --- Accounts ---
  s.Post("/api/v2/auth/register", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    const std::string email = req.get_param_value("email"), password = req.get_param_value("password");
    std::string name = req.get_param_value("name");
    if (name.empty()) name = req.get_param_value("login");
    std::string field, error;
    // The field named by Register becomes the key of the reply, so a client can put the message
    // beside the right input: a refused "email" gives {"email": message}.
    if (!store.Register(email, name, password, field, error)) return Reply(res, 422, Json{{field, error}});
    Reply(res, 200, Json{{"message", "Регистрация выполнена"}, {"user", {{"name", name}, {"email", email}}}});
  }));
  s.Post("/api/v2/auth/login", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    const std::optional<Account> a = store.Login(req.get_param_value("email"), req.get_param_value("password"));
    // An unknown address and a wrong password get the same answer.
    if (!a) return Refuse(res, 401, "Неверная почта или пароль");
    Reply(res, 200, UserReply(*a, store.IssueToken(a->id)));
  }));
  s.Post("/api/v2/auth/token", FormHandler(options_.maxBody, [account](const httplib::Request& req, httplib::Response& res) {
    if (const auto a = account(req, res)) Reply(res, 200, UserReply(*a, BearerOf(req)));
  }));
  s.Post("/api/v2/auth/logout", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    // No account is looked up first, and the reply is the same whether or not the token was known.
    store.RevokeToken(BearerOf(req));
    Reply(res, 200, Json{{"message", "Выход выполнен"}});
  }));
  // One handler serves both methods below; only the POST goes through FormHandler with its body
  // limit.
  const auto profile = [account](const httplib::Request& req, httplib::Response& res) {
    if (const auto a = account(req, res))
      Reply(res, 200, Json{{"name", a->name}, {"email", a->email}, {"role", 0}, {"icon", ""}, {"phone", ""},
                           {"address", ""}, {"description", ""}, {"site", ""}, {"company", "Демо-фабрика"},
                           {"company_site", ""}, {"points", a->points}, {"bonus_points", a->bonusPoints}});
  };
  s.Post("/api/v2/auth/profile", FormHandler(options_.maxBody, profile));
  s.Get("/api/v2/auth/profile", profile);
  const auto balance = [account](const httplib::Request& req, httplib::Response& res) {
    // The balance is the sum of both kinds of points: 100 and 50 give 150.
    if (const auto a = account(req, res))
      Reply(res, 200, Json{{"points", a->points}, {"bonus_points", a->bonusPoints}, {"balance", a->points + a->bonusPoints}});
  };
  s.Get("/api/v2/balance", balance);
  s.Post("/api/v2/balance", FormHandler(options_.maxBody, balance));
  // The user's cloud textures and texture catalogs: the demo has none.
  s.Get("/api/textures", [](const httplib::Request&, httplib::Response& res) { Reply(res, 200, Json::array()); });
  // The open end of the pattern also takes longer paths, such as /api/v2/personal_textures/5.
  s.Get(R"(/api/v2/personal_textures.*)", [](const httplib::Request&, httplib::Response& res) { Reply(res, 200, Json::array()); });
}

}  // namespace demo_server

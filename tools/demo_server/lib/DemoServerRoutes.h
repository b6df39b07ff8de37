#pragma once
// What the demo server's services share (DemoServer registers each service's routes from its own
// Demo<Service>Routes.cpp): the JSON answers and refusals, the bearer token and the account it
// names, form bodies read past the library's own cap, the numbers and fields of a request, content
// files read and answered, and the companies root of a served tree.

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server::routes {

using Json = nlohmann::json;

inline constexpr const char* kJson = "application/json";
inline constexpr const char* kPdf = "application/pdf";
inline constexpr const char* kXlsx = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// A file of the tree below `root` (canonical) read as a request for it is answered: a link out of
// the tree, anything but a regular file (a FIFO never waits for a writer) or a file over the
// size cap gives nothing.
std::optional<std::string> ReadWhole(const std::filesystem::path& root, const std::filesystem::path& file);
// A file of the content tree answered with its type and date, or the refusal.
void ServeFile(httplib::Response& res, const std::filesystem::path& root, const std::string& path);
// The companies root of a served tree: its "Companies" folder when the whole demo content is
// served, else the tree itself (canonical, as the tree is).
std::filesystem::path CompaniesRootOf(const std::filesystem::path& content);
// The request path, below the companies root, of `relative` in the root's resources folder: the
// folder its server configuration names when that is one plain folder name, else the demo
// factory's.
std::string CompanyResourcePath(const std::filesystem::path& companiesRoot, const std::string& relative);

void Reply(httplib::Response& res, int status, const Json& body);
void Refuse(httplib::Response& res, int status, const std::string& reason);
std::string BearerOf(const httplib::Request& req);
std::int64_t IdOf(const std::string& text);
// A text field of a JSON object, or empty.
std::string TextOf(const Json& object, const char* key);
bool FlagOf(const Json& object, const char* key);

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
// A POST or PUT handler of form fields. cpp-httplib refuses a URL-encoded body of more than 8 KB
// before routing (a limit fixed when the library is built), far under a saved project or an
// estimate of many rows, so the body is read here (the server's payload cap still applies: over it
// the answer is 413) and its fields decoded into a copy of the request.
httplib::Server::HandlerWithContentReader FormHandler(std::size_t maxBody, Handler handler);

// The account of the request's bearer token, or a 401 answer.
inline auto AccountLookup(DemoStore& store) {
  return [&store](const httplib::Request& req, httplib::Response& res) -> std::optional<Account> {
    std::optional<Account> a = store.AccountOfToken(BearerOf(req));
    if (!a) Refuse(res, 401, "Требуется вход в аккаунт");
    return a;
  };
}

}  // namespace demo_server::routes

/*
 * Reads content files, builds JSON answers and takes requests apart for the route handlers. File
 * reads go through AnswerContentFile, which is given a root and a request path: ReadWhole turns a
 * disk path into such a path and drops the reason of a refusal, while ServeFile passes status and
 * reason on through Refuse and Reply. The request helpers turn malformed input into a neutral
 * value (empty text, 0 or false) instead of an error, so callers test for that value.
 */
#include "tools/demo_server/lib/DemoServerRoutes.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

#include "tools/demo_server/lib/DemoServer.h"

namespace demo_server::routes {

namespace fs = std::filesystem;

std::optional<std::string> ReadWhole(const fs::path& root, const fs::path& file) {
  if (root.empty()) return std::nullopt;
  // Purely textual, no disk access: under /srv/c the file /srv/c/Configs/Shops.json becomes
  // Configs/Shops.json and is asked for as "/Configs/Shops.json", while /srv/x becomes ../x and is
  // refused.
  const fs::path relative = file.lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  ContentAnswer answer = AnswerContentFile(root, "/" + relative.generic_string());
  if (answer.status != 200) return std::nullopt;
  return std::move(answer.body);
}

void ServeFile(httplib::Response& res, const fs::path& root, const std::string& path) {
  ContentAnswer answer = AnswerContentFile(root, path);
  if (answer.status != 200) return Refuse(res, answer.status, answer.reason);
  res.set_header("Last-Modified", answer.lastModified);
  res.set_header("Cache-Control", "no-cache");
  res.set_content(std::move(answer.body), answer.type);
}

fs::path CompaniesRootOf(const fs::path& content) {
  std::error_code ec;
  if (!fs::is_directory(content / "Companies", ec)) return content;
  // Resolved again because "Companies" may itself be a link, and ReadWhole expects a canonical
  // root.
  const fs::path root = fs::canonical(content / "Companies", ec);
  return ec ? content : root;
}

std::string CompanyResourcePath(const fs::path& companiesRoot, const std::string& relative) {
  std::string folder = "DirazuvudOzezavo";
  if (const auto text = ReadWhole(companiesRoot, companiesRoot / "CatalogsJson" / "ServerConfig.json")) {
    // With exceptions off, broken JSON gives a discarded value; is_object() is false for it, so
    // the default folder stays.
    const Json config = Json::parse(*text, nullptr, false);
    if (config.is_object() && config.contains("resourcesFolderAddress") && config["resourcesFolderAddress"].is_string()) {
      const std::string named = config["resourcesFolderAddress"].get<std::string>();
      if (!named.empty() && named != "." && named != ".." && named.find_first_of("/\\") == std::string::npos) folder = named;
    }
  }
  return "/" + folder + "/" + relative;
}

void Reply(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  // By default dump throws on text that is not valid UTF-8; the replace handler puts U+FFFD there
  // instead.
  res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), kJson);
}

void Refuse(httplib::Response& res, int status, const std::string& reason) { Reply(res, status, Json{{"message", reason}}); }

std::string BearerOf(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  return header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : std::string();
}

// The whole text must be a number: "42" gives 42, while "42x", " 42" and a value past 64 bits give
// 0. Callers cannot tell these from the text "0".
std::int64_t IdOf(const std::string& text) {
  std::int64_t id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

std::string TextOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
bool FlagOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  return it->is_number() && it->get<double>() != 0;
}

httplib::Server::HandlerWithContentReader FormHandler(std::size_t maxBody, Handler handler) {
  return [maxBody, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                 const httplib::ContentReader& reader) {
    httplib::Request form = req;
    form.body.clear();
    const bool whole = reader([&form, maxBody](const char* data, std::size_t length) {
      // Tested before appending, so the buffer never passes maxBody; returning false stops the
      // reader and makes `whole` false.
      if (form.body.size() + length > maxBody) return false;
      form.body.append(data, length);
      return true;
    });
    if (!whole || form.body.size() > maxBody) {
      // Over the cap (or cut off): nothing of it is used.
      Refuse(res, 413, "the request is larger than the server takes");
      return;
    }
    // A prefix test, so a "; charset=UTF-8" after the type still matches. Any other type reaches
    // the handler with its raw body and no fields decoded from it.
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
      std::size_t start = 0;
      while (start < form.body.size()) {
        // min turns "not found" into the body's end, so the last pair needs no '&': "a=1&&b" gives
        // a=1, skips the empty pair and gives b an empty value.
        const std::size_t end = std::min(form.body.find('&', start), form.body.size());
        const std::string pair = form.body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        // Decoded only after the split, so an escaped %26 or %3D inside a value is not taken for a
        // separator.
        form.params.emplace(httplib::detail::decode_url(pair.substr(0, eq), true),
                            eq == std::string::npos ? std::string() : httplib::detail::decode_url(pair.substr(eq + 1), true));
      }
    }
    handler(form, res);
  };
}

}  // namespace demo_server::routes

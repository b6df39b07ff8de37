#include "tools/demo_server/lib/DemoServerRoutes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <utility>

#include "tools/demo_server/lib/DemoServer.h"

namespace demo_server::routes {

namespace fs = std::filesystem;

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

fs::path CompaniesRootOf(const fs::path& content) {
  std::error_code ec;
  if (!fs::is_directory(content / "Companies", ec)) return content;
  const fs::path root = fs::canonical(content / "Companies", ec);
  return ec ? content : root;
}

std::string CompanyResourcePath(const fs::path& companiesRoot, const std::string& relative) {
  std::string folder = "DirazuvudOzezavo";
  if (const auto text = ReadWhole(companiesRoot / "CatalogsJson" / "ServerConfig.json")) {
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
  res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), kJson);
}

std::string StoredPng(int width, int height, const std::function<void(int x, int y, unsigned char* rgb)>& pixel) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  auto crc = [](const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
  };
  auto be32 = [](std::uint32_t v) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
    return out;
  };
  auto chunk = [&](const char* type, const std::string& data) {
    const std::string body = std::string(type, 4) + data;
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc(body));
  };
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) {
      unsigned char rgb[3];
      pixel(x, y, rgb);
      raw.append(reinterpret_cast<const char*>(rgb), 3);
    }
  }
  std::string zlib("\x78\x01", 2);
  for (std::size_t at = 0; at < raw.size() || at == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    zlib += static_cast<char>(last ? 1 : 0);
    zlib += static_cast<char>(n & 0xFF);
    zlib += static_cast<char>(n >> 8);
    zlib += static_cast<char>(~n & 0xFF);
    zlib += static_cast<char>((~n >> 8) & 0xFF);
    zlib.append(raw, at, n);
    at += n;
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  zlib += be32((b << 16) | a);
  const std::string header = be32(static_cast<std::uint32_t>(width)) + be32(static_cast<std::uint32_t>(height)) +
                             std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", "");
}

void Refuse(httplib::Response& res, int status, const std::string& reason) { Reply(res, status, Json{{"message", reason}}); }

std::string BearerOf(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  return header.rfind(kBearer, 0) == 0 ? header.substr(kBearer.size()) : std::string();
}

Json UserReply(const Account& a, const std::string& token) {
  return Json{{"id", a.id},
              {"name", a.name},
              {"email", a.email},
              {"access_token", token},
              {"is_admin", 0},
              {"is_activated", 1},
              {"profile_settings", {{"is_render_complete_send", 0}, {"is_panorama_complete_send", 0}}}};
}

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

Json OrderReply(const StoredOrder& o) {
  const Json project = Json::parse(o.projectJson, nullptr, false);
  return Json{{"id", o.id},
              {"user_id", o.userId},
              {"order_number", o.orderNumber},
              {"company", o.company},
              {"project_json", o.projectJson.empty() || project.is_discarded() ? Json(nullptr) : Json(o.projectJson)},
              {"order_json", o.orderJson},
              {"order_info", o.orderInfo},
              {"creation_date", o.createdAt},
              {"extension", o.extension.empty() ? Json(nullptr) : Json(o.extension)},
              {"is_send", o.isSend}};
}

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
      if (form.body.size() + length > maxBody) return false;
      form.body.append(data, length);
      return true;
    });
    if (!whole || form.body.size() > maxBody) {
      // Over the cap (or cut off): nothing of it is used.
      Refuse(res, 413, "the request is larger than the server takes");
      return;
    }
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
      std::size_t start = 0;
      while (start < form.body.size()) {
        const std::size_t end = std::min(form.body.find('&', start), form.body.size());
        const std::string pair = form.body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        form.params.emplace(httplib::detail::decode_url(pair.substr(0, eq), true),
                            eq == std::string::npos ? std::string() : httplib::detail::decode_url(pair.substr(eq + 1), true));
      }
    }
    handler(form, res);
  };
}

void ServeFile(httplib::Response& res, const std::filesystem::path& root, const std::string& path) {
  ContentAnswer answer = AnswerContentFile(root, path);
  if (answer.status != 200) return Refuse(res, answer.status, answer.reason);
  res.set_header("Last-Modified", answer.lastModified);
  res.set_header("Cache-Control", "no-cache");
  res.set_content(std::move(answer.body), answer.type);
}

}  // namespace demo_server::routes

#pragma once
// EstimateExportServer: the estimate server on loopback (plain HTTP). It answers each short
// estimate it is sent with a document of the rows it got, one "name;price" line each, after a head
// of its format ("%PDF-1.4" for "pdf", "xlsx" otherwise), so that a stored export can be read back
// row by row. Address() is what the program's estimate server address is set to.

#include <algorithm>
#include <cmath>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tests/support/LocalHttpServer.h"

namespace testing_support {

class EstimateExportServer {
 public:
  static constexpr const char* kPdfHead = "%PDF-1.4\n";
  static constexpr const char* kExcelHead = "xlsx\n";

  EstimateExportServer() {
    server_.Routes().Post("/est/api/v2/short_estimation", [](const httplib::Request& req, httplib::Response& res) {
      std::string data, format;
      std::size_t start = 0;
      const std::string& body = req.body;
      while (start < body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        const std::string key = httplib::detail::decode_url(pair.substr(0, eq), true);
        const std::string value = eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
        if (key == "data") data = value;
        if (key == "format") format = value;
        start = end + 1;
      }
      std::string document = format == "pdf" ? kPdfHead : kExcelHead;
      const nlohmann::json sent = nlohmann::json::parse(data, nullptr, false);
      if (sent.is_object() && sent.contains("order"))
        for (const auto& line : sent["order"])
          document += line.value("name", std::string()) + ";" + std::to_string(std::lround(line.value("price", 0.0))) + "\n";
      res.set_content(document, format == "pdf" ? "application/pdf" : "application/vnd.ms-excel");
    });
    server_.Start();
  }
  EstimateExportServer(const EstimateExportServer&) = delete;
  EstimateExportServer& operator=(const EstimateExportServer&) = delete;

  // The estimate server address the program takes (its API paths go under it).
  std::string Address() const { return server_.HttpUrl() + "/est/"; }
  // The short estimates posted so far.
  int Requests() const {
    int n = 0;
    for (const auto& r : server_.Requests()) n += r.path == "/est/api/v2/short_estimation";
    return n;
  }

 private:
  LocalHttpServer server_;
};

}  // namespace testing_support

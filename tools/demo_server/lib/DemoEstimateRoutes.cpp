// The demo server's prices and estimates: the company's price API, the estimate server's PDF and
// workbook documents, a factory's estimate export, and the tables' form endpoint.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"
#include "tools/demo_server/lib/EstimateDocuments.h"

namespace demo_server {

void DemoServer::EstimateRoutes(httplib::Server& s, DemoStore&) {
  using namespace routes;
  namespace fs = std::filesystem;
  // --- The company's price API ---
  s.Get(R"(/api/v2/companies/([^/]+)/price)", [this](const httplib::Request& req, httplib::Response& res) {
    // With an error code the directory walk does not throw: a missing folder ends the loop at
    // once, `sheet` stays empty and the answer is 404.
    std::error_code ec;
    fs::path sheet;
    // Directory order is unspecified, so the smallest path is taken to keep the choice stable:
    // b.json met before a.json still gives a.json.
    for (fs::directory_iterator it(options_.content / "Prices", ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".json" && (sheet.empty() || it->path() < sheet)) sheet = it->path();
    if (sheet.empty()) return Refuse(res, 404, "the demo company has no price");
    // For a.json the router name is "a" and the download path ends in /Prices/a.json, a file of
    // the content tree that ContentRoutes serves. The price key merely repeats the company segment
    // of the request path.
    Reply(res, 200, Json{{"name", "Демо-фабрика"},
                         {"router_name", sheet.stem().string()},
                         {"price_key", req.matches[1].str()},
                         {"download_path", Url() + "/Prices/" + sheet.filename().string()}});
  });

  // --- The estimate server ---
  const auto estimate = [this](const httplib::Request& req, httplib::Response& res) {
    // A missing field reads as an empty string and is refused like any other unknown format.
    const std::string format = req.get_param_value("format");
    if (format != "pdf" && format != "excel") return Refuse(res, 400, "\"format\" must be \"pdf\" or \"excel\"");
    std::string error;
    const std::optional<Estimate> parsed = ParseEstimate(req.get_param_value("data"), error);
    if (!parsed) return Refuse(res, 400, "the estimate cannot be read: " + error);
    std::string document;
    if (format == "pdf") {
      // Only PDF needs the font; without one, workbooks are still made.
      if (font_.empty()) return Refuse(res, 503, "the server has no Cyrillic font for PDF");
      document = EstimatePdf(*parsed, font_, error);
    } else {
      document = EstimateXlsx(*parsed, options_.data / "scratch", error);
    }
    // An empty document is the sign of failure, and `error` then goes out as the reason. A new
    // document maker must keep to this.
    if (document.empty()) return Refuse(res, 500, error);
    res.set_content(std::move(document), format == "pdf" ? kPdf : kXlsx);
  };
  // Both addresses share one handler, so the short estimate and the full one give the same
  // document for the same data.
  s.Post("/est/api/v2/short_estimation", FormHandler(options_.maxBody, estimate));
  s.Post("/est/api/v2/estimation", FormHandler(options_.maxBody, estimate));
  // A factory's estimate export («Выгрузка сметы»): the table its exporter laid out, as a workbook.
  s.Post("/api/v2/export/shop/xlsx", FormHandler(options_.maxBody, [this](const httplib::Request& req, httplib::Response& res) {
    std::string error;
    const std::optional<ExportTable> table = ParseExportTable(req.get_param_value("data"), error);
    if (!table) return Refuse(res, 400, "the table cannot be read: " + error);
    std::string workbook = ExportTableXlsx(*table, options_.data / "scratch", error);
    if (workbook.empty()) return Refuse(res, 500, error);
    res.set_content(std::move(workbook), kXlsx);
  }));

  // The form endpoint of the tables (the estimate window's tables, the smart-home plan tables and
  // equipment): the document of the field "JSON" as the PDF or workbook its "estimateType" names.
  s.Post(R"(/est/+Estimation/Estimation\.php)", FormHandler(options_.maxBody, [this](const httplib::Request& req,
                                                                                    httplib::Response& res) {
    const std::string type = req.get_param_value("estimateType");
    const std::size_t bar = type.find('_');
    // The kind is all that follows the first underscore: "Table_Pdf" gives "Pdf", but
    // "My_Table_Pdf" gives "Table_Pdf" and is refused, as is a type with no underscore. Case
    // matters, and the spelling differs from the "pdf" and "excel" of the estimate routes above.
    const std::string kind = bar == std::string::npos ? std::string() : type.substr(bar + 1);
    if (kind != "Pdf" && kind != "Excel") return Refuse(res, 400, "\"estimateType\" names no PDF or Excel document");
    std::string error;
    const std::optional<std::vector<TitledTable>> tables = ParseEstimateTables(req.get_param_value("JSON"), error);
    if (!tables) return Refuse(res, 400, "the estimate cannot be read: " + error);
    std::string document;
    if (kind == "Pdf") {
      if (font_.empty()) return Refuse(res, 503, "the server has no Cyrillic font for PDF");
      document = TablesPdf(*tables, font_, error);
    } else {
      // The workbook writer takes a single table, so the titled tables are first joined into one;
      // the PDF writer takes the list as it is.
      document = ExportTableXlsx(StackedTables(*tables), options_.data / "scratch", error);
    }
    if (document.empty()) return Refuse(res, 500, error);
    res.set_content(std::move(document), kind == "Pdf" ? kPdf : kXlsx);
  }));
}

}  // namespace demo_server

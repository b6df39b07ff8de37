// The older Nrx generations as a person reaches them in the program's window, the test server
// serving the demo content's companies root as content and resources: for each of «Демо Nrx 2»,
// «Демо Nrx 1», «Демо Nrx 1 (словарь)» and «Демо Nrx обновлённый» (and «Демо Nrx» beside them),
// the company chosen and confirmed, «Цены» and «Список цен» show the compiled dictionary and take
// the markup 10, the lower cabinet «Шкаф нижний 600» placed in the room, and «Смета» shows the
// price that generation's rules give from the builder's list. The dictionary reader takes no
// text: its list comes as the manager's cached envelope, left in the data folder beforehand.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::optional<std::string> OlderNrxRead(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file of the served tree a request path names (segments joined, none "." or ".."), or empty.
fs::path OlderNrxContentFile(const fs::path& root, const std::string& path) {
  fs::path file = root;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return {};
    if (!segment.empty()) file /= fs::u8path(segment);
    start = end + 1;
  }
  return file;
}

// The shown box with exactly this text, or null.
const person::UiBox* OlderNrxShown(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox& box : boxes.boxes)
    if (box.IsText() && box.text == text && !box.Seen().Empty()) return &box;
  return nullptr;
}

// The company on the start panel, scrolled to when the list is longer than the panel.
bool OlderNrxChooseCompany(person::PersonSession& session, const std::string& company) {
  for (int tries = 0; tries < 30; ++tries) {
    const person::UiBoxes boxes = session.Boxes();
    if (const person::UiBox* box = OlderNrxShown(boxes, company)) {
      session.Click(box->Seen().CenterX(), box->Seen().CenterY());
      session.WaitFrames(10);
      return true;
    }
    const person::UiBox* any = nullptr;
    for (const person::UiBox& box : boxes.boxes)
      if (box.IsText() && box.text.rfind("Демо ", 0) == 0 && !box.Seen().Empty()) any = &box;
    if (!any) {
      session.WaitFrames(10);
      continue;
    }
    session.Scroll(any->Seen().CenterX(), any->Seen().CenterY(), 3);
    session.WaitFrames(10);
  }
  return false;
}

struct OlderNrxCompany {
  const char* company;
  const char* catalog;
  const char* router;
  const char* listRow;  // a key of the compiled dictionary the price list's window shows
  const char* price;    // the lower cabinet with markup 10, as «Смета» shows it
};

// The case by its router in test names and messages.
void PrintTo(const OlderNrxCompany& c, std::ostream* os) { *os << c.router; }

class NrxOlderGenerationsPersonTest : public ::testing::TestWithParam<OlderNrxCompany> {};

TEST_P(NrxOlderGenerationsPersonTest, TheChosenGenerationPricesTheLowerCabinetInTheEstimate) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const OlderNrxCompany& c = GetParam();
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  const fs::path root = built / "Companies";

  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [&](const httplib::Request&, httplib::Response& res) {
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    if (const auto text = OlderNrxRead(root / "CatalogsJson" / "ServerConfig.json"))
      config = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!config.is_object()) config = nlohmann::ordered_json::object();
    const std::string url = server.HttpUrl();
    config["mainServerAddress"] = url;
    config["resourcessSeverAddress"] = url;
    config["apiServerPath"] = url;
    res.set_content(config.dump(), "application/json");
  });
  server.Routes().Get(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    const fs::path file = OlderNrxContentFile(root, req.path);
    std::error_code ec;
    const std::optional<std::string> bytes =
        !file.empty() && fs::is_regular_file(file, ec) ? OlderNrxRead(file) : std::nullopt;
    if (!bytes) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    res.set_content(*bytes, file.extension() == ".json" ? "application/json" : "application/octet-stream");
  });
  server.Start();

  testing_support::TempDir data;
  if (std::string(c.router) == "Nrx1DictDemoRouter") {
    // The dictionary reader's list as an earlier start left it in the price cache.
    const std::optional<std::string> packed = OlderNrxRead(root / "Prices" / "Nrx1DictDemoRouter.json");
    ASSERT_TRUE(packed);
    std::ofstream(data.Path() / "JsonPricesNrx1DictDemoRouter.json", std::ios::binary) << *packed;
  }
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.dataDir = data.Path();
  options.args = {"--content", server.HttpUrl(), "--trust-ca", server.CaFile().string()};
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = std::string(c.router);

  // The company chosen and confirmed.
  ASSERT_TRUE(session.WaitForText("Демо Nrx", 120s)) << session.Log();
  ASSERT_TRUE(OlderNrxChooseCompany(session, c.company)) << c.company;
  session.Screenshot(session.WorkDir() / (shot + "-companies.png"));
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  ASSERT_TRUE(session.WaitForText(c.catalog, 90s)) << session.Log();
  session.WaitFrames(30);

  // The lower cabinet placed in the middle of the room, then the list and its markup.
  ASSERT_TRUE(session.ClickText(c.catalog)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Шкаф нижний 600", 30s));
  ASSERT_TRUE(session.ClickText("Шкаф нижний 600"));
  session.WaitFrames(30);
  const person::Box window = session.Window();
  session.Click(window.w / 2, window.h / 2 + 60);
  session.WaitFrames(60);
  session.Key("Escape");
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / (shot + "-placed.png"));

  // «Цены», «Список цен»: the compiled dictionary; the markup 10 typed in its field.
  ASSERT_TRUE(session.WaitForText("Цены", 60s));
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Список цен"));
  ASSERT_TRUE(session.WaitForText(c.listRow, 30s)) << "the compiled dictionary\n" << session.Log();
  {
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* field = nullptr;
    for (const person::UiBox& b : boxes.boxes)
      if (b.name == "Markup" && b.IsControl() && !b.Seen().Empty()) field = &b;
    ASSERT_NE(field, nullptr) << "the markup field";
    session.Click(field->Seen().CenterX(), field->Seen().CenterY());
    session.WaitFrames(3);
    session.Key("ctrl+a");
    session.Key("BackSpace");
    session.Type("10");
    session.Key("Return");
    session.WaitFrames(20);
  }
  session.Screenshot(session.WorkDir() / (shot + "-prices.png"));
  {
    // The list's own close button (the rightmost «Закрыть»).
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* close = nullptr;
    for (const person::UiBox& box : boxes.boxes)
      if (box.IsText() && box.text == "Закрыть" && !box.Seen().Empty() && (!close || box.Seen().x > close->Seen().x))
        close = &box;
    ASSERT_NE(close, nullptr);
    session.Click(close->Seen().CenterX(), close->Seen().CenterY());
    session.WaitFrames(10);
  }

  // «Смета»: the cabinet at this generation's price.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  EXPECT_TRUE(session.WaitForText(c.price, 30s)) << c.company << " " << c.price << "\n" << session.Log();
  session.Screenshot(session.WorkDir() / (shot + "-estimate.png"));
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(
    Generations, NrxOlderGenerationsPersonTest,
    ::testing::Values(OlderNrxCompany{"Демо Nrx 2", "Кухни Nrx 2", "Nrx2DemoRouter", "арна шн 600", "5720"},
                      OlderNrxCompany{"Демо Nrx 1", "Кухни Nrx 1", "Nrx1DemoRouter", "кухня арна 2,0", "5000"},
                      OlderNrxCompany{"Демо Nrx 1 (словарь)", "Кухни Nrx 1 (словарь)", "Nrx1DictDemoRouter",
                                      "столешница 26", "5280"},
                      OlderNrxCompany{"Демо Nrx обновлённый", "Кухни Nrx обновлённые", "NrxUpdatedDemoRouter",
                                      "velbrik wendrick вп 600", "6160"},
                      // The third generation beside them keeps its own price.
                      OlderNrxCompany{"Демо Nrx", "Кухни Nrx", "NrxDemoRouter", "арна шн 600", "5940"}),
    [](const ::testing::TestParamInfo<OlderNrxCompany>& info) { return std::string(info.param.router); });

}  // namespace

// The estimate export through the program itself (its start scene, headless), the test server as
// the estimate server: a piece placed, the estimate window opened, its PDF button pressed: the
// server got the short estimate's form with the piece in its JSON, "Estimate/Смета.pdf" holds the
// answer and the toast names it. A seller name typed on the export settings' seller page is back
// after the program starts again; a failing server shows the error and keeps the stored file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/export/EstimateExportConfig.h"
#include "prices/export/EstimateSellerUi.h"
#include "prices/export/ExportManagers.h"
#include "scene/room/RoomObject.h"
#include "tests/prices/TestFactoryRouter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/app/PricesRoadSupport.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;

constexpr const char* kFolder = "/DirazuvudOzezavo/";
constexpr const char* kPriceCatalogs = R"({"catalogs":[{"name":"Demo","exelRouters":[
  {"router":"DemoRouter","type":"TestFactoryRouter","serverPath":""}]}]})";

// The company: a bedroom catalog, a decor catalog and a group of parts counted for the project.
void ServeCompany(LocalHttpServer& server) {
  server.Routes().set_read_timeout(10, 0);
  server.Routes().set_write_timeout(10, 0);
  const std::string https = "https" + server.HttpUrl().substr(4);
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [https](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"resourcessSeverAddress":")" + https + R"("})", "application/json");
  });
  const std::string configs = std::string(kFolder) + "CatalogsJson/";
  server.Routes().Get(configs + "/MainConfig.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"companyName":"Демо","priceCatalog":{"name":"Demo","exelRouters":[{"factory":["Демо"]}]},
                        "currentCatalogs":{"furnituresCatalogs":[{"name":"Мебель","id":7,"path":"demo.json"}]}})",
                    "application/json");
  });
  server.Routes().Get(configs + "/demo.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"catalogs":[
        {"name":"Мебель для спальни","id":1,"subCatatlogs":[{"name":"Шкафы","id":2,"furnitures":[
          {"name":"Шкаф","id":30,"type":0,"factory":"Демо","price":10}]}]},
        {"name":"Декор","id":3,"subCatatlogs":[{"name":"Вазы","id":4,"furnitures":[
          {"name":"Ваза","id":40,"type":0,"factory":"Демо","price":10}]}]}],
      "defaultAdditionalParts":[{"name":"Ручки","factory":"Демо","useCustomAmount":true,"parts":[{"name":"Ручка"}]}]})",
                    "application/json");
  });
}

class PackedAssets {
 public:
  explicit PackedAssets(const LocalHttpServer& server) {
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    EXPECT_TRUE(engine::WriteFileAtomic(dir_.Path() / "Configs" / "HttpConfig.json",
                                        R"({"serverAddress":")" + server.HttpUrl() + R"(","estimateServerAddress":")" +
                                            server.HttpUrl() + R"(/est/"})"));
    EXPECT_TRUE(engine::WriteFileAtomic(dir_.Path() / "Configs" / "PriceCatalogs.json", kPriceCatalogs));
    engine::Paths::SetStreamingAssetsPath(dir_.Path());
  }
  ~PackedAssets() {
    engine::Paths::SetStreamingAssetsPath({});
    engine::WebRequest::SetExtraTrustedCaFile("");
  }

 private:
  testing_support::TempDir dir_;
};

struct EstimateServer {
  std::mutex mutex;
  std::vector<std::string> bodies;
  int status = 200;
  std::string answer = "%PDF-1.4 road";
  void Serve(LocalHttpServer& server) {
    server.Routes().Post("/est/api/v2/short_estimation", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      bodies.push_back(req.body);
      res.status = status;
      res.set_content(answer, "application/pdf");
    });
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies.size();
  }
  std::string Last() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies.empty() ? std::string() : bodies.back();
  }
  void Answer(int s, std::string body) {
    std::lock_guard<std::mutex> lock(mutex);
    status = s;
    answer = std::move(body);
  }
};

std::vector<std::string> Toasts() {
  std::vector<std::string> texts;
  if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
    for (const auto& t : dialogs->Toasts()) texts.push_back(t.text);
  return texts;
}

TEST(EstimateExportRoad, ThePdfButtonStoresTheServersShortEstimateAndTheSellerNameOutlivesARestart) {
  price_test::TestFactoryRouter::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  EstimateServer estimates;
  server.Start();
  ServeCompany(server);
  estimates.Serve(server);
  PackedAssets assets(server);
  testing_support::TempDir data;
  const std::filesystem::path stored = data.Path() / "Estimate" / "Смета.pdf";
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, Loaded));
    Furniture* wardrobe = FurnitureData::inst()->GetFurnitureWithName("Мебель для спальни", "Шкафы", "Шкаф");
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_NE(Place(program, wardrobe), nullptr);
    program.Frames(30);

    SCOPED_TRACE("the estimate window's PDF button");
    program.Play(Click(*Under("EstimateCanvas", "Смета")));
    auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsShowen());
    engine::SceneObject* pdfButton = Under("EstimateCanvas", "EstimateForm/PDF");
    ASSERT_NE(pdfButton, nullptr);
    program.Play(Click(*pdfButton));
    ASSERT_TRUE(StepUntil(program, [&] { return estimates.Count() >= 1 && std::filesystem::exists(stored); }));
    const auto fields = FormFields(estimates.Last());
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].first, "data");
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"format", "pdf"}));
    const nlohmann::json sent = engine::JsonParse(fields[0].second);
    ASSERT_EQ(sent["order"].size(), 1u) << fields[0].second;
    EXPECT_NE(sent["order"][0]["name"].get<std::string>().find("Шкаф"), std::string::npos);
    EXPECT_EQ(sent["estimateConfiguration"], nlohmann::json::parse(R"({"icons":false,"screenshots":false})"));
    EXPECT_EQ(*engine::ReadFile(stored), "%PDF-1.4 road");
    PDFManager* pdf = PDFManager::Instance();
    ASSERT_NE(pdf, nullptr);
    const std::vector<std::string> toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Файл " + pdf->LastSavedPath() + " сохранен"), toasts.end());
    EXPECT_EQ(std::filesystem::path(pdf->LastSavedPath()), stored);

    SCOPED_TRACE("a failing server: the error alert, the stored file stays");
    estimates.Answer(502, "Bad gateway");
    program.Play(Click(*pdfButton));
    ASSERT_TRUE(StepUntil(program, [&] { return estimates.Count() >= 2 && !Alerts().empty(); }));
    EXPECT_EQ(Alerts().back().rfind("Ошибка|", 0), 0u) << Alerts().back();
    EXPECT_EQ(*engine::ReadFile(stored), "%PDF-1.4 road");
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(2);

    SCOPED_TRACE("the seller page of the export settings");
    program.Play(Click(*Under("EstimateCanvas", "EstimateForm/Настройки экспорта")));
    engine::SceneObject* settings = Under("ExportCanvas", "EstimateExportSettings");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->ActiveInHierarchy());
    program.Play(Click(*Under("ExportCanvas", "EstimateExportSettings/Продавец")));
    engine::SceneObject* nameInput = Under("ExportCanvas", "EstimateExportSettings/SellerPage/Название");
    ASSERT_NE(nameInput, nullptr);
    program.Play(Click(*nameInput) + "text Ромашка\nwait 2\ntap return\nwait 2\n");
    ASSERT_NE(EstimateExportConfig::Instance(), nullptr);
    EXPECT_EQ(EstimateExportConfig::Instance()->sellerInfo.name, "Ромашка");
  }
  SCOPED_TRACE("started again: the page shows the stored name");
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  again.Frames(5);
  ASSERT_NE(EstimateExportConfig::Instance(), nullptr);
  EXPECT_EQ(EstimateExportConfig::Instance()->sellerInfo.name, "Ромашка");
  auto* page = again.World().FindObjectOfType<EstimateSellerInfoUI>(true);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->sellerName.Exists());
  EXPECT_EQ(page->sellerName->GetText(), "Ромашка");
}

}  // namespace

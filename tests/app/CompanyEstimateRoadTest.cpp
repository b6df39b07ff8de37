// The company estimate and the company logo through the program itself (its start scene,
// headless), the test server as the content, API and Excel export server: the company's logo,
// larger than its panel, is shown fitted at the top right (measured on a picture) and a click on it
// opens the company's address; with a test exporter on the price catalog, the order panel's
// "Выгрузка сметы" posts the factory's table of the placed piece and stores the workbook; a failing
// server keeps it. The furniture metadata of the scene names the placed piece with its line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/UtilsFiles.h"
#include "core/utils/UtilsUrls.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/CompanyLogoView.h"
#include "prices/ExelManager.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/export/MetadataManager.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/prices/TestFactoryRouter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;

constexpr const char* kPriceCatalogs = R"({"catalogs":[{"name":"Demo","factoryName":["Мебель"],
  "exelExport":{"object":"DemoExporter","type":"RoadCompanyExporter"},
  "exelRouters":[{"router":"DemoRouter","type":"TestFactoryRouter","serverPath":""}]}]})";

// A factory's exporter as the factory integrations make them: the router's fresh nomenclature of
// the scene, sent as the base sheet.
class RoadCompanyExporter : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static void Register() {
    ExelManager::RegisterExporterType("RoadCompanyExporter", [](engine::SceneObject& o) -> engine::Component* {
      return o.AddComponent<RoadCompanyExporter>();
    });
  }
  void Export() override {
    FindCollaborators();
    ExelManager* prices = exelManager.Get();
    const ExelCatalog* catalog = prices ? prices->CurrentExelCatalog() : nullptr;
    // The catalog's router of the factory (this test's router has no price file, so none is active).
    price_test::TestFactoryRouter* router = nullptr;
    if (catalog)
      for (const ExelCatalog::ExelRouter& entry : catalog->exelRouters)
        if (!router && entry.router.Exists()) router = entry.router->GetComponent<price_test::TestFactoryRouter>();
    if (!router) {
      WriteDataToExcel(ExportLines{});
      return;
    }
    router->ClearExportModulesData();
    if (RoomTestGUI* editor = roomTestGUI.Get()) editor->UpdateModulesPrice();
    WriteDataToExcel(router->ExportModulesData());
  }
  void LoadTemplateExportFileFromServer() override {}
  std::string ConvertPricesToJson(const ExportLines& prices) override { return ConvertPricesToTableJson(prices); }
};

// A plain red picture as PNG Base64, the company icon of the main configuration.
std::string RedLogo(int width, int height) {
  engine::Texture2D image(width, height);
  std::vector<engine::Color> pixels(static_cast<std::size_t>(width) * height, engine::Color(1, 0, 0, 1));
  image.SetPixels(pixels);
  image.Apply();
  return UtilsFiles::ToBase64(image.EncodeToPNG());
}

void ServeCompany(LocalHttpServer& server) {
  ServeCompanyConfigs(server,
                      CompanyMainConfig(R"("companyUrl":"https://company.example/","textureData":")" + RedLogo(400, 120) +
                                        R"(",)"),
                      R"({"catalogs":[
        {"name":"Мебель для спальни","id":1,"subCatatlogs":[{"name":"Шкафы","id":2,"furnitures":[
          {"name":"Шкаф","id":30,"type":0,"factory":"Демо","price":10}]}]}]})");
}

bool IsRed(const engine::Color& c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }

TEST(CompanyEstimateRoad, TheLogoIsFittedAndTheOrderPanelExportsTheCompanyEstimate) {
  price_test::TestFactoryRouter::Register();
  RoadCompanyExporter::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  RecordingEndpoint exports("PK road workbook", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  server.Start();
  ServeCompany(server);
  exports.Serve(server, "/api/v2/export/shop/xlsx");
  PackedAssets assets(server,
                      prices_road::ServerAndApiConfig(server),
                      kPriceCatalogs);
  testing_support::TempDir data;
  std::vector<std::string> opened;
  UtilsUrls::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  program.Frames(10);

  SCOPED_TRACE("the logo, twice as wide as its panel, ends at half its size");
  auto* view = program.World().FindObjectOfType<CompanyLogoView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->companyLogo.Exists());
  ASSERT_NE(view->companyLogo->GetSprite(), nullptr);
  const engine::ui::RectTransform* logoRect = engine::ui::RectTransform::Of(view->companyLogo->GetSceneObject());
  EXPECT_NEAR(logoRect->GetSizeDelta().x, 200.0f, 0.01f);
  EXPECT_NEAR(logoRect->GetSizeDelta().y, 60.0f, 0.01f);
  const engine::Rect logo = logoRect->GetScreenRect();
  const engine::Rect panel = view->panel->GetScreenRect();
  EXPECT_LE(logo.width, panel.width + 0.5f);
  EXPECT_LE(logo.height, panel.height + 0.5f);
  const engine::Texture2D shot = program.Shot(true);
  const auto x0 = static_cast<int>(logo.x) + 4, x1 = static_cast<int>(logo.x + logo.width) - 4;
  EXPECT_TRUE(IsRed(testing_support::MeanColor(shot, x0, static_cast<int>(logo.y) + 4, x1,
                                               static_cast<int>(logo.y + logo.height) - 4)));
  // The panel's strips above and below the fitted logo stay free of it.
  EXPECT_FALSE(IsRed(testing_support::MeanColor(shot, x0, static_cast<int>(panel.y) + 1, x1, static_cast<int>(logo.y) - 1, 2)));
  EXPECT_FALSE(IsRed(testing_support::MeanColor(shot, x0, static_cast<int>(logo.y + logo.height) + 1, x1,
                                                static_cast<int>(panel.y + panel.height) - 1, 2)));

  SCOPED_TRACE("a click on the logo opens the company's address");
  program.Play(Click(view->companyLogo->GetSceneObject()));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://company.example/");

  SCOPED_TRACE("the order panel's export button posts the factory's table");
  ASSERT_NE(PlaceTheWardrobe(program), nullptr);
  program.Play(Click(*Under("PricesCanvas", "Цены")));
  engine::SceneObject* exportButton = Under("PricesCanvas", "OrderPanel/Выгрузка сметы");
  ASSERT_NE(exportButton, nullptr);
  ASSERT_TRUE(exportButton->ActiveInHierarchy()) << "the price catalog has a company exporter";
  program.Play(Click(*exportButton));
  const std::filesystem::path stored = data.Path() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(StepUntil(program, [&] { return exports.Count() >= 1 && std::filesystem::exists(stored); }));
  const auto fields = FormFields(exports.Last());
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].first, "data");
  const nlohmann::json table = engine::JsonParse(fields[0].second);
  ASSERT_EQ(table["rows"].size(), 2u) << fields[0].second;
  EXPECT_EQ(table["rows"][0]["exportModuleCells"][0]["value"], "Код");
  EXPECT_EQ(table["rows"][1]["exportModuleCells"].size(), 6u);
  EXPECT_EQ(*engine::ReadFile(stored), "PK road workbook");
  EXPECT_TRUE(Toasted("Файл " + stored.generic_string() + " сохранен"));

  SCOPED_TRACE("a failing server: the error toast, the workbook stays");
  exports.Answer(500, "<html>down</html>");
  program.Play(Click(*exportButton));
  ASSERT_TRUE(StepUntil(program, [&] { return exports.Count() >= 2 && Toasted("Ошибка выгрузки сметы"); }));
  EXPECT_EQ(*engine::ReadFile(stored), "PK road workbook");

  SCOPED_TRACE("the furniture metadata of the scene");
  auto* meta = program.World().FindObjectOfType<MetadataManager>(true);
  ASSERT_NE(meta, nullptr);
  std::string json;
  const std::vector<FurnitureMetaData> records = meta->GenerateMeta(json);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].meta.title, "Шкаф");
  ASSERT_TRUE(records[0].estimateData.has_value());
  EXPECT_EQ(engine::JsonParse(json)[0]["meta"]["title"], "Шкаф");
  UtilsUrls::urlOpener = nullptr;
}

}  // namespace

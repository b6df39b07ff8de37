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

// This file's own names, apart from the other files compiled in its unit.
namespace app_estimate_export_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;


// The catalog served here must hold the wardrobe that the test places; the same configs stay up
// for both starts of the program.
void ServeCompany(LocalHttpServer& server) { ServeCompanyConfigs(server, CompanyMainConfig(), kBedroomAndDecorCatalog); }

TEST(EstimateExportRoad, ThePdfButtonStoresTheServersShortEstimateAndTheSellerNameOutlivesARestart) {
  price_test::TestFactoryRouter::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  // The body is a short marker, not a real PDF: the test compares the stored bytes with it and
  // does not parse them.
  RecordingEndpoint estimates("%PDF-1.4 road", "application/pdf");
  server.Start();
  ServeCompany(server);
  // The path joins the "/est/" of the configured estimateServerAddress with
  // "api/v2/short_estimation". If the two stop matching, the request misses this endpoint, its
  // count stays at 0 and the wait for the stored file fails.
  estimates.Serve(server, "/est/api/v2/short_estimation");
  PackedAssets assets(server,
                      R"({"serverAddress":")" + server.HttpUrl() + R"(","estimateServerAddress":")" + server.HttpUrl() + R"(/est/"})",
                      kRouterPriceCatalogs);
  // Declared outside the inner block so that one data directory serves both programs; the second
  // start can find the seller name only if the first one left it here.
  testing_support::TempDir data;
  const std::filesystem::path stored = data.Path() / "Estimate" / "Смета.pdf";
  {
    // The block ends this program before the second one is built on the same directory, so the
    // name checked at the end cannot come from objects of the first run.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, Loaded));
    ASSERT_NE(PlaceTheWardrobe(program), nullptr);

    SCOPED_TRACE("the estimate window's PDF button");
    program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
    auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsShowen());
    engine::SceneObject* pdfButton = Under("EstimateCanvas", "EstimateForm/PDF");
    ASSERT_NE(pdfButton, nullptr);
    program.Play(Click(*pdfButton));
    // Both conditions are needed: the server counts the request before the program has received
    // the answer and written the file, so the count alone could end the wait too early.
    ASSERT_TRUE(StepUntil(program, [&] { return estimates.Count() >= 1 && std::filesystem::exists(stored); }));
    // The form is compared in order, "data" first and "format" second, and the size check guards
    // the two index accesses below.
    const auto fields = FormFields(estimates.Last());
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].first, "data");
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"format", "pdf"}));
    const nlohmann::json sent = engine::JsonParse(fields[0].second);
    ASSERT_EQ(sent["order"].size(), 1u) << fields[0].second;
    EXPECT_NE(sent["order"][0]["name"].get<std::string>().find("Шкаф"), std::string::npos);
    // Both sides are parsed JSON, so spacing and the order of the keys do not matter, but an extra
    // key in the configuration would fail the comparison.
    EXPECT_EQ(sent["estimateConfiguration"], nlohmann::json::parse(R"({"icons":false,"screenshots":false})"));
    EXPECT_EQ(*engine::ReadFile(stored), "%PDF-1.4 road");
    PDFManager* pdf = PDFManager::Instance();
    ASSERT_NE(pdf, nullptr);
    const std::vector<std::string> toasts = Toasts();
    // The whole list is searched, since other toasts may stand beside this one.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Файл " + pdf->LastSavedPath() + " сохранен"), toasts.end());
    // Compared as paths rather than strings, so a doubled separator makes no difference.
    EXPECT_EQ(std::filesystem::path(pdf->LastSavedPath()), stored);

    SCOPED_TRACE("a failing server: the error alert, the stored file stays");
    // From here the endpoint answers 502; its count keeps running, which is why the next wait asks
    // for 2 requests and not 1.
    estimates.Answer(502, "Bad gateway");
    program.Play(Click(*pdfButton));
    ASSERT_TRUE(StepUntil(program, [&] { return estimates.Count() >= 2 && !Alerts().empty(); }));
    // rfind with position 0 can match only at the very start, so this is a prefix test: the title
    // must be "Ошибка", and the text after the bar is left free.
    EXPECT_EQ(Alerts().back().rfind("Ошибка|", 0), 0u) << Alerts().back();
    EXPECT_EQ(*engine::ReadFile(stored), "%PDF-1.4 road");
    // The alert is put away before the next clicks, which are aimed at the estimate window beneath
    // it.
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
    // The click focuses the field, the text goes in, and Return ends the edit; the waits give the
    // program frames to pass the value on to the config checked below.
    program.Play(Click(*nameInput) + "text Ромашка\nwait 2\ntap return\nwait 2\n");
    ASSERT_NE(EstimateExportConfig::Instance(), nullptr);
    // This proves the value in memory only; that it was also stored is shown by the second start.
    EXPECT_EQ(EstimateExportConfig::Instance()->sellerInfo.name, "Ромашка");
  }
  SCOPED_TRACE("started again: the page shows the stored name");
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  // A few frames are enough, with no wait for the company's content: the seller's name is expected
  // from the data directory alone.
  again.Frames(5);
  ASSERT_NE(EstimateExportConfig::Instance(), nullptr);
  EXPECT_EQ(EstimateExportConfig::Instance()->sellerInfo.name, "Ромашка");
  // The page has not been opened in this run, so the search includes inactive objects; its field
  // must hold the name before anyone shows it.
  auto* page = again.World().FindObjectOfType<EstimateSellerInfoUI>(true);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->sellerName.Exists());
  EXPECT_EQ(page->sellerName->GetText(), "Ромашка");
}

}  // namespace

}  // namespace app_estimate_export_road_test_file

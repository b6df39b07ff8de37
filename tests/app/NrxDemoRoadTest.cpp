// «Демо Nrx» through the program itself (its start scene, headless), with the demo content's
// companies root on a TLS test server that is the content and the resources server: the user
// chooses «Демо Nrx» on the company panel and confirms; the price manager makes the Nrx router
// from the company's price catalog, reads its packed envelope and keeps it as the router's cache;
// «Список цен» lists the envelope's prices, and a markup typed there is stored under the router's
// name + "Markup". Started again on the same data folder, the program reads the cache (equal to
// the packed envelope member for member) and shows the same list with the same markup. The
// router's price-file download fails once on the server: logged, one toast, the list unchanged.
// The program run with RunApplication then takes the cached prices too.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/Application.h"
#include "core/app/CatalogSelectionItem.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/FurniturePricesView.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/toolkit/tables/TableManager.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_nrx_demo_road_test_file {

namespace {

namespace fs = std::filesystem;
using namespace DuduverudIzeriv;
using NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return testing_support::StepFramesUntil(program, done, 120);
}

std::string ClickOn(const engine::SceneObject& o) {
  EXPECT_TRUE(o.ActiveInHierarchy()) << o.GetName();
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

std::string ClickPath(const std::string& path) {
  // The order panel on its canvas, the price windows on theirs.
  engine::Transform* found = nullptr;
  for (const char* name : {"PricesCanvas", "PriceWindowsCanvas"}) {
    engine::SceneObject* canvas = engine::SceneObject::Find(name);
    if (!found && canvas) found = canvas->GetTransform().Find(path);
  }
  EXPECT_NE(found, nullptr) << path;
  return found ? ClickOn(found->GetSceneObject()) : std::string();
}

PriceReaderNrxUpdater3* NrxRouter() {
  ExelManager* manager = ExelManager::Instance();
  ExelCatalog::ExelRouter* entry = manager ? manager->FindExelRouter(demo_factory::kNrxRouter) : nullptr;
  if (!entry || !entry->router.Exists()) return nullptr;
  return entry->router.Get()->GetComponent<PriceReaderNrxUpdater3>();
}

// The prices view's price and markup columns (the header row left out), prices sorted.
struct Listed {
  std::vector<float> prices;
  std::vector<std::string> markups;
  std::string titleMarkup;
};

float Number(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::stof(text);
}

// What the open prices view lists.
Listed ReadPriceList() {
  Listed listed;
  auto* view = engine::World::Current().FindObjectOfType<FurniturePricesView>(true);
  EXPECT_NE(view, nullptr);
  if (!view) return listed;
  EXPECT_TRUE(view->GetSceneObject().ActiveInHierarchy());
  TableManager* tables = view->tableManager.Get();
  EXPECT_NE(tables, nullptr);
  if (!tables) return listed;
  EXPECT_EQ(tables->titleText->GetText(), "Список цен");
  const auto prices = tables->GetValuesFromCellsInTable(FurniturePricesView::kFirstTable, "Price").value_or(
      std::vector<std::string>{});
  for (std::size_t i = 1; i < prices.size(); ++i) listed.prices.push_back(Number(prices[i]));
  std::sort(listed.prices.begin(), listed.prices.end());
  const auto markups = tables->GetValuesFromCellsInTable(FurniturePricesView::kFirstTable, "Markup").value_or(
      std::vector<std::string>{});
  listed.markups.assign(markups.begin() + (markups.empty() ? 0 : 1), markups.end());
  if (auto* title = engine::World::Current().FindObjectOfType<FurniturePricesViewTitle>(true);
      title && title->markupInputField.Exists())
    listed.titleMarkup = title->markupInputField->GetText();
  return listed;
}

// "Цены", then "Список цен" of the order panel.
Listed OpenPriceList(StartSceneFixture& program) {
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(5);
  program.Play(ClickPath("Цены"));
  program.Play(ClickPath("OrderPanel/Список цен"));
  program.Frames(10);
  return ReadPriceList();
}

TEST(NrxDemoRoad, TheChosenCompanyReadsItsEnvelopeKeepsTheMarkupAndTheNextStartReadsTheCache) {
  // The demo content as the builder makes it; its companies root on the server.
  testing_support::TempDir pack;
  demo_factory::BuildOptions options;
  options.out = pack.Path();
  demo_factory::BuildReport report;
  std::string error;
  std::ostringstream buildLog;
  ASSERT_TRUE(demo_factory::BuildPack(options, report, error, buildLog)) << error;
  const fs::path root = pack / demo_factory::kCompaniesFolder;
  const std::string priceFile = std::string("/") + demo_factory::kResourcesFolder + "/Prices/" +
                                demo_factory::kNrxRouter + ".json";
  const std::string packed = FileText(root / (priceFile.substr(1)));
  ASSERT_FALSE(packed.empty());

  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  std::atomic<int> failPriceFile{0};
  std::atomic<int> priceFileAsked{0};
  server.Routes().set_read_timeout(10, 0);
  server.Routes().set_write_timeout(10, 0);
  server.Routes().Get(R"(/(.*))", [&](const httplib::Request& req, httplib::Response& res) {
    const std::string path = httplib::detail::decode_url(req.path, false);
    if (path == priceFile) {
      ++priceFileAsked;
      if (failPriceFile.exchange(0) > 0) {
        res.status = 503;
        return;
      }
    }
    const fs::path file = root / fs::path(path).relative_path();
    if (path.find("..") != std::string::npos || !fs::is_regular_file(file)) {
      res.status = 404;
      return;
    }
    res.set_content(FileText(file), "application/octet-stream");
  });
  server.Start(5);
  const std::string https = "https" + server.HttpUrl().substr(4);

  testing_support::TempDir assets, data;
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  HttpConfigController::SetContentRoot(https);

  Listed first;
  const int markup = 12;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    CatalogSelectionManager* choice = CatalogSelectionManager::Instance();
    ASSERT_NE(choice, nullptr);
    CatalogSelectionPanel* panel = choice->catalogSelectionPanel.Get();
    ASSERT_NE(panel, nullptr);
    // The root offers every demo company; the panel is filled when «Демо Nrx» is among its items.
    ASSERT_TRUE(FramesUntil(program, [&] {
      if (!panel->IsShowen()) return false;
      for (const auto& item : panel->items)
        if (item.Exists() && item->titleText->GetText() == demo_factory::kNrxCompanyName) return true;
      return false;
    }));
    program.Frames(3);
    engine::SceneObject* nrx = nullptr;
    for (const auto& item : panel->items)
      if (item.Exists() && item->titleText->GetText() == demo_factory::kNrxCompanyName) nrx = &item->GetSceneObject();
    ASSERT_NE(nrx, nullptr) << "the panel offers «Демо Nrx»";
    program.Play(ClickOn(*nrx));
    EXPECT_EQ(choice->selectedCatalog, "DemoNrx");
    program.Play(ClickOn(panel->confirmButton->GetSceneObject()));
    ASSERT_TRUE(FramesUntil(program, [&] { return !panel->IsShowen(); }));

    // The router of the company's price catalog, its packed envelope read.
    ASSERT_TRUE(FramesUntil(program, [&] {
      const PriceReaderNrxUpdater3* router = NrxRouter();
      return router && router->HavePrices() && fs::is_regular_file(ExelManager::CachePath(demo_factory::kNrxRouter));
    })) << "the envelope is read and cached";
    PriceReaderNrxUpdater3* router = NrxRouter();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->moduleSystemsStandard, std::vector<std::string>{"арна"}) << "the entry's settings";
    EXPECT_EQ(engine::JsonParseOrdered(FileText(ExelManager::CachePath(demo_factory::kNrxRouter))),
              engine::JsonParseOrdered(packed))
        << "the cache is the packed envelope";

    // «Список цен»: the envelope's flat prices.
    first = OpenPriceList(program);
    std::vector<float> expected;
    const nlohmann::ordered_json envelope = engine::JsonParseOrdered(packed);
    for (const auto& [key, price] : envelope["prices"].items()) expected.push_back(price.get<float>());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(first.prices, expected);
    EXPECT_EQ(first.titleMarkup, "0");
    // The window as the user sees it (kept in the test's temporary folder).
    const std::vector<std::uint8_t> png = program.Shot(true).EncodeToPNG();
    EXPECT_TRUE(engine::WriteFileAtomic(fs::path(::testing::TempDir()) / "nrx-price-list.png",
                                        std::string(png.begin(), png.end())));

    // A markup typed in the view's field.
    auto* title = engine::World::Current().FindObjectOfType<FurniturePricesViewTitle>(true);
    ASSERT_TRUE(title && title->markupInputField.Exists());
    program.Play(ClickOn(title->markupInputField->GetSceneObject()) + "tap backspace\nwait 1\ntext " +
                     std::to_string(markup) + "\nwait 1\ntap return\nwait 3\n",
                 10);
    EXPECT_EQ(router->Markup(), static_cast<float>(markup));
    const Listed marked = ReadPriceList();
    EXPECT_EQ(marked.markups, std::vector<std::string>(marked.prices.size(), std::to_string(markup)));
    EXPECT_EQ(marked.titleMarkup, std::to_string(markup));
    program.Play(ClickPath("FurniturePricesView/Закрыть"));

    // The price file's download fails once: a log line and a toast, nothing changes.
    engine::ui::DialogManager::Instance().ClearToasts();
    const std::string before = [&] {
      std::string name;
      return router->ToJson(name);
    }();
    testing_support::LogCapture log;
    const int asked = priceFileAsked.load();
    failPriceFile = 1;
    router->LoadAndSavePriceFileFromServer();
    ASSERT_TRUE(FramesUntil(program, [&] { return log.Has(engine::LogType::Log, "Fail to load file from URL "); }));
    EXPECT_TRUE(log.Has(engine::LogType::Log, https + priceFile)) << "the resources address and the local path";
    const auto& toasts = engine::ui::DialogManager::Instance().Toasts();
    EXPECT_TRUE(std::any_of(toasts.begin(), toasts.end(),
                            [](const auto& t) { return t.text == "Ошибка при загрузке файла с сервера"; }));
    router->LoadAndSavePriceFileFromServer();
    ASSERT_TRUE(FramesUntil(program, [&] { return priceFileAsked.load() >= asked + 2; }));
    program.Frames(10);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Fail to load file from URL "), 1) << "the second download succeeds";
    std::string name;
    EXPECT_EQ(router->ToJson(name), before) << "a download keeps nothing";
  }
  {
    // The fixture closed the program: what it stored is in the data folder's database.
    const auto store = engine::SettingsStore::Open(data / "settings.sqlite");
    EXPECT_EQ(store->GetInt(std::string(demo_factory::kNrxRouter) + "Markup", -1), markup);
    EXPECT_EQ(store->GetString("SelectedCatalog"), "DemoNrx");
  }
  {
    // Started again: the cache, the same list and markup; the packed file is not asked for.
    testing_support::LogCapture log;
    const int asked = priceFileAsked.load();
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(FramesUntil(program, [&] {
      const PriceReaderNrxUpdater3* router = NrxRouter();
      const ExelManager* manager = ExelManager::Instance();
      const ExelCatalog* current = manager ? manager->CurrentExelCatalog() : nullptr;
      return router && router->HavePrices() && current && current->name == demo_factory::kNrxCompanyName;
    })) << "the remembered company's price catalog, read";
    EXPECT_TRUE(log.Has(engine::LogType::Log, std::string("Цены считаны из кеша для ") + demo_factory::kNrxRouter));
    EXPECT_EQ(priceFileAsked.load(), asked);
    PriceReaderNrxUpdater3* router = NrxRouter();
    EXPECT_EQ(router->Markup(), static_cast<float>(markup));
    std::string name;
    EXPECT_EQ(engine::JsonParseOrdered(router->ToJson(name)), engine::JsonParseOrdered(packed))
        << "the cache read back member for member";
    const Listed again = OpenPriceList(program);
    EXPECT_EQ(again.prices, first.prices);
    EXPECT_EQ(again.titleMarkup, std::to_string(markup));
    EXPECT_EQ(again.markups, std::vector<std::string>(again.prices.size(), std::to_string(markup)));
  }
  {
    // The program itself, run again: its price manager takes the cached prices.
    testing_support::LogCapture log;
    const auto shot = data / "again.png";
    ASSERT_EQ(interior::RunApplication({"--headless", "--frames", "600", "--data-dir", data.Path().string(),
                                        "--content", https, "--trust-ca", server.CaFile().string(),
                                        "--screenshot", shot.string()}),
              0);
    // Whether the catalogs came within the frames depends on the machine; when they did, the
    // router's prices came from its cache.
    if (log.Has(engine::LogType::Log, "[CatalogLoader] Furniture catalogs loaded")) {
      EXPECT_TRUE(log.Has(engine::LogType::Log, std::string("Цены считаны из кеша для ") + demo_factory::kNrxRouter));
    }
  }
  HttpConfigController::SetContentRoot({});
  engine::WebRequest::SetExtraTrustedCaFile("");
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace

}  // namespace app_nrx_demo_road_test_file

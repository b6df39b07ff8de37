// The company catalog choice through the program itself (its start scene, headless), against a TLS
// content server whose main configuration offers two selectable catalogs of two factories and an
// application configuration: the full-screen panel shows both companies with their logos, the
// user clicks the second and confirms, and only that factory's catalogs are fetched;
// "SelectedCatalog" and the configuration's default units land in settings.sqlite, and the
// program started again (RunApplication) shows no panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/Application.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/app/CatalogSelectionItem.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

// Builds a solid 32 by 32 image of one colour and returns its encoded bytes, so a logo can be
// recognised on screen by its mean colour alone.
std::string Png(const engine::Color& color) {
  engine::Texture2D image(32, 32, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) image.SetPixel(x, y, color);
  image.Apply();
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  // The size is passed because PNG data holds zero bytes; built from the pointer alone, the string
  // would end at the first of them.
  return std::string(reinterpret_cast<const char*>(png.data()), png.size());
}

// Both names are pasted into the JSON unescaped, so they must hold no quotes or backslashes. The
// ids are the same in whatever file is built, so the test tells catalogs apart by name.
std::string CatalogFile(const std::string& catalog, const std::string& item) {
  return R"({"catalogs":[{"name":")" + catalog + R"(","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
         R"({"name":")" + item + R"(","id":3}]}]}]})";
}

// Builds a mouse script that clicks the middle of the rectangle, with frames between move, press
// and release so the program sees them as separate input. A rectangle at x 100, y 20, 50 wide and
// 30 high gives "move 125 35".
std::string ClickAt(const engine::Rect& r) {
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

engine::Rect ScreenRect(engine::SceneObject& object) {
  return engine::ui::RectTransform::Of(object)->GetScreenRect();
}

// Steps the program until `done`, bounded by wall time (TLS handshakes on a loaded machine).
bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return testing_support::StepFramesUntil(program, done, 90);
}

TEST(CatalogChoiceRoad, TheUserChoosesTheSecondCompanyAndTheNextStartKeepsIt) {
  // The folder ends in a slash and the routes add another, so the served paths read
  // "CatalogsJson//MainConfig.json". The request check below compares whole paths and must be
  // built the same way.
  const std::string folder = "/DirazuvudOzezavo/CatalogsJson/";
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  std::string https;  // known once the server listens
  // The handler holds the address by reference and reads it when a request comes, which lets the
  // route be registered while the address is still empty.
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"resourcessSeverAddress":")" + https + R"("})", "application/json");
  });
  server.Routes().Get(folder + "/MainConfig.json", [](const httplib::Request&, httplib::Response& res) {
    // Three catalogs, but the third has no "canBeSelected", so the panel should list two. It
    // shares the factory "Beta" with the second, which is what ties it to the user's choice. The
    // units value 2 and the name "Served" are looked for in the stored settings at the end.
    res.set_content(R"({"companyName":"Served","appConfig":{"inited":true,"defaultUnits":2},)"
                    R"("currentCatalogs":{"furnituresCatalogs":[)"
                    R"({"name":"AlfaKitchens","id":7,"path":"alfa.json","factory":"Alfa","nativeCatalogName":"Кухни Альфа",)"
                    R"("canBeSelected":true,"loadFromServer":false,"description":"Кухни на заказ"},)"
                    R"({"name":"BetaWardrobes","id":8,"path":"beta.json","factory":"Beta","nativeCatalogName":"Шкафы Бета",)"
                    R"("canBeSelected":true,"loadFromServer":false},)"
                    R"({"name":"BetaChairs","id":9,"path":"beta_chairs.json","factory":"Beta","loadFromServer":false}]}})",
                    "application/json");
  });
  // The handlers take copies of the names, as the list they come from is gone once the loop ends.
  // These names are the ones inside the catalog files and differ from the configuration's
  // "AlfaKitchens" or "BetaWardrobes".
  for (const auto& [file, catalog, item] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"alfa.json", "Кухни", "kitchen"}, {"beta.json", "Шкафы", "wardrobe"}, {"beta_chairs.json", "Стулья", "chair"}})
    server.Routes().Get(folder + "/" + file, [catalog, item](const httplib::Request&, httplib::Response& res) {
      res.set_content(CatalogFile(catalog, item), "application/json");
    });
  // The two colours are far apart in red and blue, so swapped logos would miss the 0.6 thresholds
  // below: the blue image has 0.1 red, the red one 0.1 blue.
  const std::string red = Png(engine::Color(0.9f, 0.1f, 0.1f, 1)), blue = Png(engine::Color(0.1f, 0.2f, 0.9f, 1));
  server.Routes().Get("/DirazuvudOzezavo/Textures/CompanyLogos/AlfaKitchens_logo.png",
                      [&](const httplib::Request&, httplib::Response& res) { res.set_content(red, "image/png"); });
  server.Routes().Get("/DirazuvudOzezavo/Textures/CompanyLogos/BetaWardrobes_logo.png",
                      [&](const httplib::Request&, httplib::Response& res) { res.set_content(blue, "image/png"); });
  server.Start();
  https = "https" + server.HttpUrl().substr(4);
  auto asked = [&](const std::string& file) {
    for (const auto& request : server.Requests())
      if (request.path == folder + "/" + file) return true;
    return false;
  };

  testing_support::TempDir assets, data;
  // The program is given the plain address here; the https one reaches it through the answer to
  // ServerConfig.json.
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":")" + server.HttpUrl() + R"("})"));
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    CatalogSelectionManager* choice = CatalogSelectionManager::Instance();
    ASSERT_NE(choice, nullptr);
    CatalogSelectionPanel* panel = choice->catalogSelectionPanel.Get();
    ASSERT_NE(panel, nullptr);
    // Waiting for exactly two items also shows that the catalog without "canBeSelected" stays out
    // of the panel.
    ASSERT_TRUE(FramesUntil(program, [&] { return panel->IsShowen() && panel->items.size() == 2; }));
    // Both logos in, then the panel as the user sees it.
    ASSERT_TRUE(FramesUntil(program, [&] {
      // This test is true for an empty list, so it means something only because the wait above has
      // already seen two items.
      return std::all_of(panel->items.begin(), panel->items.end(),
                         [](const auto& item) { return item.Exists() && item->GetIconTexture() != nullptr; });
    }));
    program.Frames(3);
    const engine::Texture2D shot = program.Shot(true);
    std::vector<engine::Color> logos;
    for (const auto& item : panel->items) {
      EXPECT_TRUE(item->GetSceneObject().ActiveInHierarchy());
      const engine::Rect r = ScreenRect(item->iconPicture->GetSceneObject());
      // Four pixels are left out on each side so that the edges do not tint the mean: a picture
      // from x 100 to 164 is sampled from 104 to 160.
      logos.push_back(testing_support::MeanColor(shot, static_cast<int>(r.x + 4), static_cast<int>(r.y + 4),
                                                 static_cast<int>(r.x + r.width - 4), static_cast<int>(r.y + r.height - 4)));
    }
    EXPECT_EQ(panel->items[0]->titleText->GetText(), "Кухни Альфа");
    EXPECT_EQ(panel->items[1]->titleText->GetText(), "Шкафы Бета");
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_GT(logos[0].r, 0.6f) << "the first company's red logo " << logos[0].r << " " << logos[0].g << " " << logos[0].b
                                << " at " << ScreenRect(panel->items[0]->iconPicture->GetSceneObject()).x << " and "
                                << ScreenRect(panel->items[1]->iconPicture->GetSceneObject()).x;
    EXPECT_GT(logos[1].b, 0.6f) << "the second company's blue logo";
    // Nothing is picked yet, so confirming must be impossible; the same button is checked again
    // after the click on an item.
    EXPECT_FALSE(panel->confirmButton->IsInteractable());

    program.Play(ClickAt(ScreenRect(panel->items[1]->GetSceneObject())));
    // The click on the item alone sets this, before any confirmation. It holds the configuration's
    // name, while the company name awaited below is the native one.
    EXPECT_EQ(choice->selectedCatalog, "BetaWardrobes");
    EXPECT_TRUE(panel->confirmButton->IsInteractable());
    program.Play(ClickAt(ScreenRect(panel->confirmButton->GetSceneObject())));
    ASSERT_TRUE(FramesUntil(program, [&] { return !panel->IsShowen() && choice->selectedCompanyName == "Шкафы Бета"; }));
    // The chairs were never offered in the panel, so a request for their file shows that the
    // choice covers the whole factory.
    ASSERT_TRUE(FramesUntil(program, [&] { return asked("beta_chairs.json"); }));
    program.Frames(5);
    EXPECT_TRUE(asked("beta.json"));
    // Checked after the chosen factory's files were asked for and some frames more; earlier, a
    // missing request would prove nothing.
    EXPECT_FALSE(asked("alfa.json"));
    FurnitureData* registry = FurnitureData::inst();
    ASSERT_NE(registry, nullptr);
    // The registry knows catalogs by the name inside their file, hence "Шкафы" and not "Шкафы
    // Бета".
    EXPECT_NE(registry->GetCatalogByName("Шкафы"), nullptr);
    EXPECT_EQ(registry->GetCatalogByName("Кухни"), nullptr);
  }
  {
    // The fixture closed the program: what it stored is in the data folder's database.
    const auto store = engine::SettingsStore::Open(data / "settings.sqlite");
    EXPECT_EQ(store->GetString("SelectedCatalog"), "BetaWardrobes");
    // The fallback of -1 keeps a missing entry from passing for the configured value 2.
    EXPECT_EQ(store->GetInt("GlobalUnits", -1), 2);
    EXPECT_EQ(store->GetString("CurrentAppConfig"), "Served");
  }
  {
    // Started again: the remembered catalog, no panel.
    testing_support::LogCapture log;
    const auto shot = data / "second.png";
    // Runs the program to its end on the same data folder, so the choice stored by the first run
    // is there to be found.
    ASSERT_EQ(interior::RunApplication({"--headless", "--frames", "300", "--data-dir", data.Path().string(),
                                        "--screenshot", shot.string()}),
              0);
    std::ifstream file(shot, std::ios::binary);
    EXPECT_TRUE(file.good());
    // Whether the catalogs came within the frames depends on the machine; when they did, the
    // remembered one was set.
    if (log.Has(engine::LogType::Log, "[CatalogLoader] Furniture catalogs loaded")) {
      EXPECT_TRUE(log.Has(engine::LogType::Log, "[CatalogSelectionManager] catalog BetaWardrobes of Шкафы Бета set"));
    }
    EXPECT_FALSE(log.Has(engine::LogType::Log, "[CatalogSelectionPanel] shown"));
  }
  // Both settings are static and outlast this test, so they are cleared for the tests that run
  // after it in the same process.
  engine::WebRequest::SetExtraTrustedCaFile("");
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace

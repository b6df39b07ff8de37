// The personal textures road through the program itself (its start scene, headless), logged in by a
// saved token, against a TLS server that answers the personal textures list (another subcatalog
// first, then "Текстуры"; the pictures on the same server), 404 to the cloud list's record and
// takes uploads. The textures toolbar button, the catalog button and the catalog "Облачные
// текстуры" show the user's tiles with the "Текстуры" tab first; the add tile opens the upload
// view, whose file pick and save send the picture to the account, and the new tile appears.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/PersonalTextureManager.h"
#include "materials/textures/TexturesEditorForm.h"
#include "materials/textures/TexturesSaver.h"
#include "engine/scene/World.h"
#include "net/AuthorizationController.h"
#include "net/TokenUtils.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_personal_textures_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

constexpr const char* kToken = "saved-token-3f7";

std::string Png(const engine::Color& a, const engine::Color& b) {
  engine::Texture2D image(32, 32, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) image.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? a : b);
  image.Apply();
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  return std::string(reinterpret_cast<const char*>(png.data()), png.size());
}

std::string Click(const std::string& path) { return testing_support::ClickUnder("TexturesCanvas", path); }

// Steps the program until `done`, bounded by wall time (TLS handshakes on a loaded machine);
// `again` runs every 10 s meanwhile.
bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done,
                 const std::function<void()>& again = {}) {
  const auto start = std::chrono::steady_clock::now();
  auto next = start + std::chrono::seconds(10);
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    if (now > start + std::chrono::seconds(90)) return false;
    if (again && now > next) {
      again();
      next = now + std::chrono::seconds(10);
    }
    program.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(PersonalTexturesRoad, ALoggedInUserSeesTheirCloudTexturesAndUploadsAPickedFile) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  std::mutex mutex;
  std::string uploaded;
  const std::string romb = Png(engine::Color(0.9f, 0.2f, 0.1f, 1), engine::Color(1, 1, 1, 1));
  const std::string kletka = Png(engine::Color(0.1f, 0.3f, 0.9f, 1), engine::Color(0.9f, 0.9f, 0.2f, 1));
  const std::string base = server.Url();
  // The saved token logs in at start.
  server.Routes().Post("/api/v2/auth/token", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(R"({"id":5,"name":"Мария","email":"m@example.com","access_token":")") + kToken +
                        R"(","is_admin":0,"is_activated":1})",
                    "application/json");
  });
  server.Routes().Get("/api/v2/personal_textures", [&](const httplib::Request& req, httplib::Response& res) {
    if (req.get_header_value("Authorization") != std::string("Bearer ") + kToken) {
      res.status = 401;
      return;
    }
    res.set_content("[{\"id\":1,\"name\":\"Ромбы\",\"subCatalog\":\"Узоры\",\"url\":\"" + base +
                        "/files/romb.png\",\"smoothness\":0.2,\"metallic\":0},"
                        "{\"id\":2,\"name\":\"Клетка\",\"subCatalog\":\"Текстуры\",\"url\":\"" + base +
                        "/files/kletka.png\",\"smoothness\":0.5,\"metallic\":0}]",
                    "application/json");
  });
  server.Routes().Get("/files/romb.png", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(romb, "image/png");
  });
  server.Routes().Get("/files/kletka.png", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(kletka, "image/png");
  });
  server.Routes().Post("/api/v2/personal_textures", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex);
    uploaded = req.has_param("data") ? req.get_param_value("data") : "";
    res.set_content("{\"id\":3,\"name\":\"Дуб\",\"subCatalog\":\"Текстуры\",\"url\":\"" + base + "/files/dub.png\"}",
                    "application/json");
  });
  server.Start();

  testing_support::TempDir assets, data;
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" +
                                          server.HttpUrl() + R"("})"));
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  // The login of an earlier run, kept in the program's settings.
  engine::Settings::SetStore(engine::SettingsStore::Open(data / "settings.sqlite"));
  TokenUtils::SaveToken(kToken);
  engine::Settings::Save();
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  std::filesystem::create_directories(data / "Pictures");
  ASSERT_TRUE(engine::WriteFileAtomic(data / "Pictures" / "Дуб.png",
                                      Png(engine::Color(0.5f, 0.3f, 0.1f, 1), engine::Color(0.3f, 0.2f, 0.05f, 1))));
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    // The cloud list is asked at start (the saved login) and again after every login; each ask
    // that fails tells the user. The login's ask may come back well after the personal list has
    // shown, so the alerts are closed only when every ask has been answered.
    AuthorizationController* login = engine::World::Current().FindObjectOfType<AuthorizationController>();
    TexturesManagerNetController* cloudList = engine::World::Current().FindObjectOfType<TexturesManagerNetController>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(cloudList, nullptr);
    int logins = 0, failedAsks = 0;
    login->OnLogin.Add([&logins](bool ok) { logins += ok ? 1 : 0; });
    cloudList->OnFailed.Add([&failedAsks](std::int64_t) { ++failedAsks; });
    auto cloudTabs = [] {
      std::vector<std::string> names;
      FurnitureData* registry = FurnitureData::inst();
      if (CatalogTexture* cloud = registry ? registry->GetTextureCatalog("Облачные текстуры") : nullptr)
        for (const SubcatalogTexture& sub : cloud->subcatalogs) names.push_back(sub.name);
      return names;
    };
    // The store's record (404 here) and the personal list both fill the one catalog; the
    // personal list has two subcatalogs.
    // The test server drops a handshake that a loaded machine makes too slowly; the list is then
    // asked again as a new login asks it.
    ASSERT_TRUE(FramesUntil(program, [&] { return cloudTabs().size() == 2 && logins > 0 && failedAsks > logins; },
                            [login] { login->OnLogin.Invoke(true); }));
    program.Frames(30);
    EXPECT_EQ(cloudTabs(), (std::vector<std::string>{"Текстуры", "Узоры"}));
    // The cloud list's failed fetches (404) told the user so; those alerts are closed first.
    EXPECT_EQ(failedAsks, logins + 1);
    for (engine::ui::DialogAlert* alert : engine::ui::DialogManager::Instance().OpenDialogs())
      EXPECT_EQ(alert->GetBody(), "Не удалось связаться с сервером текстур");
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(30);
    const engine::Texture2D before = program.Shot(true);

    program.Play(Click("Текстуры"));
    program.Play(Click("AdvancedTexturesPanel/Каталог текстур"));
    TexturesItemsPanel* view = TexturesItemsPanel::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsShown());
    program.Play(Click("TexturesItemsPanel/Catalogs/Облачные текстуры"));
    ASSERT_EQ(view->currentCatalog, "Облачные текстуры");
    EXPECT_EQ(view->currentSubcatalog, "Текстуры") << "the first tab is open";
    engine::Transform* tabs = engine::SceneObject::Find("TexturesCanvas")->GetTransform().Find("TexturesItemsPanel/Subcatalogs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetChildCount(), 2u);
    EXPECT_EQ(tabs->GetChild(0)->GetSceneObject().GetName(), "Текстуры");
    EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Клетка"}));
    const engine::Texture2D shown = program.Shot(true);
    EXPECT_GT(testing_support::ChangedShare(before, shown, 1920 - 380, 60, 1920, 1080), 0.05f) << "the panel with the tiles";
    program.Play(Click("TexturesItemsPanel/Subcatalogs/Узоры"));
    EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Ромбы"}));
    program.Play(Click("TexturesItemsPanel/Subcatalogs/Текстуры"));

    // The add tile opens the upload view; the file pick asks for the path.
    program.Play(Click("TexturesItemsPanel/Загрузить текстуру"));
    AddPersonalTextureView* upload = AddPersonalTextureView::Instance();
    ASSERT_NE(upload, nullptr);
    ASSERT_TRUE(upload->IsShown());
    TexturesEditorForm* form = TexturesEditorForm::Instance();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->subcatalog->options.size(), 2u);
    EXPECT_EQ(form->subcatalog->options[0].text, "Текстуры");
    program.Play(Click("TexturesEditorForm/Выбрать файл"));
    auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
    ASSERT_NE(prompt, nullptr);
    prompt->SetInputText((data / "Pictures" / "Дуб.png").string());
    prompt->PressAffirmative();
    program.Frames(3);
    EXPECT_EQ(form->textureName->GetText(), "Дуб");
    ASSERT_NE(form->GetTexture(), nullptr);
    program.Play(Click("TexturesEditorForm/Сохранить в облако"));
    ASSERT_TRUE(FramesUntil(program, [&] { return !upload->IsShown(); }));
    {
      std::lock_guard<std::mutex> lock(mutex);
      ASSERT_FALSE(uploaded.empty());
      const nlohmann::json sent = engine::JsonParse(uploaded);
      EXPECT_EQ(sent["name"], "Дуб");
      EXPECT_EQ(sent["sub_catalog"], "Текстуры");
      const auto bytes = UtilsFiles::FromBase64(sent["texture"].get<std::string>());
      ASSERT_TRUE(bytes.has_value());
      engine::Texture2D decoded(2, 2);
      EXPECT_TRUE(decoded.LoadImage(*bytes));
      EXPECT_EQ(decoded.GetWidth(), 32);
    }
    program.Frames(5);
    EXPECT_EQ(view->TileNames(), (std::vector<std::string>{"Клетка", "Дуб"})) << "the new tile is there";
  }
  engine::WebRequest::SetExtraTrustedCaFile("");
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace

}  // namespace app_personal_textures_road_test_file

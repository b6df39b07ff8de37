// Baked plans in the program itself. A logged-in user opens the bake window from the file menu
// ("Статичная сцена") and orders a bake of the current plan: the REST test server's log holds the
// order's five fields (the plan as upper-case hex of the project file form), the accepted order's
// plan is posted to the baking host's listener, and the window shows the listed scenes as tiles.
// Then the program started as a baking host (interior::RunApplication, headless, its listener on a
// free port) takes that very request: answered "Bake Request Enqued", its peer (a loopback socket
// of the test) gets the path request, answers with a folder of its own, the plan is loaded and
// baked by a stand-in for the in-editor bake, and the peer gets the start of its bake once the
// baked folder is in its folder. And the program's own bake: a plan with a demo piece in it,
// posted with the secret to a host started with the demo content and no stand-in, is baked into
// a folder of its lightmap, its lightmap record and the plan, handed to the peer; without the
// secret, or without a plan, nothing is queued.

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "app/lib/Application.h"
#include "catalog/model/Catalog.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "editor/RoomTestGUI.h"
#include "engine/net/UrlEncoding.h"
#include "furniture/FurnitureController.h"
#include "projects/BakingHttpClient.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "content/CatalogLoader.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/UdpSocket.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "plan/PlanManager.h"
#include "projects/BakedPlanView.h"
#include "projects/BakingHttpServer.h"
#include "projects/EditorP2PClient.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/RoomManagerNetController.h"
#include "tests/support/FormFields.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/StartLoadingScreen.h"
#include "ui/toolkit/PopupPanel.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_baking_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::FormOf;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using Clock = std::chrono::steady_clock;

constexpr const char* kSecret = "road-bake-secret";

class RestServer {
 public:
  RestServer() {
    server_.CompanyConfig();
    server_.LoggedInUser();
    server_.Json(R"(/api/v2/projects/list/.*)", "[]");
    server_.Json(R"(/api/v2/projects/templates/list/.*)", "[]");
    server_.Json("/api/v2/baked_scenes/completed", "[]");
    // "Дача" is held nowhere but at its scene address.
    server_.Json("/api/v2/baked_scenes", R"([{"name":"Дача","id":"","url":"","sceneUrl":")" + server_.Url() +
                                             R"(/baked/dacha_android","baked":true},)"
                                             R"({"name":"Дом","id":"d1","url":"","sceneUrl":"","baked":false}])");
    server_.Routes().Post("/api/v2/baked_scenes", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"sceneName":"scene-77","id":"","status":1})", "application/json");
    });
    // The baking host's listener as the user's program reaches it.
    server_.Routes().Post("/server/", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("Bake Request Enqued", "text/plain");
    });
  }
  std::string Url() const { return server_.Url(); }
  std::vector<LocalHttpServer::Received> Requests(const std::string& method, const std::string& path) const {
    return server_.Requests(path, method);
  }

 private:
  testing_support::ProgramServer server_{10};
};

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

std::string ClickOn(const engine::SceneObject& o) {
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

ShowupMenuButton* MenuButton(const std::string& name) {
  for (ShowupMenuButton* b : engine::World::Current().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == name) return b;
  return nullptr;
}

std::string TopAlert() {
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  engine::ui::DialogAlert* top = dialogs ? dialogs->TopDialog() : nullptr;
  return top ? top->GetBody() + " / " + top->GetTitle() : std::string("<none>");
}

// The user's run: the order through the window. Returns the body the baking host was sent.
std::string OrderThroughTheWindow(RestServer& rest, const std::filesystem::path& data) {
  {
    engine::Settings::SetStore(engine::SettingsStore::Open(data / "settings.sqlite"));
    engine::Settings::SetString("token", "saved-login-token-0042");
    engine::Settings::SetInt("AutoQuality", 1);
    engine::Settings::Save();
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  }
  AuthorizationController::authorizationComplite = false;
  BakingOptions::Current().serverUrl = rest.Url() + "/server/";
  BakingOptions::Current().secret = kSecret;

  StartSceneFixture program(data);
  EXPECT_TRUE(program.Built()) << program.Error();
  if (!program.Built()) return {};
  EXPECT_TRUE(StepUntil(program, [] { return PlanManager::Inst.Get() && PlanManager::Inst->planArea.Exists(); }));
  StartLoadingScreen* loading = StartLoadingScreen::inst();
  EXPECT_TRUE(StepUntil(program, [&] { return AuthorizationController::authorizationComplite && (!loading || !loading->IsShown()); }));
  program.Frames(30);
  RightPanelTitle::inst()->SetName("Квартира", true);
  // A mark of this plan that the host will find in the plan it loads.
  PlanManager::Inst->planArea->PlanAttributes.SetAttributes("Стиль", {"Лофт"});
  // Whatever the start shows over the screen, the user closes first.
  engine::ui::DialogManager::Instance().HideAll();
  if (PopupPanel* current = PopupPanel::CurrentPanel()) current->Hide();
  program.Frames(30);

  // The file menu, then its row "Статичная сцена".
  ShowupMenuButton* file = MenuButton("FileButton");
  EXPECT_NE(file, nullptr);
  if (!file) return {};
  program.Play(ClickOn(file->GetSceneObject()), 20);
  ShowupMenuItem* row = nullptr;
  for (ShowupMenuItem* r : ShowupMenu::Instance()->ShownItems())
    if (r->GetSceneObject().GetName() == "BakedPlanButton") row = r;
  EXPECT_NE(row, nullptr) << "the file menu offers the bake window";
  if (!row) return {};
  EXPECT_EQ(row->titleText->GetText(), "Статичная сцена");
  program.Play(ClickOn(row->GetSceneObject()), 10);
  BakedPlanView* view = program.World().FindObjectOfType<BakedPlanView>(true);
  EXPECT_TRUE(view && view->GetSceneObject().ActiveInHierarchy()) << "the window is open";
  if (!view) return {};
  // Opening it lists the user's bakes.
  EXPECT_TRUE(StepUntil(program, [&] { return view->ShownItems().size() == 2; }, 30));

  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(2);
  program.Play(ClickOn(*view->bakePlanButton), 2);
  EXPECT_TRUE(StepUntil(program, [&] { return !rest.Requests("POST", "/server/").empty(); }, 60));
  EXPECT_TRUE(StepUntil(program, [&] { return TopAlert() == "Проект поставлен в очередь / Проект обрабатывается"; }, 10))
      << TopAlert();

  // The order's five fields, in order; the plan is the open plan.
  const auto orders = rest.Requests("POST", "/api/v2/baked_scenes");
  EXPECT_EQ(orders.size(), 1u);
  if (orders.empty()) return {};
  std::vector<std::string> names;
  const auto order = FormOf(orders[0].body, &names);
  EXPECT_EQ(names, (std::vector<std::string>{"project_json", "scene_name", "custom_parameters", "project_id", "company"}));
  EXPECT_EQ(order.at("scene_name"), "Квартира");
  EXPECT_EQ(order.at("custom_parameters"), R"({"windows":false,"ios":false,"android":true,"web":false})");
  EXPECT_EQ(order.at("project_id"), "");
  EXPECT_EQ(order.at("company"), CatalogLoader::Instance()->CompanyName());
  const std::string& hex = order.at("project_json");
  EXPECT_EQ(hex.substr(0, 8), "1F-8B-08") << "upper-case hex of the gzip container";
  const std::optional<std::string> plan = RoomManagerNetController::ProjectJsonConvertFromBytes(hex);
  EXPECT_TRUE(plan.has_value());
  EXPECT_EQ(plan.value_or(""), PlanManager::Inst->SerializeToJson(false));

  // The listed scenes stand as tiles in the window, drawn over its background.
  program.Frames(5);
  const auto tiles = view->ShownItems();
  EXPECT_EQ(tiles.size(), 2u);
  std::vector<std::string> titles;
  for (BakedPlanViewItem* t : tiles) titles.push_back(t->Title());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"Дача", "Дом"}));
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(3);
  const engine::Texture2D shot = program.Shot(true);
  const engine::Color background(0.9f, 0.91f, 0.93f, 1);
  for (BakedPlanViewItem* t : tiles) {
    const engine::Rect r = engine::ui::RectTransform::Of(t->GetSceneObject())->GetScreenRect();
    const engine::Color at = shot.GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    EXPECT_GT(std::abs(at.r - background.r) + std::abs(at.g - background.g) + std::abs(at.b - background.b), 0.05f)
        << t->Title();
  }

  // A tile opens its scene: held by no list of the loader, it is asked for at its scene address.
  BakedPlanViewItem* dacha = nullptr;
  for (BakedPlanViewItem* t : tiles)
    if (t->Title() == "Дача") dacha = t;
  EXPECT_NE(dacha, nullptr);
  // Side by side in the window's grid.
  if (tiles.size() == 2) {
    EXPECT_NE(engine::ui::RectTransform::Of(tiles[0]->GetSceneObject())->GetScreenRect().x,
              engine::ui::RectTransform::Of(tiles[1]->GetSceneObject())->GetScreenRect().x);
  }
  if (dacha) {
    program.Play(ClickOn(dacha->GetSceneObject()), 3);
    EXPECT_EQ(TopAlert(), "Открыть статичную планировку Дача / Внимание");
    if (auto* alert = engine::ui::DialogManager::Instance().TopDialog()) alert->PressAffirmative();
    EXPECT_TRUE(StepUntil(program, [&] { return !rest.Requests("GET", "/baked/dacha_android").empty(); }, 60));
  }

  const auto jobs = rest.Requests("POST", "/server/");
  if (jobs.empty()) return {};
  EXPECT_EQ(jobs[0].headers.find("X-Listener-Secret") != jobs[0].headers.end()
                ? jobs[0].headers.find("X-Listener-Secret")->second
                : "",
            kSecret);
  return jobs[0].body;
}

void IgnoreStop(int) {}

TEST(BakingRoad, ABakeOrderedInTheWindowIsBakedByTheHostAndHandedToItsPeer) {
  struct Restore {
    ~Restore() {
      AuthorizationController::authorizationComplite = false;
      ProjectLoaderStatus::ProjectLoaded = true;
      BakingOptions::Current() = {};
      BakingHttpServer::s_bakeInEditorAction = nullptr;
      unsetenv("INTERIOR_BAKE_SECRET");
    }
  } restore;
  std::string job;
  {
    RestServer rest;
    testing_support::TempDir data;
    job = OrderThroughTheWindow(rest, data.Path());
  }
  BakingOptions::Current() = {};
  ASSERT_FALSE(job.empty()) << "the user's program posted its bake";
  const std::map<std::string, std::string> jobFields = FormOf(job);
  EXPECT_EQ(jobFields.at("msgId"), "0");
  EXPECT_EQ(jobFields.at("bakeId"), "scene-77");
  std::string error;
  const std::optional<std::string> plan = BakingHttpServer::DecodePlan(jobFields.at("planGzip"), error);
  ASSERT_TRUE(plan) << error;
  EXPECT_NE(plan->find("Лофт"), std::string::npos);

  // The host: its peer is this test's socket; the folders it may name lie under `peerRoot`.
  testing_support::TempDir work;
  const std::filesystem::path peerRoot = work / "peer";
  const std::filesystem::path peerAssets = peerRoot / "Assets";
  std::filesystem::create_directories(peerAssets);
  std::filesystem::create_directories(work / "bakes" / "Baked_scene-77");
  ASSERT_TRUE(engine::WriteFileAtomic(work / "bakes" / "Baked_scene-77" / "lightmap.txt", "light"));
  auto peer = engine::UdpSocket::Open(0, error);
  ASSERT_TRUE(peer) << error;

  std::atomic<int> listenerPort{0};
  std::atomic<bool> bakeSawPlan{false};
  std::atomic<float> packMargin{0};
  std::atomic<int> bakeCalls{0};
  // The stand-in for the in-editor bake: the posted plan is the loaded one; the baked folder.
  BakingHttpServer::s_bakeInEditorAction = [&](const UnwrapParamRuntime& p) -> std::optional<std::filesystem::path> {
    // Only the first bake makes a folder: the later ones fail as a bake that made none.
    if (++bakeCalls > 1) return std::nullopt;
    packMargin = p.packMargin;
    bakeSawPlan = PlanManager::Inst.Get() && PlanManager::Inst->SerializeToJson(false).find("Лофт") != std::string::npos;
    return work / "bakes" / "Baked_scene-77";
  };
  engine::Subscription portWatch = engine::Log::OnMessage().Subscribe(
      [&](const std::string& message, const std::string&, engine::LogType) {
        const std::string prefix = "[BakingHttpServer] Listening on port ";
        if (message.rfind(prefix, 0) == 0) listenerPort = std::atoi(message.c_str() + prefix.size());
      });
  setenv("INTERIOR_BAKE_SECRET", kSecret, 1);

  std::atomic<bool> ended{false};
  std::string answer, bakeStart;
  int answerCode = 0;
  int enqueuedAgain = 0;
  bool gotPathRequest = false;
  auto previous = std::signal(SIGTERM, IgnoreStop);
  std::thread test([&] {
    auto waitFor = [&](const std::function<bool()>& done, int seconds) {
      const auto deadline = Clock::now() + std::chrono::seconds(seconds);
      while (true) {
        if (done()) return true;
        if (ended || Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    };
    auto receive = [&](int seconds) -> std::optional<engine::UdpDatagram> {
      peer->BeginReceive();
      std::optional<engine::UdpDatagram> d;
      waitFor([&] { return (d = peer->PollReceive()).has_value(); }, seconds);
      return d;
    };
    if (waitFor([&] { return listenerPort > 0; }, 120)) {
      httplib::Client client("127.0.0.1", listenerPort);
      client.set_read_timeout(60, 0);
      auto result = client.Post("/server/", {{"X-Listener-Secret", kSecret}}, job, "application/x-www-form-urlencoded");
      if (result) {
        answerCode = result->status;
        answer = result->body;
      }
      const std::optional<engine::UdpDatagram> request = receive(60);
      gotPathRequest = request && request->bytes == std::vector<std::uint8_t>{1};
      if (gotPathRequest) {
        // Answered to where the request came from: the host's own socket.
        const std::string reply =
            EditorP2PClient::Datagram(EditorP2PClient::Events::GetAssetsPathResponce, peerAssets.string());
        peer->SendTo(request->sender, std::span(reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()));
        if (const std::optional<engine::UdpDatagram> start = receive(120))
          bakeStart.assign(start->bytes.begin(), start->bytes.end());
        // Two more requests: the failed bake of the first of them leaves the host free for the next.
        for (int i = 0; i < 2; ++i) {
          auto again = client.Post("/server/", {{"X-Listener-Secret", kSecret}}, job, "application/x-www-form-urlencoded");
          if (again && again->body == "Bake Request Enqued") ++enqueuedAgain;
        }
        waitFor([&] { return bakeCalls >= 3; }, 120);
      }
    }
    while (!ended) {
      std::raise(SIGTERM);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  const int code = interior::RunApplication({"--headless", "--frames", "100000000", "--data-dir", (work / "host").string(),
                                             "--bake-host", "0", "--bake-peer-port", std::to_string(peer->Port()),
                                             "--bake-peer-root", peerRoot.string()});
  ended = true;
  test.join();
  std::signal(SIGTERM, previous);
  EXPECT_EQ(code, 0);
  if (::testing::Test::HasFailure() || !gotPathRequest || bakeStart.empty())
    std::cerr << "---- the host's log ----\n"
              << engine::ReadRegularFile(work / "host" / "Logs" / "engine.log", 1 << 22).value_or("") << "---- end ----\n";
  EXPECT_EQ(answerCode, 200);
  EXPECT_EQ(answer, "Bake Request Enqued");
  EXPECT_TRUE(gotPathRequest);
  EXPECT_TRUE(bakeSawPlan) << "the posted plan was loaded before the bake";
  EXPECT_FLOAT_EQ(packMargin, 1.0f / 256);
  // The peer was told to start, with the baked folder now in its own.
  ASSERT_FALSE(bakeStart.empty());
  EXPECT_EQ(bakeStart[0], 3);
  EditorP2PClient::BakeData data;
  ASSERT_NO_THROW(engine::JsonUtility::FromJsonOverwrite(bakeStart.substr(1), data));
  const std::filesystem::path moved = std::filesystem::canonical(peerAssets) / "Baked_scene-77";
  EXPECT_EQ(data.m_sAssetsPath, moved.string());
  EXPECT_EQ(data.m_sProjectName, "scene-77") << "named from the request";
  EXPECT_EQ(data.sBakeId, "scene-77");
  EXPECT_EQ(data.sCompanyName, jobFields.at("company"));
  EXPECT_EQ(data.sUserID, jobFields.at("login"));
  EXPECT_EQ(engine::ReadRegularFile(moved / "lightmap.txt", 64).value_or(""), "light");
  EXPECT_FALSE(std::filesystem::exists(work / "bakes" / "Baked_scene-77")) << "moved, not copied";
  EXPECT_EQ(enqueuedAgain, 2);
  EXPECT_EQ(bakeCalls, 3) << "a failed bake does not hold up the next";
  const std::string hostLog = engine::ReadRegularFile(work / "host" / "Logs" / "engine.log", 1 << 22).value_or("");
  EXPECT_NE(hostLog.find("DirInfo is null"), std::string::npos);
}

// The plan of a first run with the demo content and one of its floor pieces placed, as the
// baking host's form body; the piece's name beside it. Empty when the run could not place it.
std::pair<std::string, std::string> FurnishedPlanJob(const std::filesystem::path& data) {
  testing_support::ContentRootScope root(testing_support::DemoContentPack::Folder().string());
  StartSceneFixture program(data);
  EXPECT_TRUE(program.Built()) << program.Error();
  if (!program.Built()) return {};
  const auto loaded = [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  };
  EXPECT_TRUE(StepUntil(program, loaded));
  EXPECT_TRUE(StepUntil(program, [] { return PlanManager::Inst.Get() && PlanManager::Inst->planArea.Exists(); }));
  const Furniture* piece = nullptr;
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        if (!piece && !item.IsComplex() && item.visible && item.layer == FurniturePlacementLayer::Floor) piece = &item;
  EXPECT_NE(piece, nullptr) << "the demo content has a floor piece";
  if (!piece) return {};
  RoomTestGUI::Instance()->CreateFurniture(piece);
  const auto placed = [&] {
    for (const FurnitureController* fc : engine::World::Current().FindObjectsOfType<FurnitureController>())
      if (fc->furnitureModel && fc->furnitureModel->name == piece->name)
        return PlanManager::Inst->SerializeToJson(false).find(piece->name) != std::string::npos;
    return false;
  };
  EXPECT_TRUE(StepUntil(program, placed)) << "the piece stands in the room";
  program.Frames(10);
  const std::string plan = BakingHttpClient::PlanGzip(PlanManager::Inst->SerializeToJson(false));
  return {"msgId=0&login=u-5&company=" + engine::PercentEncode("Демо") + "&bakeId=scene-91&planGzip=" +
              engine::PercentEncode(plan),
          piece->name};
}

TEST(BakingRoad, AFurnishedPlanWithTheSecretIsBakedByTheProgramsOwnBakeAndHandedToThePeer) {
  struct Restore {
    ~Restore() {
      ProjectLoaderStatus::ProjectLoaded = true;
      BakingOptions::Current() = {};
      BakingHttpServer::s_bakeInEditorAction = nullptr;
      unsetenv("INTERIOR_BAKE_SECRET");
    }
  } restore;
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::TempDir work;
  const auto [job, pieceName] = FurnishedPlanJob(work / "user");
  ASSERT_FALSE(job.empty());
  BakingOptions::Current() = {};
  BakingHttpServer::s_bakeInEditorAction = nullptr;  // the host sets its own

  const std::filesystem::path peerRoot = work / "peer";
  const std::filesystem::path peerAssets = peerRoot / "Assets";
  std::filesystem::create_directories(peerAssets);
  std::string error;
  auto peer = engine::UdpSocket::Open(0, error);
  ASSERT_TRUE(peer) << error;
  std::atomic<int> listenerPort{0};
  engine::Subscription portWatch = engine::Log::OnMessage().Subscribe(
      [&](const std::string& message, const std::string&, engine::LogType) {
        const std::string prefix = "[BakingHttpServer] Listening on port ";
        if (message.rfind(prefix, 0) == 0) listenerPort = std::atoi(message.c_str() + prefix.size());
      });
  setenv("INTERIOR_BAKE_SECRET", kSecret, 1);

  std::atomic<bool> ended{false};
  int withoutSecret = 0, withoutPlan = 0, answerCode = 0;
  std::string answer, bakeStart;
  auto previous = std::signal(SIGTERM, IgnoreStop);
  std::thread test([&] {
    auto waitFor = [&](const std::function<bool()>& done, int seconds) {
      const auto deadline = Clock::now() + std::chrono::seconds(seconds);
      while (!done()) {
        if (ended || Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      return true;
    };
    auto receive = [&](int seconds) -> std::optional<engine::UdpDatagram> {
      peer->BeginReceive();
      std::optional<engine::UdpDatagram> d;
      waitFor([&] { return (d = peer->PollReceive()).has_value(); }, seconds);
      return d;
    };
    if (waitFor([&] { return listenerPort > 0; }, 120)) {
      httplib::Client client("127.0.0.1", listenerPort);
      client.set_read_timeout(60, 0);
      const char* form = "application/x-www-form-urlencoded";
      if (auto r = client.Post("/server/", job, form)) withoutSecret = r->status;
      if (auto r = client.Post("/server/", {{"X-Listener-Secret", kSecret}}, "msgId=0&bakeId=x", form)) withoutPlan = r->status;
      if (auto r = client.Post("/server/", {{"X-Listener-Secret", kSecret}}, job, form)) {
        answerCode = r->status;
        answer = r->body;
      }
      const std::optional<engine::UdpDatagram> request = receive(60);
      if (request && request->bytes == std::vector<std::uint8_t>{1}) {
        const std::string reply =
            EditorP2PClient::Datagram(EditorP2PClient::Events::GetAssetsPathResponce, peerAssets.string());
        peer->SendTo(request->sender, std::span(reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()));
        if (const std::optional<engine::UdpDatagram> start = receive(240))
          bakeStart.assign(start->bytes.begin(), start->bytes.end());
      }
    }
    while (!ended) {
      std::raise(SIGTERM);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  const int code = interior::RunApplication(
      {"--headless", "--frames", "100000000", "--data-dir", (work / "host").string(), "--content",
       testing_support::DemoContentPack::Folder().string(), "--bake-host", "0", "--bake-peer-port",
       std::to_string(peer->Port()), "--bake-peer-root", peerRoot.string()});
  ended = true;
  test.join();
  std::signal(SIGTERM, previous);
  EXPECT_EQ(code, 0);
  if (::testing::Test::HasFailure() || bakeStart.empty())
    std::cerr << "---- the host's log ----\n"
              << engine::ReadRegularFile(work / "host" / "Logs" / "engine.log", 1 << 22).value_or("") << "---- end ----\n";
  EXPECT_EQ(withoutSecret, 403);
  EXPECT_EQ(withoutPlan, 400);
  EXPECT_EQ(answerCode, 200) << "a furnished plan is far above the form reader's 8 KB";
  EXPECT_EQ(answer, "Bake Request Enqued");
  ASSERT_FALSE(bakeStart.empty()) << "the peer was told to start";
  EXPECT_EQ(bakeStart[0], 3);
  EditorP2PClient::BakeData data;
  ASSERT_NO_THROW(engine::JsonUtility::FromJsonOverwrite(bakeStart.substr(1), data));
  EXPECT_EQ(data.sBakeId, "scene-91");
  const std::filesystem::path baked(data.m_sAssetsPath);
  EXPECT_EQ(baked.parent_path(), std::filesystem::canonical(peerAssets));
  // The bake: the plan with its piece, a record per drawn part, and the lightmap they name.
  const std::string plan = engine::ReadRegularFile(baked / "plan.json", 1 << 26).value_or("");
  EXPECT_NE(plan.find(pieceName), std::string::npos);
  const nlohmann::json record =
      nlohmann::json::parse(engine::ReadRegularFile(baked / "LigtmapSceneData.json", 1 << 26).value_or("{}"), nullptr, false);
  ASSERT_TRUE(record.is_object() && record.contains("m_rendererDatas"));
  EXPECT_GT(record["m_rendererDatas"].size(), 3u) << "walls, floor and the piece";
  for (const auto& r : record["m_rendererDatas"]) {
    EXPECT_EQ(r["m_iLightmapIndex"], 0);
    const float sx = r["m_lightmapScaleOffset"][0], ox = r["m_lightmapScaleOffset"][2];
    EXPECT_TRUE(sx > 0 && ox >= 0 && ox + sx <= 1) << r.dump();
  }
  const std::optional<std::string> png = engine::ReadRegularFile(baked / "Lightmap-0_comp_light.png", 1 << 26);
  ASSERT_TRUE(png);
  engine::Texture2D lightmap(1, 1);
  EXPECT_TRUE(lightmap.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png->data()), png->size())));
  EXPECT_GT(lightmap.GetPixel(0, 0).r, 0.0f) << "lit";
}

}  // namespace

}  // namespace app_baking_road_test_file

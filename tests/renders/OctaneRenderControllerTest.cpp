// The render order controller against a real local TLS server: the render servers with the bearer
// headers and the platform's choice, the order form in its field order with the plan's project
// text, the answer to each reply status, the error paths (logged out, a plain-http API address,
// a list or a reply that cannot be read, an unreachable service), the status line's date and
// the 15 s list refresh; and the render data (choice JSON, cache of three, cyclic selection).

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "content/TextureContainer.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsManager.h"
#include "net/TokenUtils.h"
#include "net/UserProfileManager.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "renders/orders/OctaneRenderController.h"
#include "renders/orders/OctaneRenderData.h"
#include "renders/orders/ProductService.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/ui/OctaneRenderView.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/MaterialContainer.h"
#include "tests/net/NetFixture.h"
#include "tests/renders/RenderOrderSteps.h"
#include "tests/support/FormFields.h"
#include "tests/support/LocalHttpServer.h"

namespace DuduverudIzeriv::OctaneNetwork {
namespace {

// Runs the order controller against a local TLS server that records the requests it gets. Tests
// steer it through the two answer texts, then look at the recorded requests and at the dialogs on
// screen.
class RenderOrderTest : public net_testing::NetFixture {
 protected:
  struct Seen {
    std::string method, path, body, authorization, accept;
  };

  RenderOrderTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // One handler serves both methods: a GET gets the server list, anything else the order's
    // reply. It runs on the server's threads, hence the lock around the shared list of requests.
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      seen.push_back({req.method, req.path, req.body, req.get_header_value("Authorization"),
                      req.get_header_value("Accept")});
      res.set_content(req.method == "GET" ? servers : reply, "application/json");
    };
    // The pattern takes any path, so a request to an unexpected address is recorded and shows in
    // the checks.
    server.Routes().Get(R"(.*)", record);
    server.Routes().Post(R"(.*)", record);
    server.Start(3);
    // The client has to trust the local server's certificate authority, or the TLS connection
    // would be refused. The setting is shared, so the destructor clears it.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    // The address is given as plain http. The protocol step that runs with RenderersUrl changes
    // it, which the test of the plain address further down relies on.
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    MakeController(config);
    engine::SceneObject::Create("UserData")->AddComponent<UserData>();
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    plan->CreateRoom();
    engine::SceneObject* object = engine::SceneObject::Create("Renders");
    data = object->AddComponent<OctaneRenderData>();
    engine::SceneObject* panel = engine::SceneObject::Create("RenderPanel");
    view = panel->AddComponent<OctaneRenderView>();
    view->status = panel->AddComponent<engine::ui::Text>();
    // Switched off while the controller is added, so that it does not become active before its
    // view, data and plan are set; it is switched on again once they are.
    object->SetActive(false);
    controller = object->AddComponent<OctaneRenderController>();
    controller->_renderView = view;
    controller->_renderData = data;
    controller->_mgr = plan;
    object->SetActive(true);
    world.Step(1.0f / 60.0f);
    // The panel's start asks for the user's renders, which logged out brings the login alert.
    engine::ui::DialogManager::Instance().HideAll();
  }
  // The server stops first, so no handler can still be writing to the members while the rest is
  // taken down. The other lines undo settings that are shared between tests.
  ~RenderOrderTest() override {
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Clock::ClearOverrides();
    UserDataController::ResetUser();
    // Asks for the manager only if there is one, so cleaning up does not depend on it still being
    // there.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  void LogIn(const std::string& token) { render_testing::LogInAs(12, token); }
  std::vector<Seen> Of(const std::string& method) { return render_testing::RequestsOf(mutex, seen, method); }
  std::string TopTitle() { return render_testing::TopAlertTitle(); }
  // Sends an order and waits for a new POST as well as an open dialog. A dialog left over from
  // before would meet the second condition at once, and a reply that shows no dialog makes this
  // return false.
  bool Order() {
    const std::size_t before = Of("POST").size();
    controller->ForceMakeRender();
    return StepUntil([&] { return Of("POST").size() > before && !engine::ui::DialogManager::Instance().OpenDialogs().empty(); });
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<Seen> seen;
  // The two platforms differ in their online flag, so picking the wrong entry would also change
  // how an accepted order is answered.
  std::string servers = R"([{"platform":"android","supportOnlineConnection":1},{"platform":"windows","supportOnlineConnection":0}])";
  std::string reply = R"({"status":2})";
  PlanManager* plan = nullptr;
  OctaneRenderData* data = nullptr;
  OctaneRenderView* view = nullptr;
  OctaneRenderController* controller = nullptr;
};

TEST_F(RenderOrderTest, AskesForTheServersWithTheBearerHeadersAndPostsTheFormInItsOrder) {
  LogIn("tok-1");
  data->RenderQuality(2);
  data->RenderResolution("1024*768");
  data->SetAutoLighting(false);
  ASSERT_TRUE(Order());
  const auto gets = Of("GET");
  // One order asks for the server list once.
  ASSERT_EQ(gets.size(), 1u);
  // The double slash is part of the path as it is sent.
  EXPECT_EQ(gets[0].path, "/api/v2//render_servers/");
  EXPECT_EQ(gets[0].authorization, "Bearer tok-1");
  EXPECT_EQ(gets[0].accept, "application/json");
  ASSERT_TRUE(controller->_currentRenderServer);
  EXPECT_EQ(controller->_currentRenderServer->platform, "windows") << "this build's platform";

  const auto posts = Of("POST");
  EXPECT_EQ(posts[0].path, "/api/v2/renderers");
  EXPECT_EQ(posts[0].authorization, "") << "the order carries its token as fields only";
  std::vector<std::string> keys;
  auto form = testing_support::FormOf(posts[0].body, &keys);
  // The last field name ends in a space, so it has to be looked up with that space.
  EXPECT_EQ(keys, (std::vector<std::string>{"token", "user_id", "companyName", "project_json", "quality", "resolution",
                                            "company", "custom_parameter", "Content-Type", "Accept",
                                            "Authorization "}));
  EXPECT_EQ(form["token"], "tok-1");
  EXPECT_EQ(form["user_id"], "12");
  EXPECT_EQ(form["quality"], "2");
  EXPECT_EQ(form["resolution"], "1024*768");
  // The switched-off automatic lighting is written as -1, not as 0 or false.
  EXPECT_EQ(form["custom_parameter"],
            R"({"renderResolution":"1024*768","renderAutoLighting":-1,"renderDefaultLightIntensity":0})");
  EXPECT_EQ(form["Content-Type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(form["Authorization "], "Bearer tok-1");
  // The project text is sent in a form of its own, so it is turned back into JSON before it is
  // compared with what the plan writes.
  EXPECT_EQ(RenderProjectText::ToProjectJson(form["project_json"]), plan->SerializeToJson(false));
  EXPECT_EQ(TopTitle(), "Рендер обрабатывается");
}

TEST_F(RenderOrderTest, AnswersEachStatusWithItsAlert) {
  LogIn("tok-2");
  // Statuses 1 and 2 share a title, and status 3 is the only one whose alert has a cancel button.
  // The last reply is not JSON and ends in the general error.
  struct Case {
    std::string reply;
    std::string title;
    bool cancel;
  } cases[] = {
      {R"({"status":0})", "Ошибка рендера", false},
      {R"({"status":1,"renderId":"r-5"})", "Рендер обрабатывается", false},  // a queueing server
      {R"({"status":2})", "Рендер обрабатывается", false},
      {R"({"status":3})", "Превышен лимит рендеров", true},
      {R"({"status":4})", "Недостаточный баланс", false},
      {"<html>502</html>", "Ошибка", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Order() waits for an open dialog, so the alert of the case before must be gone first.
    engine::ui::DialogManager::Instance().HideAll();
    reply = c.reply;
    ASSERT_TRUE(Order());
    EXPECT_EQ(TopTitle(), c.title);
    // An alert without a cancel choice has an empty dismissive text.
    EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetDismissiveText(), c.cancel ? "Отмена" : "");
  }
  ASSERT_NE(UserData::Inst(), nullptr);
  // The later replies carry no render id, and the one remembered from status 1 is still there
  // after them.
  EXPECT_EQ(UserData::Inst()->RequestRenderId, "r-5") << "the accepted render is remembered";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Error request from server "));
}

TEST_F(RenderOrderTest, AnUnknownStatusShowsNothingAndAnOnlineServerStartsWithAToast) {
  LogIn("tok-3");
  reply = R"({"status":7})";
  controller->ForceMakeRender();
  // Waits for the POST alone, since Order() would also wait for a dialog that does not come here.
  ASSERT_TRUE(StepUntil([&] { return Of("POST").size() == 1; }));
  // Thirty frames are half a second of world time, enough for a late alert to show itself.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(engine::ui::DialogManager::Instance().OpenDialogs().empty());

  // The list is asked for again with each order, so the new text takes effect now. With the online
  // flag at 1, status 1 brings a toast where the queueing server of the test above brought an
  // alert.
  servers = R"([{"platform":"windows","supportOnlineConnection":1}])";
  reply = R"({"status":1,"renderId":"r-8"})";
  controller->ForceMakeRender();
  ASSERT_TRUE(StepUntil([&] { return Of("POST").size() == 2; }));
  ASSERT_TRUE(StepUntil([&] {
    // There may be no toast yet, so the pointer is tested before its text is read.
    const engine::ui::Toast* toast = engine::ui::DialogManager::Instance().CurrentToast();
    return toast && toast->text == "Начинаем подготовку рендера";
  }));
  EXPECT_TRUE(engine::ui::DialogManager::Instance().OpenDialogs().empty());
}

TEST_F(RenderOrderTest, LoggedOutOnlyTheLoginAlertAndNoOrder) {
  controller->ForceMakeRender();
  ASSERT_TRUE(StepUntil([&] { return TopTitle() == "Необходима авторизация"; }));
  // More frames follow the alert, so an order sent in spite of it would still be caught.
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(Of("POST").empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No user for render"));
  EXPECT_EQ(view->status->GetText(), "Рендер не запущен");
}

TEST_F(RenderOrderTest, AnUnreadableServerListIsLoggedAndTheOrderGoesOn) {
  LogIn("tok-4");
  servers = "not json";
  ASSERT_TRUE(Order());
  // No server is chosen, yet Order() above has seen the POST: the choice is not a condition for
  // sending.
  EXPECT_FALSE(controller->_currentRenderServer);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "The render servers cannot be read"));
}

TEST_F(RenderOrderTest, APlainHttpApiAddressGetsNoTokenAndTheUnreachableAlert) {
  LogIn("tok-5");
  HttpConfigController::RenderersUrl();  // the protocol step has run ...
  // Changed after the protocol step, so this address is still plain http when the order reads it.
  HttpConfigController::Config().apiServerPath = server.HttpUrl();  // ... and the address is plain again
  controller->ForceMakeRender();
  ASSERT_TRUE(StepUntil([&] { return TopTitle() == "Ошибка"; }));
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  // Neither request reaches the server, so the token does not travel to a plain address.
  EXPECT_TRUE(Of("GET").empty());
  EXPECT_TRUE(Of("POST").empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "https addresses only"));
}

TEST_F(RenderOrderTest, APlanThatCannotBeWrittenSendsNothingAndSaysSo) {
  LogIn("tok-7");
  // This plan never gets its CreateRoom call, unlike the fixture's own plan, and it cannot be
  // written out.
  auto* empty = engine::SceneObject::Create("Empty")->AddComponent<PlanManager>();
  controller->_mgr = empty;
  controller->ForceMakeRender();
  ASSERT_TRUE(StepUntil([&] { return TopTitle() == "Ошибка рендера"; }));
  EXPECT_TRUE(Of("POST").empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "The project cannot be written for the render"));
}

TEST_F(RenderOrderTest, LocalTexturesFirstBringTheWarningAndOrderOnlyAfterContinue) {
  LogIn("tok-8");
  // Builds a piece of furniture with one textured part, then marks that part's texture as local,
  // the condition the check looks for.
  engine::SceneObject::Create("MaterialsManager")->AddComponent<MaterialsManager>();
  engine::SceneObject* sofa = engine::SceneObject::Create("Sofa");
  auto* fc = sofa->AddComponent<FurnitureController>();
  engine::SceneObject* body = engine::SceneObject::Create("Body");
  body->GetTransform().SetParent(&sofa->GetTransform());
  engine::Material* cloth = engine::Material::Create(engine::Shader::Find("Standard"));
  cloth->SetName("Cloth");
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(cloth);
  MaterialTexture local;
  local.name = "mine.png";
  local.isLocal = true;
  // This container and its texture data are locals that the scene's material points to, so that
  // link has to be cut before the test ends.
  TextureContainer texture("file:///tmp/mine.png");
  texture.textureData = &local;
  std::vector<MaterialContainer*> containers = FurnitureMaterialContainers::Of(*fc).GetMaterials(true);
  // Stops the test here if the list is empty, because front() on an empty vector is undefined.
  ASSERT_FALSE(containers.empty());
  containers.front()->textureContainer = &texture;

  // This entry looks for local textures first, whereas ForceMakeRender, used by the other tests,
  // goes straight to the order.
  controller->CheckAndMakeRender();
  engine::ui::DialogAlert* warning = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(warning, nullptr);
  // Each entry reads object, material, texture. The material's name is taken from the container,
  // as its material need not be the one created above.
  EXPECT_EQ(warning->GetBody(), "Следующие локальные текстуры не попадут в рендер (замените их на облачные): Sofa_" +
                                    containers.front()->material->GetName() + "_mine.png, ");
  EXPECT_EQ(warning->GetAffirmativeText(), "Продолжить");
  for (int i = 0; i < 20; ++i) world.Step(1.0f / 60.0f);
  // Not even the server list is asked for until the warning has been answered.
  EXPECT_TRUE(Of("GET").empty());
  EXPECT_TRUE(Of("POST").empty()) << "nothing before «Продолжить»";
  warning->PressAffirmative();
  EXPECT_TRUE(StepUntil([&] { return Of("POST").size() == 1; }));
  // Clears the pointer to the local container while that container is still alive; the scene
  // outlives this test body.
  containers.front()->textureContainer.Reset();
}

TEST_F(RenderOrderTest, AnUnreachableServiceBringsItsAlert) {
  LogIn("tok-6");
  // The handler is called directly with an empty body and an error text. The alert shows its own
  // wording and not the text of the error.
  controller->OnPermissionResultError(HttpResult("", "Connection refused"));
  EXPECT_EQ(TopTitle(), "Ошибка");
  ASSERT_NE(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetBody(), "Ошибка подключения к серверу");
}

TEST_F(RenderOrderTest, TheStatusLineHasTheRussianDateWithoutSeconds) {
  // An offset of zero makes local time equal UTC, so the expected hours do not depend on the
  // machine.
  engine::Clock::SetUtcOffsetMinutes(0);
  // The hour has no leading zero but the minutes do, as in 9:05. Seconds are cut off and not
  // rounded: 23:59:59 stays 23:59.
  for (const auto& [at, text] : std::vector<std::pair<engine::DateTime, std::string>>{
           {{2026, 3, 1, 9, 5, 7}, "Последний рендер 01.03.2026 9:05"},
           {{2026, 12, 18, 3, 34, 40}, "Последний рендер 18.12.2026 3:34"},
           {{2026, 12, 18, 23, 59, 59}, "Последний рендер 18.12.2026 23:59"}}) {
    engine::Clock::SetUtcNow(at);
    EXPECT_EQ(controller->SetStatus(), text);
    EXPECT_EQ(view->status->GetText(), text);
  }
}

TEST_F(RenderOrderTest, TheFastRenderTakesTheBestPairTheBalanceBuysAndSaysWhyWhenThereIsNone) {
  auto* products = engine::SceneObject::Create("Products")->AddComponent<ProductSystem::ProductService>();
  auto* profiles = engine::SceneObject::Create("Profiles")->AddComponent<UserProfileManager>();
  auto product = [](const char* name, const char* value, ProductSystem::ProductOption option, int price,
                    ProductSystem::ProductCategory category) {
    ProductSystem::Product p;
    p.name = name;
    p.value = value;
    p.option = option;
    p.price = price;
    p.category = category;
    return p;
  };
  using ProductSystem::ProductCategory;
  using ProductSystem::ProductOption;
  // For RENDER there are qualities at 40 and 90 and a single resolution at 20, so the possible
  // pairs cost 60 and 110. The panorama has a quality but no resolution.
  products->OnGetRequestSuccess({product("среднее", "2", ProductOption::QUALITY, 40, ProductCategory::RENDER),
                                 product("высокое", "x3", ProductOption::QUALITY, 90, ProductCategory::RENDER),
                                 product("HD", "1280*720", ProductOption::RESOLUTION, 20, ProductCategory::RENDER),
                                 product("пано", "5", ProductOption::QUALITY, 10, ProductCategory::PANORAMA)});
  // A balance of 70 buys the 60 pair, and 200 buys the 110 pair, whose value "x3" is read as 0.
  // With 30 no pair fits: the quality stays -1 while the resolution is still named, at its own
  // price of 20.
  struct Case {
    int balance;
    int quality;
    const char* qualityName;
    const char* resolution;
    int price;
  } cases[] = {{70, 2, "среднее", "1280*720", 60}, {200, 0, "высокое", "1280*720", 110}, {30, -1, "", "1280*720", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    UserProfile profile;
    profile.points = c.balance;
    profiles->userProfile = profile;
    // The choice is made from the products and the profile set up here, so the profile is replaced
    // before each call.
    const auto choice = OctaneRenderBaseController::ChooseFastRender(ProductCategory::RENDER);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->balance, c.balance);
    EXPECT_EQ(choice->quality, c.quality) << "a value that is no whole number counts as 0";
    EXPECT_EQ(choice->qualityName, c.qualityName);
    EXPECT_EQ(choice->resolution, c.resolution);
    EXPECT_EQ(choice->price, c.price);
    EXPECT_TRUE(choice->autoLight) << "no lights in the room";
  }
  // The panorama's category lacks a resolution: no pair at all.
  const auto panorama = OctaneRenderBaseController::ChooseFastRender(ProductCategory::PANORAMA);
  ASSERT_TRUE(panorama.has_value());
  // The balance is still 30 and the quality costs 10, yet it is not chosen alone when no
  // resolution exists.
  EXPECT_EQ(panorama->quality, -1);
  EXPECT_EQ(panorama->resolution, "");

  // Logged out, an automatic render asks for the login; logged in without a quality it says why.
  EXPECT_FALSE(controller->AutoRenderMayStart(2, "1280*720", ProductCategory::RENDER));
  EXPECT_EQ(TopTitle(), "Необходима авторизация");
  engine::ui::DialogManager::Instance().HideAll();
  LogIn("token-7");
  UserProfile poor;
  poor.points = 30;
  profiles->userProfile = poor;
  // A quality of -1 means that none was chosen. With 30 points against the least pair's 60, the
  // reason given is the balance.
  EXPECT_FALSE(controller->AutoRenderMayStart(-1, "1280*720", ProductCategory::RENDER));
  EXPECT_EQ(TopTitle(), "Недостаточный баланс") << "below the least pair's 60";
  engine::ui::DialogManager::Instance().HideAll();
  UserProfile rich;
  rich.points = 500;
  profiles->userProfile = rich;
  // With 500 points the balance is no longer the reason, so the missing resolution is reported as
  // a render error.
  EXPECT_FALSE(controller->AutoRenderMayStart(2, "", ProductCategory::RENDER));
  EXPECT_EQ(TopTitle(), "Ошибка рендера");
  engine::ui::DialogManager::Instance().HideAll();
  EXPECT_TRUE(controller->AutoRenderMayStart(2, "1280*720", ProductCategory::RENDER));
  // The earlier alerts were hidden, so "(none)" shows that this permitted start raised no alert of
  // its own.
  EXPECT_EQ(TopTitle(), "(none)");
}

TEST_F(RenderOrderTest, TheDefaultOptionsFillThePanelAndChooseTheOrder) {
  view->renderQualityDropdown = engine::SceneObject::Create("Q")->AddComponent<engine::ui::Dropdown>();
  view->renderResolutionDropdown = engine::SceneObject::Create("R")->AddComponent<engine::ui::Dropdown>();
  view->FillResolutionDropdown(controller->defaultResolutionNames);
  view->FillQualityDropdown(controller->defaultQualityNames);
  ASSERT_EQ(view->renderResolutionDropdown->options.size(), 3u);
  // With three options filled in and nothing selected yet, the order already has a resolution.
  EXPECT_EQ(data->RenderResolution(), "800*600");
  view->renderQualityDropdown->SetValue(3);
  // The dropdown's value and the view's handler are driven separately here, and the name shown and
  // the stored quality are then checked separately.
  view->OnSelectQuality(3);
  EXPECT_EQ(data->RenderQuality(), 3);
  EXPECT_EQ(view->GetQualityName(), "очень высокое");
  view->OnSelectResolution(2);
  EXPECT_EQ(data->RenderResolution(), "1920*1080");
  // There are three options, so index 9 is out of range and the earlier choice stays.
  view->OnSelectResolution(9);
  EXPECT_EQ(data->RenderResolution(), "1920*1080") << "not an option";
  // With no options left, the name is empty although a quality had been selected.
  view->FillQualityDropdown({});
  EXPECT_EQ(view->GetQualityName(), "");
}

TEST(OctaneRenderData, KeepsThreePicturesAndSelectsCyclically) {
  engine::World world;
  auto* data = engine::SceneObject::Create("Data")->AddComponent<OctaneRenderData>();
  // Without a list, or with an empty one, the answer is true, so callers must not read it as proof
  // that an unfinished render exists.
  EXPECT_TRUE(data->HaveSomeNotReadyRenders()) << "no list yet";
  data->ParseRenderesPreview("[]");
  EXPECT_TRUE(data->HaveSomeNotReadyRenders()) << "an empty list";
  // Render "c" has no renderUrl, and it is the one counted as not ready.
  data->ParseRenderesPreview(R"([{"id":"a","renderUrl":"x"},{"id":"b","renderUrl":"y"},{"id":"c","url":"p"}])");
  EXPECT_TRUE(data->HaveSomeNotReadyRenders());
  EXPECT_EQ(data->GetNotReadyRendersAmount(), 1);
  data->ParseRenderesPreview("{broken");
  ASSERT_TRUE(data->RenderPreviews());
  EXPECT_EQ(data->RenderPreviews()->size(), 3u) << "an unreadable list keeps the previous one";

  EXPECT_EQ(data->SelectNextRenderPreview(), nullptr) << "nothing selected";
  ASSERT_NE(data->SelectRenderPreview("c"), nullptr);
  // The order is a, b, c: the step after "c" wraps round to "a", and the step back from "a" wraps
  // round to "c".
  EXPECT_EQ(data->SelectNextRenderPreview()->id, "a");
  EXPECT_EQ(data->SelectPreviousRenderPreview()->id, "c");
  // An id that is not in the list returns null and also drops the selection made before.
  EXPECT_EQ(data->SelectRenderPreview("zz"), nullptr);
  EXPECT_EQ(data->SelectedPreview(), nullptr);
  data->SelectRenderPreview("b");
  // The new list has a "b" too, but the selection still holds the old record. Stepping on looks
  // for that record, does not find it and gives null.
  data->ParseRenderesPreview(R"([{"id":"a","renderUrl":"x"},{"id":"b","renderUrl":"y"}])");
  ASSERT_NE(data->SelectedPreview(), nullptr);
  EXPECT_EQ(data->SelectedPreview()->id, "b") << "kept as a record the new list does not hold";
  EXPECT_EQ(data->SelectNextRenderPreview(), nullptr);
  EXPECT_FALSE(data->HaveSomeNotReadyRenders());

  std::vector<engine::Texture2D*> pictures;
  for (int i = 0; i < 4; ++i) pictures.push_back(engine::Texture2D::Create(2, 2));
  data->SetRender("1", pictures[0]);
  data->SetRender("2", pictures[1]);
  data->SetRender("3", pictures[2]);
  // Setting "2" again replaces its picture and does not use up a place, so the count stays at
  // three.
  data->SetRender("2", pictures[3]);
  EXPECT_EQ(data->CachedRenders(), 3u);
  EXPECT_EQ(data->GetRender("2").Get(), pictures[3]);
  // A fourth id goes over the limit of three, so "1", the first to be stored, makes room for it.
  data->SetRender("4", pictures[0]);
  EXPECT_EQ(data->CachedRenders(), 3u);
  EXPECT_FALSE(data->GetRender("1").Exists()) << "the first one in goes";
  EXPECT_TRUE(data->GetRender("3").Exists());

  data->SetAutoLighting(false);
  data->SetLightAsDefault(true);
  data->SetRenderResolution("1920*1080");
  // The switched-off lighting is written as -1 and the default light as 1.
  EXPECT_EQ(data->GetDataJson(),
            R"({"renderResolution":"1920*1080","renderAutoLighting":-1,"renderDefaultLightIntensity":1})");
}

TEST(OctaneRenderData, LoadsTheDefaultPictureWithoutARememberedPath) {
  engine::World world;
  // A fresh store in memory holds no remembered path, so the load falls back to the default
  // picture.
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  testing_support::LogCapture log;
  auto* data = engine::SceneObject::Create("Data")->AddComponent<OctaneRenderData>();
  data->_defaultRendererPath = "/nonexistent/default-render.png";
  engine::TaskHandle task = data->StartTask(data->LoadLastRenderer());
  // Runs for ten frames at most, so a load that does not finish cannot hang the test.
  for (int i = 0; i < 10 && task.IsRunning(); ++i) world.Step(1.0f / 60.0f);
  EXPECT_FALSE(data->LastRender.Exists());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "file:////nonexistent/default-render.png"));
  data->SaveLastRendererLocalPath("local.png");
  data->SaveLastRendererServerPath("https://r/x.png");
  EXPECT_EQ(engine::Settings::GetString("LastRendererLocalPath"), "local.png");
  EXPECT_EQ(engine::Settings::GetString("LastRendererServerPath"), "https://r/x.png");
  EXPECT_EQ(data->GetLastRendererPath(), "") << "nothing writes the key the load reads";
}

}  // namespace
}  // namespace DuduverudIzeriv::OctaneNetwork

// The panorama orders, panel and viewer mode against a real local TLS server: the order form with
// camPos at the player camera or at the nearest room centre, the answer to each reply status (the
// marker gone after each), a refused account, an unreachable service, the login alerts, the
// token kept off plain http; the panel's list merge, the delete that drops an item only after the
// service confirmed it, ids that are not plain; the kept list, next and previous, the 60 s
// refresh; and the viewer mode switching the menus, the autosave and the gizmo off and back on.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/base/Provider.h"
#include "core/projects/ProjectsManager.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "renders/IPanoramaModeSwitch.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/panoramas/OctanePanoramaRenderController.h"
#include "renders/panoramas/OctanePanoramaView.h"
#include "renders/panoramas/OctanePanoramasManager.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaManager.h"
#include "tests/net/NetFixture.h"
#include "tests/renders/RenderOrderSteps.h"
#include "tests/support/FormFields.h"
#include "tests/support/LocalHttpServer.h"
#include "ui/panels/UIMenuManager.h"
#include "views/GizmoManager.h"

namespace DuduverudIzeriv::OctaneNetwork {
namespace {

using PanoramaSystem::OctanePanoramasManager;
using PanoramaSystem::Panorama;
using PanoramaSystem::PanoramaResultEntry;

// The mode switcher's part: the current mode hidden, the panorama mode shown, and back.
struct PanoramaOrdersModeSwitch : IPanoramaModeSwitch {
  // May stay null; the calls are then counted without anything being shown or hidden.
  OctanePanoramasManager* mode = nullptr;
  int shown = 0, hidden = 0;
  // Counts the call and passes it on to the manager. The count lets a test tell entering the
  // viewer from changing the panorama in a viewer that is already open.
  void ShowPanoramaMode() override {
    ++shown;
    if (mode) mode->Show();
  }
  void HidePanoramaMode() override {
    ++hidden;
    if (mode) mode->Hide();
  }
};

// Names of the container's active children from top to bottom. Items are named by id, so this is
// the list as the user sees it; hidden items are left out.
std::vector<std::string> PanoramaOrdersChildNames(engine::ui::RectTransform& container) {
  std::vector<std::string> names;
  for (int i = 0; i < static_cast<int>(container.GetTransform().GetChildCount()); ++i) {
    engine::SceneObject& o = container.GetTransform().GetChild(i)->GetSceneObject();
    if (o.ActiveSelf()) names.push_back(o.GetName());
  }
  return names;
}

// Wires a panel, its controller and the panoramas manager into one scene and points the web client
// at a local server. A test sets list, reply and the two status fields to choose the answers,
// steps frames until the effect shows, and then reads the requests from seen. The scene pointers
// are not deleted here.
class PanoramaOrdersTest : public net_testing::NetFixture {
 protected:
  struct Seen {
    std::string method, path, body, authorization;
  };

  PanoramaOrdersTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // One handler serves every path and chooses the answer by method: GET gives list, always with
    // 200; POST gives reply with orderStatus; DELETE gives plain text with deleteStatus. It runs
    // on the server's threads, hence the lock around the record.
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      seen.push_back({req.method, req.path, req.body, req.get_header_value("Authorization")});
      if (req.method == "DELETE") {
        res.status = deleteStatus;
        res.set_content("deleted " + req.path, "text/plain");
      } else {
        res.status = req.method == "POST" ? orderStatus : 200;
        res.set_content(req.method == "GET" ? list : reply, "application/json");
      }
    };
    server.Routes().Get(R"(.*)", record);
    server.Routes().Post(R"(.*)", record);
    server.Routes().Delete(R"(.*)", record);
    server.Start(8);
    // The local server's certificate comes from its own authority, which the client has to be told
    // about before the first request. The setting outlives the fixture, so the destructor clears
    // it.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    MakeController(config);
    engine::SceneObject::Create("UserData")->AddComponent<UserData>();
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    // The plan needs a room for the nearest room centre to exist and for the order to have a
    // project to send.
    plan->CreateRoom();
    scenePanoramas = engine::SceneObject::Create("Panoramas")->AddComponent<PanoramaSystem::PanoramaManager>();

    engine::SceneObject* cameraObject = engine::SceneObject::Create("PlayerCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // The tests check these numbers: the order at the camera must send them unchanged, and the
    // room test looks for the centre nearest to this point.
    cameraObject->GetTransform().SetPosition({7, 1.2f, -3});
    creator = cameraObject->AddComponent<PanoramaSystem::PanoramaCreator>();
    creator->mainCamera = camera;

    engine::SceneObject* panel = engine::SceneObject::Create("PanoramaPanel");
    // The panel stays inactive while its fields are filled, so that its start-up code finds the
    // dropdowns, toggles, list and controller in place.
    panel->SetActive(false);
    view = panel->AddComponent<OctanePanoramaView>();
    view->qualityDropdown = engine::SceneObject::Create("Quality")->AddComponent<engine::ui::Dropdown>();
    view->resolutionDropdown = engine::SceneObject::Create("Resolution")->AddComponent<engine::ui::Dropdown>();
    view->autoLightingToggle = engine::SceneObject::Create("AutoLight")->AddComponent<engine::ui::Toggle>();
    view->useCameraPositionToggle = engine::SceneObject::Create("CameraPosition")->AddComponent<engine::ui::Toggle>();
    view->useRoomPositionToggle = engine::SceneObject::Create("RoomPosition")->AddComponent<engine::ui::Toggle>();
    auto* positions = panel->AddComponent<engine::ui::ToggleGroup>();
    // The camera position is switched on before the two toggles join the group, which makes it the
    // default choice. From then on, choosing one switches the other off.
    view->useCameraPositionToggle->SetIsOn(true);
    view->useCameraPositionToggle->SetGroup(positions);
    view->useRoomPositionToggle->SetGroup(positions);
    engine::SceneObject& list = engine::ui::CreateUIObject("Items", &panel->GetTransform());
    view->container = engine::ui::RectTransform::Of(list);
    view->_currentContainer = view->container;
    engine::SceneObject& templateObject = engine::ui::CreateUIObject("ItemTemplate", nullptr);
    engine::ui::CreateUIObject("Delete", &templateObject.GetTransform());
    view->template_ = templateObject.AddComponent<OctanePanoramaItem>();
    templateObject.SetActive(false);
    overlay = engine::SceneObject::Create("Overlay");
    // The overlay starts hidden, and the tests read its active flag as the sign that the viewer is
    // open.
    overlay->SetActive(false);
    view->closePanoramaPanel = overlay;

    engine::SceneObject* holder = engine::SceneObject::Create("ServerPanoramas");
    holder->SetActive(false);
    manager = holder->AddComponent<OctanePanoramasManager>();
    controller = holder->AddComponent<OctanePanoramaRenderController>();
    manager->playerCamera = camera;
    manager->panoramaManager = scenePanoramas;
    manager->panoramaCreator = creator;
    // Manager, controller and view refer to each other, so all three must exist before any of
    // these links can be set. The holder is inactive meanwhile.
    manager->controller = controller;
    controller->view = view;
    controller->_mgr = plan;
    controller->_octanePanoramasManager = manager;
    view->manager = manager;
    view->renderController = controller;
    // The holder goes first: the panel asks for the list as soon as it is shown, and needs a
    // controller and manager that are already running.
    holder->SetActive(true);
    panel->SetActive(true);
    world.Step(1.0f / 60.0f);
    // The panel asked for the user's list, which logged out brings the login alert.
    engine::ui::DialogManager::Instance().HideAll();
    modeSwitch.mode = manager;
    // The registered function captures this fixture, so the destructor must take it out again
    // before the object is gone.
    Provider<IPanoramaModeSwitch>::Set([this]() -> IPanoramaModeSwitch* { return &modeSwitch; });
  }
  // Undoes what would outlast the test: the provider, the extra authority, the logged-in user and
  // open dialogs. The server is stopped while the members its handlers use, mutex and seen, still
  // exist.
  ~PanoramaOrdersTest() override {
    Provider<IPanoramaModeSwitch>::Set(nullptr);
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    UserDataController::ResetUser();
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  void LogIn(const std::string& token) { render_testing::LogInAs(12, token); }
  std::vector<Seen> Of(const std::string& method) { return render_testing::RequestsOf(mutex, seen, method); }
  std::string TopTitle() { return render_testing::TopAlertTitle(); }
  // An order at the player camera; true once the service's answer has been shown.
  bool Order() {
    // Counting first keeps POSTs of earlier orders from ending the wait. The dialogs have no such
    // count, so a test that orders more than once must hide the previous alert first. Where the
    // order is placed depends on the panel's toggles.
    const std::size_t before = Of("POST").size();
    manager->MakeRender();
    return StepUntil([&] {
      return Of("POST").size() > before && !engine::ui::DialogManager::Instance().OpenDialogs().empty();
    });
  }
  // Steps frames for `ms` milliseconds of wall-clock time.
  void SettleFor(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    StepUntil([&] { return std::chrono::steady_clock::now() > until; });
  }
  // An order's marker is a Panorama in the scene, and so is a panorama opened in the viewer. The
  // count therefore speaks of markers only in tests that open none.
  std::size_t Markers() { return world.FindObjectsOfType<Panorama>(true).size(); }
  // Advances a fixed number of frames of 1/60 s, without waiting for any condition. Use it for
  // effects that need no network answer, or to let delayed destruction happen.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }
  // Hands the controller a list as if the service had answered 200, without a request. The result
  // is ready when the call returns, and no login is needed.
  void Reply(const std::string& json) {
    HttpResult result(json, "");
    result.responseCode = 200;
    controller->OnRendersListResult(result);
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  // Filled by the server's threads in the order the requests arrive. Tests read it through Of,
  // which takes the mutex along.
  std::vector<Seen> seen;
  // Status 2 is the accepted order that is still being processed, so an order succeeds unless a
  // test says otherwise.
  std::string reply = R"({"status":2})";
  std::string list = "[]";
  int orderStatus = 200, deleteStatus = 200;
  PlanManager* plan = nullptr;
  PanoramaSystem::PanoramaManager* scenePanoramas = nullptr;
  engine::Camera* camera = nullptr;
  PanoramaSystem::PanoramaCreator* creator = nullptr;
  OctanePanoramaView* view = nullptr;
  engine::SceneObject* overlay = nullptr;
  OctanePanoramasManager* manager = nullptr;
  OctanePanoramaRenderController* controller = nullptr;
  PanoramaOrdersModeSwitch modeSwitch;
};

// No products have been loaded here, so the dropdowns show the built-in choices. Later tests pick
// from these by index.
TEST_F(PanoramaOrdersTest, OffersTheDefaultOptionsUntilTheProductsLoad) {
  ASSERT_EQ(view->resolutionDropdown->options.size(), 3u);
  EXPECT_EQ(view->resolutionDropdown->options[1].text, "2000x1000");
  ASSERT_EQ(view->qualityDropdown->options.size(), 4u);
  EXPECT_EQ(view->qualityDropdown->options[3].text, "очень высокое");
}

TEST_F(PanoramaOrdersTest, PostsTheFormWithTheNearestRoomCentreAndAsksForTheListAfterTheAnswer) {
  LogIn("tok-1");
  view->qualityDropdown->SetValue(2);  // "высокое"
  // Index 1 is "2000x1000" in the default choices. The resolution is sent as that text, while the
  // quality is sent as its index, "2".
  view->resolutionDropdown->SetValue(1);
  view->autoLightingToggle->SetIsOn(false);
  // The room position replaces the camera position through the toggle group, so camPos must come
  // from the plan.
  view->useRoomPositionToggle->SetIsOn(true);
  list = R"([{"id":"p1","name":"Кухня","url":"","renderUrl":"","viewUrl":"https://v/p1"}])";
  ASSERT_TRUE(Order());
  // Order() returns once the alert is open, and the list request may reach the server after that,
  // so it gets a wait of its own.
  ASSERT_TRUE(StepUntil([&] { return !Of("GET").empty(); })) << "the accepted order reloads the list";
  const auto posts = Of("POST");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].path, "/api/v2/panoramas");
  EXPECT_EQ(posts[0].authorization, "") << "the form carries its token as fields only";
  std::vector<std::string> keys;
  auto form = testing_support::FormOf(posts[0].body, &keys);
  // The names are compared with their order and exact spelling, including the space at the end of
  // "Authorization ".
  EXPECT_EQ(keys, (std::vector<std::string>{"token", "user_id", "companyName", "project_name", "company",
                                            "project_json", "custom_parameter", "Content-Type", "Accept",
                                            "Authorization "}));
  EXPECT_EQ(form["companyName"], UserDataController::GetUserDataForRender().value()["companyName"])
      << "the user's order fields, as a still render's order has them";
  EXPECT_EQ(form["Authorization "], "Bearer tok-1");
  // The project travels in a converted form. Turning it back must give exactly what the plan
  // serializes now.
  EXPECT_EQ(RenderProjectText::ToProjectJson(form["project_json"]), plan->SerializeToJson(false));
  // This field is itself JSON text inside the form, so it is parsed a second time.
  const nlohmann::json params = nlohmann::json::parse(form["custom_parameter"]);
  const engine::Vector3 centre = plan->Area()->SelectedFloor()->GetClosestRoomCenter({7, 1.2f, -3});
  EXPECT_FLOAT_EQ(params["camPos"]["x"].get<float>(), centre.x);
  // The height is fixed at 1.5 for a room centre. The camera's own height, 1.2, must not appear
  // here.
  EXPECT_FLOAT_EQ(params["camPos"]["y"].get<float>(), 1.5f) << "a world height, not the room's";
  EXPECT_FLOAT_EQ(params["camPos"]["z"].get<float>(), centre.z);
  EXPECT_EQ(params["quality"], "2");
  EXPECT_EQ(params["resolution"], "2000x1000");
  // The auto light toggle was switched off above, and off is sent as -1.
  EXPECT_EQ(params["renderAutoLighting"], -1);
  EXPECT_EQ(TopTitle(), "Рендер обрабатывается");
  EXPECT_EQ(Of("GET")[0].path, "/api/v2/panoramas/");
  EXPECT_EQ(Of("GET")[0].authorization, "Bearer tok-1");
  // The server records a GET before the client has read the answer, so the kept list needs another
  // wait. The panorama p1 has no picture yet and still counts as an entry.
  ASSERT_TRUE(StepUntil([&] { return manager->CurrentPanoramas().size() == 1; }));
  EXPECT_EQ(Markers(), 0u) << "the marker has served its order";
}

TEST_F(PanoramaOrdersTest, TheCameraPositionKeepsTheCameraHeightAndTheTogglesExcludeEachOther) {
  LogIn("tok-2");
  // The room position is chosen first, so that the call below has something to change: it must
  // switch the toggle back by itself before it places the order.
  view->useRoomPositionToggle->SetIsOn(true);
  controller->MakeRenderFromCameraPosition();
  ASSERT_TRUE(StepUntil([&] { return Of("POST").size() == 1; }));
  EXPECT_FALSE(view->IsUseRoomPosition()) << "the camera position was chosen";
  auto form = testing_support::FormOf(Of("POST")[0].body);
  const nlohmann::json params = nlohmann::json::parse(form["custom_parameter"]);
  EXPECT_FLOAT_EQ(params["camPos"]["x"].get<float>(), 7);
  // The camera's height is sent as it is, unlike the fixed 1.5 used with a room centre.
  EXPECT_FLOAT_EQ(params["camPos"]["y"].get<float>(), 1.2f);
  EXPECT_FLOAT_EQ(params["camPos"]["z"].get<float>(), -3);
}

TEST_F(PanoramaOrdersTest, AnswersEachStatusAndDeletesTheMarkerAfterEach) {
  LogIn("tok-3");
  // Each row is the reply's body, its HTTP code and the alert's title. The first four differ by
  // the status in the body; the 502 has a body that is not JSON, and the 403 is recognised as an
  // account that is not activated.
  struct Case {
    std::string reply;
    int code;
    std::string title;
  } cases[] = {
      {R"({"status":0})", 200, "Ошибка рендера"},
      {R"({"status":2})", 200, "Рендер обрабатывается"},
      {R"({"status":3})", 200, "Превышен лимит панорам"},
      {R"({"status":4})", 200, "Недостаточный баланс"},
      {"<html>502</html>", 502, "Ошибка"},
      {R"({"message":"not verified"})", 403, "Аккаунт не активирован"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // An alert left from the previous row would end the wait in Order() early and could be read as
    // this row's title.
    engine::ui::DialogManager::Instance().HideAll();
    reply = c.reply;
    orderStatus = c.code;
    ASSERT_TRUE(Order());
    EXPECT_EQ(TopTitle(), c.title);
    // The marker's destruction may take effect only when a frame ends, so frames pass before the
    // count.
    Steps(2);
    EXPECT_EQ(Markers(), 0u);
  }
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Error request from server "));

  engine::ui::DialogManager::Instance().HideAll();
  reply = R"({"status":1,"renderId":"pr-5"})";
  orderStatus = 200;
  // Status 1 answers with a toast and opens no alert. Order() waits for an alert and would not
  // succeed here, so the order is made directly with its own wait.
  manager->MakeRender();
  ASSERT_TRUE(StepUntil([&] {
    const engine::ui::Toast* toast = engine::ui::DialogManager::Instance().CurrentToast();
    return toast && toast->text == "Начинаем подготовку рендера";
  })) << "no render server is asked for panoramas";
  // The render's id from the reply is kept in the user data.
  EXPECT_EQ(UserData::Inst()->RequestRenderId, "pr-5");
}

TEST_F(PanoramaOrdersTest, LoggedOutTheOrderAndTheListStopAtTheLoginAlertWhoseNoLoadsTheTemplates) {
  manager->MakeRender();
  // The login alert comes without any answer from the server, so a few frames are enough.
  Steps(3);
  EXPECT_EQ(TopTitle(), "Необходима авторизация");
  EXPECT_TRUE(Of("POST").empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No user for render"));
  engine::ui::DialogManager::Instance().HideAll();

  controller->GetRenderesList();
  Steps(2);
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetBody(),
            "Необходимо авторизоваться для того, чтобы получить список ваших панорам. Авторизоваться сейчас?");
  EXPECT_EQ(alert->GetDismissiveText(), "Нет");
  // The templates' answer must be set before "Нет" is pressed, because the press sends the
  // request.
  list = R"([{"id":"t1","name":"Шаблон","url":"u","renderUrl":"r","viewUrl":"https://v/t1"}])";
  alert->PressDismissive();
  ASSERT_TRUE(StepUntil([&] { return manager->CurrentPanoramas().size() == 1; }));
  // Exactly one GET shows that the list request which stopped at the alert sent nothing itself.
  ASSERT_EQ(Of("GET").size(), 1u);
  EXPECT_EQ(Of("GET")[0].path, "/api/v2/panoramas/template/company/");
  EXPECT_EQ(Of("GET")[0].authorization, "") << "nobody is logged in";
  // The refresh compares the present time with this field. With the field more than 99000 s ahead,
  // the minute cannot have passed for as long as that.
  EXPECT_GT(controller->m_fLastRefreshTime, engine::Time::GetTime() + 99000) << "the refresh is pushed ahead";
  ASSERT_EQ(view->_templatesItems.size(), 1u);
  EXPECT_FALSE(view->_templatesItems[0]->_deleteButton->ActiveSelf()) << "templates cannot be deleted";
}

// The panel asks a guest when it opens; answered «Нет», it shows the templates without asking
// when it opens again, the refresh never asks, and the user's own request («Обновить список»)
// asks again, once however often it is pressed.
TEST_F(PanoramaOrdersTest, AGuestWhoAnsweredNoIsNotAskedAgainUntilTheyAskForTheList) {
  engine::ui::DialogManager& dialogs = engine::ui::DialogManager::Instance();
  // Showing the panel again is what makes it ask for the list; the frames let that request or its
  // alert come up.
  auto reopen = [&] {
    view->GetSceneObject().SetActive(false);
    view->GetSceneObject().SetActive(true);
    Steps(2);
  };
  // The fixture hid the first alert without answering it, so the guest has not said no yet and is
  // asked once more.
  reopen();
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
  list = R"([{"id":"t1","name":"Шаблон","url":"u","renderUrl":"r","viewUrl":"https://v/t1"}])";
  dialogs.TopDialog()->PressDismissive();
  ASSERT_TRUE(StepUntil([&] { return Of("GET").size() == 1; }));

  reopen();
  EXPECT_TRUE(dialogs.OpenDialogs().empty()) << "asked again when the panel opens";
  EXPECT_TRUE(StepUntil([&] { return Of("GET").size() == 2; })) << "the templates at once instead";
  // Puts the last refresh 61 s back, just past the 60 s limit, so that the refresh is due on the
  // next frame.
  controller->m_fLastRefreshTime = engine::Time::GetTime() - 61;
  Steps(3);
  EXPECT_TRUE(dialogs.OpenDialogs().empty()) << "the refresh asks a guest";

  view->OnUpdatePanoramasListButtonClick();
  Steps(2);
  // The second press comes while the alert of the first is still open and must not add another,
  // hence the count of 1.
  view->OnUpdatePanoramasListButtonClick();
  Steps(2);
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u) << "asked once when the user asks for the list";
  EXPECT_EQ(TopTitle(), "Необходима авторизация");
}

TEST_F(PanoramaOrdersTest, TheTokenIsNotSentToAPlainHttpAddressAndAnUnreachableServiceIsTold) {
  LogIn("tok-4");
  // The address has to be overwritten after this call, or the protocol step would change the plain
  // address before the order uses it.
  HttpConfigController::PanoramasUrl();  // the protocol step has run ...
  HttpConfigController::Config().apiServerPath = "http://127.0.0.1:9";  // ... and the address is plain again
  manager->MakeRender();
  ASSERT_TRUE(StepUntil([&] { return !engine::ui::DialogManager::Instance().OpenDialogs().empty(); }));
  EXPECT_TRUE(Of("POST").empty());
  EXPECT_EQ(TopTitle(), "Ошибка");
  // The empty POST list proves little here, since the address is no longer the test server's. The
  // logged message shows that the order was refused for its protocol.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "https addresses only"));

  engine::ui::DialogManager::Instance().HideAll();
  HttpConfigController::Config().apiServerPath = "https://127.0.0.1:9";  // nothing listens there
  // Waits for the first order's marker to go, so that the count at the end speaks of the second
  // order alone.
  ASSERT_TRUE(StepUntil([&] { return Markers() == 0; }));
  manager->MakeRender();
  ASSERT_TRUE(StepUntil([&] { return !engine::ui::DialogManager::Instance().OpenDialogs().empty(); }));
  // Both failures share the title "Ошибка", so the body is checked to tell a failed connection
  // from other errors.
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetBody(), "Ошибка подключения к серверу");
  Steps(2);
  EXPECT_EQ(Markers(), 0u);
}

TEST_F(PanoramaOrdersTest, TheListPutsUnfinishedFirstAppendsNewOnesAndDropsVanishedOnes) {
  Reply(R"([{"id":"3","name":"Три","url":"https://i/3","renderUrl":"https://r/3","viewUrl":"https://v/3"},
            {"id":"2","name":"Два","url":"","renderUrl":"","viewUrl":"https://v/2"},
            {"id":"1","name":"1","url":"https://i/1","renderUrl":"https://r/1","viewUrl":"https://v/1"}])");
  // Panorama 2 has no render address and moves to the top, giving 2, 3, 1. The _items vector stays
  // in the reply's order, 3, 2, 1, and the indexes below follow that.
  EXPECT_EQ(PanoramaOrdersChildNames(*view->container), (std::vector<std::string>{"2", "3", "1"}));
  ASSERT_EQ(view->_items.size(), 3u);
  // The item does not keep the reply's view address as it came: "/vr" is added to its end.
  EXPECT_EQ(view->_items[0]->_viewUrl, "https://v/3/vr");
  EXPECT_TRUE(view->_items[0]->_deleteButton->ActiveSelf()) << "own panoramas can be deleted";
  // This entry's name is the same as its id, "1". Its title panel may be absent or inactive, but
  // must not be showing.
  EXPECT_FALSE(view->_items[2]->_titlePanel.Exists() && view->_items[2]->_titlePanel->ActiveSelf());

  // The second list drops 3, gives 2 its pictures and a new view address, keeps 1 and adds 4.
  Reply(R"([{"id":"2","name":"Два","url":"https://i/2","renderUrl":"https://r/2","viewUrl":"https://v/2b"},
            {"id":"1","name":"1","url":"https://i/1","renderUrl":"https://r/1","viewUrl":"https://v/1"},
            {"id":"4","name":"Четыре","url":"https://i/4","renderUrl":"https://r/4","viewUrl":"https://v/4"}])");
  Steps(1);
  // No preview arrived here (no texture loader): both kept items ask for theirs again and go to
  // the top in the reply's order, so the last of them is first; the new one is appended.
  EXPECT_EQ(PanoramaOrdersChildNames(*view->container), (std::vector<std::string>{"1", "2", "4"}));
  EXPECT_EQ(view->_items.size(), 3u);
  EXPECT_EQ(view->_items[0]->_viewUrl, "https://v/2b/vr");

  // Unreadable replies keep the items.
  for (const char* bad : {"<html>", R"({"id":"1"})", "[1,2]"}) {
    SCOPED_TRACE(bad);
    Reply(bad);
    EXPECT_EQ(view->_items.size(), 3u);
  }
  EXPECT_TRUE(log.Has(engine::LogType::Exception));
}

TEST_F(PanoramaOrdersTest, ADeleteDropsTheItemOnlyAfterTheServiceConfirmedIt) {
  LogIn("tok-5");
  Reply(R"([{"id":"17","name":"A","url":"u","renderUrl":"r","viewUrl":"v"},
            {"id":"18","name":"B","url":"u","renderUrl":"r","viewUrl":"v"}])");
  ASSERT_EQ(view->_items.size(), 2u);

  // The refused delete comes first, so the same item can then be deleted with success.
  deleteStatus = 500;
  // The button sends nothing yet. It opens a question, and the request goes out when that is
  // affirmed.
  view->_items[0]->OnDelete();
  engine::ui::DialogAlert* ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->GetTitle(), "Удаление панорамы");
  EXPECT_EQ(ask->GetBody(), "Вы действительно хотите удалить панораму?");
  ask->PressAffirmative();
  ASSERT_TRUE(StepUntil([&] {
    const engine::ui::Toast* toast = engine::ui::DialogManager::Instance().CurrentToast();
    return toast && toast->text == "Ошибка удаления рендера";
  }));
  ASSERT_EQ(Of("DELETE").size(), 1u);
  EXPECT_EQ(Of("DELETE")[0].path, "/api/v2/panoramas/17");
  EXPECT_EQ(Of("DELETE")[0].authorization, "Bearer tok-5");
  // Both items remain after the 500, so the user can try again.
  EXPECT_EQ(view->_items.size(), 2u) << "the panorama still exists on the service";

  deleteStatus = 200;
  view->_items[0]->OnDelete();
  engine::ui::DialogManager::Instance().TopDialog()->PressAffirmative();
  ASSERT_TRUE(StepUntil([&] { return view->_items.size() == 1; }));
  // The item that is left is 18, which shows that the confirmed id was dropped and not just any
  // item.
  EXPECT_EQ(view->_items[0]->GetSceneObject().GetName(), "18");

  // Dismissing asks nothing of the service; ids that are not one plain segment send nothing.
  view->_items[0]->OnDelete();
  engine::ui::DialogManager::Instance().TopDialog()->PressDismissive();
  // Calling the confirmed step directly passes over the question, so the id has to be checked
  // there. The samples hold a slash, a question mark or nothing, each of which would make a
  // different path from the one meant.
  for (const char* id : {"../users/1", "a/b", "x?y", ""}) controller->OnConfirmDeleteRender(id, "", "");
  Steps(20);
  // The two requests are the refused and the confirmed delete of 17. The frames before this give a
  // further one time to arrive.
  EXPECT_EQ(Of("DELETE").size(), 2u);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "is not a plain id"));
}

TEST_F(PanoramaOrdersTest, TheKeptListStepsCyclicallyAndFindsTheCurrentEntryAgainAfterAReload) {
  const std::string three = R"([{"id":"a","renderUrl":"https://r/a"},{"id":"b","renderUrl":"https://r/b"},
                                {"id":"c","renderUrl":"https://r/c"}])";
  Reply(three);
  EXPECT_EQ(manager->GetNextPanorama(), nullptr) << "nothing opened yet";
  ASSERT_TRUE(manager->OpenRender("c"));
  // Each of these calls moves the current entry. From c, the last, next wraps round to a; previous
  // from a wraps back to c, and the one after that gives b.
  EXPECT_EQ(manager->GetNextPanorama()->id, "a");
  EXPECT_EQ(manager->GetPreviousPanorama()->id, "c");
  EXPECT_EQ(manager->GetPreviousPanorama()->id, "b");
  // The list read again (as the controller refreshes it while a panorama renders): the entry shown
  // is found by its id, also where the new list has it elsewhere; one no longer listed is none.
  Reply(three);
  // The current entry was b before the list was read again, so next is c.
  EXPECT_EQ(manager->GetNextPanorama()->id, "c") << "the same list read again";
  Reply(R"([{"id":"c","renderUrl":"https://r/c"},{"id":"b","renderUrl":"https://r/b"},{"id":"a","renderUrl":"https://r/a"}])");
  // In the new order c, b, a the current entry c is at the front, so next is b. A position
  // remembered as the number 2 would have wrapped to c instead.
  EXPECT_EQ(manager->GetNextPanorama()->id, "b") << "the list in another order";
  ASSERT_NE(manager->CurrentPanorama(), nullptr);
  EXPECT_EQ(manager->CurrentPanorama()->id, "b");
  Reply(R"([{"id":"a","renderUrl":"https://r/a"},{"id":"c","renderUrl":"https://r/c"}])");
  // b is missing from the new list. There is then no current entry, and stepping either way gives
  // null until something is opened again.
  EXPECT_EQ(manager->CurrentPanorama(), nullptr) << "the entry shown is no longer listed";
  EXPECT_EQ(manager->GetNextPanorama(), nullptr);
  EXPECT_EQ(manager->GetPreviousPanorama(), nullptr);

  // The same panorama is opened twice on purpose: the names must differ even for one id.
  ASSERT_TRUE(manager->OpenRender("a"));
  ASSERT_TRUE(manager->OpenRender("a"));
  std::vector<std::string> names;
  for (Panorama* pan : world.FindObjectsOfType<Panorama>(true)) names.push_back(pan->GetSceneObject().GetName());
  ASSERT_GE(names.size(), 2u);
  EXPECT_NE(names[names.size() - 1], names[names.size() - 2]) << "every opening has its own object";
  EXPECT_EQ(names.back().rfind("Panorama_", 0), 0u);
}

TEST_F(PanoramaOrdersTest, TellsWhatIsUnfinishedAndCannotOpenOrSaveIt) {
  struct Case {
    std::string list;
    bool notReady;
  } cases[] = {
      {"[]", true},
      {R"([{"id":"a","renderUrl":"r"},{"id":"b","renderUrl":"r"}])", false},
      {R"([{"id":"a","renderUrl":"r"},{"id":"b","renderUrl":""}])", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    Reply(c.list);
    EXPECT_EQ(manager->HaveSomeNotReadyPanorams(), c.notReady);
  }
  // The last row's list is still loaded, and in it b has no render address. It is listed but
  // cannot be opened.
  view->OnSelectItem("b");
  EXPECT_EQ(engine::ui::DialogManager::Instance().CurrentToast()->text, "Не удалось открыть панораму");
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_EQ(modeSwitch.shown, 0) << "the viewer is not entered";
  // Without this the next check could read the toast of the failed opening.
  engine::ui::DialogManager::Instance().ClearToasts();
  // "zz" is in no list, so this tries an unknown id, where the opening above tried an unfinished
  // one.
  view->OnSavePanorama("zz");
  EXPECT_EQ(engine::ui::DialogManager::Instance().CurrentToast()->text, "Не удалось сохранить панораму");
  // Nothing has been opened in this test, so there is no current id to open a project for, and the
  // call ends in the log.
  manager->OpenProjectCurrentActivePanorama();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Panorama id is empty!"));
}

TEST_F(PanoramaOrdersTest, TheViewerModeSwitchesMenusAutosaveAndGizmoOffAndBackOn) {
  // With the autosave setting on, leaving the viewer has to bring back a rate above zero.
  engine::Settings::SetInt("AutoSave", 1);
  engine::SceneObject* projectsObject = engine::SceneObject::Create("Projects");
  projectsObject->SetActive(false);
  auto* projects = projectsObject->AddComponent<ProjectsManager>();
  projects->autoSaveRate = 30;  // taken as the default rate at creation
  projectsObject->SetActive(true);
  auto* menus = engine::SceneObject::Create("Menus")->AddComponent<UIMenuManager>();
  menus->topMenuPanel = engine::SceneObject::Create("TopMenu");
  auto* gizmos = engine::SceneObject::Create("Gizmos")->AddComponent<GizmoManager>();
  gizmos->sceneGizmo = engine::SceneObject::Create("SceneGizmo");
  // Entry b has no view address, and it must still be possible to step to it in the viewer.
  Reply(R"([{"id":"a","renderUrl":"https://r/a","viewUrl":"https://v/a"},{"id":"b","renderUrl":"https://r/b"}])");

  view->OnSelectItem("a");
  EXPECT_EQ(modeSwitch.shown, 1);
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_FALSE(menus->topMenuPanel->ActiveSelf());
  EXPECT_FALSE(gizmos->sceneGizmo->ActiveSelf());
  // A rate of 0 is the autosave switched off; the 30 from above must not go on running behind the
  // viewer.
  EXPECT_EQ(projects->autoSaveRate, 0);
  ASSERT_NE(scenePanoramas->CurrentActivePanorama(), nullptr);
  // The manager in the scene must show the same panorama as the one picked in the panel, with its
  // id and the completed view address.
  EXPECT_EQ(scenePanoramas->CurrentActivePanorama()->UID, "a");
  EXPECT_EQ(scenePanoramas->CurrentActivePanorama()->ViewUrl, "https://v/a/vr");

  view->OnShowNextPanorama();
  EXPECT_EQ(modeSwitch.shown, 1) << "the open viewer only changes its panorama";
  EXPECT_EQ(scenePanoramas->CurrentActivePanorama()->UID, "b");

  // Closing goes through the mode switch just as opening did, so the menus, the gizmo and the
  // autosave come back by way of the manager's Hide.
  view->OnClosePanoramaButtonClick();
  EXPECT_EQ(modeSwitch.hidden, 1);
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_TRUE(menus->topMenuPanel->ActiveSelf());
  EXPECT_TRUE(gizmos->sceneGizmo->ActiveSelf());
  EXPECT_GT(projects->autoSaveRate, 0);
  // The open panoramas are destroyed with a delay, so frames pass before the current one is
  // checked to be gone.
  Steps(2);
  EXPECT_EQ(scenePanoramas->CurrentActivePanorama(), nullptr) << "leaving destroys the open panoramas";
}

TEST_F(PanoramaOrdersTest, ReloadsTheListEveryMinuteOnlyWhileThePanelIsShownAndOneIsUnfinished) {
  LogIn("tok-6");
  // The refresh needs three things together: a minute gone by, the panel shown, and a list that is
  // unfinished or empty. The last two rows each take one of them away.
  struct Case {
    std::string list;
    bool panelShown;
    bool asked;
  } cases[] = {
      {R"([{"id":"a","renderUrl":""}])", true, true},
      {"[]", true, true},
      {R"([{"id":"a","renderUrl":"r"}])", true, false},
      {R"([{"id":"a","renderUrl":""}])", false, false},
  };
  // Frames at a tenth of the pace of the fixture's own waits, so that the settling stays well
  // inside the list's minute of game time while the wall clock gives the requests their time.
  const auto settle = [&](int ms, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!(done && done()) && std::chrono::steady_clock::now() < until) {
      world.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list + (c.panelShown ? " shown" : " hidden"));
    // The server gets the same list as the controller. A load by the panel itself then cannot
    // change whether something is unfinished.
    list = c.list;
    Reply(c.list);
    view->GetSceneObject().SetActive(c.panelShown);
    settle(1500, nullptr);  // the list the panel asked for when it was shown has arrived
    // Counted after settling and before the refresh is made due, so any GET above this number
    // belongs to the refresh.
    const std::size_t before = Of("GET").size();
    // 61 s back is just past the minute. From here the list and the panel's visibility decide
    // whether a request goes out.
    controller->m_fLastRefreshTime = engine::Time::GetTime() - 61;
    // A request asked for is waited for (a loaded machine takes its time over the handshake); one
    // that must not come is given the settling time to show that it does not.
    if (c.asked)
      settle(10000, [&] { return Of("GET").size() > before; });
    else
      settle(1500, nullptr);
    EXPECT_EQ(Of("GET").size() > before, c.asked);
    settle(1500, nullptr);  // its answer taken before the next case gives its list
    // Shows the panel again whatever the row did, so that a hidden row does not affect what
    // follows.
    view->GetSceneObject().SetActive(true);
  }
}

}  // namespace
}  // namespace DuduverudIzeriv::OctaneNetwork

// The bake window's logic against a real TLS server on 127.0.0.1 as the REST server and the baking
// host's listener: the order form, the answers' alerts, the order passed on to the baking job, the
// repeat check by name, the list as tiles keyed by id or name with new ones first, deleting with
// its pending action, opening's last fallback, and the alerts without a login.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "projects/BakedPlanController.h"
#include "projects/BakedPlanRecords.h"
#include "projects/BakedPlanView.h"
#include "projects/BakingHttpClient.h"
#include "tests/net/AccountServerFixture.h"
#include "tests/support/FormFields.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::FormOf;

// Drives the real controller, model, view and HTTP client frame by frame against routes served by
// the test itself. The routes read their status and body from the fixture's members at each
// request, so a test scripts the server by assigning them before it triggers a call. Results are
// read back from three places: the requests the server recorded, the alert on top of the dialogs
// and the tiles the view shows. Requests add up within a test, so the helpers count them before
// acting, and old dialogs are hidden where one could be taken for a new answer.
class NamedController : public BakedPlanController {
 public:
  // Public, so that a test can switch projects between two calls, as the repeat check does when it
  // goes on to "Дом". The order's scene_name comes from here too, so no plan has to be loaded.
  std::string name = "Дача";

 protected:
  std::string CurrentProjectName() const override { return name; }
};

class BakeWindow : public net_testing::AccountServerFixture {
 protected:
  // The order matters: routes are registered before the server starts, server.Url() is read after
  // it, and the components get their references before the first frame runs their start-up code.
  void SetUp() override {
    server.Routes().Post("/api/v2/baked_scenes", [this](const httplib::Request&, httplib::Response& res) {
      res.status = orderStatus;
      res.set_content(orderReply, "application/json");
    });
    // No status is set and httplib then answers 200, so a bad list can be recognised by its body
    // alone.
    server.Routes().Get("/api/v2/baked_scenes", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(listReply, "application/json");
    });
    // The pattern takes whatever follows the prefix, slashes included, so a name such as "Дача /
    // 2" still reaches this handler.
    server.Routes().Delete(R"(/api/v2/baked_scenes/.*)", [this](const httplib::Request&, httplib::Response& res) {
      res.status = deleteStatus;
    });
    server.Routes().Post("/server/", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("Bake Request Enqued", "text/plain");
    });
    // Encoded on request from a blank 4x4 texture, which gives the tile's icon a valid PNG without
    // a file on disk.
    server.Routes().Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
      engine::Texture2D picture(4, 4);
      const std::vector<std::uint8_t> png = picture.EncodeToPNG();
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    StartServer();
    engine::Settings::SetString("token", "saved-token-0001");

    engine::SceneObject* window = engine::SceneObject::Create("BakedPlanWindow");
    view = window->AddComponent<BakedPlanView>();
    view->container = &engine::SceneObject::Create("Tiles")->GetTransform();
    engine::SceneObject* tile = engine::SceneObject::Create("Tile");
    auto* item = tile->AddComponent<BakedPlanViewItem>();
    engine::SceneObject* title = engine::SceneObject::Create("Title");
    title->GetTransform().SetParent(&tile->GetTransform());
    item->title = title->AddComponent<engine::ui::Text>();
    engine::SceneObject* icon = engine::SceneObject::Create("Icon");
    icon->GetTransform().SetParent(&tile->GetTransform());
    item->icon = icon->AddComponent<engine::ui::RawImage>();
    // Switched off before the view gets it: the tests count ShownItems and expect the list's
    // entries alone, so this tile must not appear among them.
    tile->SetActive(false);
    view->bakedPlanViewItem = tile;
    engine::ui::Toggle* toggles[4];
    for (auto*& t : toggles) t = engine::SceneObject::Create("Toggle")->AddComponent<engine::ui::Toggle>();
    view->windowsPlatform = toggles[0];
    view->androidPlatform = toggles[1];
    view->iosPlatform = toggles[2];
    view->webPlatform = toggles[3];
    // Index 1 is android, hence the expected start value with android alone true; the array's
    // order differs from the JSON's, which puts ios before android. No change event is raised, so
    // the value has to be picked up when the controller starts.
    toggles[1]->SetIsOnWithoutNotify(true);
    model = managers->AddComponent<BakedPlanModel>();
    client = managers->AddComponent<BakingHttpClient>();
    client->m_sServerURL = server.Url() + "/server/";
    client->m_secret = "s3";
    controller = managers->AddComponent<NamedController>();
    controller->bakedPlanView = view;
    controller->bakedPlanModel = model;
    controller->bakingHttpClient = client;
    // The first frame after the wiring. The first test reads BakedPlatformsJson right after it,
    // before any order is made.
    world.Step(1.0f / 60.0f);
  }
  // Settings are reached through static calls, so a store left in place would still be seen by the
  // next test.
  void TearDown() override { engine::Settings::SetStore(nullptr); }

  // The count is the total since the server started, not the number of new requests, so callers
  // that need a fresh one pass the earlier count plus one.
  bool StepUntilSeen(const std::string& method, const std::string& path, int count) {
    return StepUntil([&] { return SeenOf(method, path) >= count; });
  }
  // Places one order and returns the alert it leads to. Old dialogs are hidden first, since
  // otherwise the wait below would end at once on the previous answer's alert.
  std::string AlertAfterOrder() {
    if (auto* d = engine::ui::DialogManager::InstanceOrNull()) d->HideAll();
    const int before = SeenOf("POST", "/api/v2/baked_scenes");
    controller->CheckPermission();
    EXPECT_TRUE(StepUntilSeen("POST", "/api/v2/baked_scenes", before + 1));
    StepUntil([] {
      auto* d = engine::ui::DialogManager::InstanceOrNull();
      return d && d->TopDialog();
    });
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    return TopAlert();
  }
  std::vector<std::string> TileKeys() const {
    std::vector<std::string> keys;
    for (BakedPlanViewItem* t : view->ShownItems()) keys.push_back(t->Id() + ":" + t->Title());
    return keys;
  }
  // Clearing bakedScenes first makes has_value() mean that this reply was read, not an earlier
  // one. It suits readable lists only; the test of an unreadable reply calls GetScenes itself and
  // waits for an alert.
  bool List(const std::string& reply) {
    listReply = reply;
    model->bakedScenes.reset();
    const int before = SeenOf("GET", "/api/v2/baked_scenes");
    controller->GetScenes();
    return StepUntilSeen("GET", "/api/v2/baked_scenes", before + 1) &&
           StepUntil([&] { return model->bakedScenes.has_value(); });
  }

  int orderStatus = 200, deleteStatus = 200;
  std::string orderReply = R"({"sceneName":"dacha-1","id":"","status":1})";
  std::string listReply = "[]";
  BakedPlanView* view = nullptr;
  BakedPlanModel* model = nullptr;
  BakingHttpClient* client = nullptr;
  NamedController* controller = nullptr;
};

TEST_F(BakeWindow, TheOrderCarriesItsFiveFieldsAndAnAcceptedOneRefreshesTheList) {
  EXPECT_EQ(model->BakedPlatformsJson, R"({"windows":false,"ios":false,"android":true,"web":false})")
      << "the toggles at start";
  EXPECT_EQ(AlertAfterOrder(), "Проект поставлен в очередь / Проект обрабатывается");
  const auto order = LastOf("POST", "/api/v2/baked_scenes");
  std::vector<std::string> names;
  const auto fields = FormOf(order.body, &names);
  // Compared as a sequence, so the order of the fields counts and a repeated or extra one fails
  // the test.
  EXPECT_EQ(names, (std::vector<std::string>{"project_json", "scene_name", "custom_parameters", "project_id", "company"}));
  EXPECT_EQ(fields.at("scene_name"), "Дача");
  EXPECT_EQ(fields.at("custom_parameters"), model->BakedPlatformsJson);
  EXPECT_EQ(fields.at("project_id"), "") << "no cloud project of that name";
  EXPECT_EQ(Header(order, "Authorization"), "Bearer saved-token-0001");
  EXPECT_EQ(Header(order, "Accept"), "application/json");
  // The list is asked for again; with no plan manager nothing goes to the baking job (the program's
  // own road posts the plan there).
  EXPECT_TRUE(StepUntilSeen("GET", "/api/v2/baked_scenes", 1));
  // Looked at only after the list request was seen, when the order's answer has already been acted
  // on; checked earlier, a zero would prove little.
  EXPECT_EQ(SeenOf("POST", "/server/"), 0);
}

TEST_F(BakeWindow, EachAnswerOfTheOrderHasItsAlert) {
  controller->testPermissions = true;
  struct Case {
    int code;
    std::string reply, alert;
  };
  // With code 200 the status in the body decides: 0 is refused, 2 is accepted with the same alert
  // as 1 in the test above, 3 is over the limit and 4 is silent. A body that is empty or no JSON
  // counts as a server error. For 401, 403 and 500 the body is just "{}", so the code picks the
  // alert.
  const Case cases[] = {
      {200, R"({"status":0})", "Создание статичного проекта недоступно для данного пользователя / Ошибка"},
      {200, R"({"sceneName":"s","status":2})", "Проект поставлен в очередь / Проект обрабатывается"},
      {200, R"({"status":3})", "Превышен лимит статичных проектов / Удалите любой статичный проект прежде чем начать новый"},
      {200, R"({"status":4})", "<none>"},
      {200, "<html>", "Произошла ошибка на сервере. Попробуйте позднее / Ошибка"},
      {200, "", "Произошла ошибка на сервере. Попробуйте позднее / Ошибка"},
      {401, "{}", "Необходимо авторизоваться. Авторизоваться сейчас? / Необходима авторизация"},
      {403, "{}", "Подтвердите свой email / Аккаунт не активирован"},
      {500, "{}", "Ошибка подключения к серверу / Ошибка"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.reply);
    orderStatus = c.code;
    orderReply = c.reply;
    EXPECT_EQ(AlertAfterOrder(), c.alert);
  }
  EXPECT_EQ(SeenOf("POST", "/server/"), 0) << "testPermissions keeps the orders here";
}

TEST_F(BakeWindow, APlanInTheListIsNotOrderedAgainAndYesOrdersWithItsListId) {
  // An answer that shows nothing, so that the alerts seen here are the check's.
  orderReply = R"({"status":4})";
  // The first entry has an empty id, so its name stands in as its id and comes back as project_id
  // once Yes is pressed. The second has baked false, which later gives the "already queued" alert
  // instead of the question.
  ASSERT_TRUE(List(R"([{"name":"Дача","id":"","baked":true},{"name":"Дом","id":"h7","baked":false}])"));
  const int orders = SeenOf("POST", "/api/v2/baked_scenes");
  controller->CheckPermission();
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(TopAlert(), "Проект с таким именем уже существует. Продолжить? / Внимание");
  engine::ui::DialogManager::Instance().TopDialog()->PressAffirmative();
  ASSERT_TRUE(StepUntilSeen("POST", "/api/v2/baked_scenes", orders + 1));
  EXPECT_EQ(FormOf(LastOf("POST", "/api/v2/baked_scenes").body).at("project_id"), "Дача") << "the list id (its name)";
  // Lets the order's answer be handled before the dialogs are hidden and the project is switched,
  // so that it cannot mix with the next check.
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);

  // An entry whose id differs from its name is found by its name too: still waiting.
  engine::ui::DialogManager::Instance().HideAll();
  controller->name = "Дом";
  controller->CheckPermission();
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(TopAlert(), "Проект уже поставлен в очередь. / Внимание");
  ASSERT_TRUE(List(R"([{"name":"Дом","id":"h7","baked":true}])"));
  engine::ui::DialogManager::Instance().HideAll();
  controller->CheckPermission();
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(TopAlert(), "Проект с таким именем уже существует. Продолжить? / Внимание") << "baked, found by name";
}

TEST_F(BakeWindow, TheListBecomesTilesKeyedByIdOrNameNewOnesFirst) {
  ASSERT_TRUE(List(R"([{"name":"Дача","id":""},{"name":"Дом","id":"d1"}])"));
  EXPECT_EQ(TileKeys(), (std::vector<std::string>{"Дача:Дача", "d1:Дом"}));
  ASSERT_TRUE(List(R"([{"name":"Дача","id":""},{"name":"Дом","id":"d1"}])"));
  EXPECT_EQ(TileKeys().size(), 2u) << "the same entries make no new tiles";
  // The reply holds one new entry and neither of the old ones, yet three tiles are expected: a
  // list adds tiles for unknown ids and does not remove those it leaves out.
  ASSERT_TRUE(List(R"([{"name":"Баня","id":"b2","url":")" + server.Url() + R"(/icon.png"}])"));
  EXPECT_EQ(TileKeys(), (std::vector<std::string>{"b2:Баня", "Дача:Дача", "d1:Дом"})) << "with its picture, first";
  // The picture is a second request made for the tile, so it arrives some frames after the tile
  // itself.
  ASSERT_TRUE(StepUntil([&] { return view->ShownItems()[0]->icon->GetTexture().Exists(); }));
  // An unreadable list changes nothing.
  engine::ui::DialogManager::Instance().HideAll();
  // Valid JSON of the wrong shape: an object where an array is needed.
  listReply = R"({"not":"a list"})";
  controller->GetScenes();
  ASSERT_TRUE(StepUntil([] {
    auto* d = engine::ui::DialogManager::InstanceOrNull();
    return d && d->TopDialog();
  }));
  EXPECT_EQ(TopAlert(), "Произошла ошибка на сервере. Попробуйте позднее / Ошибка");
  EXPECT_EQ(TileKeys().size(), 3u);
}

TEST_F(BakeWindow, ADeletedTileGoesOnlyWhenTheServerAgrees) {
  ASSERT_TRUE(List(R"([{"name":"Дача / 2","id":"a"},{"name":"Дом","id":"d1"}])"));
  deleteStatus = 500;
  controller->OnDeleteBakedPlan(view->ShownItems()[0]);
  ASSERT_TRUE(StepUntil([] {
    auto* d = engine::ui::DialogManager::InstanceOrNull();
    return d && d->TopDialog();
  }));
  EXPECT_EQ(TopAlert(), "Ошибка удаления проекта / Ошибка");
  EXPECT_EQ(TileKeys().size(), 2u);
  // The pending action must be gone after a failure, so that it cannot run on a later answer. The
  // same tile is then deleted again with status 200, which shows that a refusal leaves it usable.
  EXPECT_FALSE(controller->onDeleteCallback) << "dropped";
  deleteStatus = 200;
  controller->OnDeleteBakedPlan(view->ShownItems()[0]);
  ASSERT_TRUE(StepUntil([&] { return TileKeys().size() == 1; }));
  EXPECT_EQ(TileKeys(), (std::vector<std::string>{"d1:Дом"}));
  bool encoded = false;
  // The path carries the entry's name although it has the id "a". The comparison is with the path
  // as httplib has already decoded it.
  for (const auto& r : server.Requests()) encoded |= r.method == "DELETE" && r.path == "/api/v2/baked_scenes/Дача / 2";
  EXPECT_TRUE(encoded) << "the name is one path segment";
}

TEST_F(BakeWindow, ATileWithoutASceneAddressCannotBeOpened) {
  // One entry has no sceneUrl at all, the other has one with a file scheme; both end in the same
  // error, which names the tile by its title.
  ASSERT_TRUE(List(R"([{"name":"Дача","id":"a"},{"name":"Файл","id":"f","sceneUrl":"file:///etc/passwd"}])"));
  // No frame is stepped before the log is read, so the refusal has to come within the call itself.
  for (BakedPlanViewItem* tile : view->ShownItems()) controller->StartBakedPlan(tile);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Cant start baked scene Дача"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Cant start baked scene Файл"));
}

TEST_F(BakeWindow, WithoutALoginEachStepAsksForIt) {
  engine::Settings::SetString("token", "");
  // Emptying the setting is not enough: the token that UserDataController holds has to be dropped
  // as well.
  UserDataController::ResetToken();
  controller->CheckPermission();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(TopAlert(), "Необходимо авторизоваться для того, чтобы сделать рендер. Авторизоваться сейчас? / Необходима авторизация");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No user for render"));
  engine::ui::DialogManager::Instance().HideAll();
  controller->GetScenes();
  EXPECT_EQ(TopAlert(),
            "Необходимо авторизоваться для того, чтобы получить список планировок. Авторизоваться сейчас? / Необходима авторизация");
  controller->DeleteScene();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(LastToast(), "Необходимо авторизоваться для получения списка проектов");
  // Counts from the start of the server, so it also shows that the controller's start-up asks for
  // nothing by itself.
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST(BakedPlanController, BytesAreWrittenAsUpperCaseHexJoinedByDashes) {
  EXPECT_EQ(BakedPlanController::ToHexDashed({}), "");
  EXPECT_EQ(BakedPlanController::ToHexDashed({0x1f}), "1F");
  // 0x08 and 0x00 become "08" and "00": each byte keeps two digits, and dashes stand only between
  // bytes, so a single byte has none.
  EXPECT_EQ(BakedPlanController::ToHexDashed({0x1f, 0x8b, 0x08, 0x00, 0xab}), "1F-8B-08-00-AB");
}

}  // namespace

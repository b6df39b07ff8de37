// The render lists against a real local TLS server: the user's list with the bearer headers and
// the company's percent-encoded name, unfinished renders first; the login alert whose «Нет»
// loads the templates; 403; selection, the viewer and the cyclic next; delete after its
// question (and its failure); the flag PUTs with the body "empty", the public pages, ids that are
// not plain ids; the gallery save of a picture in another format as an ARGB32 copy.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpUtils.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "renders/orders/OctaneRenderController.h"
#include "renders/orders/OctaneRenderData.h"
#include "renders/ui/OctaneRenderItem.h"
#include "renders/ui/OctaneRenderView.h"
#include "renders/ui/OctaneRenderViewer.h"
#include "tests/net/NetFixture.h"
#include "tests/renders/RenderOrderSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "views/ScreenshotGallery.h"

namespace DuduverudIzeriv::OctaneNetwork {
namespace {

using engine::SceneObject;
using engine::ui::DialogManager;

// Each test gets its own TLS server plus a view, a viewer, a data holder and a controller wired
// together by hand. The server records every GET, PUT and DELETE and answers from the fixture's
// reply and status fields, so a test steers an answer by changing those fields before it sends.
// Nothing happens on its own: answers and dialogs show up only while frames are stepped, through
// StepUntil or world.Step.
class RenderListsTest : public net_testing::NetFixture {
 protected:
  // One recorded request. The target is the raw request line, so percent-encoding is checked
  // there, while the path has already been decoded by httplib.
  struct Seen {
    std::string method, path, target, query, body, authorization;
  };

  // The constructor ends by stepping one frame with no user logged in, so the panel has already
  // opened and its login question is up when a test body starts.
  RenderListsTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // Runs on the server's threads while the test steps frames on its own, which is why it takes
    // the lock before touching the shared list.
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      std::string query;
      // Rebuilds the query from httplib's parsed parameters, which are ordered by key. The text is
      // therefore the same whatever order the client sent them in.
      for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
      seen.push_back({req.method, req.path, req.target, query, req.body, req.get_header_value("Authorization")});
      // DELETE has its own status and reply, so a test can make a deletion fail without disturbing
      // the lists.
      res.status = req.method == "DELETE" ? deleteStatus : status;
      res.set_content(req.method == "DELETE" ? deleteReply : reply, "application/json");
    };
    server.Routes().Get(R"(.*)", record);
    server.Routes().Put(R"(.*)", record);
    server.Routes().Delete(R"(.*)", record);
    server.Start(3);
    // This setting is static and would outlive the fixture, so the destructor sets it back.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    MakeController(config);
    engine::SceneObject::Create("UserData")->AddComponent<UserData>();
    auto* loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    // Cyrillic letters, spaces and a slash together exercise the encoding: the slash has to arrive
    // as %2F, or it would split the name into two path segments.
    loader->mainConfig->companyName = "Лес и Ко/1";

    SceneObject& root = engine::ui::CreateUIObject("Panel", nullptr);
    view = root.AddComponent<OctaneRenderView>();
    view->status = root.AddComponent<engine::ui::Text>();
    SceneObject& list = engine::ui::CreateUIObject("List", &root.GetTransform());
    own = engine::ui::RectTransform::Of(list);
    view->container = own;
    view->_currentContainer = own;
    // The item that the view gets as its prototype hangs under the panel, not under the list, so
    // Order() never counts it.
    SceneObject& item = engine::ui::CreateUIObject("Item", &root.GetTransform());
    engine::ui::CreateUIObject("Icon", &item.GetTransform()).AddComponent<engine::ui::RawImage>();
    SceneObject& titlePanel = engine::ui::CreateUIObject("TitlePanel", &item.GetTransform());
    engine::ui::CreateUIObject("Title", &titlePanel.GetTransform()).AddComponent<engine::ui::Text>();
    engine::ui::CreateUIObject("Delete", &item.GetTransform());
    view->octaneRenderItem = item.AddComponent<OctaneRenderItem>();
    item.SetActive(false);

    SceneObject& viewerObject = engine::ui::CreateUIObject("Viewer", nullptr);
    // Starts hidden, so finding it active later proves that a selection opened it.
    viewerObject.SetActive(false);
    viewer = viewerObject.AddComponent<OctaneRenderViewer>();
    viewer->rawImage = engine::ui::CreateUIObject("Image", &viewerObject.GetTransform()).AddComponent<engine::ui::RawImage>();
    viewer->loadingText = engine::ui::CreateUIObject("Loading", &viewerObject.GetTransform()).AddComponent<engine::ui::Text>();

    SceneObject* object = SceneObject::Create("Renders");
    data = object->AddComponent<OctaneRenderData>();
    // The object is switched off before the controller is added and on again once its three
    // references are set, so the controller is never active with them unset.
    object->SetActive(false);
    controller = object->AddComponent<OctaneRenderController>();
    controller->_renderView = view;
    controller->_renderData = data;
    controller->_renderViewer = viewer;
    object->SetActive(true);
    world.Step(1.0f / 60.0f);
  }
  ~RenderListsTest() override {
    // The handler uses the mutex, the list and the reply strings, which are declared after the
    // server and so destroyed before it. The server must stop here, while they still exist.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    // The user and the dialogs are reached through statics, so they are cleared here to keep a
    // login or an open question from leaking into the next test.
    UserDataController::ResetUser();
    if (auto* dialogs = DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  void LogIn(const std::string& token) { render_testing::LogInAs(3, token); }
  std::vector<Seen> Of(const std::string& method) { return render_testing::RequestsOf(mutex, seen, method); }
  // Counts requests of every method, so zero means that nothing at all was sent.
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return seen.size();
  }
  // Names of the list's children in sibling order, which is the order shown. Items carry the
  // render's id as their name.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < own->GetTransform().GetChildCount(); ++i)
      names.push_back(own->GetTransform().GetChild(i)->GetSceneObject().GetName());
    return names;
  }
  engine::ui::DialogAlert* Top() { return DialogManager::Instance().TopDialog(); }
  // Loads the user's list and waits until the panel holds `items` items.
  bool LoadList(std::size_t items) {
    // Needs a logged-in user: for a guest this call raises the login question and the user's items
    // never arrive.
    controller->GetRenderesList();
    return StepUntil([&] { return view->_items.size() == items; });
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<Seen> seen;
  int status = 200, deleteStatus = 200;
  // Every GET gets this same answer, whether for the user's list, the templates or the public
  // page, which is why each of them is expected to hold three entries. The unfinished render, r2,
  // has empty addresses and sits in the middle, so it can lead the panel only if the code moves it
  // there.
  std::string reply = R"([{"name":"Кухня","id":"r1","url":"https://x/p1.png","renderUrl":"https://x/r1.png","viewUrl":"https://x/v1"},
                          {"name":"Спальня","id":"r2","url":"","renderUrl":"","viewUrl":""},
                          {"name":"Зал","id":"r3","url":"https://x/p3.png","renderUrl":"https://x/r3.png","viewUrl":"https://x/v3"}])";
  std::string deleteReply = "r3";
  engine::ui::RectTransform* own = nullptr;
  OctaneRenderView* view = nullptr;
  OctaneRenderViewer* viewer = nullptr;
  OctaneRenderData* data = nullptr;
  OctaneRenderController* controller = nullptr;
};

TEST_F(RenderListsTest, TheUsersListIsAskedWithTheBearerHeadersAndShowsTheUnfinishedRenderFirst) {
  LogIn("tok-l");
  ASSERT_TRUE(LoadList(3));
  const auto gets = Of("GET");
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].target, "/api/v2/renderers/%D0%9B%D0%B5%D1%81%20%D0%B8%20%D0%9A%D0%BE%2F1");
  EXPECT_EQ(gets[0].authorization, "Bearer tok-l");
  EXPECT_EQ(Order().front(), "r2") << "the unfinished render leads";
  EXPECT_TRUE(data->HaveSomeNotReadyRenders());

  // An unreadable list keeps the previous one and its items.
  reply = "<html>";
  controller->GetRenderesList();
  // The count reaches two when the server records the request, before the client has handled the
  // answer. The twenty frames that follow give the bad answer time to do damage if it could.
  ASSERT_TRUE(StepUntil([&] { return Of("GET").size() == 2; }));
  for (int i = 0; i < 20; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(view->_items.size(), 3u);
  ASSERT_TRUE(data->RenderPreviews());
  EXPECT_EQ(data->RenderPreviews()->size(), 3u);
}

TEST_F(RenderListsTest, WithoutALoginTheAlertsNoLoadsTheCompanyTemplates) {
  controller->GetRenderesList();
  world.Step(1.0f / 60.0f);
  ASSERT_NE(Top(), nullptr);
  EXPECT_EQ(Top()->GetTitle(), "Необходима авторизация");
  EXPECT_EQ(Count(), 0u);
  Top()->PressDismissive();
  ASSERT_TRUE(StepUntil([&] { return view->_templatesItems.size() == 3; }));
  const auto gets = Of("GET");
  ASSERT_EQ(gets.size(), 1u);
  // A search limited to position 0 is a prefix test; only the first letter of the company's name
  // is compared here.
  EXPECT_EQ(gets[0].target.rfind("/api/v2/renderers/template/company/%D0%9B", 0), 0u) << gets[0].target;
  // Templates are kept apart from the user's own items, so that list has to stay empty.
  EXPECT_TRUE(view->_items.empty());
}

// A guest is asked once: the refresh of the shown panel never asks, a second request while the
// question is up adds none, and after «Нет» the user's own request asks again.
TEST_F(RenderListsTest, AGuestIsAskedOnceAndTheRefreshNeverAsks) {
  DialogManager& dialogs = DialogManager::Instance();
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u) << "the panel asks when it first opens";
  dialogs.HideAll();
  auto refresh = [&] {
    // Backdates the last refresh by 16 instead of letting that time pass, then steps a few frames
    // so the refresh can run.
    controller->m_fLastRefreshTime = engine::Time::GetTime() - 16;
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
  };
  refresh();
  EXPECT_TRUE(dialogs.OpenDialogs().empty()) << "the refresh asks a guest";
  EXPECT_EQ(Count(), 0u);

  controller->GetRenderesList();
  world.Step(1.0f / 60.0f);
  controller->GetRenderesList();
  world.Step(1.0f / 60.0f);
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u) << "one question at a time";
  Top()->PressDismissive();
  ASSERT_TRUE(StepUntil([&] { return view->_templatesItems.size() == 3; }));
  refresh();
  EXPECT_TRUE(dialogs.OpenDialogs().empty()) << "«Нет» brought back by the refresh";

  controller->GetRenderesList();
  world.Step(1.0f / 60.0f);
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u) << "the user asks for the list again";
  EXPECT_EQ(Top()->GetTitle(), "Необходима авторизация");
}

// Two lists asking a guest at once (the renders and the panoramas of one panel) share one
// question, whose «Нет» brings each list's templates.
TEST_F(RenderListsTest, TwoListsAskingAtOnceShareOneQuestion) {
  DialogManager& dialogs = DialogManager::Instance();
  // Clears the question raised by the fixture's first frame, so the one counted below comes from
  // the two requests.
  dialogs.HideAll();
  SceneObject& otherRoot = engine::ui::CreateUIObject("OtherPanel", nullptr);
  auto* otherView = otherRoot.AddComponent<OctaneRenderView>();
  otherView->container = engine::ui::RectTransform::Of(engine::ui::CreateUIObject("List", &otherRoot.GetTransform()));
  otherView->_currentContainer = otherView->container;
  otherView->octaneRenderItem = view->octaneRenderItem;
  SceneObject* object = SceneObject::Create("OtherRenders");
  object->SetActive(false);
  auto* other = object->AddComponent<OctaneRenderController>();
  other->_renderView = otherView;
  other->_renderData = object->AddComponent<OctaneRenderData>();
  object->SetActive(true);
  world.Step(1.0f / 60.0f);
  controller->GetRenderesList();
  other->GetRenderesList();
  world.Step(1.0f / 60.0f);
  ASSERT_EQ(dialogs.OpenDialogs().size(), 1u) << "one question for both lists";
  Top()->PressDismissive();
  ASSERT_TRUE(StepUntil([&] { return view->_templatesItems.size() == 3 && otherView->_templatesItems.size() == 3; }));
  // One request per list: sharing the question must not merge the loads behind it.
  EXPECT_EQ(Of("GET").size(), 2u);
  EXPECT_TRUE(dialogs.OpenDialogs().empty());
}

TEST_F(RenderListsTest, AnUnconfirmedAccountIsToldSo) {
  LogIn("tok-403");
  status = 403;
  controller->GetRenderesList();
  // Waits for the title and not just for a dialog, because the login question from the fixture's
  // first frame may still be on top.
  ASSERT_TRUE(StepUntil([&] { return Top() && Top()->GetTitle() == "Аккаунт не активирован"; }));
  EXPECT_EQ(Top()->GetBody(), "Подтвердите свой email");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "403 / "));
}

TEST_F(RenderListsTest, SelectingARenderOpensTheViewerAndNextWraps) {
  LogIn("tok-s");
  ASSERT_TRUE(LoadList(3));
  controller->OnSelectRenderFromList("r3");
  EXPECT_TRUE(viewer->GetSceneObject().ActiveSelf());
  EXPECT_EQ(viewer->RenderId(), "r3");
  EXPECT_EQ(viewer->ViewUrl(), "https://x/v3");
  EXPECT_TRUE(viewer->IsLoading()) << "the picture is loaded behind the loading text";
  // The wrap follows the order of the reply, not of the panel: from r3 it lands on r1, although r2
  // is shown first. Going back from r1 returns to r3.
  controller->ShowNextRender();
  EXPECT_EQ(viewer->RenderId(), "r1") << "next after the last is the first";
  controller->ShowPreviousRender();
  EXPECT_EQ(viewer->RenderId(), "r3");

  // An unknown id is only logged; the viewer keeps the render it was showing.
  controller->OnSelectRenderFromList("gone");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Render preview not found gone"));
  EXPECT_EQ(viewer->RenderId(), "r3");

  controller->OpenRenderProject("");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Render id is null"));
  EXPECT_TRUE(viewer->GetSceneObject().ActiveSelf());
}

TEST_F(RenderListsTest, DeleteAsksThenSendsAndRemovesTheItemAndAFailureKeepsIt) {
  LogIn("tok-d");
  ASSERT_TRUE(LoadList(3));
  controller->OnDeleteRender("r3");
  ASSERT_NE(Top(), nullptr);
  EXPECT_EQ(Top()->GetTitle(), "Удаление рендера");
  // The single request is the GET that loaded the list.
  EXPECT_EQ(Count(), 1u) << "nothing is sent before the answer";
  Top()->PressAffirmative();
  ASSERT_TRUE(StepUntil([&] { return view->_items.size() == 2 || Order().size() == 2; }));
  const auto deletes = Of("DELETE");
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].path, "/api/v2/renderers/r3");
  EXPECT_EQ(deletes[0].authorization, "Bearer tok-d");

  deleteStatus = 500;
  deleteReply = "broken";
  // Goes straight to the confirmed step, without the question, since only the server's refusal
  // matters here.
  controller->OnConfirmDeleteRender("r1");
  ASSERT_TRUE(StepUntil([&] {
    const engine::ui::Toast* toast = DialogManager::Instance().CurrentToast();
    return toast && toast->text == "Ошибка удаления рендера";
  }));
  // A few more frames, so that an item wrongly removed after the message would be noticed.
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(Order().size(), 2u) << "the item stays";
}

TEST_F(RenderListsTest, FlagsPutEmptyBodiesPublicPagesAreCountedAndOddIdsSendNothing) {
  int answered = 0;
  // Serves as both the success and the failure callback, so the wait ends either way and the
  // recorded requests decide the outcome. No login is needed, as the token is passed in.
  auto done = [&](const HttpResponse&) { ++answered; };
  controller->MakeRenderTemplate("t1", "r 1", done, done);
  controller->MakeRenderNotTemplate("t1", "r1", done, done);
  controller->MakeRenderPublic("t1", "r1", done, done);
  controller->MakeRenderNotPublic("t1", "r1", done, done);
  ASSERT_TRUE(StepUntil([&] { return answered == 4; }));
  auto puts = Of("PUT");
  ASSERT_EQ(puts.size(), 4u);
  std::vector<std::string> paths;
  for (const Seen& s : puts) {
    paths.push_back(s.target);
    EXPECT_EQ(s.body, "empty");
    EXPECT_EQ(s.authorization, "Bearer t1");
  }
  // The four requests may reach the server in any order. After sorting, "r%201" comes before "r1"
  // because '%' is lower than '1'.
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"/api/v2/renderers/r%201/template/make", "/api/v2/renderers/r1/public/kill",
                                             "/api/v2/renderers/r1/public/make", "/api/v2/renderers/r1/template/kill"}));

  // Placed in an address unchecked, each of these would change its shape: an extra segment, a
  // query, a fragment, a step up or a backslash.
  for (const char* bad : {"a/b", "a?x=1", "a#b", "..", "x\\y"}) {
    SCOPED_TRACE(bad);
    controller->MakeRenderPublic("t1", bad, done, done);
    controller->OnConfirmDeleteRender(bad);
  }
  std::vector<RenderPreview> got;
  // Sent after the odd ids, so waiting for its answer also leaves time for a wrongly sent PUT or
  // DELETE to be recorded before the counts below.
  controller->GetPublicRenders(2, 20, "t2", [&](std::vector<RenderPreview> list) { got = std::move(list); }, {});
  ASSERT_TRUE(StepUntil([&] { return got.size() == 3; }));
  const auto gets = Of("GET");
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].path, "/api/v2/renderers/public");
  EXPECT_EQ(gets[0].query, "count=20&page=2");
  EXPECT_EQ(Of("PUT").size(), 4u);
  EXPECT_TRUE(Of("DELETE").empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "is not a plain id"));
}

TEST_F(RenderListsTest, APictureInAnotherFormatIsSavedAsAnArgbCopyUnderItsName) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("render-lists-gallery-" + std::to_string(::getpid()));
  ScreenshotGallery::SetFolder(folder);
  engine::Texture2D* texture = engine::Texture2D::Create(4, 2, engine::TextureFormat::RGBA32, false);
  texture->SetName("Кухня: рендер");
  controller->SaveRender(texture);
  controller->SaveRender(texture);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u) << "a second save does not overwrite the first";
  EXPECT_NE(names[0], names[1]);
  for (const std::string& n : names) EXPECT_NE(n.find("Кухня"), std::string::npos) << n;
  // A name taken from a downloaded address stays one file inside the gallery.
  engine::Texture2D* downloaded = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGB24, false);
  downloaded->SetName("../../render-lists-escape/r1.png");
  controller->SaveRender(downloaded);
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "render-lists-escape"));
  // Two steps up from the gallery is the parent of the temporary folder, where this name would
  // really lead; the check before it covers one step up.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path().parent_path() / "render-lists-escape"));
  int inside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) inside += entry.is_regular_file() ? 1 : 0;
  // Two saves of the first picture plus this one. Only regular files count, so a subfolder made
  // from the slashes in the name would not pass as a picture.
  EXPECT_EQ(inside, 3);
  // An empty handle must be tolerated; the test only requires that the call returns.
  controller->SaveRender(engine::Handle<engine::Texture2D>());
  std::filesystem::remove_all(folder);
  // The gallery folder is static too, so it is reset once the temporary one is gone.
  ScreenshotGallery::SetFolder({});
}

}  // namespace
}  // namespace DuduverudIzeriv::OctaneNetwork

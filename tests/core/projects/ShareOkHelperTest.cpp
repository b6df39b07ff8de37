// The project sharing panel and the share link helper, with the cloud projects store asking a real
// TLS server on 127.0.0.1.

#include <gtest/gtest.h>

#include <string>

#include "core/projects/LinkHelper.h"
#include "core/projects/ShareOkHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/ApiProjectsController.h"
#include "projects/RoomManagerNetController.h"
#include "tests/net/AccountServerFixture.h"

namespace {

using namespace DuduverudIzeriv;

// Joins the panel to a server route whose answers a test sets through status and reply. Both are
// read when a request arrives, so a test can change them between two clicks.
class SharePanel : public net_testing::AccountServerFixture {
 protected:
  void SetUp() override {
    server.Routes().Put("/api/v2/projects/5/share", [this](const httplib::Request& req, httplib::Response& res) {
      // Keeps the requested state of each call, which gives tests the order and the number of
      // requests that reached the server.
      flags.push_back(req.get_param_value("reference"));
      res.status = status;
      res.set_content(reply, "application/json");
    });
    StartServer();
    managers->AddComponent<ApiProjectsController>();
    store = managers->AddComponent<RoomManagerNetController>();
    ProjectData saved;
    // Matches the 5 in the route above. The project is put both in the list of saved projects and
    // in the opened one, so the panel takes it as saved.
    saved.id = 5;
    saved.name = "Дом";
    store->projects.push_back(saved);
    store->openedProject = saved;

    engine::SceneObject* panelObject = engine::SceneObject::Create("SharePanel");
    // Kept inactive while the fields are filled, so the helper does not start with missing
    // controls. It is activated once all are set, and the step after that lets it show the open
    // project's state.
    panelObject->SetActive(false);
    helper = panelObject->AddComponent<ShareOkHelper>();
    auto child = [&](const char* name) {
      engine::SceneObject* o = engine::SceneObject::Create(name);
      o->GetTransform().SetParent(&panelObject->GetTransform());
      return o;
    };
    helper->button = child("Switch")->AddComponent<engine::ui::Button>();
    helper->shareButtonText = child("SwitchText")->AddComponent<engine::ui::Text>();
    helper->outputShareTokenObject = child("TokenBox");
    helper->outputShareTokenText = child("Token")->AddComponent<engine::ui::InputField>();
    helper->outputShareLinkGO = child("LinkBox");
    helper->outputShareLinkText = child("Link")->AddComponent<engine::ui::InputField>();
    helper->status = child("Status")->AddComponent<engine::ui::Text>();
    helper->statusShared = "shared";
    helper->statusNotShared = "not shared";
    panelObject->SetActive(true);
    world.Step(1.0f / 60.0f);
  }

  int status = 200;
  std::string reply;
  std::vector<std::string> flags;
  RoomManagerNetController* store = nullptr;
  ShareOkHelper* helper = nullptr;
};

TEST_F(SharePanel, EachStateShowsItsSwitchTokenLinkAndStatus) {
  EXPECT_EQ(helper->shareButtonText->GetText(), "Открыть доступ") << "the open project's state at the start";
  helper->SetUISettings(true, "tok-1", "https://app.example/");
  EXPECT_EQ(helper->shareButtonText->GetText(), "Закрыть доступ");
  EXPECT_EQ(helper->outputShareTokenText->GetText(), "tok-1");
  EXPECT_EQ(helper->outputShareLinkText->GetText(), "https://app.example/?project=tok-1");
  EXPECT_TRUE(helper->outputShareLinkGO->ActiveSelf());
  EXPECT_EQ(helper->status->GetText(), "shared");
  helper->SetUISettings(true, "tok-2", "");
  EXPECT_EQ(helper->outputShareTokenText->GetText(), "tok-2");
  // The link of the previous call stays although the token has changed, so the two fields can
  // belong to different tokens here.
  EXPECT_EQ(helper->outputShareLinkText->GetText(), "https://app.example/?project=tok-1")
      << "without an application address the full link is left as it was";

  helper->SetUISettings(false, "", "https://app.example/");
  EXPECT_EQ(helper->outputShareTokenText->GetText(), "");
  EXPECT_EQ(helper->outputShareLinkText->GetText(), "");
  EXPECT_FALSE(helper->outputShareTokenObject->ActiveSelf()) << "without a group the controls hide";
  EXPECT_EQ(helper->status->GetText(), "not shared");

  auto* group = helper->GetSceneObject().AddComponent<engine::ui::CanvasGroup>();
  helper->canvasGroup = group;
  // The previous part of the test hid the token box. Sharing shows it again, so the unsharing that
  // follows proves that with a group the box is left visible.
  helper->SetUISettings(true, "tok-3", "");
  helper->SetUISettings(false, "", "");
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->interactable);
  EXPECT_TRUE(helper->outputShareTokenObject->ActiveSelf()) << "with a group the controls stay, greyed";
}

TEST_F(SharePanel, TheSwitchAsksForTheOppositeStateAndShowsTheAnswer) {
  // The server answers with a JSON string, quotes included, as the real reply body.
  reply = "\"tok-9\"";
  helper->ShareButtonOnClick();
  // The request is asynchronous, so the world is stepped until the button shows the new state; the
  // other fields are checked after that.
  ASSERT_TRUE(StepUntil([&] { return helper->shareButtonText->GetText() == "Закрыть доступ"; }));
  EXPECT_EQ(helper->outputShareTokenText->GetText(), "tok-9") << "the quotes are stripped";
  EXPECT_TRUE(store->openedProject.isAccessLink);
  // Closing the access also brings a text in reply, but it must not be shown as a token: the field
  // has to be empty afterwards.
  reply = "\"killed\"";
  helper->ShareButtonOnClick();
  ASSERT_TRUE(StepUntil([&] { return helper->shareButtonText->GetText() == "Открыть доступ"; }));
  EXPECT_EQ(helper->outputShareTokenText->GetText(), "");
  EXPECT_FALSE(store->openedProject.isAccessLink);
  EXPECT_EQ(store->openedProject.accessLink, "");
  // The flag names the wanted state and not the current one, and is sent with a capital letter.
  EXPECT_EQ(flags, (std::vector<std::string>{"True", "False"}));
  EXPECT_TRUE(store->OnGetLink.Empty()) << "the panel's handlers are removed after each answer";
}

TEST_F(SharePanel, AFailedSwitchKeepsThePanelAndAnUnsavedProjectSendsNothing) {
  // The request reaches the server and is counted in flags, but the error reply must leave the
  // button as it was and remove the handlers, just as a good answer does.
  status = 500;
  helper->ShareButtonOnClick();
  ASSERT_TRUE(StepUntil([&] { return LastToast() == "Не удалось изменить статус проекта"; }));
  EXPECT_EQ(helper->shareButtonText->GetText(), "Открыть доступ");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "SHARE ERROR"));
  EXPECT_TRUE(store->OnShareError.Empty());

  // The list of saved projects holds "Дом", so an open project with another name counts as not
  // saved.
  store->openedProject.name = "Новый";
  helper->ShareButtonOnClick();
  EXPECT_EQ(TopAlert(), "Сохраниете проект прежде, чем открывать к нему доступ / Проект не сохранен");
  // Gives a request sent by mistake a frame to go out. The single flag counted next belongs to the
  // failed attempt above.
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(flags.size(), 1u);
  helper->AccessError();
  EXPECT_EQ(TopAlert(), "Прежде чем открывать доступ, необходимо сохранить проект / Общий доступ отключен");
}

TEST_F(SharePanel, TheLinkHelperKeepsThePageAddressBeforeItsQuery) {
  engine::SceneObject* o = engine::SceneObject::Create("Link");
  auto* link = o->AddComponent<LinkHelper>();
  link->text = engine::SceneObject::Create("Text")->AddComponent<engine::ui::InputField>();
  link->GetLink("ref-1");
  EXPECT_EQ(link->text->GetText(), "ref-1") << "without an address field only the reference";
  link->url = engine::SceneObject::Create("Url")->AddComponent<engine::ui::InputField>();
  // The whole query is replaced, not just the project in it: "x=1" is gone from the expected
  // address as well.
  link->pageUrl = "https://shop.example/plan?project=old&x=1";
  link->GetLink("ref-2");
  EXPECT_EQ(link->url->GetText(), "https://shop.example/plan?project=ref-2");
  link->pageUrl.clear();
  link->GetLink("ref-3");
  EXPECT_EQ(link->url->GetText(), "?project=ref-3") << "no page and no company application address";
}

}  // namespace

// The cloud projects client against a real TLS server on 127.0.0.1: the list and its 5 s cache,
// saving a new and the open project, the name conflict (prompt for a save, a local copy for an
// autosave), a refused post kept in the plans' store, opening by name and its errors, deleting,
// sharing, and the render service's hexadecimal project text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/base/OnlineUtils.h"
#include "engine/core/Settings.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "net/ApiProjectsController.h"
#include "net/UserDataController.h"
#include "projects/RoomManagerNetController.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "tests/net/AccountServerFixture.h"
#include "ui/panels/RightPanelTitle.h"

namespace {

using namespace DuduverudIzeriv;

// The ids matter later on: 11 is the project that gets overwritten and opened, and 12 is opened
// with a failure and then shared. Only 13 is a template.
constexpr const char* kList =
    R"([{"id":11,"name":"Кухня","is_template":0},{"id":12,"name":"Спальня","is_template":0},)"
    R"({"id":13,"name":"Шаблон","is_template":1}])";

// Joins the cloud client, the title panel and a local plan store to the test server. The store
// hands a save to the client first and keeps a local copy when the cloud does not take it, so most
// tests start from the store and then look at both sides.
class Cloud : public net_testing::AccountServerFixture {
 protected:
  // Routes are registered before the server starts. Their handlers read the status members at each
  // request, so a test can switch an answer from success to failure between two calls.
  void SetUp() override {
    server.Routes().Get(R"(/api/v2/projects/list/.*)", [this](const httplib::Request&, httplib::Response& res) {
      res.status = listStatus;
      res.set_content(kList, "application/json");
    });
    server.Routes().Post("/api/v2/projects", [this](const httplib::Request&, httplib::Response& res) {
      res.status = postStatus;
      if (postStatus == 200) res.set_content(R"({"id":21,"name":"Новая"})", "application/json");
      else res.set_content("server fault", "text/plain");
    });
    // The digits at the end of the path are captured and returned as the id, so the reply matches
    // the project asked for. The data field is JSON packed in a string, which the client must
    // unpack once more.
    server.Routes().Get(R"(/api/v2/projects/[^/]*/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      res.status = openStatus;
      res.set_content(R"({"id":)" + std::string(req.matches[1]) + R"(,"name":"Кухня","data":"{\"roomName\":\"Кухня\"}"})",
                      "application/json");
    });
    server.Routes().Delete(R"(/api/v2/projects/.*)", [this](const httplib::Request&, httplib::Response& res) {
      res.status = deleteStatus;
    });
    server.Routes().Put(R"(/api/v2/projects/\d+/share)", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(shareReply, "text/plain");
    });
    StartServer();
    engine::Settings::SetString("token", "saved-token-0001");
    login->isAuthorized = true;
    managers->AddComponent<ApiProjectsController>();
    title = managers->AddComponent<RightPanelTitle>();
    title->SetName("Помещение 1", true);
    store = std::make_unique<PlayersPrefsJSONSaver>("Plans", true);
    cloud = managers->AddComponent<RoomManagerNetController>();
    // The client holds a plain pointer to the store, which the fixture owns.
    cloud->plansSaver = store.get();
    cloud->authorizationController = login;
    // One frame lets the newly added components start before a test uses them.
    world.Step(1.0f / 60.0f);
  }
  void TearDown() override {
    // The store goes before the fixture's world: the controller must not reach it when it goes.
    if (cloud) cloud->plansSaver = nullptr;
    engine::Settings::SetStore(nullptr);
  }

  // Fetches the list from the server and waits for the answer. The timeout is reset first, or a
  // recent list would be answered from the cache and no request sent. The subscription is made
  // before the request so that the answer cannot be missed, and it ends when the method returns,
  // before the flag it writes to is gone.
  bool LoadList() {
    cloud->ResetProjectsRequestTimeout();
    bool arrived = false;
    auto sub = cloud->OnGetAll.Subscribe([&](bool) { arrived = true; });
    if (!cloud->GetProjectsRequest()) return false;
    return StepUntil([&] { return arrived; });
  }
  // Counts the saves that reached the server. Tests compare it before and after a step to show
  // that nothing was sent.
  int Posts() const { return Seen("/api/v2/projects"); }

  int listStatus = 200, postStatus = 200, openStatus = 200, deleteStatus = 200;
  // The quotes are part of the reply, which is a JSON string; the client must remove them before
  // it passes the link on.
  std::string shareReply = "\"ref-123\"";
  RightPanelTitle* title = nullptr;
  std::unique_ptr<PlayersPrefsJSONSaver> store;
  RoomManagerNetController* cloud = nullptr;
};

// Puts a template into the client by hand, loads the list, and asks again at once.
TEST_F(Cloud, TheListMergesSimpleProjectsAndKeepsTemplatesAndASecondAskWithinFiveSecondsAnswersFromTheCache) {
  ProjectData kept;
  kept.name = "Шаблон компании";
  kept.isTemplate = true;
  cloud->projects.push_back(kept);
  ASSERT_TRUE(LoadList());
  EXPECT_TRUE(cloud->ProjectsRecived);
  // The template that was already held stays in front, followed by the three server entries in
  // their order. Of these four, MyProjects counts just the two that are not templates.
  EXPECT_EQ(cloud->ProjectsNames(), (std::vector<std::string>{"Шаблон компании", "Кухня", "Спальня", "Шаблон"}));
  EXPECT_EQ(cloud->MyProjects().size(), 2u);
  EXPECT_TRUE(cloud->HaveProject("Спальня"));
  EXPECT_EQ(Header(Last("/api/v2/projects/list//SIMPLE"), "Authorization"), "Bearer saved-token-0001");
  const int asked = static_cast<int>(server.Requests().size());
  std::vector<bool> answers;
  auto sub = cloud->OnGetAll.Subscribe([&](bool ok) { answers.push_back(ok); });
  // False means that no request went out, not that the call failed: the subscribers are still told
  // true, and before the call returns, since no step follows.
  EXPECT_FALSE(cloud->GetProjectsRequest()) << "within 5 s nothing is sent";
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(static_cast<int>(server.Requests().size()), asked);
}

TEST_F(Cloud, AFailedListIsLoggedAndReportedFalse) {
  listStatus = 500;
  std::vector<bool> answers;
  auto sub = cloud->OnGetAll.Subscribe([&](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(cloud->GetProjectsRequest());
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The flag says that an answer has come, not that it was good, so it is true after a failed list
  // as well. Success is told only by the event's argument.
  EXPECT_TRUE(cloud->ProjectsRecived);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "OnGetProjectsError"));
}

// Follows one project through its first save and a second one. The record starts with id 0, which
// marks it as new, and the server's reply gives it id 21.
TEST_F(Cloud, ANewProjectIsPostedWithItsRecordTextAndCompanyAndASecondSaveOverwritesItById) {
  ASSERT_TRUE(LoadList());
  EXPECT_TRUE(store->SaveAllData("Новая", {}, R"({"roomName":"Новая"})", false, false));
  ASSERT_TRUE(StepUntil([&] { return cloud->isSaved; }));
  const auto post = Last("/api/v2/projects");
  EXPECT_NE(post.body.find("meta_data="), std::string::npos);
  EXPECT_NE(post.body.find("&data="), std::string::npos);
  EXPECT_NE(post.body.find("&company="), std::string::npos);
  // A search with rfind from position 0 that returns 0 means that the text starts with this
  // prefix. The fields after it are left open here.
  EXPECT_EQ(cloud->Json().rfind(R"({"id":0,"data":"{\"roomName\":\"Новая\"}","name":"Новая","format":"json",)", 0), 0u)
      << cloud->Json();
  EXPECT_EQ(LastToast(), "Проект Новая сохранен в облаке");
  EXPECT_TRUE(store->Names().empty()) << "a cloud save keeps nothing locally";
  // Saved again at once (the list is still cached): the answer's id is overwritten, no prompt.
  cloud->isSaved = false;
  store->SaveAllData("Новая", {}, R"({"roomName":"Новая","v":2})", false, false);
  ASSERT_TRUE(StepUntil([&] { return cloud->isSaved; }));
  // Id 21 came only from the reply to the first post, since the cached list does not contain it.
  // It shows that the client remembers ids it has been given.
  EXPECT_EQ(cloud->Json().rfind(R"({"id":21,)", 0), 0u) << cloud->Json();
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
}

// The name belongs to project 11, which is not the open one. The fourth argument of SaveAllData
// marks an autosave and decides between a local copy and a question to the user.
TEST_F(Cloud, AnotherProjectsNameAsksBeforeOverwritingAndAnAutosaveKeepsALocalCopyInstead) {
  ASSERT_TRUE(LoadList());
  const int before = Posts();
  // An autosave: no prompt, the toast says so, the store keeps the project locally.
  EXPECT_TRUE(store->SaveAllData("Кухня", {}, R"({"roomName":"Кухня"})", true, false));
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
  const auto& toasts = engine::ui::DialogManager::Instance().Toasts();
  ASSERT_GE(toasts.size(), 1u);
  // Searches all toasts, because the conflict message need not be the only one or the last.
  bool conflictToast = false;
  for (const auto& t : toasts)
    conflictToast |= t.text == "Автосохранение проекта невозможно. Проект с именем Кухня уже существует. Проект сохранен локально.";
  EXPECT_TRUE(conflictToast);
  EXPECT_EQ(store->Names(), std::vector<std::string>{"Кухня"});
  EXPECT_EQ(store->GetDataJSON("Кухня"), R"({"roomName":"Кухня"})");
  // A manual save: the prompt, prefilled; confirming the same name overwrites project 11.
  title->SetName("Старое", true);
  title->SetName("Кухня", true);
  EXPECT_TRUE(store->SaveAllData("Кухня", {}, R"({"roomName":"Кухня","v":2})", false, false));
  EXPECT_EQ(title->GetEditableName(), "Старое") << "the rename is undone";
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->GetTitle(), "Проект именем Кухня уже существует! Смените имя проекта или проект перезапишется!");
  EXPECT_EQ(prompt->GetInputText(), "Кухня");
  // Nothing may be sent while the question is open; the post follows only when the prompt is
  // confirmed.
  EXPECT_EQ(Posts(), before);
  prompt->PressAffirmative();
  ASSERT_TRUE(StepUntil([&] { return cloud->isSaved; }));
  EXPECT_EQ(Posts(), before + 1);
  // Confirming with the name unchanged takes over the id of the existing project, so the record
  // begins with 11 instead of 0 and no duplicate is made.
  EXPECT_EQ(cloud->Json().rfind(R"({"id":11,)", 0), 0u) << cloud->Json();
}

// The name is not in the server's list, so the save is posted without a question and the failure
// comes from the 500 reply alone.
TEST_F(Cloud, APostTheServerRefusesIsStoredLocallyWithTheAlert) {
  postStatus = 500;
  store->SaveAllData("Дача", {}, R"({"roomName":"Дача"})", false, false);
  // The local copy is made only after the refusal has arrived, so the test waits for a name to
  // appear in the store.
  ASSERT_TRUE(StepUntil([&] { return !store->Names().empty(); }));
  EXPECT_EQ(store->GetDataJSON("Дача"), R"({"roomName":"Дача"})");
  const std::string alert = TopAlert();
  // The middle of the alert carries the error itself, so only its beginning and its end are
  // compared. TopAlert joins two texts of the dialog with a slash.
  EXPECT_EQ(alert.rfind("Ошибка сохранения проекта на сервере: ", 0), 0u) << alert;
  EXPECT_NE(alert.find(" Проект сохранен локально! / Проект сохранен локально!"), std::string::npos) << alert;
}

TEST_F(Cloud, AnEmptyNameIsRefusedWithoutARequest) {
  cloud->SavingSuccessRequest("");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Saving project with empty name"));
  // A request could also go out in the next frame, so one frame passes before the posts are
  // counted.
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(Posts(), 0);
}

// Opening through the store asks the cloud by name, using the loaded list to find the id. The list
// must therefore be loaded first.
TEST_F(Cloud, OpeningByNameDeliversTheTextAndTitleAndAFailedOpenShowsItsAlert) {
  ASSERT_TRUE(LoadList());
  std::string opened;
  // The text comes later through the callback, so the direct return value is empty for a project
  // that the cloud holds.
  EXPECT_TRUE(store->GetDataJSON("Кухня", [&](const std::string& json) { opened = json; }).empty());
  ASSERT_TRUE(StepUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, R"({"roomName":"Кухня"})");
  EXPECT_EQ(title->GetEditableName(), "Кухня");
  EXPECT_EQ(cloud->openedProject.id, 11);
  // The name is looked up in the held list, so the refusal is immediate and needs no answer from
  // the server.
  EXPECT_FALSE(cloud->GetProjectRequest("Нет такого"));
  // A name the cloud list lacks is no fault: the local store reads its own copy next.
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Project not found Нет такого"));
  EXPECT_FALSE(log.Has(engine::LogType::Error, "Project not found Нет такого"));
  openStatus = 404;
  ASSERT_TRUE(cloud->GetProjectRequest("Спальня"));
  ASSERT_TRUE(StepUntil([&] { return TopAlert() != "<none>"; }));
  EXPECT_EQ(TopAlert(), "Проект не найден / Ошибка открытия проекта");
}

// Runs a refused and an accepted delete, then opens and closes shared access, checking the message
// and the held state after each.
TEST_F(Cloud, DeletingAndSharingTellTheUserEveryOutcome) {
  ASSERT_TRUE(LoadList());
  deleteStatus = 500;
  bool answered = false, deleted = true;
  cloud->DeleteProjectRequest("Кухня", [&](bool ok) { answered = true, deleted = ok; });
  ASSERT_TRUE(StepUntil([&] { return answered; }));
  EXPECT_FALSE(deleted);
  EXPECT_EQ(LastToast(), "Не удалось удалить проект");
  // The entry leaves the held list only once the server has confirmed, so a refused delete keeps
  // it available.
  EXPECT_TRUE(cloud->HaveProject("Кухня"));
  deleteStatus = 200;
  answered = false;
  cloud->DeleteProjectRequest("Кухня", [&](bool ok) { answered = true, deleted = ok; });
  ASSERT_TRUE(StepUntil([&] { return answered; }));
  EXPECT_TRUE(deleted);
  EXPECT_EQ(LastToast(), "Проект удален");
  EXPECT_FALSE(cloud->HaveProject("Кухня"));

  // Sharing a project the cloud does not hold: its alert, nothing sent.
  cloud->ShareRequest(true);
  EXPECT_EQ(TopAlert(), "Сохраниете проект прежде, чем открывать к нему доступ / Проект не сохранен");
  engine::ui::DialogManager::Instance().HideAll();
  // Sharing acts on the opened project and needs its name to be one the cloud holds. Project 12 is
  // still in the list after the delete above.
  cloud->openedProject.name = "Спальня";
  std::vector<std::string> links;
  auto sub = cloud->OnGetLink.Subscribe([&](std::string link) { links.push_back(link); });
  cloud->ShareRequest(true);
  ASSERT_TRUE(StepUntil([&] { return links.size() == 1; }));
  EXPECT_EQ(links[0], "ref-123");
  EXPECT_TRUE(cloud->openedProject.isAccessLink);
  EXPECT_EQ(cloud->openedProject.accessLink, "ref-123");
  // This reply is a notice and not a link. The client must drop the stored link and its flag, yet
  // subscribers are still called, which is why the wait expects a second entry.
  shareReply = "\"link killed\"";
  cloud->ShareRequest(false);
  ASSERT_TRUE(StepUntil([&] { return links.size() == 2; }));
  EXPECT_FALSE(cloud->openedProject.isAccessLink);
  EXPECT_TRUE(cloud->openedProject.accessLink.empty());
}

// Builds the text form of a gzip container, two hexadecimal digits for each byte with dashes
// between, and reads it back as the project.
TEST(CloudText, TheRenderServicesHexadecimalTextReadsAsTheProjectAndAnythingElseGivesNone) {
  const std::vector<std::uint8_t> bytes = *Network::OnlineUtils::StrToGzipArray(R"({"roomName":"Рендер"})");
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Room for two digits and the closing zero.
    char part[4];
    // The case of the digits alternates by position, so the reader is shown to accept both. The
    // gzip header bytes 1F 8B 08 thus become "1F-8b-08".
    std::snprintf(part, sizeof part, i % 2 ? "%02x" : "%02X", bytes[i]);
    text += (i ? "-" : "") + std::string(part);
  }
  EXPECT_EQ(text.rfind("1F-8b-08", 0), 0u);
  EXPECT_EQ(RoomManagerNetController::ProjectJsonConvertFromBytes(text).value_or("none"), R"({"roomName":"Рендер"})");
  // In order: a digit outside the hexadecimal range, an empty group between two dashes, no
  // hexadecimal at all, and an empty text. The last one is the valid text cut by 6 characters, or
  // two dash and byte groups, so the gzip data ends inside its closing 8 bytes.
  for (const std::string& bad : {std::string("1F-8B-0G"), std::string("1F-8B--08"), std::string("zz"), std::string(""),
                                text.substr(0, text.size() - 6)}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(RoomManagerNetController::ProjectJsonConvertFromBytes(bad).has_value());
  }
}

// Compares the whole record as text, so a reordered, renamed or added field fails here.
TEST(CloudText, TheTransferRecordKeepsItsFieldOrderAndTurnsBackWithoutTheText) {
  ProjectData p;
  p.id = 5;
  p.name = "Дом";
  p.data = "{}";
  p.isStatic = true;
  p.isAccessLink = true;
  p.accessLink = "r";
  const ProjectDataDto dto = ProjectDataDto::From(p);
  EXPECT_EQ(dto.ToJson(),
            R"({"id":5,"data":"{}","name":"Дом","format":"json","icon_data":"","is_public":false,"is_template":false,)"
            R"("is_vr":false,"is_static":true,"is_access_link":true,"access_link":"r"})");
  const ProjectData back = dto.ToProjectData();
  EXPECT_EQ(back.id, 5);
  // The way back is not complete: the text and the static flag do not return, although both were
  // in the record, while the id and the access flag do. Code that needs the text must take it from
  // elsewhere.
  EXPECT_TRUE(back.data.empty());
  EXPECT_FALSE(back.isStatic);
  EXPECT_TRUE(back.isAccessLink);
  SavingData saving;
  EXPECT_EQ(saving.type, 1);
  EXPECT_EQ(saving.access, 0);
}

}  // namespace

// The template uploads and the baked-scene download against a real TLS server on 127.0.0.1 that
// answers only when the test lets it: the upload form and its headers, nothing told before the
// answer, the toasts of an answer and of a refusal, the administrator check, the name checks and
// the question before a company template of an existing name is replaced; the baked scene's record
// asked by id and platform, then its scene address, and the alerts of a server fault and of a
// scene that is not there.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "content/BundlesLoader.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "net/ApiProjectsController.h"
#include "net/UserDataController.h"
#include "projects/BakedPlanLoader.h"
#include "projects/IProjectsBrowserHost.h"
#include "projects/PlanTemplates.h"
#include "projects/PlanTemplatesController.h"
#include "projects/RoomManagerNetController.h"
#include "tests/net/AccountServerFixture.h"
#include "tests/support/FormFields.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::FormOf;

// Gives the upload a project name, a plan text and an icon. The other calls do nothing or return
// empty values, since these tests do not depend on them.
class PlanHost : public IProjectsBrowserHost {
 public:
  std::string name = "Flat 2";
  void LoadProject(const std::string&) override {}
  void LoadBakedProject(const std::string&) override {}
  void LoadTemplateBakedProject(const std::string&) override {}
  void LoadProjectFromJson(const std::string&) override {}
  void CreateNewProject() override {}
  void DeleteProject(const std::string&) override {}
  void SaveProjectToFile(const std::string&) override {}
  ProjectLocationType LocationOf(const std::string&) const override { return ProjectLocationType::Local; }
  void UpdatePlanProjects() override {}
  std::map<std::string, std::vector<std::string>> StoredPlanAttributes(const std::string&) const override { return {}; }
  std::string LastProject() const override { return {}; }
  std::string ProjectName() const override { return name; }
  // The ampersand would end a form field if it were sent unescaped, so this text shows whether the
  // form is encoded properly.
  std::string SerializePlan() const override { return R"({"plan":"flat & co"})"; }
  std::vector<std::uint8_t> PlanIconPng(int) const override { return {1, 2, 3}; }
};

// Holds every answer of the routes that wait on it until the test opens it.
class Gate {
 public:
  // Marks the arrival before blocking, so the test can see that a request is held. The predicate
  // covers spurious wake-ups and also lets a request through at once when the gate was opened
  // earlier.
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    waiting_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  // Opening is one-way: every later request on the gated route passes without stopping.
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Stays true after the first arrival, even once the gate is open, so it also serves as proof
  // that the route's handler ran.
  bool Waiting() {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false, waiting_ = false;
};

// Sets up the server, a logged-in user and the upload controllers. The members that steer the
// answers are read when a request comes in, so a test can change them in its body before it starts
// an upload.
class Uploads : public net_testing::AccountServerFixture {
 protected:
  void SetUp() override {
    server.Routes().Post("/api/v2/projects/save_as", [this](const httplib::Request&, httplib::Response& res) {
      // The status is read after the wait, so a held request is answered with the value in force
      // when the gate opens.
      gate.Wait();
      res.status = saveStatus;
      res.set_content(R"({"id":41,"name":"Flat 2","company":"Fab","data":"","is_template":1})", "application/json");
    });
    server.Routes().Get(R"(/api/v2/projects/templates/list/.*)", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(cloudTemplates, "application/json");
    });
    server.Routes().Get(R"(/api/v2/projects/list/.*)", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("[]", "application/json");
    });
    StartServer();
    User user;
    user.id = 5;
    // The flag is read here, so a derived fixture has to set it in its constructor; in the test
    // body it would be too late.
    user.admin = admin;
    UserDataController::SetUserData(user);
    UserDataController::SetJwtToken("admin-token-0007");
    managers->AddComponent<ApiProjectsController>();
    managers->AddComponent<RoomManagerNetController>();
    templates = managers->AddComponent<PlanTemplates>();
    controller = managers->AddComponent<PlanTemplatesController>();
    controller->planTemplates = templates;
    // The provider hands out a pointer to a member of this fixture, which is why TearDown has to
    // clear it before the fixture goes.
    Provider<IProjectsBrowserHost>::Set([this]() -> IProjectsBrowserHost* { return &host; });
    world.Step(1.0f / 60.0f);
  }
  void TearDown() override {
    gate.Open();  // a held answer never keeps the server from stopping
    Provider<IProjectsBrowserHost>::Set(nullptr);
    // The user and the settings store are shared beyond this fixture, so they are put back here
    // for the tests that follow.
    UserDataController::ResetUser();
    engine::Settings::SetStore(nullptr);
  }
  int Posts() const { return SeenOf("POST", "/api/v2/projects/save_as"); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }

  Gate gate;
  int saveStatus = 200;
  bool admin = true;
  std::string cloudTemplates = "[]";
  PlanHost host;
  PlanTemplates* templates = nullptr;
  PlanTemplatesController* controller = nullptr;
};

TEST_F(Uploads, AVrProjectIsPostedAsAFormAndToldOnlyOnceTheServerAnswers) {
  controller->UploadVR();
  ASSERT_TRUE(StepUntil([&] { return gate.Waiting(); })) << "the form reached the server";
  // Twenty frames are a third of a second of world time, room for a toast that comes too early to
  // show up.
  Frames(20);
  EXPECT_EQ(LastToast(), "<none>") << "nothing is told while the server holds the answer";
  gate.Open();
  ASSERT_TRUE(StepUntil([&] { return LastToast() != "<none>"; }));
  EXPECT_EQ(LastToast(), "Проект сохранен в облаке");

  const auto post = Last("/api/v2/projects/save_as");
  // Collects the field names as they were sent, which looking fields up by name could not show.
  std::vector<std::string> order;
  const auto form = FormOf(post.body, &order);
  EXPECT_EQ(order, (std::vector<std::string>{"data", "icon", "project_name", "company", "type"}));
  EXPECT_EQ(form.at("data"), R"({"plan":"flat & co"})");
  EXPECT_EQ(form.at("icon"), "AQID") << "the icon's bytes as base64";
  EXPECT_EQ(form.at("project_name"), "Flat 2");
  EXPECT_EQ(form.at("type"), "VR");
  EXPECT_EQ(Header(post, "Authorization"), "Bearer admin-token-0007");
  EXPECT_EQ(Header(post, "Accept"), "application/json");
  // The cloud list is asked for again after a save.
  EXPECT_TRUE(StepUntil([&] {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the list's address is left open.
    for (const auto& r : server.Requests())
      if (r.method == "GET" && r.path.rfind("/api/v2/projects/list/", 0) == 0) return true;
    return false;
  }));
}

TEST_F(Uploads, ARefusedUploadIsToldAndHandsTheProjectBackToTheCloudClient) {
  saveStatus = 500;
  std::string unsaved;
  // The handler is added before the upload starts, so the event cannot be missed. It writes to a
  // local of this test.
  RoomManagerNetController::Instance()->OnDontSaved.Add(
      [&](const std::string& name, const std::string&, const std::string&) { unsaved = name; });
  // Opened beforehand because this test is about the refusal and not about the time before the
  // answer.
  gate.Open();
  controller->UploadVR();
  ASSERT_TRUE(StepUntil([&] { return LastToast() != "<none>"; }));
  EXPECT_EQ(LastToast(), "Не удалось сохранить в облаке. Проект сохранен локально.");
  EXPECT_EQ(unsaved, "Flat 2");
}

TEST_F(Uploads, TheNameChecksStopTheUploadWithTheirAlerts) {
  gate.Open();
  // The empty name is stopped even with Cyrillic allowed, while the Cyrillic name is stopped
  // because the flag is off.
  const struct {
    const char* name;
    bool cyrillicAllowed;
    const char* alert;
  } cases[] = {
      {"", true, "Название проект не задано / Необходимо указать название проекта"},
      {"Квартира", false, "Название проекта должно состоять из латинских букв и цифр / Неправильное название проекта"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.name = c.name;
    controller->useCirilick = c.cyrillicAllowed;
    engine::TaskHandle upload = controller->UploadTemplate(ProjectTypeRequest::VR);
    // The handle tells when the check is over, so the alert is read after the upload has ended and
    // not in the middle.
    ASSERT_TRUE(StepUntil([&] { return !upload.IsRunning(); }));
    EXPECT_EQ(TopAlert(), c.alert);
    // Without this the next case could find the alert of the one before it.
    engine::ui::DialogManager::Instance().HideAll();
  }
  // Yo alone is no Cyrillic for the check.
  host.name = "ёЁ 2";
  // The flag is still false from the last case, so this name gets through the very check that
  // stopped the Cyrillic word above.
  controller->UploadTemplate(ProjectTypeRequest::VR);
  EXPECT_TRUE(StepUntil([&] { return Posts() == 1; }));
  // Five further frames give a second post the chance to appear, and the count must still be one.
  Frames(5);
  EXPECT_EQ(Posts(), 1);
}

TEST_F(Uploads, TheTemplateAddressesAnswersAreAToastOrAnAlertAndAreLogged) {
  testing_support::LogCapture log;
  // The two handlers are called directly with a finished result, the body first and the error
  // second, so no request is needed.
  controller->OnVRTempalteUploaded(HttpResult(R"({"id":7})", ""));
  EXPECT_EQ(LastToast(), "Шаблон загружен в облако");
  EXPECT_TRUE(log.Has(engine::LogType::Log, R"({"id":7})"));
  controller->OnVRTempalteUploadeError(HttpResult("", "HTTP 502"));
  EXPECT_EQ(TopAlert(), "Не удалось загрузить шаблон в облако / Ошибка загрузки шаблона");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "HTTP 502"));
}

// The constructor runs before SetUp, which is where the flag is copied into the user.
class NotAdmin : public Uploads {
 protected:
  NotAdmin() { admin = false; }
};

TEST_F(NotAdmin, TemplateUploadsAreRefusedWithTheRightsAlertAndSendNothing) {
  gate.Open();
  // Called through a local pointer: GCC 12's vptr check miscompiles a member-function pointer
  // call on the fixture's own member (see the README's sanitizer notes).
  PlanTemplatesController* const uploader = controller;
  // Both uploads take no arguments and return nothing, so one pointer type covers the two and they
  // run through the same checks.
  for (void (PlanTemplatesController::*upload)() :
       {&PlanTemplatesController::UploadCompanyTemplate, &PlanTemplatesController::UploadVRTemplate}) {
    (uploader->*upload)();
    Frames(10);
    EXPECT_EQ(TopAlert(), "Необходимо авторизоваться / Только администраторы могут сохранять шаблоны проектов в облаке");
    engine::ui::DialogManager::Instance().HideAll();
  }
  // Counted once after the loop, so it covers both uploads.
  EXPECT_EQ(Posts(), 0);
}

TEST_F(Uploads, ACompanyTemplateOfAnExistingNameAsksFirstAndNoSendsNothing) {
  gate.Open();
  // The name equals the host's "Flat 2", and that match is what brings up the question. The route
  // reads this text when asked, so setting it here is early enough.
  cloudTemplates = R"([{"id":4,"name":"Flat 2","company":"Fab","data":"{}","is_template":1}])";
  controller->UploadCompanyTemplate();
  ASSERT_TRUE(StepUntil([&] { return TopAlert() != "<none>"; }));
  EXPECT_EQ(TopAlert(), "Хотите обновить его? / Шаблон с таким именем уже существует")
      << "the cloud's templates were read first";
  engine::ui::DialogAlert* question = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(question, nullptr);
  // The frames after this give a post that should not happen time to reach the server before it is
  // counted.
  question->PressDismissive();
  Frames(10);
  EXPECT_EQ(Posts(), 0) << "\"Нет\" sends nothing";

  // "Да" sends it as a company template.
  controller->UploadCompanyTemplate();
  // The first question has been answered by now, so the dialog waited for here is the one of the
  // second upload.
  ASSERT_TRUE(StepUntil([&] { return engine::ui::DialogManager::Instance().TopDialog() != nullptr; }));
  engine::ui::DialogManager::Instance().TopDialog()->PressAffirmative();
  ASSERT_TRUE(StepUntil([&] { return Posts() == 1; }));
  // The company template differs from the VR upload, whose type field reads "VR".
  EXPECT_EQ(FormOf(Last("/api/v2/projects/save_as").body).at("type"), "TEMPLATE");
  // Waits for the end of this upload before the next begins, so the two do not overlap.
  ASSERT_TRUE(StepUntil([&] { return LastToast() == "Проект сохранен в облаке"; }));

  // A new name goes at once.
  host.name = "Loft";
  // "Loft" is not in the cloud list, so no question comes and the post count goes from 1 to 2
  // without a button being pressed.
  controller->UploadCompanyTemplate();
  ASSERT_TRUE(StepUntil([&] { return Posts() == 2; }));
}

// Serves the record of one baked scene behind a gate, and answers the scene's own address with
// 404, so a download gets as far as the scene and then fails in a known way.
class BakedDownload : public net_testing::AccountServerFixture {
 protected:
  void SetUp() override {
    // The id contains a space. The server matches the decoded path, so the route is written with a
    // plain space and is hit only if the id arrives as one segment.
    server.Routes().Get(R"(/api/v2/baked_scenes/b 1/android)", [this](const httplib::Request&, httplib::Response& res) {
      gate.Wait();
      res.status = recordStatus;
      // The record points back to this server for its scene folder. The address is put in while
      // answering, when the server is already running.
      res.set_content(R"({"title":"Квартира","name":"flat_android","bakeId":"b 1","path":")" + server.Url() +
                          R"(/scenes/","is_template":false})",
                      "application/json");
    });
    server.Routes().Get("/scenes/flat_android", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
    });
    StartServer();
    User user;
    user.id = 6;
    UserDataController::SetUserData(user);
    UserDataController::SetJwtToken("user-token-0008");
    managers->AddComponent<BundlesLoader>()->downloadBundles = true;  // as in the program
    loader = managers->AddComponent<BakedPlanLoader>();
    world.Step(1.0f / 60.0f);
  }
  void TearDown() override {
    gate.Open();
    UserDataController::ResetUser();
    engine::Settings::SetStore(nullptr);
  }

  Gate gate;
  int recordStatus = 200;
  BakedPlanLoader* loader = nullptr;
};

TEST_F(BakedDownload, TheRecordIsAskedByIdAndPlatformThenItsSceneAndAMissingSceneIsTold) {
  std::vector<std::string> errors;
  // The error handler collects its messages in a list, so the test can wait for the first of them
  // as the sign that the load has ended.
  loader->LoadPlanDataAndDownloadPlan("b 1", [&](const std::string& e) { errors.push_back(e); }, "android");
  ASSERT_TRUE(StepUntil([&] { return gate.Waiting(); })) << "the record is asked for";
  for (int i = 0; i < 20; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(TopAlert(), "<none>") << "nothing is told while the server holds the answer";
  int scenes = 0;
  // Each comparison adds 0 or 1, so this counts the requests for the scene; it must be none while
  // the record is still held back.
  for (const auto& r : server.Requests()) scenes += r.path == "/scenes/flat_android";
  EXPECT_EQ(scenes, 0);
  gate.Open();
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(Header(Last("/api/v2/baked_scenes/b 1/android"), "Authorization"), "Bearer user-token-0008")
      << "the id is one segment";
  // The count goes on from the zero checked above, so it can be used without a reset.
  for (const auto& r : server.Requests()) scenes += r.path == "/scenes/flat_android";
  // Retried like any bundle, then given up.
  EXPECT_GE(scenes, 1) << "the scene is fetched from the record's folder under its platform name";
  EXPECT_EQ(TopAlert(), "Проект не найден / Ошибка");
}

TEST_F(BakedDownload, AServerFaultOnTheRecordIsToldAndNoSceneIsFetched) {
  // Set before the request is made, since the handler reads it while answering.
  recordStatus = 500;
  gate.Open();
  // Asked and refused by the route itself, not merely missed.
  std::vector<std::string> errors;
  loader->LoadPlanDataAndDownloadPlan("b 1", [&](const std::string& e) { errors.push_back(e); }, "android");
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(TopAlert(), "Ошибка на сервере при загрузке проекта / Ошибка");
  // The handler ran, so the 500 came from the record's route and not from an address that matched
  // no route.
  EXPECT_TRUE(gate.Waiting());
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  // The check comes after ten more frames, so that a scene request started late would be seen as
  // well.
  for (const auto& r : server.Requests()) EXPECT_NE(r.path, "/scenes/flat_android");
}

}  // namespace

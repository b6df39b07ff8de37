/*
 * Drives the program's start through StartController: a project from the command line or the page
 * address, or a wait for login and catalogs that leads to the projects window, the start panel, a
 * 3D project or the template selection. The fixture wires the controllers in one scene and puts a
 * recording room manager where projects would open. Counters on onStarted and onResolved show
 * which signal a route raises and how often. Login state, settings and launch flags are static, so
 * they are reset around the cases that depend on them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/EnvironmentManager.h"
#include "core/app/GlobalEventsDispatcher.h"
#include "core/projects/ISaver.h"
#include "core/projects/ProjectsManager.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/StartController.h"
#include "core/app/StartPanel.h"
#include "core/app/StarterProjectResolver.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "core/app/AppConfigManager.h"
#include "net/AuthorizationController.h"
#include "net/CloseButtonAvtorizationForm.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "projects/PlanTemplates.h"
#include "projects/ProjectsWindowCotroller.h"
#include "projects/RoomManagerNetController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/panels/TemplateSelection.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// The room manager cannot open projects yet; it records what it was asked to open.
class RecordingRoomManager : public PlanManager {
 public:
  // The prefix keeps the loading routes apart: the same id sent through the wrong method gives a
  // different string, such as "render:abc" instead of "link:abc".
  std::vector<std::string> opened;
  // -1 means nothing was built, since 0 is a real template number.
  int templateBuilt = -1;
  void LoadRoomFromPlayersPrefs(const std::string& name) override { opened.push_back("prefs:" + name); }
  void LoadRoomFromPlayersPrefsByLink(const std::string& link) override { opened.push_back("link:" + link); }
  void LoadRoomByPanoramaId(const std::string& id) override { opened.push_back("panorama:" + id); }
  void LoadRoomByRenderId(const std::string& id) override { opened.push_back("render:" + id); }
  void SetRoomTemplateAndCreateRoom(int templateNumber) override { templateBuilt = templateNumber; }
};

// Its presence in the scene is enough to make the start code see templates to offer; no template
// data is needed.
class KnownTemplates : public PlanTemplates {
 public:
  bool HaveTemplates() const override { return true; }
};

class LaunchFlow : public ::testing::Test {
 protected:
  LaunchFlow() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    AuthorizationController::authorizationComplite = false;
    // One test applies a configuration with a 3D start, which must not decide the route of the
    // tests that follow.
    AppConfigManager::ForgetAppConfig();
    auth = SceneObject::Create("auth")->AddComponent<AuthorizationController>();
    net = SceneObject::Create("net")->AddComponent<RoomManagerNetController>();
    net->authorizationController = auth;
    loader = SceneObject::Create("loader")->AddComponent<CatalogLoader>();
    rooms = SceneObject::Create("plan")->AddComponent<RecordingRoomManager>();
    templates = SceneObject::Create("templates")->AddComponent<TemplateSelection>();
    // Hidden at first, so finding it active later proves that the flow showed it.
    templates->GetSceneObject().SetActive(false);
    start = SceneObject::Create("start")->AddComponent<StartController>();
    start->roomManagerNetController = net;
    start->templateSelection = templates;
    start->roomManager = rooms;
    auto* planObject = SceneObject::Create("planMode");
    plan = planObject->AddComponent<PlanProjectManager>();
    plan->planManager = rooms;
    started = start->onStarted.Subscribe([this] { ++startedCount; });
  }
  ~LaunchFlow() override { AuthorizationController::authorizationComplite = false; }

  // Leaves the view closed and must run before the start is triggered, because the controller
  // opens the window it holds at that moment. Tests that skip this call start without a projects
  // window.
  ProjectsWindowCotroller* AddProjectsWindow() {
    auto* window = SceneObject::Create("projects")->AddComponent<ProjectsWindowCotroller>();
    window->view = SceneObject::Create("projectsView");
    window->view->SetActive(false);
    start->projectsWindowCotroller = window;
    return window;
  }

  // The check is a task carried by the plan object, so its waiting advances only when the world is
  // stepped.
  void RunCheck() { plan->StartTask(start->CheckProjects()); }
  // Fulfils both conditions the check waits for. authorizationComplite only says that the login
  // attempt has ended; whether the user is logged in is a separate flag, isAuthorized.
  void Ready() {
    AuthorizationController::authorizationComplite = true;
    loader->CatalogLoaded = true;
  }

  // Declared first, so the world exists before the constructor body creates objects in it. Members
  // are destroyed in reverse order, so the subscription is released before the world goes.
  engine::World world;
  testing_support::LogCapture log;
  AuthorizationController* auth;
  RoomManagerNetController* net;
  CatalogLoader* loader;
  RecordingRoomManager* rooms;
  TemplateSelection* templates;
  StartController* start;
  PlanProjectManager* plan;
  int startedCount = 0;
  engine::Subscription started;
};

TEST_F(LaunchFlow, WaitsForLoginAndCatalogsThenOpensTheProjectsWindowOnce) {
  ProjectsWindowCotroller* window = AddProjectsWindow();
  // A last project gives the window something to offer; with no project or template at all it
  // would stay closed.
  engine::Settings::SetString("LastProject", "Кухня");
  RunCheck();
  world.StepFrames(3, 0.02f);
  AuthorizationController::authorizationComplite = true;  // failed login: still finished
  world.StepFrames(3, 0.02f);
  EXPECT_FALSE(window->IsViewShowen());
  loader->CatalogLoaded = true;
  world.Step(0.02f);
  EXPECT_TRUE(window->IsViewShowen());
  EXPECT_EQ(startedCount, 1);

  // A later pass goes straight to the template selection, without onStarted.
  window->CloseWindow();
  // The first pass is used up by now, so this run does not reopen the window although the last
  // project is still stored.
  RunCheck();
  world.Step(0.02f);
  EXPECT_FALSE(window->IsViewShowen());
  EXPECT_TRUE(templates->GetSceneObject().ActiveSelf());
  EXPECT_EQ(startedCount, 1);
}

// When the user is logged in, the check hooks itself to OnGetAll and waits there. A failed request
// must release it just like a list that arrives, or the start would hang without a window.
TEST_F(LaunchFlow, LoggedInFirstPassWaitsForTheCloudList) {
  struct Case {
    const char* name;
    bool listOk;
  };
  for (const Case& c : {Case{"list arrives", true}, Case{"list request fails", false}}) {
    SCOPED_TRACE(c.name);
    ProjectsWindowCotroller* window = AddProjectsWindow();
    engine::Settings::SetString("LastProject", "Кухня");
    auth->isAuthorized = true;
    Ready();
    RunCheck();
    world.StepFrames(3, 0.02f);
    EXPECT_FALSE(window->IsViewShowen());
    // One handler shows that the login and catalog waits are over and only the list is missing.
    EXPECT_EQ(net->OnGetAll.Count(), 1u);
    net->OnGetAll.Invoke(c.listOk);
    // No frame is stepped in between: the window opens inside the handler itself.
    EXPECT_TRUE(window->IsViewShowen());
    EXPECT_EQ(net->OnGetAll.Count(), 0u);  // the handler removed itself
    EXPECT_EQ(startedCount, 1);
    // Fresh start controller for the next case.
    engine::Object::DestroyImmediate(&start->GetSceneObject());
    // Whether the first pass is done is remembered per controller, so the second case needs a new
    // one. Assigning started also drops the subscription to the destroyed controller, and the
    // counter goes back to zero.
    start = SceneObject::Create("start")->AddComponent<StartController>();
    start->roomManagerNetController = net;
    start->templateSelection = templates;
    started = start->onStarted.Subscribe([this] { ++startedCount; });
    startedCount = 0;
  }
}

TEST_F(LaunchFlow, TheStartWindowComesOnlyWithSomethingToOffer) {
  struct Case {
    const char* name;
    bool lastProject, templates, cloudProjects;
    bool shown;
  };
  const Case cases[] = {
      {"nothing: the new project stays", false, false, false, false},
      {"a last project", true, false, false, true},
      {"cloud projects", false, false, true, true},
      {"a template", false, true, false, true},  // last: the templates stay in the scene
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    if (c.lastProject) engine::Settings::SetString("LastProject", "Кухня");
    if (c.templates) SceneObject::Create("tpl")->AddComponent<KnownTemplates>();
    // Each case needs a controller that has not made its first pass yet.
    auto* caseStart = SceneObject::Create("start")->AddComponent<StartController>();
    auto* window = SceneObject::Create("projects")->AddComponent<ProjectsWindowCotroller>();
    window->view = SceneObject::Create("projectsView");
    window->view->SetActive(false);
    caseStart->projectsWindowCotroller = window;
    caseStart->roomManagerNetController = net;
    // The net controller is shared by the cases, so a cloud project from an earlier one has to be
    // removed.
    net->projects.clear();
    if (c.cloudProjects) {
      ProjectData project;
      project.id = 3;
      project.name = "Дача";
      net->projects.push_back(project);
    }
    int caseStarted = 0;
    const engine::Subscription counted = caseStart->onStarted.Subscribe([&] { ++caseStarted; });
    // Calls the list handler directly, which skips the waiting for login and catalogs that other
    // tests cover.
    caseStart->GetAll(true);  // the list arrived
    EXPECT_EQ(window->IsViewShowen(), c.shown);
    EXPECT_EQ(caseStarted, 1) << "the start is reported either way";
    // The first pass counts as done even when there was nothing to show.
    EXPECT_FALSE(caseStart->IsFirst());
    engine::Object::DestroyImmediate(&caseStart->GetSceneObject());
  }
}

TEST_F(LaunchFlow, AProjectOpenedAnyWayClosesTheStartWindow) {
  ProjectsWindowCotroller* window = AddProjectsWindow();
  engine::Settings::SetString("LastProject", "Кухня");
  Ready();
  // Both conditions are already met, so the window is open when this call returns, without a frame
  // step.
  start->StartProject();
  ASSERT_TRUE(window->IsViewShowen());
  GlobalEventsDispatcher::DispatchProjectLoadedEvent();
  EXPECT_FALSE(window->IsViewShowen());
  // Opened again later (with its close button), the window stays when another project loads.
  window->ShowWindow();
  // The automatic closing belongs to the window opened by the start; a window the user opened must
  // survive the same event.
  GlobalEventsDispatcher::DispatchProjectLoadedEvent();
  EXPECT_TRUE(window->IsViewShowen());
}

// The 3D start goes before the projects window, which is present here. The recorder began at -1,
// so 0 proves that a template was really requested.
TEST_F(LaunchFlow, StartInThreeDCreatesProjectFromTemplateZero) {
  AddProjectsWindow();
  AppConfig config;
  config.inited = true;
  config.start3dScreen = true;
  SceneObject::Create("app")->AddComponent<AppConfigManager>()->ApplyAppConfig(&config, "Фабрика");
  Ready();
  start->StartProject();
  EXPECT_EQ(rooms->templateBuilt, 0);
  EXPECT_EQ(startedCount, 1);
  EXPECT_EQ(engine::Settings::GetString("CurrentAppConfig"), "Фабрика");
}

TEST_F(LaunchFlow, StartPanelButtonsFollowTheStores) {
  auto* panel = SceneObject::Create("panel")->AddComponent<StartPanel>();
  panel->GetSceneObject().SetActive(false);
  // Buttons made here start hidden, the disk and close buttons start visible. Four of the five
  // must therefore change state; only the open button keeps its own, as there is no local plan to
  // open.
  auto button = [](const char* name) {
    SceneObject* o = SceneObject::Create(name);
    o->SetActive(false);
    return o;
  };
  panel->continueProjectButton = button("continue");
  panel->openProjectButton = button("open");
  panel->showTemplatesButton = button("templates");
  panel->openProjectFromDiskButton = SceneObject::Create("disk");
  panel->closeButton = SceneObject::Create("close");
  start->startPanel = panel;
  SceneObject::Create("tpl")->AddComponent<KnownTemplates>();
  engine::Settings::SetString("LastProject", "Кухня");

  start->StartMenu();
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(panel->continueProjectButton->ActiveSelf());
  EXPECT_FALSE(panel->openProjectButton->ActiveSelf());  // the local plan store is empty
  EXPECT_TRUE(panel->showTemplatesButton->ActiveSelf());
  EXPECT_FALSE(panel->openProjectFromDiskButton->ActiveSelf());
  EXPECT_FALSE(panel->closeButton->ActiveSelf());
  EXPECT_EQ(startedCount, 1);
}

TEST_F(LaunchFlow, PageAddressParametersOpenTheRightProject) {
  struct Case {
    const char* url;
    bool resolved;
    const char* opened;  // what the room manager was asked to open, "" for nothing
  };
  // A project parameter wins over render_id even when it comes later in the address. A second
  // question mark ends the query, so "render_id=r9?tail" yields r9.
  const Case cases[] = {
      {"https://x.example/app?project=abc&lang=ru", true, "link:abc"},
      {"https://x.example/app?render_id=7&project=abc", true, "link:abc"},
      {"https://x.example/app?panorama_id=p1", true, "panorama:p1"},
      {"https://x.example/app?render_id=r9?tail", true, "render:r9"},
      {"https://x.example/app?lang=ru", false, ""},
      {"https://x.example/app", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    rooms->opened.clear();
    int resolvedCount = 0;
    auto sub = start->onResolved.Subscribe([&] { ++resolvedCount; });
    // The fixture's counter keeps growing over the cases, so only the difference belongs to this
    // one.
    const int startedBefore = startedCount;
    EXPECT_EQ(start->ResolveStarterProject(c.url), c.resolved);
    EXPECT_EQ(resolvedCount, c.resolved ? 1 : 0);
    EXPECT_EQ(startedCount - startedBefore, c.resolved ? 1 : 0);
    // The first character decides: an empty string stands for an empty list, not for a list with
    // one empty entry.
    EXPECT_EQ(rooms->opened, *c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
  }
  // Only the part between the two question marks is split. A parameter with an empty value and one
  // without an equals sign are both kept.
  EXPECT_EQ(StarterProjectResolver::GetParams("a?x=1&y=&z?w"), (std::vector<std::string>{"x=1", "y=", "z"}));
}

// Without a login the address is accepted, but the project has to wait behind the login form. With
// a login the token goes straight to the room manager, through the "prefs" route and not the
// "link" route of ResolveStarterProject.
TEST_F(LaunchFlow, SharedProjectTokenNeedsALoginAndIsNeverLogged) {
  auto* form = SceneObject::Create("form")->AddComponent<CloseButtonAvtorizationForm>();
  form->GetSceneObject().SetActive(false);
  start->authorizationForm = form;
  AddProjectsWindow();

  EXPECT_TRUE(start->ParseUrl("https://x.example/?project=secret-token&x=1"));
  EXPECT_TRUE(form->GetSceneObject().ActiveSelf());
  auto& dialogs = engine::ui::DialogManager::Instance();
  ASSERT_NE(dialogs.TopDialog(), nullptr);
  EXPECT_EQ(dialogs.TopDialog()->GetTitle(), "Для получения проекта необходимо авторизоваться");
  EXPECT_EQ(dialogs.TopDialog()->GetIcon(), "pan_tool");

  // A failed login does not open the project; it leads to the start menu.
  auth->OnLogin.Invoke(false);
  EXPECT_TRUE(rooms->opened.empty());
  EXPECT_EQ(startedCount, 1);
  // Both ways out of the waiting form are unhooked after the answer, so a later login or a closing
  // of the form cannot run the start menu again.
  EXPECT_EQ(auth->OnLogin.Count(), 0u);
  EXPECT_FALSE(static_cast<bool>(form->OnClose));

  // Logged in: the token opens the project; a share error then goes to the start menu.
  auth->isAuthorized = true;
  EXPECT_TRUE(start->ParseUrl("https://x.example/?project=secret-token"));
  EXPECT_EQ(rooms->opened, std::vector<std::string>{"prefs:secret-token"});
  // The failed login has already been through the start menu, so this second visit ends at the
  // template selection.
  net->OnShareError.Invoke();
  EXPECT_TRUE(templates->GetSceneObject().ActiveSelf());

  // Checked after both routes have run, so messages from the refused login and from the opened
  // project are covered alike.
  for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("secret-token"), std::string::npos) << e.message;
  // An empty value counts as no project at all.
  EXPECT_FALSE(start->ParseUrl("https://x.example/?project="));
  EXPECT_FALSE(start->ParseUrl("https://x.example/?lang=ru"));
}

TEST_F(LaunchFlow, TemplateOfThePageAddressIsItsDecodedParameter) {
  // Keeps the requested name and reports failure at once, so the fallback to the start menu can be
  // checked without a frame step.
  class NamedTemplates : public PlanTemplates {
   public:
    std::string asked;
    void LoadJsonTemplateFromWeb(const std::string& name, Callback, Callback onNotLoaded) override {
      asked = name;
      onNotLoaded();
    }
  };
  auto* tpl = SceneObject::Create("tpl")->AddComponent<NamedTemplates>();
  AddProjectsWindow();
  EXPECT_FALSE(start->CheckTemplateProject("no-query"));
  // The percent codes are the UTF-8 bytes of the Cyrillic word and the plus sign stands for a
  // space, so the name must arrive as "Кухня 1".
  EXPECT_TRUE(start->ParseUrl("https://x.example/?template=%D0%9A%D1%83%D1%85%D0%BD%D1%8F+1&lang=ru"));
  EXPECT_EQ(tpl->asked, "Кухня 1");
  EXPECT_EQ(startedCount, 1);  // not loaded: the start menu ran
}

// The current saver; records the projects it is asked to open.
class OpeningSaver : public engine::Component, public ISaver {
 public:
  std::vector<std::string> opened;
  std::string GetDefaultName() override { return ""; }
  bool Save() override { return false; }
  void Load(const std::string&) override {}
  void NewProject() override {}
  void DeleteProject(const std::string&) override {}
  void ShowProjectsPanel() override {}
  void AutoSave() override {}
  bool SaveToFile() override { return false; }
  void LoadFromFile() override {}
  void LoadLastProject() override {}
  void LoadFromJson(const std::string& json) override { opened.push_back(json); }
  bool LoadFromFile(Callback, Callback) override { return false; }
  void LoadBakedPlan(const std::string&) override {}
  void LoadTemplateBakedPlan(const std::string&) override {}
};

TEST_F(LaunchFlow, CommandLineProjectFileOpensOnceAndSkipsTheCatalogChoice) {
  testing_support::TempDir dir;
  const std::string project = (dir / "Гостиная.qzx").string();
  FileJsonSaver::WriteProjectFile(project, R"({"rooms":[]})");
  // This file exists but holds plain text, unlike the missing one below. The inner braces close
  // its stream, so the text is on disk before a case reads it.
  const std::string broken = (dir / "broken.qzx").string();
  { std::ofstream(broken) << "not a project"; }
  auto* saver = SceneObject::Create("saver")->AddComponent<OpeningSaver>();
  SceneObject::Create("projects")->AddComponent<ProjectsManager>()->SetSaver(saver);
  int resolved = 0;
  auto sub = start->onResolved.Subscribe([&] { ++resolved; });

  struct Case {
    const char* name;
    std::vector<std::string> args;  // the program's own path first
    bool opens;
  };
  // Arguments that are no project are passed over, not treated as the end: in the last case
  // helper.exe is skipped and the project after it opens.
  const Case cases[] = {
      {"only another program", {"/opt/designer", "helper.exe"}, false},
      {"a file that is no project", {"/opt/designer", broken}, false},
      {"a file that is gone", {"/opt/designer", (dir / "gone.qzx").string()}, false},
      {"the project after a program", {"/opt/designer", "helper.exe", project}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags are static and an opened project sets them, so they are lowered before each case.
    EnvironmentManager::SetLaunchFromCustomProject(false);
    CatalogSelectionManager::skipCatalogSelection = false;
    saver->opened.clear();
    resolved = 0;
    // A controller tries the command line only once, so each case gets its own.
    auto* fresh = SceneObject::Create("start")->AddComponent<StartController>();
    fresh->onResolved.Add([&] { ++resolved; });
    EXPECT_EQ(fresh->OpenLocalFile(c.args), c.opens);
    // The saver receives the JSON text read from the file, not its path, so it must equal what was
    // written above.
    EXPECT_EQ(saver->opened, c.opens ? std::vector<std::string>{R"({"rooms":[]})"} : std::vector<std::string>{});
    EXPECT_EQ(EnvironmentManager::LaunchFromCustomProject(), c.opens);
    EXPECT_EQ(CatalogSelectionManager::skipCatalogSelection, c.opens);
    EXPECT_EQ(resolved, c.opens ? 1 : 0);
    // Once per run: a second try opens nothing, whatever the command line.
    EXPECT_FALSE(fresh->OpenLocalFile(std::vector<std::string>{"/opt/designer", project}));
  }
  EXPECT_EQ(startedCount, 0);  // the command-line start does not raise onStarted
  // The phone build has no command line.
  EXPECT_FALSE(start->OpenLocalFile());
  // The counter was zeroed when the last case began, so the 1 is that case's project and the call
  // without arguments added nothing.
  EXPECT_EQ(resolved, 1);
  // Lowered again so that later tests in the same process do not start as if a project file had
  // been given.
  EnvironmentManager::SetLaunchFromCustomProject(false);
  CatalogSelectionManager::skipCatalogSelection = false;
}

}  // namespace

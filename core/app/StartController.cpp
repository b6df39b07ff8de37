/*
 * Chooses what the user meets first: a start panel, the projects window, the template selection, a
 * new project, or a project named by an address or the command line. CheckProjects waits for login
 * and catalogs, then StartProject goes to StartMenu, first waiting for the cloud project list if
 * the user is logged in. Two flags steer this: isFirst is true until the first StartMenu ends, and
 * startProjectOpened holds back the first offer. Steps that wait for other services continue
 * through delegates bound to this object, which are removed when they have served or in OnDestroy.
 */
#include "core/app/StartController.h"

#include "core/app/GlobalEventsDispatcher.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/StartPanel.h"
#include "core/app/StarterProjectResolver.h"
#include "core/base/Provider.h"
#include "core/projects/ProjectsManager.h"
#include "content/CatalogLoader.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/EnvironmentManager.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/tasks/Task.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "core/app/AppConfigManager.h"
#include "net/AuthorizationController.h"
#include "net/CloseButtonAvtorizationForm.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "projects/PlanTemplates.h"
#include "projects/ProjectsWindowCotroller.h"
#include "projects/RoomManagerNetController.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/panels/TemplateSelection.h"

namespace DuduverudIzeriv {

namespace {

constexpr std::string_view kTemplateKey = "template=";

// Gives 0 to 15, or -1 for a character that is no hex digit, so callers must test the sign before
// combining digits: 'F' gives 15, 'g' gives -1.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding of a query value; "+" is a space; a broken escape is kept as it stands.
std::string UrlDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so a trailing "%4" is copied as it is.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // Each escape yields one byte: "%D0" becomes 13 * 16 + 0 = 208. A multi-byte UTF-8 letter is
      // thus put together from consecutive escapes.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i] == '+' ? ' ' : text[i];
    }
  }
  return out;
}

}  // namespace

// Null when either the net controller or its authorization controller is absent, so a non-null
// result also proves that roomManagerNetController exists.
AuthorizationController* StartController::Authorization() const {
  return roomManagerNetController.Exists() ? roomManagerNetController->authorizationController.Get() : nullptr;
}

engine::Task StartController::CheckProjects() {
  // Taken before the first wait, because the component may be destroyed while the task is
  // suspended. The loops read only static state, and the handle is tested before the object is
  // used again.
  engine::Handle<StartController> self(this);
  while (!AuthorizationController::authorizationComplite) co_await engine::NextFrame();
  while (!CatalogLoader::Instance() || !CatalogLoader::Instance()->CatalogLoaded) co_await engine::NextFrame();
  if (self.Exists()) self->StartProject();
}

void StartController::StartProject() {
  AuthorizationController* auth = Authorization();
  // Only the first start of a logged-in user depends on the cloud list; others go straight to the
  // menu.
  if (!auth || !auth->isAuthorized || !isFirst) {
    StartMenu();
    return;
  }
  // If the list has already arrived, its result is used at once instead of waiting for an event
  // that may have passed.
  if (roomManagerNetController->ProjectsRecived) {
    GetAll(roomManagerNetController->HaveProjects());
    return;
  }
  roomManagerNetController->OnGetAll.Add({this, &StartController::GetAll});
}

void StartController::GetAll(bool notEmpty) {
  isEmpty = !notEmpty;
  // Unsubscribes before going on, so a later refresh of the list does not bring up the start menu
  // again.
  if (roomManagerNetController.Exists()) roomManagerNetController->OnGetAll.Remove({this, &StartController::GetAll});
  StartMenu();
}

// A projects window, when the scene has one, takes precedence over the start panel. With it, 3D
// start mode creates a new project, the first call offers the stored projects, and later calls
// show the template selection.
void StartController::StartMenu() {
  if (!projectsWindowCotroller.Exists()) {
    if (startPanel.Exists()) {
      // Nothing to continue, open or choose: the new project the plan made at its start stays.
      const bool last = CheckLastProject(), stored = CheckProject(), templates = CheckTemplatesProject();
      if (!startProjectOpened && (last || stored || templates)) {
        startPanel->SetActiveButtons(last, stored, templates);
        startPanel->Show();
      }
    } else {
      engine::Log::Error("StartController: the scene has neither a projects window nor a start panel");
    }
  } else if (AppConfigManager::IsStartIn3dMode()) {
    if (PlanProjectManager* plan = PlanProjectManager::Instance())
      plan->CreateNewProject(0);
    else
      engine::Log::Error("StartController: no plan mode to create the new project in");
  } else if (isFirst) {
    // As with the start panel: with nothing to continue, open or choose, the new project stays.
    if (!startProjectOpened && HasProjectsToOffer()) {
      projectsWindowCotroller->ShowAsStartWindow();
      startWindowShown_ = true;
    }
  } else if (templateSelection.Exists()) {
    templateSelection->Show();
  } else {
    engine::Log::Error("StartController: no template selection in the scene");
  }
  // Raised while isFirst is still true, so listeners that ask IsFirst() see the first start. It is
  // raised even if nothing was offered; clearing the flag afterwards keeps later calls from
  // raising it here.
  if (isFirst) OnStarted();
  isFirst = false;
}

bool StartController::CheckLastProject() const { return !engine::Settings::GetString("LastProject").empty(); }

bool StartController::CheckProject() const { return !PlanManager::PlanSaver().Names().empty(); }

// Counts cloud projects as well, which the start panel's three checks do not; one source is
// enough.
bool StartController::HasProjectsToOffer() const {
  const bool cloud = roomManagerNetController.Exists() && !roomManagerNetController->MyProjects().empty();
  return CheckLastProject() || CheckProject() || CheckTemplatesProject() || cloud;
}

bool StartController::CheckTemplatesProject() const {
  PlanTemplates* templates = PlanTemplates::Instance();
  return templates && templates->HaveTemplates();
}

void StartController::CreateProject() {
  if (templateSelection.Exists()) templateSelection->Show();
}

void StartController::StartProjectFromDisk() {
  // HideStartPanel is handed over as a callback rather than called, so this method itself leaves
  // the panel open.
  if (ProjectsManager* projects = ProjectsManager::inst())
    projects->LoadFromFile({this, &StartController::HideStartPanel}, {});
}

void StartController::HideStartPanel() {
  if (projectsWindowCotroller.Exists())
    projectsWindowCotroller->CloseWindow();
  else if (startPanel.Exists())
    startPanel->Hide();
}

void StartController::OnResolved() {
  onStarted.Invoke();
  onResolved.Invoke();
}

void StartController::ShowProjectsWindowAsStart(const std::string& error) {
  engine::Log::Error("The project of the page address could not be opened: " + error);
  if (projectsWindowCotroller.Exists()) projectsWindowCotroller->ShowAsStartWindow();
}

// Both outcomes come back through delegates: success raises the two start events, failure logs the
// error and shows the projects window.
bool StartController::ResolveStarterProject(std::string_view address) {
  return StarterProjectResolver::ResolveProject(address, roomManager.Get(), {this, &StartController::OnResolved},
                                                {this, &StartController::ShowProjectsWindowAsStart});
}

// Returns true when the address was taken over, even though the project itself may still be
// waiting for a login or a download. A template is tried before a shared project.
bool StartController::ParseUrl(std::string_view address) {
  if (address.find(kTemplateKey) != std::string_view::npos && CheckTemplateProject(address)) return true;
  const std::size_t at = address.find("project=");
  if (at == std::string_view::npos) return false;
  std::string_view value = address.substr(at + std::string_view("project=").size());
  // Cuts the value at the next parameter: "project=abc&x=1" gives "abc". Without an '&', find
  // returns npos and substr keeps the whole rest.
  value = value.substr(0, value.find('&'));
  if (value.empty()) return false;
  // The token opens a shared project: it is kept, never logged.
  engine::Log::Info("JWT received");
  // Stored before the login check, because after a login LoadProject reads the token from this
  // field.
  jwt = std::string(value);
  AuthorizationController* auth = Authorization();
  if (auth && auth->isAuthorized)
    LoadProject();
  else
    AuthorizationOrShowStartMenu();
  return true;
}

// Returns true only when a file's contents were handed to the projects front. The flag is set on
// the first call, so a second one returns false at once.
bool StartController::OpenLocalFile(std::span<const std::string> args) {
  if (startProjectOpened) return false;
  startProjectOpened = true;
  const std::string path = UtilsFiles::GetCommandArgsDataFile(args);
  if (path.empty()) return false;
  std::string json;
  // An empty file counts as a failed read.
  if (!FileJsonSaver::LoadFromFile(path, json) || json.empty()) {
    // Told as any other open that fails; the new project stays as it is.
    RoomManager::ShowUnreadableProject();
    return false;
  }
  ProjectsManager* projects = ProjectsManager::inst();
  if (!projects) {
    engine::Log::Error("StartController: no projects front to open the command-line project");
    return false;
  }
  projects->LoadProjectFromJson(json);
  EnvironmentManager::SetLaunchFromCustomProject(true);
  CatalogSelectionManager::skipCatalogSelection = true;
  onResolved.Invoke();
  return true;
}

// False means that the address has no parameters. True means that it was dealt with here,
// including the case where the missing template service leads to the start menu.
bool StartController::CheckTemplateProject(std::string_view url) {
  if (!StarterProjectResolver::HasParams(url)) return false;
  std::string name;
  for (const std::string& p : StarterProjectResolver::GetParams(url))
    if (p.rfind(kTemplateKey, 0) == 0) {
      name = UrlDecode(std::string_view(p).substr(kTemplateKey.size()));
      break;
    }
  PlanTemplates* templates = PlanTemplates::Instance();
  if (!templates) {
    engine::Log::Error("StartController: no plan templates service to load the template");
    StartMenu();
    return true;
  }
  templates->LoadJsonTemplateFromWeb(name, {this, &StartController::TryToStartTemplate}, {this, &StartController::StartMenu});
  return true;
}

// An empty template sends the user through the ordinary start instead of loading an empty project.
void StartController::TryToStartTemplate() {
  PlanTemplates* templates = PlanTemplates::Instance();
  if (!templates || templates->CurrentJsonTemplate.empty()) {
    StartProject();
    return;
  }
  if (ProjectsManager* projects = ProjectsManager::inst()) projects->LoadProjectFromJson(templates->CurrentJsonTemplate);
}

// Needs jwt to be filled, which ParseUrl does before either path leads here. A sharing error ends
// in the start menu through AuthorizationFailed.
void StartController::LoadProject() {
  engine::Log::Error("проект в загрузке");
  if (roomManager.Exists()) roomManager->LoadRoomFromPlayersPrefs(jwt);
  if (roomManagerNetController.Exists())
    roomManagerNetController->OnShareError.Add({this, &StartController::AuthorizationFailed});
}

void StartController::ShowAuthorizationAlert() {
  engine::ui::DialogManager::ShowAlert("", "OK", {}, "Для получения проекта необходимо авторизоваться",
                                       engine::ui::kIconPanTool);
}

// The wait can end in two ways, by a login result or by closing the form, and each handler
// detaches both hooks.
void StartController::AuthorizationOrShowStartMenu() {
  ShowAuthorizationAlert();
  if (authorizationForm.Exists()) authorizationForm->Show();
  if (AuthorizationController* auth = Authorization()) auth->OnLogin.Add({this, &StartController::AuthorizationPass});
  if (authorizationForm.Exists()) authorizationForm->OnClose = {this, &StartController::AuthorizationFailed};
}

void StartController::AuthorizationPass(bool pass) {
  // Both hooks go before the result is acted on, so closing the form afterwards does not count as
  // a failed authorization.
  if (AuthorizationController* auth = Authorization()) auth->OnLogin.Remove({this, &StartController::AuthorizationPass});
  if (authorizationForm.Exists()) authorizationForm->OnClose = {};
  // A failed login does not open the shared project.
  if (pass)
    LoadProject();
  else
    AuthorizationFailed();
}

// Serves a failed login, a closed form and a sharing error alike. OnClose is cleared only while it
// still holds this handler, so a callback set by other code survives.
void StartController::AuthorizationFailed() {
  StartMenu();
  if (authorizationForm.Exists() &&
      authorizationForm->OnClose == engine::Delegate<void()>(this, &StartController::AuthorizationFailed))
    authorizationForm->OnClose = {};
  if (AuthorizationController* auth = Authorization()) auth->OnLogin.Remove({this, &StartController::AuthorizationPass});
}

void StartController::OnCreate() {
  engine::Handle<StartController> self(this);
  Provider<IStartFlow>::Set([self]() -> IStartFlow* { return self.Get(); });
  // A project opened by any way ends the start's offer: the start panel closes and is not shown.
  projectLoaded_ = GlobalEventsDispatcher::onProjectLoaded.Subscribe([self] {
    if (!self.Exists()) return;
    self->startProjectOpened = true;
    if (self->startPanel.Exists() && self->startPanel->GetSceneObject().ActiveSelf()) self->startPanel->Hide();
    // So does the start window (it has no close button of its own).
    if (self->startWindowShown_ && self->projectsWindowCotroller.Exists() &&
        self->projectsWindowCotroller->IsViewShowen())
      self->projectsWindowCotroller->CloseWindow();
    // Reset so that a projects window the user opens later is not closed by the next loaded
    // project.
    self->startWindowShown_ = false;
  });
}

void StartController::OnStart() {
  // A saved project being opened (from the projects window, the file menu or the start panel)
  // ends the offer as soon as it starts, before its models arrive.
  if (RoomManager* room = roomManager.Get()) {
    engine::Handle<StartController> self(this);
    projectOpening_ = room->onDeserializeStart.Subscribe([self](RoomArea*, Serialization::RoomAreaData*) {
      if (!self.Exists()) return;
      self->startProjectOpened = true;
      if (self->startPanel.Exists() && self->startPanel->GetSceneObject().ActiveSelf()) self->startPanel->Hide();
    });
  }
}

void StartController::OnDestroy() {
  // Withdraws from the Provider only if this object is still the registered one.
  if (Provider<IStartFlow>::Get() == this) Provider<IStartFlow>::Set({});
  projectLoaded_.Reset();
  projectOpening_.Reset();
  if (roomManagerNetController.Exists()) {
    roomManagerNetController->OnGetAll.Remove({this, &StartController::GetAll});
    // LoadProject adds a registration each time it runs, so removal repeats until none is left.
    while (roomManagerNetController->OnShareError.Remove({this, &StartController::AuthorizationFailed})) {
    }
  }
  // A login still awaited at destruction would otherwise call into a destroyed object; the same
  // holds for the form's OnClose below.
  if (AuthorizationController* auth = Authorization()) auth->OnLogin.Remove({this, &StartController::AuthorizationPass});
  if (authorizationForm.Exists() &&
      authorizationForm->OnClose == engine::Delegate<void()>(this, &StartController::AuthorizationFailed))
    authorizationForm->OnClose = {};
}

}  // namespace DuduverudIzeriv

#pragma once
// StartController: decides what the user sees first once login and catalogs are ready, and starts
// into a project named by the page address or the command line. Lifecycle: OnDestroy drops its subscriptions; the flow
// runs as a task of the plan mode (CheckProjects).

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/panels/IStartFlow.h"

namespace engine {
class Task;
}

namespace DuduverudIzeriv {

class RoomManagerNetController;
class TemplateSelection;
class CloseButtonAvtorizationForm;
class ProjectsWindowCotroller;
class StartPanel;
class RoomManager;
class AuthorizationController;

class StartController : public engine::Component, public IStartFlow {
 public:
  engine::Handle<RoomManagerNetController> roomManagerNetController;
  engine::Handle<TemplateSelection> templateSelection;
  engine::Handle<CloseButtonAvtorizationForm> authorizationForm;
  engine::Handle<ProjectsWindowCotroller> projectsWindowCotroller;  // may be absent
  engine::Handle<StartPanel> startPanel;
  engine::Handle<RoomManager> roomManager;

  // Raised once when the first start menu was shown, and when a page-address project was resolved.
  engine::Event<> onStarted;
  engine::Event<>& StartedEvent() override { return onStarted; }
  // Raised when the program started into a project from the page address or the command line.
  engine::Event<> onResolved;

  // Waits for the login and the catalogs, then StartProject().
  engine::Task CheckProjects();
  void StartProject();
  void GetAll(bool notEmpty);
  void StartMenu();

  // A last project is remembered ("LastProject" holds a name).
  bool CheckLastProject() const;
  bool CheckProject() const;
  bool CheckTemplatesProject() const;
  // Something the start can offer: a last project, a stored plan, a template or cloud projects.
  bool HasProjectsToOffer() const;
  void CreateProject();
  void StartProjectFromDisk();
  void HideStartPanel();
  void OnStarted() { onStarted.Invoke(); }
  void OnResolved();

  // The page address of the web build; this build has none, so both return false.
  bool ResolveStarterProject() { return ResolveStarterProject(""); }
  bool ResolveStarterProject(std::string_view address);
  bool ParseUrl() { return ParseUrl(""); }
  bool ParseUrl(std::string_view address);
  // Once per run: opens the project file named by the first argument after the program's own that
  // has an extension other than ".exe". The phone build has no command line, so the first form
  // opens nothing.
  bool OpenLocalFile() { return OpenLocalFile(std::span<const std::string>()); }
  bool OpenLocalFile(std::span<const std::string> args);
  bool CheckTemplateProject(std::string_view url);
  void TryToStartTemplate();
  void LoadProject();
  void AuthorizationOrShowStartMenu();
  void AuthorizationPass(bool pass);
  void AuthorizationFailed();

  bool IsFirst() const { return isFirst; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  AuthorizationController* Authorization() const;
  void ShowAuthorizationAlert();
  void ShowProjectsWindowAsStart(const std::string& error);

  bool startProjectOpened = false;
  bool isEmpty = true;
  bool isFirst = true;
  bool startWindowShown_ = false;  // the projects window was shown as the start window
  std::string jwt;  // the shared project's token; never written to the log
  engine::Subscription projectLoaded_;
  engine::Subscription projectOpening_;
};

}  // namespace DuduverudIzeriv

#pragma once
// RoomManagerNetController: the cloud projects store: the cached list of the user's cloud
// projects, the open project and its sharing by link (through ApiProjectsController).

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/ApiProjectsController.h"
#include "net/AuthorizationController.h"
#include "projects/RoomItem.h"

namespace DuduverudIzeriv {

class RoomManagerNetController : public engine::Component {
 public:
  engine::Handle<AuthorizationController> authorizationController;
  bool ProjectsRecived = false;  // the user's list arrived or its request failed
  bool HaveProjects = false;     // the received list is not empty
  // Raised when the list arrives (true) or its request fails (false).
  engine::Event<bool> OnGetAll;
  // Raised when a shared project cannot be fetched by its link, or its share state not changed.
  engine::Event<> OnShareError;
  // Raised with the new access token (or the server's "killed") after a share switch.
  engine::Event<std::string> OnGetLink;

  // The cached cloud list and the open project.
  std::vector<ProjectData> projects;
  ProjectData openedProject;
  // While positive, a new list request waits (seconds of real time left).
  float projectsRequestTimeout = 0;

  // The first store in the world, or null.
  static RoomManagerNetController* Instance();

  void ResetProjectsRequestTimeout() { projectsRequestTimeout = 0; }
  void ClearProjects() {
    projects.clear();
    HaveProjects = false;
  }

  // Switches the open project's access by link. A project that is not in the cloud list is
  // refused with an alert and nothing is sent.
  void ShareRequest(bool share);

  // Asks the cloud store for the icon of project `name`, shown by `roomItem`; false (logged) when
  // the project is not in the cloud list.
  virtual bool GetIconRequest(const std::string& name, RoomItem* roomItem) {
    (void)name;
    (void)roomItem;
    engine::Log::Info("нет проекта для данной иконки");
    return false;
  }

 private:
  void OnShareSuccess(std::string reply);
  void OnShareFailure(const std::string& error);
};

}  // namespace DuduverudIzeriv

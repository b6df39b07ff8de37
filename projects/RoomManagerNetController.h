#pragma once
// RoomManagerNetController: the cloud projects client (list state and its events so far).

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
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
  // Raised when a shared project cannot be fetched by its link.
  engine::Event<> OnShareError;

  // Asks the cloud store for the icon of project `name`, shown by `roomItem`; false (logged) when
  // the project is not in the cloud list, which holds nothing so far.
  virtual bool GetIconRequest(const std::string& name, RoomItem* roomItem) {
    (void)name;
    (void)roomItem;
    engine::Log::Info("нет проекта для данной иконки");
    return false;
  }
};

}  // namespace DuduverudIzeriv

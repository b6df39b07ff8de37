#pragma once
// RoomManagerNetController: the cloud projects client (list state and its events so far).

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/AuthorizationController.h"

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
};

}  // namespace DuduverudIzeriv

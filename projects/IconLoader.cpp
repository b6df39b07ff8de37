/*
 * Passes a request for a project's icon straight to the cloud project store; without a live store
 * the request is dropped silently.
 */
#include "projects/IconLoader.h"

namespace DuduverudIzeriv {

void IconLoader::GetIcon(const std::string& name, RoomItem* roomItem) {
  if (RoomManagerNetController* controller = roomManagerNetController.Get()) controller->GetIconRequest(name, roomItem);
}

void IconLoader::LoadIcon(const std::string& /*iconData*/, std::function<void(const std::string&)> /*loadComplete*/) {}

}  // namespace DuduverudIzeriv

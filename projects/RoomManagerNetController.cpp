#include "projects/RoomManagerNetController.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/UserDataController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

RoomManagerNetController* RoomManagerNetController::Instance() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<RoomManagerNetController>() : nullptr;
}

void RoomManagerNetController::ShareRequest(bool share) {
  const auto found = std::find_if(projects.begin(), projects.end(),
                                  [&](const ProjectData& p) { return p.name == openedProject.name; });
  if (found == projects.end()) {
    engine::ui::DialogManager::ShowAlert("Сохраниете проект прежде, чем открывать к нему доступ", "OK", {},
                                         "Проект не сохранен", engine::ui::kIconPanTool);
    return;
  }
  ApiProjectsController* api = ApiProjectsController::Instance();
  if (!api) {
    OnShareFailure("no cloud projects client");
    return;
  }
  SmallLoader::Show();
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->SetProjectShareStatus(
      UserDataController::GetJwtTokenOrEmpty(), std::to_string(found->id), share,
      [self](const std::string& reply) {
        if (self.Exists()) self->OnShareSuccess(reply);
      },
      [self](const std::string& error) {
        if (self.Exists()) self->OnShareFailure(error);
      }));
}

void RoomManagerNetController::OnShareSuccess(std::string reply) {
  SmallLoader::Hide();
  reply.erase(std::remove(reply.begin(), reply.end(), '"'), reply.end());
  if (reply.find("killed") != std::string::npos) {
    openedProject.accessLink.clear();
    openedProject.isAccessLink = false;
  } else {
    openedProject.accessLink = reply;
    openedProject.isAccessLink = true;
  }
  for (ProjectData& p : projects)
    if (p.name == openedProject.name) {
      p.accessLink = openedProject.accessLink;
      p.isAccessLink = openedProject.isAccessLink;
    }
  OnGetLink.Invoke(reply);
}

void RoomManagerNetController::OnShareFailure(const std::string& error) {
  SmallLoader::Hide();
  engine::Log::Error("SHARE ERROR " + error);
  OnShareError.Invoke();
}

}  // namespace DuduverudIzeriv

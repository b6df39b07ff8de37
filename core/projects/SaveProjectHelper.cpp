/*
 * Ties a text input to the plan's store in both directions: the typed text becomes the name to
 * save under, and a name announced by the cloud client's OnSave is written back into the input.
 */
#include "core/projects/SaveProjectHelper.h"

#include "engine/core/Log.h"
#include "plan/PlanManager.h"
#include "projects/RoomManagerNetController.h"

namespace DuduverudIzeriv {

void SaveProjectHelper::OnStart() {
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  if (RoomManagerNetController* client = roomManagerNetController.Get()) {
    engine::Handle<SaveProjectHelper> self(this);
    // The handler holds a handle and checks it, so an event that arrives after this object is gone
    // does nothing.
    rename_ = client->OnSave.Subscribe([self](const std::string& name) {
      if (self.Exists()) self->Rename(name);
    });
  }
  if (!inputField.Exists()) inputField = GetSceneObject().GetComponent<engine::ui::InputField>();
}

bool SaveProjectHelper::ByProjectName() {
  PlanManager* manager = roomManager.Get();
  if (!manager || !inputField.Exists()) return false;
  return manager->SaveCurrentRoomToPlayersPrefs(inputField->GetText(), true, false, 256, 256);
}

void SaveProjectHelper::Rename(const std::string& projectName) {
  engine::Log::Info("переименовать");
  // Set without notifying, so the input's change listeners do not take this for typing.
  if (inputField.Exists()) inputField->SetTextWithoutNotify(projectName);
}

}  // namespace DuduverudIzeriv

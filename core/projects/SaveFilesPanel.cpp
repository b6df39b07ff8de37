/*
 * Passes the presses of the project menu's file buttons on to the current ProjectsManager or
 * PlanTemplatesController, looked up anew on each press; a press with no such instance does
 * nothing.
 */
#include "core/projects/SaveFilesPanel.h"

#include "core/projects/ProjectsManager.h"
#include "projects/PlanTemplatesController.h"

namespace DuduverudIzeriv {

void SaveFilesPanel::OnStart() {
  if (auto* go = loadFromDisk.Get()) go->SetActive(false);
  if (auto* go = saveToDiskButton.Get()) go->SetActive(false);
}

void SaveFilesPanel::OnSaveProjectToFile() {
  if (auto* manager = ProjectsManager::inst()) manager->SaveToFile();
}

void SaveFilesPanel::OnLoadFromFile() {
  if (auto* manager = ProjectsManager::inst()) manager->LoadFromFile();
}

void SaveFilesPanel::UploadVrTemplate() {
  if (auto* controller = PlanTemplatesController::inst()) controller->UploadVRTemplate();
}

void SaveFilesPanel::UploadCompanyTemplate() {
  if (auto* controller = PlanTemplatesController::inst()) controller->UploadCompanyTemplate();
}

void SaveFilesPanel::UploadVR() {
  if (auto* controller = PlanTemplatesController::inst()) controller->UploadVR();
}

// OnStart leaves this button alone, so it keeps the state it has in the scene until this is
// called.
void SaveFilesPanel::SetActiveUploadVrProjectesButton(bool active) {
  if (auto* go = uploadVrButton.Get()) go->SetActive(active);
}

}  // namespace DuduverudIzeriv

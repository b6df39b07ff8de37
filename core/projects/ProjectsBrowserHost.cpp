#include "core/projects/ProjectsBrowserHost.h"

#include "core/base/Provider.h"
#include "core/projects/PlanSaver.h"
#include "core/projects/ProjectsManager.h"
#include "editor/IProjectTitle.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "projects/ProjectsWindowCotroller.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "views/Screenshot.h"

namespace DuduverudIzeriv {

namespace {

void CloseWindow() {
  engine::World* world = engine::World::CurrentOrNull();
  if (ProjectsWindowCotroller* window = world ? world->FindObjectOfType<ProjectsWindowCotroller>(true) : nullptr)
    window->CloseWindow();
}

PlanSaver* Saver() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<PlanSaver>(true) : nullptr;
}

}  // namespace

void ProjectsBrowserHost::LoadProject(const std::string& name) {
  CloseWindow();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadProject(name);
}

void ProjectsBrowserHost::LoadBakedProject(const std::string& name) {
  CloseWindow();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadBakedProject(name);
}

void ProjectsBrowserHost::LoadTemplateBakedProject(const std::string& name) {
  CloseWindow();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadTemplateBakedProject(name);
}

void ProjectsBrowserHost::LoadProjectFromJson(const std::string& json) {
  CloseWindow();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadProjectFromJson(json);
}

void ProjectsBrowserHost::CreateNewProject() {
  CloseWindow();
  ProjectsManager* front = ProjectsManager::inst();
  if (!front) return;
  const PlanManager* plan = PlanManager::Inst.Get();
  if (plan && plan->planArea.Exists())
    front->NewProject();
  else
    front->ForceNewProject();
}

void ProjectsBrowserHost::DeleteProject(const std::string& name) {
  if (ProjectsManager* front = ProjectsManager::inst()) front->DeleteProjects(name);
}

void ProjectsBrowserHost::SaveProjectToFile(const std::string& name) {
  PlayersPrefsJSONSaver& plans = PlanManager::PlanSaver();
  plans.GetTemplateDataJSON(name, [name](const std::string& json) {
    if (json.empty()) return;
    const auto path = engine::Paths::SafeChildPath(engine::Paths::TemporaryCachePath(),
                                                   ProjectSaver::RoomSaver::ProjectFileName(name, ""));
    FileJsonSaver::SaveToFileMobile(path.string(), json);
  });
}

ProjectLocationType ProjectsBrowserHost::LocationOf(const std::string& name) const {
  PlanSaver* saver = Saver();
  return saver ? saver->GetProjectLocationType(name) : ProjectLocationType::None;
}

void ProjectsBrowserHost::UpdatePlanProjects() {
  if (PlanSaver* saver = Saver()) saver->UpdateProjects();
}

std::string ProjectsBrowserHost::ProjectName() const {
  const IProjectTitle* title = Provider<IProjectTitle>::Get();
  return title ? title->GetName() : std::string();
}

std::string ProjectsBrowserHost::SerializePlan() const {
  PlanManager* plan = PlanManager::Inst.Get();
  return plan ? plan->SerializeToJson(false) : std::string();
}

std::vector<std::uint8_t> ProjectsBrowserHost::PlanIconPng(int size) const {
  engine::Camera* camera = engine::Camera::GetMain();
  return camera ? Screenshot::GetScreenshot(*camera, size, size) : std::vector<std::uint8_t>{};
}

}  // namespace DuduverudIzeriv

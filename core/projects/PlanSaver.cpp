#include "core/projects/PlanSaver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "projects/ProjectsWindowCotroller.h"
#include "projects/RoomsListPanel.h"

namespace DuduverudIzeriv {

namespace {

bool Has(const ProjectSaver::RoomSaver::PathMap& map, const std::string& name) {
  return std::any_of(map.begin(), map.end(), [&](const auto& e) { return e.first == name; });
}

}  // namespace

bool PlanSaver::HaveProject(const std::string& name) { return PlanManager::PlanSaver().HaveProjectWithName(name); }

bool PlanSaver::HaveProjects() { return !PlanManager::PlanSaver().Names().empty() || !localProjects.empty(); }

std::vector<std::string> PlanSaver::GetAllProjectsNames() {
  GetBackupProjects();
  std::vector<std::string> names;
  for (const auto& [name, path] : backupProjects) names.push_back(name);
  for (const std::string& name : PlanManager::PlanSaver().Names()) names.push_back(name);
  for (const auto& [name, path] : localProjects) names.push_back(name);
  return names;
}

void PlanSaver::UpdateProjects() {
  if (RoomsListPanel* list = RoomsListPanel::Instance()) list->ShowRooms(GetAllProjectsNames(), PlanManager::PlanSaver());
}

void PlanSaver::DeleteProject(const std::string& name) {
  PlayersPrefsJSONSaver& plans = PlanManager::PlanSaver();
  if (Has(localProjects, name) && !plans.HaveProjectWithName(name)) {
    RemoveLocalProject(name);
  } else if (Has(backupProjects, name) && !plans.HaveProjectWithName(name)) {
    DeleteBackupProject(name);
  } else {
    plans.DeleteData(name);
  }
  if (RoomsListPanel* list = RoomsListPanel::Instance()) list->RemoveProject(name);
}

void PlanSaver::ShowProjectsPanel() {
  engine::World* world = engine::World::CurrentOrNull();
  if (ProjectsWindowCotroller* window = world ? world->FindObjectOfType<ProjectsWindowCotroller>(true) : nullptr)
    window->ShowProjectsPanel();
  RoomsListPanel* list = RoomsListPanel::Instance();
  if (!list) {
    engine::Log::Warning("PlanSaver: no projects list in the scene");
    return;
  }
  list->ShowRooms(GetAllProjectsNames(), PlanManager::PlanSaver());
}

}  // namespace DuduverudIzeriv

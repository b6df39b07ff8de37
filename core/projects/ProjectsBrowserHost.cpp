/*
 * Passes requests from the projects window on to ProjectsManager, the plan saver and the plan, and
 * answers its questions about stored and open projects. It keeps no state of its own: the front,
 * the saver, the title, the plan and the camera are looked up again on each call, and when one is
 * absent the call does nothing or returns an empty value. Opening steps close the window first and
 * then hand over to the front, which may put a question to the user before it acts. Export and
 * attribute reading bypass the front and take the project's JSON straight from the plans store.
 */
#include "core/projects/ProjectsBrowserHost.h"

#include "core/base/FileDialogs.h"
#include "core/base/PhoneFilePicker.h"
#include "core/base/Provider.h"
#include "core/projects/PlanSaver.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/IProjectTitle.h"
#include "engine/core/Json.h"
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

// Null when there is no world or no plan saver in it, so callers test the result. The lookup asks
// for PlanSaver itself, whose overrides consult the plans store instead of the rooms store.
PlanSaver* Saver() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<PlanSaver>(true) : nullptr;
}

}  // namespace

// The window goes first because the front may answer with a "save the current project?" alert and
// wait; the open itself can then happen well after this call returns.
void ProjectsBrowserHost::LoadProject(const std::string& name) {
  ProjectsWindowCotroller::CloseWindowOfWorld();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadProject(name);
}

void ProjectsBrowserHost::LoadBakedProject(const std::string& name) {
  ProjectsWindowCotroller::CloseWindowOfWorld();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadBakedProject(name);
}

void ProjectsBrowserHost::LoadTemplateBakedProject(const std::string& name) {
  ProjectsWindowCotroller::CloseWindowOfWorld();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadTemplateBakedProject(name);
}

// The text comes without a name, so the front gets nothing to put in the title and leaves it as it
// is.
void ProjectsBrowserHost::LoadProjectFromJson(const std::string& json) {
  ProjectsWindowCotroller::CloseWindowOfWorld();
  if (ProjectsManager* front = ProjectsManager::inst()) front->LoadProjectFromJson(json);
}

void ProjectsBrowserHost::CreateNewProject() {
  ProjectsWindowCotroller::CloseWindowOfWorld();
  ProjectsManager* front = ProjectsManager::inst();
  if (!front) return;
  // A plan with an area may hold work, so NewProject asks about saving it. With no plan or no area
  // there is nothing to ask about, and ForceNewProject starts at once.
  const PlanManager* plan = PlanManager::Inst.Get();
  if (plan && plan->planArea.Exists())
    front->NewProject();
  else
    front->ForceNewProject();
}

// The window stays open here, unlike in the opening steps. The front asks for confirmation before
// it passes the name on to the saver.
void ProjectsBrowserHost::DeleteProject(const std::string& name) {
  if (ProjectsManager* front = ProjectsManager::inst()) front->DeleteProjects(name);
}

void ProjectsBrowserHost::SaveProjectToFile(const std::string& name) {
  PlayersPrefsJSONSaver& plans = PlanManager::PlanSaver();
  // The answer arrives through a callback, so the name is captured by value; a reference could
  // dangle if the callback ran after this call had returned.
  plans.GetTemplateDataJSON(name, [name](const std::string& json) {
    if (json.empty()) return;
    // The desktop: the person chooses the file in the save dialog.
    if (!PhoneFilePicker::CanExport() && Provider<IFileDialogs>::Get()) {
      FileJsonSaver::DialogBinSave(json, {}, ProjectSaver::RoomSaver::ProjectFileName(name, ""));
      return;
    }
    // The title may hold characters a file name cannot, so the name goes through ProjectFileName
    // and the path is kept inside the temporary folder.
    const auto path = engine::Paths::SafeChildPath(engine::Paths::TemporaryCachePath(),
                                                   ProjectSaver::RoomSaver::ProjectFileName(name, ""));
    FileJsonSaver::SaveToFileMobile(path.string(), json);
  });
}

// None means that there is no saver to ask. A name the saver does not know comes back as Local,
// not as None.
ProjectLocationType ProjectsBrowserHost::LocationOf(const std::string& name) const {
  PlanSaver* saver = Saver();
  return saver ? saver->GetProjectLocationType(name) : ProjectLocationType::None;
}

void ProjectsBrowserHost::UpdatePlanProjects() {
  if (PlanSaver* saver = Saver()) saver->UpdateProjects();
}

// Reads the attributes out of the stored text without opening the project, as a map from attribute
// name to its values. Missing or unparsable text gives an empty map.
std::map<std::string, std::vector<std::string>> ProjectsBrowserHost::StoredPlanAttributes(const std::string& name) const {
  std::map<std::string, std::vector<std::string>> out;
  const std::string json = PlanManager::PlanSaver().GetDataJSON(name);
  nlohmann::json project;
  if (json.empty() || !engine::TryJsonParse(json, project)) return out;
  // The plan's area record carries them; the first such list met is the plan's.
  const nlohmann::json* found = nullptr;
  // A walk with an explicit stack, so deep nesting does not use up the call stack. The pointers
  // lead into `project`, which must stay unchanged until the result is built. The last child
  // pushed is visited first.
  std::vector<const nlohmann::json*> open{&project};
  while (!open.empty() && !found) {
    const nlohmann::json* at = open.back();
    open.pop_back();
    if (at->is_object()) {
      // A node's own list is tested before its children are pushed, so it wins over one nested
      // deeper. An empty list does not count and the search goes on.
      if (const auto it = at->find("planAttributesData"); it != at->end() && it->is_array() && !it->empty()) {
        found = &*it;
        break;
      }
      for (const auto& [key, value] : at->items())
        if (value.is_structured()) open.push_back(&value);
    } else if (at->is_array()) {
      for (const auto& value : *at)
        if (value.is_structured()) open.push_back(&value);
    }
  }
  if (!found) return out;
  for (const auto& entry : *found) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
    // The name gets its entry even when no values follow, and entries that repeat a name add to
    // the same list. For example {"name":"Стиль","attributes":["Лофт",3]} gives "Стиль" with the
    // single value "Лофт", as the number is passed over.
    std::vector<std::string>& values = out[entry["name"].get<std::string>()];
    if (const auto list = entry.find("attributes"); list != entry.end() && list->is_array())
      for (const auto& v : *list)
        if (v.is_string()) values.push_back(v.get<std::string>());
  }
  return out;
}

std::string ProjectsBrowserHost::LastProject() const { return ProjectSaver::RoomSaver::GetLastProject(); }

std::string ProjectsBrowserHost::ProjectName() const {
  const IProjectTitle* title = Provider<IProjectTitle>::Get();
  return title ? title->GetName() : std::string();
}

std::string ProjectsBrowserHost::SerializePlan() const {
  PlanManager* plan = PlanManager::Inst.Get();
  return plan ? plan->SerializeToJson(false) : std::string();
}

// A square picture of what the main camera sees, `size` pixels on a side; an empty vector when
// there is no main camera.
std::vector<std::uint8_t> ProjectsBrowserHost::PlanIconPng(int size) const {
  engine::Camera* camera = engine::Camera::GetMain();
  return camera ? Screenshot::GetScreenshot(*camera, size, size) : std::vector<std::uint8_t>{};
}

}  // namespace DuduverudIzeriv

#pragma once
// ProjectSaver::RoomSaver: the project saver of the plan and room modes (so far: becoming current).

#include <string>

#include "core/app/Singleton.h"
#include "core/projects/ISaver.h"
#include "core/projects/ProjectsManager.h"

namespace DuduverudIzeriv::ProjectSaver {

class RoomSaver : public Singleton<RoomSaver>, public ISaver {
 public:
  static inline const std::string defaultProjectName = "Помещение 1";

  // Makes this saver the current saver of ProjectsManager.
  void SetCurrent() {
    if (ProjectsManager* manager = ProjectsManager::inst()) manager->SetSaver(this);
  }

  std::string GetDefaultName() override { return defaultProjectName; }
  void Save() override {}
  void Load(const std::string&) override {}
  void NewProject() override {}
  void DeleteProject(const std::string&) override {}
  void ShowProjectsPanel() override {}
  void AutoSave() override {}
  void SaveToFile() override {}
  void LoadFromFile() override {}
  void LoadLastProject() override {}
  void LoadFromJson(const std::string&) override {}
  bool LoadFromFile(Callback, Callback) override { return false; }
  void LoadBakedPlan(const std::string&) override {}
  void LoadTemplateBakedPlan(const std::string&) override {}
};

}  // namespace DuduverudIzeriv::ProjectSaver

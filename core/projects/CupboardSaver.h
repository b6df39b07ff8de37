#pragma once
// CupboardSaver: the wardrobe editor's project saver (default name "Шкаф"). Uses the Singleton
// creation step.

#include <string>

#include "core/base/Singleton.h"
#include "core/projects/ISaver.h"
#include "core/projects/ProjectsManager.h"

namespace DuduverudIzeriv {

class CupboardSaver : public Singleton<CupboardSaver>, public ISaver {
 public:
  // Makes this saver the current saver of ProjectsManager.
  void SetCurrent() {
    if (ProjectsManager* manager = ProjectsManager::inst()) manager->SetSaver(this);
  }

  // Not built yet: the wardrobe store; nothing is stored or opened, and every save answers false.
  std::string GetDefaultName() override { return "Шкаф"; }
  bool Save() override { return false; }
  void Load(const std::string& name) override { (void)name; }
  void NewProject() override {}
  void DeleteProject(const std::string& name) override { (void)name; }
  void ShowProjectsPanel() override {}
  void AutoSave() override {}
  bool SaveToFile() override { return false; }
  void LoadFromFile() override {}
  void LoadLastProject() override {}
  void LoadFromJson(const std::string& json) override { (void)json; }
  bool LoadFromFile(Callback onLoaded, Callback onLoadError) override { return (void)onLoaded, (void)onLoadError, false; }
  void LoadBakedPlan(const std::string& name) override { (void)name; }
  void LoadTemplateBakedPlan(const std::string& name) override { (void)name; }
};

}  // namespace DuduverudIzeriv

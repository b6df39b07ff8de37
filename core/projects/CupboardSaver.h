#pragma once
// CupboardSaver: the wardrobe editor's project saver (default name "Шкаф"): opening a saved
// wardrobe by name, a new wardrobe, saving, and the question asked before the editor closes.
// Uses the Singleton creation step.

#include <functional>
#include <string>

#include "core/base/Singleton.h"
#include "core/projects/ISaver.h"
#include "core/projects/ProjectsManager.h"

namespace DuduverudIzeriv {

class CupboardTestGUI;

class CupboardSaver : public Singleton<CupboardSaver>, public ISaver {
 public:
  engine::Handle<CupboardTestGUI> editor;  // the editor's singleton when not set

  // Makes this saver the current saver of ProjectsManager.
  void SetCurrent() {
    if (ProjectsManager* manager = ProjectsManager::inst()) manager->SetSaver(this);
  }

  std::string GetDefaultName() override { return "Шкаф"; }
  // Stores the open wardrobe under the editor's save name; false without an editor.
  bool Save() override;
  // Opens the saved wardrobe of that name.
  void Load(const std::string& name) override;
  void NewProject() override;
  // The default name or a name already stored: a new name is asked for (SaveAs); otherwise the
  // question "Сохранить текущий шкаф?".
  void SaveBeforeClose(const std::string& name, std::function<void()> onSave, std::function<void()> onCancel);
  // Asks for a name; the title takes it and the wardrobe is stored under it.
  void SaveAs(std::function<void()> onSave, std::function<void()> onCancel);

  // Not offered by the wardrobe editor: nothing is done and nothing is written.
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

 private:
  CupboardTestGUI* Editor();
};

}  // namespace DuduverudIzeriv

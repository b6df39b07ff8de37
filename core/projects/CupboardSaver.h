#pragma once
// CupboardSaver: the wardrobe constructor's project saver (default name "Шкаф", store
// "Cupboards", never the cloud): save, open by name, a new wardrobe, delete, the list of saved
// wardrobes, autosave, and the questions asked before the constructor closes. Members the
// constructor does not offer are refused: logged as not implemented, nothing changes.
// Uses the Singleton creation step.

#include <functional>
#include <string>

#include "core/base/Singleton.h"
#include "core/projects/ISaver.h"
#include "core/projects/ProjectsManager.h"

namespace engine::ui {
class DialogAlert;
}

namespace DuduverudIzeriv {

class CupboardTestGUI;
class RoomsListPanel;

// Logs that a saver does not offer a member.
void RefuseSaverMember(const char* saver, const char* member);

class CupboardSaver : public Singleton<CupboardSaver>, public ISaver {
 public:
  static constexpr const char* kDefaultName = "Шкаф";
  engine::Handle<CupboardTestGUI> editor;            // the constructor's singleton when not set
  engine::Handle<RoomsListPanel> roomsListPanel;     // the list of saved wardrobes, may be absent
  engine::Handle<engine::ui::DialogAlert> lastAlert;

  // Makes this saver the current saver of ProjectsManager.
  void SetCurrent() {
    if (ProjectsManager* manager = ProjectsManager::inst()) manager->SetSaver(this);
  }

  std::string GetDefaultName() override { return kDefaultName; }
  bool Save() override;
  void Load(const std::string& name) override;
  void NewProject() override;
  void DeleteProject(const std::string& name) override;
  void ShowProjectsPanel() override;
  // Save, then the toast "Проект сохранен".
  void AutoSave() override;
  void SaveBeforeClose(const std::string& name, std::function<void()> onSave, std::function<void()> onCancel);
  void SaveAs(std::function<void()> onSave, std::function<void()> onCancel);

  bool SaveToFile() override { return RefuseSaverMember("CupboardSaver", "SaveToFile"), false; }
  void LoadFromFile() override { RefuseSaverMember("CupboardSaver", "LoadFromFile"); }
  void LoadLastProject() override { RefuseSaverMember("CupboardSaver", "LoadLastProject"); }
  void LoadFromJson(const std::string& json) override { (void)json; }
  bool LoadFromFile(Callback onLoaded, Callback onLoadError) override {
    (void)onLoaded, (void)onLoadError;
    RefuseSaverMember("CupboardSaver", "LoadFromFile");
    return false;
  }
  void LoadBakedPlan(const std::string& name) override { (void)name; }
  void LoadTemplateBakedPlan(const std::string& name) override {
    (void)name;
    RefuseSaverMember("CupboardSaver", "LoadTemplateBakedPlan");
  }

 private:
  CupboardTestGUI* Editor();
};

}  // namespace DuduverudIzeriv

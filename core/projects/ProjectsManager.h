#pragma once
// ProjectsManager: the front through which projects are saved, opened, created and deleted; every
// operation goes to the current saver. It asks the user around them, waits for the catalogs
// before an open and runs the autosave clock.
// Lifecycle: OnCreate (replaces the base: interval, drawer), OnUpdate (autosave turn).

#include <string>

#include "core/base/Singleton.h"
#include "core/projects/ISaver.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine::ui {
class DialogAlert;
}

namespace DuduverudIzeriv {

class PopupPanel;
class NavDrawerPanel;

class ProjectsManager : public Singleton<ProjectsManager> {
 public:
  using ErrorCallback = engine::Delegate<void(const std::string&)>;

  engine::Handle<PopupPanel> popupPanel;  // hidden after a project was opened
  engine::Handle<NavDrawerPanel> materialNavDrawer;
  float autoSaveRate = 0;  // seconds; 0 switches autosave off
  // The launch stamp that names backups (short local date, "_", short local time), set by the mode
  // switcher at its creation step.
  static inline std::string launchTime;

  // The saver component made current by the shown mode; the last call wins.
  void SetSaver(engine::Component* saver) { iSaver = saver; }
  ISaver* CurrentSaver() const { return dynamic_cast<ISaver*>(iSaver.Get()); }

  void SaveProject();
  void SaveProjectAs();
  // Opens the named project once the catalogs are loaded (at once without a catalog loader); at
  // most one open waits, the last name wins.
  void LoadProject(const std::string& name);
  void LoadProject();
  void LoadBakedProject(const std::string& name);
  void LoadTemplateBakedProject(const std::string& name);
  void TestLoadBakedProject() { LoadBakedProject("test2"); }
  // Opens a baked plan by id through the room saver; `errorCallback` gets a message on failure.
  virtual void LoadBakedProjectById(const std::string& id, ErrorCallback errorCallback);
  void LoadProjectFromJson(const std::string& json);
  void NewProject();
  void ForceNewProject();
  void ShowProjectsPanel();
  void DeleteProjects(const std::string& name);
  void SetDefaultAutoSaveRate() { autoSaveRate = defaultAutoSaveRate; }
  void EnableAutosave(bool enable);
  // The toast "Проект сохранен на диск." follows only a file that was written.
  void SaveToFile();
  void LoadFromFile();
  // Lets the user pick a project file; false when there is no saver or the picker did not start.
  bool LoadFromFile(ISaver::Callback onLoaded, ISaver::Callback onLoadError);
  // The title's editable name; "CommonProject" when it cannot be read.
  static std::string GetCurrentProjectName();
  void AutoSaveTest();

  const std::string& ProjectToLoad() const { return projectToLoad; }
  bool IsLoadWaiting() const { return loadingCoroutine.IsRunning(); }
  float LastSave() const { return lastSave; }
  engine::ui::DialogAlert* LastAlert() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool IsAlertOpen() const;
  void StoreAlert(engine::ui::DialogAlert* alert);
  engine::Task LoadWhenCatalogsLoaded();
  void AutoSaveTurn();

  engine::Handle<engine::Component> iSaver;
  engine::Handle<engine::ui::DialogAlert> alertDiaolog;
  std::string projectToLoad;
  float defaultAutoSaveRate = 0;
  engine::TaskHandle loadingCoroutine;
  float lastSave = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// ProjectSaver::RoomSaver: the project saver of the plan and room modes. Saves and opens through
// the editor and the plan manager, imports and exports project files (through the desktop's save
// and open dialogs where they are handed and no phone picker is set), keeps the registry of files
// opened from disk ("LocalProjects") and the last project ("LastProject"), and writes timed
// backups into "AutoSave" when switched on.
// Lifecycle: OnStart (loading status, registry), OnUpdate (backup turn), OnDisable, OnDestroy.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/Singleton.h"
#include "core/projects/IPlanProject.h"
#include "core/projects/ISaver.h"
#include "core/projects/ProjectsManager.h"
#include "engine/scene/Handle.h"
#include "projects/RoomItem.h"

namespace DuduverudIzeriv {

class RoomTestGUI;
class PlanManager;
class ProjectLoaderStatus;

namespace ProjectSaver {

// Where a listed project lives (the projects browser's values).
using DuduverudIzeriv::ProjectLocationType;

class RoomSaver : public Singleton<RoomSaver>, public ISaver {
 public:
  // Name to full path, in the order the names were added.
  using PathMap = std::vector<std::pair<std::string, std::string>>;

  engine::Handle<RoomTestGUI> roomController;
  engine::Handle<engine::Component> planProjectManager;  // the plan mode, an IPlanProject
  bool useBackupToFile = false;
  float backupToFileTimeout = 180;  // seconds; below 60 switches backups off
  std::string autoSaveLocalFolder = "AutoSave";
  engine::Handle<ProjectLoaderStatus> projectLoadedStatus;
  static inline const std::string defaultProjectName = "Помещение 1";
  // Called once after the next project that comes from a file is opened.
  std::function<void()> onProjectLoaded;

  // Makes this saver the current saver of ProjectsManager.
  void SetCurrent() {
    if (ProjectsManager* manager = ProjectsManager::inst()) manager->SetSaver(this);
  }
  // The plan mode; null when not set or not an IPlanProject.
  IPlanProject* PlanMode() const { return dynamic_cast<IPlanProject*>(planProjectManager.Get()); }

  /* ISaver */
  std::string GetDefaultName() override { return defaultProjectName; }
  bool Save() override;
  // The plans' store has a cloud upload running.
  bool IsSaving() const override;
  void Load(const std::string& name) override;
  void NewProject() override;
  void DeleteProject(const std::string& name) override;
  void ShowProjectsPanel() override;
  void AutoSave() override;
  bool SaveToFile() override;
  void LoadFromFile() override;
  void LoadLastProject() override;
  void LoadFromJson(const std::string& json) override;
  bool LoadFromFile(Callback onLoaded, Callback onLoadError) override;
  void LoadBakedPlan(const std::string& name) override;
  void LoadTemplateBakedPlan(const std::string& name) override;

  void LoadBakedPlanById(const std::string& id, std::function<void(const std::string&)> errorCallback);
  virtual bool HaveProject(const std::string& name);
  // Refills the projects list (when there is one) with GetAllProjectsNames and the rooms store.
  virtual void UpdateProjects();
  // Backup names, then the store's names, then the registered files' names (repeats kept).
  virtual std::vector<std::string> GetAllProjectsNames();
  ProjectLocationType GetProjectLocationType(const std::string& name);
  static std::string GetLastProject();
  std::string SerializeToJson();
  void OnLoadFile(const std::string& path, const std::string& json);
  void AddLocalProject(const std::string& path);
  void AddLocalProject(const std::string& name, const std::string& path);
  void RemoveLocalProject(const std::string& name);
  void DeleteBackupProject(const std::string& name);
  void SerializeLocalFiles();
  void DeseializeLocalFiles();
  void GetBackupProjects();
  // The backup file of the shown title in this run: <data>/AutoSave/<title>_<launch stamp>.qzx.
  std::filesystem::path BackupPath() const;
  // "<title>_<stamp>.qzx" (no "_<stamp>" for an empty stamp), at most Paths::kMaxFileNameBytes.
  // A title that is not a safe file name as it stands is made one, shortened as needed, and
  // followed by "~" and a hash of the raw title, so that different titles never share a file.
  static std::string ProjectFileName(std::string_view title, std::string_view stamp);
  void AutoSaveToFile();
  void AutoSaveToFile(const std::string& path);
  void AutoBackup();
  static void SetLastProject(const std::string& name);

  const PathMap& LocalProjects() const { return localProjects; }
  const PathMap& BackupProjects() const { return backupProjects; }
  float LastBackupTime() const { return lastBackupTime; }

 protected:
  void OnStart() override;
  void OnUpdate() override { AutoBackup(); }
  void OnDisable() override;
  PlanManager* Plan() const;
  void RestartBackupClock();

  float lastBackupTime = 0;
  PathMap localProjects;
  PathMap backupProjects;

 private:
  void SubscribeStatus();
  bool statusSubscribed_ = false;
};

}  // namespace ProjectSaver
}  // namespace DuduverudIzeriv

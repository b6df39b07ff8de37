#pragma once
// PlanSaver: the floor plan's project saver. It keeps all of the room saver's work (save, autosave,
// open, new project, file export and import, baked plans, timed backups) and stores plans in the
// "Plans" store, which sends them to the cloud while the user is logged in. It lists the plans'
// names (backups, stored, files from disk) and deletes by where a name lives.
// Lifecycle: the room saver's.

#include <string>
#include <vector>

#include "core/projects/RoomSaver.h"

namespace DuduverudIzeriv {

class PlanSaver : public ProjectSaver::RoomSaver {
 public:
  // The plans store knows the name, locally or in the cloud list.
  bool HaveProject(const std::string& name) override;
  // Shows the names in the projects browser without opening the window.
  void UpdateProjects() override;
  // A file from disk the store does not know is forgotten (the file stays); else a backup the
  // store does not know is deleted; else the stored project (in the cloud while logged in). The
  // browser then drops the tile.
  void DeleteProject(const std::string& name) override;
  // Opens the projects window and shows every plan name in the browser.
  void ShowProjectsPanel() override;
  // Backup names, then the plans store's names, then the registered files' (repeats kept).
  std::vector<std::string> GetAllProjectsNames() override;
  // The store holds a local name, or a file from disk is registered.
  bool HaveProjects();
};

}  // namespace DuduverudIzeriv

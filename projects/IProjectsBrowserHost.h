#pragma once
// IProjectsBrowserHost: what the projects browser, the projects window, the templates and the baked
// plans ask of the layers above them: the projects front (open, new, delete, save to disk), the
// plan mode (its plan, its title, a shot of the main camera). Handed in
// the start scene by the projects front's installer; without it those steps are skipped.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "projects/RoomItem.h"

namespace DuduverudIzeriv {

class IProjectsBrowserHost {
 public:
  virtual ~IProjectsBrowserHost() = default;

  /* THE PROJECTS FRONT */
  virtual void LoadProject(const std::string& name) = 0;
  virtual void LoadBakedProject(const std::string& name) = 0;
  virtual void LoadTemplateBakedProject(const std::string& name) = 0;
  virtual void LoadProjectFromJson(const std::string& json) = 0;
  // The new-project button: asks to save first when a plan is open, else starts at once.
  virtual void CreateNewProject() = 0;
  virtual void DeleteProject(const std::string& name) = 0;
  // Writes the listed project's text to a file (no effect where the room saver has no file save).
  virtual void SaveProjectToFile(const std::string& name) = 0;
  // Where a listed local name lives (the room saver: Local, LocalFromDisk or Backup).
  virtual ProjectLocationType LocationOf(const std::string& name) const = 0;
  // The plan saver refreshes the projects list.
  virtual void UpdatePlanProjects() = 0;
  // The plan attributes a project stored on this device was saved with (none when it has none or
  // is not stored here).
  virtual std::map<std::string, std::vector<std::string>> StoredPlanAttributes(const std::string& name) const = 0;
  // The project worked on last (the one the start window offers to continue); empty when none.
  virtual std::string LastProject() const = 0;

  /* THE PLAN MODE */
  // The open project's name (the right panel title); empty when none.
  virtual std::string ProjectName() const = 0;
  // The plan serialised compactly; empty without a plan.
  virtual std::string SerializePlan() const = 0;
  // PNG bytes of a square shot of the main camera; empty when none can be taken.
  virtual std::vector<std::uint8_t> PlanIconPng(int size) const = 0;

};

}  // namespace DuduverudIzeriv

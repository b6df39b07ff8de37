#pragma once
// IPlanProject: the floor-plan mode as the room saver drives it. The plan mode implements it.

namespace DuduverudIzeriv {

class PlanManager;

class IPlanProject {
 public:
  virtual ~IPlanProject() = default;

  // The plan manager of the mode; null when it has none.
  virtual PlanManager* ModePlanManager() const = 0;
  // Prepares the scene before a project is opened; opens nothing.
  virtual void LoadProject() = 0;
  // Starts a new project through the template selection.
  virtual void StartNewProject() = 0;
};

}  // namespace DuduverudIzeriv

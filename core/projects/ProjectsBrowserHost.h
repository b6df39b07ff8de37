#pragma once
// ProjectsBrowserHost: the projects front, the plan saver and the plan mode as the projects
// browser, the projects window, the templates and the baked plans reach them
// (IProjectsBrowserHost). Handed in the start scene by the projects installer. Every step that
// opens or starts a project also closes the projects window.

#include "projects/IProjectsBrowserHost.h"

namespace DuduverudIzeriv {

class ProjectsBrowserHost : public IProjectsBrowserHost {
 public:
  void LoadProject(const std::string& name) override;
  void LoadBakedProject(const std::string& name) override;
  void LoadTemplateBakedProject(const std::string& name) override;
  void LoadProjectFromJson(const std::string& json) override;
  void CreateNewProject() override;
  void DeleteProject(const std::string& name) override;
  void SaveProjectToFile(const std::string& name) override;
  ProjectLocationType LocationOf(const std::string& name) const override;
  void UpdatePlanProjects() override;
  std::map<std::string, std::vector<std::string>> StoredPlanAttributes(const std::string& name) const override;
  std::string LastProject() const override;
  std::string ProjectName() const override;
  std::string SerializePlan() const override;
  std::vector<std::uint8_t> PlanIconPng(int size) const override;
};

}  // namespace DuduverudIzeriv

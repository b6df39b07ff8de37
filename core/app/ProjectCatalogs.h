#pragma once
// ProjectCatalogs: which catalogs the current project uses, and, when a saved project is opened,
// bringing the catalogs it names in through the catalog loader: replacing the current ones
// (ReplaceCatalogsAutomaticly, the company's UpdateCatalogsFromProject flag) or, with several
// company catalogs (MultiCatalgos), adding them beside. Hands IProjectCatalogs to the room's
// project writer and reader.

#include <functional>
#include <string>
#include <vector>

#include "content/LoadCatalog.h"
#include "core/base/Singleton.h"
#include "engine/tasks/Task.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class ProjectCatalogs : public Singleton<ProjectCatalogs>, public IProjectCatalogs {
 public:
  bool replaceCatalogsAutomaticly = false;
  bool updateCatalogsAutomaticly = false;
  bool MultiCatalgos = false;
  std::vector<LoadCatalog> currentFurnitureCatalogs, currentTeturesCatalogs;
  std::vector<LoadCatalog> loadedFurnitureCatalogs, loadedTexturesCatalogs;

  // Takes the company's feature flag.
  void Init();
  void SetReplaceCatalogsAutomaitcly(bool enabled) { replaceCatalogsAutomaticly = enabled; }

  bool ReplaceCatalogsAutomaticly() const override { return replaceCatalogsAutomaticly; }
  // The loader's furniture and texture lists.
  void GetProjectCatalogs() override;
  std::vector<LoadCatalog> CurrentFurnitureCatalogs() const override { return currentFurnitureCatalogs; }
  std::vector<LoadCatalog> CurrentTexturesCatalogs() const override { return currentTeturesCatalogs; }
  std::string CompanyName() const override;
  // Sets the loader's company name unless `name` is empty.
  void SetCompanyName(const std::string& name) override;
  void SetLoadedProjectCatalogs(const std::vector<LoadCatalog>& furnituresCatalog,
                                const std::vector<LoadCatalog>& teturesCatalogs, const std::string& companyName,
                                std::function<void()> callback) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task SetLoadedProjectCatalogsCoroutine(std::function<void()> callback);
};

}  // namespace DuduverudIzeriv

/*
 * Carries catalog lists between a saved project and the catalog loader. GetProjectCatalogs copies
 * the loader's lists into the members that the getters return, so it has to run before them. In
 * the other direction SetLoadedProjectCatalogs stores the project's lists and starts a task that
 * replaces, updates or leaves the loader's catalogs, as the flags say, and then runs the callback.
 */
#include "core/app/ProjectCatalogs.h"

#include "content/CatalogLoader.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/FunctionalityManager.h"
#include "core/base/Provider.h"

namespace DuduverudIzeriv {

void ProjectCatalogs::OnCreate() {
  Singleton<ProjectCatalogs>::OnCreate();
  // The provider gets a function that asks a handle at each call, so it holds no raw pointer to
  // this component.
  engine::Handle<ProjectCatalogs> self(this);
  Provider<IProjectCatalogs>::Set([self]() -> IProjectCatalogs* { return self.Get(); });
}

void ProjectCatalogs::OnStart() {
  if (CatalogLoader* loader = CatalogLoader::Instance()) loader->OnLoaded.Add({this, &ProjectCatalogs::Init});
}

void ProjectCatalogs::OnDestroy() {
  if (CatalogLoader* loader = CatalogLoader::Instance()) loader->OnLoaded.Remove({this, &ProjectCatalogs::Init});
  // Cleared only while the provider still yields this object; a registration made by another one
  // since then stays.
  if (Provider<IProjectCatalogs>::Get() == this) Provider<IProjectCatalogs>::Set({});
}

void ProjectCatalogs::Init() { replaceCatalogsAutomaticly = FunctionalityManager::UpdateCatalogsFromProject(); }

void ProjectCatalogs::GetProjectCatalogs() {
  if (const CatalogLoader* loader = CatalogLoader::Instance()) {
    currentFurnitureCatalogs = loader->currentCatalogs;
    currentTeturesCatalogs = loader->texutresCatalogs;
  }
}

std::string ProjectCatalogs::CompanyName() const { return CatalogLoader::CurrentCompanyName(); }

void ProjectCatalogs::SetCompanyName(const std::string& name) {
  if (name.empty()) return;
  if (CatalogLoader* loader = CatalogLoader::Instance()) loader->CompanyName(name);
}

void ProjectCatalogs::SetLoadedProjectCatalogs(const std::vector<LoadCatalog>& furnituresCatalog,
                                               const std::vector<LoadCatalog>& teturesCatalogs,
                                               const std::string& companyName, std::function<void()> callback) {
  (void)companyName;
  // Copied into members because the task goes on after this call returns, when the caller's
  // vectors may be gone.
  loadedFurnitureCatalogs = furnituresCatalog;
  loadedTexturesCatalogs = teturesCatalogs;
  StartTask(SetLoadedProjectCatalogsCoroutine(std::move(callback)));
}

engine::Task ProjectCatalogs::SetLoadedProjectCatalogsCoroutine(std::function<void()> callback) {
  // Several companies side by side: a replacement turns into an update for the rest of the run.
  if (MultiCatalgos && replaceCatalogsAutomaticly) {
    // With MultiCatalgos and replace both true, replace becomes false and update true, so the
    // branch below takes UpdateCatalogs and the present catalogs are not replaced. With neither
    // flag set the loader's catalogs stay as they are.
    replaceCatalogsAutomaticly = false;
    updateCatalogsAutomaticly = true;
  }
  if (CatalogLoader* loader = CatalogLoader::Instance()) {
    if (replaceCatalogsAutomaticly)
      co_await loader->ReplaceCatalogs(loadedFurnitureCatalogs, loadedTexturesCatalogs);
    else if (updateCatalogsAutomaticly)
      co_await loader->UpdateCatalogs(loadedFurnitureCatalogs, loadedTexturesCatalogs);
  }
  // A project of another company rebinds the prices to it (the choice warns).
  if (MultiCatalgos)
    if (CatalogSelectionManager* choice = CatalogSelectionManager::Instance()) choice->InitAfterChangeCatalogs(CompanyName());
  // The project reader goes on in every case.
  if (callback) callback();
}

}  // namespace DuduverudIzeriv

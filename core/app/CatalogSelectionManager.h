#pragma once
// CatalogSelectionManager: the choice of the company catalog. Once the catalogs are loaded it
// shows the full-screen panel with the selectable catalogs, or sets the one remembered under
// "SelectedCatalog" at once; setting a catalog shows it and the other furniture and texture
// catalogs of its company, makes that company the loader's, rebinds the prices and shops, starts
// the texture and bundle comparisons and shows the logo. Changing the company needs a restart.
// A project of another company switches the price binding and warns. Lifecycle: OnCreate (the
// singleton), OnStart (subscriptions), OnDestroy (leaves them).

#include <functional>
#include <string>
#include <vector>

#include "content/LoadCatalog.h"
#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
}

namespace DuduverudIzeriv {

class CatalogLoader;
class CatalogMenuManager;
class CatalogSelectionPanel;
class ExelManager;
class FurnitureData;
class GroupObjectsManager;
class StartController;
class TextureContainer;
class TexturesUpdater;
class UpdateBundlesManager;

class CatalogSelectionManager : public MonoSingleton<CatalogSelectionManager> {
 public:
  engine::Handle<CatalogSelectionPanel> catalogSelectionPanel;
  engine::Handle<CatalogLoader> catalogLoder;
  engine::Handle<FurnitureData> furnitureData;
  engine::Handle<CatalogMenuManager> catalogMenuManager;
  engine::Handle<ExelManager> exelManager;
  engine::Handle<GroupObjectsManager> groupObjectsManager;
  // The online shops of the current company (ShopManager::InitShops); empty: no shops to set up.
  std::function<void()> initShops;
  engine::Handle<TexturesUpdater> texturesUpdater;
  engine::Handle<UpdateBundlesManager> updateBundlesManager;
  // The company logo view; empty: no logo view in the scene.
  std::function<void(engine::Object* icon)> setCompanyIcon;
  engine::Handle<StartController> startController;
  std::vector<LoadCatalog> catalogsToManage;
  std::string selectedCatalog;
  engine::Handle<engine::Object> selectedTexture;
  bool cacheSelectedCatalog = false;
  std::string defaultCompanyName;
  std::string selectedCompanyName;
  static inline bool skipCatalogSelection = false;

  void OnMainConfigLoaded();
  void OnCatalogsLoaded();
  void ShowCatalogsSelectionPanel(const std::vector<LoadCatalog>& catalogs);
  void SelectCatalog(const std::string& catalogName, engine::Object* catalogIcon);
  void ApproveCurrentCatalog();
  void SetCatalog();
  void CacheSelectedCatalog(bool useCache) { cacheSelectedCatalog = useCache; }
  void CacheSelectedCatalog();
  static void CleanCachedSelecedCatalog();
  // The change-catalog button: the restart alert.
  void ChangeCatalog();
  void CleanAndRestart();
  // A project of `factory` was opened while several catalogs are offered.
  void InitAfterChangeCatalogs(const std::string& factory);
  void LoadCompanyLogo(const std::string& url);
  void SetCompanyLogo(TextureContainer* textureContainer);
  void SetCompanyLogo();
  void SkipCatalogSelection();
  // No permission endpoint exists yet: every request is refused (onError).
  engine::Task RequestPermission(std::function<void()> onSuccess, std::function<void()> onError);
  engine::Task SetCatalogCoroutine();
  // The chosen catalog's company: nativeCatalogName, else factory, else name.
  static std::string CompanyNameOf(const LoadCatalog& catalog);

 protected:
  // A new start scene is a new run: the choice is offered until its start resolves otherwise.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void BindPrices(const LoadCatalog& catalog);
  bool subscribedLoaded_ = false, subscribedMainConfig_ = false;
};

}  // namespace DuduverudIzeriv

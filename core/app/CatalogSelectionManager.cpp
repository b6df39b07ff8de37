/*
 * Carries the choice of a company catalog from the loaded list to a working catalog, prices and
 * logo. The loader's events bring the offered catalogs; a remembered name that is still offered is
 * taken at once, otherwise the panel asks. The panel's selection only records a name, and its
 * confirmation checks the conditions before the task that shows the company's catalogs is started.
 * That task is also where the updaters begin, after the catalogs are in place. Opening a project
 * of another company takes a shorter path that changes only the company name, the menu and the
 * prices.
 */
#include "core/app/CatalogSelectionManager.h"

#include <algorithm>

#include "catalog/model/CatalogText.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/TextureContainer.h"
#include "content/TextureSettings.h"
#include "content/TexturesLoader.h"
#include "content/TexturesUpdater.h"
#include "content/UpdateBundlesManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "core/app/ProjectManager.h"
#include "core/app/StartController.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "prices/ExelManager.h"
#include "scene/room/GroupObjectsManager.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

// The value is a catalog's name. It is written at the end of a completed choice and deleted before
// the catalog is changed.
constexpr const char* kSelectedCatalogKey = "SelectedCatalog";

// A handle that is already set is kept, so a reference assigned beforehand wins over the search.
// The search needs a current world.
template <class T>
void LookUp(engine::Handle<T>& handle) {
  if (!handle.Exists()) handle = engine::World::Current().FindObjectOfType<T>(true);
}

}  // namespace

// Gives the first name that is not empty, in the order native name, factory, catalog name. With no
// native name and the factory "Oak" the result is "Oak", whatever the catalog itself is called.
std::string CatalogSelectionManager::CompanyNameOf(const LoadCatalog& catalog) {
  if (!catalog.nativeCatalogName.empty()) return catalog.nativeCatalogName;
  if (!catalog.factory.empty()) return catalog.factory;
  return catalog.name;
}

void CatalogSelectionManager::OnCreate() {
  MonoSingleton<CatalogSelectionManager>::OnCreate();
  skipCatalogSelection = false;
}

void CatalogSelectionManager::OnStart() {
  if (!catalogLoder.Exists()) catalogLoder = CatalogLoader::Instance();
  if (catalogLoder.Exists()) {
    catalogLoder->OnLoaded.Add({this, &CatalogSelectionManager::OnCatalogsLoaded});
    catalogLoder->onMainConfigLoaded.Add({this, &CatalogSelectionManager::OnMainConfigLoaded});
    // The flags record which loader events are still subscribed. Both handlers can remove
    // themselves early, and OnDestroy then removes only what is left.
    subscribedLoaded_ = subscribedMainConfig_ = true;
    // This keeps the company name from before any choice, which InitAfterChangeCatalogs compares
    // with later. If it is still empty here, the handlers for the main configuration and the
    // loaded catalogs fill it in.
    defaultCompanyName = catalogLoder->CompanyName();
  }
  if (catalogSelectionPanel.Exists()) {
    catalogSelectionPanel->onSelectCatalog.Add({this, &CatalogSelectionManager::SelectCatalog});
    catalogSelectionPanel->onConfirmCatalog.Add({this, &CatalogSelectionManager::ApproveCurrentCatalog});
  }
  LookUp(catalogMenuManager);
  if (!furnitureData.Exists()) furnitureData = FurnitureData::inst();
  if (!exelManager.Exists()) exelManager = ExelManager::Instance();
  if (!groupObjectsManager.Exists()) groupObjectsManager = GroupObjectsManager::Instance();
  LookUp(texturesUpdater);
  if (!updateBundlesManager.Exists()) updateBundlesManager = UpdateBundlesManager::Instance();
  LookUp(startController);
  if (startController.Exists()) startController->onResolved.Add({this, &CatalogSelectionManager::SkipCatalogSelection});
}

void CatalogSelectionManager::OnDestroy() {
  if (startController.Exists())
    startController->onResolved.Remove({this, &CatalogSelectionManager::SkipCatalogSelection});
  if (catalogLoder.Exists()) {
    if (subscribedLoaded_) catalogLoder->OnLoaded.Remove({this, &CatalogSelectionManager::OnCatalogsLoaded});
    if (subscribedMainConfig_)
      catalogLoder->onMainConfigLoaded.Remove({this, &CatalogSelectionManager::OnMainConfigLoaded});
  }
}

void CatalogSelectionManager::OnMainConfigLoaded() {
  if (defaultCompanyName.empty() && catalogLoder.Exists()) defaultCompanyName = catalogLoder->CompanyName();
  if (catalogLoder.Exists()) catalogLoder->onMainConfigLoaded.Remove({this, &CatalogSelectionManager::OnMainConfigLoaded});
  subscribedMainConfig_ = false;
}

void CatalogSelectionManager::OnCatalogsLoaded() {
  if (!catalogLoder.Exists()) return;
  if (defaultCompanyName.empty()) defaultCompanyName = catalogLoder->CompanyName();
  // The subscription stays in this case and is removed in OnDestroy.
  if (skipCatalogSelection) return;
  const std::vector<LoadCatalog> selectable = catalogLoder->CatalogsCanBeSelected();
  ShowCatalogsSelectionPanel(selectable);
  // The choice is offered once; later OnLoaded events, such as those after more catalogs are
  // loaded, must not open it again.
  catalogLoder->OnLoaded.Remove({this, &CatalogSelectionManager::OnCatalogsLoaded});
  subscribedLoaded_ = false;
  // Without a choice the loaded catalogs are the company's: the comparisons may start.
  if (selectable.empty()) {
    if (texturesUpdater.Exists()) texturesUpdater->InitAllTextures();
    if (updateBundlesManager.Exists()) updateBundlesManager->OnCatalogsReady();
  }
}

void CatalogSelectionManager::ShowCatalogsSelectionPanel(const std::vector<LoadCatalog>& catalogs) {
  if (catalogs.empty()) return;
  if (engine::Settings::HasKey(kSelectedCatalogKey)) selectedCatalog = engine::Settings::GetString(kSelectedCatalogKey);
  // The list has to be stored before either branch, because both the confirmation and the task
  // look the chosen name up in it.
  catalogsToManage = catalogs;
  const bool remembered = std::any_of(catalogs.begin(), catalogs.end(),
                                      [&](const LoadCatalog& c) { return !selectedCatalog.empty() && c.name == selectedCatalog; });
  if (!remembered) {
    // A remembered name that is no longer offered is no choice.
    selectedCatalog.clear();
    if (catalogSelectionPanel.Exists()) catalogSelectionPanel->Show(catalogs);
  } else {
    SetCatalog();
  }
}

// Nothing is loaded yet. The icon is kept so that the finished choice can use it as the company
// logo without loading it again; a null icon makes the task load the logo by its address.
void CatalogSelectionManager::SelectCatalog(const std::string& catalogName, engine::Object* catalogIcon) {
  selectedCatalog = catalogName;
  selectedTexture = engine::Handle<engine::Object>(catalogIcon);
}

void CatalogSelectionManager::ApproveCurrentCatalog() {
  const auto found = std::find_if(catalogsToManage.begin(), catalogsToManage.end(),
                                  [&](const LoadCatalog& c) { return c.name == selectedCatalog; });
  // Confirming without a selection, or with a name that is not on offer, does nothing.
  if (found == catalogsToManage.end()) return;
  // The login is checked before the approval. The dialog only opens the authorization, and nothing
  // here resumes the choice afterwards, so the user has to confirm again.
  if (found->needAuthorization && !AuthorizationController::IsAuthorized()) {
    engine::ui::DialogManager::ShowAlert(
        "Необходимо авторизоваться для того, чтобы работать с каталогом данной компании. Авторизоваться сейчас?",
        "Авторизация", [] { AuthorizationController::ShowAAuthorization(); }, "Необходима авторизация", "", "Нет");
    return;
  }
  if (!found->needApprove) {
    SetCatalog();
    return;
  }
  const engine::Handle<CatalogSelectionManager> self(this);
  StartTask(RequestPermission(
      [self] {
        if (self.Exists()) self->SetCatalog();
      },
      [] {
        engine::ui::DialogManager::ShowAlert(
            "Не удалось получить разрешение на работу с каталогом. Запросите разрешение у администратора компании.",
            "OK", {}, "Каталог недоступен");
      }));
}

engine::Task CatalogSelectionManager::RequestPermission(std::function<void()> /*onSuccess*/,
                                                        std::function<void()> onError) {
  co_await engine::NextFrame();
  if (onError) onError();
}

void CatalogSelectionManager::SetCatalog() { StartTask(SetCatalogCoroutine()); }

engine::Task CatalogSelectionManager::SetCatalogCoroutine() {
  const auto found = std::find_if(catalogsToManage.begin(), catalogsToManage.end(),
                                  [&](const LoadCatalog& c) { return c.name == selectedCatalog; });
  if (found == catalogsToManage.end() || !catalogLoder.Exists()) co_return;
  // A copy, because the task is suspended several times below and catalogsToManage may be replaced
  // meanwhile, which would leave the iterator dangling.
  const LoadCatalog chosen = *found;
  SmallLoader::Show();
  SmallLoader::ShowBackground();
  // However the task ends (also stopped with its scene), the small loader goes.
  struct HideLoader {
    ~HideLoader() {
      SmallLoader::HideBackgroundLoading();
      SmallLoader::Hide();
    }
  } hideLoader;
  // First every offered catalog is marked hidden, so that of the offered ones only those shown
  // below become visible. With A, B and C offered and B chosen, A and C stay hidden unless they
  // share B's factory.
  for (const LoadCatalog& offered : catalogsToManage)
    for (LoadCatalog& listed : catalogLoder->currentCatalogs)
      if (listed.name == offered.name) listed.visible = false;
  co_await catalogLoder->SetCatalogVisibleCoroutine(chosen.name, true);
  // The loader can disappear during a wait, so it is checked again after each one before it is
  // used.
  if (!catalogLoder.Exists()) co_return;
  selectedCompanyName = CompanyNameOf(chosen);
  catalogLoder->CompanyName(selectedCompanyName);
  // A company catalog not loaded yet counts as hidden, so that showing it loads it (a new entry
  // is visible before anything was loaded for it).
  for (LoadCatalog& listed : catalogLoder->currentCatalogs)
    if (listed.name != chosen.name && listed.factory == chosen.factory && !listed.loaded) listed.visible = false;
  // The loop waits between entries and loading can change the loader's list, so it walks over a
  // copy. The copy is taken after the hidden marks above, which it therefore carries.
  const std::vector<LoadCatalog> furniture = catalogLoder->currentCatalogs;
  for (const LoadCatalog& other : furniture) {
    if (other.name == chosen.name || other.factory != chosen.factory) continue;
    co_await catalogLoder->SetCatalogVisibleCoroutine(other, true, {});
    if (!catalogLoder.Exists()) co_return;
  }
  // The company's texture catalogs as the main configuration lists them.
  const std::vector<LoadCatalog> textures =
      catalogLoder->GetAllTexturesCatalogs() ? *catalogLoder->GetAllTexturesCatalogs() : catalogLoder->texutresCatalogs;
  for (const LoadCatalog& texture : textures) {
    if (texture.factory != chosen.factory) continue;
    co_await catalogLoder->SetTexturesCatalogVisible(texture);
    if (!catalogLoder.Exists()) co_return;
  }
  // Aliases and groups are added once all catalogs of the company have been requested and before
  // the menu is shown, so the menu opens on the combined content.
  if (furnitureData.Exists()) furnitureData->CombineAliasCatalogs();
  if (groupObjectsManager.Exists()) groupObjectsManager->AddGroupsStorageToCatalog();
  if (catalogMenuManager.Exists()) catalogMenuManager->ShowMainCatalog();
  BindPrices(chosen);
  // The comparisons held back in OnCatalogsLoaded start here, when the company's catalogs are
  // known.
  if (texturesUpdater.Exists()) texturesUpdater->InitAllTextures();
  if (updateBundlesManager.Exists()) updateBundlesManager->OnCatalogsReady();
  if (catalogSelectionPanel.Exists()) catalogSelectionPanel->Hide();
  // Remembering the name this late means that a task stopped halfway leaves the stored choice as
  // it was.
  if (cacheSelectedCatalog) CacheSelectedCatalog();
  if (selectedTexture.Exists())
    SetCompanyLogo();
  else
    LoadCompanyLogo(chosen.IconUrl());
  engine::Log::Info("[CatalogSelectionManager] catalog " + chosen.name + " of " + selectedCompanyName + " set");
}

// Prices are rebuilt only when the catalog's router configuration is accepted; otherwise the
// present ones stay. The shops hook is optional and runs after the price manager is initialized
// again.
void CatalogSelectionManager::BindPrices(const LoadCatalog& catalog) {
  if (!exelManager.Exists() || !exelManager->InitRoutersFromConfiguration(catalog.routerConfig)) return;
  exelManager->ReInit();
  if (initShops) initShops();
}

void CatalogSelectionManager::CacheSelectedCatalog() {
  engine::Settings::SetString(kSelectedCatalogKey, selectedCatalog);
}

void CatalogSelectionManager::CleanCachedSelecedCatalog() { engine::Settings::DeleteKey(kSelectedCatalogKey); }

void CatalogSelectionManager::ChangeCatalog() {
  const engine::Handle<CatalogSelectionManager> self(this);
  engine::ui::DialogManager::ShowAlert(
      "Для того, чтобы сменить каталог необходимо перезапустить программу. Сделать это сейчас?", "Смена каталога",
      [self] {
        if (self.Exists()) self->CleanAndRestart();
      });
}

// The remembered name is deleted before quitting, so the next run finds no stored choice and the
// panel can ask again.
void CatalogSelectionManager::CleanAndRestart() {
  CleanCachedSelecedCatalog();
  ProjectManager::ForceQuit();
}

// Adapts the company name, menu and prices to a project's factory. It neither shows nor loads
// catalogs, and the remembered choice stays untouched. A factory that is already selected needs no
// work.
void CatalogSelectionManager::InitAfterChangeCatalogs(const std::string& factory) {
  if (factory.empty()) {
    engine::Log::Error("no factory in project");
    return;
  }
  if (factory == selectedCompanyName || !catalogLoder.Exists()) return;
  // The message is advice only: the method goes on and still looks for a catalog of that factory.
  if (factory != defaultCompanyName) {
    std::string text =
        "Вы запустили проект для другой компании ({0}). Рекомендуется выполнить действие \"сменить каталог\", "
        "перезапустить программу, и выбрать соответствующий каталог!";
    // The 3 is the length of the placeholder. A reworded text must keep the placeholder, because
    // replace throws std::out_of_range when find returns npos.
    text.replace(text.find("{0}"), 3, factory);
    engine::ui::DialogManager::ShowAlert(text, "OK", {}, "Проект для другой компании");
  }
  // All comparisons ignore case. The factory and the router names must match whole, but the
  // catalog name only has to contain the factory: "Oak" finds "OAK Kitchens". The first match in
  // list order wins, so a short factory name can match an earlier catalog by its name.
  const std::string lowered = CatalogText::ToLower(factory);
  const LoadCatalog* match = nullptr;
  for (const LoadCatalog& c : catalogLoder->currentCatalogs) {
    bool byRouter = false;
    for (const std::string& name : c.routerConfig.factoriesNames) byRouter |= CatalogText::ToLower(name) == lowered;
    if (CatalogText::ToLower(c.factory) == lowered ||
        CatalogText::ToLower(c.CatalogName()).find(lowered) != std::string::npos || byRouter) {
      match = &c;
      break;
    }
  }
  if (!match) {
    engine::Log::Error("no catalog for factory " + factory);
    return;
  }
  // A copy, since the pointer leads into the loader's list and would not survive a change to that
  // list during the calls below.
  const LoadCatalog catalog = *match;
  catalogLoder->CompanyName(factory);
  selectedCompanyName = factory;
  if (catalogMenuManager.Exists()) catalogMenuManager->ShowMainCatalog();
  BindPrices(catalog);
}

void CatalogSelectionManager::LoadCompanyLogo(const std::string& url) {
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) return;
  TextureSettings settings;
  settings.enableMipMaps = false;
  settings.markNonReadable = true;
  settings.overrideTextureFormat = true;
  const engine::Handle<CatalogSelectionManager> self(this);
  loader->LoadTexture(
      url,
      [self](TextureContainer* container) {
        // The texture may arrive after the manager is gone, so the callback goes through the
        // handle.
        if (self.Exists()) self->SetCompanyLogo(container);
      },
      false, false, &settings);
}

void CatalogSelectionManager::SetCompanyLogo(TextureContainer* textureContainer) {
  // A missing container leaves the present logo in place.
  if (!textureContainer) return;
  textureContainer->isUsing = true;
  selectedTexture = textureContainer->texture;
  SetCompanyLogo();
}

void CatalogSelectionManager::SetCompanyLogo() {
  if (selectedTexture.Exists() && setCompanyIcon) setCompanyIcon(selectedTexture.Get());
}

// Works in either order with the loaded catalogs: the flag stops an offer that has not been made
// yet, and a panel that is already open is closed. A task already started for a choice is not
// stopped.
void CatalogSelectionManager::SkipCatalogSelection() {
  skipCatalogSelection = true;
  if (catalogSelectionPanel.Exists() && catalogSelectionPanel->IsShowen()) catalogSelectionPanel->Hide();
}

}  // namespace DuduverudIzeriv

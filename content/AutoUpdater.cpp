/*
 * Connects the stored update switches with the three updaters. OnStart finds the updaters,
 * subscribes to the bundle updater's ready event and loads the switches; the event then starts a
 * coroutine that reads the switches as they stand at that moment. Each setter changes the field
 * and the settings store together, and the catalog switch is also mirrored in its updater.
 */
#include "content/AutoUpdater.h"

#include "content/TexturesUpdater.h"
#include "content/UpdateBundlesManager.h"
#include "content/UpdateCatalogsManager.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

namespace {
constexpr const char* kBundlesKey = "AutoUpdateBundles";
constexpr const char* kTexturesKey = "AutoUpdateTextures";
constexpr const char* kCatalogsKey = "AutoUpdateCatalogs";
}  // namespace

void AutoUpdater::OnStart() {
  engine::World& world = engine::World::Current();
  // A handle that was assigned beforehand is kept; the world is searched only for the missing
  // ones.
  if (!updateBundlesManager.Exists()) updateBundlesManager = world.FindObjectOfType<UpdateBundlesManager>(true);
  if (!texturesUpdater.Exists()) texturesUpdater = world.FindObjectOfType<TexturesUpdater>(true);
  if (!updateCatalogsManager.Exists()) updateCatalogsManager = world.FindObjectOfType<UpdateCatalogsManager>(true);
  if (UpdateBundlesManager* bundles = updateBundlesManager.Get()) {
    // The event may outlive this component, so the callback checks a handle instead of using this.
    const engine::Handle<AutoUpdater> self(this);
    readySubscription_ = bundles->onBundlesFilesReadyToLoad.Subscribe([self] {
      if (self.Exists()) self->StartAutoUpdate();
    });
  }
  AutoUpdateBundles = engine::Settings::GetInt(kBundlesKey, 0) != 0;
  AutoUpdateTextures = engine::Settings::GetInt(kTexturesKey, 0) != 0;
  // HasKey separates a stored 0 from no value: a stored 0 switches the catalog updater off, while
  // an absent key leaves its own switch untouched and copies it here.
  if (engine::Settings::HasKey(kCatalogsKey)) {
    AutoUpdateCatalogs = engine::Settings::GetInt(kCatalogsKey, 0) != 0;
    if (UpdateCatalogsManager* catalogs = updateCatalogsManager.Get()) catalogs->AutoUpdateCatalogs = AutoUpdateCatalogs;
  } else if (const UpdateCatalogsManager* catalogs = updateCatalogsManager.Get()) {
    AutoUpdateCatalogs = catalogs->AutoUpdateCatalogs;
  }
}

void AutoUpdater::OnDestroy() { readySubscription_.Reset(); }

void AutoUpdater::SetAutoUpdateBundles(bool on) {
  AutoUpdateBundles = on;
  engine::Settings::SetInt(kBundlesKey, on ? 1 : 0);
}

void AutoUpdater::SetAutoUpdateTextures(bool on) {
  AutoUpdateTextures = on;
  engine::Settings::SetInt(kTexturesKey, on ? 1 : 0);
}

void AutoUpdater::SetAutoUpdateCatalogs(bool on) {
  AutoUpdateCatalogs = on;
  engine::Settings::SetInt(kCatalogsKey, on ? 1 : 0);
  if (UpdateCatalogsManager* catalogs = updateCatalogsManager.Get()) catalogs->AutoUpdateCatalogs = on;
}

bool AutoUpdater::GetAutoUpdateCatalogs() {
  if (const UpdateCatalogsManager* catalogs = updateCatalogsManager.Get()) AutoUpdateCatalogs = catalogs->AutoUpdateCatalogs;
  return AutoUpdateCatalogs;
}

void AutoUpdater::StartAutoUpdate() { StartTask(StartAutoUpdateCoroutine()); }

engine::Task AutoUpdater::StartAutoUpdateCoroutine() {
  // With bundles alone the run is models, icons; with both switches it is models, all textures;
  // with textures alone only all textures.
  if (AutoUpdateBundles) {
    co_await UpdateModels();
    if (!AutoUpdateTextures) co_await UpdateIcons();
  }
  if (AutoUpdateTextures) co_await UpdateAllTextures();
}

engine::Task AutoUpdater::UpdateModels() {
  // The task is started on the updater itself and awaited here. A missing updater ends this step
  // at once and the run goes on with the next one.
  if (UpdateBundlesManager* bundles = updateBundlesManager.Get()) co_await bundles->StartTask(bundles->UpdateBundles());
}

engine::Task AutoUpdater::UpdateIcons() {
  if (TexturesUpdater* textures = texturesUpdater.Get()) co_await textures->StartTask(textures->ForceUpdateCoroutine());
}

engine::Task AutoUpdater::UpdateAllTextures() {
  if (TexturesUpdater* textures = texturesUpdater.Get())
    co_await textures->StartTask(textures->ForceUpdateAllTexturesCoroutine());
}

}  // namespace DuduverudIzeriv

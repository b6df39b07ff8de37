#pragma once
// AutoUpdater: the user's three switches for automatic updates, kept in the settings store as
// "AutoUpdateBundles", "AutoUpdateTextures" (both 0 when absent) and "AutoUpdateCatalogs" (while
// absent the catalog updater keeps its own default). Once the bundle updater has its local and
// server lists ready it runs the chosen updates one after another: models, then (without the
// textures switch) the icons; then, with the textures switch, all textures.
// Lifecycle: OnStart (takes the updaters, subscribes, reads the switches).

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class TexturesUpdater;
class UpdateBundlesManager;
class UpdateCatalogsManager;

class AutoUpdater : public engine::Component {
 public:
  bool AutoUpdateBundles = false;
  bool AutoUpdateTextures = false;
  bool AutoUpdateCatalogs = false;
  engine::Handle<UpdateBundlesManager> updateBundlesManager;
  engine::Handle<TexturesUpdater> texturesUpdater;
  engine::Handle<UpdateCatalogsManager> updateCatalogsManager;

  void SetAutoUpdateBundles(bool on);
  void SetAutoUpdateTextures(bool on);
  void SetAutoUpdateCatalogs(bool on);
  bool GetAutoUpdateBundles() const { return AutoUpdateBundles; }
  bool GetAutoUpdateTextures() const { return AutoUpdateTextures; }
  // The catalog updater's switch (copied into the field) when there is one, else the field.
  bool GetAutoUpdateCatalogs();
  // Starts the automatic run (StartAutoUpdateCoroutine).
  void StartAutoUpdate();
  engine::Task StartAutoUpdateCoroutine();

 protected:
  void OnStart() override;
  void OnDestroy() override;
  // The three updates of the run, each ending when its update has ended.
  virtual engine::Task UpdateModels();
  virtual engine::Task UpdateIcons();
  virtual engine::Task UpdateAllTextures();

 private:
  engine::Subscription readySubscription_;
};

}  // namespace DuduverudIzeriv

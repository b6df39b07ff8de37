#pragma once
// UpdateNotifyView: the menu section that tells which updates are available (application build,
// catalogs, models, prices, textures) and holds the update buttons. It collects one answer from
// each of the five checks; once all five have answered it fills the update notifier window and
// shows it, or announces it with the notification popup when the application configuration asks
// for that. The general mark shows while any update mark does. Lifecycle: OnStart (hides the
// build, catalog, model, texture and icon buttons).

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class HeaderPanel;
class NotificationPopupView;
class TexturesUpdater;
class UsersUpdateNotifierView;

class UpdateNotifyView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> hasUpdateBuild, hasUpdateCatalogs, hasUpdateBundles, hasPricesUpdates,
      hasTexturesUpdates;
  engine::Handle<engine::SceneObject> hasUpdateNotify;
  // updateTextures and updateIcons may be absent.
  engine::Handle<engine::SceneObject> updatePcBuild, updatePcCatalogs, updatePcBundles, updateTextures, updateIcons,
      updatePriceLocal, updatePriceCloud;
  engine::Handle<engine::SceneObject> onlineButton;
  engine::Handle<HeaderPanel> updatePanel;
  engine::Handle<TexturesUpdater> texturesUpdater;
  engine::Handle<NotificationPopupView> notificationPopupView;  // may be absent
  engine::Handle<UsersUpdateNotifierView> notifierView;
  std::function<void()> onConfirmEvent;  // configurable, not raised here
  float notifyTimeout = 30;

  // One check's answer: `has` shows its mark (a false answer leaves it); then ShowNotifier.
  void ShowCatalogsNotification(bool has);
  void ShowBundlesNotification(bool has);
  void ShowTexturesUpdateNotification(bool has);
  void ShowBuildsNotification(bool has);
  // The same, except that a false answer hides the prices mark.
  void ShowPricesNotification(bool has);
  void HideCatalogsNotification();
  void HideBundlesNotification();
  void HideTexturesNotification();
  void HideBuildsNotification();
  void HidePricesNotification();
  // After the fifth answer: the notice (window or popup), and the answers are forgotten. Always
  // CheckUpdates afterwards.
  void ShowNotifier();
  // The general mark shows exactly when any of the five does; it opens the menu section.
  void CheckUpdates();
  // The texture updater's forced icon update.
  void DownloadTextures();
  void SetActiveCloudUpdateButtons(bool active);
  void SetActiveUpdateCloudPrice(bool active);
  void CleanAssetBundlesCache();

 protected:
  void OnStart() override;

 private:
  bool _isHasCatalogUpdates = false, _isHasBundlesUpdates = false, _isHasVersionUpdates = false,
       _isHasPricesUpdates = false, _isHasTexturesUpdates = false;
};

}  // namespace DuduverudIzeriv

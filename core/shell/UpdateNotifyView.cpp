/*
 * Combines the answers of five separate update checks into one notice. Two kinds of state are kept
 * apart: the _isHas flags say that a check has answered in this round, while the visible mark
 * objects say that an update was found. Every Show method sets its flag and calls ShowNotifier,
 * which acts once all five flags are set. Show and Hide both end in CheckUpdates, which derives
 * the general mark from the five marks.
 */
#include "core/shell/UpdateNotifyView.h"

#include "content/TexturesUpdater.h"
#include "core/shell/NotificationPopupView.h"
#include "core/shell/UsersUpdateNotifierView.h"
#include "engine/scene/SceneObject.h"
#include "core/utils/UtilsUrls.h"
#include "net/AppConfig.h"
#include "ui/toolkit/layout/HeaderPanel.h"

namespace DuduverudIzeriv {

namespace {

// An unassigned or destroyed object is skipped, so callers need no check of their own.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (object.Exists()) object->SetActive(active);
}

bool Shown(const engine::Handle<engine::SceneObject>& object) { return object.Exists() && object->ActiveSelf(); }

}  // namespace

void UpdateNotifyView::OnStart() {
  SetActive(updatePcBuild, false);
  SetActive(updatePcCatalogs, false);
  SetActive(updatePcBundles, false);
  SetActive(updateTextures, false);
  SetActive(updateIcons, false);
}

void UpdateNotifyView::ShowCatalogsNotification(bool has) {
  if (has) SetActive(hasUpdateCatalogs, true);
  // Set for a negative answer too: it means the check has answered, and without it the round would
  // never complete.
  _isHasCatalogUpdates = true;
  ShowNotifier();
}

void UpdateNotifyView::ShowBundlesNotification(bool has) {
  if (has) SetActive(hasUpdateBundles, true);
  _isHasBundlesUpdates = true;
  ShowNotifier();
}

void UpdateNotifyView::ShowTexturesUpdateNotification(bool has) {
  if (has) SetActive(hasTexturesUpdates, true);
  _isHasTexturesUpdates = true;
  ShowNotifier();
}

void UpdateNotifyView::ShowBuildsNotification(bool has) {
  if (has) SetActive(hasUpdateBuild, true);
  _isHasVersionUpdates = true;
  ShowNotifier();
}

void UpdateNotifyView::ShowPricesNotification(bool has) {
  SetActive(hasPricesUpdates, has);
  _isHasPricesUpdates = true;
  ShowNotifier();
}

// Hiding a mark leaves the answer flag alone, so the running round still counts this check.
void UpdateNotifyView::HideCatalogsNotification() {
  SetActive(hasUpdateCatalogs, false);
  CheckUpdates();
}
void UpdateNotifyView::HideBundlesNotification() {
  SetActive(hasUpdateBundles, false);
  CheckUpdates();
}
void UpdateNotifyView::HideTexturesNotification() {
  SetActive(hasTexturesUpdates, false);
  CheckUpdates();
}
void UpdateNotifyView::HideBuildsNotification() {
  SetActive(hasUpdateBuild, false);
  CheckUpdates();
}
void UpdateNotifyView::HidePricesNotification() {
  SetActive(hasPricesUpdates, false);
  CheckUpdates();
}

void UpdateNotifyView::ShowNotifier() {
  // Answers may come in any order, and a repeated one from the same check does not count twice.
  if (_isHasCatalogUpdates && _isHasBundlesUpdates && _isHasVersionUpdates && _isHasPricesUpdates &&
      _isHasTexturesUpdates) {
    if (notifierView.Exists()) {
      // Reads the marks, not this round's answers, so an update found earlier is still listed
      // until its mark is hidden.
      notifierView->InitNotifier("Доступны обновления", Shown(hasUpdateBuild), Shown(hasUpdateBundles),
                                 Shown(hasPricesUpdates), Shown(hasTexturesUpdates), Shown(hasUpdateCatalogs));
      // Without the configuration setting or the popup, the window opens at once. Otherwise the
      // popup offers to open it, provided the notifier is active.
      if (!AppConfigQueries::IsUpdateNotification() || !notificationPopupView.Exists()) {
        notifierView->ShowNotifier();
      } else if (notifierView->IsActive()) {
        // The popup's callback may run much later, so it holds its own handle and checks that the
        // window still exists.
        const engine::Handle<UsersUpdateNotifierView> notifier = notifierView;
        notificationPopupView->Show("Доступны обновления", "Посмотреть обновления", [notifier] {
          if (notifier.Exists()) notifier->ShowNotifier();
        }, 0, notifyTimeout);
      }
    }
    // Starts a new round even when there was no notifier to fill; the next notice needs five fresh
    // answers.
    _isHasCatalogUpdates = _isHasBundlesUpdates = _isHasVersionUpdates = _isHasPricesUpdates =
        _isHasTexturesUpdates = false;
  }
  CheckUpdates();
}

void UpdateNotifyView::CheckUpdates() {
  const bool any = Shown(hasUpdateBundles) || Shown(hasUpdateBuild) || Shown(hasUpdateCatalogs) ||
                   Shown(hasPricesUpdates) || Shown(hasTexturesUpdates);
  SetActive(hasUpdateNotify, any);
  // The panel is only ever opened here; when the last mark goes, it stays as it is.
  if (any && updatePanel.Exists() && !updatePanel->IsShowen()) updatePanel->ForceShow();
}

void UpdateNotifyView::DownloadTextures() {
  if (texturesUpdater.Exists()) texturesUpdater->ForceUpdate();
}

// The build button is not touched, and the cloud price button has its own switch below.
void UpdateNotifyView::SetActiveCloudUpdateButtons(bool active) {
  SetActive(updatePcCatalogs, active);
  SetActive(updatePcBundles, active);
  SetActive(updateTextures, active);
  SetActive(updatePriceLocal, active);
  SetActive(updateIcons, active);
}

void UpdateNotifyView::SetActiveUpdateCloudPrice(bool active) { SetActive(updatePriceCloud, active); }

void UpdateNotifyView::CleanAssetBundlesCache() { UtilsUrls::CleanAssetBundlesCache(); }

}  // namespace DuduverudIzeriv

/*
 * Drives an update window whose rows are scene objects switched on and off; no separate list of
 * pending updates is kept, so the rows' active flags are the state. The flag overload of
 * InitNotifier prepares the rows and ShowNotifier then opens the window if one is on, whereas the
 * text overload opens it regardless of rows. Row handlers go through RowDone, except the
 * application's, which closes the window directly. Scene handles are checked before use, so an
 * unassigned part is skipped.
 */
#include "core/shell/UsersUpdateNotifierView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (object.Exists()) object->SetActive(active);
}

bool Active(const engine::Handle<engine::SceneObject>& object) { return object.Exists() && object->ActiveSelf(); }

// Calling an empty std::function throws, so a callback that was not supplied is skipped here.
void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// The flags come as app, models, price, textures, catalog, while SetUpdateCallbacks takes app,
// price, textures, models, catalog. Neighbouring arguments share a type, so a swapped pair still
// compiles.
void UsersUpdateNotifierView::InitNotifier(const std::string& /*title*/, bool appOn, bool modelsOn, bool priceOn,
                                           bool texturesOn, bool catalogOn) {
  SetActive(priceNotifier, priceOn);
  SetActive(appNotifier, appOn);
  SetActive(modelsNotifier, modelsOn);
  SetActive(catalogNotifier, catalogOn);
  SetActive(texturesNotifier, texturesOn);
  if (confirmButton.Exists()) {
    const engine::Handle<UsersUpdateNotifierView> self(this);
    // Clearing first keeps a repeated InitNotifier from stacking listeners; it also drops a
    // confirm event bound by the other overload.
    confirmButton->onClick.RemoveAllListeners();
    confirmButton->onClick.AddListener([self] {
      if (self.Exists()) self->Hide();
    });
  }
}

void UsersUpdateNotifierView::InitNotifier(const std::string& title, const std::string& description,
                                           std::function<void()> onConfirmEvent) {
  if (titleText.Exists()) titleText->SetText(title);
  if (descriptionText.Exists()) descriptionText->SetText(description);
  if (confirmButton.Exists()) {
    const engine::Handle<UsersUpdateNotifierView> self(this);
    confirmButton->onClick.RemoveAllListeners();
    confirmButton->onClick.AddListener([self, onConfirmEvent] {
      // The event runs before the handle is tested because it may destroy this view; a captured
      // raw pointer would then dangle.
      Run(onConfirmEvent);
      if (self.Exists()) self->Hide();
    });
  }
  Show();
}

bool UsersUpdateNotifierView::IsActive() const {
  return Active(priceNotifier) || Active(appNotifier) || Active(modelsNotifier) || Active(texturesNotifier) ||
         Active(catalogNotifier);
}

void UsersUpdateNotifierView::ShowNotifier() {
  if (IsActive()) Show();
}

void UsersUpdateNotifierView::Show() {
  SetActive(shadowGO, true);
  SetActive(window, true);
  if (ShowHideAnimation* slide = showHideComponent.Get()) slide->Show();
}

void UsersUpdateNotifierView::Hide() {
  // With a slide, the panel must stay active until the animation reports its end, so deactivation
  // moves into the callback. That callback holds the panel's handle and not this view, so it does
  // not depend on the view still existing. An already inactive panel has nothing to slide and
  // takes the direct branch.
  if (ShowHideAnimation* slide = showHideComponent.Get(); slide && Active(window)) {
    const engine::Handle<engine::SceneObject> panel = window;
    slide->Hide([panel] { SetActive(panel, false); });
  } else {
    SetActive(window, false);
  }
  SetActive(shadowGO, false);
}

bool UsersUpdateNotifierView::IsShown() const {
  if (!Active(window)) return false;
  const ShowHideAnimation* slide = showHideComponent.Get();
  // During a slide-out the panel is still active, so the animation has the final say when there is
  // one.
  return !slide || slide->IsShown();
}

void UsersUpdateNotifierView::SetUpdateCallbacks(std::function<void()> updateApp, std::function<void()> updatePrice,
                                                 std::function<void()> updateTextures,
                                                 std::function<void()> updateModels,
                                                 std::function<void()> updateCatalog) {
  onUpdateApp = std::move(updateApp);
  onUpdatePrice = std::move(updatePrice);
  onUpdateTextures = std::move(updateTextures);
  onUpdateModels = std::move(updateModels);
  onUptateCatalog = std::move(updateCatalog);
}

void UsersUpdateNotifierView::OnUpdateApp() {
  Hide();
  Run(onUpdateApp);
}

void UsersUpdateNotifierView::RowDone(const engine::Handle<engine::SceneObject>& row,
                                      const std::function<void()>& action) {
  // The row goes off before IsActive is asked, so only the others count: with prices and models
  // on, finishing models leaves the window open, and finishing prices then closes it.
  SetActive(row, false);
  if (!IsActive()) Hide();
  // A copy: the action may replace the callbacks.
  const std::function<void()> run = action;
  Run(run);
}

void UsersUpdateNotifierView::OnUpdateModels() { RowDone(modelsNotifier, onUpdateModels); }
void UsersUpdateNotifierView::OnUpdateTextures() { RowDone(texturesNotifier, onUpdateTextures); }
void UsersUpdateNotifierView::OnUpdateCatalog() { RowDone(catalogNotifier, onUptateCatalog); }
void UsersUpdateNotifierView::OnUpdatePrices() { RowDone(priceNotifier, onUpdatePrice); }

}  // namespace DuduverudIzeriv

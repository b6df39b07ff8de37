#include "core/shell/UsersUpdateNotifierView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (object.Exists()) object->SetActive(active);
}

bool Active(const engine::Handle<engine::SceneObject>& object) { return object.Exists() && object->ActiveSelf(); }

}  // namespace

void UsersUpdateNotifierView::InitNotifier(const std::string& /*title*/, bool appOn, bool modelsOn, bool priceOn,
                                           bool texturesOn, bool catalogOn) {
  SetActive(app, appOn);
  SetActive(models, modelsOn);
  SetActive(price, priceOn);
  SetActive(textures, texturesOn);
  SetActive(catalog, catalogOn);
  if (confirmButton.Exists()) {
    const engine::Handle<UsersUpdateNotifierView> self(this);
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
      if (onConfirmEvent) onConfirmEvent();
      if (self.Exists()) self->Hide();
    });
  }
  Show();
}

bool UsersUpdateNotifierView::IsActive() const {
  return Active(app) || Active(models) || Active(price) || Active(textures) || Active(catalog);
}

void UsersUpdateNotifierView::ShowNotifier() {
  if (IsActive()) Show();
}

void UsersUpdateNotifierView::Show() {
  SetActive(shadow, true);
  SetActive(window, true);
}

void UsersUpdateNotifierView::Hide() {
  SetActive(window, false);
  SetActive(shadow, false);
}

bool UsersUpdateNotifierView::IsShown() const { return Active(window); }

}  // namespace DuduverudIzeriv

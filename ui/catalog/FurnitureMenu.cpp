/*
 * Shows and hides the single-furniture menu and keeps its circular pointer over the piece.
 * ShowFurnitureMenu drives the slide, whose start events resize the category strip once
 * InitAnimation has tied the two together. OnUpdate feeds the manager's top position to
 * SetCircleButton while the pointer is active. Handles that are not set are skipped, so a partly
 * wired menu still works.
 */
#include "ui/catalog/FurnitureMenu.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "ui/catalog/CatalogCategoryPanel.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

void FurnitureMenu::ShowFurnitureMenu(bool show) {
  if (setActiveBottomPanel) setActiveBottomPanel(!show);
  if (circlePointer.Exists()) circlePointer->GetSceneObject().SetActive(show);
  if (arButton.Exists()) arButton->SetActive(show);
  // The menu slides in and out; the category strip narrows and widens with it once tied to it.
  if (ShowHideAnimation* slide = showHideAnimation.Get()) {
    // A slide still running is stopped first, so that two opposite tweens do not move the menu at
    // once.
    if (slide->IsSliding()) slide->StopCurrentTween();
    if (show)
      slide->Show();
    else
      slide->Hide();
  }
}

void FurnitureMenu::ShowBackToRoomButton(bool show) {
  if (backToRoomButton.Exists()) backToRoomButton->SetActive(show);
}

void FurnitureMenu::SetactiveAnimationPanel(bool active) {
  if (animationPanel.Exists()) animationPanel->SetActive(active);
}

void FurnitureMenu::SetCircleButton(const engine::Vector3& worldPos) {
  engine::Camera* camera = worldCamera.Exists() ? worldCamera.Get() : engine::Camera::GetMain();
  if (!camera || !circlePointer.Exists() || !canvas.Exists()) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
  const engine::Rect area = canvas->GetScreenRect();
  // Canvas units from its centre (the pointer is anchored there); the canvas is at scale 1.
  circlePointer->SetAnchoredPosition(
      {screen.x - (area.x + area.width / 2), screen.y - (area.y + area.height / 2) + kCirclePointerRise});
}

void FurnitureMenu::InitAnimation() {
  // The flag keeps a second call from adding the slide listeners twice. It is set only once both
  // the strip and the slide are found, so an earlier failed call can be repeated.
  if (inited) return;
  if (!catalogCategoryPanel.Exists())
    if (engine::World* world = engine::World::CurrentOrNull())
      catalogCategoryPanel = world->FindObjectOfType<CatalogCategoryPanel>(true);
  if (!showHideAnimation.Exists()) showHideAnimation = GetComponent<ShowHideAnimation>();
  if (!catalogCategoryPanel.Exists() || !showHideAnimation.Exists()) return;
  inited = true;
  // The listeners hold a handle to the strip and test it, since the strip may be destroyed before
  // the slide.
  const engine::Handle<CatalogCategoryPanel> strip = catalogCategoryPanel;
  showHideAnimation->onStartShowing.Add([strip] {
    if (strip.Exists()) strip->SetSmallSize();
  });
  showHideAnimation->onStartHiding.Add([strip] {
    if (strip.Exists()) strip->SetBigSize();
  });
  catalogCategoryPanel->InitPanelForAnimation();
  if (auto* rect = engine::ui::RectTransform::Of(GetSceneObject())) {
    engine::Vector2 p = rect->GetAnchoredPosition();
    p.x = catalogCategoryPanel->smallWidth;
    rect->SetAnchoredPosition(p);
  }
}

void FurnitureMenu::ClearPanel(std::vector<engine::Handle<engine::SceneObject>>& objects) {
  for (auto& o : objects)
    if (o.Exists()) engine::Object::Destroy(o.Get());
  objects.clear();
}

void FurnitureMenu::OnStart() {
  if (initCategoriesAnimationAtStart) InitAnimation();
}

void FurnitureMenu::OnUpdate() {
  if (!circlePointer.Exists() || !circlePointer->GetSceneObject().ActiveSelf()) return;
  if (FurnitureManager* manager = FurnitureManager::Instance()) SetCircleButton(manager->furnitureTopPosition);
}

}  // namespace DuduverudIzeriv

#pragma once
// FurnitureMenu: the single-furniture view's menu: the back-to-room button, the animation and AR
// buttons and the circular pointer that follows the shown piece, 100 canvas units above its top.
// While it shows, the bottom panel slot is off. Its slide animation narrows the catalog's category
// strip while it shows and widens it while it hides. Uses the Singleton creation step.

#include <functional>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class CatalogCategoryPanel;
class ShowHideAnimation;

class FurnitureMenu : public Singleton<FurnitureMenu> {
 public:
  static constexpr float kCirclePointerRise = 100;

  engine::Handle<engine::ui::RectTransform> canvas;
  engine::Handle<engine::Camera> worldCamera;  // the main camera when not set
  engine::Handle<engine::ui::RectTransform> circlePointer;
  engine::Handle<engine::SceneObject> backToRoomButton, animationPanel, arButton;
  engine::Handle<ShowHideAnimation> showHideAnimation;
  engine::Handle<CatalogCategoryPanel> catalogCategoryPanel;
  bool initCategoriesAnimationAtStart = false;
  bool inited = false;
  // The bottom panel slot on or off (the program's bottom slot).
  std::function<void(bool)> setActiveBottomPanel;

  virtual void ShowFurnitureMenu(bool show);
  void ShowBackToRoomButton(bool show);
  void SetactiveAnimationPanel(bool active);
  // The pointer at the canvas point of `worldPos`, 100 units higher.
  void SetCircleButton(const engine::Vector3& worldPos);
  void InitAnimation();
  static void ClearPanel(std::vector<engine::Handle<engine::SceneObject>>& objects);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv

#pragma once
// ContextMenu: the list menu of the selection's actions, captioned buttons that grow out beside
// the object (used instead of the ring when the ring is switched off). ContextMenuStatic: the
// fixed panel that keeps the actions the manager gave it, with icons and a close button last.
// Both create their buttons from one template on first use and reuse them by name. No lifecycle
// steps besides OnCreate (the canvas and rectangle are taken there). Main thread only.

#include <map>
#include <string>
#include <vector>

#include "editor/CircleButtons.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/panels/IContextMenu.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ContextMenu : public engine::Component, public IContextMenu {
 public:
  // A clickable button and a text label among its children, an image on its root.
  engine::Handle<engine::SceneObject> buttonPrefab;
  engine::Handle<engine::ui::RectTransform> horizontalPanel, verticalPanel;
  engine::Handle<engine::SceneObject> rotationButton;
  float animationDuration = 0.25f;
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Vector2 offset;
  engine::Handle<engine::Transform> rotationButtonAnchor;
  // Stands for any action whose key has "animation" in it.
  engine::Handle<engine::SceneObject> animationButton;
  // Captions by action key.
  static const std::map<std::string, std::string>& itemsNames();
  // The symbol drawn on the button of an action key (the program's font has them all); empty
  // for a key without one.
  static const std::string& ItemGlyph(const std::string& key);
  // Writes the action's symbol into the button's "Glyph" text (or its icon's), where it has one.
  static void SetGlyph(engine::SceneObject& button, const std::string& key);

  void ShowButtons(const std::vector<ContextMenuItem*>& buttons);
  // The new button, or null when the animation button took the title.
  engine::SceneObject* CreateButton(const std::string& title, const std::function<void()>& onSelect,
                                    engine::ui::RectTransform* root);
  static void UpdateCallback(const std::function<void()>& callback, engine::SceneObject& menuItem);
  void HideCurrentMenuButtons();
  void HideButtons(const std::vector<ContextMenuItem*>& items) override;
  bool IsShown() const override;
  void Show() override;
  void Hide() override;
  void ForceHide() override;
  void StopTween() override;
  void ActivateContextMenu(bool activate) override;
  void SetPosition(const engine::Vector3& worldPos) override;

  // The created button of that name; null when none.
  engine::SceneObject* FindMenuItem(const std::string& name) const;
  const std::vector<engine::Handle<engine::SceneObject>>& MenuItems() const { return _menuItems; }

 protected:
  void OnCreate() override;
  std::vector<engine::Handle<engine::SceneObject>> _menuItems;
  engine::tween::TweenPtr tween_;
};

class ContextMenuStatic : public ContextMenu {
 public:
  engine::Handle<engine::Transform> closeButton;

  void SetStaticContextMenu(const std::vector<ContextMenuItem*>& buttons);
  void Show() override;
  void Hide() override;
  void ForceHide() override;
  bool IsShown() const override;
  void ActivateContextMenu(bool activate) override;
};

}  // namespace DuduverudIzeriv

#pragma once
// ObjectsToSelectMenu: the pop-up list of stacked objects (or of a group's members) beside them,
// one row per object with its catalog name and icon; a row click selects that object. For a group
// the rows get a remove button and the menu its ungroup and save buttons. The rows are a fixed
// pool authored in the scene: more objects than rows are cut off. ObjectsToSelectMenuItem is one
// row. The menu wires its rows once (Init, also on its first frame: OnStart) and raises onHideMenu
// when switched off (OnDisable); a row binds its buttons on its first frame (OnStart) and releases
// its icon when switched off (OnDisable). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "editor/ObjectsToSelectMenuBase.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/panels/IContextMenu.h"

namespace engine::ui {
class Button;
class Canvas;
class RawImage;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class ItemSpriteLoader;

class ObjectsToSelectMenuItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<ItemSpriteLoader> spriteLoader;
  engine::Handle<engine::ui::Button> onRemoveItemButton;
  engine::Event<RoomObject*> onSelectItem;
  engine::Event<RoomObject*, ObjectsToSelectMenuItem*> onRemoveItem;

  RoomObject* Ro() const { return ro_.Get(); }
  // The title, the icon (loading from `iconUrl`) and the object; the remove button hidden.
  void Init(const std::string& furnitureName, const std::string& iconUrl, RoomObject* ro);
  void SetActiveRemoveButton(bool active);
  void SetActive(bool active);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  engine::Handle<RoomObject> ro_;
};

class ObjectsToSelectMenu : public ObjectsToSelectMenuBase, public IContextMenu {
 public:
  engine::Vector2 offset;
  float animationDuration = 0.2f;
  bool useWorldPosition = true;
  engine::Handle<engine::ui::Canvas> canvas;
  std::vector<engine::Handle<ObjectsToSelectMenuItem>> items;
  engine::Handle<ObjectsToSelectMenuItem> closeItem;
  engine::Handle<engine::ui::Button> ungroupButton, saveGroupToPlayerPrefsButton, saveGroupToDiskButton;
  engine::Event<RoomObject*> onSelectItem;
  std::function<bool(RoomObject*)> onRemoveItem;
  engine::Event<> onHideMenu;
  engine::Event<> onGroupObjects, onSaveGroupToPlayerPrefs, onSaveGroupToDisk;

  // Once: rows hidden and wired, the group buttons bound.
  void Init();
  bool Inited() const { return inited_; }
  void SetFurnitures(const Objects& ros, std::function<void(RoomObject*)> onSelect, std::function<void()> onHide) override;
  void SetGroupCallbacks(std::function<void()> onGroupObjects, std::function<bool(RoomObject*)> onRemoveObject,
                         std::function<void()> onSaveToDisk, std::function<void()> onSaveToPlayerPrefs) override;
  void SetActiveUngroupObjectsButton(bool active) override;
  void ShowCloseButton();
  void HideAllItems();

  void Show() override;
  void Hide() override;
  void ForceHide() override;
  bool IsShown() const override;
  void ActivateContextMenu(bool activate) override;
  void SetPosition(const engine::Vector3& worldPos) override;
  void StopTween() override {}
  void HideButtons(const std::vector<ContextMenuItem*>&) override {}

  // The handlers of the rows and buttons.
  void OnSelectItem(RoomObject* ro);
  void OnRemoveItemFromGroup(RoomObject* ro, ObjectsToSelectMenuItem* item);
  void OnCloseItem() { Hide(); }
  void OnUnroupObjects();

 protected:
  void OnStart() override { Init(); }
  void OnDisable() override { onHideMenu.Invoke(); }

 private:
  void SetGroupButtons(bool active);
  bool inited_ = false;
  engine::tween::TweenPtr tween_;
};

}  // namespace DuduverudIzeriv

#pragma once
// ContextMenuManager: shows the context menu of the selected furniture. The ring picks its buttons
// from the flags (always, even when the list menu is the one shown); the manager turns the picked
// buttons into ContextMenuItem records (cached by name, so each action keeps one item), splits them
// between the moving menu and the fixed panel, and forwards show, hide and position requests to
// the current menu. The two switches persist in the settings store ("CirclePointerButtons",
// "StaticContextMenu") and are read on the first frame (OnStart). Scene singleton (Singleton
// creation step). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "editor/CircleButtons.h"
#include "editor/ContextMenuItem.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class CurvedLayoutGroup;
class Sprite;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class CirclePointer;
class ContextMenu;
class ContextMenuStatic;
class FurnitureController;
class IContextMenu;

class ContextMenuManager : public Singleton<ContextMenuManager> {
 public:
  engine::Handle<ContextMenu> contextMenu;
  engine::Handle<CirclePointer> circlePointer;
  bool useCirclePointer = true;
  engine::Handle<ContextMenuStatic> contextMenuStatic;
  engine::Handle<engine::ui::CurvedLayoutGroup> curvedLayout;
  bool replaceButtonsWithStaticContextMenu = true;
  bool useStaticContextMenu = true;
  // Actions offered only in the fixed panel, always there, and replacements of ring buttons.
  std::vector<std::shared_ptr<ContextMenuItem>> staticContextButtons;
  std::vector<std::shared_ptr<ContextMenuItem>> commonStaticContextButtons;
  std::vector<std::shared_ptr<ContextMenuItem>> replaceStaticContextButtons;
  std::vector<std::string> staticContextMenuButtonsFilter{"SelectComplexObjectButton", "SettingsButton",
                                                          "CustomMoveButton"};
  std::vector<std::string> notStaticContextMenuButtonsFilter{"DeleteButton", "ViewButton", "LightButton", "Group",
                                                             "Ungroup",      "ArButton",   "FlipX",       "FlipZ"};

  bool UserStaticContextMenu() const { return useStaticContextMenu; }
  bool UseCirclePointer() const { return useCirclePointer; }

  void ShowContextMenu(int circleButtons, FurnitureController* activeFurniture);
  void ShowContextMenu(CircleButtons flags, FurnitureController* fc) { ShowContextMenu(static_cast<int>(flags), fc); }
  void ShowCurrentContextMenu();
  bool IsShown() const;
  bool IsShownForFurniture(const FurnitureController* fc) const;
  void ForceHide();
  virtual void HideContextMenu();
  void SetPosition(const engine::Vector3& pos);
  void StopContextMenuTween();
  void SwitchContextMenuType(bool circleIcons);
  void SwitchStaticContextMenu(bool enabled);
  void HideStaticContextMenu();
  void SetStaticContextButtonCallback(const std::string& name, std::function<void()> callback);
  void SetCommonStaticButtonCallback(const std::string& name, std::function<void()> callback);
  void AddStaticContextButton(const std::string& name, bool onlyStaticContextMenu,
                              std::shared_ptr<engine::ui::Sprite> sprite, std::function<void()> action);
  static void AddContextButton(ContextMenuItem* item, std::vector<ContextMenuItem*>& list) { list.push_back(item); }
  static void SetAllContextMenuButtonsState(const std::vector<ContextMenuItem*>& list, ContextMenuItemState state);
  std::vector<ContextMenuItem*> FillContextMenu();
  void FilterStaticContextMenuButtons(const std::vector<ContextMenuItem*>& items) const;
  void FilterNotStaticContextMenuButtons(const std::vector<ContextMenuItem*>& items) const;
  void AddOnlyStaticButtons(int circleButtons, std::vector<ContextMenuItem*>& items) const;
  void AddCommonButtons(std::vector<ContextMenuItem*>& items) const;

  IContextMenu* CurrentContextMenu() const { return currentContextMenu_; }
  FurnitureController* ActiveFurniture() const { return activeFurniture_.Get(); }
  // The cached item of that name; null when none was built.
  ContextMenuItem* CachedItem(const std::string& name) const;

 protected:
  void OnStart() override;

 private:
  IContextMenu* currentContextMenu_ = nullptr;
  engine::Handle<engine::Component> currentMenuComponent_;  // the current menu's component, to see it still exists
  engine::Handle<FurnitureController> activeFurniture_;
  std::vector<std::shared_ptr<ContextMenuItem>> contextMenuItems_;
  IContextMenu* Current() const;
};

}  // namespace DuduverudIzeriv

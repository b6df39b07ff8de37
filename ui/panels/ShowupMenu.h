#pragma once
// The show-up main menu: a row of menu buttons (ShowupMenuButton, one per group of the
// ShowupMenuConfig, named by the group's title: "FileButton", "SettingsButton", "UpdateButton",
// "CommonButton", ...) whose click drops a panel of rows (ShowupMenu, ShowupMenuItem) under the
// button's anchor. A row usually fires the click event of an existing button, so the menu offers
// the same actions as the buttons it copies. ShowupMenuManager opens and closes the menus, keeps
// the notification marks (updates, news) and enables or disables rows. A press outside the open
// panel closes it when the button is released.
//
// The update group stands third in the configuration and the common group sixth.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
class Toggle;
}  // namespace engine::ui

namespace DuduverudIzeriv {

struct ShowupMenuConfigItem {
  std::string name;  // the caption
  std::string id;    // the key
  std::shared_ptr<engine::ui::Sprite> iconSprite;
  bool disabled = false;
  engine::Handle<engine::SceneObject> referenceButtonGO;   // when set and inactive, the row is left out
  engine::Handle<engine::ui::Button> referenceButton;      // when set, the row fires its click
  engine::Handle<engine::SceneObject> referenceNotification;  // the mark follows its active state
  engine::Color iconColor{0.5f, 0.5f, 0.5f, 1};
  bool splitLine = false;
  std::function<void(bool)> toggleCallback;
  std::function<bool()> toggleValue;
  bool haveNotification = false;
  std::shared_ptr<engine::ui::UIEvent<>> clickedEvent = std::make_shared<engine::ui::UIEvent<>>();

  bool Disabled() const;
  bool HaveNotification() const;
  // Fires the reference button's click event when there is one, else `clickedEvent`.
  void Click() const;
};

struct ShowupMenuConfigGroup {
  std::string title;  // the key; also the object name of its menu button
  std::string shortName;
  std::string description;
  std::shared_ptr<engine::ui::Sprite> iconSprite;
  bool projectName = false, orderNumber = false;
  std::vector<ShowupMenuConfigItem> items;
  bool HaveNotification() const;
};

class ShowupMenuConfig : public MonoSingleton<ShowupMenuConfig> {
 public:
  std::vector<ShowupMenuConfigGroup> showupMenus;

  ShowupMenuConfigGroup* GetShowupMenuConfig(const std::string& title);
  ShowupMenuConfigItem* GetShowupMenuConfigItem(const std::string& titleName, const std::string& buttonName);
  void SetActiveNotification(const std::string& titleName, const std::string& buttonName, bool active);
  void DisableButton(const std::string& titleName, const std::string& buttonName, bool disabled);
  ShowupMenuConfigGroup* UpdatePanelConfig() { return showupMenus.size() > 2 ? &showupMenus[2] : nullptr; }
  ShowupMenuConfigGroup* CommonPanelConfig() { return showupMenus.size() > 5 ? &showupMenus[5] : nullptr; }
};

// One row of the drop-down.
class ShowupMenuItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> titleText;
  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::SceneObject> notifyPoint, splitLine;
  engine::Handle<engine::ui::Toggle> toggle;
  std::string GroupTag;
  engine::ui::UIEvent<> onClick;  // hides the menu, unless the row is a switch

  void Init(const std::string& id, const std::string& name, const std::string& tag, const ShowupMenuConfigItem& item);
  void SetToggle(bool isOn, std::function<void(bool)> onToggle);
  void SetActiveNotifyPoint(bool active);
  void OnSwitchToggle();
  bool IsSwitch() const;

 private:
  std::function<void()> click_;
};

// The drop-down panel.
class ShowupMenu : public MonoSingleton<ShowupMenu> {
 public:
  engine::Handle<engine::Transform> container;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  float showupDuration = 0.5f;
  engine::Handle<engine::ui::RectTransform> contentRectTranform;  // optional
  engine::Handle<engine::ui::RectTransform> rectTranform;
  engine::Handle<engine::SceneObject> projectName, orderNumber;  // optional lines
  // Builds a row under the container; the panel's own plain row when not set.
  std::function<ShowupMenuItem*(engine::Transform& container)> itemFactory;

  void ShowItems(const ShowupMenuConfigGroup* group);
  void Show();
  void Hide();
  void HideOnlyPanel();
  void Reset(bool resetAlpha);
  bool IsShowen() const;
  void SetPosition(engine::Vector3 position, bool right);
  void UpdateItemNotification(const std::string& groupTitle, const std::string& itemName, bool haveNotification);
  void SetActiveProjectName(bool active);
  void SetActiveOrderNumber(bool active);
  void EnableItems(const std::string& tag);
  void DisableItems();
  ShowupMenuItem* CreateItem();
  void KillShowHideAnimation();
  const std::string& CurrentMenuGroupTitle() const { return currentMenuGroupTitle; }
  // The active rows, in order.
  std::vector<ShowupMenuItem*> ShownItems() const;
  // Closing by a press outside: one frame's check (the panel's own update).
  void CheckOutsideClick();

 protected:
  void OnUpdate() override { CheckOutsideClick(); }

 private:
  ShowupMenuItem* MakePlainItem(engine::Transform& parent);
  engine::tween::TweenPtr tween;
  std::string currentMenuGroupTitle;
  std::vector<engine::Handle<ShowupMenuItem>> items;
  bool needToHideNextFrame = false;
};

class ShowupMenuManager;

// Where a menu drops down: the bottom-left corner of its rectangle.
class ShowupMenuAnchor : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> rect;
  bool rightAnchorPosition = false;
  engine::Vector3 CalculatePosition() const;
};

class ShowupMenuButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> iconImage, selectedImage;
  engine::Handle<engine::SceneObject> notification;
  engine::Handle<ShowupMenuAnchor> showupMenuAnchor;
  engine::Handle<engine::ui::Text> title;
  engine::Color selectedColor{0.82f, 0.88f, 1, 1};
  engine::Color selectedImageNormalColor{0.95f, 0.95f, 0.95f, 1};
  bool highlighted = false;

  void InitButton(const std::string& name, const std::string& shortName, bool haveAlert);
  void SetActiveNotification(bool active);
  void SetHighlightSelected(bool selected);
  void ShowMenu();
  static void DehighlightCurrent();
  static ShowupMenuButton* Current() { return lastHighlighted.Get(); }

 private:
  static inline engine::Handle<ShowupMenuButton> lastHighlighted;
};

class ShowupMenuButtonsManager : public engine::Component {
 public:
  std::vector<engine::Handle<ShowupMenuButton>> buttons;
  ShowupMenuButton* Find(const std::string& name) const;
  void SetActiveButton(const std::string& name, bool active);
  void SetActiveUpdateButton(bool active) { SetActiveButton("UpdateButton", active); }
  void SetActiveButtonNotification(const std::string& name, bool active);
  void UpdateButtonNotification(const ShowupMenuConfigGroup& group);
};

class ShowupMenuManager : public MonoSingleton<ShowupMenuManager> {
 public:
  engine::Handle<ShowupMenuConfig> showupMenuConfig;
  engine::Handle<ShowupMenu> showupMenu;
  engine::Handle<ShowupMenuButtonsManager> showupMenuButtonsManager;
  std::string currentMenu;
  // The reduced graphics edition; null asks the quality manager.
  std::function<bool()> isLiteVersion;

  // Opens the group's menu at the position, or closes it when it is the open one.
  void ShowMenu(const std::string& showupMenuTitle, engine::Vector3 worldPosition, bool rightAnchorPosition);
  void ShowCatalogsNotification(bool isHasCatalogUpdates);
  void ShowBundlesNotification(bool isHasBundlesUpdate);
  void ShowPricesNotification(bool isHasPricesUpdate);
  void ShowTexturesUpdateNotification(bool isHasTexturesUpdate);
  void ShowBuildsNotification(bool isHasNewVersion);
  void ShowNewsNotification(bool isHasNews);
  void HideCatalogsNotification() { ShowCatalogsNotification(false); }
  void HideBundlesNotification() { ShowBundlesNotification(false); }
  void HideTexturesNotification() { ShowTexturesUpdateNotification(false); }
  void HideBuildsNotification() { ShowBuildsNotification(false); }
  void HidePricesNotification() { ShowPricesNotification(false); }
  void UpdateUpdateButton();
  void UpdateCommonButtonNotification();
  void EnableChangeCatalogButton();
  void EnableExportToGluButton();
  // The start-up rules (the first frame's work).
  void ApplyStartRules();

 protected:
  void OnStart() override { ApplyStartRules(); }

 private:
  void Notice(const std::string& group, const std::string& item, bool active);
};

}  // namespace DuduverudIzeriv

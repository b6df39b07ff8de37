#pragma once
// UIConfiguration: the switch between the screen's two layouts, picked by the application
// configuration's newUI flag. The new layout hides the quick buttons' settings button, puts the
// wall buttons in their column and the authorization and top menus on the toolbar, gives the
// project title, the order form's order number and the order panel's price their new-layout
// widgets and shows the new user profile panel; the old layout puts the old widgets back (but not
// the title's).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class ModesButtons;
class OrderForm;
class OrderPanel;
class QuickButtonsPanel;
class RightPanelTitle;
class ShowupMenu;
class TopPanelButtonsManager;
class TopPanelChangerSize;

class UIConfiguration : public engine::Component {
 public:
  static inline engine::Handle<UIConfiguration> inst;

  engine::Handle<RightPanelTitle> rightPanelTitle;
  engine::Handle<ShowupMenu> showupMenu;
  engine::Handle<TopPanelButtonsManager> topPanelButtonsManager;
  engine::Handle<QuickButtonsPanel> quickButtonsPanel;
  engine::Handle<engine::ui::Text> nonEditableName;
  engine::Handle<engine::ui::InputField> editableName;
  engine::Handle<engine::ui::InputField> orderNumber, oldOrderNumber;
  engine::Handle<engine::ui::Text> priceText, oldPriceText;
  engine::Handle<OrderForm> orderForm;
  engine::Handle<OrderPanel> orderPanel;
  engine::Handle<engine::SceneObject> oldPricePanel;
  engine::Handle<ModesButtons> modesButtons;
  engine::Handle<engine::SceneObject> newUSerProfilePanel;
  engine::Handle<TopPanelChangerSize> topPanelChangerSize;
  bool newUIactivated = false;

  // Nothing happens when the new layout is already in force.
  void SetNewUIActive();
  // Always runs.
  void SetOldUIActive();
  void SetLayout(bool newUI) { newUI ? SetNewUIActive() : SetOldUIActive(); }

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv

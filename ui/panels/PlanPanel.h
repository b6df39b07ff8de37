#pragma once
// PlanPanel: the plan mode's panel of the right slot: the rooms count and total area of the
// selected floor, shortcuts to add windows and doors (the catalog "Двери и окна"), to edit the plan
// (the toolbar's 2D tab), and to load or unload the baked version of the open project. Views that
// are absent are skipped. Lifecycle: OnDisable (the toolbar toggle goes off without reporting).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/IPanel.h"

namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class BakedPlanLoader;
class CatalogGroupsFilter;
class CatalogMenuManager;
class PlanManager;
class ShowHideAnimation;
class TopPanelButtonsManager;

class PlanPanel : public engine::Component, public IPanel {
 public:
  static constexpr const char* kDoorsAndWindows = "Двери и окна";

  engine::Handle<engine::ui::Text> square;
  engine::Handle<engine::ui::Button> exelButton;
  engine::Handle<PlanManager> planManager;  // the plan's manager when not set
  engine::Handle<engine::ui::Toggle> toggleButton;
  engine::Handle<engine::ui::Button> loadBakedPlanButton, unloadBakedPlanButton;
  engine::Handle<engine::SceneObject> OrderPanel;
  engine::Handle<ShowHideAnimation> showHideAnimation;
  engine::Handle<CatalogGroupsFilter> panelObjectsGroups;
  engine::Handle<BakedPlanLoader> bakedPlanLoader;          // the loader's instance when not set
  engine::Handle<TopPanelButtonsManager> topPanelButtonsManager;  // the toolbar's when not set
  engine::Handle<CatalogMenuManager> catalogMenuManager;          // the catalog browser's when not set

  virtual void ShowMenu();
  virtual void ShowObjectsList();
  void SetDescription();
  void SetSquare(float value);
  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override { return "PlanPanel"; }
  engine::ui::RectTransform* GetRectTransform() override { return PanelRect(*this); }
  void CheckLoadBakedPlanButton();
  void OnLoadBakedPlan();
  void OnUnloadBakedPlan();
  void OnEditPlan();
  void OnAddWindow();
  void OnAddDoor();
  // The start scene's panel: a canvas of its own at the right edge with the summary, the
  // window, door and plan-editing buttons and the two baked-plan buttons; hidden until shown.
  static PlanPanel& Build();
  // The summary's text for `rooms` rooms of `area` square metres.
  static std::string Summary(int rooms, float area);

 protected:
  void OnDisable() override;

 private:
  PlanManager* Plan() const;
  BakedPlanLoader* Loader() const;
};

}  // namespace DuduverudIzeriv

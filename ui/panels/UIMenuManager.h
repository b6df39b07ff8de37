#pragma once
// UIMenuManager: hides every menu panel at once and brings them back as they were (the render and
// panorama views use it). Uses the MonoSingleton creation step.

#include <map>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class UIMenuManager : public MonoSingleton<UIMenuManager> {
 public:
  engine::Handle<engine::SceneObject> topMenuPanel, rightMenuPanel, bottomMenuPanel, rightPanel, leftPanel,
      rightQuickPanel, planUIManager, projectsWindow;
  // The active state each panel had when it was hidden.
  std::map<const engine::SceneObject*, bool> panelsState;
  // The main screen's canvases of buttons and panels (the toolbar's buttons, the catalog, the
  // estimate, the prices, the plan's modes, the account, the views): hiding all stops drawing each
  // and taking the pointer on it, and showing all brings each back as it was; the components on
  // them keep running. Found by name when first hidden.
  std::vector<std::string> menuCanvasNames = {"AccountCanvas",     "CatalogCanvas", "EstimateButtonsCanvas",
                                              "EstimateCanvas",    "PlanCanvas",    "PricesCanvas",
                                              "ScreenFrameCanvas", "TexturesCanvas", "ViewsCanvas"};

  engine::SceneObject* TopMenuPanel() const { return topMenuPanel.Get(); }
  engine::SceneObject* RightMenuPanel() const { return rightMenuPanel.Get(); }
  engine::SceneObject* BottomMenuPanel() const { return bottomMenuPanel.Get(); }
  engine::SceneObject* RightPanel() const { return rightPanel.Get(); }
  engine::SceneObject* LeftPanel() const { return leftPanel.Get(); }
  engine::SceneObject* RightQuickPanel() const { return rightQuickPanel.Get(); }

  void SetActiveAll(bool active);
  void SetActiveAllWithBottomPanel(bool active);
  void SetActiveForMenu(bool active);
  void SetActiveForPanels(bool active);
  void TestEnableAll() { SetActiveAll(true); }
  void TestDisableAll() { SetActiveAll(false); }

 private:
  void Store(engine::Handle<engine::SceneObject>& panel);
  void Restore(engine::Handle<engine::SceneObject>& panel);
  void SetCanvasesShown(bool shown);

  // The canvases hidden by the last hide, with whether each was drawn before it.
  std::vector<std::pair<engine::Handle<engine::SceneObject>, bool>> hiddenCanvases_;
};

}  // namespace DuduverudIzeriv

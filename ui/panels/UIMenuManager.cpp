#include "ui/panels/UIMenuManager.h"

namespace DuduverudIzeriv {

namespace {

void Set(engine::Handle<engine::SceneObject>& panel, bool active) {
  if (panel.Exists()) panel->SetActive(active);
}

}  // namespace

void UIMenuManager::Store(engine::Handle<engine::SceneObject>& panel) {
  if (!panel.Exists()) return;
  panelsState[panel.Get()] = panel->ActiveSelf();
  panel->SetActive(false);
}

void UIMenuManager::Restore(engine::Handle<engine::SceneObject>& panel) {
  if (!panel.Exists()) return;
  const auto it = panelsState.find(panel.Get());
  panel->SetActive(it == panelsState.end() ? true : it->second);
}

void UIMenuManager::SetActiveAll(bool active) {
  Set(topMenuPanel, active);
  Set(rightMenuPanel, active);
  Set(rightPanel, active);
  engine::Handle<engine::SceneObject>* cached[] = {&rightQuickPanel, &bottomMenuPanel, &leftPanel, &projectsWindow,
                                                   &planUIManager};
  for (auto* panel : cached) active ? Restore(*panel) : Store(*panel);
}

void UIMenuManager::SetActiveAllWithBottomPanel(bool active) {
  SetActiveAll(active);
  Restore(bottomMenuPanel);
}

void UIMenuManager::SetActiveForMenu(bool active) {
  Set(topMenuPanel, active);
  Set(rightMenuPanel, active);
  Set(bottomMenuPanel, active);
}

void UIMenuManager::SetActiveForPanels(bool active) {
  Set(rightPanel, active);
  Set(leftPanel, active);
}

}  // namespace DuduverudIzeriv

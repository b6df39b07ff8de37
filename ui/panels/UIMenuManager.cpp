/*
 * Hides the menu panels and canvases together and brings them back. SetActiveAll puts three panels
 * straight into the asked state, while the other five go through Store and Restore, which keep
 * each one's former state in panelsState. Canvases are disabled rather than deactivated, and their
 * former enabled flags wait in hiddenCanvases_ until the next show.
 */
#include "ui/panels/UIMenuManager.h"

#include "engine/ui/Canvas.h"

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
  // A panel without a stored state is shown, so a show that comes before the first hide turns it
  // on.
  const auto it = panelsState.find(panel.Get());
  panel->SetActive(it == panelsState.end() ? true : it->second);
}

void UIMenuManager::SetCanvasesShown(bool shown) {
  if (!shown) {
    if (!hiddenCanvases_.empty()) return;  // already hidden: the first hide keeps what was shown
    for (const std::string& name : menuCanvasNames) {
      engine::SceneObject* object = engine::SceneObject::Find(name);
      engine::ui::Canvas* canvas = object ? object->GetComponent<engine::ui::Canvas>() : nullptr;
      if (!canvas) continue;
      hiddenCanvases_.emplace_back(object, canvas->IsEnabled());
      canvas->SetEnabled(false);
    }
    return;
  }
  for (auto& [object, wasShown] : hiddenCanvases_)
    if (object.Exists())
      if (engine::ui::Canvas* canvas = object->GetComponent<engine::ui::Canvas>()) canvas->SetEnabled(wasShown);
  hiddenCanvases_.clear();
}

void UIMenuManager::SetActiveAll(bool active) {
  SetCanvasesShown(active);
  Set(topMenuPanel, active);
  Set(rightMenuPanel, active);
  Set(rightPanel, active);
  engine::Handle<engine::SceneObject>* cached[] = {&rightQuickPanel, &bottomMenuPanel, &leftPanel, &projectsWindow,
                                                   &planUIManager};
  for (auto* panel : cached) active ? Restore(*panel) : Store(*panel);
}

void UIMenuManager::SetActiveAllWithBottomPanel(bool active) {
  SetActiveAll(active);
  // On a hide, SetActiveAll has just stored this panel's state, so restoring it here undoes the
  // hide for this panel alone: active before, it reappears; inactive before, it stays off.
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

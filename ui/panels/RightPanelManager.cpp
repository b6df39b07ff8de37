/*
 * Swaps panels in one slot by hiding the old panel before the new one is shown. Hiding keeps the
 * reference, so ShowHide can bring the same panel back.
 */
#include "ui/panels/RightPanelManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void RightPanelManager::SetCurrentPanel(IPanel* panel) {
  IPanel* current = currentPanel.Get();
  if (current && current != panel) current->Hide();
  // Taken before the new panel is set, or the way back would be lost. A null panel empties the
  // slot but still leaves the old one as previous.
  previousPanel = currentPanel;
  currentPanel.Set(panel);
}

void RightPanelManager::ShowCurrentPanel(IPanel* panel) {
  SetCurrentPanel(panel);
  if (panel) panel->Show();
  if (ArrowAnimation* a = arrow.Get()) a->Show();
}

void RightPanelManager::ShowPreviousPanel() {
  if (IPanel* current = currentPanel.Get()) current->Hide();
  // `previousPanel` stays as it is, so a second call shows the same panel again.
  currentPanel = previousPanel;
  if (IPanel* previous = currentPanel.Get()) previous->Show();
}

void RightPanelManager::HideCurrentPanel(IPanel* panel) {
  if (IPanel* current = currentPanel.Get(); current && current == panel) current->Hide();
}

void RightPanelManager::HideCurrentPanel() {
  if (IPanel* current = currentPanel.Get()) current->Hide();
}

void RightPanelManager::ShowHide() {
  if (IPanel* current = currentPanel.Get()) current->ShowHide();
}

bool RightPanelManager::IsCurrentPanelActive() const {
  IPanel* current = currentPanel.Get();
  if (!current) return false;
  engine::ui::RectTransform* rect = current->GetRectTransform();
  return rect && rect->GetSceneObject().ActiveSelf();
}

}  // namespace DuduverudIzeriv

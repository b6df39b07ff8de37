/*
 * Remembers the active state of panels while hiding them, and later sets each one back to that
 * state.
 */
#include "core/app/PanelsPutAside.h"

#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/QuickButtonsPanel.h"

namespace DuduverudIzeriv {

bool PanelsPutAside::Holds(const engine::SceneObject* panel) const {
  // Needed because a destroyed panel's entry also yields null, so a null argument would otherwise
  // match it.
  if (!panel) return false;
  for (const Kept& kept : kept_)
    if (kept.object.Get() == panel) return true;
  return false;
}

void PanelsPutAside::PutAside(const std::vector<engine::SceneObject*>& panels) {
  for (engine::SceneObject* panel : panels) {
    if (!panel) continue;
    if (!Holds(panel)) kept_.push_back({engine::Handle<engine::SceneObject>(panel), panel->ActiveSelf()});
    panel->SetActive(false);
  }
}

void PanelsPutAside::Restore() {
  std::vector<Kept> kept;
  // The list is emptied before any panel is switched, so a PutAside triggered by a panel coming
  // back starts a new set.
  kept.swap(kept_);
  for (const Kept& panel : kept)
    if (engine::SceneObject* object = panel.object.Get()) object->SetActive(panel.wasActive);
}

std::vector<engine::SceneObject*> RoomViewPanels() {
  std::vector<engine::SceneObject*> panels;
  if (CameraBottomPanel* camera = CameraBottomPanel::inst()) panels.push_back(&camera->GetSceneObject());
  if (QuickButtonsPanel* quick = QuickButtonsPanel::Instance()) panels.push_back(&quick->GetSceneObject());
  return panels;
}

}  // namespace DuduverudIzeriv

/*
 * Moves an element left once when a panel appears at the right edge and back once when none is
 * left. `showed` remembers which of the two places it stands in, so the step run every frame
 * touches the position only on a change.
 */
#include "ui/panels/OffsetFromRightPanel.h"

#include "engine/scene/SceneObject.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/panels/RightPanelManager.h"

namespace DuduverudIzeriv {

void OffsetFromRightPanel::UpdateOffset() {
  if (!rect.Exists()) rect = engine::ui::RectTransform::Of(GetSceneObject());
  engine::ui::RectTransform* own = rect.Get();
  if (!own) return;
  // The panels of the right edge come through two slots: the editor's and the settings' and
  // textures' one; either's shown panel counts.
  RightPanelManager* slot = RightPanelManager::inst();
  const engine::ui::RectTransform* shown = nullptr;
  if (slot && slot->IsCurrentPanelActive())
    if (IPanel* current = slot->currentPanel.Get()) shown = current->GetRectTransform();
  if (!shown)
    if (engine::SceneObject* other = TexturesRightSlot::CurrentShown()) shown = engine::ui::RectTransform::Of(*other);
  const bool active = shown != nullptr;
  const engine::Vector2 at = own->GetAnchoredPosition();
  if (active && !showed) {
    const float width = rightPanelRect.Exists() ? rightPanelRect->GetRect().width : shown->GetRect().width;
    // With a panel 300 wide and the default offset {4, 0}, x becomes -304. The way back sets x to
    // 0 and undoes only the y shift, so the element has to rest at x 0.
    own->SetAnchoredPosition({-width - offset.x, at.y - offset.y});
    showed = true;
  } else if (!active && showed) {
    own->SetAnchoredPosition({0, at.y + offset.y});
    showed = false;
  }
}

}  // namespace DuduverudIzeriv

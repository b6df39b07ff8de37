#include "ui/panels/OffsetFromRightPanel.h"

#include "engine/scene/SceneObject.h"
#include "ui/panels/RightPanelManager.h"

namespace DuduverudIzeriv {

void OffsetFromRightPanel::UpdateOffset() {
  if (!rect.Exists()) rect = engine::ui::RectTransform::Of(GetSceneObject());
  engine::ui::RectTransform* own = rect.Get();
  if (!own) return;
  RightPanelManager* slot = RightPanelManager::inst();
  const bool active = slot && slot->IsCurrentPanelActive();
  const engine::Vector2 at = own->GetAnchoredPosition();
  if (active && !showed) {
    const float width = rightPanelRect.Exists() ? rightPanelRect->GetRect().width : 0.0f;
    own->SetAnchoredPosition({-width - offset.x, at.y - offset.y});
    showed = true;
  } else if (!active && showed) {
    own->SetAnchoredPosition({0, at.y + offset.y});
    showed = false;
  }
}

}  // namespace DuduverudIzeriv

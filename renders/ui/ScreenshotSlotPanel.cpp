/*
 * Places the screenshot panel in the right slot whenever its object becomes active, however that
 * happens; Show, Hide and ShowHide merely switch the object.
 */
#include "renders/ui/ScreenshotSlotPanel.h"

#include "materials/textures/TexturesPanelController.h"
#include "ui/panels/RightPanelManager.h"

namespace DuduverudIzeriv {

void ScreenshotSlotPanel::OnEnable() {
  // The materials' panels (lighting, textures) keep their own record of the slot's panel.
  if (!TexturesRightSlot::IsCurrentPanel(GetSceneObject())) TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  // Both records are asked first, so one that already names this panel is not told again.
  RightPanelManager* slot = RightPanelManager::inst();
  if (slot && !slot->IsCurrentPanel(this)) slot->SetCurrentPanel(this);
}

void ScreenshotSlotPanel::Show() { GetSceneObject().SetActive(true); }

void ScreenshotSlotPanel::Hide() { GetSceneObject().SetActive(false); }

void ScreenshotSlotPanel::ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }

engine::ui::RectTransform* ScreenshotSlotPanel::GetRectTransform() { return PanelRect(*this); }

}  // namespace DuduverudIzeriv

/*
 * Puts the alternatives panel and the additional parts panel behind the right slot's IPanel
 * interface. Bind hands a panel callbacks that send its show and back requests to
 * RightPanelManager with the slot object as the current panel, while the slot's Show, Hide and
 * ShowHide forward to the bound panel. With no RightPanelManager the callbacks show and hide the
 * panel directly.
 */
#include "core/app/AlternativesPanelSlot.h"

#include "engine/scene/SceneObject.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/RightPanelManager.h"

namespace DuduverudIzeriv {

void AlternativesPanelSlot::Bind(AlternativesPanel& alternatives) {
  panel = &alternatives;
  const engine::Handle<AlternativesPanelSlot> self(this);
  // The manager is looked up at each call, so Bind may run before it exists. The handle, unlike a
  // raw this, tells the callback when the slot has been destroyed.
  alternatives.showInRightSlot = [self](AlternativesPanel& shown) {
    RightPanelManager* slot = RightPanelManager::inst();
    if (self.Exists() && slot)
      slot->ShowCurrentPanel(self.Get());
    else
      shown.Show();
  };
  alternatives.showPreviousPanel = [self] {
    if (RightPanelManager* slot = RightPanelManager::inst())
      slot->ShowPreviousPanel();
    else if (self.Exists())
      self->Hide();
  };
  alternatives.reopenSettings = [] {
    if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->ReopenMenu();
  };
}

void AlternativesPanelSlot::Show() {
  if (panel.Exists()) panel->Show();
}

void AlternativesPanelSlot::Hide() {
  if (panel.Exists()) panel->Hide();
}

void AlternativesPanelSlot::ShowHide() {
  if (panel.Exists()) panel->ShowHide();
}

engine::ui::RectTransform* AlternativesPanelSlot::GetRectTransform() {
  // Null once the panel is gone, so a caller has to check the result.
  return panel.Exists() ? panel->GetRectTransform() : nullptr;
}

void AdditionalPartsPanelSlot::Bind(AdditionalPartsPanel& parts) {
  panel = &parts;
  const engine::Handle<AdditionalPartsPanelSlot> self(this);
  // Both callbacks of this panel are static members: one binding serves the whole class, and a
  // later Bind replaces it.
  AdditionalPartsPanel::showInRightSlot = [self](AdditionalPartsPanel& shown) {
    RightPanelManager* slot = RightPanelManager::inst();
    if (self.Exists() && slot)
      slot->ShowCurrentPanel(self.Get());
    else
      shown.Show();
  };
  AdditionalPartsPanel::showPreviousPanel = [self] {
    if (RightPanelManager* slot = RightPanelManager::inst())
      slot->ShowPreviousPanel();
    else if (self.Exists())
      self->Hide();
  };
}

void AdditionalPartsPanelSlot::Show() {
  if (panel.Exists()) panel->Show();
}

void AdditionalPartsPanelSlot::Hide() {
  if (panel.Exists()) panel->Hide();
}

void AdditionalPartsPanelSlot::ShowHide() {
  if (panel.Exists()) panel->ShowHide();
}

engine::ui::RectTransform* AdditionalPartsPanelSlot::GetRectTransform() {
  return panel.Exists() ? panel->GetRectTransform() : nullptr;
}

}  // namespace DuduverudIzeriv

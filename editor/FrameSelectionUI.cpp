/*
 * Turns the frame tool's buttons off through one method, reached either from the editor's
 * frame-selection event or from a per-frame poll of the right mouse button.
 */
#include "editor/FrameSelectionUI.h"

#include "ui/toolkit/CustomInput.h"
#include "editor/RoomTestGUI.h"

namespace DuduverudIzeriv {

void FrameSelectionUI::OnStart() {
  if (RoomTestGUI* editor = RoomTestGUI::inst()) {
    // The callback holds a handle, so an event raised after this component is gone does nothing.
    frameSubscription_ = editor->onSelectObjectsByFrame.Subscribe([self = engine::Handle<FrameSelectionUI>(this)] {
      if (FrameSelectionUI* ui = self.Get()) ui->SwitchOffFrameButton();
    });
  }
}

void FrameSelectionUI::OnDestroy() { frameSubscription_ = {}; }

void FrameSelectionUI::SwitchOffFrameButton() {
  if (ToggleButton* button = frameButton.Get()) button->SetIsOn(false);
  if (StateButton* state = stateButton.Get()) state->SetState(0, true, false);
}

void FrameSelectionUI::OnUpdate() {
  ToggleButton* button = frameButton.Get();
  if (button && button->IsOn() && CustomInput::GetMouseButtonUp(1)) SwitchOffFrameButton();
}

}  // namespace DuduverudIzeriv

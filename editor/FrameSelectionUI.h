#pragma once
// FrameSelectionUI: the switch of the frame (rubber-band) selection tool; a right mouse button
// release or a finished or reset frame selection switches it off.
// Lifecycle: OnStart (subscribes to the editor), OnUpdate, OnDestroy.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

class FrameSelectionUI : public engine::Component {
 public:
  engine::Handle<ToggleButton> frameButton;
  engine::Handle<StateButton> stateButton;  // optional

  void SwitchOffFrameButton();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Subscription frameSubscription_;
};

}  // namespace DuduverudIzeriv

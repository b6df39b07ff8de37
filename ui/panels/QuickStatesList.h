#pragma once
// The list of a quick-bar state button's states, opened by a right click on the button: one tab
// per state, standing just above the button; a tab's click makes its state current (its action
// runs). StateTabClick: the pointer click of such a tab selects it.
// Lifecycle: StatesListToFront OnEnable.
#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"
#include "ui/toolkit/StateButton.h"

namespace DuduverudIzeriv {

class StateTabClick : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  void OnPointerClick(engine::ui::PointerEventData& data) override;
};

// The list comes to the front of its screen when it opens (its row with it), over the panels
// that stand above the row.
class StatesListToFront : public engine::Component {
 protected:
  void OnEnable() override;
};

// Builds the button's list beside it (in its parent) and hands it to the button.
StateButtonsPanel& AttachStatesList(StateButton& button);

}  // namespace DuduverudIzeriv

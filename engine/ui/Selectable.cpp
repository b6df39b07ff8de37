/*
 * Works out a control's selection state on demand from three flags, set by pointer and selection
 * events, and the interactable check. The flags are recorded even while the control is not
 * interactable; GetCurrentSelectionState tests that first, so they stay masked until it is.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && EvaluateGroups(GetSceneObject()).interactable;
}

SelectionState Selectable::GetCurrentSelectionState() const {
  // The order of the tests is the priority: a pressed control that is also selected and hovered
  // reports Pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(&GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button == InputButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button == InputButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

// Cleared so that a control enabled again does not start out pressed, hovered or selected.
void Selectable::OnDisable() { pointerInside_ = pointerDown_ = hasSelection_ = false; }

void Selectable::OnCloned(const CloneMap& map) { targetGraphic = map.Remap(targetGraphic); }

}  // namespace engine::ui

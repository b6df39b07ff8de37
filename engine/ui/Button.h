#pragma once
// Button: raises onClick when clicked with the left pointer while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& data) override {
    if (data.button == InputButton::Left && IsInteractable()) onClick.Invoke();
  }
};

}  // namespace engine::ui

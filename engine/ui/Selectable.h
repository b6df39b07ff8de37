#pragma once
// Selectable: the base of interactive controls — interactable flag (with canvas groups), the
// pointer-inside / pressed / selected state, and the colours of each state.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable, active and enabled, and every canvas group above lets it interact.
  bool IsInteractable() const;
  Handle<Graphic> targetGraphic;
  ColorBlock colors;
  SelectionState GetCurrentSelectionState() const;
  // Makes this the event system's selected element.
  void Select();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override { hasSelection_ = true; }
  void OnDeselect() override { hasSelection_ = false; }

 protected:
  void OnDisable() override;
  // A copy's target graphic is the copy's own when it was inside the copied tree.
  void OnCloned(const CloneMap& map) override;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false, pointerDown_ = false, hasSelection_ = false;
};

}  // namespace engine::ui

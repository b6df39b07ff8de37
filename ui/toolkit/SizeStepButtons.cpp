/*
 * Builds a minus and a plus button as children of a size field's input and hands them to the
 * SizeValueInput. StepButton makes one button: its look, the Button that takes the press, and the
 * AddValueToInput that changes the number. Step and range are not set here, because
 * SizeValueInput::SyncStepAdders writes them into the adders. The pair has to be in place before
 * the size field's OnStart, where BindStepButtons attaches its listeners.
 */
#include "ui/toolkit/SizeStepButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/AddValueToInput.h"
#include "ui/toolkit/PlusMinusButtonConfiguration.h"

namespace DuduverudIzeriv {
namespace {

engine::ui::Button& StepButton(engine::SceneObject& field, bool minus, float side, const engine::Color& background) {
  engine::SceneObject& object = engine::ui::CreateUIObject(minus ? "Remove" : "Add", &field.GetTransform());
  auto* look = object.AddComponent<PlusMinusButtonConfiguration>();
  look->buttonSize = {side, side};
  look->bigSizeSignIcon = false;
  // Half the button's side is the length of both strokes: a side of 30 gives a 15 by 2 bar,
  // crossed for the plus by a 2 by 15 upright.
  const float stroke = side * 0.5f;
  look->minusSize = {stroke, 2};
  look->plusSize = {stroke, 2};
  look->backgroundColor = background;
  look->iconColor = engine::Color(0.35f, 0.37f, 0.42f, 1);
  // A small gap between the buttons and the field.
  look->minusAnchorPosition = {-2, 0};
  look->plusAnchorPosition = {2, 0};
  look->SetButton(minus);
  // The plus sign's upright stroke, over the bar the look made.
  if (!minus)
    if (engine::ui::Image* sign = look->Sign()) {
      engine::SceneObject& upright = engine::ui::CreateUIObject("Upright", &sign->GetSceneObject().GetTransform());
      auto* image = upright.AddComponent<engine::ui::Image>();
      image->SetColor(look->iconColor);
      // The stroke is decoration and takes no pointer hits itself.
      image->SetRaycastTarget(false);
      auto* rect = engine::ui::RectTransform::Of(upright);
      rect->SetAnchorMin({0.5f, 0.5f});
      rect->SetAnchorMax({0.5f, 0.5f});
      rect->SetPivot({0.5f, 0.5f});
      rect->SetSizeDelta({2, stroke});
      rect->SetAnchoredPosition({0, 0});
    }
  auto& button = *object.AddComponent<engine::ui::Button>();
  // The press adds the step to the field's number (the size field sets the step in its unit).
  auto* adder = object.AddComponent<AddValueToInput>();
  // SyncStepAdders later sets this target again from the size field's own input handle.
  adder->targetInput = field.GetComponent<engine::ui::InputField>();
  return button;
}

}  // namespace

void AddStepButtons(SizeValueInput& size, float side, const engine::Color& background) {
  engine::ui::InputField* field = size.input.Get();
  // A size field without an input gets no buttons, and its button handles keep their values.
  if (!field) return;
  engine::ui::Button& remove = StepButton(field->GetSceneObject(), true, side, background);
  engine::ui::Button& add = StepButton(field->GetSceneObject(), false, side, background);
  size.removeButton = &remove;
  size.addButton = &add;
}

}  // namespace DuduverudIzeriv

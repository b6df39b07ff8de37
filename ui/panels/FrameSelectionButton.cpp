/*
 * Builds a toggle from a labelled button, forwards its state to a static flag of
 * RoomObjectsPositioningController, and hands the toggle to a FrameSelectionUI that it adds to the
 * same panel.
 */
#include "ui/panels/FrameSelectionButton.h"

#include "editor/RoomObjectsPositioningController.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

FrameSelectionUI& AttachFrameSelectionButton(engine::SceneObject& panel, engine::Vector2 at) {
  engine::SceneObject& button = CreateLabelledButton(panel, "Выделить рамкой", at, {0, 0});
  button.SetName("FrameSelectionButton");
  auto* rect = engine::ui::RectTransform::Of(button);
  // With the pivot in the lower left corner, the size set below grows up and to the right, so the
  // button's corner stays at the given point.
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({150, 28});
  auto* toggle = button.AddComponent<ToggleButton>();
  toggle->target = button.GetComponent<engine::ui::Image>();
  toggle->enabledColor = engine::Color(0.55f, 0.75f, 1.0f, 1);
  toggle->disabledColor = engine::Color(1, 1, 1, 1);
  toggle->sendEventAtStart = false;
  toggle->ignoreGroup = true;
  // The flag is static, so the listener captures nothing and holds no pointer that could outlive
  // its object.
  toggle->toggleEvent.AddListener([](bool on) { RoomObjectsPositioningController::multiSelectionMode = on; });
  auto* frame = panel.AddComponent<FrameSelectionUI>();
  frame->frameButton = toggle;
  return *frame;
}

}  // namespace DuduverudIzeriv

#pragma once
// The editor panels of the start scene: the right panel slot with the side panel of the selected
// object (DescriptionMenu) and the bottom panel slot with the wall, room-name, substrate and
// transform panels; and the wiring that lets the plan editor fill them (the wall panel of a wall
// selected in 2D, the room name of a selected room).

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class DescriptionMenu;

class TemplateSelection;

// The bottom slot's place, in canvas units from the bottom edge: it stands above the view's own
// buttons at the bottom middle, and the selection's fixed panel stands above it.
inline constexpr float kBottomSlotBottom = 56;
inline constexpr float kBottomSlotHeight = 150;
inline constexpr float kBottomSlotTop = kBottomSlotBottom + kBottomSlotHeight;

// Builds the slots and panels on the canvas object; the side panel is returned.
DescriptionMenu& BuildEditorPanels(engine::SceneObject& canvasObject, engine::SceneObject& managers);
// The popup of room templates for a new plan with the new room's settings beside it, on a canvas
// of its own; hidden until shown.
TemplateSelection& BuildTemplateSelection();
// The plan editor's hooks: a selected wall gets the wall panel, a selected room the name panel.
void BindPlanEditorPanels();

}  // namespace DuduverudIzeriv

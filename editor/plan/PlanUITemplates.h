#pragma once
// The plan editor's plain look: templates of the node, wall, room and window handles and of the
// shared widgets, and the editor object itself on a canvas. Scenes that bring their own templates
// set them on the manager instead.

namespace engine {
class SceneObject;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace DuduverudIzeriv {

class PlanManager;
class PlanUIManager;

// Inactive templates under `parent`, set on the manager.
void BuildPlanUITemplates(PlanUIManager& manager, engine::SceneObject& parent);
// The editor object "PlanUI" stretched over the canvas, with the plain templates; it starts
// hidden (the plan manager shows it in the 2D view) unless `active`.
PlanUIManager* CreatePlanUI(engine::ui::Canvas& canvas, PlanManager* plan, bool active);

}  // namespace DuduverudIzeriv

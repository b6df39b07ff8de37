#pragma once
// The plan-attributes menus of the start scene: the projects window's attribute filter (a panel
// over its lists with "Применить", "Сбросить" and "Закрыть") and the open plan's attributes panel
// ("Атрибуты проекта", its own canvas, shown from the file menu). Each menu lays its attribute
// blocks out as columns, a title over one check box row per value.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class PlanAttributesController;
class PlanAttributesFilter;
class PlanAttributesMenu;

// A menu filling `area`; the block and row templates are kept inactive under `holder`.
PlanAttributesMenu& BuildPlanAttributesMenu(engine::SceneObject& menuObject, engine::SceneObject& area,
                                            engine::SceneObject& holder);

// The filter panel inside the projects window (hidden until its button shows it).
PlanAttributesFilter& BuildPlanAttributesFilter(engine::SceneObject& window, engine::SceneObject& holder);

// The plan's attributes panel, hidden; showing it rebuilds the menu from the plan.
PlanAttributesController& BuildPlanAttributesPanel(engine::SceneObject& managers);

}  // namespace DuduverudIzeriv

#pragma once
// The panel of the plan's floors in the 2D plan, near the view's right edge, under the camera menu
// and left of the selection's side panel: «Этажи» over the
// list of floors (`PlanFloorsUI`, the top floor first, the selected one marked; a press on an
// entry selects its floor), «Добавить этаж» (a copy of the top floor's walls, then selected),
// «Удалить этаж» (the selected floor; the only floor stays) and «Все этажи» (every floor below
// the selected one shown).

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class PlanFloorsUI;
class PlanManager;

PlanFloorsUI& BuildPlanFloorsPanel(engine::SceneObject& canvasObject, PlanManager* plan);

}  // namespace DuduverudIzeriv

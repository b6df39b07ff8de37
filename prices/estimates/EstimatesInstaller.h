#pragma once
// Estimates in the start scene: on the canvas "EstimateCanvas" the estimate window
// (Plan::EstimateForm with its furniture, repair, additional-parts and constructors tabs and the
// footer), the preset popup of the additional materials and works, and the room furniture list,
// each opened by a button in the top row, right of the textures button ("Смета", "Мебель"),
// until the editor's panels host them; the export buttons' manager (EstimateManager), the
// additional materials and works (EstimateCustom) and the repair rules (RoomRepairEstimator).

#include "core/base/StartScene.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class CustomMaterialsAndWorksSelection;
class EstimateRepairView;

void InstallEstimates(StartScene& scene);

// The repair tab's view on `tab`, its block and line templates under `templates` (inactive).
EstimateRepairView& CreateRepairTab(engine::SceneObject& tab, engine::SceneObject& templates);
// The preset popup, hidden, on `canvas`.
CustomMaterialsAndWorksSelection& CreateSelectionPopup(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv

#pragma once
// Estimates in the start scene: on the canvas "EstimateCanvas" the estimate window
// (Plan::EstimateForm with its furniture, additional-parts and constructors tabs and the footer)
// and the room furniture list, each opened by a button in the top row, right of the textures button ("Смета",
// "Мебель"),
// until the editor's panels host them; the export buttons' manager (EstimateManager).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallEstimates(StartScene& scene);

}  // namespace DuduverudIzeriv

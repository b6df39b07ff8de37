#include "editor/plan/SubstrateSegmentUI.h"

#include "editor/plan/PlanUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace DuduverudIzeriv {

void SubstrateSegmentUI::Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager) {
  canvas_ = canvas;
  uiManager_ = manager;
}

void SubstrateSegmentUI::Show() { GetSceneObject().SetActive(true); }

void SubstrateSegmentUI::Hide() { GetSceneObject().SetActive(false); }

}  // namespace DuduverudIzeriv

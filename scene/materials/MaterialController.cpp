/*
 * Holds back the undo record of a material edit until no further edit has arrived for the grouping
 * time, then reports the last container once.
 */
#include "scene/materials/MaterialController.h"

namespace DuduverudIzeriv {

void MaterialController::ChangeMaterial(MaterialContainer* mc) {
  materialContainer = mc;
  StopTask(pending_);
  pending_ = StartTask(Delayed(engine::Handle<MaterialController>(this)));
}

void MaterialController::ChangeMaterial() {
  MaterialContainer* mc = materialContainer.Get();
  if (mc && recordChange) recordChange(mc);
}

engine::Task MaterialController::Delayed(engine::Handle<MaterialController> self) {
  co_await engine::WaitForSeconds(kGroupingSeconds);
  // The wait can outlast the controller, hence the handle.
  if (MaterialController* controller = self.Get()) controller->ChangeMaterial();
}

}  // namespace DuduverudIzeriv

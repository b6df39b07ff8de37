/*
 * Ties a sensor's model to its view: the controller owns the model, refers to the view by handle,
 * and when destroyed has the view's manager destroy the view.
 */
#include "smarthome/ui/SensorController.h"

#include "engine/core/Guid.h"
#include "smarthome/model/sensors/BaseSensor.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace DuduverudIzeriv {

SensorController::SensorController() : id_(engine::Guid::NewGuid().ToStringD()) {}

SensorController::~SensorController() = default;

// A copy gets its own new id, and neither the model nor the view is copied from the other
// controller.
SensorController::SensorController(const SensorController& other)
    : engine::Component(other), id_(engine::Guid::NewGuid().ToStringD()) {}

void SensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) { model_ = std::move(model); }

SensorView* SensorController::GetView() const { return dynamic_cast<SensorView*>(view_.Get()); }

void SensorController::SetView(SensorView* view) {
  view_ = view;
  // SetModel does not push this count to the view, so the model has to be set first.
  if (view && model_) view->SetParamsAmount(model_->GetSensorParamsAmount());
}

void SensorController::OnDestroy() {
  if (SensorView* view = GetView())
    if (SensorsViewManager* manager = view->GetManager()) manager->DestroySensorView(view);
}

void SensorParamController::OnDestroy() {
  if (RGBSensorView* v = view.Get())
    if (SensorsViewManager* manager = v->GetManager()) manager->DestroySensorView(v);
}

}  // namespace DuduverudIzeriv

#pragma once
// The least controllers a badge template carries until the placed-device behaviour lands: the
// device's controller keeps its own model copy, its badge and the object it is attached to; the
// parameter controller keeps the parameter, its badge and the device's controller. Neither
// reacts to the badge's events yet.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class IObjectToSensorListener;
class SensorView;
class RGBSensorView;
namespace SensorModel {
class BaseSensor;
class SensorParam;
}  // namespace SensorModel

class SensorController : public engine::Component {
 public:
  SensorController();
  ~SensorController() override;
  // A copy of a template starts without a model (a placed device owns its own copy).
  SensorController(const SensorController& other);

  // The controller's identity (a new GUID, "D" form); a device whose model has no guid takes it.
  // (Not GetId: that name is the engine object's id, which handles read.)
  const std::string& ControllerId() const { return id_; }
  SensorModel::BaseSensor* GetModel() const { return model_.get(); }
  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model);
  SensorView* GetView() const;
  void SetView(SensorView* view);
  engine::Handle<engine::SceneObject> attachedObject;
  // The furniture's object-to-sensor listeners, in the order added; not owned.
  std::vector<IObjectToSensorListener*> listeners;
  void AddListener(IObjectToSensorListener* listener) { listeners.push_back(listener); }

 protected:
  // Asks the manager to forget the badge before the object goes.
  void OnDestroy() override;

 private:
  std::string id_;
  std::unique_ptr<SensorModel::BaseSensor> model_;
  engine::Handle<engine::Component> view_;
};

class SensorParamController : public engine::Component {
 public:
  SensorModel::SensorParam* param = nullptr;  // owned by the root controller's model
  engine::Handle<RGBSensorView> view;
  engine::Handle<SensorController> rootController;

 protected:
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv

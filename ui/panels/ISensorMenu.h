#pragma once
// The smart-home sections of the side panel that the planner implements: ISensorMenu shows one
// placed device (its parameters, their listeners, the view switch and mode), or one parameter
// badge of a device on a listening object; IFurnitureSensorMenu is the section of a piece of
// furniture that a device can drive (add or remove its device, power, channel, the attached
// device). The side panel fills them for the furniture it describes and hides them otherwise.

namespace engine {
class Component;
}

namespace DuduverudIzeriv {

class FurnitureController;

class ISensorMenu {
 public:
  virtual ~ISensorMenu() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The device's own controller; else (when it is none) the parameter badge's controller.
  virtual void InitMenu(engine::Component* sensorController, engine::Component* sensorParamController) = 0;
};

class IFurnitureSensorMenu {
 public:
  virtual ~IFurnitureSensorMenu() = default;
  virtual void SetActiveAddSensorButton(FurnitureController* furniture) = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// Interfaces through which furniture components reach the higher subsystems: the price queue,
// the outline highlighter, the sensors registry and the smart-home
// activators. Each higher component hands itself through Provider<I> in its creation step; the
// furniture code does nothing where Provider<I>::Get() answers null.

#include <vector>

#include "engine/math/Vector3.h"
#include "smarthome/model/SensorRecords.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureController;

class IPriceCalculateQueue {
 public:
  virtual ~IPriceCalculateQueue() = default;
  // While true the queue takes no entries and callers price at once.
  virtual bool DisableAddToQueue() const = 0;
  // One entry per scene object; OnPriceUpdated() follows 0.5 s after the last addition.
  virtual void AddFurnitureToPriceQueue(FurnitureController* controller) = 0;
};

class IOutlineHighlighter {
 public:
  virtual ~IOutlineHighlighter() = default;
  // Outlines the objects as one group.
  virtual void HighlightGroup(const std::vector<engine::SceneObject*>& objects) = 0;
  virtual void RemoveHighlight(engine::SceneObject* object) = 0;
};

class IFurnitureSensors {
 public:
  virtual ~IFurnitureSensors() = default;
  // Destroys the object's own sensor and detaches (and, when it belongs to the object, destroys)
  // the sensor it listens to.
  virtual void RemoveSensorFromFurniture(FurnitureController& controller) = 0;
  // The record of the object's own sensor; false when it has none.
  virtual bool SerializeOwnSensor(FurnitureController& controller, SesnorSerializeData& data) {
    (void)controller, (void)data;
    return false;
  }
  // Restores a saved sensor onto the object.
  virtual void DeserializeSensor(const SesnorSerializeData& data, FurnitureController& controller) {
    (void)data, (void)controller;
  }
};

// A smart-home activator component that drives a piece of furniture.
class IFurnitureActivator {
 public:
  enum class Kind { Light, Device, Switch, Animation, Socket };
  virtual ~IFurnitureActivator() = default;
  virtual Kind ActivatorKind() const = 0;
  virtual void SetFurnitureController(FurnitureController* controller) = 0;
  // The smart-home channel the activator answers on; 0 when none.
  virtual int ChannelNumber() const { return 0; }
  virtual void ChannelNumber(int value) { (void)value; }
};

class IFurnitureActivatorFactory {
 public:
  virtual ~IFurnitureActivatorFactory() = default;
  // Adds a light activator to the object and returns it.
  virtual IFurnitureActivator* AddLightActivator(engine::SceneObject& object) = 0;
};

}  // namespace DuduverudIzeriv

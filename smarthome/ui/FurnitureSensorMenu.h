#pragma once
// FurnitureSensorMenu: the sensor section of the side panel of a piece of furniture that a device
// can drive (one carrying an activator): add a device that drives it (the alternatives panel
// offers the devices that suit its activator) or remove the one it has, the device and parameter
// it listens to (a press selects that device), its electrical power and its channel on a
// controller. Every change goes straight to the furniture and its activator. Main thread only.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "ui/panels/ISensorMenu.h"

namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
class InputField;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureController;
class IActivator;

class FurnitureSensorMenu : public engine::Component, public IFurnitureSensorMenu {
 public:
  static constexpr int kFirstChannel = -1, kLastChannel = 99;

  engine::Handle<engine::ui::Text> attachedSensorName;
  engine::Handle<engine::SceneObject> powerGO;
  engine::Handle<engine::ui::InputField> powerInput;
  engine::Handle<engine::SceneObject> channelGO;
  engine::Handle<engine::ui::Dropdown> channelDropdown;
  engine::Handle<engine::ui::InputField> channelInput;
  engine::Handle<engine::SceneObject> addSensorButton, removeSensorButton;
  engine::Handle<engine::ui::RectTransform> panel;

  void SetActiveAddSensorButton(FurnitureController* furniture) override;
  void OnPressAddSensorButton();
  void OnPressRemoveSensorButton();
  engine::Task ReopenMenu();
  void OnSelectChannel(int index);
  void OnInputPower(const std::string& text);
  void SelectSensor();
  void InitDropdownChannelInput(int channel, IActivator* activator);
  void FillChannels();
  void SetAttachedSensorName();
  void InitInputChannelNumber(int channel, IActivator* activator);
  FurnitureController* Shown() const;
  IActivator* CurrentActivator() const;

 protected:
  void OnDisable() override;

 private:
  engine::Handle<engine::Component> _currentFurnitureController;
  engine::Handle<engine::Component> _currentActivator;
};

// The section under `parent` (the side panel), hidden until a furniture with an activator shows.
FurnitureSensorMenu& BuildFurnitureSensorMenu(engine::SceneObject& parent);

// The first activator on the object or under it, or none.
IActivator* FirstActivator(engine::SceneObject& object);

}  // namespace DuduverudIzeriv

#pragma once
// The furniture activators: components on a lamp, an appliance, a socket, a wall switch or an
// opening cabinet through which a device drives that furniture and which describe the furniture
// to the planner (its kind, the device kinds that can drive it, its icon and colour, its channel
// on a controller). The five kinds share the contracts and differ only in what each operation
// does; an operation a kind does not support leaves the activator and its furniture unchanged.
// Each also answers the furniture's own activator interface. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureServices.h"
#include "furniture/animation/IAnimation.h"
#include "smarthome/model/sensors/SensorListeners.h"

namespace DuduverudIzeriv {

class FurnitureAnimation;
class FurnitureController;

// What the five kinds share: the listener's answers no kind changes, and the furniture's view of
// the activator. Every operation does nothing unless a kind says otherwise.
class ActivatorBase : public engine::Component,
                      public IActivator,
                      public IObjectToSensorListener,
                      public IFurnitureActivator {
 public:
  // IActivator
  void Activate() override {}
  void Deactivate() override {}
  void Switch() override {}
  void IncreaceValue(float) override {}
  void DecreaceValue(float) override {}
  void SetValue(float) override {}
  void SetController(FurnitureController* controller) override { _controller = controller; }
  std::string GetIconUrl() override { return {}; }
  void SetIconUrl(const std::string&) override {}
  engine::Color GetIconColor() override { return engine::Color(0, 0, 0, 0); }
  void SetIconColor(const engine::Color&) override {}
  std::int32_t GetChannelNumber() override { return _channelNumber; }
  void SetChannelNumber(std::int32_t channel) override { _channelNumber = channel; }

  // IObjectToSensorListener
  void OnValueChanged(float) override {}
  void OnParamChanged(SensorModel::SensorParam*) override {}
  void OnStateChanaged(bool) override {}
  void OnColorChanged(const engine::Color&) override {}
  void UpdateParam(const std::string&, SensorModel::SensorValueType, const SensorModel::SensorValue&,
                   const std::string&, const SensorModel::SensorValue&) override {}

  // ISensorListener: the catalog item's name and the furniture's identity, the object's name
  // without a furniture.
  std::string GetName() override;
  std::string GetId() override;
  engine::SceneObject* AssignedRoomObject() override { return &GetSceneObject(); }
  ListenerType GetListenerType() override { return ListenerType::RoomObject; }
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::nullopt; }
  void AddCondition(const std::string&, SensorModel::SensorPredicates, const std::string&, float, float) override {}
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }

  // IFurnitureActivator
  void SetFurnitureController(FurnitureController* controller) override { SetController(controller); }
  int ChannelNumber() const override { return _channelNumber; }
  void ChannelNumber(int value) override { SetChannelNumber(value); }

  FurnitureController* Controller() const { return _controller.Get(); }

 protected:
  explicit ActivatorBase(std::int32_t channel) : _channelNumber(channel) {}
  // "SmartHomeIcons/" and the tag of the controller's catalog item; `fallback` without one.
  std::string DeviceIconUrl(const std::string& fallback) const;

  engine::Handle<FurnitureController> _controller;
  std::int32_t _channelNumber;
};

class LightActivator : public ActivatorBase {
 public:
  LightActivator() : ActivatorBase(0) {}

  void Activate() override;
  void Deactivate() override;
  void Switch() override;
  void IncreaceValue(float step) override;
  void DecreaceValue(float step) override;
  void SetValue(float value) override;
  std::vector<SensorModel::SensorType> GetSupportedSensorType() override;
  std::string GetIconUrl() override { return "SmartHomeIcons/Lamp"; }
  ActivatorType GetActivatorType() override { return ActivatorType::Light; }
  Kind ActivatorKind() const override { return Kind::Light; }

  void OnValueChanged(float value) override { SetValue(value); }
  void OnStateChanaged(bool state) override;
  void OnColorChanged(const engine::Color& color) override;
  // A float sets the intensity (the light on exactly above 0), a flag switches the light; other
  // kinds of value change nothing.
  void UpdateParam(const std::string& paramName, SensorModel::SensorValueType type,
                   const SensorModel::SensorValue& value, const std::string& targetParamName,
                   const SensorModel::SensorValue& targetValue) override;
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::vector<AvailableParam>(); }

  void SetActive(bool active);
  // A light still at the shadow bias 0.05 with normal bias 0.4 gets 0.04; any other is kept.
  void InitBias();
  // The lamp's first light, and all of them: a chandelier's bulbs are switched and dimmed
  // together.
  engine::Light* DrivenLight() const;
  std::vector<engine::Light*> DrivenLights() const;

 protected:
  void OnCreate() override;

 private:
  std::vector<engine::Handle<engine::Light>> _lights;
};

class AnimationActivator : public ActivatorBase {
 public:
  AnimationActivator() : ActivatorBase(-2) {}

  void Activate() override;
  void Deactivate() override;
  std::vector<SensorModel::SensorType> GetSupportedSensorType() override {
    return {SensorModel::SensorType::OpenClose};
  }
  ActivatorType GetActivatorType() override { return ActivatorType::Animation; }
  Kind ActivatorKind() const override { return Kind::Animation; }
  void OnStateChanaged(bool state) override;
  std::string GetId() override { return GetSceneObject().GetName(); }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::vector<AvailableParam>(); }

  // Binds once: a null animation or a second call does nothing.
  void InitAnimation(IAnimation* animation);
  void OnActivated() { onActivated.Invoke(); }
  void OnDeactivated() { onDeactivated.Invoke(); }
  bool Inited() const { return _inited; }
  IAnimation* Animation() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Component> _animationComponent;  // the component behind _animation
  IAnimation* _animation = nullptr;
  bool _inited = false;
};

class DeviceActivator : public ActivatorBase {
 public:
  DeviceActivator() : ActivatorBase(0) {}

  std::string _iconUrl;
  engine::Color _backgroundColor{0, 214.0f / 255.0f, 25.0f / 255.0f, 1};
  engine::Handle<FurnitureAnimation> _furnitureAnimation;  // taken from its own object while unset

  void Activate() override;
  void Deactivate() override;
  void Switch() override;
  std::vector<SensorModel::SensorType> GetSupportedSensorType() override;
  std::string GetIconUrl() override { return DeviceIconUrl(_iconUrl); }
  engine::Color GetIconColor() override { return _backgroundColor; }
  ActivatorType GetActivatorType() override { return ActivatorType::Device; }
  Kind ActivatorKind() const override { return Kind::Device; }

 private:
  FurnitureAnimation* Animation();
};

class SocketActivator : public ActivatorBase {
 public:
  SocketActivator() : ActivatorBase(0) {}

  std::vector<SensorModel::SensorType> GetSupportedSensorType() override {
    return {SensorModel::SensorType::Relay, SensorModel::SensorType::RelaySocket};
  }
  ActivatorType GetActivatorType() override { return ActivatorType::Socket; }
  Kind ActivatorKind() const override { return Kind::Socket; }
};

class SwtichActivator : public ActivatorBase {
 public:
  SwtichActivator() : ActivatorBase(0) {}

  std::string _iconUrl;

  std::vector<SensorModel::SensorType> GetSupportedSensorType() override {
    return {SensorModel::SensorType::RelaySwitch, SensorModel::SensorType::WiredSwitchesSensors};
  }
  std::string GetIconUrl() override { return DeviceIconUrl(_iconUrl); }
  ActivatorType GetActivatorType() override { return ActivatorType::Switch; }
  Kind ActivatorKind() const override { return Kind::Switch; }
  std::string GetName() override;
  std::string GetId() override;

  // Without a furniture it takes the one on its own object and becomes its current activator.
  void CheckController();
};

// The first activator on `object` or below it; null when none.
IActivator* FindActivator(engine::SceneObject& object);

}  // namespace DuduverudIzeriv

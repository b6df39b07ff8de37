#include "smarthome/devices/Activators.h"

#include "catalog/model/Furniture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

std::string ActivatorBase::GetName() {
  if (FurnitureController* c = _controller.Get())
    if (const Furniture* item = c->GetFurniture()) return item->name;
  return GetSceneObject().GetName();
}

std::string ActivatorBase::GetId() {
  if (FurnitureController* c = _controller.Get()) return c->GUID();
  return GetSceneObject().GetName();
}

std::string ActivatorBase::DeviceIconUrl(const std::string& fallback) const {
  FurnitureController* c = _controller.Get();
  if (!c) return fallback;
  const Furniture* item = c->GetFurniture();
  return "SmartHomeIcons/" + (item ? static_cast<const std::string&>(item->tag) : std::string());
}

// ---- LightActivator ----

void LightActivator::OnCreate() {
  _light = GetSceneObject().GetComponentInChildren<engine::Light>(true);
  InitBias();
}

void LightActivator::InitBias() {
  engine::Light* light = _light.Get();
  if (light && light->GetShadowBias() == 0.05f && light->GetShadowNormalBias() == 0.4f) light->SetShadowBias(0.04f);
}

void LightActivator::Activate() {
  if (engine::Light* light = _light.Get()) light->SetEnabled(true);
}

void LightActivator::Deactivate() {
  if (engine::Light* light = _light.Get()) light->SetEnabled(false);
}

void LightActivator::Switch() {
  engine::Log::Info("Switch");
  if (engine::Light* light = _light.Get()) light->SetEnabled(!light->IsEnabled());
}

void LightActivator::IncreaceValue(float step) {
  if (engine::Light* light = _light.Get()) light->SetIntensity(light->GetIntensity() + step);
}

void LightActivator::DecreaceValue(float step) {
  if (engine::Light* light = _light.Get()) light->SetIntensity(light->GetIntensity() - step);
}

void LightActivator::SetValue(float value) {
  engine::Light* light = _light.Get();
  if (!light) return;
  light->SetIntensity(value);
  light->SetEnabled(value > 0);
}

std::vector<SensorModel::SensorType> LightActivator::GetSupportedSensorType() {
  return {SensorModel::SensorType::Relay, SensorModel::SensorType::Lamp, SensorModel::SensorType::RelaySocket, SensorModel::SensorType::RelaySwitch};
}

void LightActivator::OnStateChanaged(bool state) {
  if (state)
    Activate();
  else
    Deactivate();
}

void LightActivator::OnColorChanged(const engine::Color& color) {
  if (engine::Light* light = _light.Get()) light->SetColor(color);
}

void LightActivator::UpdateParam(const std::string&, SensorModel::SensorValueType type,
                                 const SensorModel::SensorValue& value, const std::string&,
                                 const SensorModel::SensorValue&) {
  if (type == SensorModel::SensorValueType::Float) {
    if (const float* v = std::get_if<float>(&value)) SetValue(*v);
  } else if (type == SensorModel::SensorValueType::Bool) {
    if (const bool* v = std::get_if<bool>(&value)) SetActive(*v);
  }
}

void LightActivator::SetActive(bool active) {
  engine::Light* light = _light.Get();
  engine::Log::Info(std::string("SetActive ") + (active ? "True" : "False") + " " +
                    (light ? light->GetSceneObject().GetName() : std::string()));
  if (light) light->SetEnabled(active);
}

// ---- AnimationActivator ----

void AnimationActivator::OnCreate() { InitAnimation(GetSceneObject().GetComponent<IAnimation>()); }

IAnimation* AnimationActivator::Animation() const { return _animationComponent.Exists() ? _animation : nullptr; }

void AnimationActivator::InitAnimation(IAnimation* animation) {
  if (!animation || _inited) return;
  _inited = true;
  _animation = animation;
  _animationComponent = &animation->AnimationComponent();
  animation->onOpened.Add(engine::Delegate<void()>(this, &AnimationActivator::OnActivated));
  animation->onClosed.Add(engine::Delegate<void()>(this, &AnimationActivator::OnDeactivated));
}

void AnimationActivator::OnDestroy() {
  if (IAnimation* animation = Animation()) {
    animation->onOpened.Remove(engine::Delegate<void()>(this, &AnimationActivator::OnActivated));
    animation->onClosed.Remove(engine::Delegate<void()>(this, &AnimationActivator::OnDeactivated));
  }
}

void AnimationActivator::Activate() {
  if (IAnimation* animation = Animation()) animation->Open();
}

void AnimationActivator::Deactivate() {
  if (IAnimation* animation = Animation()) animation->Close();
}

void AnimationActivator::OnStateChanaged(bool state) {
  if (state)
    Activate();
  else
    Deactivate();
}

// ---- DeviceActivator ----

FurnitureAnimation* DeviceActivator::Animation() {
  if (!_furnitureAnimation.Exists()) _furnitureAnimation = GetSceneObject().GetComponent<FurnitureAnimation>();
  return _furnitureAnimation.Get();
}

void DeviceActivator::Activate() {
  if (FurnitureAnimation* animation = Animation()) animation->Open();
}

void DeviceActivator::Deactivate() {
  if (FurnitureAnimation* animation = Animation()) animation->Close();
}

void DeviceActivator::Switch() {
  if (FurnitureAnimation* animation = Animation()) animation->Toggle();
}

std::vector<SensorModel::SensorType> DeviceActivator::GetSupportedSensorType() {
  return {SensorModel::SensorType::IR, SensorModel::SensorType::Relay, SensorModel::SensorType::Socket};
}

// ---- SwtichActivator ----

void SwtichActivator::CheckController() {
  if (_controller.Exists()) return;
  if (FurnitureController* c = GetSceneObject().GetComponent<FurnitureController>()) {
    _controller = c;
    c->currentActivator = this;
  }
}

std::string SwtichActivator::GetName() {
  CheckController();
  return ActivatorBase::GetName();
}

std::string SwtichActivator::GetId() {
  CheckController();
  return ActivatorBase::GetId();
}

IActivator* FindActivator(engine::SceneObject& object) {
  return object.GetComponentInChildren<ActivatorBase>(true);
}

}  // namespace DuduverudIzeriv

/*
 * Lets the smart home drive furniture through a common activator interface. LightActivator
 * switches and dims the lights found under its object, while AnimationActivator and
 * DeviceActivator open and close an animation. ActivatorBase takes name, id and icon from the
 * furniture's controller and has fallbacks for when there is none; SwtichActivator looks that
 * controller up on demand. Lights, animations and controllers are held by handles and checked
 * before use, so an activator may outlive them.
 */
#include "smarthome/devices/Activators.h"

#include "catalog/model/Furniture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

// The catalog item's name comes first; without a controller, or with a controller that has no
// item, the scene object's name is used.
std::string ActivatorBase::GetName() {
  if (FurnitureController* c = _controller.Get())
    if (const Furniture* item = c->GetFurniture()) return item->name;
  return GetSceneObject().GetName();
}

std::string ActivatorBase::GetId() {
  if (FurnitureController* c = _controller.Get()) return c->GUID();
  return GetSceneObject().GetName();
}

// The fallback serves only an activator without a controller. With one, the item's tag picks the
// icon: the tag "lamp" gives "SmartHomeIcons/lamp".
std::string ActivatorBase::DeviceIconUrl(const std::string& fallback) const {
  FurnitureController* c = _controller.Get();
  if (!c) return fallback;
  const Furniture* item = c->GetFurniture();
  return "SmartHomeIcons/" + (item ? static_cast<const std::string&>(item->tag) : std::string());
}

// ---- LightActivator ----

void LightActivator::OnCreate() {
  // The lights are gathered once, so a light added under the object later is not driven.
  for (engine::Light* light : GetSceneObject().GetComponentsInChildren<engine::Light>(true)) _lights.emplace_back(light);
  InitBias();
}

// The first light that still exists stands for the whole group in Switch and in the log; null when
// none is left.
engine::Light* LightActivator::DrivenLight() const {
  for (const auto& h : _lights)
    if (engine::Light* light = h.Get()) return light;
  return nullptr;
}

std::vector<engine::Light*> LightActivator::DrivenLights() const {
  std::vector<engine::Light*> out;
  for (const auto& h : _lights)
    if (engine::Light* light = h.Get()) out.push_back(light);
  return out;
}

// Changes only lights whose two bias values are exactly these; a light with either value set
// differently keeps its own bias.
void LightActivator::InitBias() {
  for (engine::Light* light : DrivenLights())
    if (light->GetShadowBias() == 0.05f && light->GetShadowNormalBias() == 0.4f) light->SetShadowBias(0.04f);
}

void LightActivator::Activate() {
  for (engine::Light* light : DrivenLights()) light->SetEnabled(true);
}

void LightActivator::Deactivate() {
  for (engine::Light* light : DrivenLights()) light->SetEnabled(false);
}

void LightActivator::Switch() {
  engine::Log::Info("Switch");
  // The bulbs go together: all on when the first was off, all off when it was on.
  const engine::Light* first = DrivenLight();
  if (!first) return;
  // With the first light on and the second off, on is false and both go dark, so lights that got
  // out of step are brought together again.
  const bool on = !first->IsEnabled();
  for (engine::Light* light : DrivenLights()) light->SetEnabled(on);
}

// The step is added to each light's own intensity, so differences between the lights remain.
// Whether a light is enabled does not change.
void LightActivator::IncreaceValue(float step) {
  for (engine::Light* light : DrivenLights()) light->SetIntensity(light->GetIntensity() + step);
}

void LightActivator::DecreaceValue(float step) {
  for (engine::Light* light : DrivenLights()) light->SetIntensity(light->GetIntensity() - step);
}

// Gives every light the same intensity, unlike the stepping methods. Zero or less also disables
// them, and a positive value enables them again.
void LightActivator::SetValue(float value) {
  for (engine::Light* light : DrivenLights()) {
    light->SetIntensity(value);
    light->SetEnabled(value > 0);
  }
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
  for (engine::Light* light : DrivenLights()) light->SetColor(color);
}

// The declared type picks the action, and get_if yields null when the value holds another type, so
// a mismatch is ignored. A float of 0.5 sets the intensity and enables the lights; a bool only
// switches them and keeps their intensity.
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
  const engine::Light* first = DrivenLight();
  engine::Log::Info(std::string("SetActive ") + (active ? "True" : "False") + " " +
                    (first ? first->GetSceneObject().GetName() : std::string()));
  for (engine::Light* light : DrivenLights()) light->SetEnabled(active);
}

// ---- AnimationActivator ----

void AnimationActivator::OnCreate() { InitAnimation(GetSceneObject().GetComponent<IAnimation>()); }

// _animation is a plain pointer that cannot tell when its object is gone. The handle to the
// component behind it can, so code here reaches the animation through this check.
IAnimation* AnimationActivator::Animation() const { return _animationComponent.Exists() ? _animation : nullptr; }

// Binds once: the first animation given stays, and later calls do nothing. A null does not use up
// the chance, so an animation can still be supplied after OnCreate found none.
void AnimationActivator::InitAnimation(IAnimation* animation) {
  if (!animation || _inited) return;
  _inited = true;
  _animation = animation;
  _animationComponent = &animation->AnimationComponent();
  animation->onOpened.Add(engine::Delegate<void()>(this, &AnimationActivator::OnActivated));
  animation->onClosed.Add(engine::Delegate<void()>(this, &AnimationActivator::OnDeactivated));
}

// Both delegates must match those added in InitAnimation, or the animation would keep calling a
// destroyed activator.
void AnimationActivator::OnDestroy() {
  if (IAnimation* animation = Animation()) {
    animation->onOpened.Remove(engine::Delegate<void()>(this, &AnimationActivator::OnActivated));
    animation->onClosed.Remove(engine::Delegate<void()>(this, &AnimationActivator::OnDeactivated));
  }
}

// Only asks the animation to open; OnActivated is run by the animation's own onOpened event, so it
// also follows an opening started elsewhere.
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
  // Looked up on first use and again while none is held, so an animation added to the object after
  // the activator is still found.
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
  // Runs before each name or id request, since the controller may join the object after the
  // activator. Once found, the link is made both ways: the controller also gets this activator as
  // its current one.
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

// Null when there is no activator on the object or below it; with several, just one is returned.
IActivator* FindActivator(engine::SceneObject& object) {
  return object.GetComponentInChildren<ActivatorBase>(true);
}

}  // namespace DuduverudIzeriv

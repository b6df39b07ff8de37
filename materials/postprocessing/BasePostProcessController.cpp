/*
 * Turns a quality level into one of four virtual operations and keeps the level in the settings
 * store. Init fills the handler map and then goes through SetQuality, the same path a later level
 * change takes, while SetEnable is the on/off route that derived controllers extend. Both write
 * `_currentLevel`, so the last call decides what ResetToCurrentQuality applies.
 */
#include "materials/postprocessing/BasePostProcessController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Settings.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

engine::PostProcessProfile* BasePostProcessController::ppp() const {
  const engine::PostProcessVolume* volume = ppv.Get();
  return volume ? volume->GetProfile() : nullptr;
}

void BasePostProcessController::Init() {
  if (!ppv.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) ppv = world->FindObjectOfType<engine::PostProcessVolume>(true);
  // Read before switching off, which stores 0: the effect starts where the user left it.
  const int stored = postProccessName.empty() ? 0 : engine::Settings::GetInt(postProccessName, 0);
  // A virtual call: an override such as BloomController's also switches its effect off in the
  // profile.
  SetEnable(false);
  qualitiesHandlers.clear();
  const engine::Handle<BasePostProcessController> self(this);
  auto bind = [&](int level, void (BasePostProcessController::*op)()) {
    qualitiesHandlers[level] = [self, op] {
      if (self.Exists()) (self.Get()->*op)();
    };
  };
  // Calling through these member pointers still dispatches virtually, so a derived class's
  // override runs.
  bind(0, &BasePostProcessController::SetLowestQuality);
  bind(1, &BasePostProcessController::SetLowQuality);
  bind(2, &BasePostProcessController::SetMiddleQuality);
  bind(3, &BasePostProcessController::SetHightQuality);
  SetQuality(static_cast<float>(stored));
}

void BasePostProcessController::SetEnable(bool value) {
  _currentLevel = value ? 1 : 0;
  SetEnabled(value);
  if (!postProccessName.empty()) engine::Settings::SetInt(postProccessName, _currentLevel);
}

void BasePostProcessController::SetQuality(float level) {
  if (!std::isfinite(level)) return;
  // Truncation goes toward zero, so 2.7 gives 2 and -0.5 gives 0; the clamp keeps the float within
  // the range of int, where the conversion is defined.
  const int whole = static_cast<int>(std::trunc(std::clamp(level, -1.0e6f, 1.0e6f)));
  _currentLevel = whole;
  const auto it = qualitiesHandlers.find(whole);
  if (it == qualitiesHandlers.end() || !it->second) return;
  if (!postProccessName.empty()) engine::Settings::SetInt(postProccessName, whole);
  // A copy: the operation may rebuild the map.
  const std::function<void()> handler = it->second;
  handler();
}

void BasePostProcessController::ResetToCurrentQuality() {
  if (_currentLevel != -1) SetQuality(static_cast<float>(_currentLevel));
}

}  // namespace DuduverudIzeriv

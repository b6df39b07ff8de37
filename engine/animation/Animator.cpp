/*
 * Holds a state name and a normalised time per layer; Play writes them and OnUpdate moves every
 * layer that has a state by one common step. Nothing loops: a state that reaches its end stays
 * there until the next Play.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {

Animator::Animator() : layers_(1) {}

bool Animator::GetBool(std::string_view name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

void Animator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }

void Animator::SetLayerCount(int count) { layers_.resize(static_cast<std::size_t>(std::max(1, count))); }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer >= GetLayerCount()) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    // Any negative layer selects all of them.
    if (layer >= 0 && static_cast<int>(i) != layer) continue;
    layers_[i].state = std::string(state);
    layers_[i].normalizedTime = normalizedTime;
  }
  // The flag is shared, so playing one layer after StopPlayback sets the others moving again too.
  playing_ = true;
}

const std::string& Animator::GetCurrentState(int layer) const {
  static const std::string kNone;
  if (layer < 0 || layer >= GetLayerCount()) return kNone;
  return layers_[static_cast<std::size_t>(layer)].state;
}

float Animator::GetNormalizedTime(int layer) const {
  if (layer < 0 || layer >= GetLayerCount()) return 0;
  return layers_[static_cast<std::size_t>(layer)].normalizedTime;
}

void Animator::OnUpdate() {
  if (!playing_ || stateLength <= 0) return;
  // Speed 2, a frame of 0.02 s and a length of 0.5 s advance the time by 0.08; a negative speed
  // runs back towards 0.
  const float step = speed_ * Time::DeltaTime() / stateLength;
  for (Layer& l : layers_)
    if (!l.state.empty()) l.normalizedTime = std::clamp(l.normalizedTime + step, 0.0f, 1.0f);
}

}  // namespace engine

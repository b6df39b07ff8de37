#pragma once
// Animator: a minimal state player standing in for authored animator controllers: named bool
// parameters, a playback speed and, per layer, the state playing with its normalised time
// (0 its start, 1 its end). Lifecycle: OnUpdate advances the playing states.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animator final : public Component {
 public:
  Animator();

  float GetSpeed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // A parameter never set reads false.
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);

  // At least one layer.
  int GetLayerCount() const { return static_cast<int>(layers_.size()); }
  void SetLayerCount(int count);
  // Plays `state` on `layer` (-1: every layer) from `normalizedTime`; a layer out of range is
  // ignored. Playing resumes after StopPlayback.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // The state of a layer ("" before any Play or out of range) and its normalised time.
  const std::string& GetCurrentState(int layer) const;
  float GetNormalizedTime(int layer) const;
  // The states hold where they are until the next Play.
  void StopPlayback() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  // Seconds a state takes at speed 1.
  float stateLength = 1;

 protected:
  void OnUpdate() override;

 private:
  struct Layer {
    std::string state;
    float normalizedTime = 0;
  };
  float speed_ = 1;
  bool playing_ = true;
  std::map<std::string, bool, std::less<>> bools_;
  std::vector<Layer> layers_;
};

}  // namespace engine

#pragma once
// AnimationSync: one furniture or light animation play, reported by the animations and played
// again elsewhere (the online mode), and the animation controller that plays it. The controller
// hands itself through Provider.

#include <cstdint>
#include <string>

namespace DuduverudIzeriv {

struct AnimationSync {
  std::string animationId;       // entity id of the animated room object (hyphenated GUID text)
  std::string targetObjectName;  // the animated part below it, or empty for the whole animation
  std::int32_t animationType = 0;  // 0 open, 1 close (for lamps 1 on, 0 off)

  // "animationId:targetObjectName:animationType".
  std::string ToString() const;
};

class IAnimationSyncController {
 public:
  virtual ~IAnimationSyncController() = default;
  // Finds the room object by `sync.animationId` and plays its furniture animation on the named
  // part (or its light animation); logs an error when there is neither.
  virtual void SyncAnimation(const AnimationSync& sync) = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// What the animations use of the higher subsystems, each handed through Provider<I>: the room
// object's id and refit, the smart-home activator bound to an animation, and the switchable lamps,
// which the animation player collects and replays like furniture animations.

#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "furniture/animation/IAnimation.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class IFurnitureRoomObject;

// What the animations use of the room object beyond IFurnitureRoomObject; the scene's room
// object hands it in its creation step.
class IAnimatedRoomObjects {
 public:
  virtual ~IAnimatedRoomObjects() = default;
  // The room object's entity id; empty when it has none.
  virtual engine::Guid RoomEntityId(IFurnitureRoomObject& roomObject) = 0;
  // Refits the room object's box to its model's present bounds.
  virtual void RoomSetSizesLikeSkin(IFurnitureRoomObject& roomObject) = 0;
};

class IAnimationActivators {
 public:
  virtual ~IAnimationActivators() = default;
  // The activator on `object`, added when missing, bound once to the system's onOpened (activated)
  // and onClosed (deactivated); null when none can be made.
  virtual engine::Component* BindAnimationActivator(engine::SceneObject& object, IAnimation& animation) = 0;
};

// A switchable lamp component.
class ILightAnimation {
 public:
  virtual ~ILightAnimation() = default;
  // Applies a received notification without reporting it again: code 1 on, 0 off.
  virtual void SyncLight(const AnimationSync& animationSync) = 0;

  // Raised by every lamp switched with synchronisation on.
  static inline engine::Event<const AnimationSync&> onAnimation;
};

}  // namespace DuduverudIzeriv

#pragma once
// CDCDoorAnimation: the slide of one sliding door. Open, the door's local position is its closed
// place plus its move vector (its own width along the rail); it moves there, or back, at `speed`
// metres per second of game time. A pointer press on the door (its box collider presses the door
// object through the door's kinematic body) toggles it, unless the place it would go to is taken,
// now or once its moves end, by a neighbour on the same rail (the doors two places to the left and
// to the right). A press over the user interface is left to it. Lifecycle: OnCreate (makes sure
// presses are routed), OnUpdate (the slide). Main thread only.

#include <array>

#include "engine/math/Vector3.h"
#include "engine/physics/PointerPress.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv::Cupboard::Doors {

class CDCDoorObject;

class CDCDoorAnimation : public engine::Component, public engine::IPointerPressHandler {
 public:
  // Closer than this a neighbour's target takes the place.
  static constexpr float kPlaceTolerance = 0.001f;

  float speed = 2.0f;
  bool isOpen = false;
  bool m_bAnimOnMouseDown = true;
  engine::Vector3 startPos;                 // the closed place (local)
  engine::Vector3 moveVector{1.0f, 0.0f, 0.0f};  // closed to open
  std::array<engine::Handle<CDCDoorAnimation>, 2> animNeighbors;

  // Slot 0 from the first door, slot 1 from the second, each only when that door and its slide
  // exist (a missing one leaves its slot as it was).
  void Initialize(CDCDoorObject* first, CDCDoorObject* second);
  void Initialize(CDCDoorAnimation* first, CDCDoorAnimation* second);
  // Toggles when the place is free; whether it toggled.
  bool TrySwitchOpenState();
  engine::Vector3 GetAnimatedPosition() const { return GetAnimatedPosition(isOpen); }
  engine::Vector3 GetAnimatedPosition(bool open) const { return open ? startPos + moveVector : startPos; }
  // Whether the place after a toggle is free of the neighbours' targets.
  bool CanMove() const;
  bool NeighborAnimationIntersection(const engine::Vector3& position) const;

  void OnPointerPress() override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv::Cupboard::Doors

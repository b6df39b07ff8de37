/*
 * Slides a door by separating the decision from the motion: a press or a caller flips isOpen, and
 * the per-frame update then moves the door towards the place that isOpen selects. The flip is
 * refused when a neighbour is bound for the same place. Positions are compared in local space, so
 * neighbours must share a parent space.
 */
#include "constructors/cupboard/doors/CDCDoorAnimation.h"

#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "ui/toolkit/CustomInput.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Cupboard::Doors {

void CDCDoorAnimation::OnCreate() { engine::PointerPressRouter::Instance(); }

void CDCDoorAnimation::OnCloned(const engine::CloneMap& map) {
  // Without this a copied door would go on watching the neighbours of the door it was copied from.
  for (auto& n : animNeighbors) n = map.Remap(n);
}

void CDCDoorAnimation::Initialize(CDCDoorObject* first, CDCDoorObject* second) {
  if (CDCDoorAnimation* a = first ? first->DoorAnim() : nullptr) animNeighbors[0] = a;
  if (CDCDoorAnimation* b = second ? second->DoorAnim() : nullptr) animNeighbors[1] = b;
}

// Unlike the overload for doors, this one writes both slots, so a null clears a neighbour.
void CDCDoorAnimation::Initialize(CDCDoorAnimation* first, CDCDoorAnimation* second) {
  animNeighbors[0] = first;
  animNeighbors[1] = second;
}

// Targets are compared, not current positions. A door going from x 0 to 1 is refused while a
// neighbour closed at 2 with a move of -1 is open, as both would end at 1.
bool CDCDoorAnimation::NeighborAnimationIntersection(const engine::Vector3& position) const {
  for (const auto& n : animNeighbors)
    if (const CDCDoorAnimation* other = n.Get())
      if (engine::Vector3::Distance(other->GetAnimatedPosition(), position) < kPlaceTolerance) return true;
  return false;
}

bool CDCDoorAnimation::CanMove() const { return !NeighborAnimationIntersection(GetAnimatedPosition(!isOpen)); }

bool CDCDoorAnimation::TrySwitchOpenState() {
  if (!CanMove()) return false;
  isOpen = !isOpen;
  return true;
}

void CDCDoorAnimation::OnPointerPress() {
  // A press on a panel or button drawn over the door is the UI's.
  if (engine::ui::EventSystem::Current() && CustomInput::IsPointerOverUI()) return;
  if (m_bAnimOnMouseDown) TrySwitchOpenState();
}

void CDCDoorAnimation::OnUpdate() {
  engine::Transform& t = GetTransform();
  const engine::Vector3 target = GetAnimatedPosition();
  const engine::Vector3 at = t.GetLocalPosition();
  // The exact comparison works because MoveTowards lands on the target instead of passing it. At
  // speed 2 a 1 m slide takes half a second, and a flip midway turns the door back from where it
  // is.
  if (at == target) return;
  t.SetLocalPosition(engine::Vector3::MoveTowards(at, target, speed * engine::Time::DeltaTime()));
}

}  // namespace DuduverudIzeriv::Cupboard::Doors

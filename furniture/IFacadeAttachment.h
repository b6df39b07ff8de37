#pragma once
// IFacadeAttachment: what a furniture component uses of a facade attachment point of its model:
// the facade object it carries, its size, overhangs and placement. The constructors' facade
// attachment implements it.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class IFacadeAttachment {
 public:
  // The hinge side of door facades as seen from the front of the room object.
  enum class Side : std::int32_t { Unknown = 0, Left = 1, Right = 2, Center = 3, NotDefined = 4 };

  virtual ~IFacadeAttachment() = default;

  // The transform of the facade object the point carries; null when it carries none.
  virtual engine::Transform* FacadeRefTransform() const = 0;
  // Width x and height y with the overhangs, z unchanged.
  virtual engine::Vector3 GetFacadeSize() const = 0;

  // The side of the room object the point sits on.
  virtual Side GetSide() const { return Side::Unknown; }
  // World position of the facade centre shifted by half of each overhang along its up and right.
  virtual engine::Vector3 GetPostionWithOverhang() const { return {}; }
  // The facade's local bounds with its overhangs.
  virtual engine::Bounds GetLocalBounds() const { return {}; }
  // World point of the middle of the top edge, counting the top overhang.
  virtual engine::Vector3 GetTopPosition() const { return {}; }

  // Overhangs in metres: positive enlarges, negative shortens the facade; setting one rebuilds
  // the facade object at once.
  virtual float TopOverhang() const { return 0; }
  virtual void TopOverhang(float value) { (void)value; }
  virtual float BottomOverhang() const { return 0; }
  virtual void BottomOverhang(float value) { (void)value; }
  // The facade object's switch that applies the overhangs; nothing without a facade object.
  virtual void SetFacadeEnableOffset(bool enable) { (void)enable; }
  // Raised with the new facade object's transform whenever the point gets a facade object.
  virtual engine::Event<engine::Transform*>* OnUpdateFacadeObject() { return nullptr; }
};

}  // namespace DuduverudIzeriv

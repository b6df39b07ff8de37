#pragma once
// IFacadeAttachment: what a furniture component uses of a facade attachment point of its model:
// the facade object it carries and its size. The constructors' facade attachment implements it.

#include <cstdint>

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
};

}  // namespace DuduverudIzeriv

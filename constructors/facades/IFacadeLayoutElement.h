#pragma once
// IFacadeLayoutElement: anything a facade layout arranges (facade attachments and nested
// layouts): its bounds in its own frame and its transform.

#include "engine/math/Bounds.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv::Facade {

class IFacadeLayoutElement {
 public:
  virtual ~IFacadeLayoutElement() = default;
  virtual engine::Bounds GetLocalBounds() const = 0;
  virtual engine::Transform& GetTransform() const = 0;
};

}  // namespace DuduverudIzeriv::Facade

#pragma once
// IARManager: one AR back end, implemented by a component on the back end's scene object.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class IARManager {
 public:
  virtual ~IARManager() = default;

  virtual void Init() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetARObject(engine::SceneObject* go, const engine::Vector3& positionOffset) = 0;
  virtual bool IsActive() = 0;
  // Raised when the back end cannot start.
  virtual engine::Event<>& OnErrorLaunch() = 0;
};

}  // namespace DuduverudIzeriv

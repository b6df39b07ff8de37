#pragma once
// Outline: the outline of one scene object's renderers in a colour, drawn over the scene (also
// where the object is hidden) 3 pixels wide. The outline highlight manager puts one on each
// object it highlights. Lifecycle: OnEnable/OnDisable hook its drawing into the render system's
// render-object callback of every camera.

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class Outline : public engine::Component {
 public:
  static constexpr float kDefaultWidth = 3;

  engine::Color OutlineColor{1, 1, 1, 1};
  float OutlineWidth = kDefaultWidth;

  // The outline for the camera being drawn: the silhouette of the object's active renderers
  // (children included), OutlineWidth pixels wide.
  void Draw(const engine::Camera& camera) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv

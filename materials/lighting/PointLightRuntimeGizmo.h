#pragma once
// PointLightRuntimeGizmo: put on a light's object while the light panel shows it; after the main
// camera has rendered, draws a yellow wire sphere of the light's range around it (subscribed while
// enabled).

#include "engine/core/Event.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class PointLightRuntimeGizmo : public engine::Component {
 public:
  engine::Handle<engine::Light> _light;
  void Init(engine::Light* light) { _light = light; }
  void Draw() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { render_.Reset(); }

 private:
  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv

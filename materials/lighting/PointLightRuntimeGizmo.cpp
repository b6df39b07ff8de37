/*
 * Enabling subscribes the drawing to the render system's post-render event, and disabling resets
 * that subscription.
 */
#include "materials/lighting/PointLightRuntimeGizmo.h"

#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "materials/lighting/GLRuntimeGizmos.h"

namespace DuduverudIzeriv {

void PointLightRuntimeGizmo::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  // The callback captures a handle instead of `this`, so an event that arrives after the component
  // is destroyed draws nothing. Other cameras raise the event too, hence the main camera test.
  const engine::Handle<PointLightRuntimeGizmo> self(this);
  render_ = render->OnPostRender().Subscribe([self](engine::Camera* camera) {
    if (self.Exists() && camera == engine::Camera::GetMain()) self->Draw();
  });
}

void PointLightRuntimeGizmo::Draw() const {
  const engine::Light* light = _light.Get();
  if (!light) return;
  GLRuntimeGizmos::DrawPointLightGizmo(engine::Camera::GetMain(), &light->GetTransform(), light->GetRange(),
                                       engine::Vector3::Zero(), engine::Color(1, 0.92f, 0.016f, 1));
}

}  // namespace DuduverudIzeriv

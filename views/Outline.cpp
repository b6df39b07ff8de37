/*
 * Draws through a render-object subscription held from enable to disable. Draw gathers the
 * renderers again on each call, so later changes among the children are picked up.
 */
#include "views/Outline.h"

#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void Outline::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const engine::Handle<Outline> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    // The handle is tested first so that a callback arriving after the component is gone does
    // nothing.
    if (self.Exists() && camera) self->Draw(*camera);
  });
}

void Outline::OnDisable() { render_.Reset(); }

void Outline::Draw(const engine::Camera& camera) const {
  (void)camera;
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  render->DrawOutline(GetSceneObject().GetComponentsInChildren<engine::Renderer>(), OutlineColor, OutlineWidth);
}

}  // namespace DuduverudIzeriv

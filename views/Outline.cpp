#include "views/Outline.h"

#include "core/utils/Utils.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {
constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
}  // namespace

void Outline::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const engine::Handle<Outline> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    if (self.Exists() && camera) self->Draw(*camera);
  });
}

void Outline::OnDisable() { render_.Reset(); }

void Outline::Draw(const engine::Camera& camera) const {
  (void)camera;
  const engine::Bounds b = Utils::GetGlobalBoundsOfObject(&GetSceneObject());
  const auto corners = Utils::BoundsPoints(b);
  engine::GL::SetPass(nullptr);
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(OutlineColor);
  for (const auto& e : kEdges) {
    engine::GL::Vertex(corners[static_cast<std::size_t>(e[0])]);
    engine::GL::Vertex(corners[static_cast<std::size_t>(e[1])]);
  }
  engine::GL::End();
}

}  // namespace DuduverudIzeriv

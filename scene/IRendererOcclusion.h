#pragma once
// IRendererOcclusion: the depth-texture occlusion as the walls and box objects reach it, to hand
// it the renderers of a wall or of a loaded model. The occlusion implements it and hands it
// through Provider<IRendererOcclusion> when it is created; without one nothing registers.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class IRendererOcclusion {
 public:
  virtual ~IRendererOcclusion() = default;
  // Every renderer under the object (inactive ones too when asked); a missing object: nothing.
  virtual void RegisterRenderers(engine::SceneObject* go, bool includeInactive) = 0;
};

}  // namespace DuduverudIzeriv

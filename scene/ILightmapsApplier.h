#pragma once
// ILightmapsApplier: the baked lightmaps as the room objects, walls and floors reach them, to hand
// over an object whose renderers were just built. The lightmap manager implements it and hands
// it through Provider<ILightmapsApplier> while it lives; without one nothing is lit.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ILightmapsApplier {
 public:
  virtual ~ILightmapsApplier() = default;
  // Every renderer under the object (inactive ones too when asked) takes its baked lightmap.
  virtual void ApplyBakedLightmaps(engine::SceneObject* go, bool includeInactive) = 0;
};

}  // namespace DuduverudIzeriv

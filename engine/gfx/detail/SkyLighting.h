#pragma once
// SkyLighting: what the sky box material draws (a gradient, the procedural sky, or a cube map
// from one cube texture or six images) and the ambient light it gives, as the nine
// spherical-harmonic coefficients the mesh program evaluates.

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class Cubemap;
}  // namespace engine

namespace engine::detail {

struct SkyLook {
  enum class Kind { Gradient, Procedural, Cube } kind = Kind::Gradient;
  // Gradient: top, horizon, ground. Procedural: tint, ground and the atmosphere's thickness.
  Color top, horizon, ground;
  float thickness = 1, exposure = 1, sunSize = 0.04f;
  // Cube: the cube map (null when six images were refused), tint and rotation in degrees.
  const Cubemap* cube = nullptr;
  Color tint{0.5f, 0.5f, 0.5f, 1};
  float rotation = 0;
};

class SkyLighting {
 public:
  // Reads a sky material; six images are joined into a cube map once per change of the images
  // (unequal images are refused with an error, once).
  SkyLook Read(const Material& sky);
  // The radiance of the sky along a unit direction (no sun disc).
  static Color Radiance(const SkyLook& look, const Vector3& direction);
  // Irradiance coefficients over π, so that a uniform sky of colour c lights a surface with c.
  static std::array<Vector3, 9> Ambient(const SkyLook& look);

 private:
  Handle<Cubemap> joined_;
  std::uint64_t joinedKey_ = 0;
};

}  // namespace engine::detail

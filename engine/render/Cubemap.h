#pragma once
// Cubemap: a texture of six square faces of one size (+x, −x, +y, −y, +z, −z), RGBA bytes with row
// 0 at the bottom of each face. Sky boxes and reflections sample it. Owned by the asset store.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class CubemapFace { PositiveX = 0, NegativeX = 1, PositiveY = 2, NegativeY = 3, PositiveZ = 4, NegativeZ = 5 };

class Cubemap final : public Texture {
 public:
  // Sizes below 1 become 1; the faces start black.
  explicit Cubemap(int size);

  static Cubemap* Create(int size);
  // A cube map of six images in face order; null (error logged, with the faces' sizes) when a face
  // is missing, not square, or not the size of the others.
  static Cubemap* FromFaces(std::span<Texture2D* const> faces, std::string* error = nullptr);

  int GetSize() const { return width_; }
  Color GetPixel(CubemapFace face, int x, int y) const;
  // False (nothing changed) when the count is not size × size.
  bool SetPixels(std::span<const Color32> pixels, CubemapFace face);
  const std::vector<Color32>& GetPixels32(CubemapFace face) const { return faces_[static_cast<int>(face)]; }
  // The colour seen along a direction (nearest texel).
  Color Sample(float x, float y, float z) const;
  std::uint64_t GetVersion() const { return version_; }

 private:
  std::array<std::vector<Color32>, 6> faces_;
  std::uint64_t version_ = 1;
};

}  // namespace engine

/*
 * Holds six square images in memory and looks colours up in them by direction. FromFaces checks
 * all its images before it creates an asset, so a refusal leaves nothing in the store, then copies
 * each one in through SetPixels. Sample turns a direction into a face and a texel and relies on
 * GetPixel to clamp the result.
 */
#include "engine/render/Cubemap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"

namespace engine {

Cubemap::Cubemap(int size) {
  width_ = height_ = std::max(1, size);
  for (auto& face : faces_) face.assign(static_cast<std::size_t>(width_) * width_, Color32(0, 0, 0, 255));
}

Cubemap* Cubemap::Create(int size) { return Assets::Create<Cubemap>(size); }

Cubemap* Cubemap::FromFaces(std::span<Texture2D* const> faces, std::string* error) {
  auto fail = [&](const std::string& why) -> Cubemap* {
    const std::string text = "The cube map was refused: " + why;
    Log::Error(text);
    if (error) *error = text;
    return nullptr;
  };
  if (faces.size() != 6) return fail("it needs 6 faces, " + std::to_string(faces.size()) + " were given");
  std::string sizes;
  bool equal = true;
  // A missing face ends the loop at once, but a wrong size is only noted, so that the message can
  // list the sizes of all six.
  for (std::size_t i = 0; i < 6; ++i) {
    if (!faces[i]) return fail("face " + std::to_string(i) + " is missing");
    sizes += (i ? ", " : "") + std::to_string(faces[i]->GetWidth()) + " x " + std::to_string(faces[i]->GetHeight());
    if (faces[i]->GetWidth() != faces[i]->GetHeight() || faces[i]->GetWidth() != faces[0]->GetWidth()) equal = false;
  }
  if (!equal) return fail("the faces must be square and of one size (they are " + sizes + ")");
  Cubemap* cube = Create(faces[0]->GetWidth());
  for (int i = 0; i < 6; ++i) cube->SetPixels(faces[i]->GetPixels32(), static_cast<CubemapFace>(i));
  return cube;
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, width_ - 1);
  return faces_[static_cast<int>(face)][static_cast<std::size_t>(y) * width_ + x].ToColor();
}

bool Cubemap::SetPixels(std::span<const Color32> pixels, CubemapFace face) {
  if (pixels.size() != static_cast<std::size_t>(width_) * width_) return false;
  faces_[static_cast<int>(face)].assign(pixels.begin(), pixels.end());
  // Only an accepted write raises the version; a refused one leaves it as it was.
  ++version_;
  return true;
}

Color Cubemap::Sample(float x, float y, float z) const {
  // The same face selection and orientation as GL's cube-map lookup.
  const float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  CubemapFace face;
  float sc, tc, ma;
  // Ties go to x first, then y, so (1, 1, 1) lands on the positive x face.
  if (ax >= ay && ax >= az) {
    face = x > 0 ? CubemapFace::PositiveX : CubemapFace::NegativeX;
    sc = x > 0 ? -z : z;
    tc = -y;
    ma = ax;
  } else if (ay >= az) {
    face = y > 0 ? CubemapFace::PositiveY : CubemapFace::NegativeY;
    sc = x;
    tc = y > 0 ? z : -z;
    ma = ay;
  } else {
    face = z > 0 ? CubemapFace::PositiveZ : CubemapFace::NegativeZ;
    sc = z > 0 ? x : -x;
    tc = -y;
    ma = az;
  }
  if (ma <= 0) return Color::Black();
  // Direction (1, 0.5, 0) on a face of size 4 gives s = 0.5 and t = 0.25, so column 2 and row 2
  // from the bottom. At s = 1 the column equals the width, one too far, and GetPixel clamps it.
  const float s = (sc / ma + 1) * 0.5f, t = (tc / ma + 1) * 0.5f;
  // GL's t runs from the top row of the image down; rows are stored bottom first.
  const int px = static_cast<int>(s * width_), py = width_ - 1 - static_cast<int>(t * width_);
  return GetPixel(face, px, py);
}

}  // namespace engine

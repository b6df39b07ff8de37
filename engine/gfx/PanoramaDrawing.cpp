/*
 * Turns six square 90° views around a point into one longitude × latitude picture of the whole
 * sphere. DrawCubeViews borrows a camera to render and read back each view, and
 * EquirectangularFromCubeViews then casts a direction through each output pixel, picks the view it
 * falls in and samples that view bilinearly. Both steps index the faces through CubeViewAxes, so
 * its order and up vectors decide which pixels a direction finds. CubeViewSizeFor suggests a view
 * size for a given output width.
 */
#include "engine/gfx/PanoramaDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// One channel of a pixel sampled between the four around (x, y) of a face, its edges clamped.
struct FaceSampler {
  // Held by reference, so the view's pixels must outlive the sampler. They must number size × size
  // with size at least 1, or the clamps and indices below break; the caller checks this first.
  const std::vector<Color32>& pixels;
  int size;

  // Whole coordinates are pixel centres: x = 1.25 takes three quarters of column 1 and a quarter
  // of column 2. Clamping means a sample at a border repeats the edge pixel and never blends with
  // the neighbouring face.
  Color32 At(float x, float y) const {
    x = std::clamp(x, 0.0f, static_cast<float>(size - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(size - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, size - 1), y1 = std::min(y0 + 1, size - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const Color32& a = pixels[static_cast<std::size_t>(y0 * size + x0)];
    const Color32& b = pixels[static_cast<std::size_t>(y0 * size + x1)];
    const Color32& c = pixels[static_cast<std::size_t>(y1 * size + x0)];
    const Color32& d = pixels[static_cast<std::size_t>(y1 * size + x1)];
    auto mix = [&](std::uint8_t pa, std::uint8_t pb, std::uint8_t pc, std::uint8_t pd) {
      const float top = static_cast<float>(pa) + (static_cast<float>(pb) - static_cast<float>(pa)) * fx;
      const float bottom = static_cast<float>(pc) + (static_cast<float>(pd) - static_cast<float>(pc)) * fx;
      return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
    };
    // Alpha is not sampled: the result is opaque whatever the camera left in that channel.
    return Color32{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), 255};
  }
};

}  // namespace

const std::array<CubeViewAxis, 6>& CubeViewAxes() {
  // The vertical views need an up vector that is not parallel to their forward, hence Back and
  // Forward there.
  static const std::array<CubeViewAxis, 6> axes = {{{Vector3::Right(), Vector3::Up()},
                                                     {Vector3::Left(), Vector3::Up()},
                                                     {Vector3::Up(), Vector3::Back()},
                                                     {Vector3::Down(), Vector3::Forward()},
                                                     {Vector3::Forward(), Vector3::Up()},
                                                     {Vector3::Back(), Vector3::Up()}}};
  return axes;
}

Vector3 PanoramaDirection(float u, float v) {
  // For example u = 0.25 gives a = 1.5π, which at the horizon is the direction −z.
  const float a = 2.0f * kPi * (1.0f - u);
  const float latitude = kPi * (0.5f - v);
  const float c = std::cos(latitude);
  return {c * std::cos(a), std::sin(latitude), c * std::sin(a)};
}

std::vector<Color32> EquirectangularFromCubeViews(const CubeViews& views, int width, int height) {
  const int n = views.size;
  if (width <= 0 || height <= 0 || n <= 0) return {};
  for (const std::vector<Color32>& face : views.faces)
    if (face.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) return {};
  // Each view's right, up and forward: a camera looking along `forward` with `up` shows
  // Cross(up, forward) to its right.
  struct Basis {
    Vector3 right, up, forward;
  };
  std::array<Basis, 6> bases;
  for (std::size_t i = 0; i < 6; ++i) {
    const CubeViewAxis& axis = CubeViewAxes()[i];
    bases[i] = {Vector3::Cross(axis.up, axis.forward), axis.up, axis.forward};
  }
  std::vector<Color32> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const float half = static_cast<float>(n) * 0.5f;
  for (int row = 0; row < height; ++row) {
    // Row 0 of the result is the bottom one: v counts from the top.
    const float v = (static_cast<float>(height - 1 - row) + 0.5f) / static_cast<float>(height);
    for (int column = 0; column < width; ++column) {
      const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
      const Vector3 d = PanoramaDirection(u, v);
      std::size_t best = 0;
      // Below any dot product of two unit vectors, so the first face is always accepted; on a tie
      // the earlier face stays.
      float along = -2.0f;
      for (std::size_t i = 0; i < 6; ++i) {
        const float f = Vector3::Dot(d, bases[i].forward);
        if (f > along) along = f, best = i;
      }
      const Basis& b = bases[best];
      // Dividing by the largest component projects the direction onto the face's plane, giving x
      // and y in [-1, 1]. For a unit direction that component is at least 1/√3, so the division is
      // never near zero.
      const float x = Vector3::Dot(d, b.right) / along, y = Vector3::Dot(d, b.up) / along;
      const FaceSampler sampler{views.faces[best], n};
      // Maps [-1, 1] to pixel centres: with n = 4, x = 0 gives 1.5, midway between columns 1 and
      // 2, and x = -1 gives -0.5, which the sampler clamps to 0.
      out[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)] =
          sampler.At((x + 1.0f) * half - 0.5f, (y + 1.0f) * half - 0.5f);
    }
  }
  return out;
}

// A view spans a quarter of the full turn, so a quarter of the width, rounded up: 2048 gives 512,
// while 40 gives 11, raised to 16.
int CubeViewSizeFor(int width) { return std::clamp((width + 3) / 4, 16, 4096); }

CubeViews DrawCubeViews(RenderSystem& render, Camera& camera, const Vector3& at, int size) {
  CubeViews views;
  if (size <= 0) return views;
  views.size = size;
  Transform& t = camera.GetTransform();
  const Vector3 position = t.GetPosition();
  const Quaternion rotation = t.GetRotation();
  const float fieldOfView = camera.GetFieldOfView();
  const bool orthographic = camera.GetOrthographic();
  camera.SetOrthographic(false);
  camera.SetFieldOfView(90.0f);
  camera.SetAspect(1.0f);
  t.SetPosition(at);
  RenderTexture* target = RenderTexture::GetTemporary(size, size, 24);
  for (std::size_t i = 0; i < 6; ++i) {
    const CubeViewAxis& axis = CubeViewAxes()[i];
    t.SetRotation(Quaternion::LookRotation(axis.forward, axis.up));
    render.RenderCamera(camera, target);
    // All six views share one target, so each must be read back before the next is rendered over
    // it.
    views.faces[i] = render.ReadPixels(target, 0, 0, size, size);
  }
  RenderTexture::ReleaseTemporary(target);
  t.SetPosition(position);
  t.SetRotation(rotation);
  camera.SetFieldOfView(fieldOfView);
  camera.SetOrthographic(orthographic);
  camera.ResetAspect();
  return views;
}

}  // namespace engine

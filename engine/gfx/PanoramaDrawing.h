#pragma once
// PanoramaDrawing: an equirectangular picture (2:1, the whole sphere) of what is seen from one
// point. A camera draws the six 90° views of a cube around the point (its effects, clear and
// culling as set) and the views are resampled, bilinearly, into the longitude × latitude grid.
//
// The grid is laid as the panorama viewer's sphere reads it: column u (0 at the left, 1 at the
// right) looks along the direction of angle a = 2π·(1 − u) in the x–z plane, (cos a, 0, sin a), so
// that the middle column looks along −x, the left and right edges both along +x (they meet), and
// going right turns right; the top row looks straight up, the bottom row straight down.

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RenderSystem;

// The six views of a cube, each size × size RGBA pixels with row 0 at the bottom (as read back).
struct CubeViews {
  int size = 0;
  std::array<std::vector<Color32>, 6> faces;
};

// The directions (forward, up) of the six views, in the order of CubeViews::faces.
struct CubeViewAxis {
  Vector3 forward, up;
};
const std::array<CubeViewAxis, 6>& CubeViewAxes();

// The direction column `u` and row `v` of the grid look along (both in [0, 1], v = 0 at the top).
Vector3 PanoramaDirection(float u, float v);

// The width × height grid (row 0 at the bottom, as textures hold it) resampled from `views`;
// empty when the views are not six of size × size pixels or the size asked for is not positive.
std::vector<Color32> EquirectangularFromCubeViews(const CubeViews& views, int width, int height);

// The size of the cube views that give a grid of `width` columns as much detail at the horizon.
int CubeViewSizeFor(int width);

// Draws the six views from `at` with `camera` (its pose, field of view and aspect put back after)
// at `size` pixels a side.
CubeViews DrawCubeViews(RenderSystem& render, Camera& camera, const Vector3& at, int size);

}  // namespace engine

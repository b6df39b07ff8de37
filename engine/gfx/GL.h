#pragma once
// GL: immediate-mode drawing of lines, triangles and quads with vertex colours.
// Calls made during a camera's render-object or post-render callbacks draw with that camera;
// calls made elsewhere in the frame are drawn by every camera of that frame, then dropped.
// Vertices are world space, after the current model matrix (PushMatrix/MultMatrix/PopMatrix);
// after LoadOrtho they are in 0..1 of the target, after LoadPixelMatrix in its pixels.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"

namespace engine {

class GL {
 public:
  // Numbering kept as saved by the callers.
  static constexpr int LINES = 1;
  static constexpr int LINE_STRIP = 2;
  static constexpr int TRIANGLES = 4;
  static constexpr int QUADS = 7;

  // Begins a primitive list; an unknown mode logs an error and the list is dropped.
  static void Begin(int mode);
  static void End();
  static void Color(const engine::Color& color);
  static void Vertex3(float x, float y, float z) { Vertex(Vector3(x, y, z)); }
  static void Vertex(const Vector3& v);
  static void PushMatrix();
  static void PopMatrix();
  static void MultMatrix(const Matrix4x4& m);
  static void LoadIdentity();
  static void LoadOrtho();
  static void LoadPixelMatrix();
  // Blend, depth and cull state come from the material's "_SrcBlend", "_DstBlend", "_ZWrite",
  // "_ZTest" and "_Cull" values; vertex colours are multiplied by its "_Color". Null resets.
  static bool SetPass(Material* material);

  /* RENDERER SIDE */
  enum class Space { World, Ortho, Pixels };
  struct Batch {
    int mode = LINES;
    Space space = Space::World;
    Handle<Material> material;
    std::vector<Vector3> positions;
    std::vector<engine::Color> colors;
  };
  // The lists ended since the last take, for the current scope.
  static std::vector<Batch> TakeBatches(bool cameraScope);
  // Calls from now on belong to the camera being drawn (true) or to the frame (false).
  static void SetCameraScope(bool cameraScope);
  static void ClearFrame();
};

}  // namespace engine

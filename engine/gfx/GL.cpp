/*
 * Records immediate-mode primitives as batches in one static state; nothing is drawn here. Begin
 * opens a batch, Vertex adds to it, and End files it in the camera or frame list according to the
 * scope at that moment. TakeBatches empties the camera list but only copies the frame list, so
 * several cameras can draw the same frame batches until ClearFrame.
 */
#include "engine/gfx/GL.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ImmediateState {
  std::vector<GL::Batch> frame, camera;
  bool cameraScope = false;
  bool open = false;
  GL::Batch current;
  engine::Color color = engine::Color::White();
  std::vector<Matrix4x4> stack;
  Matrix4x4 model = Matrix4x4::Identity();
  GL::Space space = GL::Space::World;
  Handle<Material> material;
};

ImmediateState& S() {
  static ImmediateState state;
  return state;
}

}  // namespace

void GL::Begin(int mode) {
  ImmediateState& s = S();
  if (mode != LINES && mode != LINE_STRIP && mode != TRIANGLES && mode != QUADS) {
    Log::Error("GL.Begin: unknown primitive mode " + std::to_string(mode));
    // With no list open, the Vertex and End calls that follow do nothing.
    s.open = false;
    return;
  }
  s.open = true;
  // A list still open from an earlier Begin is discarded. Space and material are fixed here, so
  // LoadOrtho or SetPass before End affects the next list, not this one.
  s.current = Batch{};
  s.current.mode = mode;
  s.current.space = s.space;
  s.current.material = s.material;
}

void GL::End() {
  ImmediateState& s = S();
  if (!s.open) return;
  s.open = false;
  if (s.current.positions.empty()) return;
  (s.cameraScope ? s.camera : s.frame).push_back(std::move(s.current));
  s.current = Batch{};
}

void GL::Color(const engine::Color& color) { S().color = color; }

void GL::Vertex(const Vector3& v) {
  ImmediateState& s = S();
  if (!s.open) return;
  // The matrix is applied as each vertex arrives, so it may change between two vertices of one
  // list.
  s.current.positions.push_back(s.model.MultiplyPoint3x4(v));
  s.current.colors.push_back(s.color);
}

// Saves the matrix alone: PopMatrix does not bring back the space that a Load call has changed.
void GL::PushMatrix() { S().stack.push_back(S().model); }

void GL::PopMatrix() {
  ImmediateState& s = S();
  if (s.stack.empty()) return;
  s.model = s.stack.back();
  s.stack.pop_back();
}

void GL::MultMatrix(const Matrix4x4& m) { S().model = S().model * m; }

void GL::LoadIdentity() {
  S().model = Matrix4x4::Identity();
  S().space = Space::World;
}

void GL::LoadOrtho() {
  S().model = Matrix4x4::Identity();
  S().space = Space::Ortho;
}

void GL::LoadPixelMatrix() {
  S().model = Matrix4x4::Identity();
  S().space = Space::Pixels;
}

bool GL::SetPass(Material* material) {
  S().material = material;
  return true;
}

std::vector<GL::Batch> GL::TakeBatches(bool cameraScope) {
  ImmediateState& s = S();
  if (cameraScope) return std::exchange(s.camera, {});
  return s.frame;
}

void GL::SetCameraScope(bool cameraScope) {
  ImmediateState& s = S();
  s.cameraScope = cameraScope;
  // Each scope starts with world space, the identity matrix and no pass.
  s.model = Matrix4x4::Identity();
  s.stack.clear();
  s.space = Space::World;
  s.material = Handle<Material>();
  s.color = engine::Color::White();
}

void GL::ClearFrame() {
  S().frame.clear();
  S().camera.clear();
}

}  // namespace engine

#pragma once
// PostStack: the offscreen image a post-processed or multisampled camera draws into, and the
// passes that bring it to its destination: multisample resolve, ambient occlusion from depth,
// depth of field, bloom, exposure and tone mapping, grading (with look-up tables), vignette and FXAA. Owned by the render system; main
// thread, context current.
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/PostProcessing.h"

namespace engine::detail {

struct PostImage {
  GLuint colorFormat = GL_RGBA8;
  int width = 0, height = 0, samples = 0;
  GLuint drawFbo = 0;                  // where the camera draws (multisampled or not)
  GLuint msFbo = 0, msColor = 0, msDepth = 0;
  GLuint fbo = 0, color = 0, depth = 0;  // single-sample colour and depth textures
};

class PostStack {
 public:
  PostStack();
  ~PostStack();
  PostStack(const PostStack&) = delete;
  PostStack& operator=(const PostStack&) = delete;

  // Makes the offscreen image ready and returns the framebuffer to draw the camera into. A float
  // image when `hdr` and the device can; `samples` is clamped to what it can. Each fallback is
  // logged once.
  GLuint Begin(int width, int height, bool hdr, int samples);
  // Runs the passes and writes the result into `destination` at the viewport (x, y, w, h).
  // `lut` is the GL texture of post.lut, a strip for tables of `lutSize` (0: none).
  void End(GLuint destination, int x, int y, int w, int h, const ResolvedPostProcessing& post, AntialiasingMode aa,
           bool fastFxaa, const Matrix4x4& projection, GLuint lut = 0, int lutSize = 0);
  bool IsHdr() const { return image_.colorFormat == GL_RGBA16F; }
  int Samples() const { return image_.samples; }
  // RGBA floats of the last resolved image, row 0 at the bottom.
  std::vector<float> ReadImage();

  // What the device offers, measured on first use; tests lower it to reach the fallbacks.
  static void LimitDevice(bool floatTargets, int maxSamples);
  static void ResetDeviceLimits();

 private:
  void Make(int width, int height, GLuint format, int samples);
  void Free();
  GLuint Texture(int width, int height, GLuint format, GLenum type);
  GLuint Target(GLuint texture);
  void Draw(GLuint program);

  PostImage image_;
  GLuint vao_ = 0;
  GLuint composite_ = 0, fxaa_ = 0, ssao_ = 0, blur_ = 0, bright_ = 0, dof_ = 0;
  // Effect images, remade with the offscreen image.
  GLuint ao_ = 0, aoFbo_ = 0, aoTemp_ = 0, aoTempFbo_ = 0;
  GLuint bloomA_ = 0, bloomAFbo_ = 0, bloomB_ = 0, bloomBFbo_ = 0;
  GLuint ldr_ = 0, ldrFbo_ = 0;
  GLuint focused_ = 0, focusedFbo_ = 0;  // the image after depth of field
  bool floatChecked_ = false, floatOk_ = true;
  int maxSamples_ = -1;
};

}  // namespace engine::detail

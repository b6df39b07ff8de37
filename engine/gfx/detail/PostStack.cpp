/*
 * Keeps one set of offscreen targets for a camera's image and runs full-screen passes over it.
 * Begin settles format and sample count, rebuilds the targets when these or the size changed, and
 * returns the framebuffer to draw the camera into. End, which takes its sizes and textures from
 * image_ and so needs a Begin first, resolves the image, runs the effects that are switched on and
 * writes the destination. The passes hand textures along: depth feeds occlusion, colour and depth
 * feed the lens blur, its result feeds bloom, and the composite gathers them. The limits set by
 * LimitDevice are shared by the whole process, while measured abilities are kept per object.
 */
#include "engine/gfx/detail/PostStack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/detail/ShaderSources.h"

namespace engine::detail {

namespace {

// An override that can only lower what was measured: Begin takes the smaller of the two sample
// counts and wants both floatTargets and floatOk_ for a float image. While set is false the other
// fields are ignored.
struct Limits {
  bool set = false;
  bool floatTargets = true;
  int maxSamples = 0;
};
Limits gLimits;

// Fallback messages go to the log once per process.
void WarnOnce(bool& told, const std::string& text) {
  if (told) return;
  told = true;
  Log::Warning(text);
}
// Cleared whenever the limits change, so that a fallback reached under new limits is logged again.
bool gToldFloat = false, gToldSamples = false;

// Looks the name up on each call. A name the linked program does not use gives -1, which glUniform
// calls ignore. The glUniform calls act on the program in use, so glUseProgram has to come before
// them.
GLint U(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

}  // namespace

void PostStack::LimitDevice(bool floatTargets, int maxSamples) {
  // Targets that already exist are left alone; the next Begin applies the limit and rebuilds if
  // the format or sample count comes out different.
  gLimits = {true, floatTargets, maxSamples};
  gToldFloat = gToldSamples = false;
}
void PostStack::ResetDeviceLimits() {
  gLimits = {};
  gToldFloat = gToldSamples = false;
}

PostStack::PostStack() {
  // Holds no attributes or buffers, but a core profile context refuses to draw without a vertex
  // array bound.
  glGenVertexArrays(1, &vao_);
  composite_ = BuildProgram("Post/Composite", "", kFullScreenVertex, kCompositeFragment);
  fxaa_ = BuildProgram("Post/FXAA", "", kFullScreenVertex, kFxaaFragment);
  ssao_ = BuildProgram("Post/AmbientOcclusion", "", kFullScreenVertex, kSsaoFragment);
  blur_ = BuildProgram("Post/Blur", "", kFullScreenVertex, kBlurFragment);
  bright_ = BuildProgram("Post/BloomBright", "", kFullScreenVertex, kBrightFragment);
  dof_ = BuildProgram("Post/DepthOfField", "", kFullScreenVertex, kDepthOfFieldFragment);
}

PostStack::~PostStack() {
  Free();
  for (GLuint p : {composite_, fxaa_, ssao_, blur_, bright_, dof_}) glDeleteProgram(p);
  glDeleteVertexArrays(1, &vao_);
}

// Skips names that are 0 and zeroes those it deletes, so it can run before anything was made and
// more than once. Make and the destructor both rely on that.
void PostStack::Free() {
  for (GLuint* fbo : {&image_.msFbo, &image_.fbo, &aoFbo_, &aoTempFbo_, &bloomAFbo_, &bloomBFbo_, &ldrFbo_, &focusedFbo_})
    if (*fbo) glDeleteFramebuffers(1, fbo), *fbo = 0;
  for (GLuint* rb : {&image_.msColor, &image_.msDepth})
    if (*rb) glDeleteRenderbuffers(1, rb), *rb = 0;
  for (GLuint* t : {&image_.color, &image_.depth, &ao_, &aoTemp_, &bloomA_, &bloomB_, &ldr_, &focused_})
    if (*t) glDeleteTextures(1, t), *t = 0;
  // Puts width and height back to 0, so the next Begin with a real size finds a mismatch and calls
  // Make.
  image_ = PostImage{};
}

// Makes a texture with a single level and no contents, and leaves it bound on the active unit.
GLuint PostStack::Texture(int width, int height, GLuint format, GLenum type) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // GL checks the pixel layout against the internal format even when the data pointer is null, so
  // depth-stencil needs its own layout here.
  const GLenum layout = format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL : format == GL_R8 ? GL_RED : GL_RGBA;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, layout, type, nullptr);
  // Blending neighbouring depths at a silhouette would give a depth that lies on neither surface,
  // hence nearest for depth and linear for colour.
  const GLint filter = format == GL_DEPTH24_STENCIL8 ? GL_NEAREST : GL_LINEAR;
  // The default minifying filter expects mipmaps; with only level 0 present the texture would be
  // incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Clamping keeps samples taken beyond the border by the blurs from picking up the opposite side
  // of the image.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// Leaves the new framebuffer bound. Make relies on this to add the depth attachment, and Begin to
// check completeness.
GLuint PostStack::Target(GLuint texture) {
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return fbo;
}

void PostStack::Make(int width, int height, GLuint format, int samples) {
  // Has to come first: it resets image_, and the fields below would be lost if they were set
  // before it.
  Free();
  image_.width = width;
  image_.height = height;
  image_.colorFormat = format;
  // This is the count asked for. GL may allocate more samples than that, but comparing requests
  // with requests keeps Begin from rebuilding on each frame.
  image_.samples = samples;
  const GLenum type = format == GL_RGBA16F ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE;
  image_.color = Texture(width, height, format, type);
  image_.depth = Texture(width, height, GL_DEPTH24_STENCIL8, GL_UNSIGNED_INT_24_8);
  image_.fbo = Target(image_.color);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, image_.depth, 0);
  image_.drawFbo = image_.fbo;
  // With multisampling the camera draws into renderbuffers, which the passes cannot sample; End
  // resolves them into the textures above. Colour and depth use the same sample count, as a
  // complete framebuffer requires.
  if (samples > 1) {
    glGenRenderbuffers(1, &image_.msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, image_.msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glGenRenderbuffers(1, &image_.msDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, image_.msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &image_.msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, image_.msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, image_.msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, image_.msDepth);
    image_.drawFbo = image_.msFbo;
  }
  // Ambient occlusion at half size: smooth enough after the blur, a quarter of the work.
  const int aw = std::max(1, width / 2), ah = std::max(1, height / 2);
  // The effect targets are made even when their effects are off, so switching an effect on or off
  // between frames needs no rebuild.
  ao_ = Texture(aw, ah, GL_R8, GL_UNSIGNED_BYTE);
  aoFbo_ = Target(ao_);
  aoTemp_ = Texture(aw, ah, GL_R8, GL_UNSIGNED_BYTE);
  aoTempFbo_ = Target(aoTemp_);
  // A quarter of each side: 1920x1080 gives 480x270, and an image 3 pixels wide still gets 1. End
  // repeats this arithmetic for its viewport, so the two must change together.
  const int bw = std::max(1, width / 4), bh = std::max(1, height / 4);
  // Bloom keeps the format of the scene, so in a float image values above 1 survive the threshold
  // and blur passes.
  bloomA_ = Texture(bw, bh, format, type);
  bloomAFbo_ = Target(bloomA_);
  bloomB_ = Texture(bw, bh, format, type);
  bloomBFbo_ = Target(bloomB_);
  ldr_ = Texture(width, height, GL_RGBA8, GL_UNSIGNED_BYTE);
  ldrFbo_ = Target(ldr_);
  focused_ = Texture(width, height, format, type);
  focusedFbo_ = Target(focused_);
}

GLuint PostStack::Begin(int width, int height, bool hdr, int samples) {
  // -1 means not asked yet; the driver is queried once per object.
  if (maxSamples_ < 0) {
    GLint max = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &max);
    maxSamples_ = max;
  }
  const int deviceSamples = gLimits.set ? std::min(gLimits.maxSamples, maxSamples_) : maxSamples_;
  if (samples > 1 && deviceSamples < 2) {
    WarnOnce(gToldSamples, "Multisampling is not supported by this device; drawing without it");
    samples = 0;
  }
  // Folds 0 and 1 into 0, so that changing between them does not rebuild the targets. A request
  // for 8 on a device with 4 becomes 4.
  samples = samples > 1 ? std::min(samples, deviceSamples) : 0;
  GLuint format = GL_RGBA8;
  if (hdr) {
    if (!floatChecked_) {
      // A float colour target that cannot be drawn into means low dynamic range from now on.
      floatChecked_ = true;
      GLuint t = Texture(4, 4, GL_RGBA16F, GL_HALF_FLOAT);
      GLuint f = Target(t);
      // Checks the framebuffer that Target has just left bound. The answer is kept in floatOk_, so
      // this trial runs once per object.
      floatOk_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      glDeleteFramebuffers(1, &f);
      glDeleteTextures(1, &t);
    }
    if (floatOk_ && (!gLimits.set || gLimits.floatTargets))
      format = GL_RGBA16F;
    else
      WarnOnce(gToldFloat, "Float render targets are not supported by this device; drawing in low dynamic range");
  }
  // Compares the values after the fallbacks. Comparing the raw request would rebuild on each call
  // for a device that cannot meet it.
  if (width != image_.width || height != image_.height || format != image_.colorFormat || samples != image_.samples)
    Make(width, height, format, samples);
  // The caller has to bind this itself: after a rebuild another framebuffer is bound, and
  // otherwise Begin may have bound none.
  return image_.drawFbo;
}

// One triangle of three vertices covers the target, with no vertex buffer involved. Textures,
// uniforms, framebuffer and viewport must be set beforehand.
void PostStack::Draw(GLuint program) {
  glUseProgram(program);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostStack::End(GLuint destination, int x, int y, int w, int h, const ResolvedPostProcessing& post,
                    AntialiasingMode aa, bool fastFxaa, const Matrix4x4& projection, GLuint lut, int lutSize) {
  const int width = image_.width, height = image_.height;
  // Scissoring would clip the blits as well as the draws, and the other states could blend, reject
  // or cull the full-screen triangle.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // Without multisampling the camera drew straight into the textures and there is nothing to
  // resolve. Otherwise source and destination rectangles must be the same size, and depth and
  // stencil may only be copied with GL_NEAREST.
  if (image_.samples > 1) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, image_.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, image_.fbo);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
  }
  glActiveTexture(GL_TEXTURE0);

  if (post.ambientOcclusion) {
    const int aw = std::max(1, width / 2), ah = std::max(1, height / 2);
    glBindFramebuffer(GL_FRAMEBUFFER, aoFbo_);
    glViewport(0, 0, aw, ah);
    glUseProgram(ssao_);
    glBindTexture(GL_TEXTURE_2D, image_.depth);
    glUniform1i(U(ssao_, "uDepth"), 0);
    glUniformMatrix4fv(U(ssao_, "uProjection"), 1, GL_FALSE, projection.m);
    glUniformMatrix4fv(U(ssao_, "uInverseProjection"), 1, GL_FALSE, projection.Inverse().m);
    // The radius is kept above zero and the sample count within 1 to 32, whatever the settings
    // hold.
    glUniform1f(U(ssao_, "uRadius"), std::max(post.aoRadius, 0.01f));
    glUniform1f(U(ssao_, "uIntensity"), post.aoIntensity);
    glUniform1i(U(ssao_, "uSamples"), std::clamp(post.aoSamples, 1, 32));
    Draw(ssao_);
    // Two blur passes take out the per-pixel noise of the sample pattern.
    glUseProgram(blur_);
    glUniform1i(U(blur_, "uSource"), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, aoTempFbo_);
    glBindTexture(GL_TEXTURE_2D, ao_);
    // One texel along x, in texture coordinates. The passes go from ao_ to aoTemp_ and back,
    // because a pass must not read the texture it writes; the result ends up in ao_, where the
    // composite looks for it.
    glUniform2f(U(blur_, "uDirection"), 1.0f / aw, 0);
    Draw(blur_);
    glBindFramebuffer(GL_FRAMEBUFFER, aoFbo_);
    glBindTexture(GL_TEXTURE_2D, aoTemp_);
    glUniform2f(U(blur_, "uDirection"), 0, 1.0f / ah);
    Draw(blur_);
  }
  // The scene as the later passes see it: the camera's image, or that image through the lens.
  GLuint scene = image_.color;
  if (post.depthOfField) {
    // Brings the focal length to the unit of the focus distance and film height: 50 becomes 0.05.
    const float f = post.focalLength / 1000.0f;
    // Keeps the focus beyond the focal length, so that focus - f in the divisor below stays above
    // zero.
    const float focus = std::max(post.focusDistance, f + 1e-4f);
    constexpr float kFilmHeight = 0.024f;
    // For a focal length of 50, focus at 10 and aperture 5.6 this is 0.0025 / (5.6 * 9.95 * 0.024
    // * 2), about 0.00093.
    const float coefficient = f * f / (post.aperture * (focus - f) * kFilmHeight * 2);
    const float radius = static_cast<float>(static_cast<int>(post.kernelSize)) * 4 + 6;
    // Turns the radius from pixels into a share of the image height, at most 0.05. A kernelSize of
    // 3 gives 18 pixels: about 0.0167 at height 1080, while at height 200 the 0.09 is cut to 0.05.
    const float largest = std::min(0.05f, radius / static_cast<float>(std::max(height, 1)));
    glBindFramebuffer(GL_FRAMEBUFFER, focusedFbo_);
    glViewport(0, 0, width, height);
    glUseProgram(dof_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, image_.depth);
    glUniform1i(U(dof_, "uDepth"), 1);
    // Unit 0 has to be active again, since the bloom passes bind their sources without choosing a
    // unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image_.color);
    glUniform1i(U(dof_, "uSource"), 0);
    glUniformMatrix4fv(U(dof_, "uInverseProjection"), 1, GL_FALSE, projection.Inverse().m);
    glUniform4f(U(dof_, "uLens"), focus, coefficient, largest, static_cast<float>(width) / std::max(height, 1));
    glUniform2f(U(dof_, "uTexel"), 1.0f / width, 1.0f / height);
    Draw(dof_);
    // From here on bloom and composite read the focused image, so blurred highlights also bloom
    // blurred.
    scene = focused_;
  }
  if (post.bloom) {
    const int bw = std::max(1, width / 4), bh = std::max(1, height / 4);
    glViewport(0, 0, bw, bh);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomAFbo_);
    glUseProgram(bright_);
    glBindTexture(GL_TEXTURE_2D, scene);
    glUniform1i(U(bright_, "uSource"), 0);
    glUniform1f(U(bright_, "uThreshold"), post.bloomThreshold);
    glUniform1f(U(bright_, "uKnee"), post.bloomKnee);
    Draw(bright_);
    glUseProgram(blur_);
    glUniform1i(U(blur_, "uSource"), 0);
    // Each round blurs along x from A to B, then along y from B to A, so the result is in bloomA_.
    // The second round steps two texels instead of one, widening the glow without more samples: at
    // 480 wide, 1/480 and then 2/480.
    for (int pass = 0; pass < 2; ++pass) {
      const float spread = 1.0f + pass;
      glBindFramebuffer(GL_FRAMEBUFFER, bloomBFbo_);
      glBindTexture(GL_TEXTURE_2D, bloomA_);
      glUniform2f(U(blur_, "uDirection"), spread / bw, 0);
      Draw(blur_);
      glBindFramebuffer(GL_FRAMEBUFFER, bloomAFbo_);
      glBindTexture(GL_TEXTURE_2D, bloomB_);
      glUniform2f(U(blur_, "uDirection"), 0, spread / bh);
      Draw(blur_);
    }
  }

  // FXAA reads neighbouring pixels of the finished picture, so the composite goes to ldr_ first at
  // image size. With None the composite writes the destination viewport directly.
  const bool fxaa = aa != AntialiasingMode::None;
  if (fxaa) {
    glBindFramebuffer(GL_FRAMEBUFFER, ldrFbo_);
    glViewport(0, 0, width, height);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
  }
  glUseProgram(composite_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene);
  glUniform1i(U(composite_, "uScene"), 0);
  glActiveTexture(GL_TEXTURE1);
  // Bound whether or not the pass ran; the flag below tells the shader if this frame filled it.
  // Bloom is handled the same way.
  glBindTexture(GL_TEXTURE_2D, ao_);
  glUniform1i(U(composite_, "uAo"), 1);
  glUniform1i(U(composite_, "uHasAo"), post.ambientOcclusion ? 1 : 0);
  glUniform3f(U(composite_, "uAoColor"), post.aoColor.r, post.aoColor.g, post.aoColor.b);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, bloomA_);
  glUniform1i(U(composite_, "uBloom"), 2);
  glUniform1i(U(composite_, "uHasBloom"), post.bloom ? 1 : 0);
  glUniform3f(U(composite_, "uBloomColor"), post.bloomColor.r * post.bloomIntensity,
              post.bloomColor.g * post.bloomIntensity, post.bloomColor.b * post.bloomIntensity);
  glUniform1f(U(composite_, "uExposure"), post.exposure);
  glUniform1i(U(composite_, "uTonemapper"), static_cast<int>(post.tonemapper));
  glUniform1f(U(composite_, "uSaturation"), post.saturation);
  glUniform1f(U(composite_, "uContrast"), post.contrast);
  glUniform3f(U(composite_, "uColorFilter"), post.colorFilter.r, post.colorFilter.g, post.colorFilter.b);
  glUniform1i(U(composite_, "uVignette"), post.vignette ? 1 : 0);
  glUniform3f(U(composite_, "uVignetteColor"), post.vignetteColor.r, post.vignetteColor.g, post.vignetteColor.b);
  glUniform2f(U(composite_, "uVignetteCenter"), post.vignetteCenter.x, post.vignetteCenter.y);
  glUniform1f(U(composite_, "uVignetteIntensity"), post.vignetteIntensity);
  glUniform1f(U(composite_, "uVignetteSmoothness"), post.vignetteSmoothness);
  glUniform1f(U(composite_, "uChromatic"), post.chromaticAberration);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, lut);
  glUniform1i(U(composite_, "uLut"), 3);
  // The first component is the table size, or 0 when there is no texture or the size is below 2.
  glUniform3f(U(composite_, "uLutParams"), lut && lutSize > 1 ? static_cast<float>(lutSize) : 0.0f,
              post.lutContribution, post.lutReplacesGrading ? 1.0f : 0.0f);
  glUniform1f(U(composite_, "uAspect"), post.vignetteRounded ? 1.0f : static_cast<float>(width) / height);
  Draw(composite_);
  // The FXAA pass binds ldr_ through the active unit and reads unit 0.
  glActiveTexture(GL_TEXTURE0);

  if (fxaa) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(fxaa_);
    glBindTexture(GL_TEXTURE_2D, ldr_);
    glUniform1i(U(fxaa_, "uSource"), 0);
    // Texel size of ldr_, not of the viewport: w and h may differ from the image, and this pass
    // then does the scaling.
    glUniform2f(U(fxaa_, "uTexel"), 1.0f / width, 1.0f / height);
    glUniform1i(U(fxaa_, "uFast"), fastFxaa ? 1 : 0);
    Draw(fxaa_);
  }
  // Blending, depth test and culling stay disabled and the destination stays bound, so whatever
  // draws next must set the states it needs.
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

// Reads the resolved camera image, before any effect. With multisampling it is filled by End, so a
// call between Begin and End gives older contents.
std::vector<float> PostStack::ReadImage() {
  std::vector<float> pixels(static_cast<std::size_t>(image_.width) * image_.height * 4);
  // Before the first Begin the size is 0x0, and this returns without touching GL.
  if (pixels.empty()) return pixels;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, image_.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image_.width, image_.height, GL_RGBA, GL_FLOAT, pixels.data());
  return pixels;
}

}  // namespace engine::detail

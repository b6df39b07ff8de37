#pragma once
// RenderSystem: draws a world with OpenGL in its rendering phase. Each frame it renders the
// enabled cameras in depth order (clear flags, culling mask, viewport, a CameraTarget's texture),
// meshes with the "Standard", "Diffuse", "Transparent" and unlit shaders, lights, the sky, line
// renderers and immediate GL lists, then the UI canvases on top. Lights marked to cast shadows
// get shadow maps (a directional light's in cascades over the view), lights with cookies are
// shaped by them, reflection probes are drawn into cube maps that the "Standard" shaders reflect;
// a camera with a PostProcessLayer (or multisampling from QualitySettings) draws
// offscreen and through the post-processing stack. The screen is an offscreen
// image of Camera::GetScreenWidth() × GetScreenHeight(); a window shows it after each frame.
// The screen's cameras draw only when what they show changed: each frame their draws are gathered
// and signed (see SetPictureReuse), and a frame signed as the last one shows the kept picture
// under the interface.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"

namespace engine {

class ReflectionProbe;

class RenderSystem {
 public:
  // Hooks into the world's rendering phase; the context must outlive this.
  RenderSystem(World& world, GraphicsContext& context);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The render system of the current world, or null.
  static RenderSystem* Current();

  // Camera::SetScreenSize and the input state's screen size, in one call.
  static void SetScreenSize(int width, int height);

  // What the rendering phase runs: every camera, the UI, then the window (if any).
  void RenderFrame();
  // A headless context shows its screen to nobody: with n > 1 the screen's cameras and the UI are
  // drawn only every n-th frame (cameras with a target texture, reflection probes and their
  // callbacks still run every frame; screenshots and read-backs draw or read as before). 1, the
  // default, draws every frame; a window always does.
  void SetHeadlessScreenEvery(int n) { headlessScreenEvery_ = n > 1 ? n : 1; }
  // Whether its screen is a headless context's, which nobody sees (no window).
  bool DrawsForNobody() const { return context_.IsHeadless(); }
  // Each draw takes the mesh program's variant with only the features it uses (the default), or
  // with `false` the full program for every draw, as a check that the variants draw the same.
  void SetMeshVariants(bool on);
  // Dense meshes far enough away that their coarser levels look the same are drawn from those
  // levels (the default), or with `false` always in full, as a check that the picture holds.
  void SetMeshLevels(bool on);
  // Draws that cull back faces leave out the runs of a dense mesh's triangles that face away from
  // the eye as a whole (the default), or with `false` hand every triangle to the driver, as a
  // check that the picture is the same.
  void SetFacingRuns(bool on);
  // Draws of the same mesh and material are merged into one instanced draw, and the state and
  // uniforms a draw shares with the one before are not set again (the default); with `false`
  // every draw sets all of its own, as a check that the merged draws give the same picture.
  void SetDrawMerging(bool on);
  // Vertices drawn once (the sky's triangle, lines, immediate lists, merged draws' matrices, UI
  // batches) go into a buffer of their own within a frame, so that no upload waits for the draws
  // binned before it (the default); with `false` each kind refills one buffer, as a check that the
  // picture is the same and a measure of the waits.
  void SetSeparateStreams(bool on);
  // The screen's 3D picture (what its cameras draw, before the interface) is kept, and a frame
  // whose gathered draws, lights, settings and callbacks' lists sign as the last drawn frame's
  // shows the kept picture instead of drawing the cameras again (the default); with `false` every
  // frame draws them, as a check that the picture is the same and a measure of what is saved. A
  // frame with something whose pixels may change by themselves (a drawn target sampled, a
  // temporal effect) or a probe captured is always drawn.
  void SetPictureReuse(bool on);
  // The next frame draws the screen's cameras whatever its signature.
  void InvalidatePicture();
  // The signature of the last frame's screen picture (0 for one that could not be signed).
  std::uint64_t LastPictureSignature() const { return lastSignature_; }
  // What the frame drew so far (the last one once it is done): the scene's draw calls, the
  // triangles they asked for, the mesh items they drew, the mesh program switches, the
  // reflection probes captured (six views each) and the draw calls of the line renderers. A frame
  // that showed the kept picture (`reused`) gives the figures of the frame that drew it.
  struct DrawStats {
    int draws = 0;
    int lineDraws = 0;
    int items = 0;
    int programSwitches = 0;
    int probeCaptures = 0;
    std::int64_t triangles = 0;
    std::int64_t facingAway = 0;  // triangles left out as facing away (not in `triangles`)
    int facingRuns = 0;           // stretches of triangles drawn by the draws that left some out
    bool reused = false;
  };
  const DrawStats& LastFrameStats() const { return stats_; }
  // The interface pass's last drawing (of the canvases): its draw calls and vertices.
  struct CanvasStats {
    int draws = 0;
    long long vertices = 0;
  };
  CanvasStats LastCanvasStats() const;
  // What the program's headless runs and the start-scene tests take: the screen's path still
  // runs, at a quarter of the cost.
  static constexpr int kHeadlessScreenEvery = 4;
  // Draws one camera (its clear, scene, lines) into `target`, or the screen when null.
  void RenderCamera(Camera& camera, RenderTexture* target);
  // From now on `camera` draws every renderer with `shader` instead of its own (the material's
  // values are kept). With a tag, only materials whose tag value equals the shader's value for it
  // are drawn. Null goes back to the renderers' own shaders.
  void SetReplacementShader(Camera& camera, Shader* shader, std::string_view replacementTag = "");
  // RenderCamera with `shader` replacing every material's shader for this one render (see
  // SetReplacementShader); "Occlusion/DepthTexture" gives the depth image.
  void RenderWithShader(Camera& camera, RenderTexture* target, Shader* shader, std::string_view replacementTag = "");
  // Draws the UI canvases into `target`, or the screen when null.
  void RenderCanvases(RenderTexture* target);
  // The world-space canvases alone into `target` (null: the screen), all seen by `camera`.
  void RenderWorldCanvases(Camera& camera, RenderTexture* target);

  // Inside a camera's render-object or post-render callback: an outline `width` pixels wide
  // (at most 16) around the silhouette of the renderers, over everything drawn so far, also where
  // they are hidden. Outside those callbacks it does nothing.
  void DrawOutline(const std::vector<Renderer*>& renderers, const Color& color, float width);

  /* READ-BACK */
  // The screen as it is now; RGBA bytes, row 0 at the bottom.
  std::vector<Color32> ReadScreen();
  // Pixels of a target (null: the screen); empty for a rectangle outside it.
  std::vector<Color32> ReadPixels(RenderTexture* target, int x, int y, int width, int height);
  // The pixels of one face of a cube target (size × size, row 0 at the bottom as in Cubemap);
  // empty for a 2D target.
  std::vector<Color32> ReadCubeFace(RenderTexture& cube, CubemapFace face);
  // Reads a width × height block at (x, y) of a target (null: the screen) into `destination` at
  // (destX, destY); false (error logged, texture unchanged) when a block lies outside either.
  bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, Texture2D& destination, int destX,
                  int destY);
  // Copies `source` (null: the screen) into `destination` (null: the screen), scaled to fit.
  void Blit(Texture* source, RenderTexture* destination);
  // The same through a material: "Hidden/EdgeLines" draws edge lines from its
  // "_DepthNormalTexture" over "_BGColor" (or `source` with "_AugmentSceneColor"); any other
  // material copies as above.
  void Blit(Texture* source, RenderTexture* destination, Material* material);
  // A new store-owned texture of the screen (RGB24 drops the alpha).
  Texture2D* CaptureScreenshotAsTexture(TextureFormat format = TextureFormat::RGB24);
  // PNG bytes of what `camera` sees at width × height (with the UI when withUi); empty on failure.
  std::vector<std::uint8_t> Screenshot(Camera& camera, int width, int height, bool withUi = false);

  // RGBA floats of the offscreen image the last camera drew before its post-processing (row 0 at
  // the bottom); empty when it drew straight to its target.
  std::vector<float> ReadLastCameraImage();
  bool LastCameraImageIsHdr() const;

  /* CAMERA CALLBACKS (GL calls inside render-object and post-render draw with that camera) */
  Event<Camera*>& OnPreRender() { return preRender_; }
  Event<Camera*>& OnRenderObject() { return renderObject_; }
  Event<Camera*>& OnPostRender() { return postRender_; }

  GraphicsContext& Context() { return context_; }
  std::uint64_t FrameCount() const { return frames_; }

 private:
  // What one camera draws, gathered before anything is drawn (see RenderCamera).
  struct CameraWork;
  // Runs the camera's pre-render callbacks and gathers its draws, lights, probes and signature;
  // with `recordCallbacks` its render-object and post-render callbacks run too, their lists and
  // outlines kept for DrawCamera. False when the camera draws nothing.
  bool GatherCamera(Camera& camera, RenderTexture* target, CameraWork& work, bool recordCallbacks);
  void DrawCamera(CameraWork& work);
  // The camera's callbacks and outlines, drawn into `drawFbo` at (ox, oy) (see DrawCamera).
  void DrawCallbacks(CameraWork& work, Camera& camera, unsigned drawFbo, int ox, int oy);
  // The screen's cameras as this frame gathers them: drawn, or the kept picture shown.
  void DrawScreenPicture(std::vector<CameraWork>& works);
  // Draws at most one reflection probe into its cube map (see ReflectionProbe).
  void RenderProbes();
  void CaptureProbe(ReflectionProbe& probe);

  struct Impl;
  World& world_;
  GraphicsContext& context_;
  std::unique_ptr<Impl> impl_;
  Subscription hook_;
  Event<Camera*> preRender_, renderObject_, postRender_;
  std::uint64_t frames_ = 0;
  int headlessScreenEvery_ = 1;
  bool levelsOn_ = true;
  bool facingOn_ = true;
  bool mergingOn_ = true;
  bool pictureReuse_ = true;
  bool pictureKept_ = false;  // the kept picture is the last drawn frame's, signed keptSignature_
  std::uint64_t keptSignature_ = 0, lastSignature_ = 0;
  DrawStats stats_, keptStats_;
  Shader* replacementShader_ = nullptr;  // during RenderWithShader only
  bool probePass_ = false;               // while a reflection probe's faces are drawn
  std::string replacementTag_;
  struct Replacement {
    Handle<Shader> shader;
    std::string tag;
  };
  std::unordered_map<ObjectId, Replacement> replacements_;
  RenderSystem* previous_ = nullptr;
};

}  // namespace engine

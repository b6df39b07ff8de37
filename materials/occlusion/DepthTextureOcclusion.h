#pragma once
// DepthTextureOcclusion: hides registered renderers that are completely behind nearer geometry.
// The occlusion camera on the same object draws the scene's depth ("Occlusion/DepthTexture": red
// = distance along the view axis / far clip × 255) into a small target (m_textureSize ×
// m_textureSize / 2) that is read back every (m_maxSwapFrames + 1)-th render; after each frame's
// updates a batch of at least 100 registered renderers is tested in queue order (then put back at
// its end): a renderer in the view whose screen rectangle shows, at every pixel, something nearer
// than its nearest point is switched off, else on. A rectangle that covers no whole pixel counts
// as not occluded, so small or far objects stay drawn. The walls and the box objects register
// through Provider<IRendererOcclusion>; the graphics settings switch the feature by activating its
// object. Uses the MonoSingleton creation step. Lifecycle: OnCreate (camera, target, texture,
// finder handed), OnLateUpdate (the batch), OnDestroy (material, texture, target).

#include <cstdint>
#include <deque>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "scene/IRendererOcclusion.h"

namespace DuduverudIzeriv {

class DepthTextureOcclusion : public MonoSingleton<DepthTextureOcclusion>, public IRendererOcclusion {
 public:
  static constexpr const char* kShaderName = "Occlusion/DepthTexture";

  engine::Handle<engine::Camera> m_mainCam;  // the main camera when not set
  std::uint8_t m_depthToleranse = 1;
  float m_fMinDepth = 1;
  engine::Handle<engine::Shader> m_shader;  // kShaderName when not set
  engine::TextureFormat m_textureFormat = engine::TextureFormat::RGBA32;
  int m_textureSize = 256;
  int m_maxObjectsFrameCheck = 100;
  int m_maxSwapFrames = 1;
  bool m_bAsyncTextureReading = false;

  engine::Texture2D* Tex2D() const { return m_tex2D.Get(); }
  engine::RenderTexture* RendTexture() const { return m_rt.Get(); }
  engine::Camera* Cam() const { return m_cam.Get(); }
  const std::deque<engine::Handle<engine::Renderer>>& Queue() const { return m_rendsQueue; }

  void RegisterRenderers(engine::SceneObject* go, bool includeIncative) override;
  void RegisterRenderer(engine::Renderer* rend);

  // The 8 corners of a box: occluded when every pixel of its screen rectangle is nearer.
  bool IsBoundOccludedByDepth(const std::vector<engine::Vector3>& boundPoints) const;
  void BoundToViewport(const std::vector<engine::Vector3>& boundPoints, engine::Vector2& min, engine::Vector2& max,
                       float& depth) const;
  std::uint8_t GetDepth(int x, int y) const;
  static bool IsDepthOccluded(std::uint8_t objDepth, std::uint8_t texDepth) { return texDepth < objDepth; }
  // The format itself when the device reads it back, else (logged) the last that it does.
  static engine::TextureFormat ReadableFormat(engine::TextureFormat format);
  // Diagnostics.
  static std::vector<engine::TextureFormat> GetFormatsForUsage(engine::FormatUsage usage) {
    return engine::SupportedTextureFormats(usage);
  }
  static void CheckFormatsForUsage();

  // One batch of tests over the last image read back (what runs after each frame's updates).
  void RunQueueCheck();
  // The image the tests read (red bytes; row 0 at the bottom), e.g. to feed a prepared depth.
  std::vector<engine::Color32>& TextureDepths() { return m_textureDepths; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The view the tests use, as taken at the last render (also settable for prepared images).
  void SetView(const engine::Matrix4x4& worldToProjection, const engine::Vector3& position,
               const engine::Vector3& forward, float farClip);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  engine::RenderTexture* CreateNewRenderTexture(int width, int height, engine::TextureFormat format);
  void HookRenderer();
  void BeforeRender(engine::Camera* camera);
  void AfterRender(engine::Camera* camera);

  engine::Handle<engine::Camera> m_cam;
  engine::Handle<engine::Material> m_material;
  engine::Matrix4x4 m_worldToCamMatrix;
  engine::Vector3 m_camFwd{0, 0, 1}, m_camPos;
  float farClip_ = 1000;
  engine::Handle<engine::RenderTexture> m_rt;
  engine::Handle<engine::Texture2D> m_tex2D;
  std::vector<engine::Color32> m_textureDepths;
  std::deque<engine::Handle<engine::Renderer>> m_rendsQueue;
  int m_iSwapedFrames = 0;
  bool readThisFrame_ = false;
  int width_ = 0, height_ = 0;
  void* hookedSystem_ = nullptr;
  engine::Subscription preRender_, postRender_;
};

}  // namespace DuduverudIzeriv

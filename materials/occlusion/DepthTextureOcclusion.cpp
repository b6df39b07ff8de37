/*
 * Hides renderers by comparing their bounding boxes with a small depth image drawn by a second
 * camera. Before that camera renders it takes the main camera's pose and lens; after the render
 * its view is stored and, on some renders, the image is read back and a flag raised. The next late
 * update copies the pixels to the array that GetDepth reads and tests one batch from the queue.
 * Image and view must come from the same render, which holds because the flag is consumed before
 * the next render replaces the view.
 */
#include "materials/occlusion/DepthTextureOcclusion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace {

std::vector<engine::Vector3> Corners(const engine::Bounds& b) {
  const engine::Vector3 lo = b.min(), hi = b.max();
  return {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
}

}  // namespace

// Takes the last entry of the device's readable formats as the replacement, and RGBA32 when that
// list is empty, so the caller gets a usable enum value in either case.
engine::TextureFormat DepthTextureOcclusion::ReadableFormat(engine::TextureFormat format) {
  if (engine::IsFormatSupported(format, engine::FormatUsage::ReadPixels)) return format;
  const std::vector<engine::TextureFormat> readable = engine::SupportedTextureFormats(engine::FormatUsage::ReadPixels);
  const engine::TextureFormat replacement = readable.empty() ? engine::TextureFormat::RGBA32 : readable.back();
  engine::Log::Error(std::string(engine::TextureFormatName(format)) + " Not Supported Format For Texture Read! " +
                     "Change Format To " + engine::TextureFormatName(replacement));
  return replacement;
}

void DepthTextureOcclusion::CheckFormatsForUsage() {
  for (engine::FormatUsage usage :
       {engine::FormatUsage::Sample, engine::FormatUsage::Render, engine::FormatUsage::ReadPixels}) {
    engine::Log::Info(std::string("------") + engine::FormatUsageName(usage) + "------");
    for (engine::TextureFormat format : GetFormatsForUsage(usage)) engine::Log::Info(engine::TextureFormatName(format));
  }
}

void DepthTextureOcclusion::OnCreate() {
  MonoSingleton<DepthTextureOcclusion>::OnCreate();
  // An existing camera on this object is reused, and its depth, clear and background settings are
  // overwritten below.
  m_cam = GetSceneObject().GetComponent<engine::Camera>();
  if (!m_cam.Exists()) m_cam = GetSceneObject().AddComponent<engine::Camera>();
  m_cam->SetDepthTexture(true);
  // Drawn first; nothing drawn reads as the far distance.
  m_cam->SetDepth(-10);
  m_cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
  // White gives red 255, the greatest depth value, so pixels that no geometry covers can never
  // hide anything.
  m_cam->SetBackgroundColor(engine::Color(1, 1, 1, 1));
  if (!m_mainCam.Exists()) m_mainCam = engine::Camera::GetMain();
  if (!m_shader.Exists()) m_shader = engine::Shader::Find(kShaderName);
  m_material = engine::Material::Create(m_shader.Get());
  // No asynchronous read-back on this renderer: the synchronous path reads the image.
  m_bAsyncTextureReading = false;
  // This call also replaces m_textureFormat with a readable format, so the Texture2D below has to
  // be created after it. With the default size of 256 the requested target is 256 × 128 pixels.
  m_rt = CreateNewRenderTexture(m_textureSize, m_textureSize / 2, m_textureFormat);
  auto* target = GetSceneObject().GetComponent<engine::CameraTarget>();
  if (!target) target = GetSceneObject().AddComponent<engine::CameraTarget>();
  target->SetTargetTexture(m_rt.Get());
  // The sizes are taken from the target itself, not from m_textureSize, so the read-back
  // rectangle, the texture and the depth array agree. OnLateUpdate rejects an image whose pixel
  // count differs from this array.
  width_ = m_rt->GetWidth();
  height_ = m_rt->GetHeight();
  m_tex2D = engine::Texture2D::Create(width_, height_, m_textureFormat, false);
  m_tex2D->SetFilterMode(engine::FilterMode::Point);
  m_textureDepths.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), engine::Color32{});
  // The finder holds a handle rather than a raw pointer, because the provider can keep it longer
  // than this component lives.
  engine::Handle<DepthTextureOcclusion> self(this);
  Provider<IRendererOcclusion>::Set([self]() -> IRendererOcclusion* { return self.Get(); });
}

engine::RenderTexture* DepthTextureOcclusion::CreateNewRenderTexture(int width, int height,
                                                                     engine::TextureFormat format) {
  m_textureFormat = ReadableFormat(format);
  engine::RenderTexture* rt = engine::RenderTexture::Create(width, height, 0);
  rt->SetFilterMode(engine::FilterMode::Point);
  return rt;
}

void DepthTextureOcclusion::OnDestroy() {
  // The render callbacks capture a raw this, so the subscriptions are let go before the objects
  // that the callbacks use are destroyed.
  preRender_ = {};
  postRender_ = {};
  // The finder is cleared only while it still leads to this object, so one set later by another
  // implementation stays in place.
  if (Provider<IRendererOcclusion>::Get() == this) Provider<IRendererOcclusion>::Set({});
  if (engine::Material* m = m_material.Get()) engine::Object::Destroy(m);
  if (engine::Texture2D* t = m_tex2D.Get()) engine::Object::Destroy(t);
  // The camera is detached from the render texture before the texture is destroyed, so it does not
  // keep drawing into a dead target.
  if (auto* target = GetSceneObject().GetComponent<engine::CameraTarget>()) target->SetTargetTexture(nullptr);
  if (engine::RenderTexture* rt = m_rt.Get()) engine::Object::Destroy(rt);
}

void DepthTextureOcclusion::RegisterRenderers(engine::SceneObject* go, bool includeIncative) {
  if (!go) return;
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(includeIncative)) RegisterRenderer(r);
}

// Keeps each live renderer in the queue at most once by a linear search, so the cost of
// registering grows with the queue. A duplicate entry would be tested twice per round.
void DepthTextureOcclusion::RegisterRenderer(engine::Renderer* rend) {
  if (!rend) return;
  for (const auto& queued : m_rendsQueue)
    if (queued.Get() == rend) return;
  m_rendsQueue.emplace_back(rend);
}

// Runs at every late update because a render system may not be there yet when the component is
// created. The remembered pointer serves only for comparison: the same system is hooked once, and
// a different one gets the shader and new subscriptions.
void DepthTextureOcclusion::HookRenderer() {
  engine::RenderSystem* system = engine::RenderSystem::Current();
  if (!system || system == hookedSystem_ || !m_cam.Exists()) return;
  hookedSystem_ = system;
  system->SetReplacementShader(*m_cam, m_shader.Get());
  preRender_ = system->OnPreRender().Subscribe([this](engine::Camera* c) { BeforeRender(c); });
  postRender_ = system->OnPostRender().Subscribe([this](engine::Camera* c) { AfterRender(c); });
}

void DepthTextureOcclusion::BeforeRender(engine::Camera* camera) {
  // The event is raised with the camera concerned, so renders of other cameras are filtered out
  // here and in AfterRender.
  if (camera != m_cam.Get()) return;
  if (!m_mainCam.Exists()) m_mainCam = engine::Camera::GetMain();
  engine::Camera* main = m_mainCam.Get();
  if (!main) return;
  // The occlusion camera looks from where the main camera looks.
  camera->GetTransform().SetPosition(main->GetTransform().GetPosition());
  camera->GetTransform().SetRotation(main->GetTransform().GetRotation());
  camera->SetFieldOfView(main->GetFieldOfView());
  camera->SetAspect(main->GetAspect());
  // The far plane has to match as well: AfterRender passes it on to the test, which scales object
  // depths by it.
  camera->SetFarClipPlane(main->GetFarClipPlane());
}

void DepthTextureOcclusion::SetView(const engine::Matrix4x4& worldToProjection, const engine::Vector3& position,
                                    const engine::Vector3& forward, float farClip) {
  m_worldToCamMatrix = worldToProjection;
  m_camPos = position;
  m_camFwd = forward;
  farClip_ = farClip;
}

void DepthTextureOcclusion::AfterRender(engine::Camera* camera) {
  if (camera != m_cam.Get()) return;
  // The view is stored at every render of this camera, even when the read-back below is skipped,
  // and after BeforeRender has moved the camera.
  SetView(camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix(), camera->GetTransform().GetPosition(),
          camera->GetTransform().GetForward(), camera->GetFarClipPlane());
  if (!m_rt.Exists() || !m_tex2D.Exists()) return;
  // With m_maxSwapFrames = 1 the first render raises the counter to 1 and returns, and the second
  // one reads: every second render. With 0 every render reads.
  if (m_iSwapedFrames < m_maxSwapFrames) {
    ++m_iSwapedFrames;
    return;
  }
  // The counter restarts before the read is tried, so a failed read also waits for the full
  // interval.
  m_iSwapedFrames = 0;
  engine::RenderSystem* system = engine::RenderSystem::Current();
  if (system && system->ReadPixels(m_rt.Get(), 0, 0, width_, height_, *m_tex2D, 0, 0)) readThisFrame_ = true;
}

void DepthTextureOcclusion::OnLateUpdate() {
  HookRenderer();
  // Synchronous read-back: the tests run in the frame after an image was read.
  if (!readThisFrame_) return;
  readThisFrame_ = false;
  const std::vector<engine::Color32>& pixels = m_tex2D->GetPixels32();
  // An image of another size is dropped.
  if (pixels.size() == m_textureDepths.size()) std::copy(pixels.begin(), pixels.end(), m_textureDepths.begin());
  // The batch runs even when the image was dropped; it then uses the previous depths.
  RunQueueCheck();
}

void DepthTextureOcclusion::RunQueueCheck() {
  const std::array<engine::Plane, 6> planes = engine::GeometryUtility::CalculateFrustumPlanes(m_worldToCamMatrix);
  // Raises the public field itself, so a value of 20 set from outside reads 100 afterwards. It
  // also keeps the cast below from seeing a negative number.
  m_maxObjectsFrameCheck = std::max(m_maxObjectsFrameCheck, 100);
  // The count is fixed before the loop moves entries to the back, so no entry is handled twice in
  // a batch. With 250 live renderers, three batches take 1–100, 101–200, then 201–250 and 1–50.
  const std::size_t n = std::min(m_rendsQueue.size(), static_cast<std::size_t>(m_maxObjectsFrameCheck));
  for (std::size_t i = 0; i < n; ++i) {
    // Copied, not referenced, because pop_front destroys the element.
    engine::Handle<engine::Renderer> rend = m_rendsQueue.front();
    m_rendsQueue.pop_front();
    engine::Renderer* r = rend.Get();
    if (!r) continue;  // destroyed: dropped for good
    const engine::Bounds bounds = r->GetBounds();
    // Inactive renderers and those outside the frustum keep the enabled state they have, and still
    // go back into the queue.
    if (r->GetSceneObject().ActiveInHierarchy() && engine::GeometryUtility::TestPlanesAABB(planes, bounds))
      r->SetEnabled(!IsBoundOccludedByDepth(Corners(bounds)));
    m_rendsQueue.push_back(rend);
  }
}

// Projects the points and gives their enclosing rectangle in viewport units, 0 to 1 across the
// screen, unclamped. The depth is the smallest distance along the view axis, not the straight-line
// distance, to match what the image holds.
void DepthTextureOcclusion::BoundToViewport(const std::vector<engine::Vector3>& boundPoints, engine::Vector2& min,
                                            engine::Vector2& max, float& depth) const {
  min = engine::Vector2(1e30f, 1e30f);
  max = engine::Vector2(-1e30f, -1e30f);
  depth = 1e30f;
  for (const engine::Vector3& p : boundPoints) {
    const engine::Vector4 clip = m_worldToCamMatrix * engine::Vector4(p.x, p.y, p.z, 1.0f);
    // Keeps the division finite for a point lying in the camera's plane.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const float x = clip.x / w, y = clip.y / w;
    min.x = std::min(min.x, x);
    min.y = std::min(min.y, y);
    max.x = std::max(max.x, x);
    max.y = std::max(max.y, y);
    depth = std::min(depth, engine::Vector3::Dot(p - m_camPos, m_camFwd));
  }
  // Maps -1..1 to 0..1; an x of -0.5 becomes 0.25.
  min = engine::Vector2(min.x * 0.5f + 0.5f, min.y * 0.5f + 0.5f);
  max = engine::Vector2(max.x * 0.5f + 0.5f, max.y * 0.5f + 0.5f);
}

std::uint8_t DepthTextureOcclusion::GetDepth(int x, int y) const {
  // Outside the image the answer is the farthest value, which counts as not covering the object.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 255;
  return m_textureDepths[static_cast<std::size_t>(x + y * width_)].r;
}

bool DepthTextureOcclusion::IsBoundOccludedByDepth(const std::vector<engine::Vector3>& boundPoints) const {
  engine::Vector2 min, max;
  float depth = 0;
  BoundToViewport(boundPoints, min, max, depth);
  // Boxes that reach closer than the minimum depth stay drawn. With a positive minimum this
  // includes boxes with a corner behind the camera, whose projected rectangle would mean nothing.
  if (depth < m_fMinDepth || engine::Mathf::Approximately(depth, m_fMinDepth)) return false;
  // Puts the object's depth on the image's scale: 500 with a far plane of 1000 gives 127.5, cut to
  // 127. With a tolerance of 1 the limit below is 126, so each pixel must hold 125 or less to hide
  // the box.
  const auto o = static_cast<std::uint8_t>(static_cast<long long>(depth / farClip_ * 255.0f) % 256);
  // Keeps the unsigned subtraction below above zero. With tolerance 1 and far plane 1000, objects
  // nearer than about 7.8 units therefore stay drawn.
  if (m_depthToleranse >= o) return false;
  const auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  // Clamping leaves only the on-screen part to be tested. At width 256, a span of 0.25 to 0.5
  // gives columns 64 to 127, the end being exclusive.
  const int x0 = static_cast<int>(std::lround(clamp01(min.x) * width_));
  const int x1 = static_cast<int>(std::lround(clamp01(max.x) * width_));
  const int y0 = static_cast<int>(std::lround(clamp01(min.y) * height_));
  const int y1 = static_cast<int>(std::lround(clamp01(max.y) * height_));
  // A rectangle that covers no whole pixel cannot show the object hidden: it stays drawn.
  if (x1 <= x0 || y1 <= y0) return false;
  const auto limit = static_cast<std::uint8_t>(o - m_depthToleranse);
  // A single pixel at or beyond the limit is enough to keep the object drawn, so the scan stops
  // there.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (GetDepth(x, y) >= limit) return false;
  return true;
}

}  // namespace DuduverudIzeriv

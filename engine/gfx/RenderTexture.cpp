/*
 * Builds render targets through the asset store and reuses temporary ones. A pooled target stays
 * in the store, so GetTemporary searches the store by flags and size, and ReleaseTemporary merely
 * clears the in-use mark. The active target is one process-wide handle, shared by SetActive,
 * GetActive and ReleaseTemporary.
 */
#include "engine/gfx/RenderTexture.h"

#include <algorithm>

#include "engine/gfx/detail/GpuResources.h"
#include "engine/render/Assets.h"
#include "engine/scene/Handle.h"

namespace engine {
namespace {

Handle<RenderTexture>& Active() {
  static Handle<RenderTexture> active;
  return active;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : depthBits_(depthBits == 0 ? 0 : depthBits == 16 ? 16 : 24) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  SetName("RenderTexture");
  SetWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : RenderTexture(width, height, depthBits) {
  format_ = format;
}

RenderTexture* RenderTexture::Create(int width, int height, int depthBits) {
  return Assets::Create<RenderTexture>(width, height, depthBits);
}

RenderTexture* RenderTexture::Create(int width, int height, int depthBits, RenderTextureFormat format) {
  return Assets::Create<RenderTexture>(width, height, depthBits, format);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
  // The probe runs the request through the constructor's clamping, so it compares with stored
  // values: a request for 0 x 64 with 32 depth bits looks for 1 x 64 with 24.
  RenderTexture probe(width, height, depthBits);
  for (RenderTexture* t : Assets::FindAll<RenderTexture>())
    if (t->temporary_ && !t->inUse_ && t->width_ == probe.width_ && t->height_ == probe.height_ &&
        t->depthBits_ == probe.depthBits_) {
      t->inUse_ = true;
      return t;
    }
  RenderTexture* t = Create(width, height, depthBits);
  t->SetName("TempBuffer");
  t->temporary_ = true;
  t->inUse_ = true;
  return t;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (!texture || !texture->temporary_) return;
  texture->inUse_ = false;
  // A target back in the pool must not stay the place drawing goes to, so the handle is emptied.
  if (Active().Get() == texture) Active() = Handle<RenderTexture>();
}

RenderTexture* RenderTexture::GetActive() { return Active().Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { Active() = texture; }

void RenderTexture::Release() { detail::GpuResources::Forget(GetId()); }

void RenderTexture::ReleaseData() { Release(); }

}  // namespace engine

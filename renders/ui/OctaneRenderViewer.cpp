/*
 * Shows one picture in a raw image, either from a texture handed over in memory or through the
 * sprite loader from an address. Both ways end in the same two steps, fitting the picture to the
 * screen and preparing the zoom, but a loaded picture reaches them only when the loader's event
 * fires. The loading text doubles as the state: IsLoading answers from whether its object is
 * active.
 */
#include "renders/ui/OctaneRenderViewer.h"

#include <algorithm>

#include "core/projects/CopyToClipboard.h"
#include "core/utils/UtilsUrls.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/ImageZoomTool.h"

namespace DuduverudIzeriv::OctaneNetwork {

void OctaneRenderViewer::OnCreate() {
  if (ItemSpriteLoader* loader = spriteLoader.Get()) {
    loader->onTextureLoaded.Add({this, &OctaneRenderViewer::OnTextureLoaded});
    subscribed_ = true;
  }
}

void OctaneRenderViewer::OnDisable() {
  if (ItemSpriteLoader* loader = spriteLoader.Get()) {
    loader->ReleaseTexture();
    loader->ResetTexture();
  }
  // While this handle's texture exists, GetCurrentTexture prefers it to the loader's, so keeping
  // it would bring the old picture back.
  _currentTexture.Reset();
}

void OctaneRenderViewer::Init(std::string viewUrl, std::string renderId) {
  _viewUrl = std::move(viewUrl);
  _renderId = std::move(renderId);
}

void OctaneRenderViewer::SetSpriteLoader(const std::string& url) {
  if (engine::ui::Text* text = loadingText.Get()) text->GetSceneObject().SetActive(true);
  // The settings are built on the first load and reused for the later ones.
  if (!ts) {
    TextureSettings settings;
    settings.markNonReadable = false;
    settings.overrideTextureFormat = true;  // RGB24
    settings.enableMipMaps = false;
    ts = settings;
  }
  if (ItemSpriteLoader* loader = spriteLoader.Get()) {
    loader->TextureSettings = ts;
    loader->ResetTexture();
    loader->useTextureSize = true;
    loader->Init(nullptr, url, rawImage.Get());
  }
  // From here GetCurrentTexture answers with the loader's texture, not with one given earlier
  // through SetTexture.
  _currentTexture.Reset();
}

// A null texture is set with a zero size, and the loading text is hidden all the same, so
// IsLoading turns false.
void OctaneRenderViewer::SetTexture(engine::Handle<engine::Texture2D> texture, bool nativeSize) {
  if (engine::ui::RawImage* raw = rawImage.Get()) {
    const engine::Texture2D* tex = texture.Get();
    raw->SetTexture(texture, tex ? engine::Vector2(static_cast<float>(tex->GetWidth()),
                                                   static_cast<float>(tex->GetHeight()))
                                 : engine::Vector2());
    if (nativeSize && tex) raw->SetNativeSize();
  }
  _currentTexture = texture;
  if (engine::ui::Text* text = loadingText.Get()) text->GetSceneObject().SetActive(false);
  FitToScreen();
  PrepareZoom();
}

engine::Handle<engine::Texture2D> OctaneRenderViewer::GetCurrentTexture() const {
  if (_currentTexture.Exists()) return _currentTexture;
  const ItemSpriteLoader* loader = spriteLoader.Get();
  return loader ? engine::Handle<engine::Texture2D>(loader->GetTexture()) : engine::Handle<engine::Texture2D>();
}

bool OctaneRenderViewer::IsLoading() const {
  const engine::ui::Text* text = loadingText.Get();
  return text && text->GetSceneObject().ActiveSelf();
}

void OctaneRenderViewer::OnViewButton() { UtilsUrls::OpenUrl(_viewUrl); }

void OctaneRenderViewer::OnCopyViewUrlButton() { CopyToClipboard::Copy(_viewUrl); }

void OctaneRenderViewer::OnTextureLoaded() {
  FitToScreen();
  PrepareZoom();
  if (GetSceneObject().ActiveInHierarchy()) StartTask(HideLoadingText());
}

engine::Task OctaneRenderViewer::HideLoadingText() {
  // The handle is copied before the wait, so after it the task touches no member of a viewer that
  // may be gone by then.
  const engine::Handle<engine::ui::Text> text = loadingText;
  co_await engine::NextFrame();
  if (text.Exists()) text->GetSceneObject().SetActive(false);
}

// The smaller of the two ratios wins, so neither side overflows. In a 1000 x 800 frame 952 x 712
// is free; a 1920 x 1080 picture gets min(0.496, 0.659) and becomes about 952 x 535. Without a
// picture size or free room the old placement stays.
void OctaneRenderViewer::FitToScreen() {
  engine::ui::RawImage* raw = rawImage.Get();
  auto* frame = engine::ui::RectTransform::Of(GetSceneObject());
  if (!raw || !frame) return;
  const engine::Vector2 size = raw->GetTextureSize();
  if (size.x <= 0 || size.y <= 0) return;
  // Margins round the picture; the bottom one keeps the buttons' bar (36 high, 30 up) clear.
  constexpr float kSide = 24, kTop = 24, kBottom = 64;
  const engine::Rect area = frame->GetRect();
  const float width = area.width - 2 * kSide, height = area.height - kTop - kBottom;
  if (width <= 0 || height <= 0) return;
  const float scale = std::min(width / size.x, height / size.y);
  engine::ui::RectTransform& rect = raw->GetRectTransform();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({size.x * scale, size.y * scale});
  // The bottom margin is the larger one, so the centre moves up by half the difference, (64 - 24)
  // / 2 = 20.
  rect.SetAnchoredPosition({0, (kBottom - kTop) / 2});
}

void OctaneRenderViewer::PrepareZoom() {
  engine::ui::RawImage* raw = rawImage.Get();
  if (!raw) return;
  auto* zoom = GetSceneObject().GetComponent<ImageZoomTool>();
  // Added once and then found again, so showing further pictures does not stack zoom tools.
  if (!zoom) zoom = GetSceneObject().AddComponent<ImageZoomTool>();
  zoom->Init(&raw->GetRectTransform(), 2);
}

}  // namespace DuduverudIzeriv::OctaneNetwork

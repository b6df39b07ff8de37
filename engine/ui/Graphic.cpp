/*
 * Gives graphics their rectangle, hit test and layout notices, and images their natural size.
 * Creation ensures a RectTransform, which the later methods build on.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::OnCreate() { EnsureRectTransform(GetSceneObject()); }
void Graphic::OnEnable() { MarkLayoutDirtyOf(GetSceneObject()); }
void Graphic::OnDisable() { MarkLayoutDirtyOf(GetSceneObject()); }

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Setting the same sprite again causes no layout work.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkLayoutDirtyOf(GetSceneObject());
}

RectTransform& Graphic::GetRectTransform() const { return EnsureRectTransform(GetSceneObject()); }

Canvas* Graphic::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  // Only the rectangle is tested, so transparent parts of an image count as hits.
  if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
  return GetRectTransform().ContainsScreenPoint(screenPoint);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = GetRectTransform();
  // With the anchors joined in one point, the size delta is the size itself.
  rt.SetAnchorMax(rt.GetAnchorMin());
  rt.SetSizeDelta(sprite_->GetRect().size());
}

float Image::PreferredWidth() const { return sprite_ ? sprite_->GetRect().width : 0; }
float Image::PreferredHeight() const { return sprite_ ? sprite_->GetRect().height : 0; }

void RawImage::SetTexture(Handle<Object> texture, Vector2 pixelSize) {
  texture_ = std::move(texture);
  textureSize_ = pixelSize;
}

void RawImage::SetNativeSize() {
  if (textureSize_.x <= 0 || textureSize_.y <= 0) return;
  RectTransform& rt = GetRectTransform();
  rt.SetAnchorMax(rt.GetAnchorMin());
  // Only the shown part counts: a texture 256 wide with a uvRect width of 0.5 gives 128.
  rt.SetSizeDelta({textureSize_.x * uvRect.width, textureSize_.y * uvRect.height});
}

}  // namespace engine::ui

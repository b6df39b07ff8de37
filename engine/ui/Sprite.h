#pragma once
// Sprite: a rectangle cut from a texture, with a pivot and pixels per unit. Textures are any
// engine object (the renderer's texture type) plus their pixel size.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

class Sprite {
 public:
  // `rect` in texture pixels; `pivot` normalised within the rect.
  static std::shared_ptr<Sprite> Create(Handle<Object> texture, Vector2 textureSize, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  const Handle<Object>& GetTexture() const { return texture_; }
  Vector2 GetTextureSize() const { return textureSize_; }
  const Rect& GetRect() const { return rect_; }
  Vector2 GetPivot() const { return pivot_; }
  float GetPixelsPerUnit() const { return pixelsPerUnit_; }
  // The rect in texture coordinates 0..1.
  Rect GetUvRect() const;
  // Nine-patch borders in sprite pixels: left, bottom, right, top (sliced images keep them unscaled).
  Vector4 GetBorder() const { return border_; }
  void SetBorder(const Vector4& border) { border_ = border; }

 private:
  Handle<Object> texture_;
  Vector2 textureSize_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100;
  Vector4 border_;
};

}  // namespace engine::ui

/*
 * Builds sprites whose pixel rect is confined to the texture, and converts that rect to texture
 * fractions for drawing.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(Handle<Object> texture, Vector2 textureSize, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  // The rect stays inside the texture.
  const Rect r = rect.Normalized();
  const float xMin = std::clamp(r.xMin(), 0.0f, textureSize.x), yMin = std::clamp(r.yMin(), 0.0f, textureSize.y);
  // The upper edges are clamped from the already clamped lower ones, so the size cannot turn
  // negative: on a 128-wide texture, x 90 to 140 becomes 90 to 128, and 150 to 170 becomes an
  // empty rect at 128.
  const float xMax = std::clamp(r.xMax(), xMin, textureSize.x), yMax = std::clamp(r.yMax(), yMin, textureSize.y);
  sprite->texture_ = std::move(texture);
  sprite->textureSize_ = textureSize;
  sprite->rect_ = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

Rect Sprite::GetUvRect() const {
  if (textureSize_.x <= 0 || textureSize_.y <= 0) return Rect(0, 0, 0, 0);
  return Rect(rect_.x / textureSize_.x, rect_.y / textureSize_.y, rect_.width / textureSize_.x, rect_.height / textureSize_.y);
}

}  // namespace engine::ui

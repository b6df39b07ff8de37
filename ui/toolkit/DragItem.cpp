/*
 * Shows the dragged picture through two images, one for a sprite and one for a raw texture.
 * Callers set or clear the content first and then call SetEnabled, which decides from that content
 * which image is visible.
 */
#include "ui/toolkit/DragItem.h"

namespace DuduverudIzeriv {

void DragItem::SetSprite(std::shared_ptr<engine::ui::Sprite> sprite) {
  if (engine::ui::Image* i = image.Get()) i->SetSprite(std::move(sprite));
}

void DragItem::SetRawImage(engine::Handle<engine::Object> texture, engine::Vector2 pixelSize) {
  if (engine::ui::RawImage* r = rawImage.Get()) r->SetTexture(std::move(texture), pixelSize);
}

// Only the content goes; colour and visibility stay until SetColor and SetEnabled are called.
void DragItem::SetNull() {
  SetSprite(nullptr);
  SetRawImage({}, {});
}

void DragItem::SetColor(const engine::Color& color) {
  if (color.a == 0) return;
  if (engine::ui::Image* i = image.Get()) i->SetColor(color);
  if (engine::ui::RawImage* r = rawImage.Get()) r->SetColor(color);
}

bool DragItem::IsWhite() const {
  const engine::ui::Image* i = image.Get();
  const engine::ui::RawImage* r = rawImage.Get();
  return !(r && r->GetTexture().Exists()) && !(i && i->GetSprite());
}

void DragItem::SetEnabled(bool enabled) {
  engine::ui::Image* i = image.Get();
  engine::ui::RawImage* r = rawImage.Get();
  const bool hasSprite = i && i->GetSprite();
  const bool hasTexture = r && r->GetTexture().Exists();
  if (i) i->SetEnabled(enabled && hasSprite);
  if (r) r->SetEnabled(enabled && hasTexture);
  // With neither sprite nor texture, both images are off at this point, so the sprite image is
  // switched on as a plain block.
  if (enabled && !hasSprite && !hasTexture && i) i->SetEnabled(true);
}

// This query changes state: after a call with both images off, the sprite image is on.
bool DragItem::GetEnabled() {
  engine::ui::Image* i = image.Get();
  engine::ui::RawImage* r = rawImage.Get();
  const bool anyOn = (i && i->IsEnabled()) || (r && r->IsEnabled());
  if (!anyOn && i) i->SetEnabled(true);
  return true;
}

}  // namespace DuduverudIzeriv

/*
 * Compares the wanted size with the remembered `currentSize` in each late update and resizes the
 * target on a difference. A text, when set, takes the place of the contents list.
 */
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace DuduverudIzeriv {

namespace {

bool SameSize(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  // Squared distance, so sizes less than 0.00001 apart count as equal.
  return dx * dx + dy * dy < 1e-10f;
}

engine::Vector2 SizeOf(const engine::ui::RectTransform& rect) {
  const engine::Rect r = rect.GetRect();
  return {r.width, r.height};
}

void SetSize(engine::ui::RectTransform& rect, engine::Vector2 size) {
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, size.y);
}

}  // namespace

void RectTransformSizeFitter::OnLateUpdate() {
  // A handle that is set but yields no image also suspends the fitter, unlike one left empty.
  if (!targetImage.IsNull()) {
    engine::ui::Image* image = targetImage.Get();
    if (!image || !image->IsEnabled() || !image->GetSprite()) return;
  }
  if (!textContent.IsNull())
    FitToText();
  else
    FitToContents();
}

void RectTransformSizeFitter::OnCloned(const engine::CloneMap& map) {
  for (auto& content : contents) content = map.Remap(content);
  textContent = map.Remap(textContent);
  targetRect = map.Remap(targetRect);
  targetImage = map.Remap(targetImage);
}

void RectTransformSizeFitter::FitToText() {
  engine::ui::Text* text = textContent.Get();
  engine::ui::RectTransform* target = targetRect.Get();
  if (!text || !target) return;
  const engine::Vector2 size = SizeOf(text->GetRectTransform());
  if (SameSize(size, currentSize)) return;
  // Here `currentSize` is the text's own size, without the offset; FitToContents stores the
  // target's size instead.
  currentSize = size;
  SetSize(*target, {size.x + offset.x, size.y + offset.y});
}

void RectTransformSizeFitter::FitToContents() {
  engine::ui::RectTransform* target = targetRect.Get();
  if (!target) return;
  float w = 0, h = 0;
  int active = 0;
  for (const auto& content : contents) {
    engine::ui::RectTransform* rect = content.Get();
    if (!rect || !rect->GetSceneObject().ActiveSelf()) continue;
    const engine::Vector2 size = SizeOf(*rect);
    w += size.x;
    h += size.y;
    ++active;
  }
  // The offset is added once, and not for a single content: sizes 100x20 and 50x30 with offset (4,
  // 6) give 154x56, while 100x20 alone stays 100x20.
  if (active > 1) {
    w += offset.x;
    h += offset.y;
  }
  // The constraint is applied before the comparison, so an unchanged total writes nothing.
  const engine::Vector2 current = SizeOf(*target);
  // A constrained axis keeps the target's present size; with both flags set, X wins and the height
  // still follows the contents.
  if (constrainX)
    w = current.x;
  else if (constrainY)
    h = current.y;
  if (SameSize({w, h}, currentSize)) return;
  SetSize(*target, {w, h});
  currentSize = SizeOf(*target);
}

}  // namespace DuduverudIzeriv

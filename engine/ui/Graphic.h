#pragma once
// Graphic: the base of visible UI elements — colour, raycast target and the rect it covers.
// Image shows a sprite, RawImage a whole texture; the graphics device's UI pass draws them.
// Uses OnCreate, OnEnable and OnDisable (the last two mark the layout dirty).
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class RectTransform;
class Canvas;

class Graphic : public Component, public ILayoutElement {
 public:
  const Color& GetColor() const { return color_; }
  virtual void SetColor(const Color& color) { color_ = color; }
  bool GetRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  RectTransform& GetRectTransform() const;
  Canvas* GetCanvas() const;
  // Sizes the rect transform to the content's own pixel size.
  virtual void SetNativeSize() {}
  // Active, enabled, a raycast target, and the point inside its rectangle.
  virtual bool Raycast(Vector2 screenPoint) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Numbering kept as saved by the callers. Origins: horizontal 0 left, 1 right; vertical 0 bottom,
// 1 top; radial 90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 and 360
// 0 bottom, 1 left, 2 top, 3 right.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  // A different sprite marks the layout dirty.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  // Sliced: the sprite's borders keep their size and the middle stretches (fillCenter: drawn).
  // Tiled: the sprite repeats at its size from the lower-left corner. Filled: the part
  // fillAmount (0..1) of the image by fillMethod from fillOrigin.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  void SetNativeSize() override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }

 private:
  std::shared_ptr<Sprite> sprite_;
};

class RawImage final : public Graphic {
 public:
  const Handle<Object>& GetTexture() const { return texture_; }
  // The texture and its size in pixels.
  void SetTexture(Handle<Object> texture, Vector2 pixelSize);
  Vector2 GetTextureSize() const { return textureSize_; }
  Rect uvRect{0, 0, 1, 1};
  void SetNativeSize() override;

 private:
  Handle<Object> texture_;
  Vector2 textureSize_;
};

// Mask: children show (and take raycasts) only inside this element's rectangle.
class Mask final : public Component {
 public:
  bool showMaskGraphic = true;
};

// Outline: an outline effect around the graphic on the same object.
class Outline final : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};

}  // namespace engine::ui

#pragma once
// DragItem: the picture that follows the pointer while a catalog item or texture is dragged.
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class DragItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::RawImage> rawImage;

  engine::ui::RectTransform* RectTransform() const { return GetComponent<engine::ui::RectTransform>(); }
  void SetSprite(std::shared_ptr<engine::ui::Sprite> sprite);
  void SetRawImage(engine::Handle<engine::Object> texture, engine::Vector2 pixelSize);
  void SetNull();
  // Alpha 0 is ignored.
  void SetColor(const engine::Color& color);
  // Neither a texture nor a sprite.
  bool IsWhite() const;
  // The image with content is on; with no content the sprite image shows a blank picture.
  void SetEnabled(bool enabled);
  // Switches the sprite image on when neither is on; always true.
  bool GetEnabled();
};

}  // namespace DuduverudIzeriv

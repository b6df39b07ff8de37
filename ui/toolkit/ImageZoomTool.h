#pragma once
// ImageZoomTool: zooms a picture between a minimum and a maximum size in steps, by the mouse
// wheel or a pinch. Lifecycle: OnUpdate.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class ImageZoomTool : public engine::Component {
 public:
  engine::Vector2 maxImageSize, minImageSize;
  engine::Vector2 zoomStep{10, 10};

  // Minimum = the current size, maximum = it times `scale`, step = a tenth of it.
  void Init(engine::ui::RectTransform* targetRectTransform, float scale);
  void ZoomIn();
  void ZoomOut();

 protected:
  void OnUpdate() override;

 private:
  void Resize(const engine::Vector2& delta);
  engine::Handle<engine::ui::RectTransform> m_targetRectTransform;
};

}  // namespace DuduverudIzeriv

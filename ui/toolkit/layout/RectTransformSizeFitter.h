#pragma once
// RectTransformSizeFitter: sizes a target rectangle to the summed size of its active contents,
// or to a text, writing only when the total changes. Uses OnLateUpdate.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class RectTransformSizeFitter : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::RectTransform>> contents;
  engine::Handle<engine::ui::Text> textContent;  // optional
  engine::Vector2 offset;
  engine::Handle<engine::ui::RectTransform> targetRect;
  engine::Handle<engine::ui::Image> targetImage;  // optional; no sprite suspends the fitter
  bool constrainX = false;
  bool constrainY = false;
  engine::Vector2 currentSize;

  void FitToContents();
  void FitToText();

 protected:
  void OnLateUpdate() override;
  // A copy fits the copied rectangles.
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv

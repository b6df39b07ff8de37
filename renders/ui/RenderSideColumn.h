#pragma once
// The render panel's side column, beside the panoramas: the fast order's box (a title and, one under
// the other, the render button and the panorama button, each writing its order's choice, or why it
// cannot be ordered, in four short lines) and under it the panel's own list of renders.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "renders/ui/FastRenderPanel.h"

namespace DuduverudIzeriv::OctaneNetwork {

inline constexpr float kFastRenderPanelHeight = 230;

// Shows `column` while its own object is active, hides it while not.
class ShownWith : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> column;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RenderSideColumn {
  engine::SceneObject* root = nullptr;
  FastRenderPanel* fast = nullptr;
  // Where the list's items stand (a vertical layout inside a scrolled, masked view).
  engine::ui::RectTransform* list = nullptr;
};

// Builds the column on `canvasObject`, as wide as the render panel, its right side `fromRight`
// from the canvas's right edge, from `top` under the top edge down to `bottom` over the bottom
// edge; the buttons say what they wait for until the order controllers fill them.
RenderSideColumn BuildRenderSideColumn(engine::SceneObject& canvasObject, float fromRight, float top, float bottom);

}  // namespace DuduverudIzeriv::OctaneNetwork

#pragma once
// OffsetFromRightPanel: moves a screen element aside while the right panel slot shows a panel and
// back when it shows none (the editor's slot or the settings' and textures' one). Lifecycle:
// OnLateUpdate (after every frame's updates). Without a slot rectangle the width is that of the
// panel shown when the element moves aside (the slots have no rectangle of their own: each panel
// stands at the right edge in its own width).

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class OffsetFromRightPanel : public engine::Component {
 public:
  engine::Vector2 offset{4, 0};
  engine::Handle<engine::ui::RectTransform> rect;           // own rectangle (taken when unset)
  engine::Handle<engine::ui::RectTransform> rightPanelRect;  // the right slot's rectangle
  bool showed = false;

  // One placement step, as run after every frame.
  void UpdateOffset();

 protected:
  void OnLateUpdate() override { UpdateOffset(); }
};

}  // namespace DuduverudIzeriv

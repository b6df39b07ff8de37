#pragma once
// OffsetFromPanel: keeps an element beside a panel while the panel is shown and moves it back
// when the panel hides. Uses OnLateUpdate.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class OffsetFromPanel : public engine::Component {
 public:
  engine::Vector2 offsetFromPanel{4, 0};
  engine::Handle<engine::ui::RectTransform> panelToOffset;
  engine::Vector2 defaultOffset;
  engine::Handle<engine::ui::RectTransform> defaultPanelToOffset;  // optional
  engine::Handle<engine::ui::RectTransform> rect;                  // empty: its own
  bool showed = false;
  engine::Vector2 defaultAnchoredPosition;
  bool inited = false;

  void InitOffset();
  // Initialises, or takes the current place as the default one.
  void UpdateOffset();

 protected:
  void OnLateUpdate() override;
};

}  // namespace DuduverudIzeriv

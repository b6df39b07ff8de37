#pragma once
// CollapseExpandAnimation: resizes a rectangle between an expanded and a collapsed size.
// Lifecycle: OnStart (an unset expanded size takes the target's size).

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class CollapseExpandAnimation : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> target;
  float duration = 0;
  engine::Vector2 expandeSize, collapseSize;
  engine::Event<> onCollapsed;  // raised at the end of Collapse
  engine::Event<> onExpanded;   // raised at the end of Expand

  void Expand();
  void Collapse();
  bool IsExpanded() const;
  bool IsCollapsed() const;

 protected:
  void OnStart() override;

 private:
  void ResizeTo(engine::Vector2 size, engine::Event<>* done);
  engine::tween::TweenPtr tween;
};

}  // namespace DuduverudIzeriv

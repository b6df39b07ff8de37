#pragma once
// ScrollRectUtil: disables a scroll area while a catalog item or a window handle is dragged.
// Uses OnStart and OnUpdate.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/ScrollRect.h"

namespace DuduverudIzeriv {

class ScrollRectUtil : public engine::Component {
 public:
  engine::Handle<engine::ui::ScrollRect> scrollRect;  // empty: the one on this object

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv

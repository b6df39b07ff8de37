#pragma once
// AdjustGreedToPanel: sizes a grid's square cells so that two columns fill the panel.
// Uses OnStart (adjusts one frame later when `adjustAtStart`).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class AdjustGreedToPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> panel;
  engine::Handle<engine::ui::GridLayoutGroup> grid;
  int spacing = 10;
  bool adjustAtStart = true;

  void Adjust();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv

#pragma once
// LoadingView: the background of the loading screen. UnwrapParamRuntime: lightmap unwrapping
// parameters. SceneLightsBakeUtil: a bake utility component without behaviour.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

namespace DuduverudIzeriv {

class LoadingView : public engine::Component {
 public:
  engine::Handle<engine::ui::Graphic> background;

  // The background takes `alpha` at once and blocks pointer input exactly when `blockraycast`.
  void InitBackground(float alpha, bool blockraycast) {
    engine::ui::Graphic* graphic = background.Get();
    if (!graphic) return;
    engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
    graphic->SetRaycastTarget(blockraycast);
  }
};

struct UnwrapParamRuntime {
  float angleError = 0;
  float areaError = 0;
  float hardAngle = 0;
  float packMargin = 0;

  static void SetDefaults(UnwrapParamRuntime& record) {
    record.angleError = 0.08f;
    record.areaError = 0.15f;
    record.hardAngle = 88;
    record.packMargin = 1.0f / 256;
  }
};

class SceneLightsBakeUtil : public engine::Component {};

}  // namespace DuduverudIzeriv

/*
 * Sets up the label's canvas on the first call; later calls find it and just switch it on or off.
 */
#include "views/metrics/MetricsLabel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

void ShowLabelInRoom(ArrowMeter& meter, bool shown) {
  engine::ui::Text* text = meter.MText();
  // A meter without a text has no label to show, so nothing happens.
  if (!text) return;
  engine::SceneObject& object = text->GetSceneObject();
  engine::ui::Canvas* canvas = object.GetComponent<engine::ui::Canvas>();
  if (!canvas) {
    canvas = object.AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    engine::ui::RectTransform::Of(object)->SetSizeDelta({10, 1.5f});
  }
  canvas->SetEnabled(shown);
}

}  // namespace DuduverudIzeriv

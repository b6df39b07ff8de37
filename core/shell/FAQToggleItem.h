#pragma once
// FAQToggleItem: one toggle of the help panel, standing for one slide; pressing it selects it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"

namespace DuduverudIzeriv {

class FAQToggleItem : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::Handle<engine::SceneObject> highLight;
  engine::Handle<engine::SceneObject> slide;

  // Marker and slide on.
  void HighLight();
  // Marker and slide off.
  void Hide();
  void SetSlide(engine::SceneObject* value) { slide = value; }
  void OnPointerDown(engine::ui::PointerEventData& data) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override { highLight = map.Remap(highLight); }
};

}  // namespace DuduverudIzeriv

#pragma once
// FAQScrollSlides: an arrow of the help panel; the left one when its object's name holds
// "LeftSlide". Lifecycle: OnStart (remembers its colour); pointer down, enter and exit.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace DuduverudIzeriv {

class FAQToggleSelection;

class FAQScrollSlides : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
 public:
  engine::Handle<FAQToggleSelection> toggleSelection;
  engine::Color defaultColor = engine::Color::White();

  bool IsLeft() const;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnStart() override;
};

// FAQExitHelper: a closing area around the help panel, with a dimming overlay.
class FAQExitHelper : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler {
 public:
  engine::Handle<engine::SceneObject> panel;
  engine::Handle<engine::ui::Graphic> fog;

  // Logs "Hide next " and the state of the first active toggle under the panel, then closes it.
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
};

}  // namespace DuduverudIzeriv

#pragma once
// TooltipItem: shows the shared tooltip with its text (or a provider's) while the pointer rests
// on its element; a click hides it until the pointer leaves and comes back.
// Lifecycle: OnStart, OnDisable; pointer enter, exit and click.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "ui/toolkit/Tooltip.h"

namespace DuduverudIzeriv {

class TooltipItem : public engine::Component,
                    public engine::ui::IPointerEnterHandler,
                    public engine::ui::IPointerExitHandler,
                    public engine::ui::IPointerClickHandler {
 public:
  std::string text;
  float delay = 0.4f;
  engine::Handle<engine::Transform> anchorPoint;
  engine::Vector3 offset;
  engine::Vector2 tooltipPivot{0.5f, 0.5f};
  engine::Handle<engine::SceneObject> tooltipObject;
  bool useMousePostion = false;
  bool anchoredPosition = false;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  bool isShown = false;

  void SetText(const std::string& value) { text = value; }
  engine::Vector3 AnchorePosition() const;
  // With `useCanvasGroup` the item keeps its pointer events inside a disabled parent.
  void Init(engine::SceneObject* tooltipObjectToUse, bool useCanvasGroup);

  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  ITooltip* FindProvider() const;
  engine::Handle<engine::ui::RectTransform> rectTransform;
};

}  // namespace DuduverudIzeriv

#pragma once
// PlanComponentBaseUI: the base of the plan editor's on-canvas handles (node, wall, room, window).
// It keeps the handle's colours (normal, hover, selected) and selection state and receives the UI
// event system's pointer events; click, drags, drop, pointer down and empty drop do nothing here.
// Lifecycle: OnCreate (rectangle, image, normal colour), OnStart (scale 1), OnDestroy (deselects).

#include <string>

#include "editor/plan/Mode.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"

namespace engine::ui {
class Image;
class RectTransform;
class Canvas;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class PlanUIManager;

class PlanComponentBaseUI : public engine::Component,
                            public engine::ui::IPointerEnterHandler,
                            public engine::ui::IPointerExitHandler,
                            public engine::ui::IPointerClickHandler,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler,
                            public engine::ui::IDropHandler,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler,
                            public IEmptyDropHandler {
 public:
  using PointerEventData = engine::ui::PointerEventData;

  engine::Color hoverColor{0, 1, 0, 1};
  engine::Color selectedColor{0, 0, 1, 1};
  engine::Handle<engine::ui::Image> image;  // the own image when empty
  engine::Color normalColor{1, 1, 1, 1};
  engine::Handle<engine::ui::RectTransform> trs;
  bool selected = false;

  engine::ui::RectTransform* Trs() const { return trs.Get(); }
  engine::Vector2 Position() const;
  bool Selected() const { return selected; }

  virtual void OnSelect();
  virtual void OnDeselect();
  // Every graphic of the handle, children included, catches pointer rays or not.
  void SetActiveRaycastTargets(bool active);

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override { (void)eventData; }
  void OnBeginDrag(PointerEventData& eventData) override { (void)eventData; }
  void OnDrag(PointerEventData& eventData) override { (void)eventData; }
  void OnEndDrag(PointerEventData& eventData) override { (void)eventData; }
  void OnDrop(PointerEventData& eventData) override { (void)eventData; }
  void OnPointerDown(PointerEventData& eventData) override { (void)eventData; }
  void OnPointerUp(PointerEventData& eventData) override { (void)eventData; }
  void OnEmptyDrop(PointerEventData& eventData) override { (void)eventData; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
  // The node handle keeps its scale.
  virtual bool ResetScaleOnStart() const { return true; }
  void PlaceAtCanvas(const engine::Vector2& canvasPosition);

  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<PlanUIManager> uiManager_;
};

// The angle in degrees (counter-clockwise positive) that turns a canvas element's up axis along
// the canvas vector (dx, dy).
float CanvasUpAngle(const engine::Vector2& v);
// "3.333m": metres to three decimals and the unit.
std::string MetresLabel(float metres, const char* unit = "m");

}  // namespace DuduverudIzeriv

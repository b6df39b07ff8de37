/*
 * Builds two overlays in code, each under its own root canvas, and wires the parts into the
 * component that drives them. The objects are made from the outside in, because each one needs its
 * parent's transform. Both overlays start hidden, and none of their graphics are raycast targets,
 * so they do not take the pointer from the controls below.
 */
#include "ui/toolkit/ToolkitOverlays.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/UIAlphaTween.h"

namespace DuduverudIzeriv {
namespace {

// Puts anchors and pivot in the middle of the parent with no offset. The size is left to the
// caller, who gets the rectangle back for that.
engine::ui::RectTransform& Centred(engine::SceneObject& o) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  return *rect;
}

}  // namespace

Tooltip& BuildTooltip() {
  // Over every screen and window: a tooltip names the control under the pointer.
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("TooltipCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(90);
  engine::SceneObject& object = engine::ui::CreateUIObject("Tooltip", &canvasObject.GetTransform());
  // The tooltip object has no size of its own and serves as a point to be placed; the visible box
  // is a child centred on it. Its size therefore has to be read from the box, not from this
  // object.
  Centred(object).SetSizeDelta({0, 0});
  engine::SceneObject& backObject = engine::ui::CreateUIObject("Back", &object.GetTransform());
  engine::ui::RectTransform& backRect = Centred(backObject);
  backRect.SetSizeDelta({60, 24});
  auto* back = backObject.AddComponent<engine::ui::Image>();
  back->SetColor(engine::Color(0.16f, 0.17f, 0.2f, 0.94f));
  // A box that took raycasts could appear under the pointer, end the hover on the control and so
  // hide itself again.
  back->SetRaycastTarget(false);
  // The box fades in when it shows (the tooltip starts the fade).
  auto* fade = backObject.AddComponent<UIAlphaTween>();
  fade->target = back;
  fade->startAlpha = 0;
  // Read from the box's colour, so the fade ends at 0.94; a change of the colour's alpha above
  // carries over by itself.
  fade->targetAlpha = back->GetColor().a;
  fade->duration = 0.2f;
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &backObject.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  // Stretched over the whole box with zero offsets, so the text area follows each time the tooltip
  // resizes the box.
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  textRect->SetOffsetMin({0, 0});
  textRect->SetOffsetMax({0, 0});
  auto* label = textObject.AddComponent<engine::ui::Text>();
  label->fontSize = 13;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  // Lets the line run past the box instead of wrapping, as the box is fitted to the text and not
  // the text to the box.
  label->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  label->SetColor(engine::Color(1, 1, 1, 1));
  label->SetRaycastTarget(false);
  // Made under its canvas: that is the parent it returns to.
  auto* tooltip = object.AddComponent<Tooltip>();
  tooltip->back = back;
  tooltip->text = label;
  tooltip->backPadding = {16, 8};
  // The canvas rectangle is the area that ClampPosition keeps the box inside.
  tooltip->ParentRT = engine::ui::RectTransform::Of(canvasObject);
  // SetPosition takes its size from this rectangle, so it must be the box; the tooltip's own
  // rectangle is 0 by 0.
  tooltip->MyRect = &backRect;
  tooltip->canvas = canvas;
  // Deactivates the object last, once the component has been added and wired. The first SetText
  // activates it again.
  tooltip->HideTooltip();
  return *tooltip;
}

SmallLoader& BuildSmallLoader() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("SmallLoaderCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  // Above the tooltip canvas, which has order 90.
  canvas->SetSortingOrder(95);
  engine::SceneObject& object = engine::ui::CreateUIObject("SmallLoader", &canvasObject.GetTransform());
  auto* area = engine::ui::RectTransform::Of(object);
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  area->SetOffsetMin({0, 0});
  area->SetOffsetMax({0, 0});
  // The indicator's point is the pointer (from the lower left of the screen): the circle just
  // below right of it, the line beside the circle.
  engine::SceneObject& loaderObject = engine::ui::CreateUIObject("Loader", &object.GetTransform());
  auto* loaderRect = engine::ui::RectTransform::Of(loaderObject);
  loaderRect->SetAnchorMin({0, 0});
  loaderRect->SetAnchorMax({0, 0});
  loaderRect->SetPivot({0, 1});
  // With no size, all corners of this rectangle fall on one point, so the circle and the text
  // below are offsets from that point.
  loaderRect->SetSizeDelta({0, 0});
  engine::SceneObject& circleObject = engine::ui::CreateUIObject("Circle", &loaderObject.GetTransform());
  auto* circleRect = engine::ui::RectTransform::Of(circleObject);
  circleRect->SetAnchorMin({0, 1});
  circleRect->SetAnchorMax({0, 1});
  circleRect->SetPivot({0, 1});
  // Negative y goes down. The circle covers 14 to 32 units to the right of the point and as far
  // below it, and the text starts at 38, which leaves a gap of 6.
  circleRect->SetAnchoredPosition({14, -14});
  circleRect->SetSizeDelta({18, 18});
  auto* circleImage = circleObject.AddComponent<engine::ui::Image>();
  circleImage->SetColor(engine::Color(0.25f, 0.55f, 1, 1));
  circleImage->SetRaycastTarget(false);
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &loaderObject.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 1});
  textRect->SetAnchorMax({0, 1});
  textRect->SetPivot({0, 1});
  textRect->SetAnchoredPosition({38, -10});
  textRect->SetSizeDelta({260, 40});
  auto* label = textObject.AddComponent<engine::ui::Text>();
  label->fontSize = 13;
  label->alignment = engine::ui::TextAnchor::UpperLeft;
  label->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
  label->SetRaycastTarget(false);
  auto* loader = object.AddComponent<SmallLoader>();
  loader->canvas = canvas;
  loader->loader = loaderRect;
  loader->text = label;
  loader->circle = &circleObject;
  // Only the inner object is switched off. The SmallLoader sits on its parent, which stays active.
  loaderObject.SetActive(false);
  return *loader;
}

}  // namespace DuduverudIzeriv

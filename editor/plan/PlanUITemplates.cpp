/*
 * Builds the plan editor's handles and widgets in code and hands them to the manager as templates.
 * CreatePlanUI makes the editor object and a separate inactive holder, attaches the manager while
 * the editor object is still off, and lets BuildPlanUITemplates fill the manager's template
 * fields. Activation comes last, when the canvas, the plan, the templates and the node marker are
 * in place. Each template is wired to its own child labels and images and switched off before the
 * manager gets its address.
 */
#include "editor/plan/PlanUITemplates.h"

#include "editor/plan/NodeUI.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanWidgets.h"
#include "editor/plan/RoomUI.h"
#include "editor/plan/SubstrateSegmentUI.h"
#include "editor/plan/WallUI.h"
#include "editor/plan/WindowUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/CreateNodePoint.h"
#include "plan/PlanManager.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Vector2;

namespace {

// Both anchors sit at the parent's centre, so the size delta is the element's real size and does
// not change when the parent is resized. A later anchored position counts from that centre.
SceneObject& Element(const char* name, SceneObject& parent, Vector2 size) {
  SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  return o;
}

// The image is returned so that callers can go on to store it or switch off its raycast target.
engine::ui::Image* AddImage(SceneObject& o, const engine::Color& color) {
  auto* image = o.AddComponent<engine::ui::Image>();
  image->SetColor(color);
  return image;
}

// The box is always 160 by 24 and the text is centred in it, so `at` is the middle of the text
// relative to the parent's centre. It is not a raycast target, so it does not catch the pointer in
// place of the handle it sits on.
engine::ui::Text* Label(const char* name, SceneObject& parent, Vector2 at, int size) {
  SceneObject& o = Element(name, parent, {160, 24});
  engine::ui::RectTransform::Of(o)->SetAnchoredPosition(at);
  auto* text = o.AddComponent<engine::ui::Text>();
  text->fontSize = size;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  return text;
}

}  // namespace

void BuildPlanUITemplates(PlanUIManager& manager, SceneObject& parent) {
  const engine::Color wallColor(0.25f, 0.25f, 0.3f, 1);

  SceneObject& node = Element("NodeUI", parent, {12, 12});
  AddImage(node, engine::Color(1, 0.6f, 0, 1));
  node.AddComponent<NodeUI>();
  node.SetActive(false);
  manager.nodeUiPrefab = &node;

  SceneObject& wall = Element("WallUI", parent, {1, 1});
  SceneObject& segment = Element("segment", wall, {1, 1});
  auto* wallUI = wall.AddComponent<WallUI>();
  wallUI->wallImage = AddImage(segment, wallColor);
  wallUI->text = Label("length", wall, {0, 18}, 12);
  wall.SetActive(false);
  manager.wallUiPrefab = &wall;

  SceneObject& room = Element("RoomUI", parent, {120, 40});
  auto* roomUI = room.AddComponent<RoomUI>();
  // The name sits 10 above the centre and the area 10 below it, which puts their middles 20 apart.
  roomUI->nameText = Label("name", room, {0, 10}, 14);
  roomUI->text = Label("area", room, {0, -10}, 12);
  room.SetActive(false);
  manager.roomsUiPrefab = &room;

  SceneObject& window = Element("WindowUI", parent, {1, 1});
  AddImage(window, engine::Color(0.6f, 0.8f, 1, 1));
  auto* windowUI = window.AddComponent<WindowUI>();
  // Each pair joins a field of the window component with the name of its icon, so one loop body
  // builds all three and stores each through the pointer.
  for (auto [field, name] : {std::pair{&windowUI->doorIcon, "door"}, std::pair{&windowUI->windowIcon, "window"},
                             std::pair{&windowUI->doubleDoorIcon, "double door"}}) {
    SceneObject& icon = Element(name, window, {1, 1});
    auto* rect = engine::ui::RectTransform::Of(icon);
    // Anchors at opposite corners with a zero size delta make the icon fill the window, whatever
    // size the window is given later.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    AddImage(icon, engine::Color(0.3f, 0.5f, 0.9f, 1))->SetRaycastTarget(false);
    // The icons start switched off one by one, so turning on a copy of the window does not by
    // itself show them.
    icon.SetActive(false);
    *field = &icon;
  }
  window.SetActive(false);
  manager.windowUiPrefab = &window;

  SceneObject& size = Element("WallSizeUI", parent, {120, 24});
  size.AddComponent<WallSizeUI>()->text = Label("text", size, {0, 16}, 14);
  size.SetActive(false);
  manager.wallSizePrefab = &size;

  SceneObject& bezier = Element("WallBezierControlUI", parent, {14, 14});
  AddImage(bezier, engine::Color(0, 0.8f, 0, 1));
  bezier.AddComponent<WallBezierControlUI>();
  bezier.SetActive(false);
  manager.wallBezierControlPrefab = &bezier;

  SceneObject& substrate = Element("SubstrateSegmentUI", parent, {1, 1});
  auto* segmentUI = substrate.AddComponent<SubstrateSegmentUI>();
  SceneObject& bar = Element("line", substrate, {3, 1});
  AddImage(bar, engine::Color(1, 0.3f, 0.3f, 1))->SetRaycastTarget(false);
  segmentUI->line = engine::ui::RectTransform::Of(bar);
  // Unlike the bar, the two end markers keep their raycast setting, and the component holds their
  // rects rather than the objects.
  for (auto* field : {&segmentUI->point1, &segmentUI->point2}) {
    SceneObject& marker = Element("point", substrate, {16, 16});
    AddImage(marker, engine::Color(1, 0.2f, 0.2f, 1));
    *field = engine::ui::RectTransform::Of(marker);
  }
  segmentUI->text = Label("text", substrate, {0, 0}, 14);
  substrate.SetActive(false);
  manager.substratePrefab = &substrate;
}

PlanUIManager* CreatePlanUI(engine::ui::Canvas& canvas, PlanManager* plan, bool active) {
  SceneObject& object = engine::ui::CreateUIObject("PlanUI", &canvas.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(object);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  object.AddComponent<engine::ui::CanvasGroup>();
  // Switched off before the manager is added, so that its fields can be filled before its creation
  // step runs on the activation below.
  object.SetActive(false);
  SceneObject& templates = engine::ui::CreateUIObject("PlanUI templates", &canvas.GetTransform());
  // With the holder inactive, nothing under it is shown, even if a template's own flag is turned
  // on.
  templates.SetActive(false);
  auto* manager = object.AddComponent<PlanUIManager>();
  manager->canvas = &canvas;
  manager->manager = plan;
  BuildPlanUITemplates(*manager, templates);
  // The marker under the pointer while walls are drawn (the pointer itself is hidden then): a
  // square a little larger than a node with a dot at the point the next click puts a node.
  SceneObject& marker = engine::ui::CreateUIObject("CreateNodePoint", &object.GetTransform());
  auto* markerRect = engine::ui::RectTransform::Of(marker);
  // Anchored to the lower left corner with a central pivot, so the anchored position is the canvas
  // point at the marker's middle.
  markerRect->SetAnchorMin({0, 0});
  markerRect->SetAnchorMax({0, 0});
  markerRect->SetPivot({0.5f, 0.5f});
  markerRect->SetSizeDelta({18, 18});
  AddImage(marker, engine::Color(1, 0.6f, 0, 1))->SetRaycastTarget(false);
  SceneObject& dot = Element("dot", marker, {6, 6});
  AddImage(dot, engine::Color(0.1f, 0.1f, 0.1f, 1))->SetRaycastTarget(false);
  marker.AddComponent<CreateNodePoint>()->canvas = &canvas;
  marker.SetActive(false);
  manager->createNodePoint = &marker;
  // Shown once so that its creation step runs; the plan manager hides it outside the 2D view.
  object.SetActive(true);
  if (!active) object.SetActive(false);
  return manager;
}

}  // namespace DuduverudIzeriv

/*
 * Builds two additions to the side panel: a scrolling list of child objects with its own tab, and
 * a button that leads from a piece to the set containing it. Both builders create hidden objects
 * under the same content, store them in the menu and enter them in the menu's tab groups. Those
 * groups have to be assigned to the menu beforehand, otherwise the objects are built but belong to
 * no tab. The list view gets a container for its lines and a hidden template line.
 */
#include "ui/panels/AttachedObjectsSectionUi.h"

#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "editor/RoomTestGUI.h"
#include "furniture/FurnitureController.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kChildLineHeight = 44;
const engine::Color kChildText(0.1f, 0.1f, 0.1f, 1);

// Anchors are fractions of the parent and offsets are distances from those anchors. With both
// anchors at the top edge and offsets -30 and 0, as for the header, the part is a strip 30 high
// along the top.
engine::ui::RectTransform& StretchChildPart(engine::SceneObject& o, engine::Vector2 min, engine::Vector2 max,
                                            engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {}) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return *rect;
}

// The text fills the line's height between the fractions `xMin` and `xMax`, with 6 left free on
// both sides so that neighbouring columns do not touch. It ignores the pointer, which leaves
// clicks to whatever lies below.
engine::ui::Text& ChildLineText(engine::SceneObject& line, const char* name, float xMin, float xMax, int size,
                                engine::ui::TextAnchor align) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &line.GetTransform());
  StretchChildPart(o, {xMin, 0}, {xMax, 1}, {6, 0}, {-6, 0});
  auto* text = o.AddComponent<engine::ui::Text>();
  text->fontSize = size;
  text->alignment = align;
  text->SetColor(kChildText);
  text->SetRaycastTarget(false);
  return *text;
}

// A child's line: its icon, name and price; the line's face takes the click.
engine::SceneObject& ChildLineTemplate(engine::SceneObject& parent) {
  engine::SceneObject& o = engine::ui::CreateUIObject("AttachedObjectLine", &parent.GetTransform());
  // Minimum and preferred height are equal, so the vertical group above the lines gives each the
  // same 44 whatever its content.
  auto* layout = o.AddComponent<engine::ui::LayoutElement>();
  layout->minHeight = kChildLineHeight;
  layout->preferredHeight = kChildLineHeight;
  auto* line = o.AddComponent<FurnitureItemDescription>();
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  engine::SceneObject& iconObject = engine::ui::CreateUIObject("Icon", &o.GetTransform());
  StretchChildPart(iconObject, {0, 0.05f}, {0.15f, 0.95f});
  line->rawIcon = iconObject.AddComponent<engine::ui::RawImage>();
  line->rawIcon->SetRaycastTarget(false);
  // The columns meet without overlapping: icon up to 0.15 of the width, title up to 0.7, price for
  // the rest.
  line->title = &ChildLineText(o, "Title", 0.15f, 0.7f, 13, engine::ui::TextAnchor::MiddleLeft);
  line->price = &ChildLineText(o, "Price", 0.7f, 1, 12, engine::ui::TextAnchor::MiddleRight);
  o.SetActive(false);
  return o;
}

}  // namespace

void BuildAttachedObjectsSection(DescriptionMenu& menu, engine::SceneObject& content) {
  engine::SceneObject& section = engine::ui::CreateUIObject("AttachedObjects", &content.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(section);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({16, 0});
  rect->SetSizeDelta({308, 420});
  auto* list = section.AddComponent<RoomFurnituresListView>();
  engine::SceneObject& header = engine::ui::CreateUIObject("Header", &section.GetTransform());
  StretchChildPart(header, {0, 1}, {1, 1}, {0, -30}, {0, 0});
  engine::ui::Text& title = ChildLineText(header, "Title", 0, 1, 15, engine::ui::TextAnchor::MiddleLeft);
  title.SetText("Вложенные объекты");
  // The lines scroll inside the section, cut at its edges.
  engine::SceneObject& view = engine::ui::CreateUIObject("Lines", &section.GetTransform());
  // The scrolled area starts 34 below the top, which leaves 4 between it and the header of 30.
  StretchChildPart(view, {0, 0}, {1, 1}, {0, 0}, {0, -34});
  view.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.6f));
  view.AddComponent<engine::ui::Mask>();
  engine::SceneObject& lines = engine::ui::CreateUIObject("Content", &view.GetTransform());
  auto* linesRect = engine::ui::RectTransform::Of(lines);
  // Anchored and pivoted at the top, the content grows downwards as lines are added and the fitter
  // adjusts its height. Its width follows the view, since the anchors span it and the size delta
  // is 0.
  linesRect->SetAnchorMin({0, 1});
  linesRect->SetAnchorMax({1, 1});
  linesRect->SetPivot({0.5f, 1});
  linesRect->SetSizeDelta({0, 0});
  auto* layout = lines.AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = 2;
  layout->childForceExpandHeight = false;
  lines.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll->content = linesRect;
  scroll->horizontal = false;
  list->furnituresPanel = linesRect;
  // The template hangs under the section and not under the scrolled content, so it is not one of
  // the lines the layout group stacks.
  list->furnitureDescriptionItem = &ChildLineTemplate(section);
  menu.attachedObjects = list;
  if (PanelObjectsGroups* groups = menu.panelObjectsGroups.Get()) {
    // The section becomes a tab of its own, appended after the groups already present.
    PanelGroup children;
    children.groupName = "Состав";
    children.gameobjects.emplace_back(&section);
    groups->panelGroups.push_back(std::move(children));
  }
  section.SetActive(false);
}

void BuildSelectSetButton(DescriptionMenu& menu, engine::SceneObject& content) {
  engine::SceneObject& button = CreateLabelledButton(content, "Выбрать комплект", {130, -270}, {0, 1});
  // Moving the pivot to the left middle makes 130 the button's left edge and -270 its centre line,
  // so the caption's length extends it only to the right.
  engine::ui::RectTransform::Of(button)->SetPivot({0, 0.5f});
  button.AddComponent<engine::ui::Button>();
  menu.selectComplexObject = &button;
  const engine::Handle<DescriptionMenu> side(&menu);
  // The action is stored in the menu and not attached to the button's click here. It looks up the
  // shown piece at the time of the call, so it follows the current selection. The chain goes from
  // the menu to its controller, the room object and the parent set; a gap at any step, such as a
  // piece outside a set, ends it without effect.
  menu.selectComplex = [side] {
    FurnitureController* shown = side.Exists() ? side->currentFurnitureController.Get() : nullptr;
    RoomObject* piece = shown ? shown->roomObject.Get() : nullptr;
    ComplexObject* set = piece ? piece->parentComplexObj.Get() : nullptr;
    if (RoomTestGUI* editor = RoomTestGUI::Instance(); editor && set) editor->SelectComplexObject(set);
  };
  // The button joins an existing tab found by its exact caption, so that group must be in the list
  // already and renaming it means changing this text too.
  if (PanelObjectsGroups* groups = menu.panelObjectsGroups.Get())
    for (PanelGroup& group : groups->panelGroups)
      if (group.groupName == "Объект") group.gameobjects.emplace_back(&button);
  button.SetActive(false);
}

}  // namespace DuduverudIzeriv

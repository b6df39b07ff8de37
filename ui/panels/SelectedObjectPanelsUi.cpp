/*
 * Builds, in code, the sections of the selected object's side panel and wires their widgets to the
 * panel components and the description menu. Each builder makes a block at a fixed place, adds
 * captions and controls, connects listeners and leaves the section hidden until something shows
 * it. BuildSelectedObjectPanels makes five sections, stores them in the menu and registers them as
 * one group when the menu has a group list. BuildWallSwitches separately extends an existing wall
 * section with three switches. Listeners hold handles and test them before each call, so a control
 * does nothing once its panel is gone.
 */
#include "ui/panels/SelectedObjectPanelsUi.h"

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/SelectedObjectPanels.h"
#include "ui/panels/WallRoomPanels.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/LabelledSlider.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"

namespace DuduverudIzeriv {

namespace {

const engine::Color kSectionField(0.95f, 0.96f, 0.98f, 1), kSectionInk(0.12f, 0.12f, 0.14f, 1);
const engine::Color kSideOn(0.55f, 0.75f, 1.0f, 1), kSideOff(0.93f, 0.94f, 0.96f, 1);
// Two 150-wide buttons with a gap of 8 fill this width exactly: 150 + 8 + 150 = 308.
constexpr float kSectionWidth = 308;

// A rectangle whose top-left corner sits at `at` from its parent's top-left corner.
engine::SceneObject& SectionBlock(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  // Callers give y downwards, while the anchored position grows upwards, so the sign flips: {16,
  // 46} becomes (16, -46). The button and slider factories used below take the anchored position
  // itself, which is why their y values are already negative.
  rect->SetAnchoredPosition({at.x, -at.y});
  rect->SetSizeDelta(size);
  return o;
}

engine::ui::Text& SectionText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                              engine::Vector2 at, engine::Vector2 size, int fontSize = 14) {
  engine::SceneObject& o = SectionBlock(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kSectionInk);
  // The label takes no pointer hits, so a click on it reaches the control it lies on.
  label->SetRaycastTarget(false);
  return *label;
}

// A caption and, right of it, a text input for a distance in metres.
engine::ui::InputField& DistanceField(engine::SceneObject& parent, const char* name, const char* caption,
                                      engine::Vector2 at) {
  // The caption takes 70 units, then a gap of 2, then the input of 76: 148 in all. Columns at 0
  // and 156 therefore leave 8 between them and end at 304, inside the section's 308.
  SectionText(parent, std::string(name) + "Caption", caption, at, {70, 28});
  engine::SceneObject& o = SectionBlock(parent, name, {at.x + 72, at.y}, {76, 28});
  o.AddComponent<engine::ui::Image>()->SetColor(kSectionField);
  auto* field = o.AddComponent<engine::ui::InputField>();
  // The text is a child of the input's object, inset by 6 on both sides: 76 - 6 - 6 = 64.
  field->textComponent = &SectionText(o, "Text", "", {6, 0}, {64, 28});
  return *field;
}

RelativeTransformPanel& BuildDistances(engine::SceneObject& content) {
  engine::SceneObject& section = SectionBlock(content, "Distances", {16, 46}, {kSectionWidth, 140});
  SectionText(section, "Title", "Расстояния до соседей, м", {0, 0}, {kSectionWidth, 26}, 15);
  // Inputs first, the panel after: it binds them when it is made.
  engine::ui::InputField& left = DistanceField(section, "Left", "Слева", {0, 32});
  engine::ui::InputField& right = DistanceField(section, "Right", "Справа", {156, 32});
  engine::ui::InputField& bottom = DistanceField(section, "Bottom", "Снизу", {0, 66});
  engine::ui::InputField& top = DistanceField(section, "Top", "Сверху", {156, 66});
  engine::ui::InputField& forward = DistanceField(section, "Forward", "Спереди", {0, 100});
  engine::ui::InputField& backward = DistanceField(section, "Backward", "Сзади", {156, 100});
  // The section is switched off before the component is added, unlike in the other builders, where
  // it comes last. Bind works only once and skips empty handles, so all six inputs must be
  // assigned before it runs.
  section.SetActive(false);
  auto* panel = section.AddComponent<RelativeTransformPanel>();
  panel->left = &left;
  panel->right = &right;
  panel->bottom = &bottom;
  panel->top = &top;
  panel->forward = &forward;
  panel->backward = &backward;
  return *panel;
}

FacadeSidePanel& BuildFacadeSide(engine::SceneObject& content) {
  engine::SceneObject& section = SectionBlock(content, "FacadeSide", {16, 196}, {kSectionWidth, 66});
  SectionText(section, "Title", "Сторона фасада", {0, 0}, {kSectionWidth, 26}, 15);
  // The manager and the panel come before the buttons, because each tab needs the manager and each
  // tab listener needs a handle to the panel.
  auto* tabs = section.AddComponent<TabWithIndicatorManager>();
  auto* panel = section.AddComponent<FacadeSidePanel>();
  panel->tabWithIndicatorManager = tabs;
  const engine::Handle<FacadeSidePanel> self(panel);
  // Makes one side button. A click travels in two steps: the Button calls Select on the tab, and
  // the tab's own onClick tells the panel which side was chosen. The panel then passes the side to
  // its onSelectSide callback, if one is set.
  auto side = [&](const char* name, const char* caption, float x, bool left) -> TabWithIndicator& {
    engine::SceneObject& o = CreateLabelledButton(section, caption, {x, -30}, {0, 1});
    o.SetName(name);
    // With the pivot at the top-left, {x, -30} is the button's corner, 30 below the section's top
    // and clear of the 26-high title.
    engine::ui::RectTransform::Of(o)->SetPivot({0, 1});
    engine::ui::RectTransform::Of(o)->SetSizeDelta({150, 32});
    auto* tab = o.AddComponent<TabWithIndicator>();
    tab->manager = tabs;
    tab->image = o.GetComponent<engine::ui::Image>();
    tab->activeColor = kSideOn;
    tab->inactiveColor = kSideOff;
    tab->duration = 0.1f;
    const engine::Handle<TabWithIndicator> t(tab);
    o.AddComponent<engine::ui::Button>()->onClick.AddListener([t] {
      if (t.Exists()) t->Select();
    });
    // The side is captured by value, since the lambda's parameters are gone by the time of a
    // click.
    tab->onClick.AddListener([self, left] {
      if (!self.Exists()) return;
      if (left)
        self->OnSelectLeftSide();
      else
        self->OnSelectRightSide();
    });
    return *tab;
  };
  // The panel's handles decide which tab SetCurrentSide lights, so the flag given here must match
  // the handle that receives the tab.
  panel->leftSideButton = &side("LeftSide", "Левая", 0, true);
  panel->rightSideButton = &side("RightSide", "Правая", 158, false);
  section.SetActive(false);
  return *panel;
}

PrimitivePanel& BuildPrimitive(engine::SceneObject& content) {
  engine::SceneObject& section = SectionBlock(content, "Primitive", {16, 268}, {kSectionWidth, 120});
  SectionText(section, "Title", "Слой перегородки", {0, 0}, {kSectionWidth, 26}, 15);
  auto* panel = section.AddComponent<PrimitivePanel>();
  const engine::Handle<PrimitivePanel> self(panel);
  // The order is a contract with SelectPrimitiveLayer, which gets the array index: 0 wall, 1
  // floor, 2 ceiling, 3 untagged. Moving a caption without its case would put the partition on the
  // wrong layer.
  const char* layers[4] = {"Стена", "Пол", "Потолок", "Без слоя"};
  for (int i = 0; i < 4; ++i) {
    // A step of 77 with a width of 74 leaves gaps of 3; the last button starts at 3 × 77 = 231 and
    // ends at 305, within the section.
    engine::SceneObject& o = CreateLabelledButton(section, layers[i], {77.0f * static_cast<float>(i), -30}, {0, 1});
    engine::ui::RectTransform::Of(o)->SetPivot({0, 1});
    engine::ui::RectTransform::Of(o)->SetSizeDelta({74, 32});
    o.AddComponent<engine::ui::Button>()->onClick.AddListener([self, i] {
      if (self.Exists()) self->SelectPrimitiveLayer(i);
    });
  }
  // The hole controls have a block of their own, so PrimitivePanel::Show can hide them for a shape
  // that takes no hole while the layer buttons stay.
  engine::SceneObject& hole = SectionBlock(section, "Hole", {0, 70}, {kSectionWidth, 40});
  SectionText(hole, "Caption", "Отверстие", {0, 0}, {100, 24});
  LabelledSlider& labelled = LabelledSlider::Create(hole, "HoleSlider", {104, -3}, {150, 18}, 44, 14);
  labelled.decimals = 2;
  auto* slider = labelled.GetComponent<engine::ui::Slider>();
  slider->SetRange(0, 1);
  // The start value is set without notification and before the listener is added, so building the
  // slider cuts no hole.
  slider->SetValueWithoutNotify(0);
  slider->onValueChanged.AddListener([self](float v) {
    if (self.Exists()) self->SetPrimitiveHole(v);
  });
  panel->holePanel = &hole;
  section.SetActive(false);
  return *panel;
}

// The open and close buttons of a piece with moving parts, where a partition's layer stands (a
// partition has no moving parts), above the smart-home block at the panel's foot.
engine::SceneObject& BuildAnimationSection(DescriptionMenu& menu, engine::SceneObject& content) {
  // Ends at 268 + 66 = 334, above the transformation section, which starts at 396.
  engine::SceneObject& section = SectionBlock(content, "Animation", {16, 268}, {kSectionWidth, 66});
  SectionText(section, "Title", "Анимация", {0, 0}, {kSectionWidth, 26}, 15);
  const auto button = [&section](const char* name, const char* caption, float x) -> engine::SceneObject& {
    engine::SceneObject& o = CreateLabelledButton(section, caption, {x, -30}, {0, 1});
    o.SetName(name);
    engine::ui::RectTransform::Of(o)->SetPivot({0, 1});
    engine::ui::RectTransform::Of(o)->SetSizeDelta({150, 32});
    // The button gets no click listener here; the menu only receives the two objects.
    o.AddComponent<engine::ui::Button>();
    return o;
  };
  menu.openAnimation = &button("OpenAnimation", "Открыть", 0);
  menu.closeAnimation = &button("CloseAnimation", "Закрыть", 158);
  menu.animationPanel = &section;
  section.SetActive(false);
  return section;
}

// The slider of a transformable piece (a table that extends) from closed to open, under the
// animation buttons; a move sets the piece's moving parts to that fraction.
engine::SceneObject& BuildTransformationSection(DescriptionMenu& menu, engine::SceneObject& content) {
  // The partition section ends at 268 + 120 = 388, so this one, at 396, clears it by 8.
  engine::SceneObject& section = SectionBlock(content, "ObjectTransformation", {16, 396}, {kSectionWidth, 62});
  SectionText(section, "Title", "Трансформация", {0, 0}, {kSectionWidth, 26}, 15);
  LabelledSlider& labelled = LabelledSlider::Create(section, "TransformationSlider", {0, -36}, {250, 18}, 50, 14);
  labelled.decimals = 2;
  auto* slider = labelled.GetComponent<engine::ui::Slider>();
  slider->SetRange(0, 1);
  slider->SetValueWithoutNotify(0);
  // The slider calls the menu directly, as this section has no panel component of its own.
  const engine::Handle<DescriptionMenu> self(&menu);
  slider->onValueChanged.AddListener([self](float v) {
    if (self.Exists()) self->UpdateObjectTransformation(v);
  });
  menu.objectTranformation = &section;
  menu.objectTranformationSlider = slider;
  section.SetActive(false);
  return section;
}

// A switch the width of the section that shows pressed while on.
engine::ui::Toggle& SectionSwitch(engine::SceneObject& parent, const char* name, const char* caption, float y) {
  // The y offset is given downwards and negated here, as in SectionBlock.
  engine::SceneObject& o = CreateLabelledButton(parent, caption, {0, -y}, {0, 1});
  o.SetName(name);
  engine::ui::RectTransform::Of(o)->SetPivot({0, 1});
  engine::ui::RectTransform::Of(o)->SetSizeDelta({kSectionWidth, 26});
  return AddPressedFace(o, false);
}

}  // namespace

void BuildWallSwitches(DescriptionMenu& menu, engine::SceneObject& wallSection) {
  auto* rect = engine::ui::RectTransform::Of(wallSection);
  // Keeps the top 80 units for what the section already holds and adds three rows of 30, which
  // makes 170. The rows start at 80, 110 and 140: the first two are the plinth switches, the third
  // the wall panel's.
  rect->SetSizeDelta({kSectionWidth, 80 + 3 * 30});
  // Two switches at 0 and 30, each 26 high, end at 56 in a block of 58. The plinths and the wall
  // panel have separate blocks, so either can be shown without the other.
  engine::SceneObject& plinthsObject = SectionBlock(wallSection, "WallPlinths", {0, 80}, {kSectionWidth, 58});
  auto* plinths = plinthsObject.AddComponent<PlinthTogglesView>();
  const engine::Handle<PlinthTogglesView> p(plinths);
  plinths->topPlinth = &SectionSwitch(plinthsObject, "TopPlinth", "Верхний плинтус", 0);
  // The listener is given the new state and passes it to the view, which does the work; the switch
  // itself changes nothing on the wall.
  plinths->topPlinth->onValueChanged.AddListener([p](bool on) {
    if (p.Exists()) p->SwitchTopPlint(on);
  });
  plinths->bottomPlinth = &SectionSwitch(plinthsObject, "BottomPlinth", "Нижний плинтус", 30);
  plinths->bottomPlinth->onValueChanged.AddListener([p](bool on) {
    if (p.Exists()) p->SwitchBottomPlint(on);
  });
  plinthsObject.SetActive(false);
  engine::SceneObject& panelObject = SectionBlock(wallSection, "WallAdditionalPanel", {0, 140}, {kSectionWidth, 28});
  auto* panel = panelObject.AddComponent<WallAdditionalPanelMenu>();
  const engine::Handle<WallAdditionalPanelMenu> w(panel);
  panel->showPanel = &SectionSwitch(panelObject, "ShowPanel", "Стеновая панель", 0);
  panel->showPanel->onValueChanged.AddListener([w](bool on) {
    if (w.Exists()) w->SwitchPanel(on);
  });
  panelObject.SetActive(false);
  // The menu gets the two views, not the switches, and reaches the switches through them.
  menu.plinths = plinths;
  menu.wallPanel = panel;
}

void BuildSelectedObjectPanels(DescriptionMenu& menu, engine::SceneObject& content) {
  RelativeTransformPanel& distances = BuildDistances(content);
  FacadeSidePanel& side = BuildFacadeSide(content);
  PrimitivePanel& primitive = BuildPrimitive(content);
  // These two builders fill the menu's fields themselves and return their sections only for the
  // group below; the other three return panels that are stored here.
  engine::SceneObject& animation = BuildAnimationSection(menu, content);
  engine::SceneObject& transformation = BuildTransformationSection(menu, content);
  menu.relativeTransformPanel = &distances;
  menu.facadeSidePanel = &side;
  menu.primitivePanel = &primitive;
  // The group list is optional, but it must be set in the menu before this call for the sections
  // to join it. Without it they are still built and wired, only not grouped.
  if (PanelObjectsGroups* groups = menu.panelObjectsGroups.Get()) {
    PanelGroup placement;
    placement.groupName = "Расположение";
    // The group takes the sections' objects, not their components, so sections with and without a
    // panel component can stand in one list.
    for (engine::SceneObject* o :
         {&distances.GetSceneObject(), &side.GetSceneObject(), &primitive.GetSceneObject(), &animation,
          &transformation})
      placement.gameobjects.emplace_back(o);
    groups->panelGroups.push_back(std::move(placement));
  }
}

}  // namespace DuduverudIzeriv

/*
 * Builds a hidden panel holding a layout row, a toggle group on that row and one inactive radio
 * button, and hands the button and the row to CharacterMenu through its fields.
 */
#include "ui/panels/CharacterMenuUi.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/FormControls.h"
#include "views/presence/CharacterMenu.h"

namespace DuduverudIzeriv {

namespace {

const engine::Color kRing(0.95f, 0.96f, 0.98f, 1), kDot(0.2f, 0.45f, 0.85f, 1), kInk(0.12f, 0.12f, 0.14f, 1);

// The template radio button: a round box whose dot shows while it is on, and its caption.
engine::ui::Toggle& RadioTemplate(engine::SceneObject& parent) {
  // The inner offsets fill this 100 by 28 row: the box of 20 leaves 4 above and below, and the
  // caption starts 6 after it and ends at 26 + 74 = 100.
  engine::SceneObject& row = form::Block(parent, "AnimationRadioButton", {0, 0}, {100, 28});
  auto* layout = row.AddComponent<engine::ui::LayoutElement>();
  layout->preferredWidth = 100;
  layout->preferredHeight = 28;
  // The whole row takes the click.
  row.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  auto* toggle = row.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& box = form::Block(row, "Box", {0, 4}, {20, 20});
  auto* ring = box.AddComponent<engine::ui::Image>();
  ring->SetColor(kRing);
  // The box, dot and caption ignore raycasts so that a click on them reaches the row's transparent
  // image and with it the toggle.
  ring->SetRaycastTarget(false);
  engine::SceneObject& dot = form::Block(box, "Dot", {5, 5}, {10, 10});
  auto* dotImage = dot.AddComponent<engine::ui::Image>();
  dotImage->SetColor(kDot);
  dotImage->SetRaycastTarget(false);
  dotImage->SetEnabled(false);
  toggle->graphic = dotImage;
  engine::SceneObject& caption = form::Block(row, "Caption", {26, 0}, {74, 28});
  auto* text = caption.AddComponent<engine::ui::Text>();
  text->fontSize = 14;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  return *toggle;
}

}  // namespace

CharacterMenu& BuildCharacterMenu(engine::SceneObject& content) {
  engine::SceneObject& panel = form::Block(content, "CharacterMenu", {16, 430}, {308, 32});
  auto* menu = panel.AddComponent<CharacterMenu>();
  engine::SceneObject& container = form::Block(panel, "Animations", {0, 0}, {308, 32});
  auto* row = container.AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  // Buttons keep their preferred width: three take 3 × 100 + 2 × 8 = 316 units, more than the
  // initial 308, and the fitter widens the row to suit.
  row->childControlWidth = row->childControlHeight = true;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  // Laid out again whenever the menu is filled.
  container.AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  // One choice at a time.
  auto* group = container.AddComponent<engine::ui::ToggleGroup>();
  // Clicking the chosen radio button clears it, so the group may have no choice at all.
  group->allowSwitchOff = true;
  // A child of the panel rather than of the row, so the layout group does not place it among the
  // buttons.
  engine::ui::Toggle& radio = RadioTemplate(panel);
  radio.SetGroup(group);
  radio.GetSceneObject().SetActive(false);
  menu->_animationRadioButton = &radio;
  menu->_animationRadioButtonsContainer = engine::ui::RectTransform::Of(container);
  panel.SetActive(false);
  return *menu;
}

}  // namespace DuduverudIzeriv

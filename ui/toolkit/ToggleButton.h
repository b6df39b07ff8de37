#pragma once
// ToggleButton: the on/off image button of the tool bars; switches on pointer down, paints its
// icon (and optionally its texts) in the on, off or hover colour, and can belong to a
// ToggleButtonGroup on its parent, where at most one button is on.
// Lifecycle: OnStart (start event, paint, group lookup); pointer down, enter and exit.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace DuduverudIzeriv {

class ToggleButtonGroup;

// The new state of a toggle button.
class ToggleButtonEvent : public engine::ui::UIEvent<bool> {};

class ToggleButton : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler {
 public:
  engine::Handle<engine::ui::Image> target;
  engine::Handle<engine::ui::Text> targetText;
  engine::Handle<engine::ui::Text> description;
  engine::Color enabledColor = engine::Color::White();
  engine::Color disabledColor = engine::Color::White();
  engine::Color hoverColor{0.75f, 0.75f, 0.75f, 1};  // alpha 0: no hovering
  std::shared_ptr<engine::ui::Sprite> enabledSprite, disabledSprite;
  std::string enabledText, disabledText;
  bool isOn = false;
  bool sendEventAtStart = true;
  bool ignoreGroup = false;
  bool applyColorToText = false;
  engine::Handle<engine::ui::Image> background;
  engine::Vector2 backgroundOffset;
  engine::Handle<ToggleButtonGroup> group;
  ToggleButtonEvent toggleEvent;

  bool IsOn() const { return isOn; }
  // A change joins the group (when on), repaints and raises toggleEvent; no change does nothing.
  void SetIsOn(bool value);
  // State and paint only.
  void SetActive(bool active);
  // Inverts; joins the group when now on; no event.
  void Toggle();
  void ToggleAndRiseEvent();
  // Raise toggleEvent even when nothing changed.
  void TurnOn();
  void TurnOff();
  void UpdateColor();
  void UpdateGraphics(bool on);

  /* LAYOUT */
  void SetActiveDescritpion(bool active);
  void SetLeftDescription();
  void SetRightDescription();
  void SetLeftIcon();
  void SetRightIcon();
  void SetButtonElementsSize(int targetIconSize, int descriptionTextFontSize, int descriptionTextHeight);
  void SetBackgroundOffset(int offsetDir);
  void SwitchTargetIconToChildImage();

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnStart() override;

 private:
  void Paint(const engine::Color& color);
  void ApplyColorToTexts();
  void JoinGroup();
};

// ToggleButtonGroup: at most one of the toggle buttons under it is on. Lifecycle: OnDisable.
class ToggleButtonGroup : public engine::Component {
 public:
  bool deactivateOnHide = false;
  engine::Handle<ToggleButton> _toggleButton;

  // Turns the current button off (raising its event) when it is another one.
  void SetCurrentButton(ToggleButton* button);

 protected:
  void OnDisable() override;
};

}  // namespace DuduverudIzeriv

#pragma once
// MouseController: swaps the system cursor's texture: one while the left or right button is held
// over the scene, one over buttons, one over input fields, the default one otherwise.
// ButtonPointerHelper and InputPointerHelper sit on buttons and input fields to ask for theirs.
// Where a texture is not set, the desktop's own pointer shape of that role is shown.
// Lifecycle: MouseController OnStart (buttons among its parents) and OnUpdate; the helpers OnStart.

#include <vector>

#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"

namespace DuduverudIzeriv::MouseManager {

class MouseController : public engine::Component {
 public:
  engine::Handle<engine::Texture2D> rightCursorTexture;
  engine::Handle<engine::Texture2D> leftCursorTexture;
  engine::Handle<engine::Texture2D> defaultCursorTexture;
  engine::Handle<engine::Texture2D> targetCursorTexture;  // over buttons
  engine::Handle<engine::Texture2D> inputCursorTexture;   // over input fields
  bool UIEnter = false;
  engine::Handle<engine::Texture2D> lastCursorTexture;
  engine::CursorMode cursorMode = engine::CursorMode::Auto;
  engine::Vector2 hotSpot;
  std::vector<engine::Handle<engine::ui::Button>> btn;
  // The system shapes of the five roles, shown while the role's texture is not set.
  engine::SystemCursor rightSystemCursor = engine::SystemCursor::Crosshair;
  engine::SystemCursor leftSystemCursor = engine::SystemCursor::SizeAll;
  engine::SystemCursor defaultSystemCursor = engine::SystemCursor::Arrow;
  engine::SystemCursor targetSystemCursor = engine::SystemCursor::Hand;
  engine::SystemCursor inputSystemCursor = engine::SystemCursor::IBeam;

  void SetButtonCursor(bool isSet) {
    isSet ? SetCursor(targetCursorTexture, targetSystemCursor) : SetCursor(defaultCursorTexture, defaultSystemCursor);
  }
  void SetInputCursor(bool isSet) {
    isSet ? SetCursor(inputCursorTexture, inputSystemCursor) : SetCursor(defaultCursorTexture, defaultSystemCursor);
  }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetCursor(const engine::Handle<engine::Texture2D>& texture, engine::SystemCursor shape);
  bool dragShape_ = false;  // a held button's shape is shown
};

class ButtonPointerHelper : public engine::Component,
                            public engine::ui::IPointerEnterHandler,
                            public engine::ui::IPointerExitHandler {
 public:
  engine::Handle<MouseController> mouseController;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnStart() override;
};

class InputPointerHelper : public engine::Component,
                           public engine::ui::IPointerEnterHandler,
                           public engine::ui::IPointerExitHandler {
 public:
  engine::Handle<MouseController> mouseController;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv::MouseManager

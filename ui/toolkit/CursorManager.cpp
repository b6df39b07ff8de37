/*
 * Records which pointer look the interface asks for and shows it in one of two ways. The static
 * calls reach the registered manager through the inst handle and do nothing when there is none.
 * SetType looks the state up; in canvas mode OnUpdate then draws it frame by frame, while in
 * system cursor mode it goes to the engine at once. DrawCursorIcon is a separate path that puts a
 * numbered picture on the same image.
 */
#include "ui/toolkit/CursorManager.h"

#include "core/utils/UIExtensions.h"
#include "engine/input/Input.h"

namespace DuduverudIzeriv {

// The states are copied by value, so a later change to cross, eye or hand reaches SetType only
// when the list is rebuilt. The mode is set to none here too, so a mode chosen earlier is lost.
void CursorManager::OnCreate() {
  inst = this;
  states = {cross, eye, hand};
  defaultState = CursorVisualState{};
  defaultState.stateType = CursorVisualType::Default;
  currentState = defaultState;
  cursorMode = kModeNone;
}

void CursorManager::PlaceAtPointer() {
  engine::ui::Image* image = cursorImage.Get();
  if (!image) return;
  const engine::Vector3 mouse = engine::Input::MousePosition();
  if (engine::ui::Canvas* c = canvas.Get())
    image->GetRectTransform().SetAnchoredPosition(UIExtensions::MouseToCanvas(*c, {mouse.x, mouse.y}));
  image->SetEnabled(true);
}

void CursorManager::DrawCursorIcon(int imageIndex) {
  engine::ui::Image* image = cursorImage.Get();
  if (!image) return;
  // With two pictures, 0 and 1 are drawn, while -1 and 2 switch the image off.
  if (imageIndex < 0 || imageIndex >= static_cast<int>(pointerImages.size())) {
    image->SetEnabled(false);
    return;
  }
  PlaceAtPointer();
  image->SetSprite(pointerImages[static_cast<std::size_t>(imageIndex)]);
}

void CursorManager::SetVisualType(CursorVisualType type) {
  if (CursorManager* manager = Inst()) manager->SetType(type);
}

void CursorManager::ResetVisulaTYpe() {
  if (CursorManager* manager = Inst()) manager->Reset();
}

void CursorManager::SetType(CursorVisualType type) {
  currentState.reset();
  for (const CursorVisualState& state : states)
    if (state.stateType == type) {
      currentState = state;
      break;
    }
  // An unmatched type has left currentState empty by now, so nothing is handed over here and
  // OnUpdate draws nothing either.
  if (cursorMode != kModeSystemCursor || !currentState) return;
  const engine::Texture2D* texture = currentState->cursorTexture.Get();
  // The hot spot is the middle of the texture: 32 by 32 pixels gives (16, 16). Without a texture
  // it is (0, 0).
  const engine::Vector2 hotSpot = texture ? engine::Vector2(texture->GetWidth() / 2.0f, texture->GetHeight() / 2.0f)
                                          : engine::Vector2();
  engine::Cursor::SetCursor(currentState->cursorTexture.As<engine::Object>(), hotSpot, engine::CursorMode::Auto);
  currentState = defaultState;
}

void CursorManager::Reset() {
  if (cursorMode == kModeNone) return;
  currentState = defaultState;
  // OnUpdate hides the system pointer in this mode, so it has to be shown again here.
  if (cursorMode == kModeCanvas) {
    engine::Cursor::SetVisible(true);
    if (engine::ui::Image* image = cursorImage.Get()) {
      image->SetEnabled(false);
      image->SetSprite(defaultState.icon);
    }
  } else {
    engine::Cursor::SetCursor(engine::Handle<engine::Object>(), engine::Vector2(), engine::CursorMode::Auto);
  }
}

void CursorManager::OnUpdate() {
  if (cursorMode != kModeCanvas || !currentState || currentState->stateType == CursorVisualType::Default) return;
  engine::Cursor::SetVisible(false);
  PlaceAtPointer();
  if (engine::ui::Image* image = cursorImage.Get()) {
    image->SetSprite(currentState->icon);
    image->SetColor(currentState->color);
  }
}

// Without this, a manager disabled in canvas mode would leave the system pointer hidden, as
// OnUpdate no longer runs.
void CursorManager::OnDisable() { Reset(); }

void CursorSetter::OnPointerEnter(engine::ui::PointerEventData& /*data*/) { CursorManager::SetVisualType(type); }

void CursorSetter::OnPointerExit(engine::ui::PointerEventData& /*data*/) { CursorManager::ResetVisulaTYpe(); }

void CursorSetter::OnDisable() { CursorManager::ResetVisulaTYpe(); }

}  // namespace DuduverudIzeriv

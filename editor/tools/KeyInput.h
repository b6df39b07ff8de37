#pragma once
// Key reads through CustomInput for key codes that may also name a mouse button (Mouse0..Mouse6).

#include "engine/input/KeyCode.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv::KeyInput {

// The mouse button a key code names, or -1 for a keyboard key.
inline int MouseIndex(engine::KeyCode code) {
  const int c = static_cast<int>(code);
  const int m0 = static_cast<int>(engine::KeyCode::Mouse0);
  return c >= m0 && c <= static_cast<int>(engine::KeyCode::Mouse6) ? c - m0 : -1;
}

inline bool Held(engine::KeyCode code) {
  const int m = MouseIndex(code);
  return m >= 0 ? CustomInput::GetMouseButton(m) : CustomInput::GetKey(code);
}

inline bool Down(engine::KeyCode code) {
  const int m = MouseIndex(code);
  return m >= 0 ? CustomInput::GetMouseButtonDown(m) : CustomInput::GetKeyDown(code);
}

inline bool Up(engine::KeyCode code) {
  const int m = MouseIndex(code);
  return m >= 0 ? CustomInput::GetMouseButtonUp(m) : CustomInput::GetKeyUp(code);
}

}  // namespace DuduverudIzeriv::KeyInput

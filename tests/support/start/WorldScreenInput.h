#pragma once
// Input script lines in the points the camera's WorldToScreenPoint gives (their depth left out),
// for the road tests that aim at the constructors' objects on the screen as well as at their
// panels: a move, a click on a point or on a shown UI object, a drag, a size typed into a field.

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/start/ScriptedInput.h"
#include "ui/toolkit/SizeValueInput.h"

namespace testing_support {

// The pointer moved to a screen point, one frame after.
inline std::string At(const engine::Vector3& screen) { return Move(engine::Vector2(screen)) + "wait 1\n"; }

inline engine::Vector3 CentreOf(const engine::SceneObject& o) { return engine::Vector3(Centre(o)); }

inline std::string Click(const engine::Vector3& screen) { return ClickAt(engine::Vector2(screen)); }

// A click on a UI object that should be shown; a test failure when it is not.
inline std::string Click(const engine::SceneObject& o) { return ClickShown(o); }

// Pressed at `from`, moved in twelve steps to `to`, held there two frames and released.
inline std::string Drag(const engine::Vector3& from, const engine::Vector3& to) {
  return Gesture(engine::Vector2(from), engine::Vector2(to), 12, 2);
}

// What a user types into a focused size field: the old text erased, the value in the field's
// units cut to `decimals` places, Return.
inline std::string TypeSize(const DuduverudIzeriv::SizeValueInput& field, float metres, int decimals) {
  using DuduverudIzeriv::Units;
  std::string script;
  for (int i = 0; i < 12; ++i) script += "tap backspace\nwait 1\n";
  const float shown = field.currentUnits == Units::Centimeter   ? metres * 100
                      : field.currentUnits == Units::Millimeter ? metres * 1000
                                                                : metres;
  std::string text = std::to_string(shown);
  text = text.substr(0, text.find('.') + 1 + static_cast<std::size_t>(decimals));
  return script + "text " + text + "\nwait 1\ntap return\nwait 2\n";
}

}  // namespace testing_support

#pragma once
// Lines of the program's input script (its --input text) aimed at what is on the screen now: a
// click on a UI object (also one found by its path under a canvas) or on the active button with a
// given label, a press-move-release gesture, typing into a field. Positions are screen pixels, y up from the bottom, as the script reads them.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

inline engine::Vector2 Centre(const engine::SceneObject& o) {
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

inline std::string Move(engine::Vector2 p) {
  return "move " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + "\n";
}

inline std::string ClickAt(engine::Vector2 p) { return Move(p) + "wait 1\ndown 0\nwait 1\nup 0\nwait 2\n"; }
inline std::string ClickAt(const engine::SceneObject& o) { return ClickAt(Centre(o)); }

// A click on a UI object that should be shown; a test failure when it is not.
inline std::string ClickShown(const engine::SceneObject& o) {
  EXPECT_TRUE(o.ActiveInHierarchy()) << o.GetName();
  return ClickAt(o);
}

// The UI object at `path` under the canvas named `canvas`; a test failure when there is none.
inline engine::SceneObject* UnderCanvas(const std::string& canvas, const std::string& path) {
  engine::SceneObject* root = engine::SceneObject::Find(canvas);
  EXPECT_NE(root, nullptr) << canvas;
  engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
  EXPECT_NE(found, nullptr) << canvas << "/" << path;
  return found ? &found->GetSceneObject() : nullptr;
}

// The same object where the test cannot go on without it: a missing one throws.
inline engine::SceneObject& FoundUnder(const std::string& canvas, const std::string& path) {
  engine::SceneObject* root = engine::SceneObject::Find(canvas);
  engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
  if (!found) throw std::runtime_error("no object " + path);
  return found->GetSceneObject();
}

// The middle of that object, which should be shown; a test failure when it is not there or not
// shown (and the screen's corner when it is not there).
inline engine::Vector2 CentreUnder(const std::string& canvas, const std::string& path) {
  engine::SceneObject* o = UnderCanvas(canvas, path);
  if (!o) return {};
  EXPECT_TRUE(o->ActiveInHierarchy()) << path;
  return Centre(*o);
}

// A click on that object, which should be shown; a test failure and no click when it is not there.
inline std::string ClickUnder(const std::string& canvas, const std::string& path) {
  engine::SceneObject* o = UnderCanvas(canvas, path);
  if (!o) return {};
  EXPECT_TRUE(o->ActiveInHierarchy()) << path;
  return ClickAt(*o);
}

// The active button whose label reads `label` (the first found), or none.
inline engine::ui::Button* ButtonLabelled(const std::string& label) {
  for (engine::ui::Button* button : engine::World::Current().FindObjectsOfType<engine::ui::Button>(true)) {
    const engine::ui::Text* text = button->GetComponentInChildren<engine::ui::Text>(true);
    if (text && text->GetText() == label && button->GetSceneObject().ActiveInHierarchy()) return button;
  }
  return nullptr;
}

// A click on the active button labelled `label`; a test failure when there is none.
inline std::string ClickButton(const std::string& label) {
  engine::ui::Button* button = ButtonLabelled(label);
  if (!button) {
    ADD_FAILURE() << "no button " << label;
    return {};
  }
  return ClickAt(button->GetSceneObject());
}

// Pressed at `from`, moved in `steps` steps to `to`, held there `hold` frames, released there.
inline std::string Gesture(engine::Vector2 from, engine::Vector2 to, int steps = 8, int hold = 0) {
  std::string s = Move(from) + "wait 1\ndown 0\nwait 1\n";
  for (int i = 1; i <= steps; ++i) s += Move(from + (to - from) * (static_cast<float>(i) / steps)) + "wait 1\n";
  if (hold > 0) s += "wait " + std::to_string(hold) + "\n";
  return s + "up 0\nwait 2\n";
}

// A click on a field, its text taken away (the caret taken to its end, where the click may have
// left it inside the text, and the text erased before it), the new text and Return.
inline std::string TypeInto(engine::Vector2 field, const std::string& text) {
  std::string s = ClickAt(field) + "tap end\nwait 1\n";
  for (int i = 0; i < 12; ++i) s += "tap backspace\nwait 1\n";
  return s + "wait 1\ntext " + text + "\nwait 1\ntap return\nwait 2\n";
}

}  // namespace testing_support

#pragma once
// The plain controls of the program's small forms: an object placed in canvas units from its
// anchor corner, a block laid from the top-left corner, a white text input with a dark
// left-aligned line, and a captioned switch row.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
class Text;
class Toggle;
}
}  // namespace engine

namespace DuduverudIzeriv::form {

// Anchors, pivots and places `o` at `at` from the `anchor` corner (0/1 per axis), `size` large.
void Place(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size, engine::Vector2 anchor = {0, 1});

// A child `name` of `parent`, `size` large, whose top-left corner sits at `at` (y down) from the
// parent's top-left corner.
engine::SceneObject& Block(engine::SceneObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);

// A text `name` under `parent` laid as a block (see Block), `fontSize` high in `ink`, that takes no
// pointer.
engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size, int fontSize, engine::Color ink, engine::ui::TextAnchor alignment);
engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size, int fontSize, engine::Color ink);

// An input field named `name` under `parent`, placed from the top-left corner; its text is `ink`,
// 15 high, with 4 units of margin on each side.
engine::ui::InputField& AddInput(engine::SceneObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                                 engine::Color ink);

// A switch row named `name` under `parent`, laid as a block (see Block) `width` wide and 28 high:
// a box with its mark, which shows while the switch is on, and the caption beside it in `fontSize`;
// the whole row takes the click. It starts `on` without raising its change.
engine::ui::Toggle& SwitchRow(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                              engine::Vector2 at, float width, bool on = false, int fontSize = 14);

}  // namespace DuduverudIzeriv::form

#pragma once
// The building blocks of the texture forms: rows placed from the top left of their parent, a
// captioned input row, a labelled button, and the retry alert of a failed check.

#include <functional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv::texture_form {

inline constexpr float kFormWidth = 420, kPad = 12, kRow = 36;

void Place(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size);
engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size);
// A captioned input row named `name` at `y`, kFormWidth wide.
engine::ui::InputField& Field(engine::SceneObject& parent, const char* name, const char* caption, float y);
engine::SceneObject& FormButton(engine::SceneObject& parent, const char* label, engine::Vector2 at, float width,
                                std::function<void()> onClick);
// The alert "Повторите ввод" titled `message`, icon "pan_tool".
void Alert(const char* message);
// "file:///" + an absolute path, "file://" + a path, or a bare path: the file's path; else empty.
std::string LocalFilePath(const std::string& url);

}  // namespace DuduverudIzeriv::texture_form

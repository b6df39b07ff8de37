#pragma once
// The building blocks of the texture forms: rows placed from the top left of their parent, a
// captioned input row, a labelled button, and the retry alert of a failed check.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {
class TypeInput;
}

namespace DuduverudIzeriv::texture_form {

inline constexpr float kFormWidth = 420, kPad = 12, kRow = 36;

void Place(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size);
engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size);
// A captioned input row named `name` at `y`, kFormWidth wide.
engine::ui::InputField& Field(engine::SceneObject& parent, const char* name, const char* caption, float y);
engine::SceneObject& FormButton(engine::SceneObject& parent, const char* label, engine::Vector2 at, float width,
                                std::function<void()> onClick);
// A captioned dropdown row named `name` at `y` holding `options`, the first shown.
engine::ui::Dropdown& DropdownRow(engine::SceneObject& parent, const char* name, const char* caption, float y,
                                  const std::vector<std::string>& options);
// The repair types in the order of their dropdown: "Обои", "Плитка для пола", "Плитка для стен",
// "Ламинат", "Краска", "Другое".
const std::vector<std::string>& RepairTypeNames();

// The input groups of the repair types that carry numbers (wallpaper with its offset, floor tile,
// wall tile, laminate), each three rows high, placed at `at` under `parent`; each group's inputs go
// into its slot. Groups are left hidden when `hidden`.
struct RepairTypeSlots {
  engine::Handle<TypeInput>* wallpaper;
  engine::Handle<TypeInput>* floorTile;
  engine::Handle<TypeInput>* floorWall;
  engine::Handle<TypeInput>* laminate;
};
void AddRepairTypeGroups(engine::SceneObject& parent, engine::Vector2 at, const RepairTypeSlots& slots, bool hidden);

// The numbers of a texture read from their fields: metal, reflection, width and height. The first
// field that is empty or holds no decimal number stops the read with its own alert when `alert`.
bool ReadTextureNumbers(const engine::ui::InputField* metallic, const engine::ui::InputField* smoothness,
                        const engine::ui::InputField* width, const engine::ui::InputField* height, float& m, float& s,
                        float& w, float& h, bool alert);

// The alert "Повторите ввод" titled `message`, icon "pan_tool".
void Alert(const char* message);
// "file:///" + an absolute path, "file://" + a path, or a bare path: the file's path; else empty.
std::string LocalFilePath(const std::string& url);

}  // namespace DuduverudIzeriv::texture_form

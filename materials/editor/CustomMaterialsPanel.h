#pragma once
// CustomMaterialsPanel: the material editor of one object: the object's material containers in a
// dropdown and its single CustomMaterialItem bound to the chosen one. The item's colour, texture,
// tiling and offset changes are handed on to the group callbacks when the panel's group toggle is
// on, else to the plain ones. Opened by the advanced textures panel for the walls, floor and
// ceiling of a plan room.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Texture;
namespace ui {
class Dropdown;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ColorPickerPanel;
class CustomMaterialItem;
class MaterialContainer;
class TexturesItemsPanel;

class CustomMaterialsPanel : public engine::Component {
 public:
  using ColorChange = std::function<void(const engine::Color&)>;
  using TextureChange = std::function<void(engine::Texture*)>;
  using VectorChange = std::function<void(const engine::Vector2&)>;

  engine::Handle<engine::SceneObject> rootPanel;
  engine::Handle<CustomMaterialItem> materialItem;
  engine::Handle<ColorPickerPanel> colorPicker;
  engine::Handle<TexturesItemsPanel> texturePicker;
  engine::Handle<engine::ui::Dropdown> materialsDropdawn;
  engine::Handle<engine::ui::Toggle> groupToggle;
  std::string currentTexturesCatalogName;
  ColorChange onColorChange, onGroupColorChange;
  TextureChange onTextureChange, onGroupTextureChange;
  VectorChange onChangeTiling, onGroupChangeTiling, onChangeOffset, onGroupChangeOffset;

  void InitMaterialPanel(const std::vector<MaterialContainer*>& materials, ColorPickerPanel* colors,
                         TexturesItemsPanel* picker);
  // Keeps the list; with a dropdown, fills it with the trimmed material names (or hides it for an
  // empty list) and binds the first container.
  void InitMaterialPanel(const std::vector<MaterialContainer*>& materials);
  void SetMaterialItem(MaterialContainer* container);
  // A negative index or one past the end is ignored.
  void SetMaterialItem(int index);
  void SetCallbacks(ColorChange color, TextureChange texture, VectorChange tiling, VectorChange offset);
  // Stores them and shows the group toggle's row.
  void SetGroupCallbacks(ColorChange color, TextureChange texture, VectorChange tiling, VectorChange offset);
  const std::vector<engine::Handle<MaterialContainer>>& Materials() const { return materials_; }
  // A name holding "Instance" is cut at its first "(" and trailing blanks removed.
  static std::string TrimMaterialName(const std::string& name);
  // The material's line in the list: its trimmed name, or "Материал N" (N counted from 1) for
  // one without a name (the room's surfaces), so that no line of the list is blank.
  static std::string ListedMaterialName(const std::string& name, std::size_t index);
  // Destroys every scene object of the list and empties it.
  static void ClearPanel(std::vector<engine::Handle<engine::SceneObject>>& objects);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Group() const;

  std::vector<engine::Handle<MaterialContainer>> materials_;
};

// Builds the editor's panel in the right-hand slot of `canvas`, hidden: the materials dropdown, the
// texture and colour buttons, tiling, offset and angle, metallic, smoothness, emission and
// transparency, mirroring, the group toggle, copy and paste, the preset button and "Назад"
// (`onBack`). The panel and its item sit on the returned object.
CustomMaterialsPanel& CreateCustomMaterialsPanel(engine::SceneObject& canvas, ColorPickerPanel* colors,
                                                 std::function<void()> onBack);

}  // namespace DuduverudIzeriv

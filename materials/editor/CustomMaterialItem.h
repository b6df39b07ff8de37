#pragma once
// CustomMaterialItem: the editing row of one surface's material container: its texture choice
// (through the textures panel), tiling and offset, each change applied at once and recorded for
// undo. A texture choice is one undoable change of the surface, and of its related surfaces when
// the group toggle is on. Tiling and offset edits become one undo point 0.5 s after the last of a
// burst. Main thread only.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ColorPickerPanel;
class MaterialContainer;
class TextureContainer;
class TexturesItemsPanel;

class CustomMaterialItem : public engine::Component {
 public:
  static constexpr float kUndoDelaySeconds = 0.5f;

  engine::Handle<MaterialContainer> currentMaterial;
  engine::Handle<TexturesItemsPanel> texturePicker;  // the singleton when none
  engine::Handle<ColorPickerPanel> colorPicker;      // the singleton when none
  std::string texturesCatalogName;
  // The group toggle: shown only when the surface has related materials.
  bool groupToggleShown = false;
  bool groupToggleOn = false;
  engine::Vector2 tiling{1, 1};
  engine::Vector2 offset{0, 0};

  std::function<void(TextureContainer*)> onTextureContainerChange;

  void SetCustomMaterial(MaterialContainer* container, TexturesItemsPanel* picker);
  void SetTexturesCatalogName(const std::string& name) { texturesCatalogName = name; }
  void UpdateItem();
  // True when the group toggle is shown and on.
  bool ApplyToGroup() const { return groupToggleShown && groupToggleOn; }
  void ToggleGroup(bool apply);
  // Records the change (when the command stack exists) and shows the entry on the surface.
  void UpdateTexture(TextureContainer* entry);
  // Paints the surface (and the related ones with the group on); one undo point 0.5 s later.
  void UpdateColor(const engine::Color& c);
  // Opens the colour window for this material, or hides it when it already serves it.
  void SelectColor();
  // Opens the textures panel for the object with the choice bound to this item.
  void SelectTexture();
  // Text edits: "," and "." both read as the decimal separator; false (nothing changed) for a
  // text that is no number.
  bool ChangeTilingX(const std::string& text);
  bool ChangeTilingY(const std::string& text);
  bool ChangeOffsetX(const std::string& text);
  bool ChangeOffsetY(const std::string& text);
  // A property undo point is pending.
  bool SnapshotPending() const { return snapshotAt_ >= 0; }

 protected:
  void OnUpdate() override;

 private:
  void BindPicker();
  void ScheduleSnapshot();
  TexturesItemsPanel* Picker() const;

  float snapshotAt_ = -1;  // time the pending undo point is due, -1 for none
};

// Reads a number typed with "," or "." as the decimal separator, in any locale; false for an
// empty or non-numeric text.
bool ParseUserNumber(const std::string& text, float& value);

}  // namespace DuduverudIzeriv

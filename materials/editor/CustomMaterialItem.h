#pragma once
// CustomMaterialItem: the editing rows of one surface's material container: colour, texture
// (through the textures panel), tiling, offset, angle, metallic, smoothness, emission,
// transparency and mirroring, copy and paste through the texture copier, and material presets.
// Each change is applied at once, to the related surfaces too when the group toggle is shown and
// on. A texture choice is one undoable change; the other edits become one undo point 0.5 s after
// the last of a burst, covering every surface the burst changed. The UI handles are optional: an
// item without them edits all the same. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Texture;
namespace ui {
class Image;
class InputField;
class Slider;
class Sprite;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

struct MaterialParamsValues;
class ColorPickerPanel;
class MaterialContainer;
class TextureContainer;
class TexturesItemsPanel;

class CustomMaterialItem : public engine::Component {
 public:
  static constexpr float kUndoDelaySeconds = 0.5f;
  static constexpr int kIconSize = 256;
  enum class TitleType { Fixed = 0, MaterailName = 1, TextureName = 2 };

  /* UI (each optional) */
  engine::Handle<engine::ui::Image> texture;        // the texture icon
  engine::Handle<engine::ui::Image> color;          // the colour swatch; without it colours are ignored
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::InputField> tilingX, tilingY, offsetX, offsetY, angleInput;
  engine::Handle<engine::ui::Image> emissionColor;
  engine::Handle<engine::SceneObject> containerMetallic, containerSmoothness, containerEmission;
  engine::Handle<engine::ui::Slider> metallic, smoothness, transparency;
  engine::Handle<engine::SceneObject> containerToggle;  // the group row
  engine::Handle<engine::ui::Toggle> groupToggle;
  engine::Handle<engine::SceneObject> containerMaterialPressetButton;
  engine::Handle<engine::SceneObject> materialSettingsPanel;
  TitleType titleType = TitleType::MaterailName;

  engine::Handle<MaterialContainer> currentMaterial;
  engine::Handle<TexturesItemsPanel> texturePicker;  // the singleton when none
  engine::Handle<ColorPickerPanel> colorPicker;      // the singleton when none
  std::string texturesCatalogName;
  // The group toggle: shown only when the surface has related materials.
  bool groupToggleShown = false;
  bool groupToggleOn = false;
  engine::Vector2 tiling{1, 1};
  engine::Vector2 offset{0, 0};
  float angle = 0;
  std::string trimmedName;
  engine::Handle<engine::Texture> currentIconTexture;

  std::function<void(const engine::Color&)> onColorChange;
  std::function<void(engine::Texture*)> onTextureChange;
  std::function<void(const engine::Vector2&)> onChangeTiling, onChangeOffset;
  std::function<void(TextureContainer*)> onTextureContainerChange;
  // The material-preset chooser: asked with the answer to give; none makes the button do nothing.
  std::function<void(std::function<void(const MaterialParamsValues&)>)> presetChooser;

  // Binds the container (finishing a pending undo point of the one before) and refreshes the rows.
  void SetCustomMaterial(MaterialContainer* container, TexturesItemsPanel* picker);
  void SetCallbacks(std::function<void(const engine::Color&)> colorChange,
                    std::function<void(engine::Texture*)> textureChange,
                    std::function<void(const engine::Vector2&)> tilingChange,
                    std::function<void(const engine::Vector2&)> offsetChange);
  void SetTextureContainerChangeCallback(std::function<void(TextureContainer*)> callback) {
    onTextureContainerChange = std::move(callback);
  }
  void SetTexturesCatalogName(const std::string& name) { texturesCatalogName = name; }
  void UpdateItem();
  // A texture other than the shown one becomes the icon: its lower-left corner of at most
  // 256 x 256 pixels. None clears the icon.
  void UpdateIcon(engine::Texture* shown);
  const std::shared_ptr<engine::ui::Sprite>& IconSprite() const { return iconSprite_; }
  // The rows the bound material has: metallic, smoothness (glossiness), emission; the preset row
  // goes with either of the first two.
  bool MetallicShown() const { return metallicShown_; }
  bool SmoothnessShown() const { return smoothnessShown_; }
  bool EmissionShown() const { return emissionShown_; }
  bool PresetShown() const { return metallicShown_ || smoothnessShown_; }
  // True when the group toggle is shown and on.
  bool ApplyToGroup() const { return groupToggleShown && groupToggleOn; }
  void ToggleGroup(bool apply);
  // Records the change (when the command stack exists) and shows the entry on the surface.
  void UpdateTexture(TextureContainer* entry);
  // The texture entry that holds `t` among the loaded ones; none found changes nothing.
  void UpdateFromTexture(engine::Texture* t);
  // Paints the surface (and the related ones with the group on); one undo point 0.5 s later.
  void UpdateColor(const engine::Color& c);
  // Opens the colour window for this material, or hides it when it already serves it.
  void SelectColor();
  // The emission window: as SelectColor, routed to SetEmissionColor under "<material>_Emission".
  void SelectEmission();
  void SetEmissionColor(const engine::Color& c);
  // Angle in degrees; a text that is no number counts as 0.
  void SetAngle(const std::string& text);
  void ChangeMetallicValue(float v);
  void ChangeSmoothnessValue(float v);
  // The colour's alpha, 0..1.
  void ChangeTranparent(float v);
  // Mirroring makes no undo point (one pending takes it in).
  void FlipX();
  void FlipY();
  // Copy and paste through the texture copier: the next clicked surface's material, this
  // container into the buffer, the buffer's properties and texture into this container.
  void PickMaterial();
  void CopyMaterial();
  void PasteMaterial();
  void OnClickSelectPreset();
  void ApplyMaterialPreset(const MaterialParamsValues& preset);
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
  void OnDisable() override;

 private:
  void BindPicker();
  void ScheduleSnapshot();
  // Pushes the pending undo point now (when one is pending).
  void FlushSnapshot();
  // Before an edit: the first of a burst takes the properties of the surface and its related
  // ones as the state the undo point gives back.
  void BeginEdit();
  void ShowRows();
  void ShowNumbers();
  ColorPickerPanel* ColorWindow() const;
  TexturesItemsPanel* Picker() const;

  float snapshotAt_ = -1;  // time the pending undo point is due, -1 for none
  bool metallicShown_ = false, smoothnessShown_ = false, emissionShown_ = false;
  std::shared_ptr<engine::ui::Sprite> iconSprite_;
  std::vector<std::pair<engine::Handle<MaterialContainer>, std::string>> baseline_;
};

// Reads a number typed with "," or "." as the decimal separator, in any locale; false for an
// empty or non-numeric text.
bool ParseUserNumber(const std::string& text, float& value);

}  // namespace DuduverudIzeriv

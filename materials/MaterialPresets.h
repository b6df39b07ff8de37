#pragma once
// Material parameter presets: named looks (a metal, a gloss, a glass) that a surface's material
// editor puts on its material container, and the right-hand list the user chooses them from.
// MaterialPresets is the configuration asset the materials manager refers to; the list
// (MaterialPresetItemsPanel, rows MaterialPresetItem) is filled and shown by the controller
// (MaterialPresetItemsController), which hands the chosen preset to the asking editor.

#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/IPanel.h"

namespace engine {
class Material;
class Shader;
class Texture;
namespace ui {
class RawImage;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class MaterialContainer;
class ShowHideAnimation;

struct MaterialParamsPreset {
  std::string name;
  engine::Handle<engine::Material> material;
  engine::Handle<engine::Shader> shader;
  engine::Handle<engine::Texture> icon;
  engine::Color albedoColor = engine::Color::White();
  float smoothness = 0;
  float metallic = 0;
  float emissionBrightness = 0;
  engine::Color emissionColor{0, 0, 0, 1};
  float transperent = 1;
  engine::Handle<engine::Texture> albedo;
  engine::Handle<engine::Texture> normalMap;
  engine::Handle<engine::Texture> occlusionMap;
  engine::Handle<engine::Texture> metallicTexture;

  // Reads the parameters the source material has (an authoring step).
  void FillPropertiesFromMaterial();
};

struct MaterialPresets {
  std::vector<MaterialParamsPreset> materialPresets;
  void FillPropertiesFromMaterial() {
    for (MaterialParamsPreset& p : materialPresets) p.FillPropertiesFromMaterial();
  }
};

class MaterialPresetsManager : public engine::Component {
 public:
  MaterialPresets* presets = nullptr;  // not owned

  // The first preset of that exact name, or null.
  const MaterialParamsPreset* GetPreset(const std::string& name) const;
  // Colour, metallic, smoothness and transparency of the named preset, on the container alone;
  // a name that is no preset changes nothing.
  void ApplyMaterialPreset(const std::string& name, MaterialContainer* container) const;
  // Colour, "_Metallic" and "_Glossiness" of the named preset on the material.
  void ApplyMaterialPreset(const std::string& name, engine::Material* material) const;
};

// One row of the list: the preset's icon and title; its button reports the title.
class MaterialPresetItem : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<engine::ui::Text> title;
  engine::Event<const std::string&> onSelect;

  void Init(const std::string& name, engine::Texture* picture, std::function<void(const std::string&)> select);
  void OnSelect();

 protected:
  // Binds the button on its object to itself (a copy of a row binds its own, at the latest when
  // it is set up).
  void OnCreate() override;

 private:
  void BindButton();

 private:
  std::function<void(const std::string&)> select_;
};

class MaterialPresetItemsPanel : public Singleton<MaterialPresetItemsPanel>, public IPanel {
 public:
  engine::Handle<engine::SceneObject> presetRowTemplate;
  engine::Handle<ShowHideAnimation> showHideAnimation;
  engine::Handle<engine::SceneObject> container;
  std::vector<engine::Handle<MaterialPresetItem>> _items;

  void FillPanel(const std::vector<MaterialParamsPreset>& presets, std::function<void(const std::string&)> onSelectPreset);
  void ShowPanel();
  void HidePanel();
  void ClearPanel();

  /* IPanel */
  std::string GetPanelName() override { return {}; }
  engine::ui::RectTransform* GetRectTransform() override;
  void Show() override;
  void Hide() override;
  void ShowHide() override;

 private:
  engine::Handle<engine::ui::RectTransform> _rectTranform;
};

class MaterialPresetItemsController : public MonoSingleton<MaterialPresetItemsController> {
 public:
  engine::Handle<MaterialPresetItemsPanel> itemsPanel;
  std::vector<MaterialParamsPreset> materialPresets;
  engine::Event<const MaterialParamsPreset&> onSelectPreset;

  // Replaces the earlier callback, fills the list with the materials manager's presets and
  // shows it.
  void ShowMaterialPresets(std::function<void(const MaterialParamsPreset&)> onSelectPresetCallback);
  // The shown preset of that name goes to the callback; another name does nothing.
  void OnSelectPreset(const std::string& name);

 protected:
  void OnDestroy() override {
    if (Instance() == this) ClearInstance();
  }

 private:
  std::function<void(const MaterialParamsPreset&)> callback_;
};

// Builds the preset list in the right-hand slot under the canvas, with its row template, and
// the controller that fills it.
MaterialPresetItemsController& CreateMaterialPresetsList(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv

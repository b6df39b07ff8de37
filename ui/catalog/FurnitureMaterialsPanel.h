#pragma once
// The look choosers of the selected piece of furniture.
//
// FurnitureMaterialsPanel: one FurnitureMaterialPresetItem per material preset of the piece
// (carcass, facades, tabletop, …) by sortId, presets hidden in the UI left out; presets given while
// the panel is hidden wait and are built once when it is shown. An entry shows the current texture
// (its centre 256 × 256) or colour, the material's name ("Столешница 27 мм" reads "Столешница
// 26 мм") and the chosen texture's name; a texture or colour chosen for it is written into the
// preset and handed to the callback.
// FurnitureMillingPressetItem: the piece's milling as one entry titled "Фрезеровка": the relief
// shown (its centre square); a click opens the texture chooser on the milling pictures, and the
// picture chosen there becomes the current milling, handed to the callback.
// FurnitureGroupMaterialItem: one upholstery variant, titled "Вариант " and its number, with one
// texture slot per texture of the variant (slots beyond them hidden); a click hands the variant on
// and highlights this entry, un-highlighting the one highlighted before (one for the program).
// FurnitureMaterialItem: one texture slot of an upholstery variant: its picture (the centre
// square) or colour, the material's and the texture's names.
// FurnitureTextureItem: one texture as a picture.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/MaterialPreset.h"
#include "catalog/model/MillingPreset.h"
#include "catalog/model/UpholsteryPreset.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "materials/MaterialsPanel.h"

namespace engine {
class Texture;
}

namespace DuduverudIzeriv {

using Presets::MaterialPreset;
using OnSelectMaterial = std::function<void(MaterialPreset*)>;

// The centre square of a texture for an icon: `side` texels, or the width when that is 255 or
// less, and no more than the height; its lower left corner at the centre minus half the side.
engine::Rect CentreSquare(int width, int height, int side = 256);

class FurnitureMaterialPresetItem : public engine::Component {
 public:
  static constexpr const char* kTabletop27 = "Столешница 27 мм";
  static constexpr const char* kTabletop26 = "Столешница 26 мм";

  std::shared_ptr<engine::ui::Sprite> defaultSprite;
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<engine::ui::Text> title, selectedPresetName;
  MaterialPreset* texturePreset = nullptr;  // the piece's
  OnSelectMaterial onSelectMaterial;
  engine::Handle<engine::SceneObject> Panel;  // the copy made for this entry

  void InitMaterial(MaterialPreset* preset, OnSelectMaterial callback);
  // The entry's click: ShowTextures.
  void OnSelect() { ShowTextures(); }
  // Opens the texture chooser on the preset's textures, this entry receiving its choices.
  void ShowTextures();
  void OnChangeTexture(engine::Texture* texture);
  void OnChangeColor(const engine::Color& color);
  bool IsSamePreset(const MaterialPreset* preset) const { return preset && preset == texturePreset; }
  void SetTexture(engine::Texture* iconTexture);
  void SetColor(const engine::Color& color);
  void SetName();
  static std::string TitleOf(const std::string& materialName);

 protected:
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class FurnitureMillingPressetItem : public engine::Component {
 public:
  static constexpr const char* kTitle = "Фрезеровка";
  using OnSelectMilling = std::function<void(Presets::MillingPreset*)>;

  std::shared_ptr<engine::ui::Sprite> defaultSprite;
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> title;
  Presets::FurnitureMilling* millingPresset = nullptr;  // the piece's
  OnSelectMilling onSelectMaterial;

  void InitMaterial(Presets::FurnitureMilling* milling, OnSelectMilling callback);
  // The entry's click: ShowTextures.
  void OnSelect() { ShowTextures(); }
  // Opens the texture chooser on the milling pictures, this entry receiving the choice.
  void ShowTextures();
  void OnChangeTexture(const engine::Texture* texture);

 protected:
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class FurnitureMaterialsPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> materialItemTemplate;
  engine::Handle<FurnitureMillingPressetItem> millingItemTemplate;
  engine::Handle<FurnitureMillingPressetItem> millingItem;
  engine::Handle<engine::ui::RectTransform> container;
  std::vector<engine::Handle<FurnitureMaterialPresetItem>> items;
  OnSelectMaterial onSelectCallback;
  std::vector<MaterialPreset*> currentMaterials;  // waiting for the panel to be shown

  void SetMaterials(const std::vector<MaterialPreset*>& materials, OnSelectMaterial onSelect, bool resetMaterials);
  void Init(const std::vector<MaterialPreset*>& materials, const OnSelectMaterial& onSelect, bool clearItems);
  void UpdateMaterialPreset(MaterialPreset* material);
  void ClearMaterials();
  // The milling entry, made anew from its template under the container.
  void CreateMilling(Presets::FurnitureMilling* milling, FurnitureMillingPressetItem::OnSelectMilling onSelect);
  void ClearMillingItem();
  void ClearCachedMaterials() { currentMaterials.clear(); }
  void HideMaterials();
  bool HaveMaterials() const { return !items.empty() || !currentMaterials.empty(); }

 protected:
  void OnEnable() override;
};

class FurnitureMaterialItem : public engine::Component {
 public:
  std::shared_ptr<engine::ui::Sprite> defaultSprite;
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<engine::ui::Text> materialName, textureName;

  void Set(engine::Texture* iconTexture, const std::string& material, const std::string& texture,
           const engine::Color& iconColor);
  bool IconCreated() const { return iconCreated_; }

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CreateIcon(engine::Texture* texture);
  engine::Handle<engine::Texture> iconTexture_;
  bool iconCreated_ = false;
};

class FurnitureGroupMaterialItem : public IUpholsteryItem {
 public:
  static constexpr const char* kTitle = "Вариант ";
  static constexpr float kHighlighted = 1, kDimmed = 0.1f;

  std::vector<engine::Handle<FurnitureMaterialItem>> materials;  // the texture slots
  engine::Handle<engine::ui::Image> back;                        // the highlight
  engine::Handle<engine::ui::Text> title;
  Presets::UpholsteryPreset texturePreset;  // the variant shown
  OnSelect onSelectMaterial;
  // The highlighted variant among all of them.
  static inline engine::Handle<FurnitureGroupMaterialItem> current;

  void InitMaterial(const Presets::UpholsteryPreset& preset, int number, OnSelect callback) override;
  bool EqualsPresset(const Presets::UpholsteryPreset& preset) const override { return &preset == source_; }
  // The entry's click: the variant to the callback, then Highlight.
  void OnSelectMaterial();
  void Highlight();
  void Hide();
  int Number() const { return number_; }

 protected:
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetBackAlpha(float alpha);
  const Presets::UpholsteryPreset* source_ = nullptr;  // the record shown, for identity only
  int number_ = 0;
};

class FurnitureTextureItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::Texture> texture;

  void InitTexture(engine::Texture* shown);
};

}  // namespace DuduverudIzeriv

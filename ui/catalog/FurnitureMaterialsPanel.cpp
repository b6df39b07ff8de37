/*
 * Builds the entries of the material lists and carries the user's choice back to their owners.
 * Preset and milling entries open the shared texture chooser and install their own handlers on it,
 * so the entry opened last receives the choice, stores it in its preset or milling and then calls
 * the owner's callback. FurnitureMaterialsPanel makes these entries from templates, and while
 * inactive it keeps the list and builds it in OnEnable. Upholstery variants work apart from the
 * chooser: each fills a row of slots from one preset and reports that preset when clicked. Entries
 * are cloned, so each OnCloned points the copy's widgets at its own children.
 */
#include "ui/catalog/FurnitureMaterialsPanel.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

namespace {

engine::Vector2 SizeOf(const engine::Texture& t) {
  return {static_cast<float>(t.GetWidth()), static_cast<float>(t.GetHeight())};
}

}  // namespace

// Widths up to 255 use the full width, larger ones use side, and the height limits both. With side
// 256, a 1024 x 512 texture gives a 256 square at (384, 128), and a 200 x 100 one gives a 100
// square at (50, 0).
engine::Rect CentreSquare(int width, int height, int side) {
  int s = width <= 255 ? width : side;
  s = std::min(s, height);
  return engine::Rect(static_cast<float>(width) / 2 - static_cast<float>(s) / 2,
                      static_cast<float>(height) / 2 - static_cast<float>(s) / 2, static_cast<float>(s),
                      static_cast<float>(s));
}

/* PRESET ENTRY */

void FurnitureMaterialPresetItem::OnCreate() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener({this, &FurnitureMaterialPresetItem::OnSelect});
}

// Does nothing before InitMaterial has given the entry a preset. The preset's own name stands in
// for an empty catalog name.
void FurnitureMaterialPresetItem::ShowTextures() {
  if (!texturePreset) return;
  const std::string catalog =
      texturePreset->textureCatalogName.empty() ? texturePreset->presetName : texturePreset->textureCatalogName;
  // The chooser's show clears its handlers: this entry takes them after it.
  if (TexturesPanelController* chooser = TexturesPanelController::inst()) chooser->Show(catalog);
  TexturesItemsPanel* textures = TexturesItemsPanel::inst();
  if (!textures) return;
  // The chooser is shared and can outlive this entry, so its handlers hold a handle and check it
  // before each call.
  const engine::Handle<FurnitureMaterialPresetItem> self(this);
  textures->onChangeTexture = [self](engine::Texture2D* texture) {
    if (self.Exists()) self->OnChangeTexture(texture);
  };
  textures->onChangeColor = [self](const engine::Color& color) {
    if (self.Exists()) self->OnChangeColor(color);
  };
  // A preset with its own textures shows those, titled with its name; one without shows its
  // texture catalog.
  std::vector<Presets::TexturePreset*> own = texturePreset->TexturePresets();
  if (own.empty()) return;
  textures->FillTextureItems(own);
  textures->SetTitle(TitleOf(texturePreset->presetName));
}

// Until remapped, a clone's handles would point at the template's widgets. Panel is emptied
// because it names the object to destroy, and the panel sets it again for each copy it makes.
void FurnitureMaterialPresetItem::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  rawImage = map.Remap(rawImage);
  title = map.Remap(title);
  selectedPresetName = map.Remap(selectedPresetName);
  Panel.Reset();
}

// Changes the displayed title of a single name. The preset itself keeps its name, so lookups are
// unaffected.
std::string FurnitureMaterialPresetItem::TitleOf(const std::string& materialName) {
  return materialName == kTabletop27 ? kTabletop26 : materialName;
}

// A null preset unbinds the entry but leaves its widgets and callback as they were. Otherwise the
// preview texture wins, and the plain colour is used only without one.
void FurnitureMaterialPresetItem::InitMaterial(MaterialPreset* preset, OnSelectMaterial callback) {
  texturePreset = preset;
  if (!preset) return;
  if (engine::Texture* preview = preset->GetCurrentTexturePreview())
    SetTexture(preview);
  else
    SetColor(preset->GetCurrentColor());
  if (title.Exists()) title->SetText(TitleOf(preset->materialName));
  onSelectMaterial = std::move(callback);
  SetName();
}

// The raw image is preferred when both widgets exist. The tint goes back to white because an
// earlier SetColor may have left a colour that would tint the texture.
void FurnitureMaterialPresetItem::SetTexture(engine::Texture* iconTexture) {
  if (rawImage.Exists()) {
    rawImage->SetColor(engine::Color::White());
    if (iconTexture)
      rawImage->SetTexture(engine::Handle<engine::Object>(iconTexture), SizeOf(*iconTexture));
    else
      rawImage->SetTexture(engine::Handle<engine::Object>(), {0, 0});
    return;
  }
  if (!image.Exists()) return;
  image->SetColor(engine::Color::White());
  if (!iconTexture) {
    image->SetSprite(nullptr);
    return;
  }
  // The centre 256 × 256 of the texture.
  const engine::Vector2 size = SizeOf(*iconTexture);
  // For a 1024 x 512 texture the square starts at (512 - 128, 256 - 128) = (384, 128).
  const engine::Rect square(size.x / 2 - 128, size.y / 2 - 128, 256, 256);
  image->SetSprite(engine::ui::Sprite::Create(engine::Handle<engine::Object>(iconTexture), size, square, {0, 0}));
}

// The texture or sprite is removed as well, so the colour shows plain and does not tint an old
// picture.
void FurnitureMaterialPresetItem::SetColor(const engine::Color& color) {
  if (rawImage.Exists()) {
    rawImage->SetTexture(engine::Handle<engine::Object>(), {0, 0});
    rawImage->SetColor(color);
  } else if (image.Exists()) {
    image->SetSprite(nullptr);
    image->SetColor(color);
  }
}

// Leaves the old text in place when the preset has no current texture preset.
void FurnitureMaterialPresetItem::SetName() {
  if (!selectedPresetName.Exists() || !texturePreset) return;
  if (Presets::TexturePreset* current = texturePreset->TryGetCurrentTexturePreset())
    selectedPresetName->SetText(current->textureName);
}

// The name is stored before the callback, so the owner sees the preset already updated; a null
// texture stores an empty name. The picture is the preset's preview, or the chosen texture when
// there is none.
void FurnitureMaterialPresetItem::OnChangeTexture(engine::Texture* texture) {
  if (!texturePreset) return;
  texturePreset->SetCurrentTextureName(texture ? texture->GetName() : std::string());
  if (onSelectMaterial) onSelectMaterial(texturePreset);
  engine::Texture* preview = texturePreset->GetCurrentTexturePreview();
  SetTexture(preview ? preview : texture);
  SetName();
}

void FurnitureMaterialPresetItem::OnChangeColor(const engine::Color& color) {
  if (!texturePreset) return;
  texturePreset->CurrentColor = color;
  SetColor(texturePreset->GetCurrentColor());
  // Cleared before the callback, so the owner receives a preset with the new colour and no texture
  // name.
  texturePreset->SetCurrentTextureName(std::string());
  if (onSelectMaterial) onSelectMaterial(texturePreset);
  SetName();
}

/* MILLING ENTRY */

void FurnitureMillingPressetItem::OnCreate() {
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener({this, &FurnitureMillingPressetItem::OnSelect});
}

// The copy starts without a milling, so ShowTextures and OnChangeTexture do nothing until
// InitMaterial runs on it.
void FurnitureMillingPressetItem::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  title = map.Remap(title);
  millingPresset = nullptr;
}

// A null milling is accepted: the title is still set, the image stays as it is, and a click opens
// no textures.
void FurnitureMillingPressetItem::InitMaterial(Presets::FurnitureMilling* milling, OnSelectMilling callback) {
  millingPresset = milling;
  onSelectMaterial = std::move(callback);
  if (engine::Texture* shown = milling ? milling->GetMillingTexture() : nullptr; shown && image.Exists()) {
    const engine::Vector2 size = SizeOf(*shown);
    const engine::Rect square(size.x / 2 - 128, size.y / 2 - 128, 256, 256);
    image->SetSprite(engine::ui::Sprite::Create(engine::Handle<engine::Object>(shown), size, square, {0, 0}));
    image->SetColor(engine::Color::White());
  }
  if (title.Exists()) title->SetText(kTitle);
}

void FurnitureMillingPressetItem::ShowTextures() {
  if (!millingPresset) return;
  // The chooser's show clears its handlers: this entry takes them after it.
  if (TexturesPanelController* chooser = TexturesPanelController::inst()) chooser->Show();
  TexturesItemsPanel* textures = TexturesItemsPanel::inst();
  if (!textures) return;
  const engine::Handle<FurnitureMillingPressetItem> self(this);
  textures->onChangeTexture = [self](engine::Texture2D* texture) {
    if (self.Exists()) self->OnChangeTexture(texture);
  };
  // Millings offer textures only. Clearing the handler keeps a chosen colour from reaching an
  // entry that used the chooser earlier.
  textures->onChangeColor = nullptr;
  textures->FillTextureItems(millingPresset->MillingTextures());
  textures->SetTitle(kTitle);
}

void FurnitureMillingPressetItem::OnChangeTexture(const engine::Texture* texture) {
  if (!millingPresset) return;
  // The milling resolves the texture first, and the owner is then given its resulting current
  // milling, not the raw texture.
  millingPresset->SetCurrentMilling(texture);
  if (onSelectMaterial) onSelectMaterial(millingPresset->CurrentMilling());
}

/* PRESETS PANEL */

void FurnitureMaterialsPanel::SetMaterials(const std::vector<MaterialPreset*>& materials, OnSelectMaterial onSelect,
                                           bool resetMaterials) {
  // The callback is stored in both cases, because OnEnable and UpdateMaterialPreset use it later.
  // An active panel builds its entries at once.
  onSelectCallback = std::move(onSelect);
  if (GetSceneObject().ActiveInHierarchy()) {
    Init(materials, onSelectCallback, resetMaterials);
    return;
  }
  // A further call before the panel opens replaces this list, so only the latest one is built.
  // OnEnable builds it with clearing, whatever resetMaterials was.
  currentMaterials = materials;
}

void FurnitureMaterialsPanel::OnEnable() {
  if (currentMaterials.empty()) return;
  const std::vector<MaterialPreset*> waiting = std::move(currentMaterials);
  // A moved-from vector has no guaranteed content. Clearing it makes sure that the next enable
  // does not build the same list again.
  currentMaterials.clear();
  // A milling entry added while the presets waited stays: it is made again after them.
  Presets::FurnitureMilling* milling = millingItem.Exists() ? millingItem->millingPresset : nullptr;
  // Copied out now because Init destroys the milling entry, and its callback with it.
  FurnitureMillingPressetItem::OnSelectMilling onMilling = milling ? millingItem->onSelectMaterial : nullptr;
  Init(waiting, onSelectCallback, true);
  if (milling) CreateMilling(milling, std::move(onMilling));
}

void FurnitureMaterialsPanel::Init(const std::vector<MaterialPreset*>& materials, const OnSelectMaterial& onSelect,
                                   bool clearItems) {
  if (clearItems) ClearMaterials();
  // An empty list ends here, after any clearing but before the milling entry is removed.
  if (materials.empty()) return;
  std::vector<MaterialPreset*> ordered = materials;
  // Sorts a copy, so the caller's order is untouched. Equal ids keep their given order: ids 2, 0,
  // 2 become 0, then the first 2, then the second. Null presets count as -1 and are skipped in the
  // loop below.
  std::stable_sort(ordered.begin(), ordered.end(), [](const MaterialPreset* a, const MaterialPreset* b) {
    return (a ? a->sortId : -1) < (b ? b->sortId : -1);
  });
  for (MaterialPreset* preset : ordered) {
    if (!preset || preset->hideInUI) continue;
    FurnitureMaterialPresetItem* entry = nullptr;
    // Without clearing, an entry already made for the same preset is reused, so repeated calls add
    // no duplicates. After clearing there is nothing to search.
    if (!clearItems)
      for (const auto& h : items)
        if (FurnitureMaterialPresetItem* e = h.Get(); e && e->IsSamePreset(preset)) entry = e;
    if (entry) {
      entry->InitMaterial(preset, onSelect);
      // The reused entry may have been switched off by HideMaterials.
      entry->GetSceneObject().SetActive(true);
      continue;
    }
    if (!materialItemTemplate.Exists()) continue;
    engine::Transform* parent = container.Exists() ? &container->GetTransform() : &GetTransform();
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*materialItemTemplate.Get(), parent);
    copy->SetActive(true);
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    entry = copy->GetComponentInChildren<FurnitureMaterialPresetItem>(true);
    if (!entry) continue;
    entry->InitMaterial(preset, onSelect);
    // The entry may sit on a child of the copy. Panel remembers the copy's root, so that
    // ClearMaterials removes the whole copy.
    entry->Panel = copy;
    items.emplace_back(entry);
  }
  // The owner adds a fresh milling entry when the piece has a milling.
  ClearMillingItem();
}

// In an active panel this refreshes the matching entries and ignores a preset that has none. In an
// inactive one the preset joins the waiting list, at most once.
void FurnitureMaterialsPanel::UpdateMaterialPreset(MaterialPreset* material) {
  if (!material) return;
  if (GetSceneObject().ActiveInHierarchy()) {
    for (const auto& h : items)
      if (FurnitureMaterialPresetItem* e = h.Get(); e && e->IsSamePreset(material)) e->InitMaterial(material, onSelectCallback);
    return;
  }
  if (std::find(currentMaterials.begin(), currentMaterials.end(), material) == currentMaterials.end())
    currentMaterials.push_back(material);
}

void FurnitureMaterialsPanel::ClearMaterials() {
  for (const auto& h : items) {
    FurnitureMaterialPresetItem* e = h.Get();
    if (!e) continue;
    // Falls back to the entry's own object when no copy root was recorded.
    engine::SceneObject* made = e->Panel.Exists() ? e->Panel.Get() : &e->GetSceneObject();
    // Destroyed at once, so the old entries are gone from the container before Init adds new ones.
    engine::Object::DestroyImmediate(made);
  }
  items.clear();
}

// Replaces the previous milling entry. Call it after Init, which removes the milling entry
// whenever it is given a non-empty list.
void FurnitureMaterialsPanel::CreateMilling(Presets::FurnitureMilling* milling,
                                            FurnitureMillingPressetItem::OnSelectMilling onSelect) {
  ClearMillingItem();
  if (!millingItemTemplate.Exists()) return;
  engine::Transform* parent = container.Exists() ? &container->GetTransform() : &GetTransform();
  engine::SceneObject* copy = engine::SceneObject::Instantiate(millingItemTemplate->GetSceneObject(), parent);
  copy->SetActive(true);
  auto* entry = copy->GetComponent<FurnitureMillingPressetItem>();
  if (!entry) return;
  entry->InitMaterial(milling, std::move(onSelect));
  millingItem = entry;
}

void FurnitureMaterialsPanel::ClearMillingItem() {
  if (FurnitureMillingPressetItem* entry = millingItem.Get()) engine::Object::DestroyImmediate(&entry->GetSceneObject());
  millingItem.Reset();
}

// The entries are kept for reuse by a later Init without clearing. The milling entry is not
// touched.
void FurnitureMaterialsPanel::HideMaterials() {
  for (const auto& h : items)
    if (FurnitureMaterialPresetItem* e = h.Get()) e->GetSceneObject().SetActive(false);
}

/* UPHOLSTERY SLOTS */

void FurnitureMaterialItem::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  rawImage = map.Remap(rawImage);
  materialName = map.Remap(materialName);
  textureName = map.Remap(textureName);
  // A copy may inherit a set flag from its template, and CreateIcon would then refuse to give it
  // an icon.
  iconCreated_ = false;
}

// With an icon both widgets are tinted white; without one they take iconColor, and the image takes
// the default sprite. An empty texture name is replaced by the icon's name, or stays empty when
// there is no icon.
void FurnitureMaterialItem::Set(engine::Texture* iconTexture, const std::string& material, const std::string& texture,
                                const engine::Color& iconColor) {
  std::string fallback;
  if (iconTexture) {
    // In an inactive slot the icon is only remembered, and OnEnable creates it when the slot
    // appears. The texts are set straight away in both cases.
    if (GetSceneObject().ActiveInHierarchy())
      CreateIcon(iconTexture);
    else
      iconTexture_ = iconTexture;
    if (image.Exists()) image->SetColor(engine::Color::White());
    if (rawImage.Exists()) rawImage->SetColor(engine::Color::White());
    fallback = iconTexture->GetName();
  } else {
    if (image.Exists()) {
      image->SetSprite(defaultSprite);
      image->SetColor(iconColor);
    }
    if (rawImage.Exists()) rawImage->SetColor(iconColor);
  }
  if (materialName.Exists()) materialName->SetText(material);
  if (textureName.Exists()) textureName->SetText(texture.empty() ? fallback : texture);
}

void FurnitureMaterialItem::OnEnable() {
  if (engine::Texture* waiting = iconTexture_.Get()) {
    // Emptied first, so enabling the slot again does not repeat the work.
    iconTexture_.Reset();
    CreateIcon(waiting);
  }
}

// Runs once for each slot, guarded by iconCreated_. A raw image takes the whole texture and the
// plain image is disabled; otherwise the plain image gets the centre square.
void FurnitureMaterialItem::CreateIcon(engine::Texture* texture) {
  if (iconCreated_ || !texture) return;
  iconCreated_ = true;
  const engine::Vector2 size = SizeOf(*texture);
  if (rawImage.Exists()) {
    rawImage->GetSceneObject().SetActive(true);
    rawImage->SetEnabled(true);
    rawImage->SetTexture(engine::Handle<engine::Object>(texture), size);
    if (image.Exists()) image->SetEnabled(false);
    return;
  }
  if (image.Exists())
    image->SetSprite(engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), size,
                                                CentreSquare(texture->GetWidth(), texture->GetHeight()), {0, 0}));
}

/* UPHOLSTERY VARIANT */

void FurnitureGroupMaterialItem::OnCreate() {
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener({this, &FurnitureGroupMaterialItem::OnSelectMaterial});
}

void FurnitureGroupMaterialItem::OnCloned(const engine::CloneMap& map) {
  for (auto& slot : materials) slot = map.Remap(slot);
  back = map.Remap(back);
  title = map.Remap(title);
  // The copy has not been given a preset yet, so it must not claim the template's.
  source_ = nullptr;
}

void FurnitureGroupMaterialItem::InitMaterial(const Presets::UpholsteryPreset& preset, int number, OnSelect callback) {
  // Slots hidden by an earlier preset with fewer textures have to come back. Doing it before Set
  // also lets the icons be created at once if the entry itself is active.
  for (const auto& slot : materials)
    if (FurnitureMaterialItem* s = slot.Get()) s->GetSceneObject().SetActive(true);
  number_ = number;
  if (title.Exists()) title->SetText(kTitle + std::to_string(number));
  // The entry works on its own copy of the preset, and this copy is what the callback receives.
  // source_ keeps only the address of the caller's object.
  texturePreset = preset;
  source_ = &preset;
  const std::vector<Presets::TexturePreset*> textures = texturePreset.GetTexturePresets();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    FurnitureMaterialItem* slot = materials[i].Get();
    if (!slot) continue;
    // Slots and textures pair up by index. With four slots and two textures, slots 2 and 3 are
    // hidden; a null texture hides its slot too, and textures beyond the last slot are not shown.
    if (i >= textures.size() || !textures[i]) {
      slot->GetSceneObject().SetActive(false);
      continue;
    }
    const Presets::TexturePreset& t = *textures[i];
    slot->Set(t.texture.Get(), t.attachedMaterialName, t.textureName, t.color);
  }
  onSelectMaterial = std::move(callback);
}

// The owner is told first, then the highlight moves. The highlight moves even when no callback is
// set.
void FurnitureGroupMaterialItem::OnSelectMaterial() {
  if (onSelectMaterial) onSelectMaterial(texturePreset);
  Highlight();
}

void FurnitureGroupMaterialItem::Highlight() {
  // Dims the variant highlighted before, unless it is gone or is this same one, so a second click
  // leaves it lit.
  if (FurnitureGroupMaterialItem* before = current.Get(); before && before != this) before->Hide();
  current = this;
  SetBackAlpha(kHighlighted);
}

void FurnitureGroupMaterialItem::Hide() { SetBackAlpha(kDimmed); }

// Only the alpha changes; the background keeps its own colour.
void FurnitureGroupMaterialItem::SetBackAlpha(float alpha) {
  engine::ui::Image* image = back.Get();
  if (!image) return;
  engine::Color c = image->GetColor();
  c.a = alpha;
  image->SetColor(c);
}

// Shows the full texture, not a centre square. A null texture is recorded, but the old sprite
// stays on the image.
void FurnitureTextureItem::InitTexture(engine::Texture* shown) {
  texture = shown;
  if (!image.Exists() || !shown) return;
  const engine::Vector2 size = SizeOf(*shown);
  image->SetSprite(engine::ui::Sprite::Create(engine::Handle<engine::Object>(shown), size,
                                              engine::Rect(0, 0, size.x, size.y), {0, 0}));
}

}  // namespace DuduverudIzeriv

/*
 * Keeps two views of the user's colours in step: the list kept in the settings store and the
 * colour entries of one subcatalog in the furniture registry. Loading reads the list and rebuilds
 * the entries from it, while adding and deleting change the entries and the list and then write
 * the list back. The paths share readable_, which a failed read turns off so that saving leaves
 * the stored text alone. A colour's hex text is the link between the two views.
 */
#include "materials/textures/TexturesColor.h"

#include <random>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/MaterialTexture.h"
#include "catalog/model/SubcatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/textures/TextureItem.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

namespace {

std::string ColorText(const engine::Color& c) {
  return "RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

}  // namespace

void TexturesColor::OnStart() {
  if (!colorPickerPanel.Exists()) colorPickerPanel = ColorPickerPanel::inst();
  // The handlers hold a handle and test it on each call, because the picker and the loader may
  // still raise their events after this component is gone.
  const engine::Handle<TexturesColor> self(this);
  if (ColorPickerPanel* picker = colorPickerPanel.Get())
    picker->onSaveColor.Add([self](engine::Color c) {
      if (self.Exists()) self->AddColor(c);
    });
  if (CatalogLoader* loader = CatalogLoader::Instance())
    loader->OnLoaded.Add([self] {
      if (self.Exists()) self->LoadColorsCatalog();
    });
  // The palette is built without waiting for the loader. A later OnLoaded runs the same call
  // again, and no duplicates arise because the old colour entries are erased before the stored
  // ones are added.
  LoadColorsCatalog();
}

MaterialTexture TexturesColor::CreateTextureFromColor(const engine::Color& color) {
  // Seeded on the first call and kept. Every call draws a new id, so a rebuilt palette does not
  // keep the ids its colours had before.
  static std::mt19937 random{std::random_device{}()};
  MaterialTexture entry;
  entry.hexColor = ColorsCollection::ToHex(color);
  // The name has to stay parseable as a colour: deletion finds the entry by this text and then
  // turns the same text back into the colour to drop from the list.
  entry.name = entry.hexColor;
  entry.id = static_cast<int>(std::uniform_int_distribution<int>(0, 9999999)(random));
  entry.canDelete = true;
  return entry;
}

void TexturesColor::AddNewColor() {
  if (ColorPickerPanel* picker = colorPickerPanel.Get()) picker->Show();
}

void TexturesColor::AddNewColorOrShowPanel() {
  ColorPickerPanel* picker = colorPickerPanel.Get();
  if (!picker) return;
  if (!picker->IsShowen())
    picker->Show();
  else
    AddColor(picker->GetCurrentColor());
}

void TexturesColor::AddColor(const engine::Color& color) {
  const std::string hex = ColorsCollection::ToHex(color);
  // A colour already in the list ends here, with no second entry, no save and no event.
  if (colors.GetColor(hex)) return;
  MaterialTexture entry = CreateTextureFromColor(color);
  if (SubcatalogTexture* palette = GetOrCreateSubcatalog(catalogName, subcatalogName)) palette->textures.push_back(entry);
  colors.AddColor(entry.hexColor, color);
  SaveColorsToJson();
  onAddNewColor.Invoke(entry);
}

bool TexturesColor::LoadColorsFromJson() {
  readable_ = UserColors::Load(colors);
  return readable_;
}

void TexturesColor::SaveColorsToJson() {
  if (!readable_) {
    engine::Log::Warning("TexturesColor: the stored colours could not be read and are kept as they are");
    return;
  }
  UserColors::Save(colors);
  engine::Log::Info(engine::Settings::GetString(UserColors::kKey));
}

void TexturesColor::LoadColorsCatalog() {
  LoadColorsFromJson();
  SubcatalogTexture* palette = GetOrCreateSubcatalog(catalogName, subcatalogName);
  // The subcatalog was fetched or created just above, so the palette exists even while no colour
  // is stored.
  if (!palette || colors.IsNullOrEmpty()) return;
  // Rebuilt from the store: the entries of the stored colours, in stored order, once each.
  std::erase_if(palette->textures, [](const MaterialTexture& t) { return !t.hexColor.empty(); });
  for (const HexColor& c : colors.colors) palette->textures.push_back(CreateTextureFromColor(c.color));
  built_ = true;
}

SubcatalogTexture* TexturesColor::GetOrCreateSubcatalog(const std::string& catalog, const std::string& subcatalog) {
  FurnitureData* registry = FurnitureData::inst();
  if (!registry) return nullptr;
  CatalogTexture* found = registry->GetTextureCatalog(catalog);
  if (!found) found = &registry->CreateTextureCatalog(catalog);
  // Both flags are set on every call, so a catalog or subcatalog that already existed gets them
  // too.
  found->canAddColor = true;
  SubcatalogTexture* sub = found->GetSubcatalogByName(subcatalog);
  if (!sub) sub = registry->CreateTextureSubcatalog(subcatalog, found);
  if (sub) sub->editable = true;
  return sub;
}

// Lookup only: unlike GetOrCreateSubcatalog it creates nothing, so a delete request cannot bring
// an empty palette into being.
SubcatalogTexture* TexturesColor::GetSubcatalog(const std::string& subcatalog) {
  FurnitureData* registry = FurnitureData::inst();
  CatalogTexture* catalog = registry ? registry->GetTextureCatalog(catalogName) : nullptr;
  if (!catalog) {
    engine::Log::Error("Кталог цветов не найден");
    return nullptr;
  }
  return catalog->GetSubcatalogByName(subcatalog);
}

bool TexturesColor::OnDeleteTextureItem(const std::string& url, const TextureItem* tile) {
  (void)url;
  if (!tile) return false;
  // The title part belongs to a borrowed visual, so a tile that holds none is identified by its
  // own titleText.
  const std::string name = tile->title.Exists() ? tile->title->GetText() : tile->titleText;
  return OnDeleteTextureItem(name, tile->IsTexture());
}

bool TexturesColor::OnDeleteTextureItem(const std::string& name, bool isTexture) {
  if (isTexture) return false;
  SubcatalogTexture* palette = GetSubcatalog(subcatalogName);
  if (!palette) {
    engine::Log::Error("[TexturesColor] not found textures subcatalog " + subcatalogName);
    return false;
  }
  if (!palette->RemoveTexture(name)) {
    engine::Log::Error("Couldnt remove! " + name + "::" + palette->name);
    return false;
  }
  // The palette entry is already gone here, so the result is true even if the name does not parse.
  // For "#FF0000" the parsed red is then taken out of the list and the list is saved.
  engine::Color color;
  if (engine::ColorUtility::TryParseHtmlString(name, color))
    RemoveColor(color);
  else
    engine::Log::Error("Couldnt parce color! " + name + "::" + palette->name);
  return true;
}

void TexturesColor::RemoveColor(const engine::Color& color) {
  engine::Log::Info("RemoveColor " + ColorText(color));
  if (!colors.RemoveColor(color)) engine::Log::Error("Couldnt remove color! " + ColorText(color));
  SaveColorsToJson();
}

// Removes just the stored text. The list in memory and the palette entries stay, so a later save
// can write the list out again.
void TexturesColor::ClearColorCache() { engine::Settings::DeleteKey(UserColors::kKey); }

}  // namespace DuduverudIzeriv

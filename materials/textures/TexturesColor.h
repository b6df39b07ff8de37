#pragma once
// TexturesColor: the user's saved colours as colour entries of a texture catalog of their own
// ("Цветовая палитра", subcatalog "Сохраненные цвета"), so they are chosen and dragged like any
// texture. The colours live under "UserColors" of the settings store; colours match by their
// #RRGGBB text whatever their alpha. A stored text that cannot be read is reported and is never
// overwritten. Uses the MonoSingleton creation step; OnStart subscribes to the colour picker's
// save and to the catalog loader's end, and builds the palette once.

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "materials/editor/ColorsCollection.h"

namespace DuduverudIzeriv {

struct CatalogTexture;
struct MaterialTexture;
struct SubcatalogTexture;
class ColorPickerPanel;
class TextureItem;
class TexturesItemsPanel;

class TexturesColor : public MonoSingleton<TexturesColor> {
 public:
  std::string catalogName = "Цветовая палитра";
  std::string subcatalogName = "Сохраненные цвета";
  ColorsCollection colors;
  engine::Handle<ColorPickerPanel> colorPickerPanel;
  engine::Handle<TexturesItemsPanel> texturesItemsPanel;
  engine::Event<const MaterialTexture&> onAddNewColor;

  const std::string& CatalogName() const { return catalogName; }
  const std::string& SubcatalogName() const { return subcatalogName; }

  void AddNewColor();
  // The picker is shown when it is not, else its colour is saved.
  void AddNewColorOrShowPanel();
  // Saves the colour once (by its #RRGGBB) and adds its entry to the palette.
  void AddColor(const engine::Color& color);
  void LoadColorsCatalog();
  // False when the stored text cannot be read (the colours are then empty and never saved over it).
  bool LoadColorsFromJson();
  void SaveColorsToJson();
  SubcatalogTexture* GetOrCreateSubcatalog(const std::string& catalog, const std::string& subcatalog);
  SubcatalogTexture* GetSubcatalog(const std::string& subcatalog);
  // The delete route of a palette tile: true when it was a palette colour and was removed.
  bool OnDeleteTextureItem(const std::string& url, const TextureItem* tile);
  // The same for a tile known by its title and whether it shows a picture.
  bool OnDeleteTextureItem(const std::string& title, bool isTexture);
  void RemoveColor(const engine::Color& color);
  void ClearColorCache();
  static MaterialTexture CreateTextureFromColor(const engine::Color& color);

 protected:
  void OnStart() override;
  void OnDestroy() override {
    if (!Instance() || Instance() == this) ClearInstance();
  }

 private:
  bool readable_ = true;
  bool built_ = false;
};

}  // namespace DuduverudIzeriv

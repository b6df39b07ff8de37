#pragma once
// TexturesItemsPanel: the panel of texture choices: the texture catalogs, the subcatalogs of the
// open catalog as tabs and the open subcatalog's textures as tiles. A click on a tile hands the
// choice to whoever bound the panel (a texture cache entry, a texture, or a colour for a colour
// tile). The catalogs are known by name and looked up in the catalog registry when opened, so
// the panel never holds entries the registry may move. A tile's picture and title are a visual
// borrowed from the panel's pool (TextureItemPool, made from `poolVisualTemplate`) only while the
// tile lies inside the tiles' area; a tile gives it back before it is destroyed. Uses the
// Singleton creation step.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Texture;
class Texture2D;
namespace ui {
class Dropdown;
class Text;
}
}  // namespace engine

namespace DuduverudIzeriv {

namespace Presets {
class TexturePreset;
}
struct CatalogTexture;
struct SubcatalogTexture;
struct MaterialTexture;
class TextureContainer;
class TextureItemPoolList;

class TexturesItemsPanel : public Singleton<TexturesItemsPanel> {
 public:
  // Choice handlers, cleared by ResetCallbacks (and so by every show of the panel's controller).
  std::function<void(TextureContainer*)> onChangeTextureContainer;
  std::function<void(engine::Texture2D*)> onChangeTexture;
  std::function<void(const engine::Color&)> onChangeColor;
  // Raised when the panel is disabled (after its choice handlers were cleared).
  engine::Event<> onDisable;
  // The no-texture tile's click when no container handler is bound (drag mode: the texture drag
  // controller's DeleteLastTexture).
  std::function<void()> onDeleteTexture;
  // The back button (shown when the close button is not).
  std::function<void()> onBack;
  // The add buttons: shown for "Локальные текстуры" (a picture file, a folder of pictures) and
  // "Облачные текстуры" (a personal texture, and a finishing material with its repair values).
  std::function<void()> onAddLocalTexture, onAddLocalTexturesFolder, onAddCloudTexture, onAddCloudRepairTexture;
  // The add-colour button, shown for a catalog that takes colours (the palette's).
  std::function<void()> onAddColor;
  // The marks of the user's own tiles: edit (name, address, local) and delete (address, name).
  std::function<void(const std::string&, const std::string&, bool)> onEditTexture;
  std::function<void(const std::string&, const std::string&)> onDeleteTextureItem;
  static constexpr const char* kLocalCatalogName = "Локальные текстуры";
  static constexpr const char* kCloudCatalogName = "Облачные текстуры";

  std::string currentCatalog;
  std::string currentSubcatalog;
  // The subcatalog last opened per catalog: opening a catalog again reopens it (the cloud
  // catalog, whose list changes with the account, opens its first).
  std::map<std::string, std::string> lastUsedSubCatalog;

  // Built by CreateTexturesItemsPanel.
  engine::Handle<engine::SceneObject> closeButton, backButton, catalogsRoot, subcatalogsRoot, tilesRoot;
  // The left and right arrows of the tab row, shown with more than one tab.
  engine::Handle<engine::SceneObject> subcatatlogItemsArrows;
  engine::Handle<engine::SceneObject> addLocalButton, addLocalFolderButton, addCloudButton, addCloudRepairButton, addColorButton;
  // The no-texture tile, first in the grid; it carries a TextureItem (enabled when draggable).
  engine::Handle<engine::SceneObject> deleteButton;
  engine::Handle<engine::ui::Text> title;
  // The filter of preset textures by their catalog ("Все" first), shown only for two or more.
  engine::Handle<engine::ui::Dropdown> filterDropdown;
  // The template of a tile's pooled visual (picture and title), inactive under the panel.
  engine::Handle<engine::SceneObject> poolVisualTemplate;

  TexturesItemsPanel();
  ~TexturesItemsPanel() override;
  // Makes the tiles' shared visuals (12 at once) when a template is set and no pool exists.
  void InitPool();
  // The pool's visuals made so far, and those free (0 without a pool).
  std::size_t PoolSize() const;
  std::size_t FreePoolVisuals() const;

  // The catalogs the panel lists: the visible ones of `catalogs` but "Цвета профелей".
  void SetData(const std::vector<CatalogTexture>& catalogs);
  // Adds a catalog by name (once).
  void SetUsersData(const CatalogTexture* catalog);
  const std::vector<std::string>& CatalogNames() const { return catalogNames_; }
  // Shows the panel with the named catalog open; an unknown name opens the first catalog when
  // none is open.
  void ShowTexturesPanel(const std::string& catalogName);
  void OnSelectSubcatalog(const std::string& name);
  // The tab row's horizontal position, 0 (first tab) … 1 (last); each arrow moves it by one
  // n-th of n tabs.
  void ScrollSubCatalogItemsLeft();
  void ScrollSubcatalogItemsRight();
  float SubcatalogScrollPosition() const { return subcatalogScroll_; }
  std::size_t SubcatalogTabCount() const { return tabCount_; }
  bool IsCatalogOpened(const std::string& name) const { return currentCatalog == name; }
  bool IsSubcatalogOpened(const std::string& name) const { return currentSubcatalog == name; }
  // Rebuilds the tiles of the open subcatalog (new textures appear).
  void UpdateCurrentCatalog();
  // Shows the add button of the open catalog, if it has one.
  void ShowAddButtons();
  void RefreshCurrentCatalog(const std::string& subcatalogName);
  // The tiles of a subcatalog of a catalog. The tiles are kept per "catalog_subcatalog" while the
  // panel is enabled: opening a subcatalog again shows its tiles without making new ones.
  void FillTextureItems(const SubcatalogTexture& subcatalog, const std::string& catalogName);
  // The textures of a material preset, without the catalog bar: a picture tile, a colour tile
  // (no address) or an address tile whose loaded picture is kept in the preset before it is
  // handed on. With textures of two or more catalogs the filter list offers "Все" and each
  // catalog. The presets must stay while the panel shows them (until the next fill or its
  // disabling).
  void FillTextureItems(const std::vector<Presets::TexturePreset*>& presets);
  // Plain pictures (a piece's milling pictures), one tile each, handed to onChangeTexture.
  void FillTextureItems(const std::vector<engine::Texture*>& pictures);
  // The options of the filter list (empty when it is hidden); choosing option `index` shows all
  // preset tiles (0) or those of that catalog.
  std::vector<std::string> FilterOptions() const;
  void OnSselectFilter(int index);
  // The catalog list, tab row and no-texture tile; hiding them also hides the filter.
  void ShowTopPanel(bool show);
  void ShowFilterPanel(bool show);
  void HideAllAddButtons();
  // The tiles kept for `catalogName` + "_" + `subcatalogName` (hidden ones included).
  std::size_t CachedTileCount(const std::string& key) const;
  // The tiles shown, by texture name, in order.
  std::vector<std::string> TileNames() const;
  engine::SceneObject* Tile(const std::string& textureName) const;
  // Removes and destroys one tile.
  void RemoveItem(const std::string& textureName);
  // Picks a tile as a click does.
  void SelectTile(const std::string& textureName);
  void SetActiveCloseButton(bool show);
  // The caption without " (Instance)"; "Столешницы 27 мм" reads "Столешницы 26 мм".
  void SetTitle(const std::string& text);
  void ResetCallbacks();
  // Drag mode: no choice handler is bound, so pressed tiles are dragged onto surfaces.
  bool InDragMode() const { return !onChangeTextureContainer && !onChangeTexture && !onChangeColor; }
  // The no-texture tile's click: the container handler gets none (the caller takes the texture
  // off), else onDeleteTexture.
  void DeleteTexture();
  // The no-texture tile can itself be dragged onto a surface (taking its texture off).
  void SetDeleteButtonDraggble(bool draggble);
  std::string GetPanelName() const { return "Textures"; }
  virtual void Show();
  virtual void Hide();
  bool IsShown() const;

 protected:
  // The clean-up: the choice handlers cleared, onDisable raised, every kept tile and tab destroyed.
  void OnDisable() override;
  // Shown again without opening a catalog (the right slot's previous panel): the open catalog's
  // tabs and tiles are rebuilt.
  void OnEnable() override;

 private:
  void FillCatalogButtons();
  void HideCurrentItems();
  void ClearCurrentItems();
  void ClearCatalogsItems();
  void PlaceSubcatalogTabs();
  // The edit and delete marks of a tile of the user's own texture.
  void AddMarks(engine::SceneObject& tile, const MaterialTexture& texture);
  void FillSubcatalogTabs(const CatalogTexture& catalog);
  void ClearChildren(engine::SceneObject* root);
  void FillFillter();
  // The open catalog's tabs and its open subcatalog's tiles, from the registry.
  void RebuildOpenCatalog();
  engine::SceneObject& MakeTile(const std::string& name, int index);
  // Gives a set-up tile the pool and the tiles' area; it takes a visual while it lies inside.
  void LendPool(engine::SceneObject& tile);

  std::vector<std::string> catalogNames_;
  // The tiles of the shown subcatalog, and every subcatalog's tiles by "catalog_subcatalog".
  std::vector<engine::Handle<engine::SceneObject>> tiles_;
  std::string currentKey_;
  // The presets the shown preset tiles stand for (by tile order), and the filter's options.
  std::vector<Presets::TexturePreset*> presets_;
  std::vector<std::string> filterOptions_;
  std::map<std::string, std::vector<engine::Handle<engine::SceneObject>>> catalogItems_;
  float subcatalogScroll_ = 0;
  std::size_t tabCount_ = 0;
  float tabsWidth_ = 0;
  std::unique_ptr<TextureItemPoolList> pool_;
};

// Builds the panel under `parent` at the right edge of the screen, hidden.
TexturesItemsPanel& CreateTexturesItemsPanel(engine::SceneObject& parent);
// A panel of the right slot, `width` wide: down the right edge under the top buttons (and under
// the company's logo while it shows: RightSlotPlacement), on a light backing.
engine::SceneObject& CreateRightSlotPanel(engine::SceneObject& parent, const std::string& name, float width);

}  // namespace DuduverudIzeriv

/*
 * Shows textures as a grid of tiles, taken from a catalog's subcatalog, from a list of presets or
 * from plain pictures, and reports the chosen one through the panel's callbacks. Catalog tiles are
 * cached per subcatalog in catalogItems_ and reused by name, while tiles_ lists the ones on
 * display. A click on a catalog tile looks its texture up again in FurnitureData; preset and
 * picture tiles answer through their own TextureItem. Disabling the panel drops callbacks and
 * cached tiles but keeps the open catalog's name, from which enabling rebuilds the view.
 * CreateTexturesItemsPanel assembles the objects these methods work on.
 */
#include "materials/TexturesItemsPanel.h"

#include <algorithm>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/TexturePreset.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/TexturesLoader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/textures/TextureItem.h"
#include "materials/textures/TexturesLocal.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kPanelWidth = 360, kPad = 10, kTile = 100, kTileGap = 10, kRow = 40;
// The tiles' shared visuals made at once.
constexpr int kPoolBatch = 12;

// A tile leaves: its pooled visual goes back first, then the tile is destroyed.
void DestroyTexturesTile(engine::SceneObject* tile) {
  // Null is accepted because callers pass a handle's Get() unchecked, and FillTextureItems resets
  // the handles of the tiles it has reused.
  if (!tile) return;
  if (auto* item = tile->GetComponent<TextureItem>()) item->ReturnPoolItem();
  tile->SetActive(false);
  engine::Object::Destroy(tile);
}

// One point serves as both anchors, so size is the absolute size and at is the offset from that
// point of the parent to the object's pivot.
engine::ui::RectTransform& Place(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot,
                                 engine::Vector2 at, engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return *rect;
}

// Anchors on opposite corners with a zero delta make the object exactly as large as its parent and
// let it follow the parent's size.
engine::SceneObject& Stretch(engine::SceneObject& o) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return o;
}

engine::ui::Text& AddLabel(engine::SceneObject& parent, const std::string& text, int size) {
  engine::SceneObject& o = Stretch(engine::ui::CreateUIObject("Text", &parent.GetTransform()));
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  // The text covers its parent, so it must not catch the pointer, or the button or tile beneath
  // would miss clicks.
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

// Keeps the names alone; the catalogs themselves are fetched from FurnitureData when one is
// opened. Invisible catalogs and the one named here get no button and count as unknown in
// ShowTexturesPanel. Tiles already on display are left as they are.
void TexturesItemsPanel::SetData(const std::vector<CatalogTexture>& catalogs) {
  catalogNames_.clear();
  for (const CatalogTexture& catalog : catalogs)
    if (catalog.visible && catalog.name != "Цвета профелей") catalogNames_.push_back(catalog.name);
  FillCatalogButtons();
}

void TexturesItemsPanel::SetUsersData(const CatalogTexture* catalog) {
  if (!catalog) return;
  // The name is added once, so repeated calls for the same catalog do not produce a second button.
  // The visible flag is not consulted here, unlike in SetData.
  if (std::find(catalogNames_.begin(), catalogNames_.end(), catalog->name) == catalogNames_.end())
    catalogNames_.push_back(catalog->name);
  FillCatalogButtons();
}

// Opens a catalog from scratch: the panel is activated, the shown tiles are destroyed, and then
// the tabs and one subcatalog are filled. The old tiles have to go while currentKey_ still names
// their cache entry.
void TexturesItemsPanel::ShowTexturesPanel(const std::string& catalogName) {
  Show();
  ShowTopPanel(true);
  ClearCurrentItems();
  std::string open = catalogName;
  // An unknown name falls back to the first catalog just when none was open before. With catalogs
  // A and B, asking for X opens A on a fresh panel, but with B open it gives an empty name, which
  // leaves the panel without tabs and tiles.
  if (std::find(catalogNames_.begin(), catalogNames_.end(), open) == catalogNames_.end())
    open = currentCatalog.empty() && !catalogNames_.empty() ? catalogNames_.front() : std::string();
  currentCatalog = open;
  currentSubcatalog.clear();
  ShowAddButtons();
  FurnitureData* registry = FurnitureData::inst();
  CatalogTexture* catalog = registry && !open.empty() ? registry->GetTextureCatalog(open) : nullptr;
  if (!catalog) {
    ClearChildren(subcatalogsRoot.Get());
    return;
  }
  FillSubcatalogTabs(*catalog);
  if (catalog->subcatalogs.empty()) return;
  // The first subcatalog is the default. The one last used in this catalog replaces it if it still
  // exists, except in catalogs whose name contains kCloudCatalogName, which open on their first
  // subcatalog each time.
  std::string sub = catalog->subcatalogs.front().name;
  const auto last = lastUsedSubCatalog.find(open);
  if (last != lastUsedSubCatalog.end() && open.find(kCloudCatalogName) == std::string::npos &&
      catalog->GetSubcatalogByName(last->second))
    sub = last->second;
  OnSelectSubcatalog(sub);
}

void TexturesItemsPanel::OnSelectSubcatalog(const std::string& name) {
  FurnitureData* registry = FurnitureData::inst();
  CatalogTexture* catalog = registry ? registry->GetTextureCatalog(currentCatalog) : nullptr;
  SubcatalogTexture* subcatalog = catalog ? catalog->GetSubcatalogByName(name) : nullptr;
  // An unknown name changes nothing: the tiles on display and the remembered subcatalog stay.
  if (!subcatalog) return;
  HideCurrentItems();
  currentSubcatalog = name;
  // Remembered per catalog, so that ShowTexturesPanel can return to this tab after another catalog
  // was open.
  lastUsedSubCatalog[currentCatalog] = name;
  FillTextureItems(*subcatalog, currentCatalog);
}

// The colour button depends on the open catalog's canAddColor flag, the others on its name. With
// no catalog open currentCatalog is empty and the colour button is hidden. Call it after
// currentCatalog has changed.
void TexturesItemsPanel::ShowAddButtons() {
  if (addColorButton.Exists()) {
    FurnitureData* registry = FurnitureData::inst();
    const CatalogTexture* catalog = registry && !currentCatalog.empty() ? registry->GetTextureCatalog(currentCatalog) : nullptr;
    addColorButton->SetActive(catalog && catalog->canAddColor);
  }
  if (addLocalButton.Exists()) addLocalButton->SetActive(currentCatalog == kLocalCatalogName);
  if (addLocalFolderButton.Exists()) addLocalFolderButton->SetActive(currentCatalog == kLocalCatalogName);
  if (addCloudButton.Exists()) addCloudButton->SetActive(currentCatalog == kCloudCatalogName);
  if (addCloudRepairButton.Exists()) addCloudRepairButton->SetActive(currentCatalog == kCloudCatalogName);
}

void TexturesItemsPanel::UpdateCurrentCatalog() {
  ShowAddButtons();
  if (!currentCatalog.empty()) RebuildOpenCatalog();
}

// Refreshes tabs and tiles without changing the selected subcatalog, whereas RefreshCurrentCatalog
// selects the one it is given. If the selected subcatalog no longer exists, just the tabs are
// redone.
void TexturesItemsPanel::RebuildOpenCatalog() {
  FurnitureData* registry = FurnitureData::inst();
  CatalogTexture* catalog = registry ? registry->GetTextureCatalog(currentCatalog) : nullptr;
  if (!catalog) return;
  FillSubcatalogTabs(*catalog);
  if (SubcatalogTexture* subcatalog = catalog->GetSubcatalogByName(currentSubcatalog))
    FillTextureItems(*subcatalog, currentCatalog);
}

void TexturesItemsPanel::RefreshCurrentCatalog(const std::string& subcatalogName) {
  FurnitureData* registry = FurnitureData::inst();
  CatalogTexture* catalog = registry ? registry->GetTextureCatalog(currentCatalog) : nullptr;
  if (!catalog) return;
  FillSubcatalogTabs(*catalog);
  OnSelectSubcatalog(subcatalogName);
}

// Hides without destroying, since the tiles stay in catalogItems_ for the next visit to their
// subcatalog.
void TexturesItemsPanel::HideCurrentItems() {
  for (const auto& tile : tiles_)
    if (tile.Exists()) tile->SetActive(false);
}

// Destroys what is on display. Catalog tiles are listed both in tiles_ and under currentKey_ in
// the cache, so both lists are dropped together. Preset and picture tiles are listed in tiles_
// alone, with an empty key, so this has to run before a catalog fill replaces tiles_. Emptying
// presets_ also makes picture loads still under way for those presets come to nothing.
void TexturesItemsPanel::ClearCurrentItems() {
  for (const auto& tile : tiles_) DestroyTexturesTile(tile.Get());
  tiles_.clear();
  catalogItems_.erase(currentKey_);
  currentKey_.clear();
  presets_.clear();
}

// The cache also holds the tiles of the open subcatalog, so tiles_ is merely cleared afterwards
// and no tile is destroyed twice.
void TexturesItemsPanel::ClearCatalogsItems() {
  for (auto& [key, list] : catalogItems_)
    for (const auto& tile : list) DestroyTexturesTile(tile.Get());
  catalogItems_.clear();
  tiles_.clear();
  currentKey_.clear();
  presets_.clear();
}

// The key is the one FillTextureItems builds, catalog name, underscore, subcatalog name, as in
// "Wood_Oak". Handles whose tile has been destroyed are not counted, and an unknown key gives 0.
std::size_t TexturesItemsPanel::CachedTileCount(const std::string& key) const {
  const auto found = catalogItems_.find(key);
  if (found == catalogItems_.end()) return 0;
  return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                [](const auto& tile) { return tile.Exists(); }));
}

void TexturesItemsPanel::OnDisable() {
  // The callbacks go before onDisable is raised, so its listeners find the panel already unbound,
  // and a callback that a listener sets is not wiped by the steps below.
  onChangeTextureContainer = nullptr;
  onChangeTexture = nullptr;
  onChangeColor = nullptr;
  onDisable.Invoke();
  ClearCatalogsItems();
  ClearChildren(subcatalogsRoot.Get());
  // With no tabs left the scroll methods return at once, until FillSubcatalogTabs counts tabs
  // again.
  tabCount_ = 0;
}

void TexturesItemsPanel::OnEnable() {
  // Rebuilds just when a catalog was open and OnDisable has emptied the grid; a panel that never
  // opened a catalog stays empty.
  if (currentCatalog.empty() || !tiles_.empty()) return;
  RebuildOpenCatalog();
}

// Fills the grid with a subcatalog's visible textures. Tiles from an earlier visit are moved to
// their new slots, missing ones are built, and the leftovers are destroyed. The result becomes
// both the cache entry and tiles_.
void TexturesItemsPanel::FillTextureItems(const SubcatalogTexture& subcatalog, const std::string& catalogName) {
  HideCurrentItems();
  engine::SceneObject* root = tilesRoot.Get();
  if (!root) return;
  const std::string key = catalogName + "_" + subcatalog.name;
  // The tiles this subcatalog showed before, reused by texture name; those of textures gone since
  // are destroyed.
  std::vector<engine::Handle<engine::SceneObject>> kept = std::move(catalogItems_[key]);
  std::vector<engine::Handle<engine::SceneObject>> shown;
  TexturesLocal* local = TexturesLocal::Instance();
  // This gives three columns: (360 - 20 + 10) / 110 = 3.18, cut to 3. Slot 4 then lies in column 1
  // of row 1, at x = 120 and y = -110.
  const int perRow = static_cast<int>((kPanelWidth - 2 * kPad + kTileGap) / (kTile + kTileGap));
  int index = deleteButton.Exists() ? 1 : 0;  // the no-texture tile comes first
  const bool dragMode = InDragMode();
  auto* viewPort = engine::ui::RectTransform::Of(*root);
  for (const MaterialTexture& texture : subcatalog.textures) {
    // A texture that has become invisible is passed over here, so its old tile stays in kept and
    // is destroyed after the loop.
    if (!texture.isVisible) continue;
    const float x = kPad + static_cast<float>(index % perRow) * (kTile + kTileGap);
    const float y = -static_cast<float>(index / perRow) * (kTile + kTileGap);
    // The existence check also passes over handles that were reset after a match. If two textures
    // share a name and one tile was kept, the first takes it and the second gets a new one.
    const auto reused = std::find_if(kept.begin(), kept.end(), [&](const engine::Handle<engine::SceneObject>& t) {
      return t.Exists() && t->GetName() == texture.name;
    });
    if (reused != kept.end()) {
      engine::SceneObject& tile = *reused->Get();
      Place(tile, {0, 1}, {0, 1}, {x, y}, {kTile, kTile});
      // A reused tile whose item has no select callback gets the panel's back when choosing is
      // done by click; in drag mode it is left without one.
      if (auto* item = tile.GetComponent<TextureItem>(); item && !dragMode && !item->HasSelectCallbacks()) {
        const engine::Handle<TexturesItemsPanel> self(this);
        const std::string name = texture.name;
        item->onSelectTextureContainer = [self, name](TextureContainer*) {
          if (self.Exists()) self->SelectTile(name);
        };
      }
      // HideCurrentItems or an earlier tab change may have switched this tile off, so it is turned
      // on again.
      tile.SetActive(true);
      shown.push_back(*reused);
      // The handle has been copied to shown; emptying it here keeps the clean-up loop below from
      // destroying a tile that is in use.
      reused->Reset();
      ++index;
      continue;
    }
    // The object carries the texture's name. Reuse, Tile, TileNames and RemoveItem all find tiles
    // by it, so renaming a tile breaks them.
    engine::SceneObject& tile = engine::ui::CreateUIObject(texture.name, &root->GetTransform());
    Place(tile, {0, 1}, {0, 1}, {x, y}, {kTile, kTile});
    // The tile's own ground: its colour, or white under the picture its pooled visual shows.
    tile.AddComponent<engine::ui::Image>()->SetColor(texture.hexColor.empty() ? engine::Color::White()
                                                                             : texture.GetColorFromHex());
    // The handlers outlive this call, so they hold a copy of the name and a handle to the panel
    // instead of the texture reference and this.
    const std::string name = texture.name;
    const engine::Handle<TexturesItemsPanel> self(this);
    tile.AddComponent<engine::ui::Button>()->onClick.AddListener([self, name] {
      if (self.Exists()) self->SelectTile(name);
    });
    // The tile as a drag source: its texture entry (a local file's at once, a catalog picture's
    // when it has loaded while visible, a colour's from the loader).
    auto* item = tile.AddComponent<TextureItem>();
    // The order of the cases matters: a texture with a hex colour is treated as a colour even if
    // it is also marked local.
    if (!texture.hexColor.empty()) {
      item->SetItem(texture.GetColorFromHex(), texture.name, nullptr, texture.canDelete, subcatalog.name);
    } else if (texture.isLocal) {
      // Without a TexturesLocal instance or an entry for the file, the tile is still made, with a
      // null picture.
      TextureContainer* entry = local ? local->GetTextureEntry(texture) : nullptr;
      item->SetItem(entry ? dynamic_cast<engine::Texture*>(entry->texture.Get()) : nullptr, texture.FullUrl(),
                    texture.name, nullptr, true, texture.isUsers, subcatalog.name);
      item->textureConteiner = entry;
    } else {
      item->SetItem(texture.FullUrl(), texture.name, viewPort, nullptr, texture.isUsers, false, subcatalog.name);
      // A picture the catalog already holds shows at once, without a download.
      if (engine::Texture2D* cached = texture.CachedTexture()) item->texture = cached;
    }
    // Picker mode: the tile's choice goes through the panel (its button), so it is no drag source.
    if (!dragMode)
      item->onSelectTextureContainer = [self, name](TextureContainer*) {
        if (self.Exists()) self->SelectTile(name);
      };
    if (texture.isUsers || texture.isLocal || texture.canDelete) AddMarks(tile, texture);
    // The visual is lent after SetItem, so the item already knows its picture or colour and its
    // name when the pool reaches it.
    LendPool(tile);
    shown.emplace_back(&tile);
    ++index;
  }
  // What is left in kept belongs to textures that were removed, renamed or hidden since the last
  // fill.
  for (const auto& gone : kept) DestroyTexturesTile(gone.Get());
  // The cache takes a copy first, because the next line moves the list away.
  catalogItems_[key] = shown;
  tiles_ = std::move(shown);
  currentKey_ = key;
}

// Makes a bare tile for the preset and picture fills; the caller then sets its item. tilesRoot
// must exist, as it is dereferenced unchecked. The click goes to the tile's own item, not to
// SelectTile, since these tiles have no entry in the open catalog to look up.
engine::SceneObject& TexturesItemsPanel::MakeTile(const std::string& name, int index) {
  engine::SceneObject& root = *tilesRoot.Get();
  const int perRow = static_cast<int>((kPanelWidth - 2 * kPad + kTileGap) / (kTile + kTileGap));
  const float x = kPad + static_cast<float>(index % perRow) * (kTile + kTileGap);
  const float y = -static_cast<float>(index / perRow) * (kTile + kTileGap);
  engine::SceneObject& tile = engine::ui::CreateUIObject(name, &root.GetTransform());
  Place(tile, {0, 1}, {0, 1}, {x, y}, {kTile, kTile});
  tile.AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
  auto* item = tile.AddComponent<TextureItem>();
  const engine::Handle<TextureItem> handle(item);
  tile.AddComponent<engine::ui::Button>()->onClick.AddListener([handle] {
    if (handle.Exists()) handle->OnSelect();
  });
  return tile;
}

// Connects a tile to the shared visuals, creating the pool if need be. The tile must already have
// its TextureItem; without one, or without a pool, nothing happens. The tile root's rectangle goes
// along as the area the item works against.
void TexturesItemsPanel::LendPool(engine::SceneObject& tile) {
  InitPool();
  auto* item = tile.GetComponent<TextureItem>();
  if (!item || !pool_ || !tilesRoot.Exists()) return;
  item->SetPool(pool_.get(), engine::ui::RectTransform::Of(*tilesRoot));
}

// Both are defined here, where TextureItemPoolList is a complete type, as the destruction of pool_
// requires.
TexturesItemsPanel::TexturesItemsPanel() = default;
TexturesItemsPanel::~TexturesItemsPanel() = default;

// Runs at most once to effect: it returns when the pool exists or there is no template yet. That
// is why LendPool can call it for each tile.
void TexturesItemsPanel::InitPool() {
  if (pool_ || !poolVisualTemplate.Exists()) return;
  pool_ = std::make_unique<TextureItemPoolList>(*poolVisualTemplate, GetSceneObject(), kPoolBatch);
}

std::size_t TexturesItemsPanel::PoolSize() const { return pool_ ? pool_->Size() : 0; }
std::size_t TexturesItemsPanel::FreePoolVisuals() const { return pool_ ? pool_->FreeCount() : 0; }

// Shows presets in place of a catalog: the add buttons, catalog bar, tabs and no-texture tile are
// hidden, and the tiles are built anew without going into the cache. The panel is not activated
// here; that is up to the caller.
void TexturesItemsPanel::FillTextureItems(const std::vector<Presets::TexturePreset*>& presets) {
  HideAllAddButtons();
  ClearCurrentItems();
  ShowTopPanel(false);
  if (!tilesRoot.Exists()) return;
  // Stored after ClearCurrentItems, which empties presets_.
  presets_ = presets;
  auto* viewPort = engine::ui::RectTransform::Of(*tilesRoot);
  const engine::Handle<TexturesItemsPanel> self(this);
  // Read once per fill, so onChangeTexture or onChangeColor must be set beforehand. If neither is,
  // each item's callbacks are removed below, and setting them later does not bring the clicks
  // back.
  const bool picking = onChangeTexture || onChangeColor;
  int index = 0;
  for (Presets::TexturePreset* preset : presets) {
    if (!preset) continue;
    const std::string name = preset->TextureName();
    // Null presets use up no index, so they leave no gap in the grid. Counting starts at 0 because
    // the no-texture tile is hidden.
    engine::SceneObject& tile = MakeTile(name, index++);
    auto* item = tile.GetComponent<TextureItem>();
    auto pick = [self](engine::Texture* picture) {
      // The panel's callback is read at the time of the click, not copied at the fill. A picture
      // that is not a Texture2D arrives as null.
      if (self.Exists() && self->onChangeTexture) self->onChangeTexture(dynamic_cast<engine::Texture2D*>(picture));
    };
    // A picture already held wins, even if the preset also has an address. Without a picture an
    // empty address means a plain colour, and otherwise the picture is loaded.
    if (preset->texture.Exists()) {
      item->SetItem(preset->texture.Get(), std::string(), name, pick, false, false, std::string());
    } else if (preset->url.empty()) {
      item->SetPresetColor(preset->color, name, [self](const engine::Color& color) {
        if (self.Exists() && self->onChangeColor) self->onChangeColor(color);
      });
    } else {
      // The loaded picture is kept in the preset, so the next showing needs no download; the
      // preset is written only while this fill still shows it.
      item->SetPresetUrl(
          preset->url, name,
          [self, preset, pick](engine::Texture* picture) {
            if (!self.Exists()) return;
            // The preset pointer is looked up in presets_ before it is dereferenced. Each clear or
            // new fill empties that list, so a load that finishes late for a preset no longer
            // shown ends here.
            const auto& shown = self->presets_;
            if (std::find(shown.begin(), shown.end(), preset) == shown.end()) return;
            preset->texture = picture;
            pick(picture);
          },
          viewPort);
    }
    if (!picking) item->ResetCallbacks();
    // FillFillter groups the tiles by this name, so it is set before the filter is built.
    item->CatalogName = preset->TexturesCatalogName();
    // A preview already in memory is preferred to its address; with neither, the item keeps what
    // was set above.
    if (preset->preview.Exists())
      item->SetPreview(preset->preview.Get());
    else if (!preset->previewUrl.empty())
      item->SetPreview(preset->previewUrl);
    LendPool(tile);
    tiles_.emplace_back(&tile);
  }
  // The dropdown is switched on first, because FillFillter switches it off again when the tiles
  // all share one catalog name.
  ShowFilterPanel(true);
  FillFillter();
}

// Shows plain pictures with no catalog behind them. They carry no catalog name to sort by, so the
// filter stays hidden, as ShowTopPanel left it. Null pictures are skipped without leaving a gap.
void TexturesItemsPanel::FillTextureItems(const std::vector<engine::Texture*>& pictures) {
  HideAllAddButtons();
  ClearCurrentItems();
  ShowTopPanel(false);
  if (!tilesRoot.Exists()) return;
  const engine::Handle<TexturesItemsPanel> self(this);
  int index = 0;
  for (engine::Texture* picture : pictures) {
    if (!picture) continue;
    engine::SceneObject& tile = MakeTile(picture->GetName(), index++);
    tile.GetComponent<TextureItem>()->SetItem(
        picture, std::string(), std::string(),
        [self](engine::Texture* chosen) {
          if (self.Exists() && self->onChangeTexture) self->onChangeTexture(dynamic_cast<engine::Texture2D*>(chosen));
        },
        false, false, std::string());
    LendPool(tile);
    tiles_.emplace_back(&tile);
  }
}

// Collects the distinct catalog names in order of first appearance. Tiles from A, B, A give the
// options "Все", A, B, and entry 0 stands for all tiles. OnSselectFilter relies on filterOptions_
// and the dropdown having the same order.
void TexturesItemsPanel::FillFillter() {
  filterOptions_.clear();
  engine::ui::Dropdown* list = filterDropdown.Get();
  if (!list || tiles_.empty()) return;
  std::vector<std::string> names;
  for (const auto& tile : tiles_)
    if (tile.Exists())
      if (const auto* item = tile->GetComponent<TextureItem>())
        if (std::find(names.begin(), names.end(), item->CatalogName) == names.end()) names.push_back(item->CatalogName);
  // Old listeners go before the options change, so they neither react to the refill nor pile up
  // from one fill to the next.
  list->onValueChanged.RemoveAllListeners();
  list->ClearOptions();
  if (names.size() <= 1) {
    list->GetSceneObject().SetActive(false);
    return;
  }
  filterOptions_.push_back("Все");
  filterOptions_.insert(filterOptions_.end(), names.begin(), names.end());
  list->AddOptions(filterOptions_);
  // Set silently: the tiles are all visible already, so there is nothing to filter.
  list->SetValueWithoutNotify(0);
  list->RefreshShownValue();
  const engine::Handle<TexturesItemsPanel> self(this);
  list->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->OnSselectFilter(index);
  });
}

std::vector<std::string> TexturesItemsPanel::FilterOptions() const {
  const engine::ui::Dropdown* list = filterDropdown.Get();
  // A hidden dropdown offers no choice, so the result is then empty even if filterOptions_ still
  // holds names.
  if (!list || !list->GetSceneObject().ActiveSelf()) return {};
  return filterOptions_;
}

void TexturesItemsPanel::OnSselectFilter(int index) {
  // filterOptions_ is emptied by FillFillter, so an index from an earlier list may lie beyond it
  // and is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= filterOptions_.size()) return;
  const std::string& name = filterOptions_[static_cast<std::size_t>(index)];
  // The tiles left close up in grid order.
  const int perRow = static_cast<int>((kPanelWidth - 2 * kPad + kTileGap) / (kTile + kTileGap));
  // Counts visible tiles only, and so serves as the slot number. With tiles A, B, A and the filter
  // on A, the first and third tiles take slots 0 and 1, at x = 10 and x = 120.
  int shown = 0;
  for (const auto& tile : tiles_) {
    const auto* item = tile.Exists() ? tile->GetComponent<TextureItem>() : nullptr;
    if (!item) continue;
    const bool show = index == 0 || item->CatalogName == name;
    tile->SetActive(show);
    if (!show) continue;
    const float x = kPad + static_cast<float>(shown % perRow) * (kTile + kTileGap);
    const float y = -static_cast<float>(shown / perRow) * (kTile + kTileGap);
    engine::ui::RectTransform::Of(*tile)->SetAnchoredPosition({x, y});
    ++shown;
  }
}

void TexturesItemsPanel::ShowTopPanel(bool show) {
  // The catalog bar needs more than one catalog besides show, since a single one leaves nothing to
  // choose. The tabs and the no-texture tile follow show alone.
  for (const auto* part : {&catalogsRoot, &subcatalogsRoot, &deleteButton})
    if (part->Exists()) (*part)->SetActive(show && (part != &catalogsRoot || catalogNames_.size() > 1));
  if (subcatatlogItemsArrows.Exists()) subcatatlogItemsArrows->SetActive(show && tabCount_ > 1);
  // The filter is hidden in either case, so a caller who wants it must call ShowFilterPanel after
  // this method.
  ShowFilterPanel(false);
}

void TexturesItemsPanel::ShowFilterPanel(bool show) {
  if (engine::ui::Dropdown* list = filterDropdown.Get()) list->GetSceneObject().SetActive(show);
}

void TexturesItemsPanel::HideAllAddButtons() {
  for (const auto* add : {&addColorButton, &addLocalButton, &addLocalFolderButton, &addCloudButton, &addCloudRepairButton})
    if (add->Exists()) (*add)->SetActive(false);
}

// Puts the edit and delete buttons in the tile's top right corner. Each is 26 wide and hangs from
// its right edge: Edit covers 2 to 28 from the tile's right side, Delete 30 to 56.
void TexturesItemsPanel::AddMarks(engine::SceneObject& tile, const MaterialTexture& texture) {
  const engine::Handle<TexturesItemsPanel> self(this);
  // A local texture is reported by its full address, others by downloadUrl; both handlers receive
  // the same value.
  const std::string name = texture.name, url = texture.isLocal ? texture.FullUrl() : texture.downloadUrl;
  const bool local = texture.isLocal;
  struct Mark {
    const char* object;
    const char* label;
    float x;
    bool edit;
  } marks[] = {{"Edit", "✎", -2, true}, {"Delete", "×", -30, false}};
  for (const Mark& m : marks) {
    engine::SceneObject& mark = CreateLabelledButton(tile, m.label, {}, {1, 1});
    mark.SetName(m.object);
    Place(mark, {1, 1}, {1, 1}, {m.x, -2}, {26, 26});
    const bool edit = m.edit;
    mark.AddComponent<engine::ui::Button>()->onClick.AddListener([self, name, url, local, edit] {
      if (!self.Exists()) return;
      // The two callbacks take their arguments in different order: name, then address for editing,
      // but address, then name for deleting.
      if (edit && self->onEditTexture) self->onEditTexture(name, url, local);
      if (!edit && self->onDeleteTextureItem) self->onDeleteTextureItem(url, name);
    });
  }
}

std::vector<std::string> TexturesItemsPanel::TileNames() const {
  std::vector<std::string> names;
  for (const auto& tile : tiles_)
    if (tile.Exists()) names.push_back(tile->GetName());
  return names;
}

// Returns the first tile of that name, including one the filter has hidden, or null if there is
// none.
engine::SceneObject* TexturesItemsPanel::Tile(const std::string& textureName) const {
  for (const auto& tile : tiles_)
    if (tile.Exists() && tile->GetName() == textureName) return tile.Get();
  return nullptr;
}

// Takes one tile out without refilling: the others keep their slots, so a gap remains until the
// next fill. An unknown name does nothing.
void TexturesItemsPanel::RemoveItem(const std::string& textureName) {
  for (auto it = tiles_.begin(); it != tiles_.end(); ++it)
    if (it->Exists() && (*it)->GetName() == textureName) {
      engine::SceneObject* tile = it->Get();
      tiles_.erase(it);
      auto& cached = catalogItems_[currentKey_];
      // The cache holds its own handle to the tile. It is removed while the tile still exists,
      // because the match compares the pointers.
      std::erase_if(cached, [tile](const engine::Handle<engine::SceneObject>& t) { return t.Get() == tile; });
      DestroyTexturesTile(tile);
      // The erase above made the loop's iterator invalid, so the search has to end here.
      return;
    }
}

// Resolves a clicked name in the open subcatalog at the time of the click, so a tile whose texture
// has since been removed does nothing. Colours go to onChangeColor, local files are answered at
// once, and other pictures pass through TexturesLoader.
void TexturesItemsPanel::SelectTile(const std::string& textureName) {
  FurnitureData* registry = FurnitureData::inst();
  CatalogTexture* catalog = registry ? registry->GetTextureCatalog(currentCatalog) : nullptr;
  SubcatalogTexture* subcatalog = catalog ? catalog->GetSubcatalogByName(currentSubcatalog) : nullptr;
  MaterialTexture* texture = subcatalog ? subcatalog->GetTexture(textureName) : nullptr;
  if (!texture) return;
  if (!texture->hexColor.empty()) {
    if (onChangeColor) onChangeColor(texture->GetColorFromHex());
    return;
  }
  if (texture->isLocal) {
    TexturesLocal* local = TexturesLocal::Instance();
    TextureContainer* entry = local ? local->GetTextureEntry(*texture) : nullptr;
    if (!entry) return;
    // The container callback and the texture callback are independent: if both are set, both are
    // called, the container first.
    if (onChangeTextureContainer) onChangeTextureContainer(entry);
    if (onChangeTexture) onChangeTexture(dynamic_cast<engine::Texture2D*>(entry->texture.Get()));
    return;
  }
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) return;
  const engine::Handle<TexturesItemsPanel> self(this);
  loader->LoadTexture(
      texture->FullUrl(),
      [self](TextureContainer* entry) {
        // The callbacks are read when the load finishes. If the panel has been disabled in
        // between, OnDisable has cleared them and the result is not passed on.
        if (!self.Exists() || !entry) return;
        if (self->onChangeTextureContainer) self->onChangeTextureContainer(entry);
        if (self->onChangeTexture) self->onChangeTexture(dynamic_cast<engine::Texture2D*>(entry->texture.Get()));
      },
      texture->isUsers, false, nullptr);
}

// Close and back stand in the same place, so showing one hides the other.
void TexturesItemsPanel::SetActiveCloseButton(bool show) {
  if (closeButton.Exists()) closeButton->SetActive(show);
  if (backButton.Exists()) backButton->SetActive(!show);
}

void TexturesItemsPanel::SetTitle(const std::string& text) {
  std::string shown = text;
  // Cuts the suffix, which is 11 characters with its leading space: "Oak (Instance)" becomes
  // "Oak".
  if (const std::size_t at = shown.find(" (Instance)"); at != std::string::npos) shown.erase(at, 11);
  // Compared after the suffix is gone, so this name is replaced with or without it. The change
  // affects the displayed title only.
  if (shown == "Столешницы 27 мм") shown = "Столешницы 26 мм";
  if (title.Exists()) title->SetText(shown);
}

// Unbinds the panel and the tiles on display. Cached tiles of other subcatalogs are not visited,
// but their clicks also end in SelectTile, which finds the panel's callbacks empty.
void TexturesItemsPanel::ResetCallbacks() {
  onChangeTextureContainer = nullptr;
  onChangeTexture = nullptr;
  onChangeColor = nullptr;
  for (const auto& tile : tiles_)
    if (tile.Exists())
      if (auto* item = tile->GetComponent<TextureItem>()) item->ResetCallbacks();
}

// A null container tells the bound receiver to take the texture off. onDeleteTexture is used only
// when no container callback is set, so the two never both run.
void TexturesItemsPanel::DeleteTexture() {
  if (onChangeTextureContainer)
    onChangeTextureContainer(nullptr);
  else if (onDeleteTexture)
    onDeleteTexture();
}

void TexturesItemsPanel::SetDeleteButtonDraggble(bool draggble) {
  if (engine::SceneObject* tile = deleteButton.Get())
    if (auto* item = tile->GetComponent<TextureItem>()) item->SetEnabled(draggble);
}

void TexturesItemsPanel::Show() {
  // Each showing starts with the no-texture tile not draggable, so a caller who wants it draggable
  // must call SetDeleteButtonDraggble after Show or ShowTexturesPanel.
  SetDeleteButtonDraggble(false);
  GetSceneObject().SetActive(true);
}

void TexturesItemsPanel::Hide() { GetSceneObject().SetActive(false); }

// Asks for the state including the parents, so a panel that is switched on under a hidden parent
// does not count as shown.
bool TexturesItemsPanel::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

// Rebuilds the catalog bar from catalogNames_, and hides it when there is just one name or none.
// The buttons are 34 high in steps of 38, so the third one sits at y = -76.
void TexturesItemsPanel::FillCatalogButtons() {
  engine::SceneObject* root = catalogsRoot.Get();
  if (!root) return;
  ClearChildren(root);
  root->SetActive(catalogNames_.size() > 1);
  float y = 0;
  for (const std::string& name : catalogNames_) {
    engine::SceneObject& button = CreateLabelledButton(*root, name.c_str(), {}, {0, 1});
    Place(button, {0, 1}, {0, 1}, {kPad, y}, {kPanelWidth - 2 * kPad, 34});
    const engine::Handle<TexturesItemsPanel> self(this);
    button.AddComponent<engine::ui::Button>()->onClick.AddListener([self, name] {
      if (self.Exists()) self->ShowTexturesPanel(name);
    });
    y -= 38;
  }
}

void TexturesItemsPanel::FillSubcatalogTabs(const CatalogTexture& catalog) {
  engine::SceneObject* root = subcatalogsRoot.Get();
  if (!root) return;
  ClearChildren(root);
  float x = kPad;
  for (const SubcatalogTexture& sub : catalog.subcatalogs) {
    engine::SceneObject& tab = CreateLabelledButton(*root, sub.name.c_str(), {}, {0, 1});
    auto* rect = engine::ui::RectTransform::Of(tab);
    // CreateLabelledButton has already given the tab a width; it is read before Place overwrites
    // the size, so each tab keeps its own. Tabs 80 and 100 wide start at x = 10 and x = 96.
    const float width = rect->GetSizeDelta().x;
    Place(tab, {0, 1}, {0, 1}, {x, 0}, {width, 34});
    const std::string name = sub.name;
    const engine::Handle<TexturesItemsPanel> self(this);
    tab.AddComponent<engine::ui::Button>()->onClick.AddListener([self, name] {
      if (self.Exists()) self->OnSelectSubcatalog(name);
    });
    x += width + 6;
  }
  tabCount_ = catalog.subcatalogs.size();
  // The row's full length, with the last gap included, is what PlaceSubcatalogTabs measures
  // against the panel. The scroll returns to the start because the old position belonged to
  // another set of tabs.
  tabsWidth_ = x;
  subcatalogScroll_ = 0;
  if (subcatatlogItemsArrows.Exists()) subcatatlogItemsArrows->SetActive(tabCount_ > 1);
  PlaceSubcatalogTabs();
}

// subcatalogScroll_ is a fraction from 0 to 1 of the part that does not fit. Tabs 500 long
// overflow a 360 panel by 140, so a scroll of 0.5 shifts the row to x = -70. A row that fits stays
// at 0.
void TexturesItemsPanel::PlaceSubcatalogTabs() {
  engine::SceneObject* root = subcatalogsRoot.Get();
  if (!root) return;
  auto* rect = engine::ui::RectTransform::Of(*root);
  const float overflow = std::max(0.0f, tabsWidth_ - kPanelWidth);
  rect->SetAnchoredPosition({-subcatalogScroll_ * overflow, rect->GetAnchoredPosition().y});
}

void TexturesItemsPanel::ScrollSubCatalogItemsLeft() {
  // The count is the divisor below, so an empty row has to return first. With four tabs each press
  // moves a quarter of the overflow, and the clamp stops it at either end.
  if (tabCount_ == 0) return;
  subcatalogScroll_ = std::clamp(subcatalogScroll_ - 1.0f / static_cast<float>(tabCount_), 0.0f, 1.0f);
  PlaceSubcatalogTabs();
}

void TexturesItemsPanel::ScrollSubcatalogItemsRight() {
  if (tabCount_ == 0) return;
  subcatalogScroll_ = std::clamp(subcatalogScroll_ + 1.0f / static_cast<float>(tabCount_), 0.0f, 1.0f);
  PlaceSubcatalogTabs();
}

// Empties a container but spares the no-texture tile. The children are gathered first, so that
// destroying them cannot disturb the walk by index.
void TexturesItemsPanel::ClearChildren(engine::SceneObject* root) {
  if (!root) return;
  std::vector<engine::SceneObject*> children;
  for (std::size_t i = 0, n = root->GetTransform().GetChildCount(); i < n; ++i)
    if (engine::SceneObject* child = &root->GetTransform().GetChild(i)->GetSceneObject(); child != deleteButton.Get())
      children.push_back(child);
  for (engine::SceneObject* child : children) {
    // Switched off at once, so the old child is out of sight even if its destruction takes effect
    // later.
    child->SetActive(false);
    engine::Object::Destroy(child);
  }
}

engine::SceneObject& CreateRightSlotPanel(engine::SceneObject& parent, const std::string& name, float width) {
  engine::SceneObject& panel = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panel);
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  // Below the two top rows (and under the company's logo while it shows) and above the bottom
  // right corner's camera panel and quick buttons.
  rect->SetAnchoredPosition({-10, -kRightSlotTop});
  // The anchors span the parent's full height, so the negative delta is what is taken off: the
  // panel is the parent's height less the top offset and the bottom margin.
  rect->SetSizeDelta({width, -kRightSlotTop - kRightSlotBottomMargin});
  panel.AddComponent<RightSlotPlacement>()->bottomMargin = kRightSlotBottomMargin;
  // Opaque: the slot's panels open over the selection's side panel, whose texts and fields would
  // show through a translucent one.
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.86f, 0.87f, 0.9f, 1));
  return panel;
}

// Builds the whole panel, hidden, and fills in the view's handles. The callbacks, such as onBack
// and the add handlers, stay empty for the owner to set; a click on a button without one does
// nothing.
TexturesItemsPanel& CreateTexturesItemsPanel(engine::SceneObject& parent) {
  engine::SceneObject& panel = CreateRightSlotPanel(parent, "TexturesItemsPanel", kPanelWidth);
  auto* view = panel.AddComponent<TexturesItemsPanel>();

  engine::SceneObject& titleObject = engine::ui::CreateUIObject("Title", &panel.GetTransform());
  Place(titleObject, {0, 1}, {0, 1}, {kPad, -kPad}, {kPanelWidth - 2 * kPad - 80, 30});
  view->title = &AddLabel(titleObject, "Текстуры", 18);

  engine::SceneObject& back = CreateLabelledButton(panel, "Назад", {}, {1, 1});
  Place(back, {1, 1}, {1, 1}, {-kPad, -kPad}, {72, 30});
  // The button handlers share this handle and check it, so none of them reaches a panel that is
  // gone.
  const engine::Handle<TexturesItemsPanel> self(view);
  back.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists() && self->onBack) self->onBack();
  });
  view->backButton = &back;
  engine::SceneObject& close = CreateLabelledButton(panel, "Закрыть", {}, {1, 1});
  Place(close, {1, 1}, {1, 1}, {-kPad, -kPad}, {72, 30});
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  // Back is the button shown at first; SetActiveCloseButton swaps them.
  close.SetActive(false);
  view->closeButton = &close;

  // The add buttons that fit the open catalog.
  struct Add {
    const char* label;
    engine::Handle<engine::SceneObject>* slot;
    // A pointer to the member, not a copy of its function: the handler is read on each click, so
    // the owner may set or change it after the panel is built.
    std::function<void()> TexturesItemsPanel::*handler;
    // Two rows, at 10 and 50 from the bottom, are shared by the buttons. ShowAddButtons picks the
    // local pair or the cloud pair by the open catalog's name.
    float y;
  } adds[] = {{"Добавить цвет", &view->addColorButton, &TexturesItemsPanel::onAddColor, kPad},
              {"Добавить текстуру", &view->addLocalButton, &TexturesItemsPanel::onAddLocalTexture, kPad},
              {"Добавить каталог", &view->addLocalFolderButton, &TexturesItemsPanel::onAddLocalTexturesFolder,
               kPad + 40},
              {"Загрузить текстуру", &view->addCloudButton, &TexturesItemsPanel::onAddCloudTexture, kPad + 40},
              {"Загрузить текстуру для ремонта", &view->addCloudRepairButton,
               &TexturesItemsPanel::onAddCloudRepairTexture, kPad}};
  for (const Add& a : adds) {
    engine::SceneObject& add = CreateLabelledButton(panel, a.label, {}, {0, 0});
    Place(add, {0, 0}, {0, 0}, {kPad, a.y}, {kPanelWidth - 2 * kPad, 34});
    const auto handler = a.handler;
    add.AddComponent<engine::ui::Button>()->onClick.AddListener([self, handler] {
      if (!self.Exists()) return;
      const std::function<void()>& f = self.Get()->*handler;
      if (f) f();
    });
    engine::Handle<engine::SceneObject>* slot = a.slot;
    add.SetActive(false);
    *slot = &add;
  }

  engine::SceneObject& catalogs = engine::ui::CreateUIObject("Catalogs", &panel.GetTransform());
  // The blocks follow one another from the top: the catalog bar at 50 and 200 high, the tabs at
  // 250 and 36 high, the tiles at 300.
  Place(catalogs, {0, 1}, {0, 1}, {0, -kPad - kRow}, {kPanelWidth, 200});
  view->catalogsRoot = &catalogs;
  engine::SceneObject& subcatalogs = engine::ui::CreateUIObject("Subcatalogs", &panel.GetTransform());
  Place(subcatalogs, {0, 1}, {0, 1}, {0, -kPad - kRow - 200}, {kPanelWidth, 36});
  view->subcatalogsRoot = &subcatalogs;
  // The tab row's arrows at its two ends.
  engine::SceneObject& arrows = engine::ui::CreateUIObject("SubcatalogArrows", &panel.GetTransform());
  // The arrows lie over the tab row but in an object of their own, so they neither scroll with the
  // tabs nor vanish when ClearChildren empties the row.
  Place(arrows, {0, 1}, {0, 1}, {0, -kPad - kRow - 200}, {kPanelWidth, 36});
  struct Arrow {
    const char* label;
    engine::Vector2 anchor;
    void (TexturesItemsPanel::*scroll)();
  } arrowButtons[] = {{"‹", {0, 1}, &TexturesItemsPanel::ScrollSubCatalogItemsLeft},
                      {"›", {1, 1}, &TexturesItemsPanel::ScrollSubcatalogItemsRight}};
  for (const Arrow& a : arrowButtons) {
    engine::SceneObject& arrow = CreateLabelledButton(arrows, a.label, {}, a.anchor);
    // The anchor doubles as the pivot, so the left arrow sits flush with the left end and the
    // right one with the right end.
    Place(arrow, a.anchor, a.anchor, {0, 0}, {22, 34});
    const auto scroll = a.scroll;
    arrow.AddComponent<engine::ui::Button>()->onClick.AddListener([self, scroll] {
      if (self.Exists()) (self.Get()->*scroll)();
    });
  }
  arrows.SetActive(false);
  view->subcatatlogItemsArrows = &arrows;
  engine::SceneObject& tiles = engine::ui::CreateUIObject("Tiles", &panel.GetTransform());
  Place(tiles, {0, 1}, {0, 1}, {0, -kPad - kRow - 250}, {kPanelWidth, 600});
  view->tilesRoot = &tiles;
  // The preset filter, where the catalog bar stands (the bar is hidden while presets show).
  engine::SceneObject& filter = engine::ui::CreateUIObject("FilterDropdown", &panel.GetTransform());
  Place(filter, {0, 1}, {0, 1}, {kPad, -kPad - kRow}, {kPanelWidth - 2 * kPad, 34});
  filter.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  engine::ui::Text& filterCaption = AddLabel(filter, "Все", 14);
  auto* filterList = filter.AddComponent<engine::ui::Dropdown>();
  filterList->captionText = &filterCaption;
  view->filterDropdown = filterList;
  filter.SetActive(false);
  // The no-texture tile: its click takes the texture off (the bound material, or in drag mode the
  // surface that last took a dropped texture); dragged, it takes the texture off where it lands.
  engine::SceneObject& none = engine::ui::CreateUIObject("NoTexture", &tiles.GetTransform());
  // This is slot 0 of the grid, which FillTextureItems leaves free by starting at 1 when the tile
  // exists.
  Place(none, {0, 1}, {0, 1}, {kPad, 0}, {kTile, kTile});
  none.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  AddLabel(none, "Без текстуры", 12);
  none.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->DeleteTexture();
  });
  // The item is there for dragging and starts disabled; SetDeleteButtonDraggble switches it on,
  // while the click works through the button regardless.
  none.AddComponent<TextureItem>()->SetEnabled(false);
  view->deleteButton = &none;
  // A tile's pooled visual: the picture over the whole tile and the title along its foot.
  engine::SceneObject& visual = engine::ui::CreateUIObject("TileVisual", &panel.GetTransform());
  auto* visualRect = engine::ui::RectTransform::Of(visual);
  visualRect->SetAnchorMin({0, 0});
  visualRect->SetAnchorMax({1, 1});
  visualRect->SetPivot({0.5f, 0.5f});
  visualRect->SetAnchoredPosition({0, 0});
  visualRect->SetSizeDelta({0, 0});
  auto* visualParts = visual.AddComponent<TextureItemPool>();
  auto* picture = visual.AddComponent<engine::ui::RawImage>();
  picture->SetColor(engine::Color::White());
  visualParts->rawImage = picture;
  engine::SceneObject& caption = engine::ui::CreateUIObject("Title", &visual.GetTransform());
  auto* captionRect = engine::ui::RectTransform::Of(caption);
  captionRect->SetAnchorMin({0, 0});
  // Anchored along the bottom edge: the caption is as wide as the tile and 20 high.
  captionRect->SetAnchorMax({1, 0});
  captionRect->SetPivot({0.5f, 0});
  captionRect->SetAnchoredPosition({0, 0});
  captionRect->SetSizeDelta({0, 20});
  caption.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.8f));
  visualParts->title = &AddLabel(caption, std::string(), 11);
  // The template itself stays hidden; it serves only as the pattern the pool is given.
  visual.SetActive(false);
  view->poolVisualTemplate = &visual;
  // Has to come after the template is set, since InitPool does nothing without one.
  view->InitPool();
  // The hook belongs to the TextureItem class, so building another panel redirects it to that one.
  // Once the panel is gone the answer is true, that is, drag mode.
  TextureItem::panelInDragMode = [self] { return !self.Exists() || self->InDragMode(); };
  panel.SetActive(false);
  return *view;
}

}  // namespace DuduverudIzeriv

/*
 * Drives one catalog entry or title bar: name, amount, icon, and the back, home, settings and
 * search controls. SetView fills it either from a catalog record or from a plain count and text,
 * and the click handlers pass the user's action on through onSelect and onBack. The widgets are
 * optional, so the methods check their handles before use. Showing a button or an icon goes
 * together with the name's insets, which is why most changes should go through the setters here.
 */
#include "ui/catalog/CatalogItemBase.h"

#include <algorithm>

#include "catalog/model/SubCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
  if (engine::SceneObject* object = o.Get()) object->SetActive(active);
}

}  // namespace

void CatalogItemBase::OnCreate() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener({this, &CatalogItemBase::Select});
}

// After copying, the handles still refer to the source item's widgets; Remap turns each into its
// counterpart in the copy. A new widget handle has to be added here as well, or the copy would
// change the source's widget.
void CatalogItemBase::OnCloned(const engine::CloneMap& map) {
  amount = map.Remap(amount);
  name = map.Remap(name);
  icon = map.Remap(icon);
  backButton = map.Remap(backButton);
  homeButton = map.Remap(homeButton);
  complexObjectSettingsButton = map.Remap(complexObjectSettingsButton);
  background = map.Remap(background);
  searchPanel = map.Remap(searchPanel);
  titlePanel = map.Remap(titlePanel);
  spriteLoader = map.Remap(spriteLoader);
  rawImage = map.Remap(rawImage);
}

void CatalogItemBase::SetNameLeftInset(float inset) {
  if (!name.Exists()) return;
  auto* rect = engine::ui::RectTransform::Of(name->GetSceneObject());
  rect->SetOffsetMin({inset, rect->GetOffsetMin().y});
}

void CatalogItemBase::SetNameRightInset(float inset) {
  if (!name.Exists()) return;
  auto* rect = engine::ui::RectTransform::Of(name->GetSceneObject());
  // The maximum offset is measured from the right edge, so an inset of 30 is stored as -30.
  rect->SetOffsetMax({-inset, rect->GetOffsetMax().y});
}

// A null record hides the item and leaves its previous catalog and texts in place; this method
// does not activate it again.
void CatalogItemBase::SetView(CatalogBase* record) {
  if (!record) {
    GetSceneObject().SetActive(false);
    return;
  }
  catalog = record;
  SetName(record->aliasName.empty() ? record->name : record->aliasName);
  int count = record->GetAmount();
  // For records kept in saved data the amount is the number of names in the saver for that modular
  // type; without a saver GetAmount stands.
  if (record->loadFromSavedData())
    if (PlayersPrefsJSONSaver* saver = JsonSaverManager::GetJsonSaver(record->modularType))
      count = static_cast<int>(saver->Names().size());
  // Zero gives an empty text here, whereas SetAmount writes the 0 out.
  if (amount.Exists()) amount->SetText(count > 0 ? std::to_string(count) : std::string());
  SetActive(backButton, true);
  SetActiveHomeButton(true);
  // Hidden directly and not through SetActiveComplexObjectSettingsButton, which would overwrite
  // the right inset just chosen for the home button.
  SetActive(complexObjectSettingsButton, false);
  if (titlePanel.Exists()) ShowTitlePanel();
  // A SubCatalog is shown without an icon, so both image kinds are disabled and the name moves to
  // the offset without one.
  if (!dynamic_cast<SubCatalog*>(record)) {
    const bool withIcon = (rawImage.Exists() && rawImage->GetSceneObject().ActiveSelf() && rawImage->IsEnabled()) ||
                          (icon.Exists() && icon->GetSceneObject().ActiveSelf() && icon->IsEnabled());
    SetNameLeftInset(withIcon ? titleLeftOffsetWithIcon : titleLeftOffsetWithoutIcon);
    LoadIcon();
  } else {
    if (icon.Exists()) icon->SetEnabled(false);
    if (rawImage.Exists()) rawImage->SetEnabled(false);
    SetNameLeftInset(titleLeftOffsetWithoutIcon);
  }
}

// The form without a record: `catalog` keeps its earlier value, and back and home are hidden. An
// item with RootCatalogActive set shows the search panel in place of the title.
void CatalogItemBase::SetView(int count, const std::string& text) {
  SetName(text);
  if (amount.Exists()) amount->SetText(count >= 1 ? std::to_string(count) : std::string());
  SetActive(backButton, false);
  SetActive(homeButton, false);
  if (RootCatalogActive) ShowSearchPanel();
}

void CatalogItemBase::SetName(const std::string& text) {
  if (name.Exists()) name->SetText(text);
}

std::string CatalogItemBase::GetName() const { return name.Exists() ? name->GetText() : std::string(); }

void CatalogItemBase::SetAmount(int count) {
  if (amount.Exists()) amount->SetText(std::to_string(count));
}

void CatalogItemBase::Select() {
  if (onSelect) onSelect(catalog);
}

void CatalogItemBase::Back() {
  // While the search panel is open, a back press goes to the search view and onBack is not called,
  // so the user stays in the current catalog.
  if (searchPanel.Exists() && searchPanel->ActiveSelf()) {
    if (auto* view = searchPanel->GetComponentInChildren<FurnitureSearchView>(true)) view->Select();
    return;
  }
  if (onBack) onBack();
}

void CatalogItemBase::SetActiveHomeButton(bool active) {
  const bool shown = active && !hideHomekButton;
  SetActive(homeButton, shown);
  // The left offsets double as right insets, so the name keeps the same room for a button as for
  // an icon.
  SetNameRightInset(shown ? titleLeftOffsetWithIcon : titleLeftOffsetWithoutIcon);
}

// Unlike SetActiveHomeButton, leaves the name's right inset alone.
void CatalogItemBase::SetAcitveHomeButton(bool active) { SetActive(homeButton, active && !hideHomekButton); }

void CatalogItemBase::SetActiveBackButton(bool active) {
  // Hiding applies only to items with RootCatalogActive; elsewhere the request shows the home
  // button and leaves the back button as it is.
  if (active || RootCatalogActive)
    SetActive(backButton, active);
  else
    SetActiveHomeButton(true);
}

void CatalogItemBase::SetActiveComplexObjectSettingsButton(bool active) {
  if (!complexObjectSettingsButton.Exists()) return;
  complexObjectSettingsButton->SetActive(active);
  // Sets the same right inset as SetActiveHomeButton, so the later of the two calls decides it.
  SetNameRightInset(active ? titleLeftOffsetWithIcon : titleLeftOffsetWithoutIcon);
}

void CatalogItemBase::ShowTitlePanel() {
  SetActive(searchPanel, false);
  SetActive(titlePanel, true);
}

void CatalogItemBase::ShowSearchPanel() {
  if (!RootCatalogActive) return;
  SetActive(searchPanel, true);
  SetActive(titlePanel, false);
}

void CatalogItemBase::SetSearchCallback(std::function<void(const std::string&)> callback) {
  if (!searchPanel.Exists()) return;
  if (auto* search = searchPanel->GetComponentInChildren<FurnitureSearch>(true)) search->SetSearchCallback(std::move(callback));
}

void CatalogItemBase::SetActiveIcon(bool active) {
  // The raw image takes precedence over the icon. Hiding also drops the handle, so LoadIcon no
  // longer touches that image and a later call cannot show it again.
  if (rawImage.Exists()) {
    rawImage->GetSceneObject().SetActive(active);
    if (!active) rawImage.Reset();
  } else if (icon.Exists()) {
    icon->GetSceneObject().SetActive(active);
    if (!active) icon.Reset();
  }
  if (!active) SetNameLeftInset(titleLeftOffsetWithoutIcon);
}

void CatalogItemBase::SetBackgroundColor(const engine::Color& color) {
  if (background.Exists()) background->SetColor(color);
}

engine::ui::Button* CatalogItemBase::Button() const { return GetComponent<engine::ui::Button>(); }

void CatalogItemBase::LoadIcon() {
  if (!catalog) return;
  const std::string iconName = catalog->GetIconName();
  // An image that already has a sprite is not loaded again. Otherwise the sprite loader is used
  // when there is one, and the local resources when not.
  if (engine::ui::Image* image = icon.Get()) {
    if (iconName.empty()) {
      image->SetEnabled(false);
    } else if (!image->GetSprite()) {
      if (ItemSpriteLoader* loader = spriteLoader.Get()) {
        loader->Init(nullptr, "Icons/CatalogsIcons/" + iconName, image);
        image->SetColor(iconColor);
        image->SetEnabled(true);
      } else {
        LoadIconLocaly();
      }
    }
  }
  // If both widgets exist and there is no loader, the local load above may already have set this
  // texture, and the check then avoids a second load.
  if (engine::ui::RawImage* raw = rawImage.Get()) {
    if (iconName.empty()) {
      raw->SetEnabled(false);
    } else if (!raw->GetTexture().Exists()) {
      if (ItemSpriteLoader* loader = spriteLoader.Get()) {
        loader->Init(nullptr, "Icons/CatalogsIcons/" + iconName, raw);
        raw->SetColor(iconColor);
        raw->SetEnabled(true);
      } else {
        LoadIconLocaly();
      }
    }
  }
  SetIconSize();
}

void CatalogItemBase::LoadIconLocaly() {
  if (!catalog) return;
  engine::Texture2D* texture = engine::Resources::Load<engine::Texture2D>("CatalogIcons/" + catalog->icon_name);
  // A missing texture leaves both widgets unchanged.
  if (!texture) return;
  const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  if (icon.Exists()) {
    icon->SetSprite(engine::ui::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y)));
    icon->SetEnabled(true);
  }
  if (rawImage.Exists()) {
    rawImage->SetTexture(texture, size);
    rawImage->SetEnabled(true);
  }
}

void CatalogItemBase::SetIconSize() {
  // The casts give both pointers one common type, which the braced list needs.
  for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(icon.Get()), static_cast<engine::ui::Graphic*>(rawImage.Get())}) {
    if (!g) continue;
    g->SetNativeSize();
    auto* rect = engine::ui::RectTransform::Of(g->GetSceneObject());
    const engine::Vector2 s = rect->GetSizeDelta();
    // Each axis is limited separately, so proportions can change: with a limit of 32 by 32, a 64
    // by 20 icon becomes 32 by 20. Smaller icons keep their native size.
    rect->SetSizeDelta({std::min(s.x, maxIconSize.x), std::min(s.y, maxIconSize.y)});
  }
}

}  // namespace DuduverudIzeriv

#pragma once
// The category strip beside the catalog list: a tab per catalog (or per configured category) and
// a fixed "All" tab. A tab the user picks raises the strip's category and name events; tabs
// highlighted from code raise nothing. The strip widens (110, titles shown) and narrows (65,
// titles hidden) in 0.25 s once set up for it, and starts at 75. Its scrolling is reported and can
// be set without being reported back. CatalogCategoryData holds the configured entries and the
// ones the strip shows now.

#include <string>
#include <vector>

#include "catalog/model/Catalog.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class ItemSpriteLoader;
class TabWithIndicator;
class TabWithIndicatorManager;

struct CatalogCategoryEntity {
  std::string name;
  CatalogsCategories catalogCategory = CatalogsCategories::None;
  engine::Handle<engine::Object> icon;
  std::string iconPath;
  bool allCategories = false;
  bool visible = true;
};

class CatalogCategoryData : public engine::Component {
 public:
  std::vector<CatalogCategoryEntity> catalogCategoryEntities;
  std::vector<CatalogCategoryEntity> currentCatalgoCategoriesEntities;

  const CatalogCategoryEntity* GetCatalogCategoryEntity(CatalogsCategories category) const;
  const CatalogCategoryEntity* GetCatalogCategoryEntity(const std::string& name) const;
  std::vector<CatalogCategoryEntity> GetCatalogCategoriesEntities(const std::vector<CatalogsCategories>& categories) const;
  void SetCurrent(std::vector<CatalogCategoryEntity> entities) { currentCatalgoCategoriesEntities = std::move(entities); }
  const CatalogCategoryEntity& AddCatalog(const Catalog& cat);
  const CatalogCategoryEntity* GetCurrentCatalogCategory(CatalogsCategories category) const;
  const CatalogCategoryEntity* GetCurrentCatalogCategory(const std::string& name) const;
  bool AllCategoriesInited(const std::vector<Catalog*>& catalogs) const;
  static CatalogCategoryEntity GetAllCatalogsItem();
};

class CatalogCategoryPanelItem : public engine::Component {
 public:
  static constexpr float kHeightWithText = 80;

  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<TabWithIndicator> tabWithIndicator;
  engine::Handle<engine::ui::Text> title;
  bool ignoreAligment = false;
  engine::Vector2 iconDefaultPosition{0, 15};
  engine::Handle<ItemSpriteLoader> itemSpriteLoader;
  // The icon's pictures while the tab is picked and while it is not; either may be absent.
  engine::Handle<engine::Object> selectedStateImage, deselectedSateImage;
  bool titleEnabled = true;
  std::string Title;
  DuduverudIzeriv::CatalogsCategories CatalogsCategories = DuduverudIzeriv::CatalogsCategories::None;
  engine::Event<CatalogCategoryPanelItem*> onSelect;
  bool selected = false;

  float HeightWithText() const { return kHeightWithText; }
  void SetItem(engine::Handle<engine::Object> iconTexture, DuduverudIzeriv::CatalogsCategories category, const std::string& name);
  void SetItem(const std::string& name, const std::string& iconPath);
  void SelectItem();
  void DeselectItem();
  // The tab's click.
  void OnSelect();
  // The deselected picture; after InitOnDeselect the tab's deactivation calls it.
  void OnDeselect();
  void InitOnDeselect();
  void HightLight() { SelectItem(); }
  void SetActiveTitle(bool active);
  void SetEnableTitle(bool enable);
  void SetIconYPosition(bool withTitle);
  void UpdateSizeWithTitle();
  void UpdateTextAlingment();

 protected:
  // Its own button is its click.
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<TabWithIndicator> deselectHooked_;  // the tab whose deactivation calls OnDeselect
};

class CatalogCategoryPanel : public engine::Component {
 public:
  static constexpr const char* kAllTitle = "All";

  engine::Handle<CatalogCategoryPanelItem> entryTemplate;
  engine::Handle<engine::ui::RectTransform> container;
  engine::Handle<TabWithIndicatorManager> tabWithIndicatorManager;
  engine::Handle<CatalogCategoryPanelItem> allCatalogsItem;
  engine::Handle<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
  int topPaddingWithAllCatalogsItem = 80, topPadding = 0;
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  engine::Handle<engine::ui::RectTransform> tabIndicator;
  engine::Handle<engine::ui::RectTransform> rectTranform;
  float bigWidth = 110, smallWidth = 65, defaultWidth = 75;
  float animationDuration = 0.25f;
  engine::tween::TweenPtr sizeAnimation;
  std::vector<engine::Handle<CatalogCategoryPanelItem>> items;
  engine::Handle<CatalogCategoryPanelItem> currentSelected;
  bool animationInited = false;
  engine::Event<CatalogsCategories> onSelectCategory;
  engine::Event<const std::string&> onSelectCategoryName;
  engine::Event<engine::Vector2> onUpdateScrollrectPosition;

  float PanelWidthWithAnimation() const { return smallWidth; }
  void Show(const std::vector<CatalogCategoryEntity>& entities);
  void Add(const CatalogCategoryEntity& en);
  void Hide();
  void SetActive(bool active);
  void SelectItem(const CatalogCategoryEntity& entity);
  void ResetCurrentItem();
  void HighlightAllCategoriesItem();
  void SetEnableTitle(bool enable);
  void OnSelectCategory(CatalogCategoryPanelItem* tab);
  void InitAllCatalogsButton();
  void UpdateScrolleRectPosition(float value);
  void OnUpdateScrollRectPosition(engine::Vector2 value);
  bool IsActive() const;
  void InitPanelForAnimation();
  void SetPanelWidth(float width);
  void SetBigSize();
  void SetSmallSize();
  void StopAnimation();
  void SetActiveTexts(bool active);
  CatalogCategoryPanelItem* FindTab(const std::string& title) const;

 protected:
  void OnStart() override;

 private:
  void CreateTab(const CatalogCategoryEntity& en);
  void AnimateWidth(float to, bool titlesAfter);
  void ListenScroll(bool listen);
  bool listening_ = false;
};

// The panel beside the strip (the catalog list and cards): its left edge follows the strip's
// width as the strip widens and narrows, and takes the strip's place while the strip is hidden.
class CategoryStripNeighbour : public engine::Component {
 public:
  engine::Handle<CatalogCategoryPanel> strip;

  // The left edge the panel has now: the strip's width, or 0 without the strip.
  float StripEdge() const;

 protected:
  void OnLateUpdate() override;
};

}  // namespace DuduverudIzeriv

#pragma once
// SubcatalogItemsPanel: the cards (FurnitureItem) of one subcatalog, the favourites, the saved
// wardrobes or kitchens, or search results, optionally under headings by category name
// (CatalogFurnituresGroupTitle). The list is kept as entries (items and headings, one grid cell
// each); only the entries of the rows in view, and kMarginRows more each side, have their card or
// heading made. While the list scrolls the cards leaving that window are given the items entering
// it; the grid's padding stands for the rows not made, so the content (and the scrolling's extent)
// is as tall as the whole list. With a pooled view template a card is a placeholder in the layout
// that borrows a visual view (FurniturePoolItem) from a pool of 20 (grown on demand) only while it
// is inside the visible area, tested every 0.5 s. Back returns to the subcatalog list.
//
// FurnitureItem: one card: icon, name, size, price, view and delete buttons. A press makes it the
// current card of the furniture drag controller; a drag past the threshold carries it into the
// scene; a click places its item through the project front (ICatalogProjectFront).

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/SubCatalog.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/CatalogCard.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/toolkit/IDragItem.h"
#include "ui/toolkit/ViewPool.h"

namespace DuduverudIzeriv {

// The visual parts of one card.
struct FurnitureCardParts : CatalogCardParts {
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::ui::Text> furnitureName;
  engine::Handle<engine::SceneObject> viewButton, deleteButton;
  engine::Handle<engine::ui::Image> complexIcon;
  engine::Handle<engine::SceneObject> complexBack;
  engine::Handle<engine::ui::RectTransform> complexAnchor;

  void Remap(const engine::CloneMap& map);
};

// A pooled visual view of a card.
class FurniturePoolItem : public engine::Component, public FurnitureCardParts {
 protected:
  void OnCloned(const engine::CloneMap& map) override { Remap(map); }
};

class CatalogFurnituresGroupTitle : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  void SetTitle(const std::string& text);

 protected:
  void OnCloned(const engine::CloneMap& map) override { title = map.Remap(title); }
};

class FurnitureItem : public engine::Component,
                      public FurnitureCardParts,
                      public IDragItem,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
 public:
  Furniture* furniture = nullptr;  // owned by the catalog registry or the shown subcatalog
  bool showInformationFormPanel = false;
  float updateRate = 0.5f;
  float lastUpdate = -1e9f;
  float defaultTitleHeight = 0;
  engine::Handle<ItemSpriteLoader> spriteLoader;
  engine::Vector2 dragingPosition;
  bool bigSizeIcon = false;
  engine::Handle<engine::ui::RectTransform> root;
  engine::Handle<engine::Transform> iconsDefaultRect;
  bool disableComplexBack = true;
  ViewPool* pool = nullptr;  // the panel's
  engine::Handle<FurniturePoolItem> furniturePoolItem;
  engine::Event<FurnitureItem*> onSelectItem;
  // Just before a deleted card goes: its list drops the item.
  engine::Event<FurnitureItem*> onDeleteItem;

  bool UseRawImage() const { return rawImage.Exists(); }

  void Init(Furniture* item, engine::ui::RectTransform* visibleArea);
  void InitItem();
  void InitFromFurnitureItem(const FurnitureItem& other);
  void Select();
  void ShowFurniture();
  void SelectAndDrag();
  void SelectAndSet();
  // Deletes a saved project or saved group after the user agrees; other items stay.
  void DeleteItem();
  // The deletion itself, once agreed.
  void ConfirmDelete();
  void SetViewButton(bool enableView);
  void SetColor(const engine::Color& color);
  void DisableComplexBack();
  void InitBigSizeIcon();
  void UpdateTitleContainer();
  void ShowFullTitle();
  void HideFullTitle();
  void SetPool(ViewPool* viewPool, engine::ui::RectTransform* rootRect);
  void InitItemFromPool();
  void DeleteItemPool(bool resetParent = true);
  void SetIconDefaultParent();
  bool WithinRect() const;
  bool HasPoolView() const { return furniturePoolItem.Exists(); }

  // IDragItem
  engine::Vector2 DragingPosition() const override { return dragingPosition; }
  void DragingPosition(engine::Vector2 position) override { dragingPosition = position; }
  void OnSelectItem() override { SelectAndDrag(); }
  DraggedItem GetItemData() const override { return DraggedItem::Of<Furniture>(furniture); }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData&) override {}
  void OnPointerEnter(engine::ui::PointerEventData&) override { ShowFullTitle(); }
  void OnPointerExit(engine::ui::PointerEventData&) override { HideFullTitle(); }
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData&) override {}
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  // Its own button selects it.
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { HideFullTitle(); }
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void UsePartsOf(const FurnitureCardParts& parts);
  // Binds the view button (when present) to ShowFurniture and shows it as last asked.
  void ApplyViewButton();
  bool viewEnabled_ = false;  // the shown subcatalog lets its items be viewed alone
};

// Which entries of a list laid out in a grid are made: `entries` cells fill rows of `columns`, a
// row every `rowPitch` (cell and spacing) from `top`; the view, `viewHeight` high, is scrolled
// `scroll` down the content. The rows it touches and `marginRows` more on each side: entries
// [first, last), whole rows (the last one may be short).
struct CardsWindow {
  std::size_t first = 0, last = 0;
  bool operator==(const CardsWindow&) const = default;
  bool Contains(std::size_t entry) const { return entry >= first && entry < last; }
  std::size_t Size() const { return last - first; }
  static CardsWindow Of(std::size_t entries, int columns, float top, float rowPitch, float scroll, float viewHeight,
                        int marginRows);
};

class SubcatalogItemsPanel : public engine::Component {
 public:
  static constexpr const char* kOtherHeading = "Прочее";
  static constexpr std::size_t kPoolSize = 20;
  static constexpr int kMarginRows = 2;
  // One entry of the list: an item's card, or (no item) the heading of the category after it.
  struct ListEntry {
    Furniture* item = nullptr;
    std::string heading;
  };
  // Lists show only items whose model bundle is known (constructor items and primitives always).
  static inline bool checkBundles = false;

  engine::Handle<CatalogItemBase> title;
  engine::Handle<engine::SceneObject> furnitureItemTemplate;
  engine::Handle<CatalogFurnituresGroupTitle> groupTitleTemplate;
  engine::Handle<engine::ui::RectTransform> rootPanel;
  engine::Handle<engine::ui::RectTransform> furnitureContentPanel;
  bool createImmedialtelyIfOne = false;
  // The cards made (the window's), in list order; the whole list is Entries() / Items().
  std::vector<engine::Handle<FurnitureItem>> furnitureItems;
  SubCatalog* subcatalog = nullptr;
  SubCatalog* currentModulesSystemSubcatalog = nullptr;
  engine::Handle<FurniturePoolItem> furniturePoolItem;
  std::unique_ptr<ViewPool> pool;
  SubCatalog* CurrentActiveCatalog = nullptr;
  // The headings made, by category name.
  std::map<std::string, engine::Handle<CatalogFurnituresGroupTitle>> groupsTitles;
  engine::Event<FurnitureItem*> onSelectItem;

  // The list shown, cards and headings in order (hidden items and those without a model are not
  // listed).
  const std::vector<ListEntry>& Entries() const { return entries_; }
  // The items listed, in order.
  std::vector<Furniture*> Items() const;
  // The entries whose card or heading is made.
  const CardsWindow& Window() const { return window_; }
  // Scrolls the list until the item's card is wholly in view (if the view is tall enough) and
  // returns it; null when the item is not listed.
  FurnitureItem* ShowCard(const Furniture* item);
  // Makes the cards of the rows now in view (and the margin), recycling the others; called when
  // the list scrolls and every frame (the view or the cells may change size).
  void UpdateWindow() { Place(false); }

  void SetPanel(SubCatalog* shown);
  void ShowSerachResults(const std::vector<Furniture*>* furnitures);
  void FillFurnitureItems(const std::vector<Furniture*>& furnitures);
  // Lists the item after the others (not sorted, under no new heading).
  void AddItem(Furniture* fur);
  void Reset();
  void ResetModuleSystem();
  void SetCurrentModuleSystemSubcatalog() { currentModulesSystemSubcatalog = subcatalog; }
  void SetActiveItemsPanel();
  void UpdateTitle();
  void Back();
  void ClearItems();
  void ClearGroups();
  void HideGroups();
  static bool HasFurnitureBundle(const Furniture& fur);
  bool HaveItems() const;
  void InitPool();
  void OnSelectItem(FurnitureItem* item) { onSelectItem.Invoke(item); }
  // The card made for that item, or null.
  FurnitureItem* FindCard(const Furniture* item) const;

 protected:
  void OnUpdate() override { UpdateWindow(); }

 private:
  void SetTitleFor(CatalogBase* record);
  static bool Listed(const Furniture& item);
  // A card object of the template under the content, not yet given an item.
  FurnitureItem* CreateItem();
  // A spare card (or a new one) for the item: the same icon size, active.
  FurnitureItem* TakeCard(const Furniture& item);
  void ReleaseCard(FurnitureItem& card);
  void OnDeleteItem(FurnitureItem* card);
  void HookScroll();
  // The window for the present scroll, view and grid, with the grid's columns and row pitch; every
  // entry (columns 0) when the content is no grid filled row by row from the top.
  CardsWindow CurrentWindow(int& columns, float& pitch) const;
  // Brings the made cards and headings to the window; `refill`: the entries are new, every card
  // made is given its item again.
  void Place(bool refill);

  std::vector<ListEntry> entries_;
  CardsWindow window_;
  std::vector<int> cardEntries_;  // the entry of each card in furnitureItems
  std::map<std::string, std::size_t> headingEntries_;
  std::vector<engine::Handle<FurnitureItem>> spareCards_;
  std::size_t givenItems_ = 0;  // items given to the list, listed or not
  engine::ui::RectOffset basePadding_;
  bool paddingRead_ = false;
  bool scrollHooked_ = false;
  bool placing_ = false;
  int placedColumns_ = 0;
  float placedPitch_ = 0;
};

}  // namespace DuduverudIzeriv

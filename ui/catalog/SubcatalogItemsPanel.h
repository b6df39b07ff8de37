#pragma once
// SubcatalogItemsPanel: the cards (FurnitureItem) of one subcatalog, the favourites, the saved
// wardrobes or kitchens, or search results, optionally under headings by category name
// (CatalogFurnituresGroupTitle). With a pooled view template a card is a placeholder in the
// layout that borrows a visual view (FurniturePoolItem) from a pool of 20 (grown on demand) only
// while it is inside the visible area, tested every 0.5 s. Back returns to the subcatalog list.
//
// FurnitureItem: one card: icon, name, size, price, view and delete buttons. A press makes it the
// current card of the furniture drag controller; a drag past the threshold carries it into the
// scene; a click places its item through the project front (ICatalogProjectFront).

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

class SubcatalogItemsPanel : public engine::Component {
 public:
  static constexpr const char* kOtherHeading = "Прочее";
  static constexpr std::size_t kPoolSize = 20;
  // Lists show only items whose model bundle is known (constructor items and primitives always).
  static inline bool checkBundles = false;

  engine::Handle<CatalogItemBase> title;
  engine::Handle<engine::SceneObject> furnitureItemTemplate;
  engine::Handle<CatalogFurnituresGroupTitle> groupTitleTemplate;
  engine::Handle<engine::ui::RectTransform> rootPanel;
  engine::Handle<engine::ui::RectTransform> furnitureContentPanel;
  bool createImmedialtelyIfOne = false;
  std::vector<engine::Handle<FurnitureItem>> furnitureItems;
  SubCatalog* subcatalog = nullptr;
  SubCatalog* currentModulesSystemSubcatalog = nullptr;
  engine::Handle<FurniturePoolItem> furniturePoolItem;
  std::unique_ptr<ViewPool> pool;
  SubCatalog* CurrentActiveCatalog = nullptr;
  std::map<std::string, engine::Handle<CatalogFurnituresGroupTitle>> groupsTitles;
  engine::Event<FurnitureItem*> onSelectItem;

  void SetPanel(SubCatalog* shown);
  void ShowSerachResults(const std::vector<Furniture*>* furnitures);
  void FillFurnitureItems(const std::vector<Furniture*>& furnitures);
  void AddItem(Furniture* fur);
  // A new card; `withPool`: it borrows its view at once when in view (after a layout pass).
  FurnitureItem* CreateItem(bool withPool = true);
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
  // The card showing that item, or null.
  FurnitureItem* FindCard(const Furniture* item) const;

 private:
  void SetTitleFor(CatalogBase* record);
  void ApplyActivity(FurnitureItem& card, Furniture& item) const;
};

}  // namespace DuduverudIzeriv

#pragma once
// The modules of one group of a composite item as a list of cards.
//
// ElementItemsPanel: the cards (FurnitureElementItem) of one group under a header, with an
// optional row of height toggles (HeightFilterPanel) that keeps only the modules made in the
// chosen height. Modules of the same name share one card (the later one shows); modules hidden or
// inactive in the catalog give none. A search matches names first, descriptions only when no name
// matches, and restores the header and active state saved when it began once the text is cleared.
// The header (a HeaderPanel over the cards' area): its click, Collapse and UnCollapse close or open
// the cards with its arrow turning.
//
// FurnitureElementItem: one module card: icon, name, size and price, or, for a module with size
// variants, a drop-down of its widths in millimetres. A click hands the module to the caller; a
// press and drag carries it into the scene through the module drag controller. With a pool the card
// is a placeholder that borrows its visuals (FurnitureElementPoolItem) only while it lies inside
// its visible area, tested every updateRate seconds.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/catalog/CatalogCard.h"
#include "ui/toolkit/IDragItem.h"
#include "ui/toolkit/ViewPool.h"
#include "ui/toolkit/layout/HeaderPanel.h"

namespace DuduverudIzeriv {

// A list that filters itself by a typed text.
class ISerachFurniturePanel {
 public:
  virtual ~ISerachFurniturePanel() = default;
  virtual void SearchFurniture(const std::string& name) = 0;
};

using OnSelectElement = std::function<void(FurnitureElement*)>;

// The widgets of a module card.
struct FurnitureElementParts : CatalogCardParts {
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Dropdown> sizeDropdown;

  void Remap(const engine::CloneMap& map);
};

// The pooled visuals of a module card.
class FurnitureElementPoolItem : public engine::Component, public FurnitureElementParts {
 protected:
  void OnCloned(const engine::CloneMap& map) override { Remap(map); }
};

class FurnitureElementItem : public engine::Component,
                             public FurnitureElementParts,
                             public IDragItem,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler,
                             public engine::ui::IPointerEnterHandler,
                             public engine::ui::IPointerExitHandler {
 public:
  float updateRate = 0.5f;
  float lastUpdate = -1e9f;
  OnSelectElement onSelect;
  FurnitureElement* furnitureElement = nullptr;  // owned by the catalog registry
  engine::Vector2 dragingPosition;
  engine::Handle<ItemSpriteLoader> spriteLoader;  // found among the card's children when not set
  engine::Handle<engine::ui::RectTransform> rootRect;
  float defaultTitleHeight = 0;
  ViewPool* pool = nullptr;  // the group panels' shared pool
  engine::Handle<FurnitureElementPoolItem> furnitureElementPoolItem;

  // IDragItem
  engine::Vector2 DragingPosition() const override { return dragingPosition; }
  void DragingPosition(engine::Vector2 position) override { dragingPosition = position; }
  void OnSelectItem() override;
  DraggedItem GetItemData() const override { return DraggedItem::Of<FurnitureElement>(furnitureElement); }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData&) override {}
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData&) override { ShowFullTitle(); }
  void OnPointerExit(engine::ui::PointerEventData&) override { HideFullTitle(); }

  virtual void SetElementItem(FurnitureElement* element, engine::ui::RectTransform* root, OnSelectElement callback);
  void InitItem();
  virtual void OnSelect();
  void SetVisible(bool visible);
  void ShowFullTitle();
  void HideFullTitle();

  std::string Name() const;
  std::string Description() const;
  std::string TitleText() const;
  std::string ElemetName() const;
  bool UseRawImage() const { return rawImage.Exists(); }
  FurnitureElement* GetFurnitureElement() const { return furnitureElement; }

  void SetPool(ViewPool* viewPool, engine::ui::RectTransform* area);
  void InitItemFromPool();
  void DeleteItemPool(bool resetParent = true);
  void CreatePoolItem();
  bool WithinRect() const;
  bool HasPoolView() const { return furnitureElementPoolItem.Exists(); }
  // The width entry `index` of the drop-down becomes the module's chosen width; outside: ignored.
  void SelectSizeFromDropdown(int index);
  // The labels of the width drop-down, as shown.
  const std::vector<std::string>& WidthOptions() const { return widthOptions_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void FillWidthDropdown();
  std::vector<std::string> widthOptions_;
};

class HeightFilterItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> heightText;
  float height = 0;  // millimetres
  std::function<void(float)> onSelect;

  void SetItem(float value, std::function<void(float)> callback);
  // The toggle's change: switched on, the height goes to onSelect.
  void SelectItem(bool isOn);
  engine::ui::Toggle* GetToggle() const { return GetComponent<engine::ui::Toggle>(); }

 protected:
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override { heightText = map.Remap(heightText); }
};

class HeightFilterPanel : public engine::Component {
 public:
  engine::Handle<HeightFilterItem> filterTemplate;
  engine::Handle<engine::ui::RectTransform> content;
  engine::Handle<engine::ui::ToggleGroup> group;  // taken from the panel's own object
  std::vector<engine::Handle<HeightFilterItem>> items;

  // With two heights or more: a toggle for 0, then one per height in the given order.
  void FillHeightFillter(const std::vector<float>& heights, std::function<void(float)> onSelectHeightFilter);
  void SelectHeightFilter(float height);
  std::function<void(float)> onSelectHeightFilter;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

enum class PanelState { None = 0, Collapsed = 1, Opened = 2 };

class ElementItemsPanel : public engine::Component, public ISerachFurniturePanel {
 public:
  engine::Handle<engine::ui::RectTransform> root;  // the cards' parent
  engine::Handle<FurnitureElementItem> elementItemTemplate;
  engine::Handle<HeaderPanel> headerPanel;  // the group header; hidden for an empty title
  engine::Handle<HeightFilterPanel> heightFilterPanel;
  std::vector<engine::Handle<FurnitureElementItem>> items;
  PanelState panelState = PanelState::None;
  bool wasActive = false;
  ViewPool* pool = nullptr;
  engine::Handle<engine::ui::RectTransform> ViewportRect;
  std::string GroupTitle;

  const std::vector<engine::Handle<FurnitureElementItem>>& Items() const { return items; }
  int ItemsCount() const { return static_cast<int>(items.size()); }

  void Show(const std::string& title, const std::vector<FurnitureElement*>& elements, const OnSelectElement& onSelect);
  void FillFurnitureItems(const std::vector<FurnitureElement*>& elements, const OnSelectElement& onSelect);
  void ClearItems();
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  void Collapse();
  void UnCollapse();
  bool IsCollapsed() const;
  void FilterHeight(float height);
  void SearchFurniture(const std::string& name) override;
  void SetVisibleItems(bool active);
  void CachePanelState();
  void ResetState();
  void SetPool(ViewPool* viewPool) { pool = viewPool; }
  bool HeightFilterShown() const;
  // Lays out the cards' grid with the column it stands in: now (when shown), or at the frame's end.
  void LayOutCards(bool now);

 protected:
  // The header's click collapses or opens the cards.
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv

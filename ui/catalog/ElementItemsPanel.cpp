/*
 * Builds, fills and filters the cards of one module list. ElementItemsPanel makes a card per
 * module from a template and passes it the module, the visible area and the click callback. A card
 * with its own widgets fills itself at once, while a pooled one waits until it lies in the area,
 * borrows a view and fills that through the same InitItem. Height filter and search both work by
 * switching the cards' objects on and off, which also sends borrowed views back to the pool
 * through OnDisable, and then ask for a new layout.
 */
#include "ui/catalog/ElementItemsPanel.h"

#include <algorithm>
#include <utility>

#include "core/base/MetricsUnits.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/TextCase.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/catalog/DragFurnitureItemController.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/DragItemController.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace DuduverudIzeriv {

namespace {

// Ignores case, so "DOOR" is found in "Left door"; an empty part matches any text.
bool Contains(const std::string& text, const std::string& part) {
  return engine::TextCase::ToLower(text).find(engine::TextCase::ToLower(part)) != std::string::npos;
}

}  // namespace

void FurnitureElementParts::Remap(const engine::CloneMap& map) {
  CatalogCardParts::Remap(map);
  title = map.Remap(title);
  sizeDropdown = map.Remap(sizeDropdown);
}

/* CARD */

void FurnitureElementItem::OnCreate() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener({this, &FurnitureElementItem::OnSelect});
}

void FurnitureElementItem::OnCloned(const engine::CloneMap& map) {
  Remap(map);
  spriteLoader = map.Remap(spriteLoader);
  rootRect = map.Remap(rootRect);
  furnitureElementPoolItem = map.Remap(furnitureElementPoolItem);
}

// Can be called again on a card already in use, replacing its module and callback. Both are stored
// before InitItem runs, because that reads the module from the field.
void FurnitureElementItem::SetElementItem(FurnitureElement* element, engine::ui::RectTransform* root,
                                          OnSelectElement callback) {
  if (!spriteLoader.Exists()) spriteLoader = GetSceneObject().GetComponentInChildren<ItemSpriteLoader>(true);
  onSelect = std::move(callback);
  furnitureElement = element;
  rootRect = root;
  // A card with its own widgets (no pooling) is filled at once.
  if (title.Exists() || rawImage.Exists()) InitItem();
}

// Fills whichever widgets the handles point to at the moment, the card's own or a borrowed view's,
// so it must run after those handles are set. Missing widgets are skipped one by one.
void FurnitureElementItem::InitItem() {
  FurnitureElement* element = furnitureElement;
  if (!element) return;
  if (ItemSpriteLoader* loader = spriteLoader.Get()) {
    loader->hideIconOutsideRect = true;
    loader->SetIconTextureSettings();
    // A pooled card gives the loader no area: it tests its own position before it borrows a view,
    // and InitItemFromPool then asks for the texture directly.
    engine::ui::RectTransform* area = pool ? nullptr : rootRect.Get();
    if (rawImage.Exists())
      loader->Init(area, element->GetIconPath(), rawImage.Get());
    else if (icon.Exists())
      loader->Init(area, element->GetIconPath(), icon.Get());
  } else {
    LoadResourceIcon(element->name);
  }
  if (title.Exists()) title->SetText(element->NameWithoutSubcatatlogName());
  ShowSizeAndPrice(element->SizeDescription(), element->GetPrice());
  if (sizeDropdown.Exists()) {
    if (element->size.HasVariants()) {
      FillWidthDropdown();
      // The drop-down takes the size and price's place.
      if (description.Exists()) description->SetEnabled(false);
      if (price.Exists()) price->SetEnabled(false);
      if (title.Exists()) title->SetEnabled(true);
    } else {
      sizeDropdown->GetSceneObject().SetActive(false);
    }
  }
  // Judged after the drop-down has had its chance to disable both labels; with neither label
  // active and enabled, the whole container goes.
  if (decriptionAndPriceContainer.Exists()) {
    const bool any = (description.Exists() && description->GetSceneObject().ActiveSelf() && description->IsEnabled()) ||
                     (price.Exists() && price->GetSceneObject().ActiveSelf() && price->IsEnabled());
    decriptionAndPriceContainer->SetActive(any);
  }
  if (titleContainer.Exists()) titleContainer->FitToContents();
}

void FurnitureElementItem::FillWidthDropdown() {
  engine::ui::Dropdown* dropdown = sizeDropdown.Get();
  if (!dropdown || !furnitureElement) return;
  dropdown->GetSceneObject().SetActive(true);
  dropdown->ClearOptions();
  // Kept in the same order as the drop-down's entries, since SelectSizeFromDropdown uses the
  // chosen index to look up the label here.
  widthOptions_.clear();
  for (float width : furnitureElement->size.GetWidthVariants(Units::Millimeter))
    widthOptions_.push_back(engine::NumberFormat::ToText(width));
  dropdown->AddOptions(widthOptions_);
  // The drop-down may have been filled before, by this card or by another that borrowed the same
  // view; without this, the older listeners would also react to a choice.
  dropdown->onValueChanged.RemoveAllListeners();
  const engine::Handle<FurnitureElementItem> self(this);
  dropdown->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->SelectSizeFromDropdown(index);
  });
}

// Turns the label back into a number, so the width is as precise as its text. A decimal comma
// becomes a point first: "600,5" is parsed as "600.5" and gives 600.5 mm. An index of -1 or one
// past the last label is ignored.
void FurnitureElementItem::SelectSizeFromDropdown(int index) {
  if (!furnitureElement || index < 0 || index >= static_cast<int>(widthOptions_.size())) return;
  std::string text = widthOptions_[static_cast<std::size_t>(index)];
  std::replace(text.begin(), text.end(), ',', '.');
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // strtof leaves end at the start when it can read no number; such a label changes nothing
  // instead of setting a width of 0.
  if (end == text.c_str()) return;
  furnitureElement->size.SetCurrentSelectedWidth(value, Units::Millimeter);
}

void FurnitureElementItem::OnSelect() {
  if (onSelect) onSelect(furnitureElement);
}

void FurnitureElementItem::OnSelectItem() {
  engine::Log::Info("OnSelectItem");
  OnSelect();
}

void FurnitureElementItem::SetVisible(bool visible) { GetSceneObject().SetActive(visible); }

void FurnitureElementItem::ShowFullTitle() { SetFullTitle(true, title.Get(), defaultTitleHeight); }

void FurnitureElementItem::HideFullTitle() { SetFullTitle(false, title.Get(), defaultTitleHeight); }

// Prefers the text on the label, while TitleText and ElemetName prefer the module itself and so
// still work on a pooled card that holds no view.
std::string FurnitureElementItem::Name() const {
  if (title.Exists()) return title->GetText();
  return furnitureElement ? furnitureElement->name : std::string();
}

std::string FurnitureElementItem::Description() const {
  // The module's own description: the card's description label shows its size.
  if (furnitureElement) return furnitureElement->description;
  return description.Exists() ? description->GetText() : std::string();
}

std::string FurnitureElementItem::TitleText() const {
  if (furnitureElement) return furnitureElement->NameWithoutSubcatatlogName();
  return title.Exists() ? title->GetText() : std::string();
}

std::string FurnitureElementItem::ElemetName() const {
  if (furnitureElement) return furnitureElement->name;
  return title.Exists() ? title->GetText() : std::string();
}

/* POOLED VISUALS */

void FurnitureElementItem::SetPool(ViewPool* viewPool, engine::ui::RectTransform* area) {
  // The module must already be set through SetElementItem, or no view is borrowed. The first
  // attempt is made right here, so a card inside the area need not wait for a later update to get
  // its visuals.
  pool = viewPool;
  rootRect = area;
  CreatePoolItem();
}

void FurnitureElementItem::CreatePoolItem() {
  if (rootRect.Exists() && WithinRect()) InitItemFromPool();
}

bool FurnitureElementItem::WithinRect() const { return CardWithinArea(*this, rootRect.Get()); }

void FurnitureElementItem::InitItemFromPool() {
  // A card that already holds a view must not borrow a second one, as the handle to the first
  // would be lost and that view would not go back.
  if (!pool || furnitureElementPoolItem.Exists() || !furnitureElement) return;
  FurnitureElementPoolItem* view = BorrowCardView<FurnitureElementPoolItem>(*pool, GetTransform());
  if (!view) return;
  furnitureElementPoolItem = view;
  // Copies the view's widget handles into the card, so InitItem, the hover title and the other
  // label code work on the borrowed widgets as if they were the card's own.
  static_cast<FurnitureElementParts&>(*this) = *view;
  spriteLoader = view->GetSceneObject().GetComponentInChildren<ItemSpriteLoader>(true);
  InitItem();
  if (ItemSpriteLoader* loader = spriteLoader.Get()) loader->LoadTexture();
}

// Does nothing without a view, so repeated calls are harmless. With resetParent the view goes back
// through Return, otherwise through Release; a view the pool does not own is merely let go by the
// card.
void FurnitureElementItem::DeleteItemPool(bool resetParent) {
  FurnitureElementPoolItem* view = furnitureElementPoolItem.Get();
  if (!view) return;
  // Done while the loader handle is still set and before the view can pass to another card.
  if (ItemSpriteLoader* loader = spriteLoader.Get()) loader->ResetTexture();
  if (pool && pool->Owns(&view->GetSceneObject())) {
    if (resetParent)
      pool->Return(&view->GetSceneObject());
    else
      pool->Release(&view->GetSceneObject());
  }
  furnitureElementPoolItem.Reset();
  // Emptying the handles keeps this card from writing into widgets that another card may borrow
  // next.
  static_cast<FurnitureElementParts&>(*this) = FurnitureElementParts{};
  spriteLoader.Reset();
}

void FurnitureElementItem::OnUpdate() { UpdatePooledCard(*this); }

void FurnitureElementItem::OnDisable() {
  // Has to come first: it needs the title handle, which DeleteItemPool empties.
  HideFullTitle();
  // Hidden by a filter or a search: its visuals go back without moving.
  DeleteItemPool(false);
}

void FurnitureElementItem::OnDestroy() {
  // The drag controllers were handed this card as a raw pointer, so they have to drop it before
  // the object is gone.
  DragItemController::Forget(this);
  ReturnCardViews(pool, furnitureElementPoolItem.Get(), GetSceneObject());
  furnitureElementPoolItem.Reset();
}

void FurnitureElementItem::OnPointerDown(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  if (DragElementItemController* drag = DragElementItemController::inst()) drag->SetCurrentItem(this);
}

// The press has already made the card current; doing it again hands over the pointer position at
// the start of the drag.
void FurnitureElementItem::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  if (DragElementItemController* drag = DragElementItemController::inst()) drag->SetCurrentItem(this);
}

void FurnitureElementItem::OnEndDrag(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  // The instance serves just as a test that the scene has a module drag component; the drag itself
  // is ended on the shared controller.
  if (DragElementItemController::inst()) DragItemController::Elements().EndDragCurrentItem();
}

/* HEIGHT FILTER */

void HeightFilterItem::OnCreate() {
  if (auto* toggle = GetComponent<engine::ui::Toggle>())
    toggle->onValueChanged.AddListener({this, &HeightFilterItem::SelectItem});
}

void HeightFilterItem::SetItem(float value, std::function<void(float)> callback) {
  height = value;
  onSelect = std::move(callback);
  if (heightText.Exists()) heightText->SetText(engine::NumberFormat::ToText(value));
}

// Being switched off is a change too; without the isOn test, moving from one toggle to another
// could report two heights.
void HeightFilterItem::SelectItem(bool isOn) {
  if (isOn && onSelect) onSelect(height);
}

void HeightFilterPanel::OnCloned(const engine::CloneMap& map) {
  filterTemplate = map.Remap(filterTemplate);
  content = map.Remap(content);
  group = map.Remap(group);
  for (auto& item : items) item = map.Remap(item);
}

// Rebuilds the row from scratch. With fewer than two heights it returns before touching anything,
// so old toggles and the old callback stay, and hiding the panel is up to the caller.
void HeightFilterPanel::FillHeightFillter(const std::vector<float>& heights, std::function<void(float)> callback) {
  if (heights.size() < 2) return;
  GetSceneObject().SetActive(true);
  group = GetComponent<engine::ui::ToggleGroup>();
  onSelectHeightFilter = std::move(callback);
  for (auto& item : items)
    if (HeightFilterItem* i = item.Get()) engine::Object::DestroyImmediate(&i->GetSceneObject());
  items.clear();
  if (!filterTemplate.Exists()) return;
  engine::Transform* parent = content.Exists() ? &content->GetTransform() : &GetTransform();
  // The leading 0 adds one toggle: heights 720 and 900 give three, for 0, 720 and 900.
  std::vector<float> all{0.0f};
  all.insert(all.end(), heights.begin(), heights.end());
  const engine::Handle<HeightFilterPanel> self(this);
  for (float h : all) {
    engine::SceneObject* o = engine::SceneObject::Instantiate(filterTemplate->GetSceneObject(), parent);
    o->SetActive(true);
    auto* item = o->GetComponent<HeightFilterItem>();
    if (!item) continue;
    item->SetItem(h, [self](float value) {
      if (self.Exists()) self->SelectHeightFilter(value);
    });
    items.emplace_back(item);
    if (engine::ui::Toggle* toggle = item->GetToggle(); toggle && group.Exists()) toggle->SetGroup(group.Get());
  }
}

void HeightFilterPanel::SelectHeightFilter(float height) {
  if (onSelectHeightFilter) onSelectHeightFilter(height);
}

/* PANEL */

void ElementItemsPanel::OnCloned(const engine::CloneMap& map) {
  root = map.Remap(root);
  elementItemTemplate = map.Remap(elementItemTemplate);
  headerPanel = map.Remap(headerPanel);
  heightFilterPanel = map.Remap(heightFilterPanel);
  ViewportRect = map.Remap(ViewportRect);
  // The copied handles refer to the source panel's cards; if they were kept, ClearItems on the
  // clone would destroy the source's cards.
  items.clear();
}

void ElementItemsPanel::OnStart() {
  if (!headerPanel.Exists()) return;
  if (auto* button = headerPanel->GetComponent<engine::ui::Button>()) {
    const engine::Handle<HeaderPanel> header = headerPanel;
    button->onClick.AddListener([header] {
      if (header.Exists()) header->ShowHide();
    });
  }
}

void ElementItemsPanel::Show(const std::string& title, const std::vector<FurnitureElement*>& elements,
                             const OnSelectElement& onSelect) {
  if (HeaderPanel* header = headerPanel.Get()) {
    header->SetTitle(title);  // an empty title hides it
    // An earlier empty title may have hidden the header, so a real title switches it back on.
    if (!title.empty()) header->GetSceneObject().SetActive(true);
  }
  FillFurnitureItems(elements, onSelect);
}

// Destroys at once and not at the end of the frame, so the old cards are out of the grid before
// new ones are added and laid out.
void ElementItemsPanel::ClearItems() {
  for (auto& item : items)
    if (FurnitureElementItem* card = item.Get()) engine::Object::DestroyImmediate(&card->GetSceneObject());
  items.clear();
}

void ElementItemsPanel::FillFurnitureItems(const std::vector<FurnitureElement*>& elements,
                                           const OnSelectElement& onSelect) {
  ClearItems();
  engine::ui::RectTransform* parent = root.Get();
  engine::ui::RectTransform* area = ViewportRect.Exists() ? ViewportRect.Get() : parent;
  for (FurnitureElement* element : elements) {
    if (!element || !element->VisibleAndActive()) continue;
    FurnitureElementItem* card = nullptr;
    for (auto& item : items)
      if (FurnitureElementItem* c = item.Get(); c && c->TitleText() == element->name) card = c;
    if (!card) {
      if (!elementItemTemplate.Exists() || !parent) continue;
      engine::SceneObject* o = engine::SceneObject::Instantiate(elementItemTemplate->GetSceneObject(), &parent->GetTransform());
      o->SetActive(true);
      o->GetTransform().SetLocalScale(engine::Vector3::One());
      card = o->GetComponent<FurnitureElementItem>();
      if (!card) continue;
      items.emplace_back(card);
    }
    card->SetElementItem(element, area, onSelect);
    if (pool) {
      // SetPool tests straight away whether the card lies in the area, and a new card has no
      // proper place until the grid is laid out. parent cannot be null here: the list was emptied
      // above, and without a parent no card is made.
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
      card->SetPool(pool, area);
    }
  }
  // Puts the grid back to vertical position 0, so a list that was scrolled does not open part-way
  // down; the horizontal position is kept.
  if (parent) parent->SetAnchoredPosition({parent->GetAnchoredPosition().x, 0});
  if (HeightFilterPanel* filter = heightFilterPanel.Get()) {
    std::vector<float> heights;
    for (FurnitureElement* element : elements) {
      if (!element) continue;
      for (float h : element->size.GetHeightVariants(Units::Millimeter))
        if (std::find(heights.begin(), heights.end(), h) == heights.end()) heights.push_back(h);
    }
    // Duplicates were dropped above: 720, 900, 720 leave two heights and show the row, while 720,
    // 720 leave one, offer no choice and hide it.
    if (heights.size() >= 2) {
      const engine::Handle<ElementItemsPanel> self(this);
      filter->FillHeightFillter(heights, [self](float h) {
        if (self.Exists()) self->FilterHeight(h);
      });
      filter->GetSceneObject().SetActive(true);
    } else {
      filter->GetSceneObject().SetActive(false);
    }
  }
  Show();
  // A list of its own is laid out at once, so its cards stand in their cells as soon as they are
  // shown (a click or a drag finds each where it is drawn); the group panels lay out their whole
  // column once all their lists are filled.
  if (!pool) LayOutCards(true);
}

void ElementItemsPanel::LayOutCards(bool now) {
  engine::ui::RectTransform* grid = root.Get();
  if (!grid) return;
  if (!now || !grid->GetSceneObject().ActiveInHierarchy()) {
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*grid);  // at the end of the frame, or when shown
    return;
  }
  // From the outermost group the grid stands in: the grid's new height moves what follows it.
  engine::ui::RectTransform* top = grid;
  // The climb ends at the first ancestor without a LayoutGroup, so a grid standing directly in a
  // plain rectangle is rebuilt alone.
  for (engine::ui::RectTransform* p = top->GetParentRectTransform(); p && p->GetComponent<engine::ui::LayoutGroup>();
       p = p->GetParentRectTransform())
    top = p;
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*top);
}

bool ElementItemsPanel::HeightFilterShown() const {
  return heightFilterPanel.Exists() && heightFilterPanel->GetSceneObject().ActiveSelf();
}

void ElementItemsPanel::Collapse() {
  if (HeaderPanel* header = headerPanel.Get()) header->Hide();
}

void ElementItemsPanel::UnCollapse() {
  if (HeaderPanel* header = headerPanel.Get()) header->Show();
}

// A panel without a header counts as open, since nothing could collapse it.
bool ElementItemsPanel::IsCollapsed() const { return headerPanel.Exists() && !headerPanel->IsShowen(); }

// Sets the visibility of each card that has a module, whatever a search left behind;
// SearchFurniture does the same in turn, so the two do not combine and the later one decides what
// is shown.
void ElementItemsPanel::FilterHeight(float height) {
  for (auto& item : items) {
    FurnitureElementItem* card = item.Get();
    if (!card || !card->furnitureElement) continue;
    card->SetVisible(card->furnitureElement->size.ApplyFilterHeight(height, Units::Millimeter));
  }
  LayOutCards(false);  // the cards left close up
}

void ElementItemsPanel::SetVisibleItems(bool active) {
  for (auto& item : items)
    if (FurnitureElementItem* card = item.Get()) card->SetVisible(active);
}

// Saves just once per search: typing "do" and then "door" calls this twice, and the second call
// must not overwrite the saved state with the one the search itself produced.
void ElementItemsPanel::CachePanelState() {
  if (panelState != PanelState::None) return;
  wasActive = GetSceneObject().ActiveSelf();
  panelState = IsCollapsed() ? PanelState::Collapsed : PanelState::Opened;
}

void ElementItemsPanel::ResetState() {
  if (panelState == PanelState::Collapsed)
    Collapse();
  else
    UnCollapse();
  GetSceneObject().SetActive(wasActive);
  // Back to None, so that the next search saves a fresh state.
  panelState = PanelState::None;
}

// Starts each time from all cards hidden, then shows the hits, so a longer or shorter text needs
// no memory of the previous one. An empty text restores the panel, shows all cards and stops
// there.
void ElementItemsPanel::SearchFurniture(const std::string& name) {
  if (items.empty()) return;
  if (!name.empty())
    CachePanelState();
  else
    ResetState();
  SetVisibleItems(name.empty());
  // This merely marks the grid, so the layout is worked out after the hits below have been
  // switched on.
  LayOutCards(false);  // the cards found close up
  if (name.empty()) return;
  std::vector<FurnitureElementItem*> hits;
  for (auto& item : items)
    if (FurnitureElementItem* card = item.Get(); card && Contains(card->ElemetName(), name)) hits.push_back(card);
  // For "door", a card named "Door 600" hides one named "Shelf" even if the shelf's description
  // mentions a door; descriptions count once no name matches.
  if (hits.empty())
    for (auto& item : items)
      if (FurnitureElementItem* card = item.Get(); card && Contains(card->Description(), name)) hits.push_back(card);
  for (FurnitureElementItem* card : hits) card->SetVisible(true);
  // Hits would stay unseen in an inactive or collapsed panel, so it is opened; the state saved
  // above undoes this when the text is cleared.
  if (!hits.empty()) {
    GetSceneObject().SetActive(true);
    UnCollapse();
  }
}

}  // namespace DuduverudIzeriv

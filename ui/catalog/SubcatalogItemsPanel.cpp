/*
 * Lists the items of a sub-catalog or a search as cards in a scrolled grid, with cards made only
 * for the rows near the view. FillFurnitureItems turns the items into entries_, a flat list of
 * items and headings; Place then picks the window of entries, matches cards to it and pads the
 * grid for the rows left out. A scroll leads to UpdateWindow through the listener set in
 * HookScroll. The cards in turn borrow their visible parts from a shared ViewPool. cardEntries_
 * runs parallel to furnitureItems, holding each card's index in entries_, so the two must change
 * together.
 */
#include "ui/catalog/SubcatalogItemsPanel.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "catalog/model/CatalogSortManager.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/room/GroupObjectsManager.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/DragFurnitureItemController.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/ICatalogProjectFront.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/DragItemController.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace DuduverudIzeriv {

namespace {

void SetActive(engine::SceneObject* o, bool active) {
  if (o) o->SetActive(active);
}

ICatalogProjectFront* Front() { return Provider<ICatalogProjectFront>::Get(); }

}  // namespace

// A copied card needs handles to its own children; unmapped ones would still point at the parts of
// the object it was copied from.
void FurnitureCardParts::Remap(const engine::CloneMap& map) {
  CatalogCardParts::Remap(map);
  background = map.Remap(background);
  furnitureName = map.Remap(furnitureName);
  viewButton = map.Remap(viewButton);
  deleteButton = map.Remap(deleteButton);
  complexIcon = map.Remap(complexIcon);
  complexBack = map.Remap(complexBack);
  complexAnchor = map.Remap(complexAnchor);
}

void CatalogFurnituresGroupTitle::SetTitle(const std::string& text) {
  if (title.Exists()) title->SetText(text);
}

/* CARD */

void FurnitureItem::OnCreate() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener({this, &FurnitureItem::Select});
}

void FurnitureItem::OnCloned(const engine::CloneMap& map) {
  Remap(map);
  spriteLoader = map.Remap(spriteLoader);
  root = map.Remap(root);
  iconsDefaultRect = map.Remap(iconsDefaultRect);
  furniturePoolItem = map.Remap(furniturePoolItem);
}

void FurnitureItem::Init(Furniture* item, engine::ui::RectTransform* visibleArea) {
  furniture = item;
  root = visibleArea;
  InitItem();
}

// Runs from Init and again from InitItemFromPool, when the parts have been replaced by those of a
// borrowed view. Each step therefore has to cope with missing parts and undo what an earlier item
// left on them.
void FurnitureItem::InitItem() {
  if (disableComplexBack) DisableComplexBack();
  // Parts used before may still be grey from a group object without a picture, see below.
  SetColor(engine::Color::White());
  SetActive(complexBack.Get(), false);
  if (!furniture) return;
  if (furnitureName.Exists()) furnitureName->SetText(furniture->name);
  if (!spriteLoader.Exists()) spriteLoader = GetSceneObject().GetComponentInChildren<ItemSpriteLoader>(true);

  // An item loaded from JSON takes its picture from the saver of its type, by name, and bypasses
  // the sprite loader. When the saver has no texture, the present picture stays.
  if (furniture->loadFromJson) {
    PlayersPrefsJSONSaver* saver = JsonSaverManager::GetJsonSaver(furniture->type);
    engine::Texture2D* texture = saver ? saver->LoadTextureOrGetFromCache(furniture->name) : nullptr;
    if (texture) {
      const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
      if (rawImage.Exists())
        rawImage->SetTexture(texture, size);
      else if (icon.Exists())
        icon->SetSprite(engine::ui::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y)));
    }
  } else if (ItemSpriteLoader* loader = spriteLoader.Get()) {
    std::string path = furniture->GetIconPath();
    // For a group object iconFolder itself serves as the path. An empty one gives the general
    // groups picture, tinted grey.
    if (furniture->type == FurnitureType::GroupObject) {
      path = furniture->iconFolder;
      if (path.empty()) {
        SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
        path = "Icons/CatalogsIcons/Группы_icon.png";
      }
    }
    loader->SetIconTextureSettings();
    // The area is passed on only for a card with neither a pool nor a borrowed view. With a null
    // area the loader counts the icon as always in view, which suits a pooled card, since it makes
    // its own test in WithinRect.
    engine::ui::RectTransform* area = HasPoolView() || !pool ? (HasPoolView() ? nullptr : root.Get()) : nullptr;
    if (rawImage.Exists())
      loader->Init(area, path, rawImage.Get());
    else if (icon.Exists())
      loader->Init(area, path, icon.Get());
  } else {
    LoadResourceIcon(furniture->name);
  }

  if (engine::SceneObject* del = deleteButton.Get()) {
    del->SetActive(furniture->loadFromJson || furniture->type == FurnitureType::GroupObject);
    if (auto* button = del->GetComponent<engine::ui::Button>()) {
      // The button may belong to a pooled view and still carry the listener of the card that had
      // it before, so a click would otherwise reach that card too.
      button->onClick.RemoveAllListeners();
      const engine::Handle<FurnitureItem> self(this);
      button->onClick.AddListener([self] {
        if (self.Exists()) self->DeleteItem();
      });
    }
  }
  ShowSizeAndPrice(furniture->SizeDescription(), furniture->GetPrice());
  if (complexIcon.Exists() && !furniture->bigSizeIcon) {
    // A group object never gets the complex mark, even if it counts as complex.
    const bool complex = furniture->IsComplex() && furniture->type != FurnitureType::GroupObject;
    complexIcon->SetEnabled(complex);
    if (complex && complexBack.Exists() && complexAnchor.Exists()) {
      complexBack->SetActive(true);
      // The icon moves under complexAnchor and takes its position and size. SetIconDefaultParent
      // brings it back when the view is borrowed again.
      for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(rawImage.Get()), static_cast<engine::ui::Graphic*>(icon.Get())}) {
        if (!g) continue;
        auto* rect = engine::ui::RectTransform::Of(g->GetSceneObject());
        rect->GetTransform().SetParent(&complexAnchor->GetTransform(), false);
        rect->SetAnchoredPosition(complexAnchor->GetAnchoredPosition());
        rect->SetSizeDelta(complexAnchor->GetSizeDelta());
      }
    }
  }
  // The card's own flag makes the enlargement happen once. InitItem runs repeatedly on a card, and
  // a width of 100 would otherwise go to 200 and then 400.
  if (furniture->bigSizeIcon && !bigSizeIcon) {
    bigSizeIcon = true;
    InitBigSizeIcon();
    SetViewButton(false);
  }
  // The parts may be a pooled view's, borrowed after the panel set the button.
  ApplyViewButton();
  UpdateTitleContainer();
}

// Takes over the other card's item and the picture it shows at this moment, without a request to a
// loader. If the other card has no picture yet, this one keeps its own.
void FurnitureItem::InitFromFurnitureItem(const FurnitureItem& other) {
  if (!icon.Exists()) icon = GetComponent<engine::ui::Image>();
  showInformationFormPanel = false;
  furniture = other.furniture;
  if (other.icon.Exists() && other.icon->GetSprite()) {
    if (icon.Exists()) icon->SetSprite(other.icon->GetSprite());
  } else if (UseRawImage() && other.rawImage.Exists()) {
    rawImage->SetTexture(other.rawImage->GetTexture(), other.rawImage->GetTextureSize());
  }
}

void FurnitureItem::Select() {
  // Listeners are told before the item is tested, so they are also called for a card without an
  // item.
  onSelectItem.Invoke(this);
  if (!furniture) return;
  // A card that asks for it opens the big information form instead; without one, or in the
  // single-furniture view, the item is placed.
  const bool bigForm = showInformationFormPanel || furniture->canEditablePrice;
  // A complex item skips the form and is placed directly. If no form manager exists or it answers
  // false, control falls through to the placing below.
  if (bigForm && !furniture->IsComplex())
    if (FurnitureInformationFormManager* forms = FurnitureInformationFormManager::inst();
        forms && forms->ShowBigFurnitureInformationForm(*this))
      return;
  if (ICatalogProjectFront* front = Front()) front->SelectFurniture(furniture);
}

void FurnitureItem::ShowFurniture() {
  if (ICatalogProjectFront* front = Front(); front && furniture) front->ShowFurniture(furniture);
}

void FurnitureItem::SelectAndDrag() {
  if (ICatalogProjectFront* front = Front(); front && furniture) front->SelectFurnitureAndDrag(furniture);
}

void FurnitureItem::SelectAndSet() {
  if (ICatalogProjectFront* front = Front(); front && furniture) front->SelectFurniture(furniture);
}

void FurnitureItem::DeleteItem() {
  if (!furniture) return;
  // Only group objects and items loaded from JSON can be deleted.
  if (furniture->type != FurnitureType::GroupObject && !furniture->loadFromJson) return;
  // The dialog can outlast the card, so its answer goes through a handle and does nothing once the
  // card is gone.
  const engine::Handle<FurnitureItem> self(this);
  engine::ui::DialogManager::ShowAlert("Удалить «" + furniture->name + "»?", "Удалить",
                                       [self] {
                                         if (self.Exists()) self->ConfirmDelete();
                                       },
                                       "Удаление", "", "Отмена");
}

void FurnitureItem::ConfirmDelete() {
  if (!furniture) return;
  // The group test comes first, so a group object is deleted by id even if it is also marked
  // loadFromJson; other JSON items are deleted by name.
  if (furniture->type == FurnitureType::GroupObject) {
    if (GroupObjectsManager* groups = GroupObjectsManager::Instance()) groups->DeleteGroup(furniture->id);
  } else if (furniture->loadFromJson) {
    if (PlayersPrefsJSONSaver* saver = JsonSaverManager::GetJsonSaver(furniture->type)) saver->DeleteData(furniture->name);
  } else {
    return;
  }
  // The event goes out while the card and its item still exist, because the panel's OnDeleteItem
  // has to find the card in its lists and return its view to the pool.
  onDeleteItem.Invoke(this);
  furniture = nullptr;
  engine::Object::Destroy(&GetSceneObject());
}

void FurnitureItem::SetViewButton(bool enableView) {
  // The wish is stored even when the button is missing, so that ApplyViewButton can apply it to a
  // view borrowed later.
  viewEnabled_ = enableView;
  if (!complexIcon.Exists() || !viewButton.Exists()) return;
  viewButton->SetActive(enableView && !complexIcon->IsEnabled() && !bigSizeIcon);
}

void FurnitureItem::ApplyViewButton() {
  engine::SceneObject* view = viewButton.Get();
  if (!view) return;
  if (auto* button = view->GetComponent<engine::ui::Button>()) {
    // As with the delete button, a pooled view may still hold another card's listener.
    button->onClick.RemoveAllListeners();
    const engine::Handle<FurnitureItem> self(this);
    button->onClick.AddListener([self] {
      if (self.Exists()) self->ShowFurniture();
    });
  }
  SetViewButton(viewEnabled_);
}

void FurnitureItem::SetColor(const engine::Color& color) {
  if (rawImage.Exists()) rawImage->SetColor(color);
  if (icon.Exists()) icon->SetColor(color);
}

// Clears the back's sprite and then drops the handle, so the complex branch of InitItem finds no
// back and leaves the icon where it is.
void FurnitureItem::DisableComplexBack() {
  if (complexBack.Exists())
    if (auto* image = complexBack->GetComponent<engine::ui::Image>()) image->SetSprite(nullptr);
  complexBack.Reset();
}

void FurnitureItem::InitBigSizeIcon() {
  auto* layout = GetComponent<engine::ui::LayoutElement>();
  if (!layout) return;
  // Both widths become twice the old minimum and both heights 1.4 times the old one: 120 by 100
  // becomes 240 by 140. A minimum height of 1 or less counts as not set, and the height of the
  // rectangle is taken instead.
  layout->preferredWidth = layout->minWidth = layout->minWidth * 2;
  float height = layout->minHeight;
  if (height <= 1) height = engine::ui::RectTransform::Of(GetSceneObject())->GetRect().height;
  layout->preferredHeight = layout->minHeight = height * 1.4f;
}

void FurnitureItem::UpdateTitleContainer() {
  if (decriptionAndPriceContainer.Exists()) {
    const bool any = (description.Exists() && description->GetSceneObject().ActiveSelf()) ||
                     (price.Exists() && price->GetSceneObject().ActiveSelf());
    decriptionAndPriceContainer->SetActive(any);
  }
  // The fit comes after the switch above, so it works with the container's final state.
  if (titleContainer.Exists()) titleContainer->FitToContents();
}

void FurnitureItem::ShowFullTitle() { SetFullTitle(true, furnitureName.Get(), defaultTitleHeight); }

void FurnitureItem::HideFullTitle() { SetFullTitle(false, furnitureName.Get(), defaultTitleHeight); }

// The pool stays the panel's property; the card holds a plain pointer and must not use it after
// the panel has dropped the pool. A card outside the area only remembers it for now.
void FurnitureItem::SetPool(ViewPool* viewPool, engine::ui::RectTransform* rootRect) {
  pool = viewPool;
  root = rootRect;
  if (WithinRect()) InitItemFromPool();
}

bool FurnitureItem::WithinRect() const { return CardWithinArea(*this, root.Get()); }

void FurnitureItem::UsePartsOf(const FurnitureCardParts& parts) {
  // The cast limits the assignment to the card's visible parts; its item, pool, area and flags
  // stay. Passing an empty FurnitureCardParts clears all the parts.
  static_cast<FurnitureCardParts&>(*this) = parts;
}

void FurnitureItem::InitItemFromPool() {
  // A card holds at most one view; a second borrow would lose track of the first.
  if (!pool || furniturePoolItem.Exists()) return;
  FurniturePoolItem* view = BorrowCardView<FurniturePoolItem>(*pool, GetTransform());
  if (!view) return;
  furniturePoolItem = view;
  // The order counts from here on: the parts come first, then the icon's parent, then the loader.
  // InitItem writes into all three and looks for a loader itself only when none is set.
  UsePartsOf(*view);
  iconsDefaultRect = &view->GetTransform();
  // The last card to use this view may have left its icon under complexAnchor.
  SetIconDefaultParent();
  spriteLoader = view->GetSceneObject().GetComponentInChildren<ItemSpriteLoader>(true);
  InitItem();
  if (ItemSpriteLoader* loader = spriteLoader.Get()) loader->LoadTexture();
  // The background now belongs to the borrowed view, so the card's button has to be pointed at it
  // after each borrow.
  if (auto* button = GetComponent<engine::ui::Button>(); button && background.Exists()) button->targetGraphic = background.Get();
}

void FurnitureItem::SetIconDefaultParent() {
  engine::Transform* parent = iconsDefaultRect.Get();
  if (!parent) return;
  for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(rawImage.Get()), static_cast<engine::ui::Graphic*>(icon.Get())}) {
    if (!g) continue;
    auto* rect = engine::ui::RectTransform::Of(g->GetSceneObject());
    // An icon that is itself the parent object can't be placed under itself.
    if (&rect->GetTransform() == parent) continue;
    rect->GetTransform().SetParent(parent, false);
    rect->SetAnchoredPosition({0, 0});
    if (complexBack.Exists()) rect->GetTransform().SetSiblingIndex(complexBack->GetTransform().GetSiblingIndex() + 1);
  }
}

void FurnitureItem::DeleteItemPool(bool resetParent) {
  (void)resetParent;
  FurniturePoolItem* view = furniturePoolItem.Get();
  if (!view) return;
  // The loader is part of the view, so it has to forget its texture before the view goes back and
  // another card can borrow it.
  if (ItemSpriteLoader* loader = spriteLoader.Get()) loader->ResetTexture();
  if (pool) pool->Return(&view->GetSceneObject());
  furniturePoolItem.Reset();
  // Handles left in place would let this card write into a view that another card has borrowed by
  // then.
  UsePartsOf(FurnitureCardParts{});
  spriteLoader.Reset();
}

void FurnitureItem::OnUpdate() { UpdatePooledCard(*this); }

void FurnitureItem::OnDestroy() {
  // The drag controller must not keep pointing at a card that is being destroyed.
  DragItemController::Forget(this);
  ReturnCardViews(pool, furniturePoolItem.Get(), GetSceneObject());
  furniturePoolItem.Reset();
}

void FurnitureItem::OnPointerDown(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  // The press already makes this the current drag item, before any movement. Place looks for the
  // current item among its cards and keeps that card's row.
  if (DragFurnitureItemController* drag = DragFurnitureItemController::inst()) drag->SetCurrentItem(this);
}

void FurnitureItem::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  engine::Log::Info("OnBeginDrag " + std::to_string(data.pressPosition.x) + "," + std::to_string(data.pressPosition.y) +
                    " -> " + std::to_string(data.position.x) + "," + std::to_string(data.position.y));
  if (DragFurnitureItemController* drag = DragFurnitureItemController::inst()) drag->SetCurrentItem(this);
}

void FurnitureItem::OnEndDrag(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  if (DragFurnitureItemController::inst()) DragItemController::Furniture().EndDragCurrentItem();
}

/* PANEL */

CardsWindow CardsWindow::Of(std::size_t entries, int columns, float top, float rowPitch, float scroll, float viewHeight,
                            int marginRows) {
  // The result is a half-open range of entries. With 100 entries in 4 columns, pitch 50, top 0,
  // scroll 500, height 200 and a margin of 1, the view touches rows 10 to 14, the window takes
  // rows 9 to 15, and the result is 36 to 64.
  if (entries == 0) return {};
  // Without usable grid measures no row can be left out, so the window is the whole list.
  if (columns <= 0 || rowPitch <= 0) return {0, entries};
  const std::size_t cols = static_cast<std::size_t>(columns);
  // Rounded up, so a part-filled last row counts: 10 entries in 4 columns make 3 rows.
  const std::ptrdiff_t rows = static_cast<std::ptrdiff_t>((entries + cols - 1) / cols);
  // The rows the view touches: from the one under its top edge to the one under its bottom edge.
  const float from = std::max(0.0f, scroll - top);
  const float to = std::max(from, scroll - top + std::max(0.0f, viewHeight));
  const auto firstSeen = static_cast<std::ptrdiff_t>(std::floor(from / rowPitch));
  const auto lastSeen = static_cast<std::ptrdiff_t>(std::floor(to / rowPitch));
  const std::ptrdiff_t firstRow = std::clamp<std::ptrdiff_t>(firstSeen - marginRows, 0, rows);
  const std::ptrdiff_t endRow = std::clamp<std::ptrdiff_t>(lastSeen + 1 + marginRows, firstRow, rows);
  // The end is capped because the last row may be part-filled: 3 rows of 4 would end at 12, but 10
  // entries end at 10.
  return {static_cast<std::size_t>(firstRow) * cols, std::min(entries, static_cast<std::size_t>(endRow) * cols)};
}

void SubcatalogItemsPanel::InitPool() {
  // The pool is made once and then kept; ClearItems destroys cards but leaves the pool for the
  // next list.
  if (pool || !furniturePoolItem.Exists()) return;
  pool = std::make_unique<ViewPool>(furniturePoolItem->GetSceneObject(), &GetTransform(), kPoolSize);
}

void SubcatalogItemsPanel::SetTitleFor(CatalogBase* record) {
  CatalogItemBase* t = title.Get();
  if (!t || !record) return;
  t->SetView(record);
  const engine::Handle<SubcatalogItemsPanel> self(this);
  t->onBack = [self] {
    if (self.Exists()) self->Back();
  };
}

void SubcatalogItemsPanel::SetPanel(SubCatalog* shown) {
  InitPool();
  // When the same sub-catalog is set again its cards are kept, and the refill in Place matches
  // them to their items.
  if (shown != subcatalog) ClearItems();
  subcatalog = shown;
  SetTitleFor(shown);
  if (shown) {
    std::vector<Furniture*> items;
    // These are addresses inside the sub-catalog's own container, so its elements must stay where
    // they are while entries or cards point to them.
    for (Furniture& f : shown->furnitures) items.push_back(&f);
    for (Furniture* f : shown->linkedFurnitures) items.push_back(f);
    FillFurnitureItems(CatalogSortManager::SortFurnitures(std::move(items)));
  }
  SetActive(furnitureContentPanel.Exists() ? &furnitureContentPanel->GetSceneObject() : nullptr, true);
  CurrentActiveCatalog = shown;
}

void SubcatalogItemsPanel::ShowSerachResults(const std::vector<Furniture*>* furnitures) {
  // With no sub-catalog set, Back and UpdateTitle have no effect while search results are shown,
  // and the new cards get no view mode.
  subcatalog = nullptr;
  ClearItems();
  engine::SceneObject* content = furnitureContentPanel.Exists() ? &furnitureContentPanel->GetSceneObject() : nullptr;
  // Null and empty differ: null hides the content, while an empty list leaves it active with no
  // cards.
  if (!furnitures) {
    ClearGroups();
    SetActive(content, false);
    return;
  }
  InitPool();
  SetActive(content, true);
  FillFurnitureItems(*furnitures);
}

// Searches only the cards made for the present window. An item scrolled out of it gives null even
// though it is in the list; ShowCard scrolls to it first.
FurnitureItem* SubcatalogItemsPanel::FindCard(const Furniture* item) const {
  for (const auto& h : furnitureItems)
    if (FurnitureItem* card = h.Get(); card && card->furniture == item) return card;
  return nullptr;
}

// Reads the entries rather than the cards, so items outside the window are included; headings are
// skipped.
std::vector<Furniture*> SubcatalogItemsPanel::Items() const {
  std::vector<Furniture*> out;
  out.reserve(entries_.size());
  for (const ListEntry& e : entries_)
    if (e.item) out.push_back(e.item);
  return out;
}

bool SubcatalogItemsPanel::Listed(const Furniture& item) { return item.VisibleAndActive() && HasFurnitureBundle(item); }

void SubcatalogItemsPanel::FillFurnitureItems(const std::vector<Furniture*>& furnitures) {
  ClearGroups();
  HookScroll();
  // The scroll returns to the top before Place runs, because the window is computed from this
  // position.
  if (furnitureContentPanel.Exists())
    furnitureContentPanel->SetAnchoredPosition({furnitureContentPanel->GetAnchoredPosition().x, 0});
  std::vector<Furniture*> order;
  order.reserve(furnitures.size());
  for (Furniture* f : furnitures)
    if (f) order.push_back(f);
  // One item with a category is enough to put the whole list under headings.
  const bool grouping = std::any_of(order.begin(), order.end(), [](const Furniture* f) { return !f->categoryName.empty(); });
  // Categories run in descending order and items without one come last, since an empty name is the
  // smallest. Being stable, the sort keeps the given order inside a category.
  if (grouping)
    std::stable_sort(order.begin(), order.end(),
                     [](const Furniture* a, const Furniture* b) { return a->categoryName > b->categoryName; });
  entries_.clear();
  entries_.reserve(order.size());
  headingEntries_.clear();
  for (Furniture* item : order) {
    if (grouping) {
      // The name is stored in the item itself. This happens after the sort, so the items without a
      // category still come last in this pass.
      if (item->categoryName.empty()) item->categoryName = kOtherHeading;
      // A heading comes with the first item of its category, shown or not.
      if (!headingEntries_.count(item->categoryName) && groupTitleTemplate.Exists()) {
        headingEntries_[item->categoryName] = entries_.size();
        entries_.push_back({nullptr, item->categoryName});
      }
    }
    if (Listed(*item)) entries_.push_back({item, {}});
  }
  // Counts the items given, including those that Listed turned away; HaveItems answers from this
  // number.
  givenItems_ = order.size();
  Place(true);
  // A lone composite item is chosen at once, as its card's choice would.
  if (createImmedialtelyIfOne && order.size() == 1 && order.front()->IsComplex())
    if (ICatalogProjectFront* front = Front()) front->SelectFurniture(order.front());
}

void SubcatalogItemsPanel::HookScroll() {
  if (scrollHooked_ || !rootPanel.Exists()) return;
  auto* scroll = rootPanel->GetSceneObject().GetComponent<engine::ui::ScrollRect>();
  if (!scroll) return;
  // Set only once a scroll area was found, so an early call is repeated later, and a second
  // listener is never added.
  scrollHooked_ = true;
  const engine::Handle<SubcatalogItemsPanel> self(this);
  scroll->onValueChanged.AddListener([self](engine::Vector2) {
    if (self.Exists()) self->UpdateWindow();
  });
}

CardsWindow SubcatalogItemsPanel::CurrentWindow(int& columns, float& pitch) const {
  // Zero columns on return tells the callers that the grid can't be windowed and every entry needs
  // a card.
  columns = 0;
  pitch = 0;
  const std::size_t n = entries_.size();
  engine::ui::RectTransform* content = furnitureContentPanel.Get();
  engine::ui::RectTransform* view = rootPanel.Get();
  auto* grid = content ? content->GetSceneObject().GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
  // Only a grid filled row by row from the top can leave rows out.
  if (!grid || !view || grid->startAxis != engine::ui::Axis::Horizontal ||
      grid->startCorner != engine::ui::GridLayoutGroup::Corner::UpperLeft ||
      grid->constraint == engine::ui::GridLayoutGroup::Constraint::FixedRowCount)
    return {0, n};
  // Place enlarges the grid's padding to stand for missing rows, so the original has to be used
  // here; the enlarged one would shift the rows.
  const engine::ui::RectOffset& base = paddingRead_ ? basePadding_ : grid->padding;
  if (grid->constraint == engine::ui::GridLayoutGroup::Constraint::FixedColumnCount) {
    columns = std::max(1, grid->constraintCount);
  } else {
    const float width = content->GetRect().width;
    // One gap is added because n cells have n - 1 gaps. Width 340 with padding 20, cells of 100
    // and gaps of 10 gives 330 / 110 = 3; the 0.001 keeps a rounding error from making it 2.
    columns = std::max(1, static_cast<int>(std::floor((width - base.Horizontal() + grid->spacing.x + 0.001f) /
                                                       (grid->cellSize.x + grid->spacing.x))));
  }
  pitch = grid->cellSize.y + grid->spacing.y;
  return CardsWindow::Of(n, columns, base.top, pitch, content->GetAnchoredPosition().y, view->GetRect().height,
                         kMarginRows);
}

FurnitureItem* SubcatalogItemsPanel::CreateItem() {
  if (!furnitureItemTemplate.Exists() || !furnitureContentPanel.Exists()) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*furnitureItemTemplate.Get(), &furnitureContentPanel->GetTransform());
  copy->SetActive(true);
  copy->GetTransform().SetLocalScale(engine::Vector3::One());
  auto* card = copy->GetComponent<FurnitureItem>();
  if (!card) {
    engine::Object::DestroyImmediate(copy);
    return nullptr;
  }
  // The listeners are added only when a card is made. Spare cards keep them, so reuse must not add
  // them again.
  card->onSelectItem.Add({this, &SubcatalogItemsPanel::OnSelectItem});
  card->onDeleteItem.Add({this, &SubcatalogItemsPanel::OnDeleteItem});
  return card;
}

// Searches from the end, so the card released last is reused first. A new card is made only when
// no spare one fits.
FurnitureItem* SubcatalogItemsPanel::TakeCard(const Furniture& item) {
  // A card once given a big icon keeps its doubled size: it takes only such items again.
  for (std::size_t i = spareCards_.size(); i-- > 0;) {
    FurnitureItem* card = spareCards_[i].Get();
    if (!card || card->bigSizeIcon != item.bigSizeIcon) continue;
    spareCards_.erase(spareCards_.begin() + static_cast<std::ptrdiff_t>(i));
    card->GetSceneObject().SetActive(true);
    return card;
  }
  return CreateItem();
}

void SubcatalogItemsPanel::ReleaseCard(FurnitureItem& card) {
  // The view goes back to the pool before the card is put aside, so spare cards hold none.
  card.DeleteItemPool(true);
  DragItemController::Forget(&card);
  card.furniture = nullptr;
  card.GetSceneObject().SetActive(false);
  spareCards_.emplace_back(&card);
}

// With refill set, entries_ is a new list, the indexes in cardEntries_ belong to the old one, and
// cards are matched by item. Otherwise entries_ still fits those indexes and cards are matched by
// index.
void SubcatalogItemsPanel::Place(bool refill) {
  // Drops a call that arrives while cards are being placed, for instance if the layout pass below
  // moves the scroll and its listener fires.
  if (placing_) return;
  int columns = 0;
  float pitch = 0;
  CardsWindow next = CurrentWindow(columns, pitch);
  // The card a press or a drag holds keeps its item: the window reaches to its row.
  std::size_t held = entries_.size();
  // Skipped on a refill, when the stored indexes no longer fit the entries.
  if (const IDragItem* current = refill ? nullptr : DragItemController::CurrentItem)
    for (std::size_t i = 0; i < furnitureItems.size(); ++i)
      if (furnitureItems[i].Get() == current) held = static_cast<std::size_t>(cardEntries_[i]);
  // The window is stretched, not split, so all rows in between get cards as well. With 4 columns,
  // a held entry 5 and a window of 36 to 64, it becomes 4 to 64.
  if (held < entries_.size() && !next.Contains(held)) {
    const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : entries_.size();
    next.first = std::min(next.first, held / cols * cols);
    next.last = std::max(next.last, std::min(entries_.size(), (held / cols + 1) * cols));
  }
  // Scrolling within the same rows ends here. OnDeleteItem sets the stored pitch to -1 so that
  // this test fails and the cards are laid again.
  if (!refill && next == window_ && columns == placedColumns_ && pitch == placedPitch_) return;
  placing_ = true;
  window_ = next;
  placedColumns_ = columns;
  placedPitch_ = pitch;

  // The cards that stay on their entry; the others become spare.
  std::vector<FurnitureItem*> kept(window_.Size(), nullptr);
  std::unordered_map<const Furniture*, FurnitureItem*> byItem;
  for (std::size_t i = 0; i < furnitureItems.size(); ++i) {
    FurnitureItem* card = furnitureItems[i].Get();
    if (!card) continue;
    if (refill) {
      // The entries are new: a card keeps its item when the item is still in view.
      if (card->furniture) byItem[card->furniture] = card;
      continue;
    }
    const auto e = static_cast<std::size_t>(cardEntries_[i]);
    // The item is compared as well as the index, so a card is kept only where it already shows the
    // right thing.
    if (window_.Contains(e) && e < entries_.size() && entries_[e].item == card->furniture)
      kept[e - window_.first] = card;
    else
      ReleaseCard(*card);
  }
  if (refill)
    for (std::size_t e = window_.first; e < window_.last; ++e)
      if (Furniture* item = entries_[e].item)
        if (auto it = byItem.find(item); it != byItem.end() && it->second) {
          kept[e - window_.first] = it->second;
          // Cleared so that an item listed twice doesn't get the same card twice. What remains in
          // the map is released below.
          it->second = nullptr;
        }
  for (auto& [item, card] : byItem)
    if (card) ReleaseCard(*card);
  // Headings out of the window go.
  for (auto it = groupsTitles.begin(); it != groupsTitles.end();) {
    const auto e = headingEntries_.find(it->first);
    if (e != headingEntries_.end() && window_.Contains(e->second) && it->second.Exists()) {
      ++it;
      continue;
    }
    if (CatalogFurnituresGroupTitle* t = it->second.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
    // erase hands back the next element, which is why the loop has no step of its own.
    it = groupsTitles.erase(it);
  }

  // Every entry of the window gets its card or heading, in list order among the content's children.
  furnitureItems.clear();
  cardEntries_.clear();
  std::vector<FurnitureItem*> given;
  std::size_t sibling = 0;
  for (std::size_t e = window_.first; e < window_.last; ++e) {
    const ListEntry& entry = entries_[e];
    engine::SceneObject* object = nullptr;
    if (!entry.item) {
      // The lookup adds an empty handle for a heading not shown yet; a heading still standing from
      // the last window is used again.
      engine::Handle<CatalogFurnituresGroupTitle>& heading = groupsTitles[entry.heading];
      if (!heading.Exists() && groupTitleTemplate.Exists() && furnitureContentPanel.Exists()) {
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(groupTitleTemplate->GetSceneObject(), &furnitureContentPanel->GetTransform());
        made->SetActive(true);
        heading = made->GetComponent<CatalogFurnituresGroupTitle>();
        if (heading.Exists()) heading->SetTitle(entry.heading);
      }
      if (CatalogFurnituresGroupTitle* t = heading.Get()) object = &t->GetSceneObject();
    } else {
      FurnitureItem* card = kept[e - window_.first];
      const bool fresh = !card;
      if (fresh) card = TakeCard(*entry.item);
      // An entry without a card is left out of both lists, which keeps them parallel.
      if (!card) continue;
      // A card that merely stayed in the window isn't set up again, so its picture and borrowed
      // view stay as they are while scrolling.
      if (fresh || refill) {
        card->lastUpdate = -1e9f;
        card->Init(entry.item, rootPanel.Get());
        if (subcatalog) card->SetViewButton(subcatalog->viewMode);
      }
      if (fresh) given.push_back(card);
      furnitureItems.emplace_back(card);
      cardEntries_.push_back(static_cast<int>(e));
      // A card kept in the window tests its view at once.
      card->lastUpdate = -1e9f;
      object = &card->GetSceneObject();
    }
    // The grid fills by child order, and reused cards may stand anywhere among the children, so
    // each gets its index anew.
    if (object) object->GetTransform().SetSiblingIndex(sibling++);
  }

  // The rows not made stand as the grid's padding above and below.
  if (auto* grid = furnitureContentPanel.Exists()
                       ? furnitureContentPanel->GetSceneObject().GetComponent<engine::ui::GridLayoutGroup>()
                       : nullptr) {
    // Read once, before the first change, because later the grid holds the enlarged values.
    if (!paddingRead_) {
      basePadding_ = grid->padding;
      paddingRead_ = true;
    }
    // Each pass starts from the original padding; adding to the last result would make the list
    // grow with every scroll.
    grid->padding = basePadding_;
    if (columns > 0 && !entries_.empty()) {
      const std::size_t cols = static_cast<std::size_t>(columns);
      // With 100 entries in 4 columns, pitch 50 and a window of 36 to 64, there are 25 rows, of
      // which 9 to 15 exist. The top gets 9 * 50 = 450 and the bottom (25 - 16) * 50 = 450, so the
      // content keeps its full height.
      const std::size_t rows = (entries_.size() + cols - 1) / cols;
      const std::size_t firstRow = window_.first / cols;
      const std::size_t endRow = (window_.last + cols - 1) / cols;
      grid->padding.top += static_cast<float>(firstRow) * pitch;
      grid->padding.bottom += static_cast<float>(rows - std::max(endRow, firstRow)) * pitch;
      // An empty window still spans the list.
      if (window_.Size() == 0 && rows > 0) grid->padding.bottom -= grid->spacing.y;
    }
  }
  // One layout pass for the window, then the new cards in view borrow their views.
  if (rootPanel.Exists()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rootPanel.Get());
  // SetPool tests at once whether the card lies in the area, and a new card has its place only
  // after the layout pass. Cards that were kept already have the pool.
  if (pool)
    for (FurnitureItem* card : given) card->SetPool(pool.get(), rootPanel.Get());
  placing_ = false;
}

FurnitureItem* SubcatalogItemsPanel::ShowCard(const Furniture* item) {
  std::size_t entry = entries_.size();
  for (std::size_t e = 0; e < entries_.size() && entry == entries_.size(); ++e)
    if (entries_[e].item == item) entry = e;
  // Heading entries have a null item, so a null argument would match one of them; the second test
  // rejects it.
  if (entry == entries_.size() || !item) return nullptr;
  int columns = 0;
  float pitch = 0;
  CurrentWindow(columns, pitch);
  engine::ui::RectTransform* content = furnitureContentPanel.Get();
  engine::ui::RectTransform* view = rootPanel.Get();
  if (columns > 0 && content && view) {
    // Scrolls no further than needed. Entry 21 in 4 columns is in row 5; with pitch 50 and padding
    // 10 it spans 260 to 310, so a view of height 200 at scroll 0 moves to 110.
    const float top = (paddingRead_ ? basePadding_.top : 0) + static_cast<float>(entry / static_cast<std::size_t>(columns)) * pitch;
    const float bottom = top + pitch;
    const float height = view->GetRect().height;
    float scroll = content->GetAnchoredPosition().y;
    if (top < scroll) scroll = top;
    if (bottom > scroll + height) scroll = bottom - height;
    scroll = std::clamp(scroll, 0.0f, std::max(0.0f, content->GetRect().height - height));
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, scroll});
  }
  // Called directly, so the card exists for the search below whether or not the move raised a
  // scroll event.
  Place(false);
  return FindCard(item);
}

// The item goes to the end of the list, with no sorting and no heading. It counts as given even if
// it isn't listed.
void SubcatalogItemsPanel::AddItem(Furniture* fur) {
  if (!fur) return;
  ++givenItems_;
  if (!Listed(*fur)) return;
  HookScroll();
  entries_.push_back({fur, {}});
  Place(false);
}

void SubcatalogItemsPanel::OnDeleteItem(FurnitureItem* card) {
  if (!card) return;
  for (std::size_t i = 0; i < furnitureItems.size(); ++i) {
    if (furnitureItems[i].Get() != card) continue;
    // The index is read before the erase below shifts the later ones.
    const auto e = static_cast<std::size_t>(cardEntries_[i]);
    furnitureItems.erase(furnitureItems.begin() + static_cast<std::ptrdiff_t>(i));
    cardEntries_.erase(cardEntries_.begin() + static_cast<std::ptrdiff_t>(i));
    if (e < entries_.size()) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(e));
      // Entries behind the removed one move up by one, so the stored indexes must follow: after
      // removing 5, a heading at 8 is at 7.
      for (auto& [name, at] : headingEntries_)
        if (at > e) --at;
      for (int& at : cardEntries_)
        if (static_cast<std::size_t>(at) > e) --at;
    }
    if (givenItems_ > 0) --givenItems_;
    // The card is about to be destroyed, and its view belongs to the pool.
    card->DeleteItemPool(true);
    card->GetSceneObject().SetActive(false);
    break;
  }
  // The window is laid again once the card is gone.
  placedPitch_ = -1;
}

void SubcatalogItemsPanel::Reset() {
  SetTitleFor(subcatalog);
  GetSceneObject().SetActive(true);
}

void SubcatalogItemsPanel::ResetModuleSystem() {
  if (currentModulesSystemSubcatalog && currentModulesSystemSubcatalog != subcatalog) SetPanel(currentModulesSystemSubcatalog);
  Reset();
}

void SubcatalogItemsPanel::SetActiveItemsPanel() {
  // Back clears CurrentActiveCatalog; after that the title is left unchanged here.
  SetTitleFor(CurrentActiveCatalog);
  SetActive(furnitureContentPanel.Exists() ? &furnitureContentPanel->GetSceneObject() : nullptr, true);
  GetSceneObject().SetActive(true);
}

void SubcatalogItemsPanel::UpdateTitle() { SetTitleFor(subcatalog); }

void SubcatalogItemsPanel::Back() {
  if (!subcatalog) return;
  CurrentActiveCatalog = nullptr;
  SubCatalog* shown = subcatalog;
  ClearItems();
  // The parent group is preferred, and the root catalog is used when there is none.
  CatalogBase* back = shown->groupCatalog ? shown->groupCatalog : shown->rootCatalog;
  if (CatalogMenuManager* menus = CatalogMenuManager::inst(); menus && back) menus->ShowPreviousCatatlog(back);
}

void SubcatalogItemsPanel::ClearItems() {
  // Spare cards are destroyed too. Each card returns its view first, or the pool would lose it
  // along with the card.
  for (auto* cards : {&furnitureItems, &spareCards_}) {
    for (auto& h : *cards)
      if (FurnitureItem* card = h.Get()) {
        card->DeleteItemPool(true);
        engine::Object::DestroyImmediate(&card->GetSceneObject());
      }
    cards->clear();
  }
  cardEntries_.clear();
  entries_.clear();
  headingEntries_.clear();
  givenItems_ = 0;
  window_ = {};
  // Without the reset, the empty content would keep the height of the rows that were left out.
  if (auto* grid = furnitureContentPanel.Exists()
                       ? furnitureContentPanel->GetSceneObject().GetComponent<engine::ui::GridLayoutGroup>()
                       : nullptr;
      grid && paddingRead_)
    grid->padding = basePadding_;
}

void SubcatalogItemsPanel::ClearGroups() {
  for (auto& [name, h] : groupsTitles)
    if (CatalogFurnituresGroupTitle* t = h.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  groupsTitles.clear();
}

// Hidden titles stay in the map, unlike in ClearGroups, which destroys them.
void SubcatalogItemsPanel::HideGroups() {
  for (auto& [name, h] : groupsTitles)
    if (CatalogFurnituresGroupTitle* t = h.Get()) t->GetSceneObject().SetActive(false);
}

bool SubcatalogItemsPanel::HasFurnitureBundle(const Furniture& fur) {
  if (fur.IsContructor() || !checkBundles) return true;
  const BundlesLoader* bundles = BundlesLoader::Instance();
  // With no bundle loader present, the item counts as available.
  return !bundles || bundles->HasBundle(fur.GetUrl());
}

bool SubcatalogItemsPanel::HaveItems() const { return givenItems_ > 0; }

}  // namespace DuduverudIzeriv

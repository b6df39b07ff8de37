#include "ui/catalog/SubcatalogItemsPanel.h"

#include <algorithm>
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

void FurnitureItem::InitItem() {
  if (disableComplexBack) DisableComplexBack();
  SetColor(engine::Color::White());
  SetActive(complexBack.Get(), false);
  if (!furniture) return;
  if (furnitureName.Exists()) furnitureName->SetText(furniture->name);
  if (!spriteLoader.Exists()) spriteLoader = GetSceneObject().GetComponentInChildren<ItemSpriteLoader>(true);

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
    if (furniture->type == FurnitureType::GroupObject) {
      path = furniture->iconFolder;
      if (path.empty()) {
        SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
        path = "Icons/CatalogsIcons/Группы_icon.png";
      }
    }
    loader->SetIconTextureSettings();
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
      button->onClick.RemoveAllListeners();
      const engine::Handle<FurnitureItem> self(this);
      button->onClick.AddListener([self] {
        if (self.Exists()) self->DeleteItem();
      });
    }
  }
  ShowSizeAndPrice(furniture->SizeDescription(), furniture->GetPrice());
  if (complexIcon.Exists() && !furniture->bigSizeIcon) {
    const bool complex = furniture->IsComplex() && furniture->type != FurnitureType::GroupObject;
    complexIcon->SetEnabled(complex);
    if (complex && complexBack.Exists() && complexAnchor.Exists()) {
      complexBack->SetActive(true);
      for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(rawImage.Get()), static_cast<engine::ui::Graphic*>(icon.Get())}) {
        if (!g) continue;
        auto* rect = engine::ui::RectTransform::Of(g->GetSceneObject());
        rect->GetTransform().SetParent(&complexAnchor->GetTransform(), false);
        rect->SetAnchoredPosition(complexAnchor->GetAnchoredPosition());
        rect->SetSizeDelta(complexAnchor->GetSizeDelta());
      }
    }
  }
  if (furniture->bigSizeIcon && !bigSizeIcon) {
    bigSizeIcon = true;
    InitBigSizeIcon();
    SetViewButton(false);
  }
  // The parts may be a pooled view's, borrowed after the panel set the button.
  ApplyViewButton();
  UpdateTitleContainer();
}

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
  onSelectItem.Invoke(this);
  if (!furniture) return;
  // A card that asks for it opens the big information form instead; without one, or in the
  // single-furniture view, the item is placed.
  const bool bigForm = showInformationFormPanel || furniture->canEditablePrice;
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
  if (furniture->type != FurnitureType::GroupObject && !furniture->loadFromJson) return;
  const engine::Handle<FurnitureItem> self(this);
  engine::ui::DialogManager::ShowAlert("Удалить «" + furniture->name + "»?", "Удалить",
                                       [self] {
                                         if (self.Exists()) self->ConfirmDelete();
                                       },
                                       "Удаление", "", "Отмена");
}

void FurnitureItem::ConfirmDelete() {
  if (!furniture) return;
  if (furniture->type == FurnitureType::GroupObject) {
    if (GroupObjectsManager* groups = GroupObjectsManager::Instance()) groups->DeleteGroup(furniture->id);
  } else if (furniture->loadFromJson) {
    if (PlayersPrefsJSONSaver* saver = JsonSaverManager::GetJsonSaver(furniture->type)) saver->DeleteData(furniture->name);
  } else {
    return;
  }
  furniture = nullptr;
  engine::Object::Destroy(&GetSceneObject());
}

void FurnitureItem::SetViewButton(bool enableView) {
  viewEnabled_ = enableView;
  if (!complexIcon.Exists() || !viewButton.Exists()) return;
  viewButton->SetActive(enableView && !complexIcon->IsEnabled() && !bigSizeIcon);
}

void FurnitureItem::ApplyViewButton() {
  engine::SceneObject* view = viewButton.Get();
  if (!view) return;
  if (auto* button = view->GetComponent<engine::ui::Button>()) {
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

void FurnitureItem::DisableComplexBack() {
  if (complexBack.Exists())
    if (auto* image = complexBack->GetComponent<engine::ui::Image>()) image->SetSprite(nullptr);
  complexBack.Reset();
}

void FurnitureItem::InitBigSizeIcon() {
  auto* layout = GetComponent<engine::ui::LayoutElement>();
  if (!layout) return;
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
  if (titleContainer.Exists()) titleContainer->FitToContents();
}

void FurnitureItem::ShowFullTitle() { SetFullTitle(true, furnitureName.Get(), defaultTitleHeight); }

void FurnitureItem::HideFullTitle() { SetFullTitle(false, furnitureName.Get(), defaultTitleHeight); }

void FurnitureItem::SetPool(ViewPool* viewPool, engine::ui::RectTransform* rootRect) {
  pool = viewPool;
  root = rootRect;
  if (WithinRect()) InitItemFromPool();
}

bool FurnitureItem::WithinRect() const { return CardWithinArea(*this, root.Get()); }

void FurnitureItem::UsePartsOf(const FurnitureCardParts& parts) {
  static_cast<FurnitureCardParts&>(*this) = parts;
}

void FurnitureItem::InitItemFromPool() {
  if (!pool || furniturePoolItem.Exists()) return;
  FurniturePoolItem* view = BorrowCardView<FurniturePoolItem>(*pool, GetTransform());
  if (!view) return;
  furniturePoolItem = view;
  UsePartsOf(*view);
  iconsDefaultRect = &view->GetTransform();
  SetIconDefaultParent();
  spriteLoader = view->GetSceneObject().GetComponentInChildren<ItemSpriteLoader>(true);
  InitItem();
  if (ItemSpriteLoader* loader = spriteLoader.Get()) loader->LoadTexture();
  if (auto* button = GetComponent<engine::ui::Button>(); button && background.Exists()) button->targetGraphic = background.Get();
}

void FurnitureItem::SetIconDefaultParent() {
  engine::Transform* parent = iconsDefaultRect.Get();
  if (!parent) return;
  for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(rawImage.Get()), static_cast<engine::ui::Graphic*>(icon.Get())}) {
    if (!g) continue;
    auto* rect = engine::ui::RectTransform::Of(g->GetSceneObject());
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
  if (ItemSpriteLoader* loader = spriteLoader.Get()) loader->ResetTexture();
  if (pool) pool->Return(&view->GetSceneObject());
  furniturePoolItem.Reset();
  UsePartsOf(FurnitureCardParts{});
  spriteLoader.Reset();
}

void FurnitureItem::OnUpdate() { UpdatePooledCard(*this); }

void FurnitureItem::OnDestroy() {
  DragItemController::Forget(this);
  ReturnCardViews(pool, furniturePoolItem.Get(), GetSceneObject());
  furniturePoolItem.Reset();
}

void FurnitureItem::OnPointerDown(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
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

void SubcatalogItemsPanel::InitPool() {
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
  if (shown != subcatalog) ClearItems();
  subcatalog = shown;
  SetTitleFor(shown);
  if (shown) {
    std::vector<Furniture*> items;
    for (Furniture& f : shown->furnitures) items.push_back(&f);
    for (Furniture* f : shown->linkedFurnitures) items.push_back(f);
    FillFurnitureItems(CatalogSortManager::SortFurnitures(std::move(items)));
  }
  SetActive(furnitureContentPanel.Exists() ? &furnitureContentPanel->GetSceneObject() : nullptr, true);
  CurrentActiveCatalog = shown;
}

void SubcatalogItemsPanel::ShowSerachResults(const std::vector<Furniture*>* furnitures) {
  subcatalog = nullptr;
  ClearItems();
  engine::SceneObject* content = furnitureContentPanel.Exists() ? &furnitureContentPanel->GetSceneObject() : nullptr;
  if (!furnitures) {
    ClearGroups();
    SetActive(content, false);
    return;
  }
  InitPool();
  SetActive(content, true);
  FillFurnitureItems(*furnitures);
}

FurnitureItem* SubcatalogItemsPanel::FindCard(const Furniture* item) const {
  for (const auto& h : furnitureItems)
    if (FurnitureItem* card = h.Get(); card && card->furniture == item) return card;
  return nullptr;
}

void SubcatalogItemsPanel::ApplyActivity(FurnitureItem& card, Furniture& item) const {
  card.GetSceneObject().SetActive(item.VisibleAndActive() && HasFurnitureBundle(item));
}

void SubcatalogItemsPanel::FillFurnitureItems(const std::vector<Furniture*>& furnitures) {
  ClearGroups();
  if (furnitureContentPanel.Exists())
    furnitureContentPanel->SetAnchoredPosition({furnitureContentPanel->GetAnchoredPosition().x, 0});
  std::vector<Furniture*> order;
  for (Furniture* f : furnitures)
    if (f) order.push_back(f);
  const bool grouping = std::any_of(order.begin(), order.end(), [](const Furniture* f) { return !f->categoryName.empty(); });
  // The card kept for each item id (the last one listed), found without a scan per item.
  std::unordered_map<int, engine::Handle<FurnitureItem>> cardsById;
  for (const auto& h : furnitureItems)
    if (FurnitureItem* c = h.Get(); c && c->furniture) cardsById[c->furniture->id] = c;
  std::vector<FurnitureItem*> made;
  if (grouping)
    std::stable_sort(order.begin(), order.end(),
                     [](const Furniture* a, const Furniture* b) { return a->categoryName > b->categoryName; });
  for (Furniture* item : order) {
    if (grouping) {
      if (item->categoryName.empty()) item->categoryName = kOtherHeading;
      if (!groupsTitles.count(item->categoryName) && groupTitleTemplate.Exists() && furnitureContentPanel.Exists()) {
        engine::SceneObject* heading =
            engine::SceneObject::Instantiate(groupTitleTemplate->GetSceneObject(), &furnitureContentPanel->GetTransform());
        heading->SetActive(true);
        auto* t = heading->GetComponent<CatalogFurnituresGroupTitle>();
        if (t) {
          t->SetTitle(item->categoryName);
          groupsTitles[item->categoryName] = t;
        }
      }
    }
    FurnitureItem* card = nullptr;
    if (auto it = cardsById.find(item->id); it != cardsById.end()) card = it->second.Get();
    if (!card) {
      card = CreateItem(false);
      if (!card) continue;
      made.push_back(card);
    }
    cardsById[item->id] = card;
    card->Init(item, rootPanel.Get());
    if (subcatalog) card->SetViewButton(subcatalog->viewMode);
    if (createImmedialtelyIfOne && order.size() == 1 && item->IsComplex()) card->SelectAndSet();
    ApplyActivity(*card, *item);
  }
  // One layout pass for all new cards, then those in view borrow their views.
  if (pool && !made.empty()) {
    if (rootPanel.Exists()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rootPanel.Get());
    for (FurnitureItem* card : made) card->SetPool(pool.get(), rootPanel.Get());
  }
}

FurnitureItem* SubcatalogItemsPanel::CreateItem(bool withPool) {
  if (!furnitureItemTemplate.Exists() || !furnitureContentPanel.Exists()) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*furnitureItemTemplate.Get(), &furnitureContentPanel->GetTransform());
  copy->SetActive(true);
  copy->GetTransform().SetLocalScale(engine::Vector3::One());
  auto* card = copy->GetComponent<FurnitureItem>();
  if (!card) return nullptr;
  card->onSelectItem.Add({this, &SubcatalogItemsPanel::OnSelectItem});
  furnitureItems.emplace_back(card);
  if (pool && withPool) {
    if (rootPanel.Exists()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rootPanel.Get());
    card->SetPool(pool.get(), rootPanel.Get());
  }
  return card;
}

void SubcatalogItemsPanel::AddItem(Furniture* fur) {
  if (!fur) return;
  FurnitureItem* card = CreateItem();
  if (!card) return;
  card->Init(fur, rootPanel.Get());
  if (subcatalog) card->SetViewButton(subcatalog->viewMode);
  ApplyActivity(*card, *fur);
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
  CatalogBase* back = shown->groupCatalog ? shown->groupCatalog : shown->rootCatalog;
  if (CatalogMenuManager* menus = CatalogMenuManager::inst(); menus && back) menus->ShowPreviousCatatlog(back);
}

void SubcatalogItemsPanel::ClearItems() {
  for (auto& h : furnitureItems)
    if (FurnitureItem* card = h.Get()) {
      card->DeleteItemPool(true);
      engine::Object::DestroyImmediate(&card->GetSceneObject());
    }
  furnitureItems.clear();
}

void SubcatalogItemsPanel::ClearGroups() {
  for (auto& [name, h] : groupsTitles)
    if (CatalogFurnituresGroupTitle* t = h.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  groupsTitles.clear();
}

void SubcatalogItemsPanel::HideGroups() {
  for (auto& [name, h] : groupsTitles)
    if (CatalogFurnituresGroupTitle* t = h.Get()) t->GetSceneObject().SetActive(false);
}

bool SubcatalogItemsPanel::HasFurnitureBundle(const Furniture& fur) {
  if (fur.IsContructor() || !checkBundles) return true;
  const BundlesLoader* bundles = BundlesLoader::Instance();
  return !bundles || bundles->HasBundle(fur.GetUrl());
}

bool SubcatalogItemsPanel::HaveItems() const {
  return std::any_of(furnitureItems.begin(), furnitureItems.end(), [](const auto& h) { return h.Exists(); });
}

}  // namespace DuduverudIzeriv

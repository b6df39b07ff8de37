/*
 * Builds a side menu of element cards and switches between that menu and the catalog list.
 * SetItems clears the old cards, lays out new ones group by group and then swaps which panels are
 * visible; CloseCupboardMenu empties the menu and gives the catalog back. A card holds a pointer
 * to its element, hands it to the callback on a left click and passes drags to the shared element
 * controller. The cards are kept only as children of the groups object, so lookups walk the scene
 * hierarchy instead of a second list.
 */
#include "constructors/cupboard/CupboardMenu.h"

#include <map>

#include "constructors/cupboard/CupboardUi.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

namespace {

// kCardHeight is only the vertical step between cards; ButtonRow is not given it.
constexpr float kMenuWidth = 300, kCardHeight = 40;

}  // namespace

/* CARD */

void CupboardItem::Init(const FurnitureElement* cupboardElement) {
  element = cupboardElement;
  if (!element) return;
  const std::string path = "Icons/" + element->name + "_icon";
  engine::Log::Info(path);
  if (title.Exists()) title->SetText(element->name);
  engine::Texture2D* texture = engine::Resources::Load<engine::Texture2D>(path);
  // Without a texture the card keeps the look ButtonRow gave it, and the title is already set by
  // then.
  if (!texture || !icon.Exists()) return;
  // The sprite covers the whole texture: a 128 by 64 texture gives the rectangle (0, 0, 128, 64).
  const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  if (auto* image = icon->GetComponent<engine::ui::Image>())
    image->SetSprite(engine::ui::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y)));
}

void CupboardItem::OnPointerClick(engine::ui::PointerEventData& data) {
  // dragged_ is set from OnBeginDrag to OnEndDrag, so a click delivered in that span does not also
  // select the element.
  if (data.button != engine::ui::InputButton::Left || dragged_) return;
  if (onSelect) onSelect(element);
}

void CupboardItem::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  dragged_ = true;
  DragItemController::Elements().BeginDrag(DraggedItem::Of(element));
}

void CupboardItem::OnDrag(engine::ui::PointerEventData&) { DragItemController::Elements().Drag(); }

void CupboardItem::OnEndDrag(engine::ui::PointerEventData&) {
  dragged_ = false;
  DragItemController::Elements().EndDrag(CustomInput::IsPointerOverUI());
}

/* MENU */

void CupboardMenu::SetItems(const std::vector<FurnitureElement*>& elements,
                            std::function<void(const FurnitureElement*)> onSelect, const std::string& titleText) {
  // This return comes before ClearGroups, so an empty list leaves an open menu with its cards and
  // title.
  if (elements.empty()) return;
  ClearGroups();
  engine::SceneObject* groups = elemetsByGroupPanel.Get();
  if (groups) {
    // The groups in the order of their first element; the cards in list order.
    std::vector<std::string> order;
    // The map sorts by key, so `order` keeps the first appearance: elements of groups B, A, B give
    // B with two cards, then A with one.
    std::map<std::string, std::vector<FurnitureElement*>> byGroup;
    for (FurnitureElement* e : elements) {
      if (!e) continue;
      if (!byGroup.count(e->groupName)) order.push_back(e->groupName);
      byGroup[e->groupName].push_back(e);
    }
    // y runs down through all groups: a named group of three cards takes kRowHeight + 3 * 40, an
    // unnamed one only the 120 of its cards.
    float y = 0;
    for (const std::string& group : order) {
      if (!group.empty()) {
        Cupboard::Ui::Label(*groups, group, Cupboard::Ui::kPad, y, kMenuWidth - 2 * Cupboard::Ui::kPad, 15);
        y += Cupboard::Ui::kRowHeight;
      }
      for (FurnitureElement* e : byGroup[group]) {
        // The row gets an empty action because CupboardItem handles the click itself.
        engine::SceneObject& card = Cupboard::Ui::ButtonRow(*groups, e->name, y, kMenuWidth, {});
        card.SetName("CupboardItem");
        auto* item = card.AddComponent<CupboardItem>();
        item->title = card.GetComponentInChildren<engine::ui::Text>();
        item->icon = &card;
        item->onSelect = onSelect;
        // Init comes last because it writes through the title and icon handles set above.
        item->Init(e);
        y += kCardHeight;
      }
    }
    groups->SetActive(true);
  }
  if (catalogList.Exists()) catalogList->SetActive(false);
  if (itemsPanel.Exists()) itemsPanel->SetActive(true);
  if (title.Exists()) title->SetText(titleText + " (" + std::to_string(elements.size()) + ")");
  if (mainTitle.Exists()) mainTitle->SetText("Наполнение");
}

void CupboardMenu::CloseCupboardMenu() {
  if (itemsPanel.Exists()) itemsPanel->SetActive(false);
  ClearGroups();
  if (elemetsByGroupPanel.Exists()) elemetsByGroupPanel->SetActive(false);
  if (catalogList.Exists()) catalogList->SetActive(true);
  if (returnToRoomButton.Exists()) returnToRoomButton->SetActive(false);
  if (mainTitle.Exists()) mainTitle->SetText("Каталог");
}

// Reads the panel's own flag, so a hidden parent does not make the menu count as closed.
bool CupboardMenu::IsOpen() const { return itemsPanel.Exists() && itemsPanel->ActiveSelf(); }

std::vector<CupboardItem*> CupboardMenu::Items() const {
  std::vector<CupboardItem*> items;
  if (engine::SceneObject* groups = elemetsByGroupPanel.Get())
    for (CupboardItem* item : groups->GetComponentsInChildren<CupboardItem>(true))
      if (!item->GetSceneObject().IsDestroyed()) items.push_back(item);
  return items;
}

// Returns the first card with that name, or null when there is none.
CupboardItem* CupboardMenu::Item(const std::string& elementName) const {
  for (CupboardItem* item : Items())
    if (item->element && item->element->name == elementName) return item;
  return nullptr;
}

void CupboardMenu::ClearGroups() {
  engine::SceneObject* groups = elemetsByGroupPanel.Get();
  if (!groups) return;
  // SetItems adds cards under this same parent right afterwards, so the old ones have to be gone
  // at once.
  UtilsHierarchy::DestroyChildrensImmidiate(&groups->GetTransform());
}

CupboardMenu& CreateCupboardMenu(engine::SceneObject& canvas) {
  engine::SceneObject& root = engine::ui::CreateUIObject("CupboardMenu", &canvas.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(root);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({10, -60});
  // The height stretches with the canvas: at 1080 the menu is 1010 high, 60 below the top and 10
  // above the bottom.
  rect->SetSizeDelta({kMenuWidth, -70});
  auto* menu = root.AddComponent<CupboardMenu>();
  engine::SceneObject& panel = Cupboard::Ui::Block(root, "ItemsPanel", 0, kMenuWidth, 900);
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.86f, 0.87f, 0.9f, 0.96f));
  menu->mainTitle = &Cupboard::Ui::Label(panel, "Каталог", Cupboard::Ui::kPad, Cupboard::Ui::kPad, kMenuWidth, 18);
  menu->title = &Cupboard::Ui::Label(panel, "", Cupboard::Ui::kPad, Cupboard::Ui::kPad + Cupboard::Ui::kRowHeight,
                                     kMenuWidth, 15);
  engine::SceneObject& groups =
      Cupboard::Ui::Block(panel, "ElementsGroups", Cupboard::Ui::kPad + 2 * Cupboard::Ui::kRowHeight, kMenuWidth, 800);
  menu->itemsPanel = &panel;
  menu->elemetsByGroupPanel = &groups;
  panel.SetActive(false);
  return *menu;
}

}  // namespace DuduverudIzeriv

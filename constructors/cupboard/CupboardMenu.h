#pragma once
// CupboardMenu: the filling catalog of the wardrobe and module editors: the element cards
// (CupboardItem), grouped by their group name, under the title "Наполнение", in place of the
// catalog list; CloseCupboardMenu gives the catalog back ("Каталог"). A click on a card hands its
// element to the selection callback; dragging a card goes through the element drag controller.
// Uses the Singleton creation step.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace DuduverudIzeriv {

// The card of one filling element.
class CupboardItem : public engine::Component,
                     public engine::ui::IPointerClickHandler,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::SceneObject> icon;
  const FurnitureElement* element = nullptr;  // the registry's record
  std::function<void(const FurnitureElement*)> onSelect;

  // Logs "Icons/<name>_icon" and shows the packed sprite of that name as the icon when there is one.
  void Init(const FurnitureElement* cupboardElement);
  void Select() {}

  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 private:
  bool dragged_ = false;
};

class CupboardMenu : public Singleton<CupboardMenu> {
 public:
  engine::Handle<engine::ui::Text> title;      // the list title with the element count
  engine::Handle<engine::SceneObject> itemsPanel;
  engine::Handle<engine::SceneObject> elemetsByGroupPanel;  // holds the groups and their cards
  engine::Handle<engine::SceneObject> catalogList;  // the catalog's own list, hidden meanwhile (may be absent)
  engine::Handle<engine::ui::Text> mainTitle;
  engine::Handle<engine::SceneObject> returnToRoomButton;  // may be absent

  // Nothing for an empty list.
  void SetItems(const std::vector<FurnitureElement*>& elements, std::function<void(const FurnitureElement*)> onSelect,
                const std::string& titleText);
  virtual void CloseCupboardMenu();
  bool IsOpen() const;
  std::vector<CupboardItem*> Items() const;
  CupboardItem* Item(const std::string& elementName) const;

 private:
  void ClearGroups();
};

// Builds the menu at the left edge of the screen under `canvas`, closed.
CupboardMenu& CreateCupboardMenu(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv

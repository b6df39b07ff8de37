#pragma once
// FurnitureItemDescription: one line of the room furniture list and of the estimate tables. It
// shows a placed piece (its price asked through the price queue), a numbered catalog item, or an
// estimate row. Every view part may be missing and is written only when present. A pooled line
// keeps its values and borrows a view (FurnitureItemDescriptionPoolItem) from its pool only while
// it lies inside the visible area, tested at most once per `updateRate` seconds.
// Lifecycle: OnEnable (the children button and a missing icon again), OnUpdate (pooled
// visibility), OnDestroy (unsubscribes from the piece, gives the view back). Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ViewPool.h"

namespace DuduverudIzeriv {

struct Furniture;
class FurnitureController;
class FurnitureExportData;
class FurnitureItemDescriptionPool;

// The twenty view parts of a line, shared by the line and by the pooled view it borrows.
struct FurnitureItemViewParts {
  engine::Handle<engine::ui::RawImage> rawIcon;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> title, price, description, factoryInfo, number, amount, units, totalPrice;
  engine::Handle<engine::SceneObject> priceButton, factoryButton, showChildsButton, childIcon, childBackground;
  engine::Handle<engine::ui::Button> addAmountButton, reduceAmountButton, notificationButton;
  engine::Handle<engine::SceneObject> notificationPanel;
  engine::Handle<engine::ui::Text> notificationText;

  // After a copy of a template: the parts inside the copy.
  void RemapParts(const engine::CloneMap& map);
  void TakeParts(const FurnitureItemViewParts& from) { *this = from; }
  void ForgetParts() { *this = FurnitureItemViewParts(); }
};

// A pooled view of a line.
class FurnitureItemDescriptionPoolItem : public engine::Component, public FurnitureItemViewParts {
 protected:
  void OnCloned(const engine::CloneMap& map) override { RemapParts(map); }
};

// The views lent to pooled lines: `count` made from the template at once (inactive, under the
// pool's object); more are made when all are lent. The toolkit's view pool does the lending.
class FurnitureItemDescriptionPool : public engine::Component {
 public:
  void Init(FurnitureItemDescriptionPoolItem& itemTemplate, int count);
  // An active view; null without a template.
  FurnitureItemDescriptionPoolItem* Collect() { return pool_.Borrow<FurnitureItemDescriptionPoolItem>(); }
  // Back to the pool, inactive.
  void Release(FurnitureItemDescriptionPoolItem* item);
  int Made() const { return static_cast<int>(pool_.Size()); }
  int FreeCount() const { return static_cast<int>(pool_.Free()); }

 private:
  ViewPool pool_;
};

class FurnitureItemDescription : public engine::Component,
                                 public FurnitureItemViewParts,
                                 public engine::ui::IPointerClickHandler {
 public:
  // The values a pooled line keeps while it has no view.
  struct FurnitureDescriptionEntity {
    float number = 0;
    std::string name, size, description, factory;
    float price = 0;
    std::string units;
    int amount = 0;
    float totalPrice = 0;
    std::string notificationText;
  };

  Furniture* fur = nullptr;  // owned by the catalog registry
  engine::Handle<FurnitureController> furC;
  FurnitureController* AttachedFurnitureController() const;

  std::function<void(FurnitureItemDescription*)> onDestroy;
  std::function<void()> onUpdatePrice;
  std::function<void(FurnitureItemDescription*, bool)> _onShowChilds;
  std::function<void()> onSelect, onAddAmount, onReduceAmount;

  engine::Handle<engine::ui::RectTransform> rootRect;
  engine::Handle<FurnitureItemDescriptionPool> pool;
  engine::Handle<FurnitureItemDescriptionPoolItem> currentPoolItem;
  std::optional<FurnitureDescriptionEntity> furnitureDescriptionEntity, furnitureUpdateEntity;
  int num = -1;  // -1: not a numbered catalog line
  bool haveChilds = false, isChild = false;
  float lastUpdate = 0;   // game time of the last visibility test
  float updateRate = 1.0f;

  // A placed piece.
  void Init(FurnitureController* furnitureController, engine::ui::RectTransform* root, bool haveChilds, bool isChild,
            std::function<void(FurnitureItemDescription*)> onDestroy, std::function<void()> onUpdatePrice,
            std::function<void(FurnitureItemDescription*, bool)> onShowChilds);
  // A numbered catalog item; without one every text is emptied.
  void Init(int number, Furniture* furniture);
  // An estimate row; `onSelect` replaces the line's action only when given.
  void Init(float number, const std::string& name, const std::string& size, const std::string& description,
            const std::string& factory, float price, const std::string& units, int amount, float totalPrice,
            const std::string& notificationMessage, Furniture* furLink, std::function<void()> onSelect);
  void UpdateItem(const FurnitureExportData& data);
  void UpdateItem(const FurnitureDescriptionEntity* entity);

  // Asks the piece for its price (through the price queue or at once); nothing without a price
  // text or a piece.
  void UpdatePrice();
  // The price text is the value directly followed by the piece's currency; raises onUpdatePrice
  // and rebuilds shown child lines.
  void SetPrice(float value);
  float GetPrice() const { return _price; }
  // The currency of the line's catalog item (the default one without an item).
  std::string GetCurrency() const;
  void SetActiveChildsButton(bool active);
  void OnShowChilds();
  void OnSelect();
  void OnDelete();
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void InitAmountButtons(std::function<void()> addAmount, std::function<void()> reduceAmount);
  // The amount text goes up by one (down, not below 0); a text that is no whole number stays.
  // The action is raised either way.
  void OnAddAmount();
  void OnReduceAmount();
  void SetNotificationText(const std::string& text);
  void SetActiveNotificationButton(bool active);
  void SwitchNotificationPanel();
  void SetActiveNotificationPanel(bool active);
  // The catalog item's icon, loaded from the content server's textures.
  void SetIcon(engine::ui::RectTransform* root);
  void SetPool(FurnitureItemDescriptionPool* pool, engine::ui::RectTransform* rootRect);
  // SetPool without its visibility test, for a line whose list is not laid out yet (every line
  // would stand at the list's top and seem in view): the list runs CreatePoolItem once it is.
  void AttachPool(FurnitureItemDescriptionPool* pool, engine::ui::RectTransform* rootRect);
  void CreatePoolItem();
  void InitItemFromPool();
  void DeleteItemPool();
  // For a list that gives the line another row: its view given back, the piece left, its values,
  // actions and shown state forgotten, as a fresh copy of a pooled line's template has them.
  void Recycle();
  // The line's centre lies inside the visible area (false without one).
  bool WithinRect() const;
  // The text the line's description shows (also while a pooled line has no view); empty when it
  // shows none.
  std::string DescriptionText() const;
  // The unique name of the piece's room object; empty for other lines.
  const std::string& Name() const { return _name; }
  bool ShowsChilds() const { return _showChilds; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override { RemapParts(map); }

 private:
  void InitView(FurnitureController* fc);
  void InitView(int number, Furniture* furniture);
  void InitView(const FurnitureDescriptionEntity& entity);
  void Unsubscribe();
  // The handlers given to the piece, made once per line (compared by identity when removed).
  void MakeHandlers();

  float _price = 0;
  std::string _name;
  bool _showChilds = false;
  bool iconRequested_ = false;
  engine::ObjectId handlersOf_;
  engine::Delegate<void()> compositionHandler_;
  engine::Delegate<void(float)> priceHandler_;
};

}  // namespace DuduverudIzeriv

/*
 * Fills the texts, buttons and icon of one furniture line, either in its own view parts or in a
 * view borrowed from a pool. An Init stores the source (piece, catalog item or row values) and an
 * InitView overload writes it out; InitItemFromPool repeats that filling whenever a view is
 * borrowed, so what must survive scrolling has to live in the line's fields. Prices travel apart:
 * UpdatePrice hands the piece a handler, and the answer comes back through SetPrice, which tells
 * the owner. Button and piece callbacks hold the line by handle and do nothing once it is gone.
 */
#include "prices/estimates/FurnitureItemDescription.h"

#include <algorithm>
#include <utility>

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/TexturesLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "prices/model/Money.h"
#include "prices/model/PriceText.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

void Write(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

// Two values on two lines; joined only for a line that shows them (a pooled line without its
// view keeps its values and shows nothing).
void WriteLines(const engine::Handle<engine::ui::Text>& text, const std::string& first, const std::string& second) {
  if (engine::ui::Text* t = text.Get()) t->SetText(first + "\n" + second);
}

void Show(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

template <class C>
void ShowOf(const engine::Handle<C>& component, bool active) {
  if (C* c = component.Get()) c->GetSceneObject().SetActive(active);
}

std::string Number(float value) { return engine::NumberFormat::ToText(value); }

// Binds a view button to one action of the line, replacing what it did before.
void Bind(engine::ui::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

// Anchors at the parent's opposite corners with zero offsets make the view take the line's size
// and follow it when the layout changes.
void FillParent(engine::SceneObject& view) {
  if (auto* rect = engine::ui::RectTransform::Of(view)) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}

}  // namespace

/* VIEW PARTS */

void FurnitureItemViewParts::RemapParts(const engine::CloneMap& map) {
  // The handles copied from a template still point at the template's parts. Without the remap a
  // copy would write its texts into the template. A part added to the struct must be added here
  // too.
  rawIcon = map.Remap(rawIcon);
  icon = map.Remap(icon);
  for (engine::Handle<engine::ui::Text>* t : {&title, &price, &description, &factoryInfo, &number, &amount, &units,
                                             &totalPrice, &notificationText})
    *t = map.Remap(*t);
  for (engine::Handle<engine::SceneObject>* o :
       {&priceButton, &factoryButton, &showChildsButton, &childIcon, &childBackground, &notificationPanel})
    *o = map.Remap(*o);
  for (engine::Handle<engine::ui::Button>* b : {&addAmountButton, &reduceAmountButton, &notificationButton})
    *b = map.Remap(*b);
}

/* POOL */

void FurnitureItemDescriptionPool::Init(FurnitureItemDescriptionPoolItem& itemTemplate, int count) {
  // A negative count becomes 0 before the cast; -1 cast straight to std::size_t would be a huge
  // number of views.
  pool_ = ViewPool(itemTemplate.GetSceneObject(), &GetTransform(), static_cast<std::size_t>(std::max(0, count)));
}

void FurnitureItemDescriptionPool::Release(FurnitureItemDescriptionPoolItem* item) {
  if (!item || item->IsDestroyed()) return;
  pool_.Return(&item->GetSceneObject());
}

/* LINE */

FurnitureController* FurnitureItemDescription::AttachedFurnitureController() const { return furC.Get(); }

// The handlers are tied to the line's id. If the stored id is another object's, as after a
// field-by-field copy, a new pair is made, so two lines don't share handlers that the piece tells
// apart by identity.
void FurnitureItemDescription::MakeHandlers() {
  if (handlersOf_ == GetId()) return;
  handlersOf_ = GetId();
  const engine::Handle<FurnitureItemDescription> self(this);
  compositionHandler_ = engine::Delegate<void()>([self] {
    if (FurnitureItemDescription* line = self.Get()) line->UpdatePrice();
  });
  priceHandler_ = engine::Delegate<void(float)>([self](float value) {
    if (FurnitureItemDescription* line = self.Get()) line->SetPrice(value);
  });
}

void FurnitureItemDescription::Unsubscribe() {
  // Handlers made under another id are not this line's to remove.
  if (handlersOf_ != GetId()) return;
  if (FurnitureController* fc = furC.Get()) {
    fc->onUpdateComposition.Remove(compositionHandler_);
    fc->onPriceUpdated.Remove(priceHandler_);
  }
}

// Binds the line to a placed piece and may be called again with another one. The subscription to
// the old piece has to go first, while furC still points at it.
void FurnitureItemDescription::Init(FurnitureController* furnitureController, engine::ui::RectTransform* root,
                                    bool withChilds, bool child, std::function<void(FurnitureItemDescription*)> destroyed,
                                    std::function<void()> priceUpdated,
                                    std::function<void(FurnitureItemDescription*, bool)> showChilds) {
  Unsubscribe();
  fur = furnitureController ? furnitureController->furnitureModel : nullptr;
  furC = furnitureController;
  MakeHandlers();
  if (furnitureController) {
    // Removing before adding leaves one subscription however often the line is initialised, so a
    // change of composition asks for the price once.
    furnitureController->onUpdateComposition.Remove(compositionHandler_);
    furnitureController->onUpdateComposition.Add(compositionHandler_);
  }
  // The callbacks and flags are stored before InitView, which reads the flags and asks for the
  // price; an answer given at once already reaches the new onUpdatePrice.
  onDestroy = std::move(destroyed);
  onUpdatePrice = std::move(priceUpdated);
  _onShowChilds = std::move(showChilds);
  haveChilds = withChilds;
  isChild = child;
  rootRect = root;
  RoomObject* ro = furnitureController ? furnitureController->roomObject.Get() : nullptr;
  // Kept by name for OnSelect, which finds the room object through the editor.
  if (ro) _name = ro->UniqueName();
  InitView(furnitureController);
  // An inactive line skips its icon here; OnEnable asks for it again if the picture is still
  // empty.
  if (GetSceneObject().ActiveInHierarchy()) SetIcon(root);
}

// Without a piece the line falls back to its catalog item, and with neither it leaves the view
// untouched. The price is not written here but arrives through SetPrice.
void FurnitureItemDescription::InitView(FurnitureController* fc) {
  Furniture* item = fc ? fc->furnitureModel : fur;
  if (!item) return;
  Write(title, item->NameWithoutSubcatatlogName());
  Write(description, item->description);
  // An empty description has its whole object switched off, not just its text cleared.
  ShowOf(description, !item->description.empty());
  Show(showChildsButton, haveChilds);
  UpdatePrice();
  Show(childIcon, isChild);
  Show(childBackground, isChild);
}

void FurnitureItemDescription::Init(int numberValue, Furniture* furniture) {
  fur = furniture;
  // A number other than -1 makes InitItemFromPool refill a borrowed view as a numbered catalog
  // line.
  if (furniture) num = numberValue;
  InitView(numberValue, furniture);
  if (furniture) SetIcon(nullptr);
}

void FurnitureItemDescription::InitView(int numberValue, Furniture* furniture) {
  if (!furniture) {
    for (const auto* t : {&title, &description, &factoryInfo, &price, &number, &amount, &totalPrice, &units}) Write(*t, "");
    return;
  }
  Write(title, furniture->name + "\n" + furniture->SizeDescription());
  Write(description, furniture->description);
  Write(factoryInfo, furniture->orderInformation);
  Write(price, SumText(furniture->GetPrice(), furniture->Currency()));
  Write(number, std::to_string(numberValue));
}

// A pooled line must have its pool attached before this call: the row values are kept for later
// views only if the pool exists. A line without a pool writes them once into its own parts.
void FurnitureItemDescription::Init(float numberValue, const std::string& name, const std::string& size,
                                    const std::string& descriptionText, const std::string& factory, float priceValue,
                                    const std::string& unitsText, int amountValue, float totalPriceValue,
                                    const std::string& notificationMessage, Furniture* furLink,
                                    std::function<void()> select) {
  FurnitureDescriptionEntity entity{numberValue, name, size, descriptionText, factory, priceValue,
                                    unitsText, amountValue, totalPriceValue, notificationMessage};
  if (pool.Exists()) {
    furnitureDescriptionEntity = std::move(entity);
    // With no view borrowed yet the part handles are empty, so this writes nothing;
    // InitItemFromPool repeats it from the kept entity.
    InitView(*furnitureDescriptionEntity);
  } else {
    InitView(entity);
  }
  // Set before SetIcon, which takes the icon's path from this item and gives up without one.
  fur = furLink;
  SetIcon(nullptr);
  if (select) onSelect = std::move(select);
}

// Title and description each join two values with a line break: name "Table" and size "80x60" give
// "Table" above "80x60". A row without a notification leaves the button as it stands, which is why
// InitItemFromPool hides it first.
void FurnitureItemDescription::InitView(const FurnitureDescriptionEntity& e) {
  WriteLines(title, e.name, e.size);
  WriteLines(description, e.description, e.factory);
  if (price.Exists()) Write(price, Number(e.price));
  if (amount.Exists()) Write(amount, std::to_string(e.amount));
  if (totalPrice.Exists()) Write(totalPrice, Number(e.totalPrice));
  if (number.Exists()) Write(number, Number(e.number));
  Write(units, e.units);
  if (!e.notificationText.empty()) {
    SetNotificationText(e.notificationText);
    SetActiveNotificationButton(true);
  }
}

// A pooled line answers from its kept values, newest first, because its text part is there only
// while a view is borrowed. With no kept values, or no pool, the text part itself is read.
std::string FurnitureItemDescription::DescriptionText() const {
  if (pool.Exists()) {
    // An update writes the description alone; the first filling writes it over the factory.
    if (furnitureUpdateEntity) return furnitureUpdateEntity->description;
    if (furnitureDescriptionEntity) return furnitureDescriptionEntity->description + "\n" + furnitureDescriptionEntity->factory;
  }
  const engine::ui::Text* t = description.Get();
  return t ? t->GetText() : std::string();
}

void FurnitureItemDescription::UpdateItem(const FurnitureExportData& data) {
  // Number, size, factory and units stay at their defaults; the overload below doesn't write them,
  // so the shown number and units are unchanged.
  FurnitureDescriptionEntity entity;
  entity.name = data.fullName;
  entity.description = data.fullDescription;
  entity.amount = data.amount;
  entity.price = data.price;
  entity.totalPrice = data.totalPrice;
  entity.notificationText = data.GetNotFoundedPriceNotificationText();
  // Kept also while the line holds a view, so that it shows these values when it comes back
  // into view rather than the ones it was made with.
  if (pool.Exists()) furnitureUpdateEntity = entity;
  UpdateItem(&entity);
}

void FurnitureItemDescription::UpdateItem(const FurnitureDescriptionEntity* entity) {
  // Null means there is no update; InitItemFromPool relies on this for lines that were never
  // updated.
  if (!entity) return;
  Write(title, entity->name);
  Write(description, entity->description);
  Write(amount, std::to_string(entity->amount));
  Write(price, Number(entity->price));
  Write(totalPrice, Number(entity->totalPrice));
  SetNotificationText(entity->notificationText);
}

/* PRICE */

void FurnitureItemDescription::UpdatePrice() {
  FurnitureController* fc = furC.Get();
  if (!price.Exists() || !fc) return;
  // The handler must exist before it is handed over; Unsubscribe later removes this same one from
  // the piece's price event.
  MakeHandlers();
  fc->UpdatePrice(priceHandler_);
}

void FurnitureItemDescription::SetPrice(float value) {
  // Stored before onUpdatePrice is raised, since the owner's sum reads it back through GetPrice.
  _price = value;
  const FurnitureController* fc = furC.Get();
  const Furniture* item = fc ? fc->furnitureModel : nullptr;
  Write(price, SumText(Money::FromRubles(value), item ? item->Currency() : FurnitureData::defaultCurrnecy));
  if (onUpdatePrice) onUpdatePrice();
  // Child lines on show are rebuilt by asking the owner to show them again; it has to clear the
  // old ones first, or they would double.
  if (_showChilds && _onShowChilds) _onShowChilds(this, true);
}

std::string FurnitureItemDescription::GetCurrency() const {
  return fur ? fur->Currency() : FurnitureData::defaultCurrnecy;
}

/* BUTTONS */

void FurnitureItemDescription::SetActiveChildsButton(bool active) {
  Show(showChildsButton, active);
  if (engine::SceneObject* button = showChildsButton.Get()) {
    const engine::Handle<FurnitureItemDescription> self(this);
    // Bind replaces the earlier listeners, so calling this repeatedly doesn't make one click
    // toggle the children twice.
    Bind(button->GetComponent<engine::ui::Button>(), [self] {
      if (FurnitureItemDescription* line = self.Get()) line->OnShowChilds();
    });
  }
}

void FurnitureItemDescription::OnShowChilds() {
  const engine::SceneObject* button = showChildsButton.Get();
  // A hidden button means there are no children to open, so the shown state doesn't flip.
  if (!button || !button->ActiveSelf()) return;
  _showChilds = !_showChilds;
  if (_onShowChilds) _onShowChilds(this, _showChilds);
}

void FurnitureItemDescription::OnSelect() {
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->SelectRoomObjectByName(_name);
}

// The piece is deleted from the room first. The line itself goes only if an owner gave onDestroy;
// otherwise it stays for its owner to remove.
void FurnitureItemDescription::OnDelete() {
  if (RoomTestGUI* editor = RoomTestGUI::Instance(); editor && furC.Exists()) editor->DeleteRoomObject(furC.Get(), false);
  if (onDestroy) {
    // The owner drops its handle while the line still exists; the object is destroyed after that.
    onDestroy(this);
    engine::Object::Destroy(&GetSceneObject());
  }
}

void FurnitureItemDescription::OnPointerClick(engine::ui::PointerEventData& data) {
  (void)data;
  if (onSelect) onSelect();
}

void FurnitureItemDescription::InitAmountButtons(std::function<void()> addAmount, std::function<void()> reduceAmount) {
  // Both parameters are copies, so InitItemFromPool can pass the line's own two members back in.
  // The actions stay in the line and are bound anew to the next borrowed view.
  onAddAmount = std::move(addAmount);
  onReduceAmount = std::move(reduceAmount);
  const engine::Handle<FurnitureItemDescription> self(this);
  if (engine::ui::Button* add = addAmountButton.Get()) {
    add->GetSceneObject().SetActive(true);
    Bind(add, [self] {
      if (FurnitureItemDescription* line = self.Get()) line->OnAddAmount();
    });
  }
  if (engine::ui::Button* reduce = reduceAmountButton.Get()) {
    reduce->GetSceneObject().SetActive(true);
    Bind(reduce, [self] {
      if (FurnitureItemDescription* line = self.Get()) line->OnReduceAmount();
    });
  }
}

// A text of "2" becomes "3" on screen before the action runs; the owner does its own counting in
// the action.
void FurnitureItemDescription::OnAddAmount() {
  if (engine::ui::Text* text = amount.Get())
    if (const std::optional<int> n = ParseIntText(text->GetText())) text->SetText(std::to_string(*n + 1));
  if (onAddAmount) onAddAmount();
}

// "1" becomes "0" and "0" stays "0", yet the action is raised at 0 as well, so the owner needs its
// own lower limit.
void FurnitureItemDescription::OnReduceAmount() {
  if (engine::ui::Text* text = amount.Get())
    if (const std::optional<int> n = ParseIntText(text->GetText())) text->SetText(std::to_string(std::max(0, *n - 1)));
  if (onReduceAmount) onReduceAmount();
}

void FurnitureItemDescription::SetNotificationText(const std::string& text) {
  engine::ui::Text* label = notificationText.Get();
  if (text.empty() || !label) return;
  label->SetText(text);
  ShowOf(notificationButton, true);
}

void FurnitureItemDescription::SetActiveNotificationButton(bool active) {
  engine::ui::Button* button = notificationButton.Get();
  if (!button) return;
  const engine::Handle<FurnitureItemDescription> self(this);
  // The click is bound even when the button is being hidden, so showing it later needs no further
  // binding.
  Bind(button, [self] {
    if (FurnitureItemDescription* line = self.Get()) line->SwitchNotificationPanel();
  });
  button->GetSceneObject().SetActive(active);
}

void FurnitureItemDescription::SwitchNotificationPanel() {
  if (engine::SceneObject* panel = notificationPanel.Get()) panel->SetActive(!panel->ActiveSelf());
}

void FurnitureItemDescription::SetActiveNotificationPanel(bool active) { Show(notificationPanel, active); }

/* ICON */

void FurnitureItemDescription::SetIcon(engine::ui::RectTransform* root) {
  (void)root;  // the icon loads while the line (or its borrowed view) exists, which is while in view
  // Needs an item and an active line. Callers may ask freely: OnEnable and InitItemFromPool ask
  // again when the line comes back.
  if (!fur || !GetSceneObject().ActiveInHierarchy()) return;
  engine::ui::RawImage* target = rawIcon.Get();
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!target || !loader) return;
  iconRequested_ = true;
  // The load can finish after the image is gone. The callback holds a handle to the image and
  // drops the texture in that case.
  const engine::Handle<engine::ui::RawImage> image(target);
  loader->LoadTexture(
      fur->GetIconPath(),
      [image](TextureContainer* entry) {
        engine::ui::RawImage* shown = image.Get();
        if (!shown || !entry || !entry->texture.Exists()) return;
        shown->SetTexture(entry->texture, {64, 64});
      },
      false, false, nullptr);
}

/* POOLED VIEWS */

void FurnitureItemDescription::SetPool(FurnitureItemDescriptionPool* viewPool, engine::ui::RectTransform* root) {
  AttachPool(viewPool, root);
  CreatePoolItem();
}

void FurnitureItemDescription::AttachPool(FurnitureItemDescriptionPool* viewPool, engine::ui::RectTransform* root) {
  pool = viewPool;
  rootRect = root;
}

void FurnitureItemDescription::CreatePoolItem() {
  if (WithinRect()) InitItemFromPool();
}

bool FurnitureItemDescription::WithinRect() const {
  const engine::ui::RectTransform* root = rootRect.Get();
  const engine::ui::RectTransform* own = engine::ui::RectTransform::Of(GetSceneObject());
  if (!root || !own) return false;
  return root->GetScreenRect().Contains(own->GetScreenRect().center());
}

void FurnitureItemDescription::InitItemFromPool() {
  FurnitureItemDescriptionPool* lender = pool.Get();
  // A line holds at most one view, so OnUpdate can call this at every test.
  if (!lender || currentPoolItem.Exists()) return;
  FurnitureItemDescriptionPoolItem* view = lender->Collect();
  if (!view) return;
  currentPoolItem = view;
  view->GetTransform().SetParent(&GetTransform(), false);
  view->GetTransform().SetLocalPosition({0, 0, 0});
  FillParent(view->GetSceneObject());
  // The handles must point into the view before anything below writes or binds; until here those
  // writes would go nowhere.
  TakeParts(*view);
  // The view may come from another line, so its notification, amount and children buttons are put
  // back to this line's state before the values are written.
  ShowOf(notificationButton, false);
  Show(notificationPanel, false);
  ShowOf(addAmountButton, static_cast<bool>(onAddAmount));
  ShowOf(reduceAmountButton, static_cast<bool>(onReduceAmount));
  if (onAddAmount || onReduceAmount) InitAmountButtons(onAddAmount, onReduceAmount);
  Show(showChildsButton, false);
  // Kept row values come first. Without them a num of -1 means a placed piece, and another number
  // a numbered catalog item.
  if (furnitureDescriptionEntity)
    InitView(*furnitureDescriptionEntity);
  else if (num == -1)
    InitView(furC.Get());
  else
    InitView(num, fur);
  // Runs after the filling, because the filling for a piece sets this button from haveChilds and
  // would undo it.
  if (onSelect) SetActiveChildsButton(true);
  SetIcon(nullptr);
  // Comes last so that updated values overwrite those the line was made with.
  UpdateItem(furnitureUpdateEntity ? &*furnitureUpdateEntity : nullptr);
}

void FurnitureItemDescription::DeleteItemPool() {
  FurnitureItemDescriptionPoolItem* view = currentPoolItem.Get();
  if (!view) return;
  // Cleared while the handle is still held; otherwise the next line to borrow this view would show
  // the old icon until its own has loaded.
  if (engine::ui::RawImage* image = rawIcon.Get()) image->SetTexture({}, {0, 0});
  // From here writes by this line reach no view; with the handles kept, they would change the
  // texts of whichever line borrows the view next.
  ForgetParts();
  currentPoolItem.Reset();
  if (FurnitureItemDescriptionPool* lender = pool.Get())
    lender->Release(view);
  else
    engine::Object::Destroy(&view->GetSceneObject());
}

// The order matters: the view goes back while the parts are known, and the handlers are removed
// while furC still points at the piece. The pool and visible area are kept, so the line can be
// filled again straight away.
void FurnitureItemDescription::Recycle() {
  DeleteItemPool();
  Unsubscribe();
  fur = nullptr;
  furC.Reset();
  onDestroy = nullptr;
  onUpdatePrice = nullptr;
  _onShowChilds = nullptr;
  onSelect = nullptr;
  onAddAmount = nullptr;
  onReduceAmount = nullptr;
  furnitureDescriptionEntity.reset();
  furnitureUpdateEntity.reset();
  num = -1;
  haveChilds = isChild = false;
  // Zero makes the next OnUpdate test visibility at once instead of waiting out the interval.
  lastUpdate = 0;
  _price = 0;
  _name.clear();
  _showChilds = false;
  iconRequested_ = false;
}

/* LIFECYCLE */

void FurnitureItemDescription::OnEnable() {
  if (FurnitureController* fc = furC.Get()) Show(showChildsButton, fc->HasChilds());
  const engine::ui::RawImage* raw = rawIcon.Get();
  const engine::ui::Image* image = icon.Get();
  // Asks again if a picture part exists but is still empty, as after an Init on an inactive line.
  if ((raw && !raw->GetTexture().Exists()) || (image && !image->GetSprite())) SetIcon(rootRect.Get());
}

void FurnitureItemDescription::OnUpdate() {
  if (!pool.Exists()) return;
  const float now = engine::Time::GetTime();
  // Zero means not tested yet. With the default rate of 1, a test at 5.0 skips the frame at 5.9
  // and runs again at 6.0.
  if (lastUpdate != 0 && now - lastUpdate < updateRate) return;
  lastUpdate = now;
  if (WithinRect())
    InitItemFromPool();
  else
    DeleteItemPool();
}

void FurnitureItemDescription::OnDestroy() {
  Unsubscribe();
  // A borrowed view is a child and goes with the line; the pool skips it and makes another.
  // Lists give their views back before they destroy their lines.
  ForgetParts();
  currentPoolItem.Reset();
}

}  // namespace DuduverudIzeriv

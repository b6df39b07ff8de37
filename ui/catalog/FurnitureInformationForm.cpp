/*
 * Places and fills the two information forms of catalog items. A controller on a card reports the
 * pointer to the manager, which keeps one pending delay and opens the small form from OnUpdate
 * once it has run out. Opening has a fixed order: place the form beside the card, fill it, which
 * may make it taller, then move it back inside the canvas. The big form is filled from
 * furnitureItem, the card last given to either form, and its place and view buttons return to the
 * manager, which acts on that same handle.
 */
#include "ui/catalog/FurnitureInformationForm.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "prices/PriceManager.h"
#include "ui/catalog/CatalogMenu.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ICatalogProjectFront.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace DuduverudIzeriv {

namespace {

// A widget that is not set is skipped here and in SetText, so a form may lack some of its rows.
void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
  if (o.Exists()) o->SetActive(active);
}

void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& text) {
  if (t.Exists()) t->SetText(text);
}

ICatalogProjectFront* Front() { return Provider<ICatalogProjectFront>::Get(); }

// One side other than zero is enough to keep the size row: 0 by 0 by 40 still shows.
bool ZeroSize(const Size& s) { return s.width == 0 && s.height == 0 && s.length == 0; }

// The three size texts joined by "x" (three decimals, a comma as the decimal mark).
// The height of the rectangle `o` is shown in (0 when it has none): the bound of a form that
// grows to its description.
float ParentHeight(const engine::Handle<engine::SceneObject>& o) {
  // A result of 0 means no bound to FitDescription, so a form without a parent rectangle may grow
  // freely.
  const auto* rect = o.Exists() ? engine::ui::RectTransform::Of(*o) : nullptr;
  const auto* parent = rect ? rect->GetParentRectTransform() : nullptr;
  return parent ? parent->GetScreenRect().height : 0.0f;
}

std::string SizeText(const Size& s) { return s.GetWidthText(3) + "x" + s.GetHeightText(3) + "x" + s.GetLengthText(3); }

// The card's picture: its sprite, or the texture of its texture picture.
std::shared_ptr<engine::ui::Sprite> CardSprite(const CatalogCardParts& card) {
  // Only the sprite is read. It is null for a card without an icon, and the big form then keeps
  // the picture it had.
  return card.icon.Exists() ? card.icon->GetSprite() : nullptr;
}

// The small form for a card: the card's picture (its texture picture's texture when it has one,
// else its sprite), the given name and the item's size, maker, price and description.
template <class Item>
void ShowOnForm(const CatalogCardParts& card, const Item& item, const std::string& name, FurnitureInformationForm& form) {
  // Only one of texture and sprite gets filled, so the small form, which switches both pictures
  // off first, never shows two at once. Item can be any type with size, Factory(), GetPrice() and
  // description; here these are Furniture and FurnitureElement.
  engine::Handle<engine::Object> texture;
  engine::Vector2 textureSize;
  std::shared_ptr<engine::ui::Sprite> sprite;
  if (card.rawImage.Exists() && card.rawImage->GetTexture().Exists()) {
    texture = card.rawImage->GetTexture();
    textureSize = card.rawImage->GetTextureSize();
  } else {
    sprite = CardSprite(card);
  }
  form.ViewFurnitureInformationForm(name, sprite, texture, textureSize, item.size.GetWidthText(3),
                                    item.size.GetHeightText(3), item.size.GetLengthText(3), item.Factory(),
                                    item.GetPrice(), item.description);
}

}  // namespace

void InformationFormParts::ShowMaker(const std::string& creator, bool hidden) {
  const bool maker = !creator.empty() && !hidden;
  SetActive(factoryGameObj, maker);
  if (maker) SetText(factoryFurniture, creator);
}

void InformationFormParts::FitDescription(float maxFormHeight) {
  if (!informationForm.Exists() || !descriptionObj.Exists() || !descriptionFurniture.Exists()) return;
  auto* formRect = engine::ui::RectTransform::Of(*informationForm);
  auto* rowRect = engine::ui::RectTransform::Of(*descriptionObj);
  if (!formRect || !rowRect) return;
  const engine::Vector2 formSize = formRect->GetSizeDelta();
  const engine::Vector2 rowMin = rowRect->GetOffsetMin(), rowMax = rowRect->GetOffsetMax();
  // The built heights are taken on the first call, before anything is resized; the negative start
  // value marks that they are not known yet. Later calls find the form already grown, and
  // measuring from that size would add the growth of one item to the next.
  if (builtFormHeight_ < 0) {
    builtFormHeight_ = formSize.y;
    builtRowHeight_ = rowMax.y - rowMin.y;
  }
  // Measured at the built height: the row's width does not depend on it.
  rowRect->SetOffsetMin({rowMin.x, rowMax.y - builtRowHeight_});
  // Stays 0 for a hidden or empty row, which brings a form grown for an earlier item back to its
  // built height.
  float extra = 0;
  if (descriptionObj->ActiveSelf() && !descriptionFurniture->GetText().empty())
    extra = std::max(0.0f, std::ceil(descriptionFurniture->PreferredHeight()) - builtRowHeight_);
  // With a built form of 200, a built row of 20 and a text of 65.2, the text rounds up to 66 and
  // asks for 46 more; a bound of 230 cuts that to 30. A bound below the built height, say 150,
  // would give -50, so the outer max keeps the form at 200.
  if (maxFormHeight > 0) extra = std::max(0.0f, std::min(extra, maxFormHeight - builtFormHeight_));
  // Only the lower edge moves: the row's top offset stays, and the growth goes downwards.
  rowRect->SetOffsetMin({rowMin.x, rowMax.y - builtRowHeight_ - extra});
  const float height = builtFormHeight_ + extra;
  const engine::Vector2 at = formRect->GetAnchoredPosition();
  formRect->SetSizeDelta({formSize.x, height});
  // Resizing spreads around the pivot, so the position moves to hold the top edge. Growing from
  // 200 to 230 with a pivot of 0.5 lowers the position by 15, while the top half grows by 15. The
  // difference is taken from the current height, not the built one, so shrinking works the same
  // way.
  formRect->SetAnchoredPosition({at.x, at.y - (height - formSize.y) * (1 - formRect->GetPivot().y)});
}

/* SMALL FORM */

void FurnitureInformationForm::ViewFurnitureInformationForm(const std::string& name,
                                                            std::shared_ptr<engine::ui::Sprite> icon,
                                                            engine::Handle<engine::Object> texture,
                                                            engine::Vector2 textureSize, const std::string& width,
                                                            const std::string& height, const std::string& depth,
                                                            const std::string& creator, const std::string& price,
                                                            const std::string& description) {
  // The form is reused from card to card: with both pictures off first, an item without a picture
  // does not show the one before it.
  if (rawImage.Exists()) rawImage->SetEnabled(false);
  if (furnitureIcon.Exists()) furnitureIcon->SetEnabled(false);
  SetText(furnitureName, name);
  if (icon && furnitureIcon.Exists()) {
    furnitureIcon->SetSprite(std::move(icon));
    furnitureIcon->SetEnabled(true);
  }
  if (rawImage.Exists() && texture.Exists()) {
    rawImage->SetTexture(texture, textureSize);
    rawImage->SetEnabled(true);
  }
  // The ready texts are compared exactly, so the row hides only when all three read "0".
  const bool noSize = width == "0" && height == "0" && depth == "0";
  SetActive(sizeGameObj, !noSize);
  if (!noSize) SetText(furnituresize, width + "x" + height + "x" + depth);
  ShowMaker(creator, hideFactoryName);
  const bool priced = !price.empty() && price != "0";
  SetActive(priceGameObj, priced);
  if (priced) SetText(priceFurniture, price);
  SetActive(descriptionObj, !description.empty());
  if (!description.empty()) SetText(descriptionFurniture, description);
  // Comes after the description's text and row state are set, because FitDescription reads both to
  // find the growth.
  FitDescription(ParentHeight(informationForm));
  SetActive(informationForm, true);
}

/* BIG FORM */

void BigFurnitureInformationFormView::SetFurnitureItem(const FurnitureItem& item) {
  if (!furnitureIcon.Exists()) return;
  engine::SceneObject& iconObject = furnitureIcon->GetSceneObject();
  auto* copy = iconObject.GetComponent<FurnitureItem>();
  // The component is looked up first, so showing one card after another reuses a single copy on
  // the icon's object instead of adding more.
  if (!copy) copy = iconObject.AddComponent<FurnitureItem>();
  // The copy gets the form's own widgets before InitFromFurnitureItem, so it stands on the form's
  // pictures and not on the card's.
  copy->icon = furnitureIcon;
  copy->rawImage = rawImage;
  copy->InitFromFurnitureItem(item);
}

void BigFurnitureInformationFormView::FiilFurnitureInformation(const FurnitureItem& card) {
  // Stored before the null test: a card without an item clears it too, and SetEditablePrice then
  // does nothing.
  furniture = card.furniture;
  if (!furniture) return;
  SetText(furnitureName, furniture->name);
  if (furnitureIcon.Exists())
    if (auto sprite = CardSprite(card)) furnitureIcon->SetSprite(std::move(sprite));
  const bool noSize = ZeroSize(furniture->size);
  SetActive(sizeGameObj, !noSize);
  if (!noSize) SetText(furnitureSize, SizeText(furniture->size));
  ShowMaker(furniture->Factory(), hideFactoryName);
  const std::string price = furniture->GetPrice();
  SetText(priceFurniture, price);
  if (editablePrice.Exists()) {
    editablePrice->SetTextWithoutNotify(price);
    // Once on for an item that allows it, the input stays on for later items.
    if (furniture->canEditablePrice) editablePrice->GetSceneObject().SetActive(true);
  }
  // Read after the input may have been switched on above, so the plain price text is off exactly
  // while the input is on.
  if (priceFurniture.Exists())
    priceFurniture->SetEnabled(!(editablePrice.Exists() && editablePrice->GetSceneObject().ActiveSelf()));
  // An editable item keeps the row even without a price, so that there is a place to type one.
  // Without that right an empty price hides the row. A price of "0" keeps it here, though the
  // small form hides it.
  const bool editable = furniture->canEditablePrice && !furniture->IsCustomCalculator();
  SetActive(priceGameObj, editable || !price.empty());
  SetActive(descriptionObj, !furniture->description.empty());
  SetText(descriptionFurniture, furniture->description);
  FitDescription(ParentHeight(informationForm));
  if (viewObjectButton.Exists() && card.viewButton.Exists()) viewObjectButton->SetActive(card.viewButton->ActiveSelf());
}

// Runs when editing of the input ends. The text goes on as typed, without being parsed here, and
// changes the price of the item itself, not of this form alone.
void BigFurnitureInformationFormView::SetEditablePrice(const std::string& price) {
  if (!furniture) return;
  if (PriceManager* prices = PriceManager::Instance()) prices->SetPrice(price, furniture);
}

void BigFurnitureInformationFormView::OnClickOnFurniture() {
  if (FurnitureInformationFormManager* manager = FurnitureInformationFormManager::inst())
    manager->InstanceFurnitureOnClick();
}

std::string BigFurnitureInformationFormView::GetPanelName() const {
  throw std::logic_error("BigFurnitureInformationFormView: GetPanelName is not implemented");
}

void BigFurnitureInformationFormView::OnStart() {
  // The place button and the price input hold a handle, so a late event finds the form gone and
  // stops. The view button needs none, since it looks the manager up at each click.
  const engine::Handle<BigFurnitureInformationFormView> self(this);
  if (placeObjectButton.Exists())
    if (auto* button = placeObjectButton->GetComponent<engine::ui::Button>())
      button->onClick.AddListener([self] {
        if (self.Exists()) self->OnClickOnFurniture();
      });
  if (viewObjectButton.Exists())
    if (auto* button = viewObjectButton->GetComponent<engine::ui::Button>())
      button->onClick.AddListener([] {
        if (FurnitureInformationFormManager* manager = FurnitureInformationFormManager::inst()) manager->SetViewMode();
      });
  if (editablePrice.Exists())
    editablePrice->onEndEdit.AddListener([self](const std::string& text) {
      if (self.Exists()) self->SetEditablePrice(text);
    });
}

/* MANAGER */

void FurnitureInformationFormManager::OnStart() {
  // A menu set beforehand is kept; the world is searched only without one. If none is found, the
  // big form simply does not close with the catalog.
  if (!catalogMenu.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) catalogMenu = world->FindObjectOfType<CatalogMenu>(true);
  if (catalogMenu.Exists())
    catalogHidden_ =
        catalogMenu->onHide.Subscribe(engine::Delegate<void()>(this, &FurnitureInformationFormManager::HideBigInformationForm));
}

void FurnitureInformationFormManager::OnDestroy() {
  // The subscription calls into this object, so it must end before the manager is gone.
  catalogHidden_.Reset();
}

FurnitureInformationForm* FurnitureInformationFormManager::SmallForm() const {
  return furnitureInformationForm.Exists() ? furnitureInformationForm->GetComponent<FurnitureInformationForm>() : nullptr;
}

BigFurnitureInformationFormView* FurnitureInformationFormManager::BigForm() const {
  return bigFurnitureInformationForm.Exists()
             ? bigFurnitureInformationForm->GetComponent<BigFurnitureInformationFormView>()
             : nullptr;
}

// Returns null when the form, the canvas or the cards panel is missing, and both Show methods then
// leave their state as it was.
FurnitureInformationForm* FurnitureInformationFormManager::PlaceSmallForm(const engine::SceneObject& card) {
  FurnitureInformationForm* form = SmallForm();
  if (!form || !canvas.Exists() || !furnitureItemsPanel.Exists()) return nullptr;
  engine::SceneObject& formObject = form->GetSceneObject();
  if (formObject.GetTransform().GetParent() != &canvas->GetTransform())
    formObject.GetTransform().SetParent(&canvas->GetTransform(), false);
  auto* formRect = engine::ui::RectTransform::Of(formObject);
  // Positions in the canvas, from its centre (the form is anchored there): right of the cards
  // panel, level with the card.
  const engine::Rect canvasRect = canvas->GetScreenRect();
  const engine::Rect panelRect = furnitureItemsPanel->GetScreenRect();
  const engine::Rect cardRect = engine::ui::RectTransform::Of(card)->GetScreenRect();
  const float canvasCentreX = canvasRect.x + canvasRect.width / 2, canvasCentreY = canvasRect.y + canvasRect.height / 2;
  const engine::Vector2 formSize = formRect->GetSizeDelta();
  // With a canvas 1000 wide from x 0, a panel from 0 to 300 and a form 200 wide, this gives 300 -
  // 500 + 100 = -100. A form with a centred pivot then starts at -200 from the centre, which is
  // the panel's right edge.
  transformX = panelRect.x + panelRect.width - canvasCentreX + formSize.x / 2;
  const float cardTop = cardRect.y + cardRect.height - canvasCentreY;
  // With a canvas 800 high from y 0, a card from 500 to 600 has its top at 200 from the centre; a
  // form 300 high gets 200 - 150 - 65 = -15. Its top edge is then 65 below the card's top.
  transformY = cardTop - formSize.y / 2 + kFormOffsetY;
  // transformX and transformY keep this computed position, even when the form is moved again below
  // or by KeepInsideCanvas.
  formRect->SetAnchoredPosition({transformX, transformY});
  // Clear of the bottom: a form that would stick out stands at minus its height.
  if (transformY < formSize.y / 2 - canvasRect.height / 2) formRect->SetAnchoredPosition({transformX, -formSize.y});
  return form;
}

void FurnitureInformationFormManager::KeepInsideCanvas(FurnitureInformationForm& form) const {
  if (!canvas.Exists()) return;
  auto* formRect = engine::ui::RectTransform::Of(form.GetSceneObject());
  if (!formRect) return;
  // From the canvas's centre, as the form is placed: its bottom and top edges against the canvas's.
  const float half = canvas->GetScreenRect().height / 2;
  const engine::Vector2 at = formRect->GetAnchoredPosition();
  const float height = formRect->GetSizeDelta().y, pivot = formRect->GetPivot().y;
  float y = at.y;
  // With half at 400, a form 300 high with its pivot in the middle and at -300 would reach down to
  // -450, so it is raised to -250.
  if (y - pivot * height < -half) y = -half + pivot * height;
  // Tested last, so the top edge wins for a form taller than the canvas: its beginning stays in
  // view and the lower part sticks out.
  if (y + (1 - pivot) * height > half) y = half - (1 - pivot) * height;
  if (y != at.y) formRect->SetAnchoredPosition({at.x, y});
}

void FurnitureInformationFormManager::Show(FurnitureItem& card) {
  FurnitureInformationForm* form = PlaceSmallForm(card.GetSceneObject());
  if (!form) return;
  furnitureItem = &card;
  // Must come before KeepInsideCanvas: filling can change the form's height, and the check needs
  // the final one.
  SendInformationAtForm(card, *form);
  KeepInsideCanvas(*form);
  form->GetSceneObject().SetActive(true);
}

void FurnitureInformationFormManager::Show(FurnitureElementItem& item) {
  FurnitureInformationForm* form = PlaceSmallForm(item.GetSceneObject());
  if (!form) return;
  // furnitureItem is left alone here, so the big form and its buttons stay with the last catalog
  // card, not this module item.
  elementItem = &item;
  SendInformationAtForm(item, *form);
  KeepInsideCanvas(*form);
  form->GetSceneObject().SetActive(true);
}

void FurnitureInformationFormManager::SendInformationAtForm(const FurnitureElementItem& item,
                                                            FurnitureInformationForm& form) {
  if (const FurnitureElement* element = item.furnitureElement)
    ShowOnForm(item, *element, element->NameWithoutSubcatatlogName(), form);
}

void FurnitureInformationFormManager::SendInformationAtForm(const FurnitureItem& card, FurnitureInformationForm& form) {
  if (const Furniture* item = card.furniture) ShowOnForm(card, *item, item->name, form);
}

// Leaves a pending delay running; OnPointerExit cancels its own before it calls this.
void FurnitureInformationFormManager::Hide() {
  if (furnitureInformationForm.Exists()) furnitureInformationForm->SetActive(false);
}

bool FurnitureInformationFormManager::ShowBigFurnitureInformationForm(FurnitureItem& card) {
  BigFurnitureInformationFormView* form = BigForm();
  if (!form) return false;
  // Both refusals come before furnitureItem is set, so a false result leaves the manager's state
  // untouched.
  if (ICatalogProjectFront* front = Front(); front && front->IsFurnitureViewMode()) return false;
  furnitureItem = &card;
  form->Show();
  SendInformationAtBigForm();
  return true;
}

// Takes the card from furnitureItem, so it can be called again to refresh the form. Does nothing
// once that card is gone.
void FurnitureInformationFormManager::SendInformationAtBigForm() {
  BigFurnitureInformationFormView* form = BigForm();
  if (!form || !furnitureItem.Exists()) return;
  form->SetFurnitureItem(*furnitureItem);
  form->FiilFurnitureInformation(*furnitureItem);
}

void FurnitureInformationFormManager::HideBigInformationForm() {
  if (BigFurnitureInformationFormView* form = BigForm()) form->Hide();
}

// The form closes in any case, even when there is no item or no project front to show it in.
void FurnitureInformationFormManager::SetViewMode() {
  if (furnitureItem.Exists() && furnitureItem->furniture)
    if (ICatalogProjectFront* front = Front()) front->ShowFurniture(furnitureItem->furniture);
  HideBigInformationForm();
}

void FurnitureInformationFormManager::InstanceFurnitureOnClick() {
  if (!furnitureItem.Exists() || !furnitureItem->furniture) return;
  // The item is taken from the card once, before SelectFurniture, so the modular test below does
  // not depend on the card still being there. An item that is not modular leaves the form open.
  const Furniture* item = furnitureItem->furniture;
  if (ICatalogProjectFront* front = Front()) front->SelectFurniture(item);
  if (item->IsModular()) HideBigInformationForm();
}

/* DELAY */

void FurnitureInformationController::ShowFurnitureInformation() {
  // The manager keeps the delay: the card's own steps stop while its pooled view changes hands.
  if (FurnitureInformationFormManager* manager = FurnitureInformationFormManager::inst())
    manager->StartDelay(*this);
}

void FurnitureInformationController::OnPointerEnter(engine::ui::PointerEventData&) {
  // Set before the delay starts, because OnUpdate reads it again when the delay ends.
  mouseEnter = true;
  ShowFurnitureInformation();
}

void FurnitureInformationController::OnPointerExit(engine::ui::PointerEventData&) {
  mouseEnter = false;
  if (FurnitureInformationFormManager* manager = FurnitureInformationFormManager::Instance()) {
    manager->CancelDelay(*this);
    manager->Hide();
  }
}

// A card switched off under the pointer must not open a form later, so the flag and the delay are
// dropped without waiting for an exit event.
void FurnitureInformationController::OnDisable() {
  mouseEnter = false;
  if (FurnitureInformationFormManager* manager = FurnitureInformationFormManager::Instance()) manager->CancelDelay(*this);
}

// There is one delay for all cards: entering another card replaces the earlier one, and entering
// the same card again starts the time anew.
void FurnitureInformationFormManager::StartDelay(FurnitureInformationController& controller) {
  pending_ = &controller;
  pendingSince_ = engine::Time::GetTime();
}

void FurnitureInformationFormManager::CancelDelay(const FurnitureInformationController& controller) {
  // Only the controller's own delay is dropped. If card B is entered before the exit of card A
  // arrives, the exit of A leaves B's delay running.
  if (pending_.Get() == &controller) pending_.Reset();
}

void FurnitureInformationFormManager::OnUpdate() {
  FurnitureInformationController* controller = pending_.Get();
  // With a delay of 0.8 started at 10.0, the updates before 10.8 stop here. A controller that no
  // longer exists stops here as well.
  if (!controller || engine::Time::GetTime() - pendingSince_ < controller->timeDelay) return;
  // Cleared before anything is shown, so one entry of the pointer opens the form at most once.
  pending_.Reset();
  if (!controller->mouseEnter) return;
  // An object that carries both kinds of item is shown as a catalog card; one with neither opens
  // nothing.
  if (auto* card = controller->GetComponent<FurnitureItem>())
    Show(*card);
  else if (auto* item = controller->GetComponent<FurnitureElementItem>())
    Show(*item);
}

}  // namespace DuduverudIzeriv

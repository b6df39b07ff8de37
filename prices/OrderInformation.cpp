/*
 * Fills and drives the price block of a selected piece. SetOrderInformation lays the block out for
 * a piece, while typed, reset and editor prices all end in SavePrice, which redraws the input
 * field. Typed and reset prices pass through the price manager first, so the field shows the
 * manager's answer and not the raw input. CreateOrderInformation builds the widgets and ties them
 * to these methods.
 */
#include "prices/OrderInformation.h"

#include <type_traits>

#include "core/utils/UtilsUrls.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "editor/RoomTestGUI.h"
#include "prices/PriceLoaderView.h"
#include "prices/PriceManager.h"
#include "prices/PriceUi.h"

namespace DuduverudIzeriv {

namespace {

// A scene object is switched directly, any other component through the object it sits on; `if
// constexpr` compiles just the branch that fits T.
template <class T>
void Show(engine::Handle<T>& view, bool active) {
  if (T* v = view.Get()) {
    if constexpr (std::is_same_v<T, engine::SceneObject>)
      v->SetActive(active);
    else
      v->GetSceneObject().SetActive(active);
  }
}

// Reads the text object's own flag, not its state in the hierarchy, so the answer holds even while
// the whole block is hidden.
bool Enabled(const engine::Handle<engine::ui::Text>& text) {
  const engine::ui::Text* t = text.Get();
  return t && t->GetSceneObject().ActiveSelf();
}

void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void OrderInformation::OnStart() {
  if (!priceEditor.Exists())
    if (engine::SceneObject* form = priceEditorForm.Get()) priceEditor = form->GetComponent<PriceEditorForm>();
  // The scene's price editor (it waits hidden) when none was given.
  if (!priceEditor.Exists()) priceEditor = engine::World::Current().FindObjectOfType<PriceEditorForm>(true);
}

// An assigned manager wins over the singleton. The result may be null, so callers check it.
PriceManager* OrderInformation::Manager() {
  if (PriceManager* manager = priceManager.Get()) return manager;
  return PriceManager::Instance();
}

void OrderInformation::SetOrderInformation(const std::string& priceText, const std::string& sellerText,
                                           const std::string& link, bool isEditablePrice) {
  Show(seller, !sellerText.empty());
  if (!sellerText.empty()) SetText(seller, kSellerPrefix + sellerText);
  // The previous piece may have been editable, so the field is hidden first and only the editable
  // branch below turns it back on.
  Show(editPrice, false);
  if (priceText.empty()) {
    Show(price, false);
    SetText(orderButtonText, kAskPriceText);
  } else {
    Show(panel, true);
    SetText(price, kPricePrefix + priceText + kCurrency);
    Show(price, true);
    SetText(orderButtonText, kOrderText);
  }
  // An editable price splits the line into three widgets. With "1500", a fixed price is the single
  // text "Цена: 1500 руб."; an editable one is the label "Цена: ", 1500 in the field and " руб."
  // after it. The row appears even for an empty price, so that one can be typed.
  if (isEditablePrice) {
    Show(panel, true);
    SetText(price, kPricePrefix);
    if (engine::ui::InputField* input = editPrice.Get()) input->SetTextWithoutNotify(priceText);
    SetText(currency, kCurrency);
    SetText(orderButtonText, kOrderText);
    Show(editPrice, true);
    Show(price, true);
  }
  url = link;
  Show(orderButton, !url.empty());
  // One visible price, seller or order button keeps the block open; a fixed, empty price with no
  // seller and no link hides it.
  const bool shown = Enabled(price) || Enabled(seller) ? true : (orderButton.Exists() && orderButton->ActiveSelf());
  GetSceneObject().SetActive(shown);
}

void OrderInformation::SetPrice(const std::string& priceText) {
  PriceManager* manager = Manager();
  SavePrice(manager ? manager->SetPrice(priceText) : priceText);
}

// Without a manager the field falls back to "0", whereas SetPrice then keeps the typed text.
void OrderInformation::ResetPrice() {
  PriceManager* manager = Manager();
  SavePrice(manager ? manager->ResetPriceToDefault() : std::string("0"));
}

void OrderInformation::EditPrice() {
  PriceEditorForm* editor = priceEditor.Get();
  if (!editor) {
    engine::Log::Warning("[OrderInformation] No price editor to open");
    return;
  }
  // The editor may answer after this block is destroyed, so the callback holds a handle and not
  // `this`.
  const engine::Handle<OrderInformation> self(this);
  editor->OnExit = [self](const std::string& text) {
    if (OrderInformation* block = self.Get()) block->SavePrice(text);
  };
  RoomTestGUI* gui = RoomTestGUI::Instance();
  FurnitureController* current = gui ? gui->currentFurnitureController.Get() : nullptr;
  editor->ShowPriceEditor(current ? current->furnitureModel : nullptr);
}

void OrderInformation::SavePrice(const std::string& priceText) {
  SetText(price, kPricePrefix);
  if (engine::ui::InputField* input = editPrice.Get()) input->SetTextWithoutNotify(priceText);
  SetText(currency, kCurrency);
  Show(editPrice, true);
}

// `rfind` at position 0 matches only the very start of the link, and the match is case-sensitive.
// An empty link returns without a warning.
void OrderInformation::OpenUrl() {
  // The link is the catalog's text: only a web address is handed to the browser.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    if (!url.empty()) engine::Log::Warning("[OrderInformation] The link " + url + " is no web address; not opened");
    return;
  }
  UtilsUrls::OpenURLinNewWindow(url);
}

OrderInformation& CreateOrderInformation(engine::SceneObject& parent) {
  using namespace price_ui;
  constexpr float kWidth = 308;
  engine::SceneObject& block = engine::ui::CreateUIObject("OrderInformation", &parent.GetTransform());
  // From the parent's left edge, as wide as its rows.
  Place(block, {0, 0}, {kWidth, 110});
  auto* info = block.AddComponent<OrderInformation>();
  const engine::Handle<OrderInformation> self(info);
  info->seller = &AddText(block, "Seller", "", 0, kWidth);
  engine::SceneObject& pricePanel = engine::ui::CreateUIObject("PricePanel", &block.GetTransform());
  Place(pricePanel, {0, -30}, {kWidth, kRow});
  info->panel = &pricePanel;
  // Wide enough for "Цена: " with the price and the currency on one line; an editable price puts
  // its field over the part after "Цена:".
  info->price = &AddText(pricePanel, "Price", "", 0, kWidth);
  // The field starts at 70 and is 120 wide, so it ends at 190, where the currency text is placed
  // below.
  engine::ui::InputField& input = AddInput(pricePanel, "EditPrice", {70, -2}, 120);
  input.SetContentType(engine::ui::ContentType::IntegerNumber);
  input.onEndEdit.AddListener([self](const std::string& text) {
    if (OrderInformation* b = self.Get()) b->SetPrice(text);
  });
  info->editPrice = &input;
  info->currency = &AddText(pricePanel, "Currency", "", 0, 120);
  engine::ui::RectTransform::Of(info->currency->GetSceneObject())->SetAnchoredPosition({190, 0});
  engine::SceneObject& order = AddButton(block, OrderInformation::kOrderText, {0, -70}, 140, [self] {
    if (OrderInformation* b = self.Get()) b->OpenUrl();
  });
  info->orderButton = &order;
  info->orderButtonText = ButtonLabel(order);
  block.SetActive(false);
  return *info;
}

}  // namespace DuduverudIzeriv

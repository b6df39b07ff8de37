/*
 * Collects the buyer's data, exports the estimate and passes the order to the shops. A Show method
 * first sets the file type, the title and whether fields are checked; CheckField then validates
 * and calls SendData, which fills data and runs ExportData, and that ends in SendShopOrder. The
 * online shop route can skip the popup and go straight to the last steps. The members
 * furnitureEstimateType, orderSettings and data carry the state between these steps, so they must
 * be set before ExportData runs. XmlManager stands apart: it builds a contact map and posts a body
 * given to it.
 */
#include "prices/orders/OrderForm.h"

#include <memory>
#include <regex>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv {
namespace {

// An input that is not set reads as empty text, so a required field without its input fails its
// check instead of crashing.
std::string TextOf(const engine::Handle<engine::ui::InputField>& input) {
  return input.Exists() ? input->GetText() : std::string();
}

void Empty(engine::Handle<engine::ui::InputField>& input) {
  if (input.Exists()) input->SetTextWithoutNotify("");
}

}  // namespace

void OrderForm::OnStart() {
  PopupPanel::OnStart();
  if (!estimateExportConfig.Exists()) estimateExportConfig = EstimateExportConfig::Instance();
  if (!exportPdfManager.Exists()) exportPdfManager = PDFManager::Instance();
  // The listeners hold a handle, not this, because they can be called after the form is gone; each
  // one tests it first.
  const engine::Handle<OrderForm> self(this);
  if (engine::ui::Toggle* toggle = sendOrderToEmail.Get()) {
    if (UserDataController::IsInited() && estimateExportConfig.Exists()) {
      // The saved choice is restored without notifying, then applied by the explicit call below,
      // which also puts it into orderSettings.
      toggle->SetIsOnWithoutNotify(estimateExportConfig->estimateExportCommonConfig.sendOrderToEmail);
      SetActiveEmailOrder(toggle->GetIsOn());
    }
    toggle->onValueChanged.AddListener([self](bool on) {
      if (self.Exists()) self->SetActiveEmailOrder(on);
    });
  }
  if (engine::ui::InputField* number = orderNumber.Get())
    number->onEndEdit.AddListener([self](const std::string& value) {
      if (self.Exists()) self->CopyOrderNumberToExternalInput(value);
    });
}

void OrderForm::OnUpdate() {
  PopupPanel::OnUpdate();
  if (IsShowen()) SetFocus();
}

// With the user data ready, the choice goes to both orderSettings and the export config. Otherwise
// switching on only offers the login and turns the toggle back off, leaving the settings as they
// were; switching off does nothing.
void OrderForm::SetActiveEmailOrder(bool active) {
  if (UserDataController::IsInited()) {
    orderSettings.sendEstimateMail = active;
    engine::Log::Info(std::string("[OrderForm] Send the estimate by e-mail: ") + (active ? "on" : "off"));
    if (EstimateExportConfig* config = estimateExportConfig.Get()) config->EnableSendOrderByEmail(active);
    return;
  }
  if (!active) return;
  const engine::Handle<OrderForm> self(this);
  engine::ui::DialogManager::ShowAlert(
      "Необходимо авторизоваться для того, чтобы отправить заказ на почту. Авторизоваться сейчас?", "Авторизация",
      [self] {
        if (self.Exists() && self->showAuthorization) self->showAuthorization();
      },
      "Необходима авторизация");
  // Set without notifying, so that the listener from OnStart does not call this method again.
  if (engine::ui::Toggle* toggle = sendOrderToEmail.Get()) toggle->SetIsOnWithoutNotify(false);
}

void OrderForm::ResetRequreFields() {
  _orderRequiredFields = OrderRequiredFields{};
  checkFieldsRequied = false;
}

void OrderForm::SetActiveOnlineShopForm(bool active) {
  // The tabs are the inverse of the shop form: hidden while it is active, shown for PDF and Excel.
  if (switchTabsPanel.Exists()) switchTabsPanel->SetActive(!active);
}

void OrderForm::ShowPdf() {
  ResetRequreFields();
  SetActiveOnlineShopForm(false);
  furnitureEstimateType = static_cast<int>(FurnitureEstimateType::Order_Pdf);
  orderSettings.format = OrderEstimateFormat::PDF;
  SetTitle("Pdf");
  Show();
}

void OrderForm::ShowExcel() {
  ResetRequreFields();
  SetActiveOnlineShopForm(false);
  furnitureEstimateType = static_cast<int>(FurnitureEstimateType::Order_Excel);
  orderSettings.format = OrderEstimateFormat::EXCEL;
  SetTitle("Excel");
  Show();
}

void OrderForm::SetTitle(const std::string& format) {
  if (!title.Exists()) return;
  // With "Pdf" the default title becomes "Оформить заказ (Pdf)"; an empty format leaves the
  // description alone.
  title->SetText(format.empty() ? titleDescription : titleDescription + " (" + format + ")");
}

// When the shops need no form, the order leaves at once and the popup stays closed. The default
// shop goes through ExportData, which writes the Excel file and then sends the order itself;
// another shop gets the order without a file.
void OrderForm::ShowOnlineShopForm(const OrderRequiredFields& fields) {
  IOrderShops* shops = Shops();
  if (shops && !shops->IsNeedOrderForm()) {
    if (!shops->IsDefaulShop()) {
      SendShopOrder();
    } else {
      furnitureEstimateType = static_cast<int>(FurnitureEstimateType::Order_Excel);
      ExportData();
    }
    return;
  }
  _orderRequiredFields = fields;
  SetActiveOnlineShopForm(true);
  SetTitle("");
  // kNoFile matches neither branch of ExportData, so a shop other than the default, or no shops at
  // all, gets no estimate file.
  furnitureEstimateType = shops && shops->IsDefaulShop() ? static_cast<int>(FurnitureEstimateType::Order_Excel) : kNoFile;
  checkFieldsRequied = true;
  Show();
}

bool OrderForm::MatchesEmail(const std::string& pattern, const std::string& text) {
  try {
    return std::regex_search(text, std::regex(pattern, std::regex::ECMAScript | std::regex::icase));
  } catch (const std::regex_error&) {
    return false;
  }
}

std::optional<std::pair<std::string, std::string>> OrderForm::FirstFailedCheck() const {
  const OrderRequiredFields& f = _orderRequiredFields;
  const char* again = "Повторите ввод";
  // The scene is asked only when empty orders are forbidden and the callback is set; without the
  // callback this check passes.
  if (!f.emptyOrderEnable && sceneIsEmpty && sceneIsEmpty()) return std::pair{"Пустой заказ", "Пустой заказ"};
  if (f.name && TextOf(firstName).empty()) return std::pair{"Необходимо ввести имя", again};
  if (f.email && TextOf(email).empty()) return std::pair{"Необходимо ввести email", again};
  if (f.validateEmail && !MatchesEmail(simpleEmailPattern, TextOf(email)))
    return std::pair{"Необходимо ввести действительный email", again};
  // The flags and inputs are named differently: the lastName flag guards the surname input (family
  // name), and middleName guards the lastName input (patronymic).
  if (f.lastName && TextOf(surname).empty()) return std::pair{"Необходимо ввести фамилию", again};
  if (f.middleName && TextOf(lastName).empty()) return std::pair{"Необходимо ввести отчество", again};
  if (f.phone && TextOf(phone).empty()) return std::pair{"Необходимо ввести номер телефона", again};
  // The length is checked only for a required phone. With phoneLength 11, a text of 10 characters
  // fails and one of 11 passes.
  if (f.phone && static_cast<int>(TextOf(phone).size()) < f.phoneLength)
    return std::pair{"Необходимо ввести номер телефона (11 цифр)", again};
  if (f.address && TextOf(deliveryAddress).empty()) return std::pair{"Необходимо ввести адрес", again};
  return std::nullopt;
}

bool OrderForm::CheckField() {
  // The shops' answer replaces the flag set by the Show methods; that flag counts only when there
  // are no shops.
  if (IOrderShops* shops = Shops()) checkFieldsRequied = shops->IsNeedValidateOrderForm();
  if (checkFieldsRequied)
    if (const auto failed = FirstFailedCheck()) {
      engine::ui::DialogManager::ShowAlert(failed->second, "OK", {}, failed->first, engine::ui::kIconPanTool);
      return false;
    }
  SendData();
  // Listeners run after the inputs were emptied, so they find the order in data, not in the
  // fields.
  onSendData.Invoke();
  return true;
}

void OrderForm::SendData() {
  UserDataOrderForm form;
  form.firstName = TextOf(firstName);
  form.surname = TextOf(surname);
  form.lastName = TextOf(lastName);
  form.email = TextOf(email);
  form.phone = TextOf(phone);
  form.deliveryAddress = TextOf(deliveryAddress);
  form.orderNumber = TextOf(orderNumber);
  form.date = engine::FormatRuGeneral(engine::Clock::LocalNow());
  // data is complete before ExportData, which reads it for both the file and the shops. The inputs
  // are emptied only afterwards.
  data = std::move(form);
  ExportData();
  // ClearForm does not touch the address, so it is emptied here; the order number stays in its
  // input.
  Empty(deliveryAddress);
  ClearForm();
}

void OrderForm::ExportData() {
  if (furnitureEstimateType == static_cast<int>(FurnitureEstimateType::Order_Pdf)) {
    if (PDFManager* pdf = exportPdfManager.Get()) pdf->ExportPDF(data);
  } else if (furnitureEstimateType == static_cast<int>(FurnitureEstimateType::Order_Excel)) {
    if (ExcelExportManager* excel = estimateManager.Get()) excel->ExportXls(data, true, true);
  }
  // Reached for every file type, also when the export manager is missing, so the shops get the
  // order even without a file.
  SendShopOrder();
}

void OrderForm::SendShopOrder() {
  IOrderShops* shops = Shops();
  if (!shops) return;
  shops->SendOrder(data, &orderSettings);
  if (!shops->IsNeedOrderForm() && hideEstimateWindow) hideEstimateWindow();
}

void OrderForm::ClearForm() {
  Empty(firstName);
  Empty(surname);
  Empty(lastName);
  Empty(email);
  Empty(phone);
}

void OrderForm::SetOrderNumber(const std::string& number) {
  if (orderNumber.Exists()) orderNumber->SetText(number);
}

// Links an outside number field with the form's own: ending an edit in either copies the text to
// the other. Each call with an input adds a listener, so call it once per input. Null stops only
// the copying from the form outwards.
void OrderForm::SetExternalInput(engine::ui::InputField* input) {
  externalOrderNumberInput = input;
  if (!input) return;
  const engine::Handle<OrderForm> self(this);
  input->onEndEdit.AddListener([self](const std::string& value) {
    if (self.Exists()) self->SetOrderNumber(value);
  });
}

void OrderForm::CopyOrderNumberToExternalInput(const std::string& value) {
  if (externalOrderNumberInput.Exists()) externalOrderNumberInput->SetTextWithoutNotify(value);
}

void OrderForm::SetOrderPrice(const std::string& value) {
  if (orderPrice.Exists()) orderPrice->SetText(value);
}

void OrderForm::InitInputsCache() {
  // Filled once, in Tab order. The handles are copied, so an input assigned to the form after the
  // first shown frame does not join the cycle.
  if (!inputsCache.empty()) return;
  inputsCache = {surname, firstName, lastName, phone, email, deliveryAddress, orderNumber};
}

void OrderForm::SetFocus() {
  InitInputsCache();
  if (!engine::Input::GetKeyDown(engine::KeyCode::Tab)) return;
  // Without a focused input Tab starts at the first one. With all seven, leaving the last (index
  // 6) gives (6 + 1) % 7 = 0, the surname again.
  std::size_t next = 0;
  for (std::size_t i = 0; i < inputsCache.size(); ++i)
    if (inputsCache[i].Exists() && inputsCache[i]->IsFocused()) {
      next = (i + 1) % inputsCache.size();
      break;
    }
  // Goes at most once round the cycle, stepping over missing inputs; if none exists, the focus
  // stays as it is.
  for (std::size_t tries = 0; tries < inputsCache.size(); ++tries) {
    engine::ui::InputField* input = inputsCache[(next + tries) % inputsCache.size()].Get();
    if (!input) continue;
    for (auto& other : inputsCache)
      if (other.Exists() && other.Get() != input) other->DeactivateInputField();
    input->ActivateInputField();
    return;
  }
}

/* XML */

std::map<std::string, std::string> XmlManager::Export(const UserDataOrderForm& data) {
  std::map<std::string, std::string> fields{{"id", data.id.empty() ? "0" : data.id},
                                            {"name", data.firstName + " " + data.lastName},
                                            {"phone", data.phone},
                                            {"email", data.email}};
  // Only settles url for a later Post; nothing is sent here, and the caller gets the map.
  InitXml(fields);
  return fields;
}

void XmlManager::InitXml(const std::map<std::string, std::string>& bodyDictionary) {
  (void)bodyDictionary;
  const std::string address = exportXmlUrl ? exportXmlUrl() : std::string();
  // An empty address leaves the previous url in place.
  if (address.empty()) {
    engine::Log::Warning("Export xml url is Empty!");
    return;
  }
  url = address;
}

// The body is taken by value so that the coroutine keeps its own copy while it waits for the
// answer. url must be set beforehand, by InitXml or directly.
engine::Task XmlManager::Post(std::string b) {
  engine::Log::Info(b);
  std::unique_ptr<engine::WebRequest> web = engine::WebRequest::PostRaw(url, b, "application/json; charset=utf-8");
  co_await web->SendWebRequest();
  if (web->HasError())
    engine::Log::Error("[XmlManager] " + web->Error());
  else
    engine::Log::Info("[XmlManager] " + url + " " + web->Text());
}

}  // namespace DuduverudIzeriv

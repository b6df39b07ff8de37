#pragma once
// OrderForm: the popup in which the buyer's data of an order is typed. It opens for an order with
// a PDF or an Excel estimate, or as the online shops' form; sending checks the required fields in
// a fixed order (the first failure shows its alert and keeps the inputs), builds the
// UserDataOrderForm, exports the estimate through the export managers and hands the order to the
// shops (IOrderShops, the shop manager). Tab moves between the inputs. XmlManager prepares the
// contact fields for the company's export address (its body is UTF-8). Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prices/export/EstimateExportConfig.h"
#include "prices/export/ExportManagers.h"
#include "prices/export/ExportRecords.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

struct OrderRequiredFields {
  bool name = false, middleName = false, lastName = false, phone = false, email = false, address = false;
  int phoneLength = 11;
  bool validateEmail = false;
  bool emptyOrderEnable = true;
};

// What the order form asks of the shops (the shop manager implements it).
class IOrderShops {
 public:
  virtual ~IOrderShops() = default;
  virtual bool IsNeedOrderForm() = 0;
  virtual bool IsDefaulShop() = 0;
  virtual bool IsNeedValidateOrderForm() = 0;
  virtual void SendOrder(const UserDataOrderForm& userData, const OrderSettings* orderSettings) = 0;
};

class OrderForm : public PopupPanel {
 public:
  static constexpr const char* kEmailPattern = ".+@.+\\..+";
  // The value of furnitureEstimateType that exports no file.
  static constexpr int kNoFile = 8;

  engine::Handle<engine::ui::Text> title;
  std::string simpleEmailPattern = kEmailPattern;
  std::string titleDescription = "Оформить заказ";
  engine::Handle<engine::ui::InputField> firstName, surname, lastName, email, phone, deliveryAddress, orderNumber;
  engine::Handle<engine::ui::Text> orderPrice;
  engine::Handle<engine::ui::Toggle> sendOrderToEmail;
  engine::Handle<engine::ui::InputField> externalOrderNumberInput;
  engine::Handle<engine::SceneObject> switchTabsPanel;
  engine::Handle<ExcelExportManager> estimateManager;
  engine::Handle<PDFManager> exportPdfManager;
  engine::Handle<EstimateExportConfig> estimateExportConfig;
  // The shops; none when the scene has no shop manager.
  std::function<IOrderShops*()> shopManager;
  // Hides the estimate window after a shop order sent without the form.
  std::function<void()> hideEstimateWindow;
  // Opens the login form.
  std::function<void()> showAuthorization;
  // The scene's estimate lines (every object, no sensors, unsorted) are empty.
  std::function<bool()> sceneIsEmpty;

  bool checkFieldsRequied = false;
  engine::Event<> onSendData;
  UserDataOrderForm data;
  int furnitureEstimateType = static_cast<int>(FurnitureEstimateType::Order_Pdf);
  OrderRequiredFields _orderRequiredFields;
  OrderSettings orderSettings;

  void ShowPdf();
  void ShowExcel();
  void ShowOnlineShopForm(const OrderRequiredFields& orderRequiedFields);
  // Checks, then sends; false when a check failed (its alert is shown).
  bool CheckField();
  void SendData();
  void ExportData();
  void SendShopOrder();
  void ClearForm();
  void ResetRequreFields();
  void SetActiveEmailOrder(bool active);
  void SetActiveOnlineShopForm(bool active);
  void SetTitle(const std::string& format);
  void SetOrderNumber(const std::string& number);
  void SetExternalInput(engine::ui::InputField* input);
  void CopyOrderNumberToExternalInput(const std::string& value);
  void SetOrderPrice(const std::string& value);
  void SetFocus();
  void InitInputsCache();
  // The first failed check as (title, body); none when all pass.
  std::optional<std::pair<std::string, std::string>> FirstFailedCheck() const;
  static bool MatchesEmail(const std::string& pattern, const std::string& text);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  IOrderShops* Shops() const { return shopManager ? shopManager() : nullptr; }
  std::vector<engine::Handle<engine::ui::InputField>> inputsCache;
};

class XmlManager : public engine::Component {
 public:
  std::string url;
  // The company's export address; empty when it has none.
  std::function<std::string()> exportXmlUrl;
  // "id" ("0" without one), "name" (first name and patronymic), "phone" and "email".
  std::map<std::string, std::string> Export(const UserDataOrderForm& data);
  void InitXml(const std::map<std::string, std::string>& bodyDictionary);
  // POSTs `b` as a UTF-8 JSON body to `url`.
  engine::Task Post(std::string b);
};

}  // namespace DuduverudIzeriv

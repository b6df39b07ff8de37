/*
 * Turns the furniture in the scene into a shop order and sends it. SendOrder collects the lines
 * from the editor, BuildOrder resolves each through Prepare and FindVariant, and the API
 * controller posts the result, which ends in OnSuccess or OnError. The look-ups ask for the
 * router's lists at each call, so an order uses what is loaded at that moment. A separate product
 * list, stored in the settings, stands in only when there is no router.
 */
#include "prices/shops/InSalesService.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "editor/RoomTestGUI.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/TextCase.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

// Empty lists with static lifetime, so that the accessors can return a reference even when there
// is nothing to show.
const std::vector<NrxFullMapperData> kNoMapper;
const std::vector<InSalesProduct> kNoProducts;

}  // namespace

void InSalesService::OnStart() {
  // The callbacks are connected only if the router handle is set by now. Assigning them replaces
  // the listeners the router had before.
  if (InSalesRouter* r = router.Get()) {
    // The router keeps these callbacks and may outlive the service. The handle then gives null and
    // the call does nothing, where a captured `this` would dangle.
    const engine::Handle<InSalesService> self(this);
    r->OnUpdate = [self](const std::vector<NrxFullMapperData>& list) {
      if (InSalesService* s = self.Get()) s->UpdateMapperData(list);
    };
    r->OnUpdateProducts = [self](const std::vector<InSalesProduct>& list) {
      if (InSalesService* s = self.Get()) s->UpdateProducts(list);
    };
  }
}

// The router's lists while the router lives; the service's own list when it has no router.
const std::vector<NrxFullMapperData>& InSalesService::MapperData() const {
  if (const InSalesRouter* r = router.Get()) return r->MapperData();
  return kNoMapper;
}

const std::vector<InSalesProduct>& InSalesService::Products() const {
  // A living router wins even while its product list is still empty; the service's own list does
  // not fill in for it.
  if (const InSalesRouter* r = router.Get()) return r->InSalesProducts();
  return ownProducts_.empty() ? kNoProducts : ownProducts_;
}

// Uses the free look-ups, which take the table as an argument and so also work on the empty table
// when there is no router.
const NrxFullMapperData* InSalesService::Prepare(const PartsDictionary& parts) const {
  const auto carcass = parts.find("Корпус");
  const auto system = parts.find("Модульная система");
  const auto color = parts.find("Цвет");
  const auto color2 = parts.find("Цвет2");
  // An entry found by module system ends the search; the two-colour look-up is reached only when
  // this one is not possible or finds nothing.
  if (carcass != parts.end() && system != parts.end() && color != parts.end())
    if (const NrxFullMapperData* entry = FindNrxFullMapperData(MapperData(), carcass->second, system->second, color->second))
      return entry;
  if (carcass != parts.end() && color != parts.end() && color2 != parts.end())
    return FindNrxFiskaFullMapperData(MapperData(), carcass->second, color->second, color2->second);
  return nullptr;
}

// Scans all variants in list order, so the article "AB-1" finds the sku "ab-1". The pointer leads
// into the list from Products and holds only until that list changes.
const InSalesProductVariant* InSalesService::FindVariant(const std::string& article) const {
  const std::string wanted = engine::TextCase::ToLower(article);
  for (const InSalesProduct& product : Products())
    for (const InSalesProductVariant& variant : product.variants)
      if (engine::TextCase::ToLower(variant.sku) == wanted) return &variant;
  return nullptr;
}

InSalesSendOrderRequest InSalesService::BuildOrder(const UserDataOrderForm& userData,
                                                   const std::vector<FurnitureExportData>& lines,
                                                   std::vector<std::string>& unmapped) const {
  InSalesSendOrderRequest request;
  request.client.name = userData.firstName;
  request.client.middlename = userData.lastName;
  request.client.surname = userData.surname;
  request.client.phone = userData.phone;
  request.client.email = userData.email;
  request.shipping_address.full_locality_name = userData.deliveryAddress;
  for (const FurnitureExportData& line : lines) {
    // The parts decide the entry and the entry's article decides the variant. A miss at either
    // step leaves the variant null and the line is reported, not ordered.
    const NrxFullMapperData* entry = Prepare(line.partsNames);
    const InSalesProductVariant* variant = entry ? FindVariant(entry->nrxMapperData.article) : nullptr;
    if (!variant) {
      // Two unfound lines with the same full name give one entry, so the user reads each name
      // once.
      if (std::find(unmapped.begin(), unmapped.end(), line.fullName) == unmapped.end()) unmapped.push_back(line.fullName);
      continue;
    }
    OrderLinesAttribute orderLine;
    orderLine.variant_id = variant->id;
    orderLine.quantity = line.amount;
    orderLine.vat = -1;
    // Lines are not merged: two estimate lines of the same variant become two order lines, each
    // with its own amount.
    request.order.order_lines_attributes.push_back(orderLine);
  }
  const InSalesConfiguration& configuration = InSalesConfigurationManager::Configuration();
  request.order.payment_gateway_id = configuration.defaultPaymentGetaway.id;
  request.order.delivery_variant_id = configuration.defaultDeliveryVariant.id;
  return request;
}

engine::Task InSalesService::SendOrder(UserDataOrderForm userData, const OrderSettings* /*orderSettings*/,
                                       Callback /*onSuccess*/, Callback /*onError*/) {
  std::vector<FurnitureExportData> lines;
  if (RoomTestGUI* editor = RoomTestGUI::inst()) lines = editor->GetFurnitureExportData(true, true, SortFurnituresType::None);
  std::vector<std::string> unmapped;
  InSalesSendOrderRequest request = BuildOrder(userData, lines, unmapped);
  if (!unmapped.empty()) {
    // A partial order is never reported as complete: the user sees what stays out and decides.
    auto answer = std::make_shared<int>(0);
    // Puts one name on each row between the explanation and the question.
    std::string body = std::string(kUnmappedText);
    for (const std::string& name : unmapped) body += "\n" + name;
    body += "\n" + std::string(kUnmappedQuestion);
    const engine::Handle<engine::ui::DialogAlert> question(engine::ui::DialogManager::ShowAlert(
        body, "Отправить", [answer] { *answer = 1; }, kUnmappedTitle, "", "Отмена", [answer] { *answer = 2; }));
    // 0 means still waiting, 1 send and 2 stop. Both buttons share ownership of the number, so it
    // stays valid for a button pressed after this task has ended.
    while (*answer == 0) {
      // Gives the frame back while waiting. The number is read again afterwards, so a choice that
      // also closed the dialog is not overwritten with a no.
      co_await engine::NextFrame();
      // The question closed without a choice counts as no.
      if (*answer == 0 && (!question.Exists() || !question->IsOpen())) *answer = 2;
    }
    // Neither OnSuccess nor OnError runs on this way out, so the loader has to be hidden here.
    if (*answer != 1) {
      SmallLoader::Hide();
      co_return;
    }
  }
  // Resolved after the question, because the controller may have gone while the user was deciding.
  InSalesApiController* api = apiController.Get();
  if (!api) {
    OnError("no platform client");
    co_return;
  }
  // The answer comes after the request, when the service may no longer exist; the callbacks then
  // do nothing.
  const engine::Handle<InSalesService> self(this);
  co_await api->SendOrder(
      InSalesConfigurationManager::Configuration().InSalesOrdersWithProxy(), std::move(request),
      [self] {
        if (InSalesService* s = self.Get()) s->OnSuccess();
      },
      [self](const std::string& error) {
        if (InSalesService* s = self.Get()) s->OnError(error);
      });
}

void InSalesService::OnSuccess() {
  engine::ui::DialogManager::ShowToast(kSentText);
  SmallLoader::Hide();
}

// The detail goes to the log, while the user sees only the fixed text.
void InSalesService::OnError(const std::string& error) {
  engine::Log::Error("[InSalesService] " + error);
  engine::ui::DialogManager::ShowToast(kFailedText);
  SmallLoader::Hide();
}

void InSalesService::OnSuccessGetProducts(std::vector<InSalesProduct> products) {
  ownProducts_ = std::move(products);
  SaveProductsToPlayerPrefs();
}

// Empties the list in memory only. The copy in the settings stays, and LoadProductsFromPlayerPrefs
// can bring it back.
void InSalesService::OnErrorGetProducts(const std::string& error) {
  engine::Log::Warning("[InSalesService] " + error);
  ownProducts_.clear();
}

void InSalesService::SaveProductsToPlayerPrefs() {
  engine::Settings::SetString(productsPlayerPrefsKey, engine::JsonDumpOrdered(nlohmann::ordered_json(ownProducts_)));
}

void InSalesService::LoadProductsFromPlayerPrefs() {
  const std::string text = engine::Settings::GetString(productsPlayerPrefsKey);
  // Nothing stored leaves the current list as it is.
  if (text.empty()) return;
  try {
    // If parsing throws, the assignment does not happen and the list held so far stays.
    ownProducts_ = ParseInSalesProducts(text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[InSalesService] The stored products cannot be read: ") + e.what());
  }
}

}  // namespace DuduverudIzeriv

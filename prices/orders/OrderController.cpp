/*
 * Turns the buyer's form text into one JSON body and starts its POST as a task. SendOrder parses
 * the form, takes the total from the room's furniture list, copies both into an OrderData and
 * serializes that through Fields. A form that does not parse, or a missing list, ends the call
 * before json changes.
 */
#include "prices/orders/OrderController.h"

#include <exception>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "net/HttpBaseController.h"
#include "net/HttpConfigController.h"
#include "net/HttpWWWController.h"
#include "net/MainServerPost.h"
#include "net/ServerErrorsHandler.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "prices/export/ExportRecords.h"

namespace DuduverudIzeriv {

// These strings are the keys of the posted body, so renaming one changes what the server receives.
void OrderData::Fields(engine::JsonFields& f) {
  f("firstName", firstName);
  f("surName", surName);
  f("lastName", lastName);
  f("email", email);
  f("phone", phone);
  f("company", company);
  f("furnitures", furnitures);
  f("price", price);
}

void OrderController::OnStart() { ServerAddress = HttpConfigController::ServerAddress(); }

void OrderController::SendOrder(const std::string& data) {
  UserDataOrderForm form;
  try {
    engine::JsonUtility::FromJsonOverwrite(data, form);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[OrderController] The buyer's form does not read: ") + e.what() +
                       "; the order is not sent");
    return;
  }
  RoomFurnituresListView* list = roomFurnitures.Get();
  if (!list) list = engine::World::Current().FindObjectOfType<RoomFurnituresListView>(true);
  if (!list) {
    engine::Log::Error("[OrderController] There is no room furniture list to total; the order is not sent");
    return;
  }
  const double price = list->Total().Rubles();
  // company and furnitures are not filled here and keep their empty defaults.
  OrderData order;
  order.firstName = form.firstName;
  order.lastName = form.lastName;
  order.surName = form.surname;
  order.phone = form.phone;
  order.email = form.email;
  order.price = price;
  json = engine::JsonUtility::ToJson(order);
  // Covers a call made before OnStart, or an address that was still empty then. The URL is the
  // address, a slash and type, so it ends in "/orders" by default.
  if (ServerAddress.empty()) ServerAddress = HttpConfigController::ServerAddress();
  StartTask(PostJsonToMainServer(httpController.Get(), ServerAddress + "/" + type, json, "OrderController"));
}

void OrderController::AccountErrorHandler(const HttpResult& result) {
  if (ServerErrorsHandler* errors = ServerErrorsHandler::Instance()) errors->RouteFailure(result);
}

}  // namespace DuduverudIzeriv

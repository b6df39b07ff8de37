#pragma once
// OrderController: the older order sender. It posts the buyer's contact data with the room's
// total to the main server's "orders" endpoint as a JSON body. No screen sends through it; the
// component waits in the scene for a caller. A total that does not read as a number sends
// nothing (logged).

#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class HttpWWWController;
class RoomFurnituresListView;
struct HttpResult;

// The body of the older sender.
struct OrderData : engine::JsonRecord {
  std::string firstName, surName, lastName, email, phone, company, furnitures;
  double price = 0;  // rubles, exact to the kopeck
  void Fields(engine::JsonFields& f) override;
};

class OrderController : public engine::Component {
 public:
  engine::Handle<HttpWWWController> httpController;        // the scene's transport when not set
  engine::Handle<RoomFurnituresListView> roomFurnitures;   // the scene's list when not set
  std::string type = "orders";
  std::string ServerAddress;
  std::string json;  // the last body

  // `data`: the buyer's form as JSON text.
  void SendOrder(const std::string& data);
  void AccountResultHandler(const HttpResult&) {}
  void AccountErrorHandler(const HttpResult& result);

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv

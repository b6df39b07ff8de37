// The older order sender against a real local server: the buyer's contact data and the room's
// total, exact to the kopeck, as the JSON body with the JSON headers; without a furniture list or
// with a form that does not read nothing is sent.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "prices/orders/OrderController.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace DuduverudIzeriv {
namespace {

// Runs the order sender against a TLS server inside the test process. The constructor starts the
// server, builds the network controller with its address, then the furniture list with its total
// label, and last the sender, which takes its address when it starts. Requests are recorded into
// seen by the server's handler under the mutex, while the tests step the world until Count shows
// them. The tests give the list its prices, call SendOrder, and compare what arrived.
class OrderControllerTest : public net_testing::NetFixture {
 protected:
  struct Seen {
    std::string path, body, contentType, accept;
  };
  OrderControllerTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    server.Routes().Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      seen.push_back({req.path, req.body, req.get_header_value("Content-Type"), req.get_header_value("Accept")});
      res.set_content("{}", "application/json");
    });
    server.Start();
    // The setting is static and outlives the fixture, so the destructor sets it again.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.serverAddress = server.HttpUrl();
    MakeController(config);
    engine::SceneObject& listObject = engine::ui::CreateUIObject("RoomFurnitures", nullptr);
    list = listObject.AddComponent<RoomFurnituresListView>();
    list->totalPrice = engine::ui::CreateUIObject("Total", &listObject.GetTransform()).AddComponent<engine::ui::Text>();
    engine::SceneObject& line = engine::ui::CreateUIObject("Line", &listObject.GetTransform());
    line.AddComponent<FurnitureItemDescription>();
    line.SetActive(false);
    list->furnitureDescriptionItem = &line;
    list->furnituresPanel = engine::ui::RectTransform::Of(engine::ui::CreateUIObject("Lines", &listObject.GetTransform()));
    sender = engine::SceneObject::Create("OrderController")->AddComponent<OrderController>();
    // One step lets the new components start; the first test relies on it to find ServerAddress
    // filled.
    world.Step(1.0f / 60.0f);
  }
  ~OrderControllerTest() override {
    // Must come first: seen and mutex are declared after server and so are destroyed before it,
    // and a handler still running would use them.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
  }
  // A top line of the list whose price arrives.
  void Priced(const std::string& name, float price) {
    list->AddOrUpdateRoomFurniture(name, nullptr);
    FurnitureItemDescription* line = list->FindItem(name);
    // A failed ASSERT leaves only this helper, not the test that called it, but it does keep the
    // null line from being used.
    ASSERT_NE(line, nullptr);
    line->SetPrice(price);
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return seen.size();
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<Seen> seen;
  RoomFurnituresListView* list = nullptr;
  OrderController* sender = nullptr;
};

TEST_F(OrderControllerTest, TheBuyersContactsAndTheRoomsTotalArePostedAsJson) {
  EXPECT_FALSE(sender->ServerAddress.empty()) << "the main server's address, taken at start";
  sender->ServerAddress = server.Url();
  // A total of eight digits and a half: shown whole, sent exact, whatever the label says.
  Priced("Кухня", 42731220.0f);
  Priced("Стул", 0.5f);
  EXPECT_EQ(list->totalPrice->GetText(), "42731220,5 " + FurnitureData::defaultCurrnecy);
  // This text reads as 42731220, half a ruble short, so a sender that took the total from the
  // label would fail the price check below.
  list->totalPrice->SetText("4,273122E+07");
  sender->SendOrder(R"({"firstName":"Иван","surname":"Петров","lastName":"Сергеевич","email":"i@p.ru","phone":"+7 900"})");
  ASSERT_TRUE(StepUntil([&] { return Count() == 1; }));
  // Held to the end of the test because seen is read directly. Calling Count from here on would
  // lock the same mutex twice.
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(seen[0].path, "/orders");
  EXPECT_EQ(seen[0].contentType, "application/json;charset=utf-8");
  EXPECT_EQ(seen[0].accept, "application/json, text/plain, */*");
  const nlohmann::json body = engine::JsonParse(seen[0].body);
  // The body has its own spelling of the keys: the form's surname goes out as surName.
  EXPECT_EQ(body["firstName"], "Иван");
  EXPECT_EQ(body["surName"], "Петров");
  EXPECT_EQ(body["lastName"], "Сергеевич");
  EXPECT_EQ(body["phone"], "+7 900");
  EXPECT_EQ(body["furnitures"], "");
  EXPECT_EQ(body["price"].get<double>(), 42731220.5);
  // The sender keeps the exact text it posted.
  EXPECT_EQ(sender->json, seen[0].body);
}

TEST_F(OrderControllerTest, WithoutAFurnitureListOrWithAFormThatDoesNotReadNothingIsSent) {
  sender->ServerAddress = server.Url();
  // The broken form is tried while the list still exists, so the error can only come from the
  // form. The list is destroyed afterwards for the second case.
  sender->SendOrder("{broken");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
  engine::Object::DestroyImmediate(&list->GetSceneObject());
  sender->SendOrder("{}");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no room furniture list"));
  // A request would arrive on another thread some time later, so the world runs for half a second
  // of its own time before the count is trusted.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(Count(), 0u);
}

}  // namespace
}  // namespace DuduverudIzeriv

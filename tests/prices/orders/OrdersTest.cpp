// The orders: the server record both ways (texts inside, settings, an unreadable creation date),
// the orders client against a real local server (the three form fields, bearer or none, the
// list, the project read, DELETE), the orders list (merge by ticks, earliest first, the local
// store, rows keyed by id or ticks, deleting after asking), the order form's checks and title,
// and the shop manager (which shops serve the company, the main shop, a failing shop) with the
// own-server shop.

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "engine/core/Clock.h"
#include "furniture/FurnitureController.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "prices/PriceUi.h"
#include "prices/orders/Order.h"
#include "prices/orders/OrderForm.h"
#include "prices/orders/OrderList.h"
#include "prices/orders/OrdersApiNetController.h"
#include "prices/shops/QuenvaleShop.h"
#include "prices/shops/ShopManager.h"
#include "prices/shops/ShopsInstaller.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::json;
using engine::DateTime;

// Follows an order from the form through the shops and the client to a local server, and back into
// the list. OrdersTest holds the server, the recorded requests and the answer to give; the form
// and shop fixtures build on it and add their own objects. Requests finish only while the world is
// stepped, so the tests wait with Run or StepUntil before reading what was recorded. Login, clock,
// data path and dialogs are global state, which the base destructor puts back.
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start < body.size()) {
    // A missing "&" gives npos, which is cut to the body's length; start then passes the end and
    // the loop stops after the last field.
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    // Name and value are decoded only after the split, so an encoded "&" or "=" inside the JSON
    // cannot break a field apart. The flag turns "+" into a space.
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                        eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
    start = end + 1;
  }
  return fields;
}

// Date and ticks come from the same moment, because merging compares ticks. Tests that need a
// server order clear isLocal and set an id on the result.
Order Local(DateTime at, const std::string& name) {
  Order o;
  o.creationDate = at;
  o.ticks = at.Ticks();
  o.isLocal = true;
  UserDataOrderForm form;
  form.firstName = name;
  o.orderForm = form;
  return o;
}

// The base for all tests here: one server that records every GET, POST and DELETE and answers with
// the current status and reply, and a client pointed at it.
class OrdersTest : public net_testing::NetFixture {
 protected:
  struct Seen {
    std::string method, path, body, authorization;
    // Kept apart from the value, since a missing header and an empty one both read as an empty
    // string.
    bool hasAuthorization = false;
  };

  OrdersTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // Points stored files at the test's own temporary folder before anything is built that might
    // read or write them.
    engine::Paths::SetPersistentDataPath(data.Path());
    // One handler serves all three methods. It runs on the server's thread and reads status and
    // reply there, so a test sets them before it sends.
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      seen.push_back({req.method, req.path, req.body, req.get_header_value("Authorization"), req.has_header("Authorization")});
      res.status = status;
      res.set_content(reply, "application/json");
    };
    server.Routes().Get(R"(.*)", record);
    server.Routes().Post(R"(.*)", record);
    server.Routes().Delete(R"(.*)", record);
    server.Start(3);
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    config.estimateServerAddress = server.HttpUrl() + "/est/";
    MakeController(config);
    api = engine::SceneObject::Create("Orders")->AddComponent<OrdersApiNetController>();
  }
  ~OrdersTest() override {
    // The server goes first, because the handler uses members that are destroyed before it.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetPersistentDataPath({});
    engine::Clock::ClearOverrides();
    UserDataController::ResetUser();
    // InstanceOrNull lets a test that never opened a dialog pass without a manager.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) {
      dialogs->HideAll();
      dialogs->ClearToasts();
    }
  }
  // The token goes to two places, the saved token and the current user, and the user is set last.
  void LogIn(const std::string& token) {
    User user;
    user.token = token;
    TokenUtils::SaveToken(token);
    UserDataController::SetUserData(user);
  }
  // Call it only after a request has arrived: back() on an empty vector is undefined.
  Seen Last() {
    std::lock_guard<std::mutex> lock(mutex);
    return seen.back();
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return seen.size();
  }
  // Gives each open dialog as "title|body", so one comparison covers both texts.
  std::vector<std::string> Alerts() const {
    std::vector<std::string> texts;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const engine::ui::DialogAlert* a : dialogs->OpenDialogs()) texts.push_back(a->GetTitle() + "|" + a->GetBody());
    return texts;
  }

  testing_support::TempDir data;
  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<Seen> seen;
  // The answer to every following request until a test changes it.
  int status = 200;
  std::string reply = "{}";
  OrdersApiNetController* api = nullptr;
};

TEST_F(OrdersTest, TheServerRecordCarriesTheLinesAndTheFormAsTextsAndTheSettings) {
  Order order = Local({2026, 3, 5, 10, 0, 0}, "Иван");
  order.orderForm->orderNumber = "42";
  order.company = "Демо";
  order.projectJson = "{\"plan\":1}";
  FurnitureExportData line;
  line.fullName = "Шкаф";
  line.amount = 2;
  order.orderItems = {line};
  EstimateApiNetController::EstimateV2Request request;
  // Without settings the record is still complete: the extension is null and is_send is false.
  const OrderDto dto = OrderDto::GetDto(order, request);
  EXPECT_EQ(dto.order_number, "42");
  // The lines and the form travel as JSON text inside the JSON record, so they have to be parsed a
  // second time.
  EXPECT_EQ(engine::JsonParse(dto.order_json)[0]["fullName"], "Шкаф");
  EXPECT_EQ(engine::JsonParse(dto.order_info)["firstName"], "Иван");
  const json record = engine::JsonParse(dto.ToJson());
  EXPECT_TRUE(record["extension"].is_null()) << "no settings, no extension";
  EXPECT_EQ(record["is_send"], false);
  EXPECT_TRUE(record["estimate_data"].is_object());

  OrderSettings settings;
  settings.format = OrderEstimateFormat::EXCEL;
  settings.sendEstimateMail = true;
  // The date field is local time: 07:04:05 UTC plus 180 minutes is 10:04:05, and the same offset
  // is written as +03:00.
  engine::Clock::SetUtcNow({2026, 3, 5, 7, 4, 5});
  engine::Clock::SetUtcOffsetMinutes(180);
  const auto fields = OrdersApiNetController::OrderForm(order, settings, request);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].first, "data");
  EXPECT_EQ(engine::JsonParse(fields[0].second)["extension"], "EXCEL");
  EXPECT_EQ(engine::JsonParse(fields[0].second)["is_send"], true);
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"date", "05.03.2026 10:04:05"}));
  EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"timezone", "+03:00"}));

  SCOPED_TRACE("back from the server");
  struct Case {
    const char* orderJson;
    std::size_t items;
  };
  // Lines that are empty or do not read cost only the lines: the order itself still comes back,
  // with its form and date.
  for (const Case& c : {Case{"", 0}, Case{"not json", 0}, Case{R"([{"fullName":"Стол","amount":3}])", 1}}) {
    OrderDto in;
    in.id = 7;
    in.creation_date = "2026-03-05 11:00:00";
    in.order_json = c.orderJson;
    in.order_info = R"({"firstName":"Пётр","phone":5})";
    const std::optional<Order> out = in.ToOrder();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->orderItems.size(), c.items) << c.orderJson;
    EXPECT_EQ(out->orderForm->firstName, "Пётр");
    EXPECT_EQ(out->orderForm->phone, "") << "a mistyped key stays empty";
    EXPECT_EQ(out->creationDate, (DateTime{2026, 3, 5, 11, 0, 0}));
    // Only the date is read from the record and the ticks stay 0, so a server order has to be told
    // apart by its id.
    EXPECT_EQ(out->ticks, 0);
  }
  OrderDto bad;
  // Day first instead of year first. Unlike broken lines, a date that does not read refuses the
  // whole record.
  bad.creation_date = "05.03.2026 11:00";
  EXPECT_FALSE(bad.ToOrder()) << "a creation date of another shape";
}

TEST_F(OrdersTest, TheClientSendsListsReadsAndDeletesWithTheBearerOnlyWhenLoggedIn) {
  EstimateApiNetController::EstimateV2Request request;
  std::string answer;
  // Sent without a login, so the request must carry no Authorization header at all, which
  // hasAuthorization can tell from an empty one.
  ASSERT_TRUE(Run(api->SendOrder(Local({2026, 1, 2, 3, 4, 5}, "А"), std::nullopt, request, "",
                                 [&](const std::string& text) { answer = text; })));
  EXPECT_EQ(Last().method, "POST");
  EXPECT_EQ(Last().path, "/api/v2/orders");
  EXPECT_FALSE(Last().hasAuthorization);
  const auto fields = FormFields(Last().body);
  ASSERT_EQ(fields.size(), 3u);
  // Joining the names checks all three and their order at once.
  EXPECT_EQ(fields[0].first + fields[1].first + fields[2].first, "datadatetimezone");
  EXPECT_EQ(answer, "{}");
  ASSERT_TRUE(Run(api->SendOrder(Local({2026, 1, 2, 3, 4, 5}, "А"), std::nullopt, request, "tok-1")));
  EXPECT_EQ(Last().authorization, "Bearer tok-1");
  // Goes through the whole log, so a token written at any step up to here is found.
  for (const auto& entry : log.Entries())
    EXPECT_EQ(entry.message.find("tok-1"), std::string::npos) << "the token is never logged: " << entry.message;

  // Three entries: one good, one with a date that does not read, and a bare number. The last two
  // are dropped without failing the whole list.
  reply = R"([{"id":7,"creation_date":"2026-03-05 11:00:00","order_info":"{\"firstName\":\"Пётр\"}"},
              {"id":8,"creation_date":"yesterday"}, 5])";
  std::vector<Order> listed;
  ASSERT_TRUE(Run(api->GetOrders("", [&](std::vector<Order> orders) { listed = std::move(orders); })));
  EXPECT_EQ(Last().method, "GET");
  ASSERT_EQ(listed.size(), 1u) << "an order whose date does not read is left out";
  EXPECT_EQ(listed[0].id, 7);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "left out"));

  // The status is still 200, so it is the body alone that has to lead to the failure callback.
  reply = "not a list";
  std::optional<OrdersApiNetController::Failure> failure;
  ASSERT_TRUE(Run(api->GetOrders("", {}, [&](const OrdersApiNetController::Failure& f) { failure = f; })));
  EXPECT_TRUE(failure);

  reply = R"({"plan":true})";
  std::string project;
  ASSERT_TRUE(Run(api->GetProjectByOrder("", 7, [&](const std::string& text) { project = text; })));
  EXPECT_EQ(Last().path, "/api/v2/orders/7/project");
  EXPECT_TRUE(Last().hasAuthorization) << "the project read always sends the header";
  EXPECT_EQ(project, R"({"plan":true})");

  // The deletion is refused by the server, and the reason has to reach the caller through the
  // second callback.
  status = 500;
  std::string error;
  ASSERT_TRUE(Run(api->DeleteOrder(7, "tok-2", {}, [&](const std::string& e) { error = e; })));
  EXPECT_EQ(Last().method, "DELETE");
  EXPECT_EQ(Last().path, "/api/v2/orders/7");
  EXPECT_EQ(Last().authorization, "Bearer tok-2");
  EXPECT_FALSE(error.empty()) << "a failure reaches the callback";
}

TEST_F(OrdersTest, TheListMergesByTicksShowsTheEarliestFirstAndKeepsOnlyLocalOrdersInTheStore) {
  OrderListData list;
  list.AddOrder(Local({2026, 3, 5, 10, 0, 0}, "Десять"));
  list.AddOrder(Local({2026, 3, 5, 9, 0, 0}, "Девять"));
  Order cloud = Local({2026, 3, 5, 11, 0, 0}, "Одиннадцать");
  cloud.isLocal = false;
  cloud.id = 3;
  // It has the ticks of the local order of ten o'clock, so merging puts it in that order's place,
  // while cloud has ticks of its own and is added.
  Order replacing = Local({2026, 3, 5, 10, 0, 0}, "С сервера");
  replacing.isLocal = false;
  replacing.id = 4;
  list.MergeOrders({cloud, replacing});
  // The result runs from the earliest to the latest: 9, 10, 11.
  list.SortByDeteDesc();
  ASSERT_EQ(list.Orders().size(), 3u);
  EXPECT_EQ(list.Orders()[0].orderForm->firstName, "Девять");
  EXPECT_EQ(list.Orders()[1].orderForm->firstName, "С сервера") << "the server order replaced the local one";
  EXPECT_EQ(list.Orders()[2].orderForm->firstName, "Одиннадцать");
  // Only the order of nine o'clock is left: the local one of ten was replaced by a server order,
  // and server orders are not written to the store.
  const json stored = engine::JsonParse(list.GetLocalOrdersJson());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["ticks"], (DateTime{2026, 3, 5, 9, 0, 0}).Ticks());
  const std::optional<Order> back = OrderFromJson(stored[0]);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->creationDate, (DateTime{2026, 3, 5, 9, 0, 0})) << "the date comes back from the ticks";

  SCOPED_TRACE("keys: the server's id, or the ticks of a local order");
  // The flag says whether the number is an id or ticks, so an id of 4 can never match ticks of 4.
  EXPECT_EQ(KeyOf(list.Orders()[1]), (OrderKey{true, 4}));
  EXPECT_EQ(KeyOf(list.Orders()[0]), (OrderKey{false, (DateTime{2026, 3, 5, 9, 0, 0}).Ticks()}));
  EXPECT_TRUE(list.Remove(OrderKey{true, 4}));
  // The first call already took the order out, so nothing matches any more and the answer is
  // false.
  EXPECT_FALSE(list.Remove(OrderKey{true, 4}));
  EXPECT_EQ(list.Orders().size(), 2u);
  SCOPED_TRACE("an incoming order of the same ticks as one merged before it replaces that one");
  OrderListData twice;
  twice.AddOrder(Local({2026, 3, 5, 8, 0, 0}, "Местный"));
  Order early = Local({2026, 3, 5, 7, 0, 0}, "Первый");
  Order late = Local({2026, 3, 5, 7, 0, 0}, "Второй");
  early.isLocal = late.isLocal = false;
  // Both carry the same ticks inside one incoming batch, so the second is compared with the first
  // as well as with what was there before.
  twice.MergeOrders({early, late});
  ASSERT_EQ(twice.Orders().size(), 2u);
  // No sort has run, so the order of eight o'clock stays ahead of the one of seven.
  EXPECT_EQ(twice.Orders()[0].orderForm->firstName, "Местный");
  EXPECT_EQ(twice.Orders()[1].orderForm->firstName, "Второй");
  OrderListData cloudOnly;
  cloudOnly.AddCloudOrder(cloud);
  // A list that holds only server orders writes an empty array, which is kept apart from a list
  // that holds no orders.
  EXPECT_EQ(cloudOnly.GetLocalOrdersJson(), "[]");
  EXPECT_EQ(OrderListData{}.GetLocalOrdersJson(), "");
}

// Wires a view and its controller by hand, then walks the two halves of a deletion: the request,
// which only asks, and the confirmed step, which removes.
TEST_F(OrdersTest, DeletingARowAsksFirstThenRemovesExactlyThatOrderHereAndOnTheServer) {
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  engine::SceneObject& window = engine::ui::CreateUIObject("View", &canvas.GetTransform());
  auto* view = window.AddComponent<OrderListView>();
  view->panel = &window;
  view->container = &window;
  auto* controller = engine::SceneObject::Create("List")->AddComponent<OrderListController>();
  controller->orderListView = view;
  controller->ordersApiNetController = api;
  world.Step(1.0f / 60.0f);
  // Two orders shown with the same date text: only the keys tell them apart.
  Order a = Local({2026, 3, 5, 9, 0, 0}, "Первый");
  a.isLocal = false;
  a.id = 11;
  Order b = Local({2026, 3, 5, 9, 0, 0}, "Второй");
  b.isLocal = false;
  b.id = 12;
  Order noForm = Local({2026, 3, 5, 8, 0, 0}, "");
  noForm.orderForm.reset();
  // Adding one by one does not compare ticks as a merge does, so a and b both stay although their
  // moments are equal.
  controller->AddCloudOrder(a);
  controller->AddCloudOrder(b);
  controller->AddLocalOrder(noForm);
  view->FillOrderListView(controller->orderListData.Orders());
  ASSERT_EQ(view->Rows().size(), 2u) << "an order without a form has no row";
  // The row hands over its key. At this point only a dialog may open; all three orders must still
  // be in the list.
  view->onRemoveRow.Invoke(view->Rows()[1].first);
  ASSERT_EQ(Alerts().size(), 1u) << "asks first";
  EXPECT_EQ(controller->orderListData.Orders().size(), 3u);
  // Counted first, so the wait below ends on the new request and not on one recorded earlier.
  const std::size_t before = Count();
  // The confirmed step is called directly, without pressing a button in the dialog.
  controller->RemoveOrderConfirmed(OrderKey{true, 12});
  ASSERT_TRUE(StepUntil([&] { return Count() > before; }));
  EXPECT_EQ(Last().method, "DELETE");
  EXPECT_EQ(Last().path, "/api/v2/orders/12");
  ASSERT_EQ(controller->orderListData.Orders().size(), 2u);
  EXPECT_EQ(controller->orderListData.Orders()[0].id, 11) << "the other order of the same date stays";
  // noForm is the only local order, so the store holds one entry even though two orders remain in
  // the list.
  const json stored = engine::JsonParse(engine::Settings::GetString("Orders"));
  EXPECT_EQ(stored.size(), 1u) << "the local order stays stored";
}

// Builds an order form with real inputs in code. The question whether the scene is empty is
// answered by emptyScene each time it is asked, so a test can change the answer halfway.
class OrderFormTest : public OrdersTest {
 protected:
  OrderFormTest() {
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    engine::SceneObject& window = engine::ui::CreateUIObject("Form", &canvas.GetTransform());
    form = window.AddComponent<OrderForm>();
    form->panel = &window;
    form->title = &price_ui::AddText(window, "Title", "", 0, 300);
    // The loop goes over the addresses of the form's handles and gives every one an input of its
    // own; the form reads and empties them later.
    for (auto* input : {&form->firstName, &form->surname, &form->lastName, &form->email, &form->phone,
                        &form->deliveryAddress, &form->orderNumber})
      *input = &price_ui::AddInput(window, "Input", {0, 0}, 100);
    form->sendOrderToEmail = &price_ui::AddToggle(window, "Mail", {0, 0}, 100);
    form->sceneIsEmpty = [this] { return emptyScene; };
    // Lets the form start before a test types into its fields.
    world.Step(1.0f / 60.0f);
  }
  OrderForm* form = nullptr;
  bool emptyScene = true;
};

TEST_F(OrderFormTest, TheChecksRunInTheirOrderAndAFailureKeepsTheInputs) {
  form->ShowPdf();
  EXPECT_EQ(form->title->GetText(), "Оформить заказ (Pdf)");
  OrderRequiredFields all;
  // Every requirement is switched on, so the order of the checks can be seen from which one fails
  // first.
  all.name = all.middleName = all.lastName = all.phone = all.email = all.address = true;
  all.validateEmail = true;
  all.emptyOrderEnable = false;
  // Turns the checks on. In the other test, which never calls it, a nearly empty form goes
  // through.
  form->ShowOnlineShopForm(all);
  EXPECT_EQ(form->title->GetText(), "Оформить заказ");
  struct Step {
    // A pointer to the member to type into. It is null in the first step, where only the scene has
    // changed.
    engine::Handle<engine::ui::InputField> OrderForm::*input;
    const char* text;
    const char* failure;  // the next failing check's title once the text is typed
  };
  EXPECT_EQ(form->FirstFailedCheck()->first, "Пустой заказ");
  emptyScene = false;
  // Steps build on each other: each adds the text that settles the failure before it. The email is
  // checked straight after the first name, letter case aside, and then the surname. lastName holds
  // the patronymic. The first phone has ten digits where eleven are needed.
  const Step steps[] = {{nullptr, "", "Необходимо ввести имя"},
                        {&OrderForm::firstName, "Иван", "Необходимо ввести email"},
                        {&OrderForm::email, "ivan@mail", "Необходимо ввести действительный email"},
                        {&OrderForm::email, "IVAN@MAIL.RU", "Необходимо ввести фамилию"},
                        {&OrderForm::surname, "Петров", "Необходимо ввести отчество"},
                        {&OrderForm::lastName, "Сергеевич", "Необходимо ввести номер телефона"},
                        {&OrderForm::phone, "7900123456", "Необходимо ввести номер телефона (11 цифр)"},
                        {&OrderForm::phone, "79001234567", "Необходимо ввести адрес"}};
  for (const Step& s : steps) {
    if (s.input) (form->*(s.input))->SetText(s.text);
    const auto failed = form->FirstFailedCheck();
    ASSERT_TRUE(failed) << s.text;
    EXPECT_EQ(failed->first, s.failure) << s.text;
  }
  // FirstFailedCheck only reports; CheckField also opens the dialog with the failure's title and
  // body.
  EXPECT_FALSE(form->CheckField());
  ASSERT_FALSE(Alerts().empty());
  EXPECT_EQ(Alerts().back(), "Необходимо ввести адрес|Повторите ввод");
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetIcon(), "pan_tool");
  EXPECT_EQ(form->firstName->GetText(), "Иван") << "the inputs stay";
  form->deliveryAddress->SetText("Москва");
  // With the address given, every check passes and there is nothing to report.
  EXPECT_FALSE(form->FirstFailedCheck());
  // The part after "@" needs a dot: b.c has one, bc does not.
  EXPECT_TRUE(OrderForm::MatchesEmail(OrderForm::kEmailPattern, "a@b.c"));
  EXPECT_FALSE(OrderForm::MatchesEmail(OrderForm::kEmailPattern, "a@bc"));
}

TEST_F(OrderFormTest, TheEmailChoiceNeedsALoginAndSendingBuildsTheFormAndEmptiesTheInputs) {
  // Nobody is logged in, so switching on has to raise the alert, go back to off and leave the
  // settings as they were.
  form->sendOrderToEmail->SetIsOn(true);
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].substr(0, std::string("Необходима авторизация").size()), "Необходима авторизация");
  EXPECT_FALSE(form->sendOrderToEmail->GetIsOn()) << "switched off again";
  EXPECT_FALSE(form->orderSettings.sendEstimateMail);

  // 06:07:08 UTC plus 180 minutes is 9:07:08, and the hour is written without a leading zero.
  engine::Clock::SetUtcNow({2026, 12, 28, 6, 7, 8});
  engine::Clock::SetUtcOffsetMinutes(180);
  form->furnitureEstimateType = OrderForm::kNoFile;
  form->firstName->SetText("Иван");
  form->deliveryAddress->SetText("Москва");
  form->orderNumber->SetText("77");
  int sent = 0;
  form->onSendData.Add([&] { ++sent; });
  // emptyScene is still true and most inputs are blank, yet the form is sent.
  EXPECT_TRUE(form->CheckField()) << "no checks outside the shop form";
  EXPECT_EQ(sent, 1);
  // The values are copied into data before the inputs are emptied, so a listener of onSendData can
  // still read them afterwards.
  EXPECT_EQ(form->data.firstName, "Иван");
  EXPECT_EQ(form->data.deliveryAddress, "Москва");
  EXPECT_EQ(form->data.date, "28.12.2026 9:07:08");
  EXPECT_EQ(form->firstName->GetText(), "");
  EXPECT_EQ(form->deliveryAddress->GetText(), "");
  EXPECT_EQ(form->orderNumber->GetText(), "77") << "the order number stays";

  UserDataOrderForm lines;
  lines.orderListJson = R"([{"fullName":"Шкаф","amount":2},{"fullName":"Стол","amount":1}])";
  // Every line begins with its line break, so the text can be put straight after a heading.
  EXPECT_EQ(lines.GetFurnituresListDescription(), "\nШкаф 2 шт.\nСтол 1 шт.");
  EXPECT_FALSE(UserDataOrderForm{}.GetFurnituresList());
  XmlManager xml;
  EXPECT_EQ(xml.Export(UserDataOrderForm{}).at("id"), "0");
}

// A shop for the manager's tests: counts its calls, may throw in Init.
class CountingShop : public engine::Component, public ShopSystem::IShop {
 public:
  // GetConfig returns the address of this member, so what the manager changes shows here, and what
  // a test changes reaches the manager.
  ShopSystem::ShopConfig config;
  int inits = 0, orders = 0, messages = 0;
  bool throwInInit = false;
  void Init() override {
    // Counted before the throw, so an Init that fails is counted too.
    ++inits;
    if (throwInInit) throw std::runtime_error("broken shop");
  }
  // co_return makes this a coroutine, so the count rises only when the task's body runs. Neither
  // callback is ever called.
  engine::Task SendOrder(UserDataOrderForm, const OrderSettings*, Callback, Callback) override {
    ++orders;
    co_return;
  }
  ShopSystem::ShopConfig* GetConfig() override { return &config; }
  void ShowSendOrderMessage() override { ++messages; }
};

// Adds a catalog loader with a company name and a shop manager that reads it. Shops are put in by
// Add, in the order that later decides between several matches.
class ShopsTest : public OrdersTest {
 protected:
  ShopsTest() {
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    // The configuration is optional and has to exist before a test writes the shop settings into
    // it.
    loader->mainConfig.emplace();
    loader->CompanyName("Демо");
    manager = engine::SceneObject::Create("ShopManager")->AddComponent<ShopSystem::ShopManager>();
    manager->catalogLoader = loader;
  }
  // Returns the shop itself, so a test can change its configuration before or after InitShops.
  CountingShop& Add(const std::string& company, bool active, bool always) {
    engine::SceneObject* o = engine::SceneObject::Create("Shop");
    auto* shop = o->AddComponent<CountingShop>();
    shop->config.companyName = company;
    shop->config.isActive = active;
    shop->config.useAlways = always;
    manager->shopList.emplace_back(o);
    return *shop;
  }
  CatalogLoader* loader = nullptr;
  ShopSystem::ShopManager* manager = nullptr;
};

TEST_F(ShopsTest, TheCompanysShopsAreKeptAFailingShopIsLoggedAndTheMainShopIsChosenAgain) {
  // It carries another company's name but serves every company, so it is kept next to the two
  // shops of this one.
  CountingShop& always = Add("Другая", true, true);
  CountingShop& first = Add("Демо", true, false);
  CountingShop& other = Add("Другая", true, false);
  CountingShop& second = Add("Демо", true, false);
  first.throwInInit = true;
  // An object without a shop component must be passed over.
  manager->shopList.emplace_back(engine::SceneObject::Create("NoShop"));
  manager->InitShops();
  // A shop whose Init throws stays among the kept ones: it counts here and still receives orders
  // below.
  EXPECT_EQ(manager->Shops().size(), 3u);
  EXPECT_EQ(always.inits + first.inits + second.inits, 3) << "the shop after the failing one still starts";
  EXPECT_EQ(other.inits, 0);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "broken shop"));
  EXPECT_EQ(manager->GetMainActiveShop(), &second.config) << "the last match wins";
  // Changed after InitShops and still seen, so the manager reads the main shop's flags at the
  // moment of asking.
  second.config.showOrderForm = false;
  EXPECT_FALSE(manager->IsNeedOrderForm());
  EXPECT_FALSE(manager->IsDefaulShop());
  EXPECT_TRUE(manager->IsNeedValidateOrderForm());
  // The order goes to all three kept shops, and the main one shows its message.
  manager->SendOrder(UserDataOrderForm{}, nullptr);
  EXPECT_EQ(always.orders + first.orders + second.orders, 3);
  EXPECT_EQ(second.messages, 1);

  SCOPED_TRACE("another company loaded: the main shop follows");
  // Two active shops now carry this name, always and other, and the later in the list becomes the
  // main one.
  loader->CompanyName("Другая");
  manager->InitShops();
  EXPECT_EQ(manager->GetMainActiveShop(), &other.config);

  SCOPED_TRACE("the company's settings text names the shop");
  loader->mainConfig->shopConfig.shopName = "Другая";
  // The text is laid over the configuration of the shop named in shopName: the flag is taken,
  // while the blank company name leaves the shop's own.
  loader->mainConfig->shopConfig.jsonConfig = R"({"validateOrderForm":false,"companyName":""})";
  manager->InitShops();
  EXPECT_FALSE(other.config.validateOrderForm);
  EXPECT_EQ(other.config.companyName, "Другая") << "an empty name is not copied";
  EXPECT_TRUE(other.config.showOrderForm) << "flags the text lacks take the defaults";
}

TEST_F(ShopsTest, WithOnlyAShopForEveryCompanyTheFormIsShownAndTheTabletopAlertFollowsThePricing) {
  // It serves every company but matches none by name, so no main shop is found and the defaults
  // apply: form shown, no validation.
  CountingShop& always = Add("", true, true);
  manager->shopsAlerts.alerts.push_back({});
  // The alert is looked up by this name, so the key must match exactly what the manager asks for.
  manager->shopsAlerts.alerts.back().name = "no tabletop";
  manager->shopsAlerts.alerts.back().text = "Без столешницы";
  manager->InitShops();
  EXPECT_EQ(always.inits, 1);
  EXPECT_TRUE(manager->IsDefaulShop());
  EXPECT_TRUE(manager->IsNeedOrderForm());
  EXPECT_FALSE(manager->IsNeedValidateOrderForm());
  EXPECT_EQ(manager->GetShopAlert(), "") << "tabletops are priced";
  // A static flag read on each call, so the alert appears without another InitShops. It is set
  // back below because other tests share it.
  FurnitureController::useTabletopInPrice = false;
  EXPECT_EQ(manager->GetShopAlert(), "Без столешницы");
  FurnitureController::useTabletopInPrice = true;
  EXPECT_EQ(ShopsAlerts{}.GetTabletopAlert(), "");
}

TEST_F(ShopsTest, TheShopsDescriptionMakesTheOwnServerShopAndItSendsTheOrderWithTheEstimate) {
  // Text that does not parse is refused and adds no shop, as the size of 1 further down shows.
  EXPECT_FALSE(LoadShops(*manager, "{\"shops\":"));
  // An unknown type is passed over without failing the load, so only the second entry becomes a
  // shop.
  EXPECT_TRUE(LoadShops(*manager, R"({"shops":[{"type":"Unknown"},
      {"type":"QuenvaleShop","config":{"useAlways":true,"companyName":"Свой"}}],
      "alerts":[{"name":"no tabletop","text":"Т"}]})"));
  ASSERT_EQ(manager->shopList.size(), 1u);
  EXPECT_EQ(manager->shopsAlerts.GetTabletopAlert(), "Т");
  // Set up before the order is sent, because the shop enters the order here as well as sending it.
  auto* list = engine::SceneObject::Create("List")->AddComponent<OrderListController>();
  list->ordersApiNetController = api;
  manager->InitShops();
  ASSERT_EQ(manager->Shops().size(), 1u);
  // The user has to be logged in before sending, as the Bearer header checked below carries this
  // token.
  LogIn("shop-token");
  UserDataOrderForm form;
  form.firstName = "Иван";
  form.surname = "Петров";
  OrderSettings settings;
  settings.format = OrderEstimateFormat::PDF;
  manager->SendOrder(form, &settings);
  ASSERT_TRUE(StepUntil([&] { return Count() >= 1; }));
  EXPECT_EQ(Last().path, "/api/v2/orders");
  EXPECT_EQ(Last().authorization, "Bearer shop-token");
  const auto fields = FormFields(Last().body);
  ASSERT_EQ(fields.size(), 3u);
  const json record = engine::JsonParse(fields[0].second);
  EXPECT_EQ(record["extension"], "PDF");
  EXPECT_EQ(record["company"], "Демо");
  // The estimate's customer has other field names: its lastName takes the form's surname.
  EXPECT_EQ(record["estimate_data"]["customer"]["lastName"], "Петров");
  EXPECT_EQ(engine::JsonParse(record["order_info"].get<std::string>())["firstName"], "Иван");
  ASSERT_EQ(list->orderListData.Orders().size(), 1u) << "the order is in the list";
  // The copy in the list counts as a server order, so it is not written to the local store.
  EXPECT_FALSE(list->orderListData.Orders()[0].isLocal);
  // Told once the server has answered.
  const auto toasted = [] {
    for (const auto& t : engine::ui::DialogManager::Instance().Toasts())
      if (t.text == "Заказ отправлен") return true;
    return false;
  };
  // The request is recorded before its answer has been handled, so the message has to be waited
  // for separately.
  EXPECT_TRUE(StepUntil(toasted));
  EXPECT_TRUE(Alerts().empty());

  // An order the server refuses is told as not sent, with the reason; never as sent.
  engine::ui::DialogManager::Instance().ClearToasts();
  status = 500;
  manager->SendOrder(form, &settings);
  // The alert shows that the refusal has been handled; only then does the absence of the toast
  // mean anything.
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  // rfind from position 0 tests for a beginning. The reason that follows is left open.
  EXPECT_EQ(Alerts()[0].rfind("Ошибка|Заказ не отправлен: ", 0), 0u) << Alerts()[0];
  EXPECT_FALSE(toasted()) << "a refused order is not told as sent";
}

}  // namespace
}  // namespace DuduverudIzeriv

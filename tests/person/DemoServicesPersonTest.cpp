// The demo server's services as a person reaches them in the program's window: the program started
// against the demo server (its content, accounts, estimates and cloud projects), the demo account
// logged in from the «Гость» button's form by pointer and keys, the project saved from the file
// menu into the cloud, the estimate window's «PDF» and «Excel» storing real documents read back;
// an order typed into the order form reaches the demo server and «Список заказов» lists it back.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/EstimateDocuments.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

TEST(DemoServicesPersonTest, TheDemoAccountLogsInSavesToTheCloudAndExportsTheEstimate) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  const demo_server::DemoServerOptions& serverOptions = demo.Options();
  demo_server::DemoServer& server = demo.Server();
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << "the catalogs come from the demo server";
  ASSERT_TRUE(person::LogInAsDemo(session, serverOptions)) << "the account button shows the user\n" << session.Log();
  session.Screenshot(session.WorkDir() / "logged-in.png");

  // The file menu's «Сохранить проект»: the new project's name typed, saved into the cloud.
  ASSERT_TRUE(session.ClickText("Файл"));
  ASSERT_TRUE(session.WaitForText("Сохранить проект", 20s));
  ASSERT_TRUE(session.ClickText("Сохранить проект"));
  ASSERT_TRUE(session.WaitForText("Сохранить как", 20s));
  ASSERT_TRUE(session.ClickText("Название проекта"));
  session.Type("Dacha");  // Latin: xdotool types Cyrillic through a remapped key and may drop letters
  ASSERT_TRUE(session.ClickText("Да"));
  httplib::SSLClient client("127.0.0.1", server.Port());
  client.set_ca_cert_path(server.CaFile().c_str());
  client.enable_server_certificate_verification(true);
  auto login = client.Post("/api/v2/auth/login", httplib::Params{{"email", serverOptions.demoEmail},
                                                                 {"password", serverOptions.demoPassword}});
  ASSERT_TRUE(login && login->status == 200);
  const httplib::Headers bearer{{"Authorization", "Bearer " + Json::parse(login->body)["access_token"].get<std::string>()}};
  Json projects;
  EXPECT_TRUE(person::WaitUntil([&] {
    auto res = client.Get("/api/v2/projects/list/x/ALL", bearer);
    projects = res && res->status == 200 ? Json::parse(res->body) : Json::array();
    return projects.size() == 1;
  }, 60s)) << projects.dump();
  if (projects.size() == 1) {
    EXPECT_EQ(projects[0]["name"], "Dacha");
  }
  session.Screenshot(session.WorkDir() / "saved.png");
  session.Key("Escape");
  session.WaitFrames(10);

  // The file menu's «Открыть проект»: the projects window, filtered to the cloud's, lists it.
  ASSERT_TRUE(session.ClickText("Файл"));
  ASSERT_TRUE(session.WaitForText("Открыть проект", 20s));
  ASSERT_TRUE(session.ClickText("Открыть проект"));
  ASSERT_TRUE(session.WaitForText("Все проекты", 20s)) << "the projects window's filter";
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Все проекты"));
  ASSERT_TRUE(session.WaitForText("Облачные", 10s));
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "filter-open.png");
  ASSERT_TRUE(session.ClickText("Облачные"));
  EXPECT_TRUE(session.WaitForText("Dacha", 30s)) << "the cloud project in the projects window";
  session.Screenshot(session.WorkDir() / "cloud-projects.png");
  ASSERT_TRUE(session.ClickText("Закрыть"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Все проекты"); }, 10s)
                  .FindText("Все проекты") == nullptr)
      << "the projects window closes";

  // «Смета» → «PDF» and «Excel»: the documents stored in the data folder's Estimate/, said where.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  for (const char* format : {"PDF", "Excel"}) {
    SCOPED_TRACE(format);
    const bool pdf = std::string(format) == "PDF";
    const std::filesystem::path file = session.DataDir() / "Estimate" / (pdf ? "Смета.pdf" : "Смета.xlsx");
    ASSERT_TRUE(session.ClickText(format));
    // The message naming the file is watched from the click on: it may be gone again by the time
    // a loaded machine has the file written and seen.
    bool said = false;
    session.WaitForBoxes([&](const person::UiBoxes& b) {
      said = said || b.FindText(file.string()) != nullptr;
      return said && std::filesystem::exists(file);
    }, 60s);
    ASSERT_TRUE(std::filesystem::exists(file)) << session.Log();
    EXPECT_TRUE(said) << "the program says where the file is";
    session.Screenshot(session.WorkDir() / (std::string("estimate-") + format + ".png"));
    person::WaitUntil([&] { return person::ReadWholeFile(file).size() > 100; }, 10s);
    const std::string bytes = person::ReadWholeFile(file);
    if (pdf) {
      EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
      EXPECT_EQ(testing_support::PdfPages(bytes), 1);
      EXPECT_TRUE(testing_support::PdfDraws(bytes, "Наименование")) << "the table's head";
    } else {
      const auto cells = testing_support::SheetCells(bytes);
      ASSERT_TRUE(cells.count("B1"));
      EXPECT_EQ(cells.at("B1"), "Наименование");
    }
  }
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

TEST(DemoServicesPersonTest, AnOrderTypedIntoTheFormIsStoredByTheDemoServerAndListedBack) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << "the catalogs come from the demo server";
  ASSERT_TRUE(person::LogInAsDemo(session, demo.Options())) << session.Log();

  // «Цены» → «Оформить заказ (PDF)»: the order form, the buyer typed in, «Отправить».
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Оформить заказ (PDF)", 20s));
  {
    // The panel's order number: its caption and field on a row of their own, above «Закрыть».
    session.WaitFrames(10);
    const person::UiBoxes panel = session.Boxes();
    session.Screenshot(session.WorkDir() / "prices-panel.png");
    const person::UiBox* caption = panel.FindText("Заказ №", true);
    const person::UiBox* field = panel.FindName("OrderNumberInput");
    ASSERT_NE(caption, nullptr) << "the order number's caption";
    ASSERT_NE(field, nullptr) << "the order number's field";
    const person::UiBox* close = nullptr;
    for (const person::UiBox* t : panel.Texts())
      if (t->text == "Закрыть" && t->path.rfind("PricesCanvas/OrderPanel/", 0) == 0) close = t;
    ASSERT_NE(close, nullptr) << "the panel's «Закрыть»";
    EXPECT_GE(close->Seen().y, field->Seen().Bottom()) << "«Закрыть» under the order number's row";
    EXPECT_LT(caption->Seen().Right(), field->Seen().x + 2) << "the caption left of its field";
  }
  ASSERT_TRUE(session.ClickText("Оформить заказ (PDF)"));
  ASSERT_TRUE(session.WaitForText("Адрес доставки", 20s)) << "the order form opens";
  {
    // The e-mail toggle shows its box, and its mark while on (turned off again before sending).
    const char* const kToggle = "Отправить смету на почту";
    auto part = [kToggle](const person::UiBoxes& b, const char* name) -> const person::UiBox* {
      for (const person::UiBox& box : b.boxes)
        if (box.name == name && box.path.find(kToggle) != std::string::npos && !box.Seen().Empty()) return &box;
      return nullptr;
    };
    session.WaitFrames(10);
    const person::UiBoxes form = session.Boxes();
    const person::UiBox* box = part(form, "CheckBox");
    ASSERT_NE(box, nullptr) << "the e-mail toggle's box";
    EXPECT_EQ(part(form, "Checkmark"), nullptr) << "off at first";
    session.Click(box->Seen().CenterX(), box->Seen().CenterY());
    EXPECT_NE(part(session.WaitForBoxes([&](const person::UiBoxes& b) { return part(b, "Checkmark") != nullptr; }, 10s),
                   "Checkmark"),
              nullptr)
        << "the mark shows once it is on";
    session.Screenshot(session.WorkDir() / "order-form-toggle-on.png");
    session.Click(box->Seen().CenterX(), box->Seen().CenterY());
    EXPECT_EQ(part(session.WaitForBoxes([&](const person::UiBoxes& b) { return part(b, "Checkmark") == nullptr; }, 10s),
                   "Checkmark"),
              nullptr)
        << "and goes once it is off";
  }
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Фамилия", "Petrov"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Имя", "Ivan"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Email", "ivan@example.org"));
  session.Screenshot(session.WorkDir() / "order-form.png");
  ASSERT_TRUE(session.ClickText("Отправить"));
  bool told = false;
  session.WaitForBoxes([&](const person::UiBoxes& b) {
    told = told || b.FindText("Заказ отправлен", true) != nullptr;
    return told;
  }, 30s);
  EXPECT_TRUE(told) << "the person is told the order is sent";

  // The demo server keeps the order under the demo account.
  httplib::SSLClient client("127.0.0.1", demo.Server().Port());
  client.set_ca_cert_path(demo.Server().CaFile().c_str());
  client.enable_server_certificate_verification(true);
  auto login = client.Post("/api/v2/auth/login", httplib::Params{{"email", demo.Options().demoEmail},
                                                                 {"password", demo.Options().demoPassword}});
  ASSERT_TRUE(login && login->status == 200);
  const httplib::Headers bearer{{"Authorization", "Bearer " + Json::parse(login->body)["access_token"].get<std::string>()}};
  Json orders;
  EXPECT_TRUE(person::WaitUntil([&] {
    auto res = client.Get("/api/v2/orders", bearer);
    orders = res && res->status == 200 ? Json::parse(res->body, nullptr, false) : Json::array();
    return orders.is_array() && orders.size() == 1;
  }, 60s)) << orders.dump() << session.Log();
  if (orders.is_array() && orders.size() == 1) {
    const Json info = Json::parse(orders[0].value("order_info", std::string("{}")), nullptr, false);
    EXPECT_EQ(info.value("email", ""), "ivan@example.org") << orders.dump();
  }
  session.Screenshot(session.WorkDir() / "order-sent.png");
  if (session.Boxes().FindText("Адрес доставки")) {
    person::ClickRightmostText(session, "Закрыть");  // the form's own, right of the prices panel's
    session.WaitFrames(10);
  }

  // «Список заказов» lists the stored order with its buyer.
  if (!session.Boxes().FindText("Список заказов")) {
    ASSERT_TRUE(session.ClickText("Цены"));
  }
  ASSERT_TRUE(session.WaitForText("Список заказов", 20s));
  ASSERT_TRUE(session.ClickText("Список заказов"));
  EXPECT_TRUE(session.WaitForText(" Ivan Petrov", 30s)) << "the order's row names the buyer\n" << session.Log();
  session.Screenshot(session.WorkDir() / "orders-listed.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

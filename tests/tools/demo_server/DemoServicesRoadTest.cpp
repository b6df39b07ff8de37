// The demo server through the program itself (its start scene, headless, scripted pointer and
// keys): the demo factory's pack served as the content, the demo account logged in from the «Гость»
// button's form, a bed placed, the estimate window's «PDF» and «Excel» storing real documents
// (read back), the project saved from the file menu into the cloud, an order sent from the order
// form and listed; then the server stopped while the program runs: the export fails with the
// program's own alert and the stored documents stay.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "net/AuthorizationController.h"
#include "prices/orders/OrderList.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/EstimateDocuments.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_server/lib/DemoServer.h"
#include "ui/panels/ShowupMenu.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::Centre;
using testing_support::ClickAt;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;
using Json = nlohmann::json;

// Runs the program's frames while polling `done`, so the program's own loading and requests go on
// during the wait. The third argument bounds the wait in seconds. Callers assert on the result,
// since the steps that follow rely on the condition being reached.
bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

// Can be polled from the first frame: a missing loader counts as not loaded. The flag alone is not
// enough, because a loader that is still busy is also refused.
bool Loaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

// The shown button labelled `label` under the object `parent`, or none.
engine::SceneObject* ButtonUnder(const std::string& parent, const std::string& label) {
  engine::SceneObject* root = engine::SceneObject::Find(parent);
  if (!root) return nullptr;
  for (engine::ui::Button* button : root->GetComponentsInChildren<engine::ui::Button>(true)) {
    const engine::ui::Text* text = button->GetComponentInChildren<engine::ui::Text>(true);
    // The text has to match exactly, and the button must be active in the whole hierarchy. A
    // hidden button with the same label is passed over and the search goes on.
    if (text && text->GetText() == label && button->GetSceneObject().ActiveInHierarchy()) return &button->GetSceneObject();
  }
  return nullptr;
}

// Looks an object up by its path below `parent` and gives null when either part is missing. Unlike
// ButtonUnder it does not ask whether the object is shown, so a caller who needs it visible must
// check ActiveInHierarchy itself.
engine::SceneObject* Named(const std::string& parent, const std::string& path) {
  engine::SceneObject* root = engine::SceneObject::Find(parent);
  engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
  return found ? &found->GetSceneObject() : nullptr;
}

// Two clicks: the first opens the group's menu, the second picks the row among the items the
// shared ShowupMenu shows at that moment. True means that the row was found and clicked, not that
// its action succeeded, so the caller still has to check the effect.
bool ClickMenuRow(StartSceneFixture& program, const std::string& group, const std::string& row) {
  ShowupMenuButton* button = nullptr;
  // There is no early exit, so the last button of that name wins if several exist.
  for (ShowupMenuButton* b : engine::World::Current().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == group) button = b;
  if (!button) return false;
  program.Play(ClickAt(button->GetSceneObject()), 20);
  ShowupMenu* menu = ShowupMenu::Instance();
  if (!menu || !menu->IsShowen()) return false;
  for (ShowupMenuItem* item : menu->ShownItems())
    if (item->GetSceneObject().GetName() == row) {
      program.Play(ClickAt(item->GetSceneObject()), 20);
      return true;
    }
  return false;
}

// Text for failure messages, for example "Title / Body". Streamed after an assertion, it is
// evaluated only when that assertion fails, so it shows the dialog that was up at that moment, or
// nothing if there was none.
std::string TopAlert() {
  engine::ui::DialogAlert* top = engine::ui::DialogManager::Instance().TopDialog();
  return top ? top->GetTitle() + " / " + top->GetBody() : std::string();
}

// The demo account's view of the server, through its HTTPS interface.
struct Account {
  // Logs in at once, so the server must already be started and its port known. A failed login does
  // not throw on a refused connection or another status: the token just stays empty, and the test
  // asserts on that.
  explicit Account(const demo_server::DemoServer& server) : client("127.0.0.1", server.Port()) {
    // The certificate is verified against the server's own CA file, which has to be set before the
    // first request goes out.
    client.set_ca_cert_path(server.CaFile().c_str());
    client.enable_server_certificate_verification(true);
    auto res = client.Post("/api/v2/auth/login", httplib::Params{{"email", server.Options().demoEmail},
                                                                 {"password", server.Options().demoPassword}});
    if (res && res->status == 200) token = Json::parse(res->body).value("access_token", "");
  }
  // Every failed request comes back as an empty array. That suits polling for a size, where a
  // failure reads as "not there yet", but it can't be told from a list that is really empty.
  Json List(const std::string& path) {
    auto res = client.Get(path, httplib::Headers{{"Authorization", "Bearer " + token}});
    return res && res->status == 200 ? Json::parse(res->body) : Json::array();
  }
  httplib::SSLClient client;
  std::string token;
};

// The extra CA file is a static setting of WebRequest, so it is cleared when the scope ends. An
// earlier value is not put back, so these scopes should not be nested.
struct TrustScope {
  explicit TrustScope(const std::filesystem::path& pem) { engine::WebRequest::SetExtraTrustedCaFile(pem.string()); }
  ~TrustScope() { engine::WebRequest::SetExtraTrustedCaFile(""); }
};

// One long test, because each part builds on the state left by the one before: the login, the
// placed bed, the stored PDF.
TEST(DemoServicesRoad, LoginEstimateDocumentsCloudProjectAndOrderAgainstTheDemoServer) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  // Locals are destroyed in reverse order, so the program goes first, then the content root, the
  // trust setting and the server, and the folders last. Keep the declarations in this order.
  testing_support::TempDir serverData, data;
  demo_server::DemoServerOptions options;
  options.content = DemoContentPack::Folder();
  options.data = serverData.Path();
  demo_server::DemoServer server(options);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  // The trust setting and the content root come after Start and before the program is built, so
  // its first requests already go to this server.
  TrustScope trust(server.CaFile());
  testing_support::ContentRootScope root(server.Url());
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded)) << "the catalogs come from the demo server";
  program.Frames(30);
  engine::ui::DialogManager::Instance().HideAll();

  SCOPED_TRACE("the demo account logs in from the «Гость» button's form");
  engine::SceneObject* guest = ButtonUnder("AccountCanvas", "Гость");
  ASSERT_NE(guest, nullptr);
  program.Play(ClickAt(*guest), 5);
  engine::SceneObject* email = Named("AccountCanvas", "AvtorizationForm/Email");
  engine::SceneObject* password = Named("AccountCanvas", "AvtorizationForm/Password");
  ASSERT_TRUE(email && password && email->ActiveInHierarchy()) << "the login form is open";
  program.Play(testing_support::TypeInto(Centre(*email), options.demoEmail), 3);
  program.Play(testing_support::TypeInto(Centre(*password), options.demoPassword), 3);
  program.Play(ClickAt(*ButtonUnder("AccountCanvas", "Войти")), 5);
  ASSERT_TRUE(StepUntil(program, [] { return AuthorizationController::IsAuthorized(); }, 30)) << TopAlert();
  // Only an expectation: the later steps need the login itself, not the name on the button.
  EXPECT_TRUE(StepUntil(program, [&] { return ButtonUnder("AccountCanvas", options.demoName) != nullptr; }, 10))
      << "the account button shows the user's name";
  program.Frames(30);
  engine::ui::DialogManager::Instance().HideAll();

  SCOPED_TRACE("a bed placed; the estimate's «PDF» and «Excel» store real documents");
  Furniture* bed = nullptr;
  // Takes the first matching item by reference, so `bed` points into the catalog's own data and is
  // used later for its address, id and price.
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        if (!bed && item.Factory() == demo_factory::kCompanyName && item.name == "Кровать") bed = &item;
  ASSERT_NE(bed, nullptr);
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(bed, false);
  // The container may not exist yet in the first frames, so a null one counts as not done.
  ASSERT_TRUE(StepUntil(program, [&] {
    const auto c = BundlesLoader::Instance()->FindContainer(bed->GetUrl());
    return c && c->IsDone();
  }));
  program.Frames(10);
  engine::SceneObject* estimate = Named("EstimateButtonsCanvas", "Смета");
  ASSERT_NE(estimate, nullptr);
  program.Play(ClickAt(*estimate), 10);
  std::map<std::string, std::string> stored;
  // The format is at once the button's name and the key in `stored`: "Excel" clicks
  // EstimateForm/Excel and waits for Смета.xlsx.
  for (const char* format : {"PDF", "Excel"}) {
    SCOPED_TRACE(format);
    const bool pdf = std::string(format) == "PDF";
    const std::filesystem::path file = data.Path() / "Estimate" / (pdf ? "Смета.pdf" : "Смета.xlsx");
    engine::SceneObject* button = Named("EstimateCanvas", std::string("EstimateForm/") + format);
    ASSERT_NE(button, nullptr);
    program.Play(ClickAt(*button), 5);
    // The data folder is new for this test, so the file's appearance can only come from this
    // click.
    ASSERT_TRUE(StepUntil(program, [&] { return std::filesystem::exists(file); }, 60)) << TopAlert();
    program.Frames(5);
    const auto& toasts = engine::ui::DialogManager::Instance().Toasts();
    ASSERT_FALSE(toasts.empty()) << "the program says where the file is";
    EXPECT_NE(toasts.back().text.find(file.string()), std::string::npos) << toasts.back().text;
    const std::optional<std::string> bytes = engine::ReadFile(file);
    ASSERT_TRUE(bytes);
    stored[format] = *bytes;
    if (pdf) {
      EXPECT_EQ(testing_support::PdfPages(*bytes), 1);
      bool drawn = false;
      // The PDF's strings are searched for the name converted by ToCp1251, while the sheet's cells
      // below are compared with the literal as it stands.
      for (const std::string& s : testing_support::PdfStrings(*bytes)) drawn = drawn || s.find(demo_server::ToCp1251("Кровать")) != std::string::npos;
      EXPECT_TRUE(drawn) << "the bed's row";
    } else {
      const auto cells = testing_support::SheetCells(*bytes);
      ASSERT_TRUE(cells.count("B2"));
      EXPECT_NE(cells.at("B2").find("Кровать"), std::string::npos) << cells.at("B2");
      ASSERT_TRUE(cells.count("D2"));
      // Compared as numbers, so "1500" and "1500.00" would be equal.
      EXPECT_DOUBLE_EQ(std::stod(cells.at("D2")), demo_factory::PriceOf(bed->id)) << "the bed at the factory's price";
    }
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(3);
  }
  program.Play("tap escape\nwait 3\n");

  SCOPED_TRACE("saved from the file menu while logged in: the project is in the cloud");
  ASSERT_TRUE(ClickMenuRow(program, "FileButton", "SaveProjectButton"));
  // The cast gives null both for no dialog and for one of another type, so one check covers both.
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr) << "a project of the default name asks for one";
  program.Play(testing_support::TypeInto(Centre(prompt->GetInputField()->GetSceneObject()), "Спальня Ивановых"), 3);
  program.Play(ClickAt(*prompt->GetAffirmativeButton()), 10);
  // A separate login, so the checks read what the server holds and not what the program believes.
  Account account(server);
  ASSERT_FALSE(account.token.empty());
  Json projects;
  // `projects` lives outside the lambda so that the last reply can be printed on failure. The
  // server started with a new data folder, so exactly one project is expected.
  ASSERT_TRUE(StepUntil(program, [&] {
    projects = account.List("/api/v2/projects/list/x/ALL");
    return projects.size() == 1;
  }, 30)) << projects.dump();
  EXPECT_EQ(projects[0]["name"], "Спальня Ивановых");
  program.Frames(10);
  engine::ui::DialogManager::Instance().HideAll();

  SCOPED_TRACE("an order sent from the order form is stored and listed");
  program.Play(ClickAt(*Named("PricesCanvas", "Цены")), 5);
  engine::SceneObject* orderPdf = Named("PricesCanvas", "OrderPanel/Оформить заказ (PDF)");
  ASSERT_NE(orderPdf, nullptr);
  program.Play(ClickAt(*orderPdf), 5);
  // Each pair deduces to two `const char*`, which lets literals of different lengths share one
  // list.
  for (const auto& [field, text] : {std::pair{"OrderForm/Имя", "Иван"}, std::pair{"OrderForm/Фамилия", "Иванов"},
                                    std::pair{"OrderForm/Email", "ivan@example.com"}}) {
    engine::SceneObject* input = Named("OrdersCanvas", field);
    ASSERT_NE(input, nullptr) << field;
    program.Play(testing_support::TypeInto(Centre(*input), text), 3);
  }
  program.Play(ClickAt(*Named("OrdersCanvas", "OrderForm/Отправить")), 5);
  Json orders;
  ASSERT_TRUE(StepUntil(program, [&] {
    orders = account.List("/api/v2/orders");
    return orders.size() == 1;
  }, 240)) << "the order goes after its estimate and screenshots: " << TopAlert();
  // `order_json` is a string holding JSON text, not a nested object, hence the plain substring
  // search.
  EXPECT_NE(orders[0]["order_json"].get<std::string>().find("Кровать"), std::string::npos);
  program.Frames(10);
  engine::ui::DialogManager::Instance().HideAll();
  program.Play(ClickAt(*Named("PricesCanvas", "Цены")), 5);
  // The first click may have closed a panel that was still open. If the list button is not shown,
  // a second click brings the panel back.
  if (!Named("PricesCanvas", "OrderPanel/Список заказов")->ActiveInHierarchy()) program.Play(ClickAt(*Named("PricesCanvas", "Цены")), 5);
  program.Play(ClickAt(*Named("PricesCanvas", "OrderPanel/Список заказов")), 5);
  auto* list = program.World().FindObjectOfType<OrderListView>(true);
  ASSERT_NE(list, nullptr);
  // The rows can arrive after the window opens, so both are polled together.
  EXPECT_TRUE(StepUntil(program, [&] { return list->IsShowen() && list->Rows().size() == 1; }, 30))
      << "the order is listed: shown " << list->IsShowen() << ", " << list->Rows().size() << " rows; " << TopAlert();
  // Any dialog left here would satisfy the wait for the failed export's alert further down.
  engine::ui::DialogManager::Instance().HideAll();
  program.Play("tap escape\nwait 3\n");

  SCOPED_TRACE("the server stopped while the program runs: the program's own alert, nothing lost");
  server.Stop();
  // The same path as the first export, so a failed attempt that overwrote or emptied the file
  // would show up in the comparison.
  const std::filesystem::path pdfFile = data.Path() / "Estimate" / "Смета.pdf";
  program.Play(ClickAt(*estimate), 10);
  program.Play(ClickAt(*Named("EstimateCanvas", "EstimateForm/PDF")), 5);
  EXPECT_TRUE(StepUntil(program, [] { return engine::ui::DialogManager::Instance().TopDialog() != nullptr; }, 30))
      << "the failed export is told";
  // A missing file turns into a mismatch here instead of an exception from an empty optional.
  EXPECT_EQ(engine::ReadFile(pdfFile).value_or(""), stored["PDF"]) << "the stored estimate stays as it was";
}

}  // namespace

// The estimates of furniture made with a constructor, through the program itself (its start scene,
// headless, scripted input), the test server as the estimate server: a kitchen set placed in the
// start room is a row of the estimate window; a click on the row opens the table window titled
// "Кухня конструктор" with its tabletop and modules tables, and the window's PDF button sends
// those tables to the estimate server as a furniture estimate.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "net/HttpConfigController.h"
#include "plan/PlanManager.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/tables/TableManager.h"

namespace {

using namespace DuduverudIzeriv;
using namespace prices_road;
using testing_support::LocalHttpServer;

struct EstimateServer {
  std::mutex mutex;
  std::vector<std::string> bodies;
  void Serve(LocalHttpServer& server) {
    server.Routes().Post(R"(/est/+Estimation/Estimation\.php)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      bodies.push_back(req.body);
      res.set_content("%PDF-1.4 kitchen", "application/pdf");
    });
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies.size();
  }
  std::string Last() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies.empty() ? std::string() : bodies.back();
  }
};

std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text.Exists() ? text->GetText() : "<none>"; }

// The estimate window's row whose title holds `name`.
FurnitureItemDescription* RowOf(Plan::EstimateForm& form, const std::string& name) {
  EstimateFurnituresGroups* groups = form.estimateFurnitures.Get();
  if (!groups) return nullptr;
  for (auto& [type, table] : groups->tables)
    if (table.Exists())
      for (auto& item : table->items)
        if (item.Exists() && TextOf(item->title).find(name) != std::string::npos) return item.Get();
  return nullptr;
}

TEST(ConstructorEstimateRoad, AKitchenRowOpensItsTablesAndThePdfButtonSendsThemToTheEstimateServer) {
  LocalHttpServer server;
  EstimateServer estimates;
  estimates.Serve(server);
  server.Start();
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  HttpConfigController::Config().estimateServerAddress = server.HttpUrl() + "/est/";
  auto* room = dynamic_cast<RoomArea*>(RoomTestGUI::Instance()->CurrentArea());
  ASSERT_NE(room, nullptr);
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  ASSERT_NE(plan, nullptr);

  // A kitchen set of two modules, as the editor makes one from a catalog kitchen.
  static Furniture item("Кухня Лайт", Size());
  item.type = FurnitureType::ModularKitchen;
  item.price = 45000;
  ComplexObject* set = room->CreateNewComplexObject(plan->ComplexObjectLayer());
  FurnitureController* fc = set->furnitureController.Get();
  if (!fc) fc = set->GetSceneObject().AddComponent<FurnitureController>();
  fc->furnitureModel = &item;
  IKitchenOptionsBinder* binder = Provider<IKitchenOptionsBinder>::Get();
  ASSERT_NE(binder, nullptr);
  binder->SetUpNewKitchen(*set, *fc, &item);
  for (float width : {0.6f, 0.4f}) {
    RoomObject* ro = room->CreateNewCompositeGarnitureObject(0.85f, 0.56f, width, nullptr, RoomObject::ObjectPlacement::Floor,
                                                             plan->ObjectsLayer());
    ASSERT_NE(ro, nullptr);
    ASSERT_TRUE(set->AttachRoomObject(ro, true));
  }
  // Listed among the room's furniture, as the editor lists a set it made.
  if (!fc->roomObject.Exists()) fc->roomObject = set;
  RoomTestGUI::Instance()->AddToRoomObjects(fc);
  program.Frames(10);

  SCOPED_TRACE("the kitchen's row in the estimate window");
  program.Play(Click(*Under("EstimateCanvas", "Смета")));
  auto* form = program.World().FindObjectOfType<Plan::EstimateForm>(true);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsShowen());
  program.Frames(90);  // pooled rows take their views within a second
  FurnitureItemDescription* row = RowOf(*form, "Кухня Лайт");
  ASSERT_NE(row, nullptr) << "the set is a row of the estimate";
  ASSERT_TRUE(row->currentPoolItem.Exists());
  program.Play(Click(row->currentPoolItem->GetSceneObject()), 5);

  auto* tables = program.World().FindObjectOfType<TableManager>(true);
  ASSERT_NE(tables, nullptr);
  ASSERT_TRUE(tables->GetSceneObject().ActiveInHierarchy()) << "the row opens the table window";
  EXPECT_EQ(TextOf(tables->titleText), "Кухня конструктор");
  program.Frames(5);
  std::vector<std::string> shown;
  for (const auto& view : tables->_tableViews)
    if (view.Exists()) shown.push_back(view->GetSceneObject().GetName());
  EXPECT_EQ(shown, (std::vector<std::string>{"Столешница", "Модули"}));
  ASSERT_TRUE(tables->buttons.Exists());
  ASSERT_TRUE(tables->buttons->ActiveInHierarchy()) << "the furniture estimate shows its export buttons";

  SCOPED_TRACE("the table window's PDF button");
  engine::Transform* pdf = tables->buttons->GetTransform().Find("PDF");
  ASSERT_NE(pdf, nullptr);
  program.Play(Click(pdf->GetSceneObject()));
  ASSERT_TRUE(StepUntil(program, [&] { return estimates.Count() >= 1; }));
  const auto fields = FormFields(estimates.Last());
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].first, "JSON");
  EXPECT_EQ(fields[1].first, "estimateType");
  const nlohmann::json sent = engine::JsonParse(fields[0].second);
  EXPECT_EQ(sent["titles"], nlohmann::json::parse(R"(["Столешница","Модули"])")) << fields[0].second;
  ASSERT_TRUE(sent["complexFurnituresList"].is_array()) << fields[0].second;
  ASSERT_GE(sent["complexFurnituresList"].size(), 1u);
  EXPECT_EQ(sent["complexFurnituresList"][0][0], "Размер столешницы") << "the tabletop table, header first";
}

}  // namespace

#include "prices/estimates/EstimateRepairView.h"

#include "engine/core/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/ui/LayoutRebuilder.h"
#include "plan/PlanArea.h"
#include "prices/estimates/EstimateTableController.h"
#include "ui/toolkit/layout/LayoutUpdater.h"

namespace DuduverudIzeriv {

namespace {

using engine::NumberFormat;

void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& text) {
  if (engine::ui::Text* t = field.Get()) t->SetText(text);
}

// A copy of the template's object under `parent`, shown; its component of type T.
template <class T>
T* Copy(const T* templ, engine::ui::RectTransform* parent) {
  if (!templ || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), &parent->GetTransform());
  copy->SetActive(true);
  T* component = copy->template GetComponent<T>();
  if (!component) engine::Object::Destroy(copy);
  return component;
}

}  // namespace

/* LINES */

void EstimateRepairItemView::OnCloned(const engine::CloneMap& map) {
  type = map.Remap(type);
  textureName = map.Remap(textureName);
  amount = map.Remap(amount);
  price = map.Remap(price);
  description = map.Remap(description);
}

void EstimateRepairItemView::ViewRepairItem(const std::string& wallName, const RoomRepair& rr) {
  SetText(type, wallName);
  SetText(textureName, rr.TypeName() + "\n" + rr.name);
  SetText(amount, rr.AmountText());
  SetText(price, NumberFormat::ToText(rr.finalPrice) + " " + rr.currency);
}

void EstimateRepairItemView::SetInTotalItem(const std::string& totalPrice, const std::string& currency) {
  SetText(type, "Итого");
  SetText(textureName, "");
  SetText(amount, "");
  SetText(price, totalPrice + " " + currency);
}

void EstimateMaterialItem::OnCloned(const engine::CloneMap& map) {
  description = map.Remap(description);
  unitPrice = map.Remap(unitPrice);
  amount = map.Remap(amount);
  fullPrice = map.Remap(fullPrice);
}

void EstimateMaterialItem::Set(const RoomRepair& rr) {
  Set(rr.name, rr.PricePerUnitText(), rr.AmountText(), rr.FinalPriceText());
}

void EstimateMaterialItem::Set(const std::string& descriptionText, const std::string& unitPriceText,
                               const std::string& amountText, const std::string& fullPriceText) {
  SetText(description, descriptionText);
  SetText(unitPrice, unitPriceText);
  SetText(amount, amountText);
  SetText(fullPrice, fullPriceText);
}

/* ROOM */

namespace Plan {

void EstimateRoomItemView::OnCloned(const engine::CloneMap& map) {
  roomName = map.Remap(roomName);
  square = map.Remap(square);
  wallsSquare = map.Remap(wallsSquare);
  perimeter = map.Remap(perimeter);
  height = map.Remap(height);
  wallViewItem = map.Remap(wallViewItem);
  estiamteMaterialItem = map.Remap(estiamteMaterialItem);
  wallsTable = map.Remap(wallsTable);
  materialsTable = map.Remap(materialsTable);
  customTable = map.Remap(customTable);
  rootTransform = map.Remap(rootTransform);
  customMaterialsTable = nullptr;
  customWorksTable = nullptr;
}

void EstimateRoomItemView::AddRoomItems(const EstimateRoomData& room) {
  _estimateRoomData = room;
  SetText(roomName, room.roomName);
  SetText(square, "Площадь " + NumberFormat::ToText(room.roomSquare) + " м2");
  SetText(wallsSquare, "Площадь стен " + NumberFormat::ToText(room.wallsSquare) + " м2");
  SetText(perimeter, "Периметр " + NumberFormat::ToText(room.perimeter) + " м");
  SetText(height, "Высота стен " + NumberFormat::ToText(room.height) + " м");
  std::string currency;
  for (const EstimateWallData& row : room.roomRepair) {
    ViewWallItem(wallViewItem.Get(), row);
    currency = row.data.currency;
  }
  for (const RoomRepair& line : room.GetMaterials()) CreateMaterialItem(line);
  InTotatlItem(wallViewItem.Get(), room.totalPrice, currency);
  CreateCustomMaterialsTable();
  CreateCustomWorksTbale();
}

void EstimateRoomItemView::ViewWallItem(const EstimateRepairItemView* templ, const EstimateWallData& data) {
  if (EstimateRepairItemView* line = Copy(templ, wallsTable.Get()))
    line->ViewRepairItem(data.name + "\n" + data.SizeDescription(), data.data);
}

void EstimateRoomItemView::CreateMaterialItem(const RoomRepair& rr) {
  if (EstimateMaterialItem* line = Copy(estiamteMaterialItem.Get(), materialsTable.Get())) line->Set(rr);
}

void EstimateRoomItemView::InTotatlItem(const EstimateRepairItemView* templ, float totalPrice, const std::string& currency) {
  if (EstimateRepairItemView* line = Copy(templ, wallsTable.Get()))
    line->SetInTotalItem(NumberFormat::ToText(totalPrice), currency);
}

EstimateTableController* EstimateRoomItemView::CreateTable(const std::string& title, EstimateType type) {
  EstimateTableController* table = Copy(customTable.Get(), rootTransform.Get());
  if (!table) return nullptr;
  table->Init(EstimateCustomGroup::Walls, EstimateLocation{});
  table->Init(_estimateRoomData);
  table->Init(type);
  table->SetTitle(title);
  return table;
}

void EstimateRoomItemView::CreateCustomMaterialsTable() {
  customMaterialsTable = CreateTable("Дополнительные материалы", EstimateType::Materials);
}

void EstimateRoomItemView::CreateCustomWorksTbale() {
  customWorksTable = CreateTable("Дополнительные работы", EstimateType::Works);
}

/* FLOOR */

void EstimateFloorViewItem::OnCloned(const engine::CloneMap& map) {
  floorNumber = map.Remap(floorNumber);
  roomsAmaunt = map.Remap(roomsAmaunt);
  totalSquare = map.Remap(totalSquare);
  roomItemView = map.Remap(roomItemView);
  floorImageParent = map.Remap(floorImageParent);
  rooms_.clear();
}

void EstimateFloorViewItem::AddFloorItems(const EstimateFloorData& floor, bool isNeedFloorScreenshot) {
  SetText(floorNumber, "Этаж " + std::to_string(floor.floorNumber) + "\nКоличество комнат " +
                           std::to_string(floor.roomData.size()) + " Общая площадь " +
                           NumberFormat::ToText(floor.totalSquare) + " м2");
  // The floor picture waits for the plan's screenshot service; its place shows for one floor.
  if (engine::SceneObject* picture = floorImageParent.Get()) picture->SetActive(isNeedFloorScreenshot);
  auto* self = engine::ui::RectTransform::Of(GetSceneObject());
  for (const EstimateRoomData& room : floor.roomData)
    if (EstimateRoomItemView* view = Copy(roomItemView.Get(), self)) {
      view->AddRoomItems(room);
      rooms_.emplace_back(view);
    }
}

}  // namespace Plan

/* TAB */

void EstimateRepairView::OnStart() {
  if (!manager.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) manager = world->FindObjectOfType<PlanManager>();
}

namespace {

// The tab's lists are enabled after the tab itself: the blocks are made once they are.
engine::Task FillNextFrame(engine::Handle<EstimateRepairView> self) {
  co_await engine::NextFrame();
  if (self.Exists()) self->Fill(self->GetEstimateHouse());
}

}  // namespace

void EstimateRepairView::OnEnable() {
  if (!manager.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) manager = world->FindObjectOfType<PlanManager>();
  ClearItems();
  StartTask(FillNextFrame(engine::Handle<EstimateRepairView>(this)));
}

EstimateHouse EstimateRepairView::GetEstimateHouse() const {
  const PlanManager* plan = manager.Get();
  const PlanArea* area = plan ? plan->Area() : nullptr;
  return area ? area->EstimateHouse() : EstimateHouse{};
}

void EstimateRepairView::ClearItems() {
  for (const auto& floor : floors)
    if (engine::SceneObject* o = floor.Get()) engine::Object::DestroyImmediate(o);
  floors.clear();
}

void EstimateRepairView::Fill(const EstimateHouse& house) {
  ClearItems();
  if (house.estimateFloorsData.size() == 1)
    CreateItem(house.estimateFloorsData.front(), true);
  else
    for (const EstimateFloorData& floor : house.estimateFloorsData) CreateItem(floor, false);
  // The blocks nest lists in lists: laid out at once, so that they can be seen and clicked.
  engine::ui::RectTransform* list = panel.Get();
  if (!list) return;
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  if (auto* updater = list->GetSceneObject().GetComponent<LayoutUpdater>()) updater->UpdateLayout();
}

void EstimateRepairView::CreateItem(const EstimateFloorData& data, bool isNeedScreenshot) {
  Plan::EstimateFloorViewItem* block = Copy(floorViewItem.Get(), panel.Get());
  if (!block) return;
  block->AddFloorItems(data, isNeedScreenshot);
  floors.emplace_back(&block->GetSceneObject());
}

}  // namespace DuduverudIzeriv

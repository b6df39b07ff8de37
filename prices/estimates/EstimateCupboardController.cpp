/*
 * Builds a wardrobe's estimate from its live editor and turns it into titled tables for display.
 * EstimateCupboard gathers sizes, prices and parts into a model, which is written to JSON and read
 * back before the tables are made, so a live wardrobe and a stored JSON text go through the same
 * display code. The controller offers itself through Provider while it exists and remembers the
 * editor last passed to ShowCupboardEstimate. The view's static methods make the tables, and its
 * other methods fill the summary panel.
 */
#include "prices/estimates/EstimateCupboardController.h"

#include "prices/estimates/FurnitureConstructorEstimates.h"
#include "prices/estimates/FurnitureEstimateManager.h"

#include <exception>
#include <memory>

#include "catalog/model/Furniture.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardInnerObject.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "furniture/FurnitureController.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv {

namespace {

using engine::NumberFormat;

TableCellDescription Cell(const std::string& text) {
  TableCellDescription cell;
  cell.text = text;
  return cell;
}

void AddRow(TableRows& rows, const std::vector<std::string>& cells) {
  auto row = std::make_shared<TableRowDescription>();
  for (const std::string& text : cells) row->tableCellDescriptions.push_back(Cell(text));
  rows.push_back(row);
}

// The header is row 0, so a table without data still has one row.
TableRows Table(const std::vector<std::string>& header) {
  TableRows rows;
  AddRow(rows, header);
  return rows;
}

// The last column is the price for one times the amount: 250 for one and an amount of 3 give 750.
// An empty list gives a table with just the header, unlike PartsTable, which gives no table.
OptionalTable ElementsTable(const std::vector<FurnitureElementsEstimate>& elements) {
  TableRows rows = Table({"Наименование", "Стоимость за элемент", "Количество", "Стоимость"});
  for (const FurnitureElementsEstimate& e : elements)
    AddRow(rows, {e.name, NumberFormat::ToText(e.priceForOne), std::to_string(e.amount),
                  NumberFormat::ToText(e.priceForOne * static_cast<float>(e.amount))});
  return rows;
}

OptionalTable PartsTable(const std::vector<FurniturePartsEstimate>& parts) {
  if (parts.empty()) return std::nullopt;
  TableRows rows = Table({"Наименование", "Размер", "Наименование материала", "Стоимость"});
  for (const FurniturePartsEstimate& p : parts) AddRow(rows, {p.name, p.size, p.materialName, NumberFormat::ToText(p.price)});
  return rows;
}

void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& text) {
  if (engine::ui::Text* t = field.Get()) t->SetText(text);
}

}  // namespace

// The title is set even when no table is returned, which keeps titles and tables matched by
// position.
OptionalTable EstimateCupboardView::CreatePartsTable(const std::vector<FurniturePartsEstimate>& parts, std::string& title) {
  title = "Шкаф";
  return PartsTable(parts);
}

OptionalTable EstimateCupboardView::CreateSideElementsTabele(const std::vector<FurnitureElementsEstimate>& sideElements,
                                                            std::string& title) {
  title = "Боковые полки";
  // Checked here because ElementsTable would return a header-only table for an empty list.
  if (sideElements.empty()) return std::nullopt;
  return ElementsTable(sideElements);
}

OptionalTable EstimateCupboardView::CreateSidePartsTable(const std::vector<FurniturePartsEstimate>& sideParts,
                                                        std::string& title) {
  title = "Боковые части";
  return PartsTable(sideParts);
}

// One row per door: its size, the number of its sections and their sizes. Without doors the table
// is just the header.
OptionalTable EstimateCupboardView::CreateDoorsPartsTable(const DoorsEstimate& doorsEstimate, std::string& title) {
  title = "Двери";
  TableRows rows = Table({"Размер", "Количество секций", "Размер секций"});
  for (const DoorEstimate& door : doorsEstimate.doors)
    AddRow(rows, {NumberFormat::ToText(door.size.x) + "x" + NumberFormat::ToText(door.size.y),
                  std::to_string(door.sections.size()), door.SectionLines()});
  return rows;
}

OptionalTable EstimateCupboardView::CreateElementsTable(const std::vector<FurnitureElementsEstimate>& elements,
                                                       std::string& title) {
  title = "Внутренние элементы";
  return ElementsTable(elements);
}

// Activates the panel and writes the summary; Show(model) writes the same five fields but leaves
// the panel's visibility alone.
void EstimateCupboardView::ShowAdditionalPanel(float price, const std::string& sliding, const std::string& backWall,
                                               const std::string& material, const FurnitureSize& cupboardSize) {
  if (engine::SceneObject* panel = additionalPanel.Get()) panel->SetActive(true);
  SetText(totalPrice, NumberFormat::ToText(price));
  SetText(slidingSystem, sliding);
  SetText(backWallMaterial, backWall);
  SetText(mainMateirial, material);
  SetText(size, cupboardSize.ToString());
}

void EstimateCupboardView::Show(const EstimateCupboardModel& model) {
  SetText(totalPrice, NumberFormat::ToText(model.totalPrice));
  SetText(slidingSystem, model.slidingSystem);
  SetText(backWallMaterial, model.backWallMaterial);
  SetText(mainMateirial, model.material);
  SetText(size, model.size.ToString());
}

void EstimateCupboardView::Hide() {
  if (engine::SceneObject* panel = additionalPanel.Get()) panel->SetActive(false);
}

void EstimateCupboardController::OnCreate() {
  const engine::Handle<EstimateCupboardController> self(this);
  // The provider gets a lookup through a handle, not a raw pointer, so it does not hold on to a
  // destroyed controller.
  Provider<ICupboardEstimate>::Set([self]() -> ICupboardEstimate* { return self.Get(); });
}

void EstimateCupboardController::OnDestroy() {
  // Cleared only while this controller is the one registered: if a second controller has
  // registered since, destroying the first must not remove it.
  if (Provider<ICupboardEstimate>::Get() == this) Provider<ICupboardEstimate>::Set({});
}

namespace {

// One line for one placed object: two equal drawers give two lines of amount 1, not one line of
// amount 2. An object without furniture data goes by its scene object's name.
FurnitureElementsEstimate Element(FurnitureController& fc) {
  FurnitureElementsEstimate element;
  const Furniture* item = fc.GetFurniture();
  element.name = item ? item->name : fc.GetSceneObject().GetName();
  element.amount = 1;
  element.priceForOne = fc.GetPrice();
  return element;
}

}  // namespace

// Collects what the editor can give at the moment. Placed furniture and doors come first because
// they do not need the wardrobe's area; without a manager or an area the model is returned with
// just those, the name, the sliding system and the editor's size.
EstimateCupboardModel EstimateCupboardController::EstimateCupboard(CupboardTestGUI& editor) {
  EstimateCupboardModel model;
  model.name = editor.SaveName();
  model.slidingSystem = editor.GetSlidingSystem();
  // This size stands when there is no area; otherwise it is replaced below.
  model.size = FurnitureSize(editor.cWidth, editor.cHeight, editor.cLength);
  for (FurnitureController* fc : editor.FurnitureObjects())
    if (fc) model.elements.push_back(Element(*fc));
  CupboardManager* manager = editor.cpbManager.Get();
  if (manager) model.doorsEstimate = EstimateDoorsController::DoorsEstimateOf(manager->DoorsConstructor());
  // Must follow the assignment above, which replaces the whole doors estimate and would overwrite
  // the sliding system.
  model.doorsEstimate.slidingSystem = model.slidingSystem;
  Cupboard::CupboardArea* area = manager ? manager->GetCupboardArea() : nullptr;
  if (!area) return model;
  // The body's size as it stands: a width typed in the constructor, not the one it opened with.
  model.size = FurnitureSize(area->Width(), area->Height(), area->Length());
  model.totalPrice = area->CalculateTotalPrice();
  if (const Cupboard::CupboardArea::BackWall* back = area->Back_Wall()) model.backWallMaterial = back->GetMaterialName();
  // The left wall's material stands for the whole body in the summary; each wall's own material
  // goes into the parts below.
  if (const Cupboard::CupboardArea::PlankWall* side = area->LeftWall()) model.material = side->GetMaterialName();
  for (const Cupboard::CupboardArea::CupboardWall* wall : area->AllWalls()) {
    if (!wall) continue;
    FurniturePartsEstimate part;
    part.name = wall->GetName();
    part.size = wall->GetSizeString();
    part.materialName = wall->GetMaterialName();
    part.price = wall->GetPrice();
    model.parts.push_back(part);
  }
  // Planks and pipes join the walls in the same parts list, with no material name set.
  for (Cupboard::CupboardInnerObject* object : area->PlanksAndPipes()) {
    if (!object) continue;
    FurniturePartsEstimate part;
    part.name = object->Name;
    part.price = object->Price;
    part.size = object->SizeString();
    model.parts.push_back(part);
  }
  for (const Cupboard::CupboardArea::AdditionalBox* box : {area->LeftBox(), area->RightBox()}) {
    // A side box that is switched off adds nothing to the estimate.
    if (!box || !box->isActive) continue;
    // A side box's walls are listed as elements of amount 1, apart from the body's parts, so they
    // appear in the side elements table.
    for (const Cupboard::CupboardArea::CupboardWall* wall : box->Walls()) {
      if (!wall) continue;
      FurnitureElementsEstimate element;
      element.name = wall->GetName();
      element.amount = 1;
      element.priceForOne = wall->GetPrice();
      model.sideElements.push_back(element);
    }
    for (const auto& inner : box->inBoundObjects)
      if (const Cupboard::CupboardInnerObject* object = inner.Get())
        if (auto* fc = object->GetSceneObject().GetComponentInChildren<FurnitureController>())
          model.sideElements.push_back(Element(*fc));
  }
  if (const Cupboard::Legs::CupboardLegsConstructor* legs = area->BottomSocle())
    model.socole = SocoleEstimate("Ножки", legs->GetPrice());
  return model;
}

std::string EstimateCupboardController::SerializeToJson(const EstimateCupboardModel& model) {
  std::string json = engine::JsonUtility::ToJson(model);
  engine::Log::Info(json);
  return json;
}

// Gives no model both for empty text and for text that fails to parse, and logs an error in either
// case; callers have to check the result.
std::optional<EstimateCupboardModel> EstimateCupboardController::DeserializeFromJson(const std::string& json) {
  try {
    if (!json.empty()) return engine::JsonUtility::FromJson<EstimateCupboardModel>(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Cupboard estimation DeserializeFromJson ") + e.what());
    return std::nullopt;
  }
  engine::Log::Error("Cupboard estimation DeserializeFromJson ");
  return std::nullopt;
}

// Estimates are stored as JSON text by name and parsed on every request, so a name that is found
// can still give no model if its text does not parse.
std::optional<EstimateCupboardModel> EstimateCupboardController::GetCupboardEstimation(const std::string& name) const {
  const auto it = _estimatedCupboards.find(name);
  if (it == _estimatedCupboards.end()) {
    engine::Log::Error("No cupboard estimation");
    return std::nullopt;
  }
  return DeserializeFromJson(it->second);
}

void EstimateCupboardController::ShowCupboardEstimate(CupboardTestGUI& editor) {
  // Remembered before the window opens, because the ShowCupboardEstimation overload without a JSON
  // argument estimates the remembered editor.
  cupboard = &editor;
  FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
  if (!estimates) {
    engine::Log::Error("No furniture estimate window for the wardrobe's estimate");
    return;
  }
  estimates->ShowCupboardEstimate();
}

void EstimateCupboardController::HideCupboardEstimate() {
  if (FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance()) estimates->HideCupboardEstimateView();
}

std::vector<OptionalTable> EstimateCupboardController::ShowCupboardEstimation(std::vector<std::string>& titles) {
  titles.clear();
  CupboardTestGUI* editor = cupboard.Get();
  // Used when no editor has been remembered or the remembered one is gone.
  if (!editor) editor = CupboardTestGUI::Instance();
  if (!editor) return {};
  return ShowCupboardEstimation(SerializeToJson(EstimateCupboard(*editor)), titles);
}

// Returns five entries in a fixed order, with titles[i] belonging to tables[i]. An entry may hold
// no table: without side elements tables[1] is empty, yet titles[1] is still set. When the text
// cannot be read, both lists are empty.
std::vector<OptionalTable> EstimateCupboardController::ShowCupboardEstimation(const std::string& estimation,
                                                                              std::vector<std::string>& titles) {
  titles.clear();
  const std::optional<EstimateCupboardModel> model = DeserializeFromJson(estimation);
  if (!model) return {};
  // Sized before the calls, since each one writes its title into an existing element.
  titles.resize(5);
  std::vector<OptionalTable> tables;
  tables.push_back(EstimateCupboardView::CreatePartsTable(model->parts, titles[0]));
  tables.push_back(EstimateCupboardView::CreateSideElementsTabele(model->sideElements, titles[1]));
  tables.push_back(EstimateCupboardView::CreateSidePartsTable(model->sideParts, titles[2]));
  tables.push_back(EstimateCupboardView::CreateDoorsPartsTable(model->doorsEstimate, titles[3]));
  tables.push_back(EstimateCupboardView::CreateElementsTable(model->elements, titles[4]));
  // The summary panel is optional: without a view the tables are still returned.
  if (EstimateCupboardView* v = view.Get())
    v->ShowAdditionalPanel(model->totalPrice, model->slidingSystem, model->backWallMaterial, model->material, model->size);
  return tables;
}

}  // namespace DuduverudIzeriv

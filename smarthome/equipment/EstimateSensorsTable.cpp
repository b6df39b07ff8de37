/*
 * Turns the placed smart-home devices and a pricing answer into the equipment estimate: the rows
 * on screen and the list the exports send. Showing the tab starts a price request, whose answer or
 * failure comes back through callbacks. The answer is worked through in two passes: devices are
 * first counted into one entry per model name, then the finished figures are written to the rows.
 * The model holds the entries and the view makes the row objects, while the controller keeps the
 * final list. The last entry of that list is the total, and the exports rely on that place.
 */
#include "smarthome/equipment/EstimateSensorsTable.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "furniture/FurnitureController.h"
#include "prices/estimates/EstimateManager.h"
#include "prices/export/ExportManagers.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/equipment/PlanSensorsController.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

namespace {

// A number in its short default form: no trailing zeros, no exponent.
std::string NumberText(float value) {
  // std::to_string writes six decimals, so zeros are cut until another character stops the loop:
  // 1500.5 goes from "1500.500000" to "1500.5", and 1200 from "1200.000000" to "1200.". The point
  // protects the zeros of the whole part.
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative value such as -0.0000001 is printed as "-0.000000" and arrives here as "-0".
  if (text == "-0") text = "0";
  return text.empty() ? "0" : text;
}

}  // namespace

void EstimateSesnorsData::Fields(engine::JsonFields& f) {
  f("Title", Title);
  f("Description", Description);
  f("Price", Price);
  f("Amount", Amount);
  f("Number", Number);
  f("Units", Units);
  f("Pirce", Pirce);
  f("TotalPrice", TotalPrice);
  f("CostOfWork", CostOfWork);
  f("TotalCostOfWork", TotalCostOfWork);
  f("TotalPriceDeviceAndWork", TotalPriceDeviceAndWork);
  f("Url", Url);
}

void EstimateSensorsExportData::Fields(engine::JsonFields& f) {
  f("Id", Id);
  f("Title", Title);
  f("Amount", Amount);
}

/* MODEL */

DuduverudIzeriv::EstimateSesnorsData& EstimateSensorsModel::AddEstimateSesnorsData(SensorModel::BaseSensor& baseSensor,
                                                                                   int number) {
  // The name alone decides which entry a device belongs to. An entry met again keeps the price and
  // number of its first device, while the amount, the totals and the icon path move on. With a
  // price of 100 and work of 20, the third device gives an amount of 3, 300 for devices, 60 for
  // work and 360 together.
  if (const auto found = _estimateSesnorsData.find(baseSensor.name); found != _estimateSesnorsData.end()) {
    lastPosition_ = static_cast<std::size_t>(found - _estimateSesnorsData.begin());
    DuduverudIzeriv::EstimateSesnorsData& entry = found->second;
    entry.Amount += 1;
    entry.TotalPrice = entry.Price * static_cast<float>(entry.Amount);
    entry.TotalCostOfWork = entry.CostOfWork * static_cast<float>(entry.Amount);
    entry.TotalPriceDeviceAndWork = entry.TotalCostOfWork + entry.TotalPrice;
    // The icon path of the model counted last, asked when the entries are read.
    urlFrom_[lastPosition_] = &baseSensor;
    return entry;
  }
  // The size before the insertion is the position the new entry gets. urlFrom_ grows along with
  // the map so that both share positions; null means that no path is pending.
  lastPosition_ = _estimateSesnorsData.size();
  urlFrom_.push_back(nullptr);
  DuduverudIzeriv::EstimateSesnorsData& entry = _estimateSesnorsData[baseSensor.name];
  entry.Title = baseSensor.name;
  entry.Description = baseSensor.description.str();
  entry.Amount = 1;
  entry.Number = number;
  entry.Price = static_cast<float>(baseSensor.price);
  entry.TotalPrice = entry.Price;
  entry.CostOfWork = baseSensor.costOfWork;
  entry.TotalCostOfWork = baseSensor.costOfWork;
  entry.TotalPriceDeviceAndWork = baseSensor.costOfWork + entry.Price;
  entry.Url = baseSensor.GetIconPath();
  return entry;
}

// Takes over the pending icon paths, walking the entries and urlFrom_ in step. A pointer is
// cleared once used, so a second call changes nothing and the models need not live on for it.
void EstimateSensorsModel::SettleUrls() {
  std::size_t i = 0;
  for (auto& [name, entry] : _estimateSesnorsData) {
    if (i < urlFrom_.size() && urlFrom_[i]) {
      entry.Url = urlFrom_[i]->GetIconPath();
      urlFrom_[i] = nullptr;
    }
    ++i;
  }
}

DuduverudIzeriv::EstimateSesnorsData* EstimateSensorsModel::Find(const std::string& name) {
  SettleUrls();
  return _estimateSesnorsData.Find(name);
}

DuduverudIzeriv::EstimateSesnorsData* EstimateSensorsModel::At(std::size_t position) {
  SettleUrls();
  if (position >= _estimateSesnorsData.size()) return nullptr;
  return &(_estimateSesnorsData.begin() + static_cast<std::ptrdiff_t>(position))->second;
}

void EstimateSensorsModel::AddEstimateExportSesnorsData(SensorModel::BaseSensor& baseSensor) {
  if (DuduverudIzeriv::EstimateSensorsExportData* entry = _estimateSensorsExportData.Find(baseSensor.name)) {
    entry->Amount += 1;
    return;
  }
  DuduverudIzeriv::EstimateSensorsExportData& entry = _estimateSensorsExportData[baseSensor.name];
  entry.Title = baseSensor.name;
  entry.Id = std::to_string(baseSensor.UID);
  entry.Amount = 1;
}

// Being const, it puts a pending icon path into the copy and leaves the entry and its pointer as
// they are: reading the list settles nothing.
std::vector<EstimateSesnorsData> EstimateSensorsModel::EstimateSesnorsData() const {
  std::vector<DuduverudIzeriv::EstimateSesnorsData> list;
  std::size_t i = 0;
  for (const auto& [name, entry] : _estimateSesnorsData) {
    list.push_back(entry);
    if (i < urlFrom_.size() && urlFrom_[i]) list.back().Url = urlFrom_[i]->GetIconPath();
    ++i;
  }
  return list;
}

std::vector<EstimateSensorsExportData> EstimateSensorsModel::EstimateSensorsExportData() const {
  std::vector<DuduverudIzeriv::EstimateSensorsExportData> list;
  for (const auto& [name, entry] : _estimateSensorsExportData) list.push_back(entry);
  return list;
}

/* VIEW */

void EstimateSensorsTableRow::SetRow(const std::string& number, const std::string& title,
                                     const std::string& description, const std::string& amount,
                                     const std::string& totalPrice, const std::string& costOfWork,
                                     const std::string& totalPriceDeviceAndWork) {
  const std::pair<engine::ui::Text*, const std::string*> cells[] = {
      {_number.Get(), &number},         {_title.Get(), &title},           {_description.Get(), &description},
      {_amount.Get(), &amount},         {_totalPrice.Get(), &totalPrice}, {_costOfWork.Get(), &costOfWork},
      {_totalPriceDeviceAndWork.Get(), &totalPriceDeviceAndWork}};
  for (const auto& [text, value] : cells)
    if (text) text->SetText(*value);
}

// A handle added to the row has to be remapped here as well: one left out would still lead to the
// template's object, and the row would write into the template.
void EstimateSensorsTableRow::OnCloned(const engine::CloneMap& map) {
  for (engine::Handle<engine::ui::Text>* cell : {&_title, &_description, &_amount, &_number, &_totalPrice, &_costOfWork,
                                                 &_totalPriceDeviceAndWork})
    *cell = map.Remap(*cell);
  _icon = map.Remap(_icon);
  _itemSpriteLoader = map.Remap(_itemSpriteLoader);
}

void EstimateSensorsTableRow::SetIcon(const std::string& url) {
  ItemSpriteLoader* loader = _itemSpriteLoader.Get();
  engine::ui::RawImage* icon = _icon.Get();
  if (!loader || !icon || url.empty()) return;
  loader->Init(nullptr, url, icon);
}

EstimateSensorsTableRow* EstimateSensorsTableView::AddRow() {
  engine::SceneObject* prefab = EstimateSensorsTableRowPrefab.Get();
  engine::ui::RectTransform* container = Container.Get();
  if (!prefab || !container) {
    engine::Log::Error("[EstimateSensorsTableView] no row template or container");
    return nullptr;
  }
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab, &container->GetTransform());
  copy->SetActive(true);
  auto* row = copy->GetComponent<EstimateSensorsTableRow>();
  if (!row) {
    engine::Object::Destroy(copy);
    return nullptr;
  }
  _rows.emplace_back(row);
  // The list lays its rows out again at once.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
  return row;
}

void EstimateSensorsTableView::RemoveRow(EstimateSensorsTableRow* row) {
  if (!row) return;
  // The handle is dropped while the row still exists and can be compared by pointer; the object
  // goes after that.
  std::erase_if(_rows, [row](const engine::Handle<EstimateSensorsTableRow>& h) { return h.Get() == row; });
  engine::Object::Destroy(&row->GetSceneObject());
}

/* CONTROLLER */

void EstimateSensorsTableController::OnCreate() {
  if (!_sensorsModel) _sensorsModel = std::make_unique<EstimateSensorsModel>();
  HandAsEstimateTab();
}

void EstimateSensorsTableController::HandAsEstimateTab() {
  // The provider gets a handle instead of a bare pointer and resolves it at each request, so a
  // destroyed tab is not handed out.
  const engine::Handle<EstimateSensorsTableController> self(this);
  Provider<IEstimateSensorsTable>::Set([self]() -> IEstimateSensorsTable* { return self.Get(); });
}

void EstimateSensorsTableController::OnDestroy() {
  // Another tab may have registered itself meanwhile; its registration must stay.
  if (Provider<IEstimateSensorsTable>::Get() == this) Provider<IEstimateSensorsTable>::Set({});
}

void EstimateSensorsTableController::SetMessage(const std::string& text) {
  engine::ui::Text* line = message.Get();
  if (!line) return;
  line->SetText(text);
  line->GetSceneObject().SetActive(!text.empty());
}

void EstimateSensorsTableController::Show() {
  GetSceneObject().SetActive(true);
  if (EstimateManager* estimates = EstimateManager::Instance()) estimates->SetExporter(this);
  PlanSensorsController* prices = planSensorsController.Get();
  if (!prices) {
    engine::Log::Error("[EstimateSensorsTableController] no price request controller");
    ShowFailure(PlanSensorsController::kRequestFailedText);
    return;
  }
  // Set before the request because SendData can fail at once, inside the call, when it has no
  // address. Set afterwards, the waiting text would cover the failure.
  SetMessage(kWaitingText);
  const engine::Handle<EstimateSensorsTableController> self(this);
  prices->SendData(
      [self](const std::vector<SensorPrices>& answer) {
        if (self.Exists()) self->ShowSensorsTable(&answer);
      },
      [self](const std::string& text) {
        if (self.Exists()) self->ShowFailure(text);
      });
}

void EstimateSensorsTableController::Hide() {
  GetSceneObject().SetActive(false);
  // Another table may have become the exporter since, and then it keeps that role. A request under
  // way is not stopped here, so its answer can still fill the hidden tab.
  if (EstimateManager* estimates = EstimateManager::Instance())
    if (estimates->Exporter() == this) estimates->SetExporter(nullptr);
}

// Goes through the controller's own list. RemoveRow takes handles out of the view's separate list,
// so the vector of this loop does not change under it.
void EstimateSensorsTableController::ClearRows() {
  for (const engine::Handle<EstimateSensorsTableRow>& row : rows)
    if (EstimateSensorsTableRow* r = row.Get()) {
      if (DuduverudIzeriv::EstimateSensorsTableView* view = EstimateSensorsTableView.Get())
        view->RemoveRow(r);
      else
        engine::Object::Destroy(&r->GetSceneObject());
    }
  rows.clear();
}

void EstimateSensorsTableController::ShowFailure(const std::string& text) {
  ClearRows();
  estimateData.clear();
  if (_sensorsModel) _sensorsModel->ClearData();
  SetMessage(text);
}

// Rebuilds the rows and the export list from the devices placed now. A null price list makes no
// model rows, but the total is still added. For three devices of one model at 100, with 40 for
// work in the answer, the row shows 3, 300, 40 and 340.
void EstimateSensorsTableController::ShowSensorsTable(const std::vector<SensorPrices>* sensorPrices) {
  if (!_sensorsModel) _sensorsModel = std::make_unique<EstimateSensorsModel>();
  _sensorsModel->ClearData();
  ClearRows();
  SetMessage("");
  int number = 1;
  float devicesTotal = 0, workTotal = 0;
  DuduverudIzeriv::EstimateSensorsTableView* view = EstimateSensorsTableView.Get();
  std::vector<SensorController*> sensors;
  if (SensorsManager* manager = SensorsManager::inst()) sensors = manager->AllSensors();
  // What is looked up once per model: its price in the answer, its row and the number it shows
  // (that of its last device). Rows are written when every device is counted.
  struct ModelRow {
    std::string name, iconUrl;  // the icon of the first device's catalog item, if any
    // Points into the answer handed to this call and is not kept beyond it.
    const SensorPrices* price = nullptr;
    EstimateSensorsTableRow* row = nullptr;
    int number = 0;
  };
  // By the position of the model's entry.
  std::vector<ModelRow> models;
  std::vector<std::size_t> shown;
  for (SensorController* sensor : sensors) {
    SensorModel::BaseSensor* model = sensor ? sensor->sensorModel() : nullptr;
    if (!model) continue;
    DuduverudIzeriv::EstimateSesnorsData& entry = _sensorsModel->AddEstimateSesnorsData(*model, number);
    devicesTotal += entry.Price;
    const std::size_t position = _sensorsModel->LastPosition();
    // Positions grow by one with each new name, so a position past the end of the vector marks the
    // first device of a model. The reference below is taken after the resize, which can move the
    // elements.
    const bool first = position >= models.size();
    if (first) models.resize(position + 1);
    ModelRow& known = models[position];
    if (first) {
      known.name = model->name;
      // The icon of the catalog item the device stands on: the address its catalog card loads.
      if (engine::SceneObject* carrier = sensor->AssignedRoomObject())
        if (FurnitureController* furniture = carrier->GetComponent<FurnitureController>())
          if (furniture->furnitureModel) known.iconUrl = furniture->furnitureModel->GetIconPath();
      // Prices are matched by the model's UID as text; ReadPrices has already turned integer ids
      // into text. The first match counts.
      const std::string uid = std::to_string(model->UID);
      if (sensorPrices)
        for (const SensorPrices& p : *sensorPrices)
          if (p.id == uid) {
            known.price = &p;
            break;
          }
    }
    // The lookup ran once per model, so further devices of a model without a price end here too.
    // They use up no number.
    if (!known.price) {
      engine::Log::Info("[EstimateSensorsTableController] no price for " + sensor->GetSceneObject().GetName() + " " +
                        model->name + "/" + std::to_string(model->UID));
      engine::Log::Error("Noprice for " + sensor->GetName());
      continue;
    }
    // The row is made with the first priced device, and later ones find it and skip this block.
    // The work price is therefore added to the total once per model, whereas the device price
    // above is added for each device.
    if (!known.row && view) {
      known.row = view->AddRow();
      if (known.row) {
        known.row->GetSceneObject().SetName(model->name);
        rows.emplace_back(known.row);
        entry.CostOfWork = known.price->totalCostOfWork;
        workTotal += known.price->totalCostOfWork;
        shown.push_back(position);
      }
    }
    // The entry's totals follow its final figures.
    entry.TotalCostOfWork = entry.CostOfWork;
    // Work is counted once per model here, unlike in AddEstimateSesnorsData, which multiplies it
    // by the amount: with three devices at 100 and 40 for work the sum is 340, not 420.
    entry.TotalPriceDeviceAndWork = entry.TotalPrice + entry.CostOfWork;
    // Overwritten by each further device: for priced devices A, B, A the row of A ends up with 3
    // and that of B with 2.
    known.number = number;
    ++number;
  }
  // With nothing left pending, the catalog addresses written next cannot be replaced by a model's
  // own path when an entry is read later.
  _sensorsModel->SettleUrls();
  for (std::size_t i = 0; i < models.size(); ++i)
    if (!models[i].iconUrl.empty())
      if (DuduverudIzeriv::EstimateSesnorsData* entry = _sensorsModel->At(i)) entry->Url = models[i].iconUrl;
  for (const std::size_t position : shown) {
    const ModelRow& known = models[position];
    const DuduverudIzeriv::EstimateSesnorsData* found = _sensorsModel->At(position);
    if (!found) continue;
    const DuduverudIzeriv::EstimateSesnorsData& entry = *found;
    // The row pointer needs no check: a position enters the list of shown models only after its
    // row was made.
    known.row->SetRow(std::to_string(known.number), entry.Title, entry.Description, std::to_string(entry.Amount),
                      NumberText(entry.TotalPrice), NumberText(entry.CostOfWork),
                      NumberText(entry.TotalPrice + entry.CostOfWork));
    known.row->SetIcon(entry.Url);
  }
  estimateData = _sensorsModel->EstimateSesnorsData();
  DuduverudIzeriv::EstimateSesnorsData total;
  total.Title = "Итого";
  total.Price = devicesTotal;
  total.TotalPrice = devicesTotal;
  total.CostOfWork = workTotal;
  total.TotalCostOfWork = workTotal;
  total.TotalPriceDeviceAndWork = devicesTotal + workTotal;
  // Must stay the last entry: ExportRowsOf recognises the total by its place.
  estimateData.push_back(total);
  if (view)
    if (EstimateSensorsTableRow* row = view->AddRow()) {
      row->GetSceneObject().SetName("Итого");
      // Kept with the model rows so that ClearRows removes it too.
      rows.emplace_back(row);
      row->SetRow("", "Итого", "", "", NumberText(devicesTotal), NumberText(workTotal), NumberText(devicesTotal + workTotal));
    }
}

namespace {

std::vector<SensorsEstimateExportRow> ExportRowsOf(const std::vector<EstimateSesnorsData>& data) {
  std::vector<SensorsEstimateExportRow> list;
  list.reserve(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    const EstimateSesnorsData& d = data[i];
    // True for the last entry only. A model's entry of 3 devices at 100 with 40 for work gives
    // 340. The total entry has an amount of 0, so the same formula would lose its device price.
    const bool totalEntry = i + 1 == data.size();
    SensorsEstimateExportRow r;
    r.number = d.Number;
    r.iconUrl = d.Url;
    r.title = d.Title;
    r.description = d.Description;
    r.amount = d.Amount;
    r.price = d.Price;
    r.costOfWork = d.CostOfWork;
    // The total entry's price is already the price of all devices.
    r.total = totalEntry ? d.Price + d.CostOfWork : d.Price * static_cast<float>(d.Amount) + d.CostOfWork;
    list.push_back(std::move(r));
  }
  return list;
}

}  // namespace

void EstimateSensorsTableController::ExportPdfSensorsEstimate() {
  PDFManager* pdf = pdfManager.Exists() ? pdfManager.Get() : PDFManager::Instance();
  if (!pdf) {
    engine::Log::Error("[EstimateSensorsTableController] no PDF export manager");
    return;
  }
  pdf->ExportSensorsEstimate(ExportRowsOf(estimateData));
}

void EstimateSensorsTableController::ExportExcelSensorsEstimate() {
  ExcelExportManager* excel = estimateManager.Get();
  if (!excel) {
    engine::Log::Error("[EstimateSensorsTableController] no spreadsheet export manager");
    return;
  }
  excel->ExportSensorsEstimate(ExportRowsOf(estimateData));
}

}  // namespace DuduverudIzeriv

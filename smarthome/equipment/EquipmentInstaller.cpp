/*
 * Builds the equipment objects and their interface in code and starts loading their pricing
 * address. InstallEquipment creates the plan controller, gives it the table and export managers,
 * starts the config task and then builds the estimate tab and the compilation panel, which need no
 * config to be laid out. The managers must be set before the tab is built, because the tab copies
 * them from the plan. Button callbacks and the config task hold engine handles instead of raw
 * pointers, so one that outlives its target does nothing to it.
 */
#include "smarthome/equipment/EquipmentInstaller.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/HttpConfigController.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/export/ExportManagers.h"
#include "smarthome/equipment/EstimateSensorsTable.h"
#include "smarthome/equipment/PlanSensorsController.h"
#include "smarthome/equipment/SensorsCompilation.h"
#include "smarthome/equipment/SensorsCompilationPanel.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/tables/TableManager.h"
#include "ui/toolkit/FormControls.h"

namespace DuduverudIzeriv {

namespace {

namespace ui = engine::ui;
using engine::SceneObject;
using engine::Vector2;

constexpr const char* kConfigFile = "Configs/SmartHome.json";
const engine::Color kInk(0.1f, 0.1f, 0.1f, 1);

// Anchors are fractions of the parent and offsets are distances from those anchors, so an inset
// from the right or top edge is negative: {4, 0} with {-4, 0} leaves 4 units free on the left and
// right.
ui::RectTransform& Stretch(SceneObject& o, Vector2 min, Vector2 max, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
  auto* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return *rect;
}

// Spans the full height of the parent between two fractions of its width. Raycasts are off so that
// the label does not take clicks meant for the control it lies on.
ui::Text& AddText(SceneObject& parent, const char* name, float xMin, float xMax, int size = 13,
                  ui::TextAnchor align = ui::TextAnchor::MiddleLeft) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Stretch(o, {xMin, 0}, {xMax, 1}, {4, 0}, {-4, 0});
  auto* text = o.AddComponent<ui::Text>();
  text->fontSize = size;
  text->alignment = align;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  return *text;
}

template <class F>
SceneObject& AddButton(SceneObject& parent, const char* name, const char* label, F onClick) {
  SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 1});
  o.SetName(name);
  o.AddComponent<ui::Button>()->onClick.AddListener(std::move(onClick));
  return o;
}

// The columns of a row: number, icon, name, description, amount, devices, work, total.
struct Column {
  const char* name;
  float from, to;
};
// Fractions of the row's width, shared by the header and the rows so that both line up. The gap
// from 0.05 to 0.1 is left for the icon, which has no entry here. The order must match kHeader and
// the texts array in RowTemplate, since all three are walked with one index.
constexpr Column kColumns[] = {{"Number", 0, 0.05f},         {"Title", 0.1f, 0.34f},     {"Description", 0.34f, 0.56f},
                               {"Amount", 0.56f, 0.64f},     {"TotalPrice", 0.64f, 0.76f}, {"CostOfWork", 0.76f, 0.88f},
                               {"TotalPriceDeviceAndWork", 0.88f, 1}};
constexpr const char* kHeader[] = {"№", "Наименование", "Описание", "Количество", "Цена ус-ва", "Цена работ", "Итого"};

// Makes one row with its text, icon and loader handles already filled in, to serve as the table's
// prefab.
SceneObject& RowTemplate(SceneObject& parent) {
  SceneObject& o = ui::CreateUIObject("EstimateSensorsTableRow", &parent.GetTransform());
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = 44;
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  auto* row = o.AddComponent<EstimateSensorsTableRow>();
  // Pointers to the row's handles in kColumns order, so the loop can create each text and store it
  // in its field. Index 2, the description, gets the smaller size 11.
  engine::Handle<ui::Text>* texts[] = {&row->_number, &row->_title, &row->_description, &row->_amount,
                                       &row->_totalPrice, &row->_costOfWork, &row->_totalPriceDeviceAndWork};
  for (std::size_t i = 0; i < 7; ++i)
    *texts[i] = &AddText(o, kColumns[i].name, kColumns[i].from, kColumns[i].to, i == 2 ? 11 : 13);
  SceneObject& icon = ui::CreateUIObject("Icon", &o.GetTransform());
  Stretch(icon, {0.05f, 0.05f}, {0.09f, 0.95f});
  row->_icon = icon.AddComponent<ui::RawImage>();
  row->_itemSpriteLoader = icon.AddComponent<ItemSpriteLoader>();
  return o;
}

// The equipment tab inside the estimate window's tables area.
EstimateSensorsTableController* BuildEstimateTab(PlanSensorsController& plan) {
  engine::World* world = engine::World::CurrentOrNull();
  Plan::EstimateForm* form = world ? world->FindObjectOfType<Plan::EstimateForm>(true) : nullptr;
  // Without an estimate window the tab is skipped and null is returned; the caller ignores the
  // result and still builds the rest.
  if (!form || !form->tablesPanel.Exists()) {
    engine::Log::Warning("[Equipment] no estimate window: the equipment tab is not built");
    return nullptr;
  }
  SceneObject& tables = form->tablesPanel->GetSceneObject();
  SceneObject& tab = ui::CreateUIObject("SensorsTab", &tables.GetTransform());
  Stretch(tab, {0, 0}, {1, 1}, {0, 20}, {0, 0});
  tab.SetActive(false);
  auto* controller = tab.AddComponent<EstimateSensorsTableController>();
  controller->HandAsEstimateTab();
  controller->planSensorsController = &plan;
  // Copied once, here: a manager assigned to the plan after this call does not reach the tab.
  controller->estimateManager = plan.estimateManager;
  controller->pdfManager = plan.pdfManager;
  // The two export buttons capture this handle, so a click after the controller is gone is
  // ignored.
  const engine::Handle<EstimateSensorsTableController> self(controller);

  SceneObject& header = ui::CreateUIObject("Header", &tab.GetTransform());
  Stretch(header, {0, 1}, {1, 1}, {0, -34}, {0, 0});
  header.AddComponent<ui::Image>()->SetColor(engine::Color(0.85f, 0.87f, 0.9f, 1));
  for (std::size_t i = 0; i < 7; ++i) AddText(header, kColumns[i].name, kColumns[i].from, kColumns[i].to, 13).SetText(kHeader[i]);

  SceneObject& view = ui::CreateUIObject("Rows", &tab.GetTransform());
  // The top inset of 36 clears the 34-high header by 2, and the bottom inset of 48 clears the
  // message and the export buttons, which end at 44 and 42.
  Stretch(view, {0, 0}, {1, 1}, {0, 48}, {0, -36});
  view.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.6f));
  view.AddComponent<ui::Mask>();
  SceneObject& content = ui::CreateUIObject("Content", &view.GetTransform());
  auto* rect = ui::RectTransform::Of(content);
  // Anchored and pivoted at the top edge, the content keeps the view's width and grows downwards
  // as the fitter sets its height. Three rows of 44 with gaps of 2 need 136.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, 0});
  auto* column = content.AddComponent<ui::VerticalLayoutGroup>();
  column->spacing = 2;
  column->childForceExpandHeight = false;
  content.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  view.AddComponent<ui::ScrollRect>()->content = rect;

  SceneObject& templates = ui::CreateUIObject("Templates", &tab.GetTransform());
  // The inactive parent keeps the template row out of sight and out of the scrolled content.
  templates.SetActive(false);
  auto* table = tab.AddComponent<EstimateSensorsTableView>();
  table->EstimateSensorsTableRowPrefab = &RowTemplate(templates);
  table->Container = rect;
  controller->EstimateSensorsTableView = table;

  SceneObject& messageObject = ui::CreateUIObject("Message", &tab.GetTransform());
  // Takes the left 60% of the bottom strip, leaving the right side to the buttons.
  Stretch(messageObject, {0, 0}, {0.6f, 0}, {0, 4}, {0, 44});
  controller->message = messageObject.AddComponent<ui::Text>();
  controller->message->fontSize = 15;
  controller->message->alignment = ui::TextAnchor::MiddleLeft;
  controller->message->SetColor(engine::Color(0.75f, 0.1f, 0.1f, 1));
  messageObject.SetActive(false);

  SceneObject& pdf = AddButton(tab, "SensorsEstimatePdf", "PDF", [self] {
    if (self.Exists()) self->ExportPdfSensorsEstimate();
  });
  // The two buttons are 110 wide and their positions differ by 120, which leaves a gap of 10.
  form::Place(pdf, {-126, 6}, {110, 36}, {1, 0});
  SceneObject& excel = AddButton(tab, "SensorsEstimateExcel", "Excel", [self] {
    if (self.Exists()) self->ExportExcelSensorsEstimate();
  });
  form::Place(excel, {-6, 6}, {110, 36}, {1, 0});
  return controller;
}

// The plainer list beside the compilation panel, to its left and shown with it: «Показать модули»
// counts the project's connections again for the vendor last chosen and lists the modules of the
// best set, one a line, without their price.
void BuildModulesListPanel(SceneObject& compilationPanel) {
  // As a child of the compilation panel it needs no showing or hiding of its own.
  SceneObject& plain = ui::CreateUIObject("SensorsCompialtionPanel", &compilationPanel.GetTransform());
  form::Place(plain, {-250, 0}, {240, 260}, {0, 1});
  plain.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 0.97f));
  auto* list = plain.AddComponent<SensorsCompialtionPanel>();
  SceneObject& title = ui::CreateUIObject("Title", &plain.GetTransform());
  Stretch(title, {0, 1}, {1, 1}, {12, -36}, {-12, -6});
  AddText(title, "Text", 0, 1, 16).SetText("Список модулей");
  const engine::Handle<SensorsCompialtionPanel> self(list);
  SceneObject& show = AddButton(plain, "ShowModules", "Показать модули", [self] {
    if (self.Exists()) self->GetCompilation();
  });
  form::Place(show, {12, -42}, {216, 32}, {0, 1});
  SceneObject& names = ui::CreateUIObject("SolutionList", &plain.GetTransform());
  // The top inset of 82 starts the list 8 units under the button, which runs from 42 to 74.
  Stretch(names, {0, 0}, {1, 1}, {16, 10}, {-12, -82});
  auto* text = names.AddComponent<ui::Text>();
  text->fontSize = 14;
  text->alignment = ui::TextAnchor::UpperLeft;
  text->SetColor(kInk);
  list->solutionList = text;
}

// Builds the panel hidden and connects its parts by hand: the view receives the container,
// dropdown and names text, and the controller receives the view. The returned controller is what
// InstallEquipment passes on to its caller.
SensorsCompilationPanelController* BuildCompilationPanel(SceneObject& canvas) {
  SceneObject& panel = ui::CreateUIObject("SensorsCompilationPanel", &canvas.GetTransform());
  form::Place(panel, {-360, -120}, {340, 420}, {1, 1});
  panel.AddComponent<ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 0.97f));
  panel.SetActive(false);
  auto* view = panel.AddComponent<SensorsCompilationPanel>();
  view->_container = ui::RectTransform::Of(panel);

  SceneObject& title = ui::CreateUIObject("Title", &panel.GetTransform());
  Stretch(title, {0, 1}, {1, 1}, {12, -40}, {-120, -6});
  AddText(title, "Text", 0, 1, 17).SetText("Подбор оборудования");
  // Closing needs just the panel object, so this handle is to the object and not to a component.
  // The panel is deactivated, not destroyed, and can be shown again.
  const engine::Handle<SceneObject> panelHandle(&panel);
  SceneObject& close = AddButton(panel, "Close", "Закрыть", [panelHandle] {
    if (panelHandle.Exists()) panelHandle->SetActive(false);
  });
  form::Place(close, {-8, -6}, {104, 32}, {1, 1});

  SceneObject& vendors = ui::CreateUIObject("Vendors", &panel.GetTransform());
  Stretch(vendors, {0, 1}, {1, 1}, {12, -84}, {-12, -50});
  vendors.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* dropdown = vendors.AddComponent<ui::Dropdown>();
  dropdown->captionText = &AddText(vendors, "Label", 0, 1);
  view->_vendors = dropdown;

  auto* controller = panel.AddComponent<SensorsCompilationPanelController>();
  controller->_sensorsCompilationPanel = view;
  const engine::Handle<SensorsCompilationPanelController> self(controller);
  SceneObject& compile = AddButton(panel, "Compile", "Подобрать", [self] {
    if (self.Exists()) self->CreateBestSoultion();
  });
  form::Place(compile, {12, -92}, {150, 34}, {0, 1});

  SceneObject& names = ui::CreateUIObject("DevicesNames", &panel.GetTransform());
  // The top inset of 136 leaves 10 units under the compile button, which ends at 126.
  Stretch(names, {0, 0}, {1, 1}, {16, 12}, {-12, -136});
  auto* text = names.AddComponent<ui::Text>();
  text->fontSize = 14;
  text->alignment = ui::TextAnchor::UpperLeft;
  text->SetColor(kInk);
  view->_devicesNames = text;
  names.SetActive(false);
  BuildModulesListPanel(panel);
  return controller;
}

// Reads the config from the local assets, or downloads it from the content root when no such file
// exists. The plan comes as a handle because it may be destroyed while the download is awaited.
// onConfig receives the raw text, but is not called when there is no usable root or the download
// fails.
engine::Task LoadSmartHomeConfig(engine::Handle<PlanSensorsController> plan,
                                  std::function<void(const std::string&)> onConfig) {
  const std::filesystem::path path = engine::Paths::StreamingAssetsPath() / kConfigFile;
  std::error_code ec;
  std::string text;
  // The error_code overload makes a failed file check count as "no file" instead of throwing.
  if (std::filesystem::is_regular_file(path, ec)) {
    // A file that exists but can't be read gives empty text and does not fall back to the
    // download; it ends in the "names no pricing address" warning, and onConfig still gets the
    // empty text.
    text = engine::ReadTextFile(path).value_or("");
  } else {
    const std::string& root = HttpConfigController::ContentRoot();
    // The comparison is case-sensitive, and an empty or local root stops here with just a warning.
    if (root.rfind("http://", 0) != 0 && root.rfind("https://", 0) != 0) {
      engine::Log::Warning(std::string("[Equipment] no ") + kConfigFile + ": the equipment has no pricing address");
      co_return;
    }
    const std::string secure = root.rfind("http://", 0) == 0 ? "https://" + root.substr(7) : root;
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(secure + "/" + kConfigFile);
    request->SetMaxBodySize(1u << 20);
    co_await request->SendWebRequest();
    // A status outside 200 to 299 counts as failure too, so an error page is never parsed as the
    // config.
    if (request->HasError() || request->ResponseCode() < 200 || request->ResponseCode() >= 300) {
      engine::Log::Warning(std::string("[Equipment] ") + kConfigFile + " " +
                           (request->HasError() ? request->Error() : "HTTP " + std::to_string(request->ResponseCode())));
      co_return;
    }
    text = request->Text();
  }
  const std::string address = PricesUrlOf(text);
  if (address.empty()) engine::Log::Warning(std::string("[Equipment] ") + kConfigFile + " names no pricing address");
  // The plan is looked up again after the wait. An address it already has wins over the config's,
  // and onConfig below runs even if the plan is gone.
  if (PlanSensorsController* p = plan.Get())
    if (p->url.empty()) p->url = address;
  if (onConfig) onConfig(text);
}

}  // namespace

std::string PricesUrlOf(const std::string& configText) {
  // With exceptions turned off, malformed or empty text yields a discarded value, which is not an
  // object and so returns an empty string. A pricesUrl that is missing or not a string, such as 5,
  // gives the same result.
  const nlohmann::json parsed = nlohmann::json::parse(configText, nullptr, false);
  if (!parsed.is_object()) return {};
  const auto it = parsed.find("pricesUrl");
  if (it == parsed.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

EquipmentParts InstallEquipment(SceneObject* canvas, std::function<void(const std::string&)> onConfig) {
  EquipmentParts parts;
  SceneObject::Create("SensorsCompilation")->AddComponent<SensorsCompilation>();

  SceneObject* object = SceneObject::Create("PlanSensorsController");
  auto* plan = object->AddComponent<PlanSensorsController>();
  auto* tables = object->AddComponent<PlanTableController>();
  tables->tableManager = TableManager::Instance();
  plan->planTableController = tables;
  // This look-up has to come before BuildEstimateTab. Without a current world both managers stay
  // unset.
  if (engine::World* world = engine::World::CurrentOrNull()) {
    plan->estimateManager = world->FindObjectOfType<ExcelExportManager>(true);
    plan->pdfManager = world->FindObjectOfType<PDFManager>(true);
  }
  parts.plan = plan;
  // Nothing below waits for this task, so the plan's url may still be empty once the interface is
  // built.
  plan->StartTask(LoadSmartHomeConfig(engine::Handle<PlanSensorsController>(plan), std::move(onConfig)));

  BuildEstimateTab(*plan);
  // Without a canvas the compilation panel is left out, while the plan and the estimate tab are
  // still handled.
  if (canvas) parts.compilation = BuildCompilationPanel(*canvas);
  return parts;
}

}  // namespace DuduverudIzeriv

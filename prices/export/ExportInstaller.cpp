/*
 * Builds the estimate export part of the start scene and connects its pieces.
 * InstallEstimateExport adds the settings record and the two clients to the scene's managers,
 * creates the Excel and PDF managers on an object of their own, and assembles the settings window
 * with its pages. Button callbacks hold handles instead of pointers and look their target up at
 * each click, so a click after the target is gone does nothing. The order matters in places: an
 * exporter type is registered before the price manager resolves its exporters, and the window is
 * hidden only after its first page has been chosen.
 */
#include "prices/export/ExportInstaller.h"

#include <memory>
#include <string>

#include "content/CatalogLoader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "prices/ExelManager.h"
#include "prices/PriceUi.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/export/MetadataManager.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/EstimateExportConfig.h"
#include "prices/export/EstimateNetController.h"
#include "prices/export/EstimateSellerUi.h"
#include "prices/export/ExportManagers.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {
namespace {

using namespace price_ui;
using engine::SceneObject;

// The company icon of the loaded main configuration, one copy per loaded logo, so that the seller
// page can tell it apart from a chosen one.
std::function<TexturePtr()> CompanyLogoSource() {
  // The sprite pointer is kept only to be compared with the current logo. It owns nothing and is
  // never dereferenced.
  struct Cache {
    const engine::ui::Sprite* sprite = nullptr;
    TexturePtr texture;
  };
  // The cache is shared because a std::function can be copied: every copy then returns the same
  // texture object, which is what lets a caller recognise the company logo by its pointer.
  auto cache = std::make_shared<Cache>();
  return [cache]() -> TexturePtr {
    CatalogLoader* loader = CatalogLoader::Instance();
    const std::shared_ptr<engine::ui::Sprite> logo = loader ? loader->GetCompanyLogo() : nullptr;
    if (!logo) return nullptr;
    // The texture is copied only when another sprite object is loaded. Repeated calls with the
    // same logo return the same pointer.
    if (cache->sprite != logo.get()) {
      cache->sprite = logo.get();
      // The cast gives null when the logo's texture is of another kind. That null is cached too,
      // so the function returns no texture until the sprite changes.
      const auto* texture = dynamic_cast<const engine::Texture2D*>(logo->GetTexture().Get());
      cache->texture = texture ? std::make_shared<engine::Texture2D>(*texture) : nullptr;
    }
    return cache->texture;
  };
}

// Every page gets the same place in the window, so at most one should be active at a time. They
// start inactive and EstimateExportConfigView switches them.
SceneObject& Page(SceneObject& window, const char* name) {
  SceneObject& page = engine::ui::CreateUIObject(name, &window.GetTransform());
  Place(page, {0, -96}, {560, 440});
  page.SetActive(false);
  return page;
}

// Fills the page from top to bottom and stores each created control in the matching handle of the
// component, which is returned for the caller to connect.
EstimateSellerInfoUI& SellerPage(SceneObject& page) {
  auto* seller = page.AddComponent<EstimateSellerInfoUI>();
  // The pointer to member lets one loop both create an input and assign it to the right field. A
  // new text field needs just another entry in the table.
  struct Row {
    const char* label;
    engine::Handle<engine::ui::InputField> EstimateSellerInfoUI::*input;
  };
  const Row rows[] = {{"Название", &EstimateSellerInfoUI::sellerName},  {"Адрес", &EstimateSellerInfoUI::address},
                      {"Телефон", &EstimateSellerInfoUI::phone},        {"Email", &EstimateSellerInfoUI::email},
                      {"Описание", &EstimateSellerInfoUI::description}, {"Акция", &EstimateSellerInfoUI::promotion}};
  // Vertical offsets go down as they become more negative. After the six rows y stands at -kPad -
  // 6 * (kRow + 4), where the two toggles are placed.
  float y = -kPad;
  for (const Row& row : rows) {
    AddText(page, (std::string(row.label) + " (подпись)").c_str(), row.label, y, 170);
    seller->*(row.input) = &AddInput(page, row.label, {170, y}, 380);
    y -= kRow + 4;
  }
  seller->includeCompanyIcon = &AddToggle(page, "Логотип компании", {kPad, y}, 260);
  seller->includeBanner = &AddToggle(page, "Баннер", {280, y}, 260);
  // The icon and the banner as they go into the estimate, each with its load and delete buttons.
  y -= kRow + 4;
  // Each view stands centred in a pale frame of the view's full size, inside which a picture keeps
  // its proportions.
  auto view = [&page, y](const char* name, float x, engine::Vector2 size) {
    // The lambda copied y when it was created, so both views stand on the row below the toggles.
    // Moving y later would not shift them.
    SceneObject& frame = engine::ui::CreateUIObject(std::string(name) + "Frame", &page.GetTransform());
    Place(frame, {x, y}, size);
    frame.AddComponent<engine::ui::RawImage>()->SetColor(EstimateSellerInfoUI::kEmptyImageColor);
    SceneObject& o = engine::ui::CreateUIObject(name, &frame.GetTransform());
    // With both anchors at the same point, the size delta is the view's actual size, and the
    // centred pivot puts its middle on the middle of the frame.
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(size);
    auto* image = o.AddComponent<engine::ui::RawImage>();
    image->SetColor(EstimateSellerInfoUI::kEmptyImageColor);
    return image;
  };
  seller->companyIcon = view("CompanyIconView", kPad, {72, 72});
  seller->bannerIcon = view("BannerView", 280, {110, 72});
  const engine::Handle<EstimateSellerInfoUI> self(seller);
  auto buttons = [&page, y, self](const char* name, float x, const char* load, void (EstimateSellerInfoUI::*pick)(),
                                  const char* remove, void (EstimateSellerInfoUI::*drop)()) -> SceneObject& {
    // Load stands at the top of the panel and delete one row below it. The panel height of 2 *
    // kRow + 4 is those two rows with the gap of 4 between them.
    SceneObject& panel = engine::ui::CreateUIObject(name, &page.GetTransform());
    Place(panel, {x, y}, {170, 2 * kRow + 4});
    AddButton(panel, load, {0, 0}, 170, [self, pick] {
      if (EstimateSellerInfoUI* s = self.Get()) (s->*pick)();
    });
    AddButton(panel, remove, {0, -kRow - 4}, 170, [self, drop] {
      if (EstimateSellerInfoUI* s = self.Get()) (s->*drop)();
    });
    return panel;
  };
  seller->companyLogoLoadButtonPanel = &buttons("CompanyLogoButtons", 92, "Загрузить логотип",
                                                &EstimateSellerInfoUI::PickCompanyIcon, "Удалить логотип",
                                                &EstimateSellerInfoUI::DeleteCompanyIcon);
  // The banner view starts at 280 and is 110 wide, so it ends at 390 and its buttons begin 8
  // further on.
  seller->bannerPanel = &buttons("BannerButtons", 398, "Загрузить баннер", &EstimateSellerInfoUI::PickCompanyBanner,
                                 "Удалить баннер", &EstimateSellerInfoUI::DeleteBannerIcon);
  return *seller;
}

void AddEstimateWindowButtons(PDFManager& pdf, ExcelExportManager& excel, PopupPanel& settings) {
  SceneObject* window = SceneObject::Find("EstimateCanvas");
  engine::Transform* found = window ? window->GetTransform().Find("EstimateForm") : nullptr;
  // Without the estimate window or its form there is nowhere to put the buttons. The exports are
  // installed all the same and can be started from code.
  if (!found) return;
  SceneObject& form = found->GetSceneObject();
  const engine::Handle<PDFManager> pdfHandle(&pdf);
  const engine::Handle<ExcelExportManager> excelHandle(&excel);
  const engine::Handle<PopupPanel> settingsHandle(&settings);
  // Place runs again on the finished button because the extra {1, 1} argument, which ties the
  // position to the form's corner, is not passed through AddButton. The next button stands 110
  // further left: the width of 100 and a gap of 10.
  Place(AddButton(form, "PDF", {-130, -8}, 100, [pdfHandle] {
          if (PDFManager* m = pdfHandle.Get()) m->ExportShortEstimatePDF();
        }),
        {-130, -8}, {100, kRow}, {1, 1});
  Place(AddButton(form, "Excel", {-240, -8}, 100, [excelHandle] {
          if (ExcelExportManager* m = excelHandle.Get()) m->ExportEstimate();
        }),
        {-240, -8}, {100, kRow}, {1, 1});
  Place(AddButton(form, "Настройки экспорта", {-350, -8}, 190, [settingsHandle] {
          if (PopupPanel* p = settingsHandle.Get()) p->ShowOnTop();
        }),
        {-350, -8}, {190, kRow}, {1, 1});
}

}  // namespace

// Returns the configuration manager, which is created near the end, once the record it refers to
// and the seller page's container exist.
EstimateExportConfigManager& InstallEstimateExport(StartScene& scene) {
  SceneObject& managers = scene.Managers();
  auto* config = managers.AddComponent<EstimateExportConfig>();
  auto* api = managers.AddComponent<EstimateApiNetController>();
  auto* legacy = managers.AddComponent<EstimateNetController>();
  SceneObject* exports = SceneObject::Create("EstimateExport");
  auto* excel = exports->AddComponent<ExcelExportManager>();
  auto* pdf = exports->AddComponent<PDFManager>();
  auto* furnitureTables = exports->AddComponent<FurnitureTablesExport>();
  // Direct links spare FurnitureTablesExport any search; its Excel target in particular has no
  // other source than this assignment.
  furnitureTables->pdf = pdf;
  furnitureTables->excel = excel;
  // The casts give the list one element type; two different pointer types could not be deduced
  // into one. Because the handles are filled here, FindCollaborators has nothing to look up while
  // these components live.
  for (EstimateExportManagerBase* m : {static_cast<EstimateExportManagerBase*>(excel), static_cast<EstimateExportManagerBase*>(pdf)}) {
    m->config = config;
    m->estimateApiNetController = api;
    m->estimateNetController = legacy;
  }

  // The export settings window with its three pages, over the estimate window that opens it.
  SceneObject& canvas = engine::ui::CreateUIObject("ExportCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(18);
  SceneObject& window = AddWindow(canvas, "EstimateExportSettings", {580, 560});
  auto* popup = window.AddComponent<PopupPanel>();
  popup->panel = &window;
  AddText(window, "Title", "Настройки экспорта", -kPad, 400);
  auto* view = window.AddComponent<EstimateExportConfigView>();
  SceneObject& buyer = Page(window, "BuyerPage");
  AddText(buyer, "Text", "Данные покупателя вводятся при оформлении заказа", -kPad, 560);
  SceneObject& seller = Page(window, "SellerPage");
  SceneObject& common = Page(window, "CommonPage");
  AddText(common, "Text", "Изображения и иконки выбираются в окне сметы", -kPad, 560);
  view->buyerPanel = &buyer;
  view->sellerPanel = &seller;
  view->commonSettingsPanel = &common;
  const engine::Handle<EstimateExportConfigView> viewHandle(view);
  float x = kPad;
  for (auto [label, show] : {std::pair{"Покупатель", &EstimateExportConfigView::ShowBuyerPanel},
                             std::pair{"Продавец", &EstimateExportConfigView::ShowSellerPanel},
                             std::pair{"Общие", &EstimateExportConfigView::ShowCommonSettingsPanel}}) {
    // The init capture is needed because a structured binding cannot be captured by its plain name
    // in C++17.
    AddButton(window, label, {x, -48}, 170, [viewHandle, show = show] {
      if (EstimateExportConfigView* v = viewHandle.Get()) (v->*show)();
    });
    // A button width of 170 and a gap of 10.
    x += 180;
  }
  const engine::Handle<PopupPanel> popupHandle(popup);
  AddButton(window, "Закрыть", {kPad, -510}, 120, [popupHandle] {
    if (PopupPanel* p = popupHandle.Get()) p->Hide();
  });
  // Chosen while the window is still active, so that the seller page is the one showing when the
  // window is first opened.
  view->ShowSellerPanel();
  window.SetActive(false);

  // The company estimate exporters a price catalog names as its "exelExport" (by type), and the
  // furniture metadata of the scene for an outside consumer.
  ExelManager::RegisterExporterType(QuenvaleEstimateExport::kTypeName, [](SceneObject& o) -> engine::Component* {
    return o.AddComponent<QuenvaleEstimateExport>();
  });
  // Resolving comes after the registration above, since a catalog names its exporter by type and
  // the name has to be known by then.
  if (ExelManager* prices = ExelManager::Instance()) prices->ResolveExporters();
  exports->AddComponent<EstemateExportToXls>();
  exports->AddComponent<MetadataManager>();

  auto* manager = exports->AddComponent<EstimateExportConfigManager>();
  manager->estimateExportConfig = config;
  // The seller page is filled only now; until this call it is an empty, inactive container.
  manager->estimateSellerInfoUI = &SellerPage(seller);
  manager->companyLogo = CompanyLogoSource();
  AddEstimateWindowButtons(*pdf, *excel, *popup);
  return *manager;
}

}  // namespace DuduverudIzeriv

/*
 * Builds the screenshot, photo render and panorama interface in code and connects it to the order
 * controllers. The Build functions create widgets and store them in their view's fields;
 * InstallRenders then creates the controllers, hands them those views and binds the buttons that
 * need a controller. Both order controllers are filled in while their objects are inactive, and
 * activating them comes last. Listeners hold handles and test them, so a late event on a destroyed
 * object does nothing. ClearRoomViewPanelsUnder is a separate step that keeps these panels out of
 * the way of the projects window.
 */
#include "renders/RendersInstaller.h"

#include <memory>
#include <utility>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "materials/PanelRows.h"
#include "plan/PlanManager.h"
#include "renders/orders/OctaneComponents.h"
#include "renders/orders/OctaneRenderController.h"
#include "renders/orders/OctaneRenderData.h"
#include "renders/orders/ProductService.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "renders/panoramas/OctanePanoramaRenderController.h"
#include "renders/panoramas/OctanePanoramaView.h"
#include "renders/panoramas/OctanePanoramasManager.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaManager.h"
#include "renders/panoramas/PanoramaUIManager.h"
#include "renders/panoramas/PanoramaViewerBuilder.h"
#include "renders/ui/OctaneRenderItem.h"
#include "renders/ui/RenderSideColumn.h"
#include "renders/ui/OctaneRenderViewer.h"
#include "core/base/Provider.h"
#include "projects/IRenderLists.h"
#include "projects/ProjectsWindowCotroller.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "renders/ui/OctaneRenderView.h"
#include "renders/ui/RenderCameraSettings.h"
#include "renders/ui/ScreenshotSlotPanel.h"
#include "views/Screenshot.h"
#include "views/ScreenshotController.h"
#include "views/ScreenshotPanel.h"

namespace DuduverudIzeriv {

namespace {

using namespace OctaneNetwork;
namespace rows = PanelRows;

// The screenshot section is the head of the right edge's panels: the camera menu stands under it.
constexpr float kShotHeight = kRightSlotHeadHeight, kRenderHeight = 352;  // without the price rows
// The 600 is the height from which BuildPanoramaPanel gives its list what the rows above leave.
// The 40 is used twice, for the panorama panel and for the side column, so that their tops line
// up: with the panel at kTop both start 64 + 40 = 104 below the canvas top.
constexpr float kPanoramaHeight = 600, kPanoramaBelowToolbar = 40;
// Two items side by side with the grid's spacing take 2 * 136 + 8 = 280 units across, so a wider
// item has to be checked against the panel's width.
constexpr float kPanoramaItemWidth = 136, kPanoramaItemHeight = 104;
// The right panel slot: at the right edge under the toolbar's two rows, as its other panels.
constexpr float kTop = 64, kRight = 10;

// A coloured background as wide as the panel. Positions count down from the parent's top as
// negative numbers: the screenshot box stands at 0 and the render box under it at -kShotHeight.
engine::SceneObject& Box(engine::SceneObject& parent, const char* name, float y, float height, engine::Color color) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  rows::Place(o, y, height, 0, rows::kWidth);
  o.AddComponent<engine::ui::Image>()->SetColor(color);
  return o;
}

// Gives back the button already on the object, or adds one, so it can be called on a fresh row or
// again on the same one without stacking a second button.
engine::ui::Button& ButtonOf(engine::SceneObject& o) {
  auto* button = o.GetComponent<engine::ui::Button>();
  return button ? *button : *o.AddComponent<engine::ui::Button>();
}

// The render panel: the order's options, its cost against the balance, the status and the buttons.
OctaneRenderView& BuildRenderPanel(engine::SceneObject& sub) {
  // In this function y is the top of the next row and moves down by the row's height plus a gap: a
  // drop-down of 32 followed by a step of 40 leaves 8 free. A new row needs its own step, or the
  // rows below it overlap.
  auto* view = sub.AddComponent<OctaneRenderView>();
  float y = -rows::kPad;
  rows::AddLabel(sub, "Title", "Фоторендер", y, rows::kPad, 24, 17);
  y -= 30;
  rows::AddLabel(sub, "QualityCaption", "Качество", y, rows::kPad, 32);
  view->renderQualityDropdown = &rows::AddDropdown(sub, "Качество", y, 120, 32);
  y -= 40;
  rows::AddLabel(sub, "ResolutionCaption", "Разрешение", y, rows::kPad, 32);
  view->renderResolutionDropdown = &rows::AddDropdown(sub, "Разрешение", y, 120, 32);
  y -= 42;
  view->autolight = &rows::AddToggle(sub, "Автоматический свет", y, true, 32);
  // The listeners below capture this handle instead of the pointer, and look at it before each
  // call into the view.
  const engine::Handle<OctaneRenderView> handle(view);
  view->autolight->onValueChanged.AddListener([handle](bool on) {
    if (handle.Exists()) handle->OnUseAutoLight(on);
  });
  view->renderQualityDropdown->onValueChanged.AddListener([handle](int index) {
    if (handle.Exists()) handle->OnSelectQuality(index);
  });
  view->renderResolutionDropdown->onValueChanged.AddListener([handle](int index) {
    if (handle.Exists()) handle->OnSelectResolution(index);
  });
  y -= 40;
  view->status = &rows::AddLabel(sub, "Status", "Рендер не запущен", y, rows::kPad, 24, 14);
  y -= 32;
  engine::SceneObject& order = rows::AddButton(sub, "Заказать рендер", y);
  // The order, cancel and viewer buttons are just stored here, because the controller they act on
  // does not exist yet; InstallRenders binds them. The camera-height and list-update buttons need
  // nothing but the view and are bound on the spot.
  view->makeRender = &ButtonOf(order);
  y -= 38;
  engine::SceneObject& cancel = rows::AddButton(sub, "Отменить рендер", y);
  view->cancelRender = &ButtonOf(cancel);
  y -= 38;
  engine::SceneObject& height = rows::AddButton(sub, "Высота камеры", y);
  ButtonOf(height).onClick.AddListener([handle] {
    if (handle.Exists()) handle->OnShowCameraSettings();
  });
  y -= 38;
  // The last render in the viewer and a fresh list of the renders, side by side.
  constexpr float kHalf = (rows::kWidth - 3 * rows::kPad) / 2;
  engine::SceneObject& last = rows::AddButton(sub, "Смотреть рендер", y);
  // Placed a second time to narrow the row that AddButton laid out. Two halves and three paddings
  // make up kWidth, so the right button starts at 2 * kPad + kHalf and ends one padding before the
  // edge.
  rows::Place(last, y, 32, rows::kPad, kHalf);
  view->viewRender = &ButtonOf(last);
  engine::SceneObject& update = rows::AddButton(sub, "Обновить список", y);
  rows::Place(update, y, 32, 2 * rows::kPad + kHalf, kHalf);
  ButtonOf(update).onClick.AddListener([handle] {
    if (handle.Exists()) handle->OnUpdateList();
  });
  y -= 42;
  // The price rows show once a cost is known (it needs the products and the user's profile).
  engine::SceneObject& price = engine::ui::CreateUIObject("Price", &sub.GetTransform());
  // The steps above add up to 340, so this block starts 340 + kPad below the top, while the box is
  // created 352 high without it. Adding a row above means raising kRenderHeight as well. Inside
  // the block the rows count from its own top, at 0 and -26.
  rows::Place(price, y, OctaneRenderView::kPriceRowsHeight - 10, 0, rows::kWidth);
  rows::AddLabel(price, "CostCaption", "Стоимость:", 0, rows::kPad, 24);
  view->cost = &rows::AddLabel(price, "Cost", "", 0, 110, 24);
  rows::AddLabel(price, "BalanceCaption", "Баланс:", -26, rows::kPad, 24);
  view->availableBalance = &rows::AddLabel(price, "Balance", "", -26, 110, 24);
  view->pricePanel = &price;
  price.SetActive(false);
  return *view;
}

// The camera-height settings at the bottom middle: the slider moves the 3D camera, the picture
// button orders and closes them.
// The fast order's settings buttons show the camera settings; their picture button then presses
// the fast order's own button, so the order is the one it offers (or its reason why not).
void WireFastOrderSettings(FastRenderPanel& fast) {
  // The order handle is tested twice: when the settings button is clicked, and again when the
  // picture button is pressed, since the button may be destroyed while the settings are open. The
  // camera controller is looked up at the click, so it need not exist when the buttons are wired.
  const auto wire = [](engine::Handle<engine::ui::Button> settings, engine::Handle<engine::ui::Button> order) {
    if (!settings.Exists()) return;
    settings->onClick.AddListener([order] {
      RenderCameraSettingsController* camera = RenderCameraSettingsController::Instance();
      if (!camera || !order.Exists()) return;
      camera->ShowRenderCamerasSettingsView([order] {
        // Invoking the button's own event runs whatever is bound to it at that moment, so the
        // order logic is not repeated here.
        if (order.Exists()) order->onClick.Invoke();
      });
    });
  };
  wire(fast.fastRendetSettingsButton, fast.fastRenderButton);
  wire(fast.fastPanoramaButtonSettings, fast.fastPanoramaButton);
}

void BuildCameraSettings(engine::SceneObject& canvasObject, engine::SceneObject& managers) {
  engine::SceneObject& root = engine::ui::CreateUIObject("RenderCameraSettings", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(root);
  // Anchors and pivot at the middle of the bottom edge keep the panel centred at any screen width,
  // 20 units above the bottom.
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 20});
  rect->SetSizeDelta({rows::kWidth, 150});
  engine::SceneObject& box = Box(root, "Panel", 0, 150, engine::Color(0.97f, 0.97f, 0.97f, 1));
  auto* view = root.AddComponent<RenderCameraSettingsView>();
  view->panel = &box;
  // The slider runs from 0.5 to 2.5, in metres as its caption says.
  view->cameraHeight = &rows::AddSlider(box, "Height", "Высота камеры, м", -rows::kPad, 0.5f, 2.5f, false);
  engine::SceneObject& picture = rows::AddButton(box, "Заказать рендер", -70);
  // No listener is added here: the picture button's action comes with each call of
  // ShowRenderCamerasSettingsView, as WireFastOrderSettings does it.
  view->makePictureButton = &ButtonOf(picture);
  engine::SceneObject& close = rows::AddButton(box, "Закрыть", -108);
  const engine::Handle<RenderCameraSettingsView> handle(view);
  ButtonOf(close).onClick.AddListener([handle] {
    if (handle.Exists()) handle->OnClickCloseButton();
  });
  // The inner box is hidden and the root stays active, so the view component on the root remains
  // on an active object while its panel is out of sight.
  box.SetActive(false);
  managers.AddComponent<RenderCameraSettingsController>()->renderCameraSettingsView = view;
}

// The list item template: the preview, the title on its panel and the delete button; the item
// opens the viewer when clicked.
OctaneRenderItem& BuildItemTemplate(engine::SceneObject& parent) {
  // Parts are placed by their offset from the item's centre. In this 160 x 130 item the preview is
  // 96 high at +12 and so covers -36 to 60, and the title is 22 high at -52 and covers -63 to -41.
  // Changing one size means checking its neighbours.
  engine::SceneObject& item = engine::ui::CreateUIObject("RenderItem", &parent.GetTransform());
  engine::ui::RectTransform::Of(item)->SetSizeDelta({160, 130});
  item.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.9f, 0.9f, 1));
  engine::SceneObject& icon = engine::ui::CreateUIObject("Icon", &item.GetTransform());
  engine::ui::RectTransform::Of(icon)->SetSizeDelta({150, 96});
  engine::ui::RectTransform::Of(icon)->SetAnchoredPosition({0, 12});
  icon.AddComponent<engine::ui::RawImage>();
  engine::SceneObject& titlePanel = engine::ui::CreateUIObject("TitlePanel", &item.GetTransform());
  engine::ui::RectTransform::Of(titlePanel)->SetSizeDelta({150, 22});
  engine::ui::RectTransform::Of(titlePanel)->SetAnchoredPosition({0, -52});
  auto* title = engine::ui::CreateUIObject("Title", &titlePanel.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(title->GetSceneObject())->SetSizeDelta({150, 22});
  title->fontSize = 13;
  title->alignment = engine::ui::TextAnchor::MiddleCenter;
  title->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  // Created after the preview so that it is drawn over it; the same holds for the download button,
  // whose lower edge at -26 - 10 = -36 meets the preview's.
  engine::SceneObject& remove = engine::ui::CreateUIObject("Delete", &item.GetTransform());
  engine::ui::RectTransform::Of(remove)->SetSizeDelta({24, 24});
  engine::ui::RectTransform::Of(remove)->SetAnchoredPosition({62, 50});
  remove.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.3f, 0.3f, 1));
  auto* removeText = engine::ui::CreateUIObject("X", &remove.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(removeText->GetSceneObject())->SetSizeDelta({24, 24});
  removeText->SetText("×");
  removeText->fontSize = 16;
  removeText->alignment = engine::ui::TextAnchor::MiddleCenter;
  removeText->SetColor(engine::Color(1, 1, 1, 1));
  // The download button along the preview's bottom.
  engine::SceneObject& download = engine::ui::CreateUIObject("Download", &item.GetTransform());
  engine::ui::RectTransform::Of(download)->SetSizeDelta({70, 20});
  engine::ui::RectTransform::Of(download)->SetAnchoredPosition({-36, -26});
  download.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 0.92f));
  auto* downloadText = engine::ui::CreateUIObject("Text", &download.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(downloadText->GetSceneObject())->SetSizeDelta({70, 20});
  downloadText->SetText("Скачать");
  downloadText->fontSize = 11;
  downloadText->alignment = engine::ui::TextAnchor::MiddleCenter;
  downloadText->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  auto* component = item.AddComponent<OctaneRenderItem>();
  // Each copy binds these to itself (OctaneRenderItem::Init).
  item.AddComponent<engine::ui::Button>();
  remove.AddComponent<engine::ui::Button>();
  download.AddComponent<engine::ui::Button>();
  item.SetActive(false);
  return *component;
}

// A captioned button for the viewer's bottom row and the panorama bar. The x is the button's
// centre counted from the middle of the parent's bottom edge: x = -430 with width 44 covers -452
// to -408. It comes back without a listener, which the caller adds or leaves to the owner of the
// field it is stored in.
engine::ui::Button& ViewerButton(engine::SceneObject& parent, const char* text, float x, float width) {
  engine::SceneObject& o = engine::ui::CreateUIObject(text, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetAnchoredPosition({x, 30});
  rect->SetSizeDelta({width, 36});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* label = engine::ui::CreateUIObject("Text", &o.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(label->GetSceneObject())->SetSizeDelta({width, 36});
  label->SetText(text);
  label->fontSize = 14;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  return *o.AddComponent<engine::ui::Button>();
}

// The full-screen render viewer: the picture, its loading text and the buttons along the bottom.
OctaneRenderViewer& BuildViewer(engine::SceneObject& canvasObject) {
  engine::SceneObject& root = engine::ui::CreateUIObject("OctaneRenderViewer", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(root);
  // Anchors in opposite corners with a size delta of zero make the viewer as large as the canvas,
  // and it follows when the canvas changes size.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.08f, 0.08f, 0.1f, 0.96f));
  // Hidden before the viewer component is added, so that its creation step waits until the viewer
  // is first shown. By then the picture, the loader and the loading text set below are in place.
  root.SetActive(false);
  auto* viewer = root.AddComponent<OctaneRenderViewer>();
  engine::SceneObject& image = engine::ui::CreateUIObject("Render", &root.GetTransform());
  viewer->rawImage = image.AddComponent<engine::ui::RawImage>();
  // The loader sits on the same object as the RawImage, beside the picture it serves.
  viewer->spriteLoader = image.AddComponent<ItemSpriteLoader>();
  auto* loading = engine::ui::CreateUIObject("Loading", &root.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(loading->GetSceneObject())->SetSizeDelta({300, 40});
  loading->SetText("Загрузка...");
  loading->fontSize = 20;
  loading->SetColor(engine::Color(1, 1, 1, 1));
  loading->alignment = engine::ui::TextAnchor::MiddleCenter;
  viewer->loadingText = loading;
  const engine::Handle<OctaneRenderViewer> h(viewer);
  // Turns a member function of the viewer into a click listener. The handle and the function
  // pointer are captured by value, because this helper is gone by the time a button is clicked.
  auto on = [h](void (OctaneRenderViewer::*action)()) {
    return [h, action] {
      if (h.Exists()) (h.Get()->*action)();
    };
  };
  // The positions are worked out by hand from the widths. The web-page button ends at -170 + 70 =
  // -100 and the copy button starts at -5 - 85 = -90, which leaves 10 between them. Widening one
  // button means moving those beside it.
  ViewerButton(root, "<", -430, 44).onClick.AddListener(on(&OctaneRenderViewer::OnShowPreviousRender));
  ViewerButton(root, "Сохранить", -320, 140).onClick.AddListener(on(&OctaneRenderViewer::OnClickSaveRender));
  ViewerButton(root, "Веб-страница", -170, 140).onClick.AddListener(on(&OctaneRenderViewer::OnViewButton));
  ViewerButton(root, "Копировать ссылку", -5, 170).onClick.AddListener(on(&OctaneRenderViewer::OnCopyViewUrlButton));
  ViewerButton(root, "Открыть проект", 165, 150).onClick.AddListener(on(&OctaneRenderViewer::OnOpenRenderProject));
  ViewerButton(root, "Закрыть", 310, 120).onClick.AddListener(on(&OctaneRenderViewer::Hide));
  ViewerButton(root, ">", 400, 44).onClick.AddListener(on(&OctaneRenderViewer::OnShowNextRender));
  return *viewer;
}


// The panorama list item: the preview, the title on its frame, the delete button and the save,
// web-page and copy buttons along its bottom; a click elsewhere on the item opens the panorama.
OctanePanoramaItem& BuildPanoramaItemTemplate(engine::SceneObject& parent) {
  engine::SceneObject& item = engine::ui::CreateUIObject("PanoramaItem", &parent.GetTransform());
  engine::ui::RectTransform::Of(item)->SetSizeDelta({kPanoramaItemWidth, kPanoramaItemHeight});
  item.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.86f, 0.88f, 0.92f, 1));
  engine::SceneObject& icon = engine::ui::CreateUIObject("Icon", &item.GetTransform());
  // Eight less than the item's width leaves a margin of 4 on each side of the preview; the title
  // panel below uses the same width.
  engine::ui::RectTransform::Of(icon)->SetSizeDelta({kPanoramaItemWidth - 8, 62});
  engine::ui::RectTransform::Of(icon)->SetAnchoredPosition({0, 17});
  icon.AddComponent<engine::ui::RawImage>();
  engine::SceneObject& titlePanel = engine::ui::CreateUIObject("TitlePanel", &item.GetTransform());
  engine::ui::RectTransform::Of(titlePanel)->SetSizeDelta({kPanoramaItemWidth - 8, 18});
  engine::ui::RectTransform::Of(titlePanel)->SetAnchoredPosition({0, -24});
  auto* title = engine::ui::CreateUIObject("Title", &titlePanel.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(title->GetSceneObject())->SetSizeDelta({kPanoramaItemWidth - 8, 18});
  title->fontSize = 12;
  title->alignment = engine::ui::TextAnchor::MiddleCenter;
  title->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  auto* component = item.AddComponent<OctanePanoramaItem>();
  item.AddComponent<engine::ui::Button>();  // each item binds its buttons itself (Init)
  // Makes one small button on the item's bottom row: 20 high at -42 in an item 104 high, so it
  // reaches the lower edge at -52. The return type is written out because a deduced one would drop
  // the reference and ask for a copy of the object.
  auto small = [&](const char* name, const char* text, float x, float width,
                   engine::Color color) -> engine::SceneObject& {
    engine::SceneObject& o = engine::ui::CreateUIObject(name, &item.GetTransform());
    engine::ui::RectTransform::Of(o)->SetSizeDelta({width, 20});
    engine::ui::RectTransform::Of(o)->SetAnchoredPosition({x, -42});
    o.AddComponent<engine::ui::Image>()->SetColor(color);
    auto* label = engine::ui::CreateUIObject("Text", &o.GetTransform()).AddComponent<engine::ui::Text>();
    engine::ui::RectTransform::Of(label->GetSceneObject())->SetSizeDelta({width, 20});
    label->SetText(text);
    label->fontSize = 11;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
    o.AddComponent<engine::ui::Button>();
    return o;
  };
  const engine::Color light(0.97f, 0.97f, 0.97f, 1);
  // The three buttons cover -66 to -26, -22 to 18 and 22 to 66, inside an item that reaches from
  // -68 to 68.
  small("Save", "Сохр.", -46, 40, light);
  small("View", "Веб", -2, 40, light);
  small("Copy", "Ссылка", 44, 44, light);
  engine::SceneObject& remove = small("Delete", "×", 56, 20, engine::Color(0.85f, 0.3f, 0.3f, 1));
  // The helper puts its buttons on the bottom row, so the delete button is moved afterwards to the
  // upper right corner, where it covers 46 to 66 across and 30 to 50 up.
  engine::ui::RectTransform::Of(remove)->SetAnchoredPosition({56, 40});
  item.SetActive(false);
  return *component;
}

// The panorama panel: the order's options, the position toggles, the cost against the balance,
// the order and list buttons and the list's items.
OctanePanoramaView& BuildPanoramaPanel(engine::SceneObject& sub) {
  auto* view = sub.AddComponent<OctanePanoramaView>();
  // Counts rows downwards as in BuildRenderPanel; the space left at the end decides the list's
  // first height.
  float y = -rows::kPad;
  rows::AddLabel(sub, "Title", "Панорамы", y, rows::kPad, 24, 17);
  y -= 30;
  rows::AddLabel(sub, "QualityCaption", "Качество", y, rows::kPad, 32);
  view->qualityDropdown = &rows::AddDropdown(sub, "Качество панорамы", y, 120, 32);
  y -= 40;
  rows::AddLabel(sub, "ResolutionCaption", "Разрешение", y, rows::kPad, 32);
  view->resolutionDropdown = &rows::AddDropdown(sub, "Разрешение панорамы", y, 120, 32);
  y -= 42;
  view->autoLightingToggle = &rows::AddToggle(sub, "Автоматический свет", y, true, 32);
  y -= 36;
  // The group makes the two position toggles exclude each other, with the camera's position chosen
  // at the start. Both must join it, as a toggle left out would switch on its own.
  auto* group = sub.AddComponent<engine::ui::ToggleGroup>();
  view->useCameraPositionToggle = &rows::AddToggle(sub, "С позиции камеры", y, true, 32);
  y -= 36;
  view->useRoomPositionToggle = &rows::AddToggle(sub, "Из центра комнаты", y, false, 32);
  view->useCameraPositionToggle->SetGroup(group);
  view->useRoomPositionToggle->SetGroup(group);
  y -= 38;
  // Cost and balance share one row here: captions at kPad and 160, values at 110 and 230. A longer
  // caption would run into its value.
  rows::AddLabel(sub, "CostCaption", "Стоимость:", y, rows::kPad, 24);
  view->cost = &rows::AddLabel(sub, "Cost", "", y, 110, 24);
  rows::AddLabel(sub, "BalanceCaption", "Баланс:", y, 160, 24);
  view->balance = &rows::AddLabel(sub, "Balance", "", y, 230, 24);
  y -= 32;
  view->makeRender = &ButtonOf(rows::AddButton(sub, "Заказать панораму", y));
  y -= 38;
  view->updatePanoramasListButton = &ButtonOf(rows::AddButton(sub, "Обновить список", y));
  y -= 42;
  engine::SceneObject& list = engine::ui::CreateUIObject("PanoramaItems", &sub.GetTransform());
  // The list gets the rest of the panel less one padding, or 0 when the rows already fill it. The
  // steps above add up to 334, so the rest is 600 - 334 - 2 * kPad. This is a starting size, which
  // the size fitter below replaces.
  rows::Place(list, y, -y > kPanoramaHeight ? 0 : kPanoramaHeight + y - rows::kPad);
  // Two fixed columns make the height depend on the number of items alone: 5 items give 3 rows, 3
  // * 104 + 2 * 8 = 328 high.
  auto* grid = list.AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {kPanoramaItemWidth, kPanoramaItemHeight};
  grid->spacing = {8, 8};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  // As tall as its rows, growing downwards.
  list.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  // One object serves as container, layout group and current container, so new items start in the
  // panel's own list.
  view->container = engine::ui::RectTransform::Of(list);
  view->layoutGroup = view->container;
  view->_currentContainer = view->container;
  return *view;
}

// The panorama viewer's overlay along the bottom: the loading cover and the viewer's buttons.
void BuildPanoramaOverlay(engine::SceneObject& canvasObject, OctanePanoramaView& view) {
  engine::SceneObject& root = engine::ui::CreateUIObject("PanoramaViewerOverlay", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(root);
  // Stretched across the canvas but fixed to its bottom, 76 high. The root has no picture of its
  // own and only groups the bar and the loading cover, so that the view can switch both through
  // closePanoramaPanel.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 76});
  view.closePanoramaPanel = &root;
  // A bar at the bottom middle, between the view's own corner panels; dark text on light buttons.
  struct Entry {
    // Each entry points at the view's field for its button, and the second loop below fills that
    // field. A new button therefore needs one line here and a field in the view; the bar's width
    // follows from the entries.
    const char* text;
    float width;
    engine::Handle<engine::ui::Button>* button;
  } entries[] = {{"<", 44, &view.previousPanoramaButton},
                 {"Сохранить", 120, &view.saveCurrentPanoramaButton},
                 {"Веб-страница", 130, &view.openInBrowserCurrentPanoramaButton},
                 {"Копировать ссылку", 170, &view.copyViewUrlCurrentPanoramaButton},
                 {"Открыть проект", 150, &view.openCurrentProjectPanorama},
                 {"VR", 50, &view.panoramaVrButton},
                 {"Закрыть", 110, &view.closePanoramaButton},
                 {">", 44, &view.nextPanoramaButton}};
  constexpr float kGap = 8;
  // Starting at minus one gap cancels the extra gap the loop adds, leaving gaps between buttons
  // only. The eight widths make 818 and the seven gaps 56, so total is 874 and the bar with its
  // margins 898 wide.
  float total = -kGap;
  for (const Entry& e : entries) total += e.width + kGap;
  engine::SceneObject& bar = engine::ui::CreateUIObject("Bar", &root.GetTransform());
  auto* barRect = engine::ui::RectTransform::Of(bar);
  barRect->SetAnchorMin({0.5f, 0});
  barRect->SetAnchorMax({0.5f, 0});
  barRect->SetPivot({0.5f, 0});
  barRect->SetAnchoredPosition({0, 0});
  barRect->SetSizeDelta({total + 24, 66});
  bar.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.08f, 0.08f, 0.1f, 0.8f));
  // Here x is the left edge of the next button, while ViewerButton wants the centre, hence the
  // added half width. The first button starts at -437 and is centred at -415; the second starts at
  // -437 + 44 + 8 = -385.
  float x = -total / 2;
  for (const Entry& e : entries) {
    engine::ui::Button& button = ViewerButton(bar, e.text, x + e.width / 2, e.width);
    if (auto* label = button.GetSceneObject().GetTransform().Find("Text"))
      if (auto* text = label->GetSceneObject().GetComponent<engine::ui::Text>())
        text->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
    *e.button = &button;
    x += e.width + kGap;
  }
  // This must come after the loop that fills the field. The hidden button keeps its 50 units in
  // the row, since positions are computed once, so showing it later moves nothing.
  view.panoramaVrButton->GetSceneObject().SetActive(false);
  engine::SceneObject& loading = engine::ui::CreateUIObject("PanoramaLoading", &root.GetTransform());
  auto* loadingRect = engine::ui::RectTransform::Of(loading);
  loadingRect->SetAnchorMin({0.5f, 0});
  loadingRect->SetAnchorMax({0.5f, 0});
  loadingRect->SetPivot({0.5f, 0});
  // Starts at 76, the overlay's height, and so stands 10 above the bar, which is 66 high.
  loadingRect->SetAnchoredPosition({0, 76});
  loadingRect->SetSizeDelta({260, 36});
  loading.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.08f, 0.08f, 0.1f, 0.8f));
  auto* text = engine::ui::CreateUIObject("Text", &loading.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(text->GetSceneObject())->SetSizeDelta({260, 36});
  text->SetText("Загрузка панорамы...");
  text->fontSize = 16;
  text->SetColor(engine::Color(1, 1, 1, 1));
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  view.closePanoramaPanelLoading = &loading;
  // Hidden on its own as well as with the root, so that showing the overlay does not bring up the
  // loading text too.
  loading.SetActive(false);
  root.SetActive(false);
}

}  // namespace

// Adds the render services to the scene's managers and builds the canvas with its controllers. It
// makes new objects on each call, so it is meant to run once, after the toolbars: it hands the
// screenshot panel to the ScreenshotController objects it finds in the world at that moment.
void InstallRenders(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  auto* client = managers.AddComponent<OctaneClient>();
  managers.AddComponent<OctaneWebInterface>();
  auto* data = managers.AddComponent<OctaneRenderData>();
  managers.AddComponent<ProductSystem::ApiProductNetController>();
  managers.AddComponent<ProductSystem::ProductService>();

  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("RendersCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(16);
  engine::SceneObject& panelObject = engine::ui::CreateUIObject("ScreenshotPanel", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panelObject);
  // Anchored and pivoted at the canvas's top right corner, so the offsets are negative: 10 in from
  // the right and 64 down. The height is the sum of the two boxes stacked inside, the screenshot
  // box and the render box.
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({-kRight, -kTop});
  rect->SetSizeDelta({rows::kWidth, kShotHeight + kRenderHeight});
  // Under the company's logo while it shows.
  panelObject.AddComponent<RightSlotPlacement>()->minimumTop = kTop;

  engine::SceneObject& shot = Box(panelObject, "Shot", 0, kShotHeight, engine::Color(0.97f, 0.97f, 0.97f, 1));
  rows::AddLabel(shot, "Title", "Снимок экрана", -rows::kPad, rows::kPad, 24, 17);
  engine::SceneObject& save = rows::AddButton(shot, "Сохранить снимок", -46);
  // The screenshot maker is looked up at each click, so this button does not depend on when that
  // object is created; without one the click does nothing.
  ButtonOf(save).onClick.AddListener([] {
    if (Screenshot* maker = Screenshot::inst()) maker->SaveScreen();
  });
  engine::SceneObject& sub = Box(panelObject, "OctaneRenderPanel", -kShotHeight, kRenderHeight,
                                 engine::Color(0.92f, 0.94f, 0.97f, 1));
  OctaneRenderView& view = BuildRenderPanel(sub);
  // Beside the render panel, to its left, below the toolbar's second row (which reaches further
  // right than the panel's own column).
  engine::SceneObject& panoramaSub = Box(panelObject, "OctanePanoramaPanel", 0, kPanoramaHeight,
                                         engine::Color(0.92f, 0.94f, 0.97f, 1));
  // Box put the panel in the parent's own column, and this second placing shifts it one panel
  // width and a gap of 8 to the left, outside the parent's rectangle. It remains a child, so it is
  // hidden together with the screenshot panel.
  rows::Place(panoramaSub, -kPanoramaBelowToolbar, kPanoramaHeight, -rows::kWidth - 8, rows::kWidth);
  OctanePanoramaView& panoramaView = BuildPanoramaPanel(panoramaSub);
  // Left of the panoramas, from their top down to the corner the right edge's panels leave free:
  // the fast order and the panel's own list of renders, shown and hidden with the render panel.
  const RenderSideColumn column = BuildRenderSideColumn(canvasObject, kRight + 2 * (rows::kWidth + 8),
                                                       kTop + kPanoramaBelowToolbar, kRightSlotBottomMargin);
  column.root->SetActive(false);
  // The column stands on the canvas and not under the render panel, so hiding the panel would not
  // hide it. ShownWith ties the two together, and the column starts hidden because the panel is
  // closed at first.
  sub.AddComponent<ShownWith>()->column = column.root;
  FastRenderPanel& fast = *column.fast;
  // The templates wait hidden; the render items stand in the side column's list until the projects
  // window borrows them.
  engine::SceneObject& listHolder = engine::ui::CreateUIObject("RenderList", &canvasObject.GetTransform());
  listHolder.SetActive(false);
  view.container = column.list;
  view.layoutGroup = column.list;
  // The current container starts as the side column's list, kept apart from container so that the
  // items' place can change while their home list stays known.
  view._currentContainer = view.container;
  view.octaneRenderItem = &BuildItemTemplate(listHolder);
  panoramaView.template_ = &BuildPanoramaItemTemplate(listHolder);
  OctaneRenderViewer& viewer = BuildViewer(canvasObject);
  BuildCameraSettings(canvasObject, managers);

  auto* panel = panelObject.AddComponent<ScreenshotPanel>();
  panel->octaneRenderPanel = &sub;
  panel->octanePanoramaPanel = &panoramaSub;
  // The panel itself is what the toolbar shows and hides, so that it is made (and takes the
  // company's flag) only when first opened.
  panel->panel = &panelObject;

  // Set up while inactive: its creation step subscribes to the panel it is given.
  engine::SceneObject* orders = engine::SceneObject::Create("RenderOrders");
  orders->GetTransform().SetParent(&managers.GetTransform(), false);
  orders->SetActive(false);
  auto* controller = orders->AddComponent<OctaneRenderController>();
  controller->_renderView = &view;
  controller->_renderData = data;
  controller->_renderViewer = &viewer;
  controller->_mgr = PlanManager::Inst;
  controller->fastRenderPanel = &fast;
  // The creation step runs at this activation, so the fields it relies on have to be assigned
  // above this line.
  orders->SetActive(true);
  const engine::Handle<OctaneRenderController> handle(controller);
  // Other code reaches the list of renders through the interface alone. The provider asks the
  // handle at each call instead of keeping a raw pointer to the controller.
  Provider<IRendersList>::Set([handle]() -> IRendersList* { return handle.Get(); });
  // These three bindings complete the buttons that BuildRenderPanel stored without an action.
  view.makeRender->onClick.AddListener([handle] {
    if (handle.Exists()) handle->CheckAndMakeRender();
  });
  view.cancelRender->onClick.AddListener([handle] {
    if (handle.Exists()) handle->CancelRender();
  });
  view.viewRender->onClick.AddListener([handle] {
    if (handle.Exists()) handle->OpenOctaneRenderViewer();
  });

  for (ScreenshotController* toolbar : scene.World().FindObjectsOfType<ScreenshotController>(true))
    toolbar->screenshotPanel = panel;
  panelObject.SetActive(false);
  // Made inactive, so that it takes the slot only when the panel is first shown.
  panelObject.AddComponent<ScreenshotSlotPanel>()->screenshotPanel = panel;

  // Built before the overlay, since both go on the same canvas and later children are drawn on
  // top. The returned manager is used below by the scene panorama listeners and by the manager of
  // the server panoramas.
  PanoramaSystem::PanoramaManager& scenePanoramas = PanoramaSystem::BuildPanoramaViewer(managers, canvasObject, client);
  BuildPanoramaOverlay(canvasObject, panoramaView);
  // The render viewer covers the whole screen: drawn after the panorama controls built here.
  viewer.GetTransform().SetAsLastSibling();
  // A panorama of the service shows the viewer's own bar: the scene panoramas' close control
  // would leave the panorama without leaving the mode, and their list button stands under the bar.
  if (auto* sceneUi = scene.World().FindObjectOfType<PanoramaSystem::PanoramaUIManager>(true)) {
    const engine::Handle<PanoramaSystem::PanoramaManager> scenePanoramasHandle(&scenePanoramas);
    const engine::Handle<engine::SceneObject> sceneUiObject(&sceneUi->GetSceneObject());
    // Looks for a child by name at each call and gives null when the object or the child is gone,
    // so renaming one of these children silently turns off the hiding below.
    auto child = [sceneUiObject](const char* name) -> engine::SceneObject* {
      engine::Transform* t = sceneUiObject.Exists() ? sceneUiObject->GetTransform().Find(name) : nullptr;
      return t ? &t->GetSceneObject() : nullptr;
    };
    sceneUi->onPanoramaActivate.Add([scenePanoramasHandle, child] {
      const PanoramaSystem::Panorama* pan =
          scenePanoramasHandle.Exists() ? scenePanoramasHandle->CurrentActivePanorama() : nullptr;
      // A UID marks a panorama of the service. One without a UID is a scene panorama and keeps its
      // own close and list controls.
      if (!pan || pan->UID.empty()) return;
      for (const char* name : {"ClosePanorama", "PanoramasButton", "PanoramaList"})
        if (engine::SceneObject* o = child(name)) o->SetActive(false);
    });
    // Runs for both kinds of panorama and brings back just the button that opens the list; the
    // close control and the list itself stay as they are.
    sceneUi->onPanoramaDeActivate.Add([child] {
      if (engine::SceneObject* button = child("PanoramasButton")) button->SetActive(true);
    });
  }

  // The server panoramas: the manager (the panorama viewer's mode) and its order controller, set
  // up while inactive so that their start steps find each other.
  engine::SceneObject* panoramas = engine::SceneObject::Create("ServerPanoramas");
  panoramas->GetTransform().SetParent(&managers.GetTransform(), false);
  panoramas->SetActive(false);
  auto* panoramasManager = panoramas->AddComponent<PanoramaSystem::OctanePanoramasManager>();
  auto* panoramaOrders = panoramas->AddComponent<OctanePanoramaRenderController>();
  engine::Camera* main = engine::Camera::GetMain();
  panoramasManager->playerCamera = main;
  panoramasManager->panoramaManager = &scenePanoramas;
  // Without a main camera the creator stays unset, and playerCamera above is given null.
  if (main) panoramasManager->panoramaCreator = main->GetSceneObject().GetComponent<PanoramaSystem::PanoramaCreator>();
  // The links run in both directions: the manager knows its order controller, the controller knows
  // the manager, and the view below gets both. They are all set before the object is activated.
  panoramasManager->controller = panoramaOrders;
  panoramaOrders->view = &panoramaView;
  panoramaOrders->_mgr = PlanManager::Inst;
  panoramaOrders->_octanePanoramasManager = panoramasManager;
  panoramaOrders->fastRenderPanel = &fast;
  panoramaView.manager = panoramasManager;
  panoramaView.renderController = panoramaOrders;
  panoramas->SetActive(true);
  const engine::Handle<OctanePanoramaRenderController> panoramaHandle(panoramaOrders);
  // Registered like the list of renders above, with a handle that is asked at each call.
  Provider<IPanoramasList>::Set([panoramaHandle]() -> IPanoramasList* { return panoramaHandle.Get(); });
  WireFastOrderSettings(fast);
}

// Hides the screenshot panel and the scene panoramas' list and button while the projects window is
// open, then restores the button if it was hidden here. The panels are looked up once, during this
// call, so it has to run after they have been created; one that is missing then is simply left
// out.
void ClearRoomViewPanelsUnder(ProjectsWindowView& window, engine::World& world) {
  const engine::Handle<ScreenshotPanel> shot(world.FindObjectOfType<ScreenshotPanel>(true));
  PanoramaSystem::PanoramaUIManager* ui = world.FindObjectOfType<PanoramaSystem::PanoramaUIManager>(true);
  const engine::Handle<PanoramaSystem::PanoramaUIManager> panoramas(ui);
  auto child = [panoramas](const char* name) -> engine::SceneObject* {
    engine::Transform* t = panoramas.Exists() ? panoramas->GetTransform().Find(name) : nullptr;
    return t ? &t->GetSceneObject() : nullptr;
  };
  // Shared by the two listeners, which live on after this function returns: the show listener sets
  // the flag and the hide listener clears it.
  auto buttonHidden = std::make_shared<bool>(false);
  window.onShow.Add([shot, child, buttonHidden] {
    if (shot.Exists()) shot->HidePanel();
    if (engine::SceneObject* list = child("PanoramaList")) list->SetActive(false);
    // The flag is set only when the button was visible. If something else had already hidden it,
    // the flag stays false and closing the window does not bring it up.
    if (engine::SceneObject* button = child("PanoramasButton"); button && button->ActiveSelf()) {
      button->SetActive(false);
      *buttonHidden = true;
    }
  });
  window.onHide.Add([panoramas, child, buttonHidden] {
    // Reads and clears the flag in one step, so a second hide without a show in between changes
    // nothing.
    if (!std::exchange(*buttonHidden, false)) return;
    const PanoramaSystem::PanoramaManager* manager = panoramas.Exists() ? panoramas->manager.Get() : nullptr;
    // With a panorama open the button stays hidden; the deactivation listener added in
    // InstallRenders shows it when that panorama is left.
    if (manager && manager->CurrentActivePanorama()) return;
    if (engine::SceneObject* button = child("PanoramasButton")) button->SetActive(true);
  });
}

}  // namespace DuduverudIzeriv

#include "ui/panels/PanelsInstaller.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/NavDrawer.h"
#include "editor/RoomTestGUI.h"
#include "ui/panels/AlignmentPanelUi.h"
#include "ui/panels/ContextMenusUi.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/CirclePointer.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/EditorPanelsUi.h"
#include "ui/panels/MenuManager.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/PlanViewSwitchIndicator.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/SelectedObjectPanels.h"
#include "ui/panels/ScreenFrameUi.h"
#include "ui/panels/StartLoadingScreen.h"
#include "ui/panels/UIConfiguration.h"
#include "ui/panels/UIMenuManager.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

// Below the catalog column's and the side panels' canvases (-1), so that every screen-space panel
// lies over the ring.
constexpr int kContextMenusSortingOrder = -2;

engine::ui::RectTransform& Stretch(engine::SceneObject& o) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return *rect;
}

engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, int size,
                        engine::Color color) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Stretch(o);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return *label;
}

void BuildStartLoadingScreen() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("StartLoadingCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(90);
  Stretch(canvasObject);
  engine::SceneObject& view = engine::ui::CreateUIObject("LoadingView", &canvasObject.GetTransform());
  Stretch(view);
  auto* background = view.AddComponent<engine::ui::Image>();
  background->SetColor(engine::Color(0.93f, 0.94f, 0.96f, 1));
  // At the start the view only covers: the first clicks reach the screen under it. The loaders
  // that show it again say whether it blocks (ShowLoadingView).
  background->SetRaycastTarget(false);
  Label(view, "Text", "Загрузка...", 36, engine::Color(0.2f, 0.22f, 0.26f, 1));
  auto* screen = canvasObject.AddComponent<StartLoadingScreen>();
  screen->view = &view;
  screen->loadingViewBackground = background;
}

void BuildBottomProgressPanel(engine::SceneObject& canvasObject) {
  engine::SceneObject& panel = engine::ui::CreateUIObject("BottomProgressLoadingPanel", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panel);
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 130});
  rect->SetSizeDelta({420, 64});
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.95f));
  auto* progress = panel.AddComponent<BottomProgressLoadingPanel>();
  progress->title = &Label(panel, "Title", "", 18, engine::Color(0.1f, 0.1f, 0.1f, 1));
  progress->progressText = &Label(panel, "Progress", "", 16, engine::Color(0.3f, 0.3f, 0.3f, 1));
  engine::SceneObject& bar = engine::ui::CreateUIObject("ProgressBar", &panel.GetTransform());
  progress->progressBar = bar.AddComponent<engine::ui::Slider>();
  panel.SetActive(false);
}

void BuildNavDrawer(engine::SceneObject& canvasObject) {
  engine::SceneObject& root = engine::ui::CreateUIObject("NavDrawerPanel", &canvasObject.GetTransform());
  Stretch(root);
  engine::SceneObject& side = engine::ui::CreateUIObject("Drawer", &root.GetTransform());
  auto* sideRect = engine::ui::RectTransform::Of(side);
  sideRect->SetAnchorMin({0, 0});
  sideRect->SetAnchorMax({0, 1});
  sideRect->SetPivot({0, 0.5f});
  sideRect->SetSizeDelta({320, 0});
  side.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* kit = side.AddComponent<engine::ui::NavDrawer>();
  engine::SceneObject& frame = engine::ui::CreateUIObject("CompanyIconPanel", &side.GetTransform());
  auto* frameRect = engine::ui::RectTransform::Of(frame);
  frameRect->SetAnchorMin({0.5f, 1});
  frameRect->SetAnchorMax({0.5f, 1});
  frameRect->SetPivot({0.5f, 1});
  frameRect->SetAnchoredPosition({0, -16});
  frameRect->SetSizeDelta({280, 120});
  engine::SceneObject& iconObject = engine::ui::CreateUIObject("Icon", &frame.GetTransform());
  auto* icon = iconObject.AddComponent<engine::ui::Image>();
  auto* drawer = root.AddComponent<NavDrawerPanel>();
  drawer->materialNavDrawer = kit;
  drawer->icon = icon;
  drawer->companyIconPanel = frameRect;
  engine::SceneObject& link = CreateLabelledButton(side, "Сайт компании", {16, -152}, {0, 1});
  drawer->openCompanyUrlButton = link.AddComponent<engine::ui::Button>();
  root.SetActive(false);
}

}  // namespace

RightPanelTitle& InstallPanels(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  managers.AddComponent<UIMenuManager>();
  managers.AddComponent<MenuManager>();
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("PanelsCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(15);
  BuildBottomProgressPanel(canvasObject);
  BuildNavDrawer(canvasObject);
  BuildEditorPanels(canvasObject, managers);
  AlignmentPanel* alignment = nullptr;
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) alignment = &BuildAlignmentPanel(canvasObject, *editor);
  // The selection's ring and menus follow the piece in the room: they lie under every panel and
  // window (the estimate, the constructors, the catalog column), which cover them where they meet.
  // They float over the view: the wheel over them zooms the view (CustomInput::IsWheelOverUI).
  engine::SceneObject& ringCanvas = engine::ui::CreateUIObject("ContextMenusCanvas", nullptr);
  ringCanvas.SetTag(std::string(CustomInput::kViewOverlayTag));
  ringCanvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(kContextMenusSortingOrder);
  BuildContextMenus(ringCanvas, managers);
  BindPlanEditorPanels();
  BindPlanViewSwitchIndicator();
  BuildScreenFrame(managers, BottomPanelManager::Instance());
  // The menus that a full-screen mode (the panorama viewer, the render camera's settings) hides
  // and brings back: the toolbar's second row, the catalog column and the quick buttons.
  if (UIMenuManager* menus = UIMenuManager::Instance()) {
    if (!menus->topMenuPanel.Exists()) menus->topMenuPanel = engine::SceneObject::Find("TopPanel");
    if (!menus->leftPanel.Exists()) menus->leftPanel = engine::SceneObject::Find("CatalogPanel");
    if (!menus->rightQuickPanel.Exists()) menus->rightQuickPanel = engine::SceneObject::Find("QuickButtonsPanel");
  }
  // The ring round the selection keeps off the toolbar's rows, the bottom slot, the side panels and
  // the alignment panel, as it keeps off the selection's fixed menu.
  if (CirclePointer* ring = CirclePointer::Instance()) {
    std::vector<engine::SceneObject*> still;
    still.push_back(engine::SceneObject::Find("ToolbarRows"));
    if (BottomPanelManager* bottom = BottomPanelManager::Instance()) still.push_back(&bottom->GetSceneObject());
    if (DescriptionMenu* side = DescriptionMenu::inst()) still.push_back(&side->GetSceneObject());
    still.push_back(engine::SceneObject::Find("CatalogPanel"));
    if (alignment) still.push_back(&alignment->GetSceneObject());
    for (engine::SceneObject* panel : still)
      if (engine::ui::RectTransform* rect = panel ? engine::ui::RectTransform::Of(*panel) : nullptr)
        ring->keepClearOf.emplace_back(rect);
  }
  BuildTemplateSelection();
  BuildStartLoadingScreen();
  auto* title = engine::SceneObject::Create("RightPanelTitle")->AddComponent<RightPanelTitle>();
  if (UIConfiguration* layout = UIConfiguration::inst.Get()) layout->rightPanelTitle = title;
  return *title;
}

}  // namespace DuduverudIzeriv

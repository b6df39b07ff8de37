// The main screen frame's news window, fetched once the main configuration is known.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/panels/News.h"
#include "ui/panels/ScreenFrameKit.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/ShowupMenu.h"

namespace DuduverudIzeriv::screen_frame {

/* NEWS */

NewsViewItem* MakeNewsItem(engine::Transform& container) {
  // Builds one empty news row under the container and returns its component with the parts wired
  // up. The view gets this function as its item factory; the texts stay blank until they are
  // filled in.
  SceneObject& o = ui::CreateUIObject("NewsItem", &container);
  ui::RectTransform::Of(o)->SetSizeDelta({620, 120});
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.96f, 0.97f, 0.99f, 1));
  auto* element = o.AddComponent<ui::LayoutElement>();
  // The list's layout does not stretch its children, so the row states its own height, equal to
  // the 120 of its rect.
  element->preferredHeight = 120;
  element->minHeight = 120;
  auto* item = o.AddComponent<NewsViewItem>();
  item->titleText = &Label(o, "Title", "", 18, ui::TextAnchor::MiddleLeft, {12, -6}, {470, 26});
  item->dateText = &Label(o, "Date", "", 12, ui::TextAnchor::MiddleRight, {480, -6}, {128, 26});
  item->subTitleText = &Label(o, "Subtitle", "", 14, ui::TextAnchor::MiddleLeft, {12, -32}, {480, 22});
  // The text column ends at 12 + 480 = 492. The picture takes 508 to 608 of the 620 width, so long
  // texts keep clear of it.
  item->newsBodyText = &Label(o, "Body", "", 13, ui::TextAnchor::UpperLeft, {12, -56}, {480, 58});
  SceneObject& picture = ui::CreateUIObject("Picture", &o.GetTransform());
  Place(picture, {1, 1}, {1, 1}, {-12, -34}, {100, 46});
  // The picture takes no pointer events, so a drag that starts on it still reaches the list
  // behind.
  picture.AddComponent<ui::RawImage>()->SetRaycastTarget(false);
  picture.SetActive(false);
  // The item holds the picture's object and not its image component, so the whole picture can be
  // switched on and off; it starts off.
  item->rawImage = &picture;
  item->actualNewsPointer = &Mark(o, {-8, -8});
  SceneObject& link = NamedButton(o, "LinkButton", "Подробнее", {-10, 8}, {1, 0});
  ui::RectTransform::Of(link)->SetPivot({1, 0});
  item->linkButton = link.GetComponent<ui::Button>();
  return item;
}

void BuildNews(SceneObject& managers) {
  SceneObject& canvasObject = ui::CreateUIObject("NewsCanvas", nullptr);
  // Above the show-up menu's canvas at 79, so the window covers the list its row was clicked in.
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(85);
  auto* canvasRect = ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  SceneObject& window = ui::CreateUIObject("NewsWindow", &canvasObject.GetTransform());
  Place(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {660, 540});
  window.AddComponent<ui::Image>()->SetColor(kPanel);
  Label(window, "Title", "Новости", 24, ui::TextAnchor::MiddleLeft, {20, -12}, {300, 36});
  SceneObject& close = NamedButton(window, "CloseNewsButton", "Закрыть", {-16, -12}, {1, 1});
  ui::RectTransform::Of(close)->SetPivot({1, 1});

  SceneObject& tabs = ui::CreateUIObject("TabsPanel", &window.GetTransform());
  Place(tabs, {0, 1}, {0, 1}, {20, -56}, {620, 36});
  SceneObject& factoryTab = NamedButton(tabs, "FactoryTab", "Новости фабрики", {0, 0}, {0, 0});
  SceneObject& commonTab = NamedButton(tabs, "CommonTab", "Общие новости", {220, 0}, {0, 0});

  SceneObject& viewport = ui::CreateUIObject("Viewport", &window.GetTransform());
  // Leaves a margin of 20 at the sides and the foot: 20 + 620 of the 660 width, 100 + 420 of the
  // 540 height.
  Place(viewport, {0, 1}, {0, 1}, {20, -100}, {620, 420});
  viewport.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  viewport.AddComponent<ui::Mask>();
  SceneObject& content = ui::CreateUIObject("Content", &viewport.GetTransform());
  // The height is left to the fitter. Three rows need 3 * 120 + 2 * 8 = 376 and fit the viewport's
  // 420; four need 504 and scroll.
  auto& contentRect = Place(content, {0, 1}, {0, 1}, {0, 0}, {620, 0});
  auto* layout = content.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 8;
  layout->childForceExpandHeight = false;
  content.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport.AddComponent<ui::ScrollRect>();
  scroll->content = &contentRect;
  scroll->horizontal = false;

  auto* view = window.AddComponent<NewsView>();
  // The view sits on the very window it shows and hides, so it is inactive whenever the window is
  // closed.
  view->window = &window;
  view->container = &content.GetTransform();
  view->rootRect = ui::RectTransform::Of(viewport);
  view->tabsPanel = &tabs;
  view->factoryTab = factoryTab.GetComponent<ui::Button>();
  view->commonTab = commonTab.GetComponent<ui::Button>();
  view->factoryNewsUpdatePointer = &Mark(factoryTab, {-4, -4});
  view->commonNewsUpdatePointer = &Mark(commonTab, {-4, -4});
  view->itemFactory = &MakeNewsItem;
  // The close button's listener checks this handle, so it never calls a view that has been
  // destroyed.
  const engine::Handle<NewsView> viewHandle(view);
  close.GetComponent<ui::Button>()->onClick.AddListener([viewHandle] {
    if (viewHandle.Exists()) viewHandle->Hide();
  });

  auto* controller = managers.AddComponent<NewsController>();
  controller->newsView = view;
  // The menu manager is looked up when the notice comes, so it may be built later than the news. A
  // notice that finds no manager is dropped.
  controller->onHaveActualNews.Add([](bool has) {
    if (ShowupMenuManager* menu = ShowupMenuManager::Instance()) menu->ShowNewsNotification(has);
  });
  auto* news = managers.AddComponent<NewsManager>();
  // The chain runs from the manager to the controller to the view. The menu's news row starts it
  // by asking this manager to load.
  news->newsController = controller;
  window.SetActive(false);
}


}  // namespace DuduverudIzeriv::screen_frame

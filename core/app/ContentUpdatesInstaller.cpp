/*
 * Builds the update marks, the notifier window and the catalog choice panel out of plain UI
 * objects, then creates the update managers and ties the two sides together with callbacks.
 * Answers travel from the managers' has-update events to the notice and the main menu; clicks
 * travel back from the buttons to the same managers. The callbacks hold handles or look singletons
 * up when they run, and do nothing if the target is gone. The order matters: the managers come
 * first, then the notice, then the buttons that need both.
 */
#include "core/app/ContentUpdatesInstaller.h"

#include <functional>

#include "content/BundlesLoader.h"
#include "content/TexturesLoader.h"
#include "content/TexturesUpdater.h"
#include "content/UpdateBundlesManager.h"
#include "content/UpdateCatalogsManager.h"
#include "core/app/AppConfigManager.h"
#include "core/app/CatalogSelectionItem.h"
#include "core/app/CatalogSelectionManager.h"
#include "prices/shops/ShopManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "core/app/FunctionalityManager.h"
#include "core/app/NotificationCard.h"
#include "core/shell/NotificationPopupView.h"
#include "core/shell/UpdateNotifyView.h"
#include "core/shell/UsersUpdateNotifierView.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/CompanyLogoController.h"
#include "prices/CompanyLogoView.h"
#include "prices/ExelManager.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
using engine::ui::RectTransform;

// Creates a UI child in one call. With equal anchors the size is the rectangle's own width and
// height; with anchors {0, 0} and {1, 1} it is added to the parent's size, so {0, 0} makes a child
// that fills its parent.
SceneObject& Rect(const char* name, SceneObject& parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                  engine::Vector2 position, engine::Vector2 size) {
  SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = RectTransform::Of(o);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return o;
}

// The label hangs from the middle of its parent's top edge, so a y of -190 means 190 below that
// edge. It takes no raycasts, which lets a click on the text reach the button beneath it; a caller
// whose label is itself the button has to turn them on again.
engine::ui::Text& Label(const char* name, SceneObject& parent, const std::string& text, engine::Vector2 position,
                        engine::Vector2 size, int fontSize) {
  SceneObject& o = Rect(name, parent, {0.5f, 1}, {0.5f, 1}, position, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  label->SetRaycastTarget(false);
  return *label;
}

// The item template: a card with the company's icon, its name and description, a highlight and a
// selection frame.
CatalogSelectionItem& BuildItemTemplate(SceneObject& parent) {
  // Measured from the card's top, its 300 units are shared out as icon 15 to 165, title 175 to 205
  // and description 210 to 270, with the selection bar near the bottom at 283 to 289. Making one
  // part taller means moving the parts below it.
  SceneObject& card = Rect("CatalogSelectionItem", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 300});
  card.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.88f, 0.91f, 0.95f, 1));
  // The button sits on the card itself, and the pictures and texts inside take no raycasts, so the
  // whole card is one click target.
  card.AddComponent<engine::ui::Button>();
  auto* item = card.AddComponent<CatalogSelectionItem>();
  SceneObject& background = Rect("Background", card, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* backgroundImage = background.AddComponent<engine::ui::Image>();
  backgroundImage->SetColor(engine::Color(0.82f, 0.9f, 1, 1));
  backgroundImage->SetRaycastTarget(false);
  background.SetActive(false);
  SceneObject& mark = Rect("Selected", card, {0.5f, 0}, {0.5f, 0}, {0, 14}, {240, 6});
  auto* markImage = mark.AddComponent<engine::ui::Image>();
  markImage->SetColor(engine::Color(0.15f, 0.45f, 0.95f, 1));
  markImage->SetRaycastTarget(false);
  mark.SetActive(false);
  SceneObject& icon = Rect("Icon", card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {150, 150});
  auto* picture = icon.AddComponent<engine::ui::RawImage>();
  picture->SetRaycastTarget(false);
  auto* sprites = icon.AddComponent<ItemSpriteLoader>();
  // Matches the 150 by 150 rectangle of the icon above.
  sprites->size = 150;
  item->titleText = &Label("Title", card, "", {0, -190}, {240, 30}, 18);
  // A long company name takes a smaller size rather than losing its end.
  item->titleText->resizeTextForBestFit = true;
  // The font may shrink from 18 down to 11 to fit the 240 by 30 box; below 11 it shrinks no
  // further.
  item->titleText->resizeTextMinSize = 11;
  item->titleText->resizeTextMaxSize = 18;
  SceneObject& description = Rect("Description", card, {0.5f, 1}, {0.5f, 1}, {0, -240}, {240, 60});
  // Label anchors to the top of the description panel, so moving down by half of the 60 height
  // puts the text exactly over the panel.
  item->descriptionText = &Label("Text", description, "", {0, -30}, {240, 60}, 13);
  item->iconPicture = picture;
  item->itemSpriteLoader = sprites;
  item->backgroundImage = backgroundImage;
  item->selectedIconImage = markImage;
  item->descriptionPanel = &description;
  // The template stays inactive, so it is not seen as a card of its own in the panel it hangs
  // under.
  card.SetActive(false);
  return *item;
}

CatalogSelectionPanel& BuildCatalogSelectionPanel() {
  // The panel is its own canvas, so that nothing of it is in the scene while it is hidden.
  SceneObject& panelObject = engine::ui::CreateUIObject("CatalogSelectionPanel", nullptr);
  // Sorting order 30 is above the 25 of the updates canvas, so an open choice covers the update
  // marks and the notifier window.
  panelObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(30);
  panelObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* panel = panelObject.AddComponent<CatalogSelectionPanel>();
  // The strip spans the full width and is 320 high, which leaves 10 units above and below a card
  // of 300. It sits 30 above the middle to make room for the confirm button.
  SceneObject& container = Rect("Container", panelObject, {0, 0.5f}, {1, 0.5f}, {0, 30}, {0, 320});
  panel->container = &container;
  panel->catalogSelectionItemTemplate = &BuildItemTemplate(panelObject);
  SceneObject& confirm = CreateLabelledButton(panelObject, "Подтвердить", {0, 60}, {0.5f, 0});
  // With the pivot on the bottom edge, the 60 given above is the gap between the button and the
  // bottom of the screen, whatever the button's height.
  RectTransform::Of(confirm)->SetPivot({0.5f, 0});
  auto* button = confirm.AddComponent<engine::ui::Button>();
  // Starts disabled, so nothing can be confirmed until the button is made interactable.
  button->SetInteractable(false);
  panel->confirmButton = button;
  panelObject.SetActive(false);
  return *panel;
}

// A small red square, 8 by 8, whose centre lies x units from the left edge of its parent. It
// starts hidden and ignores clicks.
SceneObject& Mark(const char* name, SceneObject& parent, float x) {
  SceneObject& mark = Rect(name, parent, {0, 0.5f}, {0, 0.5f}, {x, 0}, {8, 8});
  auto* image = mark.AddComponent<engine::ui::Image>();
  image->SetColor(engine::Color(0.9f, 0.2f, 0.15f, 1));
  image->SetRaycastTarget(false);
  mark.SetActive(false);
  return mark;
}

UsersUpdateNotifierView& BuildNotifierWindow(SceneObject& canvasObject) {
  // The shadow is created before the window because later siblings are drawn over earlier ones;
  // swapped, it would dim the window too. It also fills the canvas and takes raycasts, so clicks
  // beside the window do not reach what lies behind.
  SceneObject& shadow = Rect("Shadow", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  shadow.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0, 0, 0, 0.35f));
  SceneObject& window = Rect("UsersUpdateNotifier", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {380, 340});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* view = window.AddComponent<UsersUpdateNotifierView>();
  view->titleText = &Label("Title", window, "Доступны обновления", {0, -24}, {340, 30}, 18);
  view->descriptionText = &Label("Description", window, "", {0, -52}, {340, 24}, 13);
  // The rows, each a button that starts its update.
  struct Entry {
    // A row is described by data: its object name, its text, the view's field that receives the
    // row object, and the view's method that a click calls. A new row needs one more entry here
    // and a matching field and method in the view.
    const char* name;
    const char* text;
    engine::Handle<SceneObject> UsersUpdateNotifierView::*field;
    void (UsersUpdateNotifierView::*click)();
  };
  const Entry entries[] = {
      {"App", "Приложение", &UsersUpdateNotifierView::appNotifier, &UsersUpdateNotifierView::OnUpdateApp},
      {"Models", "Модели", &UsersUpdateNotifierView::modelsNotifier, &UsersUpdateNotifierView::OnUpdateModels},
      {"Price", "Цены", &UsersUpdateNotifierView::priceNotifier, &UsersUpdateNotifierView::OnUpdatePrices},
      {"Textures", "Текстуры", &UsersUpdateNotifierView::texturesNotifier, &UsersUpdateNotifierView::OnUpdateTextures},
      {"Catalog", "Каталоги", &UsersUpdateNotifierView::catalogNotifier, &UsersUpdateNotifierView::OnUpdateCatalog}};
  // The click listeners keep a handle instead of the raw pointer, so a click after the view is
  // destroyed does nothing.
  const engine::Handle<UsersUpdateNotifierView> self(view);
  // Rows are 28 high and 30 apart, so their centres lie at -86, -116, -146, -176 and -206. The
  // last one ends 220 below the window's top, leaving 120 of the 340 for the buttons.
  float y = -86;
  for (const Entry& entry : entries) {
    engine::ui::Text& label = Label(entry.name, window, entry.text, {0, y}, {300, 28}, 15);
    // Here the label is the only graphic of its button, so it must take raycasts again or the row
    // could not be clicked.
    label.SetRaycastTarget(true);
    SceneObject& row = label.GetSceneObject();
    // The method pointer is copied into the listener, because the entries array is gone once this
    // function returns.
    row.AddComponent<engine::ui::Button>()->onClick.AddListener([self, click = entry.click] {
      if (UsersUpdateNotifierView* v = self.Get()) (v->*click)();
    });
    // The row is handed to the view before it is hidden, since this field is how the view reaches
    // it later.
    view->*entry.field = &row;
    row.SetActive(false);
    y -= 30;
  }
  SceneObject& confirm = CreateLabelledButton(window, "OK", {0, 14}, {0.5f, 0});
  RectTransform::Of(confirm)->SetPivot({0.5f, 0});
  view->confirmButton = confirm.AddComponent<engine::ui::Button>();
  view->window = &window;
  view->shadowGO = &shadow;
  window.SetActive(false);
  shadow.SetActive(false);
  return *view;
}

// Puts the marks and the notifier window on a canvas of their own, while the view component goes
// on the managers object, so switching the canvas off would not deactivate the view.
UpdateNotifyView& BuildUpdateNotice(StartScene& scene) {
  SceneObject& canvasObject = engine::ui::CreateUIObject("UpdatesCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(25);
  // The general mark with the five marks beside it, at the screen's top right.
  SceneObject& marks = Rect("UpdateMarks", canvasObject, {1, 1}, {1, 1}, {-80, -20}, {140, 16});
  auto* view = scene.Managers().AddComponent<UpdateNotifyView>();
  // The general mark stands 24 units before the next one and the rest are 20 apart, which sets it
  // off from the group. The last, at 110, ends at 114 of the strip's 140.
  view->hasUpdateNotify = &Mark("HasUpdateNotify", marks, 6);
  view->hasUpdateBuild = &Mark("HasUpdateBuild", marks, 30);
  view->hasUpdateCatalogs = &Mark("HasUpdateCatalogs", marks, 50);
  view->hasUpdateBundles = &Mark("HasUpdateBundles", marks, 70);
  view->hasPricesUpdates = &Mark("HasPricesUpdates", marks, 90);
  view->hasTexturesUpdates = &Mark("HasTexturesUpdates", marks, 110);
  UsersUpdateNotifierView& notifier = BuildNotifierWindow(canvasObject);
  view->notifierView = &notifier;
  // With the company's update notification the notice is announced on a card first.
  view->notificationPopupView = &BuildNotificationCard(canvasObject);
  scene.Managers().AddComponent<NotificationPopupManager>();
  return *view;
}

// The update buttons of the notifier window: download the models, force the catalogs, fetch the
// icons again. Hidden until the company's configuration offers them.
void AddUpdateButtons(UpdateNotifyView& view, UpdateBundlesManager& bundles, UpdateCatalogsManager& catalogs) {
  // The notifier window must already be built and stored in the view, as this is read without a
  // check.
  SceneObject& window = view.notifierView->GetSceneObject();
  struct Entry {
    const char* label;
    float x;
    engine::Handle<SceneObject> UpdateNotifyView::*field;
    std::function<void()> action;
  };
  // The actions are stored in the buttons and may run long after this function, so they capture
  // handles and test them on each click.
  const engine::Handle<UpdateBundlesManager> b(&bundles);
  const engine::Handle<UpdateCatalogsManager> c(&catalogs);
  const engine::Handle<UpdateNotifyView> v(&view);
  const Entry entries[] = {
      {"Обновить модели", -118, &UpdateNotifyView::updatePcBundles, [b] { if (b.Exists()) b->LaunchUpdate(); }},
      {"Обновить каталоги", 0, &UpdateNotifyView::updatePcCatalogs,
       [c] { if (c.Exists()) c->ConfirmForceUpdateCatalog(); }},
      {"Обновить иконки", 118, &UpdateNotifyView::updateIcons, [v] { if (v.Exists()) v->DownloadTextures(); }}};
  for (const Entry& entry : entries) {
    // The buttons stand 118 apart around the window's middle, 58 above its bottom edge: above the
    // OK button at 14 and below the last row, which ends 120 above that edge.
    SceneObject& button = CreateLabelledButton(window, entry.label, {entry.x, 58}, {0.5f, 0});
    RectTransform::Of(button)->SetPivot({0.5f, 0});
    button.AddComponent<engine::ui::Button>()->onClick.AddListener(entry.action);
    // Stored in the view so that it can show or hide the button by its field.
    view.*entry.field = &button;
  }
}

}  // namespace

// Expects the bundle loader, and for the price marks the price manager, to exist already, because
// their events are subscribed to here once. The main menu may come later, since it is looked up at
// each answer.
void InstallContentUpdates(StartScene& scene) {
  SceneObject& managers = scene.Managers();
  auto* appConfig = managers.AddComponent<AppConfigManager>();
  auto* bundles = SceneObject::Create("UpdateBundlesManager")->AddComponent<UpdateBundlesManager>();
  auto* catalogs = managers.AddComponent<UpdateCatalogsManager>();
  auto* textures = managers.AddComponent<TexturesUpdater>();
  // The version list's result is the first readiness input of the bundle comparison.
  const engine::Handle<UpdateBundlesManager> bundlesHandle(bundles);
  // The loader's instance is used directly, so it must be in place before this call.
  BundlesLoader::Instance()->onLoadFileVersions.Add([bundlesHandle](bool ready) {
    if (bundlesHandle.Exists()) bundlesHandle->OnVersionsServerFilesReady(ready);
  });

  UpdateNotifyView& notice = BuildUpdateNotice(scene);
  notice.texturesUpdater = textures;
  AddUpdateButtons(notice, *bundles, *catalogs);
  // The notifier's rows start the same updates as the update buttons.
  if (UsersUpdateNotifierView* notifier = notice.notifierView.Get()) {
    const engine::Handle<UpdateBundlesManager> b(bundles);
    const engine::Handle<UpdateCatalogsManager> c(catalogs);
    const engine::Handle<TexturesUpdater> t(textures);
    // The callbacks are told apart by position alone: two are left empty, then come textures,
    // bundles and catalogs. Reordering them would make a row start the wrong update.
    notifier->SetUpdateCallbacks(
        {}, {},
        [t] {
          if (t.Exists()) t->ForceUpdate();
        },
        [b] {
          if (b.Exists()) b->LaunchUpdate();
        },
        [c] {
          if (c.Exists()) c->ConfirmForceUpdateCatalog();
        });
  }
  const engine::Handle<UpdateNotifyView> noticeHandle(&notice);
  // The answer is passed on whether it is true or false, so a later "no updates" can take a mark
  // away as well as an earlier one can set it.
  bundles->OnHasUpdate.Add([noticeHandle](bool has) {
    if (noticeHandle.Exists()) noticeHandle->ShowBundlesNotification(has);
  });
  catalogs->OnHasUpdate.Add([noticeHandle](bool has) {
    if (noticeHandle.Exists()) noticeHandle->ShowCatalogsNotification(has);
  });
  textures->onHasUpdate.Add([noticeHandle](bool has) {
    if (noticeHandle.Exists()) noticeHandle->ShowTexturesUpdateNotification(has);
  });
  // Without a price manager nothing is subscribed and the price mark keeps its hidden state.
  if (ExelManager* prices = ExelManager::Instance())
    prices->onHasUpdatesPrices.Add([noticeHandle](bool has) {
      if (noticeHandle.Exists()) noticeHandle->ShowPricesNotification(has);
    });
  // The main menu's update group marks the same answers; its menu button shows once one has updates.
  auto menuNotice = [](void (ShowupMenuManager::*show)(bool)) {
    // Makes a listener out of one of the menu's notification methods, so the four sources share
    // the same handling. The menu is fetched when the answer arrives, not when the listener is
    // made.
    return [show](bool has) {
      ShowupMenuManager* menu = ShowupMenuManager::Instance();
      if (!menu) return;
      (menu->*show)(has);
      // The button is only ever switched on here. If bundles answer true and prices then answer
      // false, it has to stay, because the bundles still have an update; passing the flag straight
      // through would hide it.
      if (has && menu->showupMenuButtonsManager.Exists()) menu->showupMenuButtonsManager->SetActiveUpdateButton(true);
    };
  };
  // A second listener on the same events: the notice and the menu are told independently of each
  // other.
  bundles->OnHasUpdate.Add(menuNotice(&ShowupMenuManager::ShowBundlesNotification));
  catalogs->OnHasUpdate.Add(menuNotice(&ShowupMenuManager::ShowCatalogsNotification));
  textures->onHasUpdate.Add(menuNotice(&ShowupMenuManager::ShowTexturesUpdateNotification));
  if (ExelManager* prices = ExelManager::Instance())
    prices->onHasUpdatesPrices.Add(menuNotice(&ShowupMenuManager::ShowPricesNotification));
  // This program has no check for a newer build of itself: that answer is "none" from the start.
  notice.ShowBuildsNotification(false);
  if (FunctionalityManager* functionality = FunctionalityManager::Instance())
    functionality->_updateNotifyView = &notice;

  auto* choice = managers.AddComponent<CatalogSelectionManager>();
  choice->catalogSelectionPanel = &BuildCatalogSelectionPanel();
  choice->cacheSelectedCatalog = true;
  // The choice gets the very managers that feed the notice, so an update check after a choice
  // reports through the listeners added above.
  choice->texturesUpdater = textures;
  choice->updateBundlesManager = bundles;
  // A company chosen: the shops that serve it start over.
  choice->initShops = [] {
    // The shop manager is looked up when a company is chosen, so it need not exist yet during
    // installation.
    if (ShopSystem::ShopManager* shops = ShopSystem::ShopManager::inst()) shops->InitShops();
  };
  // The company logo of the main screen: it shows the chosen company's icon, and its
  // change-company button (shown when several catalogs are allowed) opens the choice again.
  if (auto* logo = scene.World().FindObjectOfType<CompanyLogoController>(true)) {
    // The logo and the choice refer to each other through handles, so either can be destroyed
    // without leaving the other a dangling pointer.
    const engine::Handle<CompanyLogoController> logoHandle(logo);
    choice->setCompanyIcon = [logoHandle](engine::Object* icon) {
      if (CompanyLogoController* l = logoHandle.Get()) l->SetCompanyIcon(icon);
    };
    if (CompanyLogoView* view = logo->companyLogoView.Get()) {
      const engine::Handle<CatalogSelectionManager> choiceHandle(choice);
      view->onChangeCompany = [choiceHandle] {
        if (CatalogSelectionManager* c = choiceHandle.Get()) c->ChangeCatalog();
      };
      // The configuration component gets the button too, as showing it depends on the catalogs
      // allowed, which is not decided here.
      if (view->changeCompanyButton.Exists()) appConfig->changeCatalogButtons.push_back(view->changeCompanyButton);
    }
  }
}

}  // namespace DuduverudIzeriv

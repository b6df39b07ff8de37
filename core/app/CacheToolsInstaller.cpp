/*
 * Adds the cache cleaner and the automatic updater to the start scene's managers and gives them
 * their user interface. The cleaner's popup is built from code and starts hidden; a row of the
 * settings menu opens it through the controller. Three more rows read and set the updater's
 * switches directly, so the menu keeps no copy of their values. Clicks and switches reach their
 * components through handles, which are checked at each use because the menu rows and the
 * components are separate objects.
 */
#include "core/app/CacheToolsInstaller.h"

#include <functional>
#include <string>

#include "content/AutoUpdater.h"
#include "content/CacheCleanerController.h"
#include "content/CacheCleanerView.h"
#include "content/TexturesUpdater.h"
#include "content/UpdateBundlesManager.h"
#include "content/UpdateCatalogsManager.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
using engine::ui::RectTransform;

// Anchor and pivot both sit at the middle of the parent's top edge, so x counts from the centre
// line and y is negative going down. An object at y = -52 with height 36 covers -52 to -88.
void Place(SceneObject& o, engine::Vector2 position, engine::Vector2 size) {
  auto* rect = RectTransform::Of(o);
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
}

// The label object itself becomes the toggle, initially off. It takes its position from Place, so
// y follows the same downward rule.
engine::ui::Toggle& Switch(SceneObject& parent, const char* name, const char* label, float y) {
  SceneObject& o = CreateLabelledButton(parent, label, {}, {0.5f, 1});
  o.SetName(name);
  Place(o, {0, y}, {300, 36});
  return AddPressedFace(o, false);
}

// The cleaner's popup: its own canvas over the screen, a title, the four switches, the confirm and
// the close button.
CacheCleanerView& BuildCleanerView() {
  SceneObject& canvasObject = engine::ui::CreateUIObject("CacheCleanerCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(26);
  // The view is a component of the canvas object, not of the panel, so deactivating the panel
  // leaves the view's own object active.
  auto* view = canvasObject.AddComponent<CacheCleanerView>();
  SceneObject& panel = engine::ui::CreateUIObject("CacheCleanerView", &canvasObject.GetTransform());
  auto* rect = RectTransform::Of(panel);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta({360, 330});
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  SceneObject& title = engine::ui::CreateUIObject("Title", &panel.GetTransform());
  Place(title, {0, -12}, {320, 30});
  auto* text = title.AddComponent<engine::ui::Text>();
  text->SetText("Очистка кэша");
  text->fontSize = 18;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  // The switches stand 42 apart: each is 36 high, which leaves a gap of 6. The last one ends at
  // -214, above the buttons that start at -250; another switch needs the buttons moved down and
  // perhaps a taller panel.
  view->cleanBundles = &Switch(panel, "CleanBundles", "Модели", -52);
  view->cleanTextures = &Switch(panel, "CleanTextures", "Текстуры", -94);
  view->cleanIcons = &Switch(panel, "CleanIcons", "Иконки", -136);
  view->cleanConfigs = &Switch(panel, "CleanConfigs", "Конфигурации", -178);
  const engine::Handle<CacheCleanerView> self(view);
  SceneObject& clean = CreateLabelledButton(panel, "Очистить", {}, {0.5f, 1});
  clean.SetName("CleanButton");
  // The two buttons are 140 wide and centred at -80 and 80, so they cover -150 to -10 and 10 to
  // 150, with 20 between them inside the panel's width of 360.
  Place(clean, {-80, -250}, {140, 36});
  clean.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnClean();
  });
  SceneObject& close = CreateLabelledButton(panel, "Закрыть", {}, {0.5f, 1});
  close.SetName("CloseButton");
  Place(close, {80, -250}, {140, 36});
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  view->panel = &panel;
  // The popup starts closed; it is deactivated last, when its children and the view's references
  // are complete.
  panel.SetActive(false);
  return *view;
}

ShowupMenuConfigItem Row(const char* id, const char* name) {
  ShowupMenuConfigItem item;
  item.id = id;
  item.name = name;
  return item;
}

ShowupMenuConfigItem SwitchRow(const char* id, const char* name, const engine::Handle<AutoUpdater>& updater,
                               std::function<bool(AutoUpdater&)> get, void (AutoUpdater::*set)(bool)) {
  ShowupMenuConfigItem item = Row(id, name);
  // The value is asked from the updater each time, so the row follows changes made elsewhere. When
  // the updater is gone the switch reads as off, and setting it does nothing.
  item.toggleValue = [updater, get] {
    AutoUpdater* u = updater.Get();
    return u && get(*u);
  };
  item.toggleCallback = [updater, set](bool on) {
    if (AutoUpdater* u = updater.Get()) (u->*set)(on);
  };
  return item;
}

}  // namespace

void InstallCacheTools(StartScene& scene) {
  SceneObject& managers = scene.Managers();
  engine::World& world = scene.World();
  auto* cleaner = managers.AddComponent<CacheCleanerController>();
  cleaner->cacheCleanerView = &BuildCleanerView();

  auto* updater = managers.AddComponent<AutoUpdater>();
  // These three are looked up once, at this moment, so a manager added to the scene later is not
  // linked by this call.
  updater->updateBundlesManager = world.FindObjectOfType<UpdateBundlesManager>(true);
  updater->texturesUpdater = world.FindObjectOfType<TexturesUpdater>(true);
  updater->updateCatalogsManager = world.FindObjectOfType<UpdateCatalogsManager>(true);

  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  ShowupMenuConfigGroup* settings = config ? config->GetShowupMenuConfig("SettingsButton") : nullptr;
  // Without a settings group the cleaner and the updater are still installed; only their rows are
  // left out.
  if (!settings) return;
  const engine::Handle<CacheCleanerController> cleanerHandle(cleaner);
  ShowupMenuConfigItem clean = Row("CacheCleanerButton", "Очистка кэша");
  clean.clickedEvent->AddListener([cleanerHandle] {
    if (CacheCleanerController* c = cleanerHandle.Get()) c->Show();
  });
  // Rows are appended, so their order here is their order in the group's list, and a second call
  // on the same configuration would add them again.
  settings->items.push_back(std::move(clean));
  const engine::Handle<AutoUpdater> u(updater);
  settings->items.push_back(SwitchRow("AutoUpdateBundlesSwitch", "Автообновление моделей", u,
                                      [](AutoUpdater& a) { return a.GetAutoUpdateBundles(); },
                                      &AutoUpdater::SetAutoUpdateBundles));
  settings->items.push_back(SwitchRow("AutoUpdateTexturesSwitch", "Автообновление текстур", u,
                                      [](AutoUpdater& a) { return a.GetAutoUpdateTextures(); },
                                      &AutoUpdater::SetAutoUpdateTextures));
  settings->items.push_back(SwitchRow("AutoUpdateCatalogsSwitch", "Автообновление каталогов", u,
                                      [](AutoUpdater& a) { return a.GetAutoUpdateCatalogs(); },
                                      &AutoUpdater::SetAutoUpdateCatalogs));
}

}  // namespace DuduverudIzeriv

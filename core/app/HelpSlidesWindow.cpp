#include "core/app/HelpSlidesWindow.h"

#include <functional>
#include <string>
#include <utility>

#include "content/CatalogLoader.h"
#include "core/app/HelpClickGuard.h"
#include "core/shell/FAQPanelEnter.h"
#include "core/shell/FAQScrollSlides.h"
#include "core/shell/FAQToggleGenerator.h"
#include "core/shell/FAQToggleItem.h"
#include "core/shell/FAQToggleSelection.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;

const engine::Color kHelpInk(0.12f, 0.12f, 0.14f, 1);
const engine::Color kHelpDot(0.78f, 0.8f, 0.84f, 1);
const engine::Color kHelpAccent(0.2f, 0.47f, 0.82f, 1);

engine::ui::RectTransform& HelpStretch(SceneObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(object);
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  return rect;
}

// One toggle: a grey dot, its marker a blue dot over it.
FAQToggleItem& HelpToggleTemplate(SceneObject& parent) {
  SceneObject& toggle = engine::ui::CreateUIObject("HelpToggle", &parent.GetTransform());
  form::Place(toggle, {0, 0}, {20, 20}, {0.5f, 0.5f});
  toggle.AddComponent<engine::ui::Image>()->SetColor(kHelpDot);
  auto* element = toggle.AddComponent<engine::ui::LayoutElement>();
  element->preferredWidth = element->minWidth = 20;
  element->preferredHeight = element->minHeight = 20;
  auto* item = toggle.AddComponent<FAQToggleItem>();
  SceneObject& marker = engine::ui::CreateUIObject("HighLight", &toggle.GetTransform());
  HelpStretch(marker, {0, 0}, {1, 1});
  auto* markerImage = marker.AddComponent<engine::ui::Image>();
  markerImage->SetColor(kHelpAccent);
  markerImage->SetRaycastTarget(false);
  marker.SetActive(false);
  item->highLight = &marker;
  toggle.SetActive(false);
  return *item;
}

// An arrow at the window's left or right edge, middle height.
FAQScrollSlides& HelpArrow(SceneObject& parent, const char* name, const char* glyph, bool left, FAQToggleSelection& selection) {
  SceneObject& arrow = engine::ui::CreateUIObject(name, &parent.GetTransform());
  form::Place(arrow, {left ? 4.0f : -4.0f, 0}, {32, 64}, {left ? 0.0f : 1.0f, 0.5f});
  arrow.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.94f, 0.96f, 1));
  SceneObject& label = engine::ui::CreateUIObject("Text", &arrow.GetTransform());
  HelpStretch(label, {0, 0}, {1, 1});
  auto* text = label.AddComponent<engine::ui::Text>();
  text->fontSize = 24;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(kHelpInk);
  text->SetRaycastTarget(false);
  text->SetText(glyph);
  auto* scroll = arrow.AddComponent<FAQScrollSlides>();
  scroll->toggleSelection = &selection;
  return *scroll;
}

// A cross outside `window`'s upper left or right corner.
SceneObject& HelpCloseMark(SceneObject& parent, const char* name, SceneObject& window, bool right) {
  const engine::Vector2 half = engine::ui::RectTransform::Of(window)->GetSizeDelta() * 0.5f;
  SceneObject& mark = engine::ui::CreateUIObject(name, &parent.GetTransform());
  form::Place(mark, {right ? half.x + 24 : -half.x - 24, half.y - 16}, {32, 32}, {0.5f, 0.5f});
  auto* text = mark.AddComponent<engine::ui::Text>();
  text->fontSize = 28;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(1, 1, 1, 1));
  text->SetRaycastTarget(false);
  text->SetText("×");
  return mark;
}

SceneObject& HelpButton(SceneObject& parent, const char* label, engine::Vector2 at, std::function<void()> click) {
  SceneObject& button = CreateLabelledButton(parent, label, at, {1, 1});
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(click));
  return button;
}

// The panel's own start-up step subscribes it to the downloads' outcome, so it starts shown and is
// put away once that step has run.
// Until then its canvas neither draws nor takes the pointer.
engine::Task PutTheHelpAway(engine::Handle<FAQPanelEnter> panel, engine::Handle<FAQToggleGenerator> generator,
                            engine::Handle<engine::ui::Canvas> canvas) {
  co_await engine::WaitUntil([panel, generator] {
    return !panel.Exists() || !generator.Exists() || !generator->onFaqLoaded.Empty();
  });
  if (panel.Exists() && !panel->showen && panel->panel.Exists()) panel->panel->SetActive(false);
  if (canvas.Exists()) canvas->SetEnabled(true);
}

// The generator wakes once the company's configuration has come from the content server: its
// start-up step then asks for the planner's set. The start-up download goes unasked, so when it
// cannot come the manual is not pressed on the person at start; a content server that gave no
// configuration is not asked at all, and the set is asked for when the person opens the help.
engine::Task WakeTheHelpSets(engine::Handle<SceneObject> generator, engine::Handle<FAQPanelEnter> panel) {
  co_await engine::WaitUntil([] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return !loader || loader->MainConfigLoaded;
  });
  const CatalogLoader* loader = CatalogLoader::Instance();
  if (!generator.Exists() || generator->ActiveSelf() || (loader && !loader->MainConfigRead())) co_return;
  if (panel.Exists()) panel->notOpenPdf = true;
  generator->SetActive(true);
}

}  // namespace

FAQToggleGenerator& InstallHelpSlides(StartScene& /*scene*/) {
  constexpr float kWidth = 760, kHeight = 560;
  SceneObject& canvasObject = engine::ui::CreateUIObject("HelpCanvas", nullptr);
  auto* helpCanvas = canvasObject.AddComponent<engine::ui::Canvas>();
  helpCanvas->SetSortingOrder(27);
  helpCanvas->SetEnabled(false);
  HelpStretch(canvasObject, {0, 0}, {1, 1});
  SceneObject& blocker = engine::ui::CreateUIObject("HelpClickBlocker", &canvasObject.GetTransform());
  HelpStretch(blocker, {0, 0}, {1, 1});
  blocker.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  blocker.AddComponent<HelpClickBlocker>();
  blocker.SetActive(false);
  SceneObject& root = engine::ui::CreateUIObject("HelpPanel", &canvasObject.GetTransform());
  HelpStretch(root, {0, 0}, {1, 1});
  root.AddComponent<HelpClickGuard>()->blocker = &blocker;

  // Behind the window: the dimming overlay, and the closing area over the rest of the screen,
  // which clears the overlay while the pointer is over it.
  SceneObject& fog = engine::ui::CreateUIObject("HelpFog", &root.GetTransform());
  HelpStretch(fog, {0, 0}, {1, 1});
  auto* fogImage = fog.AddComponent<engine::ui::Image>();
  fogImage->SetColor(engine::Color(0, 0, 0, 0.45f));
  fogImage->SetRaycastTarget(false);
  SceneObject& closeArea = engine::ui::CreateUIObject("HelpCloseArea", &root.GetTransform());
  HelpStretch(closeArea, {0, 0}, {1, 1});
  closeArea.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  auto* exit = closeArea.AddComponent<FAQExitHelper>();
  exit->panel = &root;
  exit->fog = fogImage;

  SceneObject& window = engine::ui::CreateUIObject("HelpWindow", &root.GetTransform());
  form::Place(window, {0, 0}, {kWidth, kHeight}, {0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* panel = window.AddComponent<FAQPanelEnter>();
  panel->panel = &root;
  form::Label(window, "Title", "Помощь", {20, 14}, {300, 30}, 18, kHelpInk);

  // Shown only while a set is loaded: the slides, the toggles and the arrows.
  SceneObject& content = engine::ui::CreateUIObject("HelpContent", &window.GetTransform());
  HelpStretch(content, {0, 0}, {1, 1});
  auto* selection = content.AddComponent<FAQToggleSelection>();
  selection->faqPanel = panel;
  SceneObject& slides = engine::ui::CreateUIObject("HelpSlides", &content.GetTransform());
  engine::ui::RectTransform& slidesRect = HelpStretch(slides, {0, 0}, {1, 1});
  SceneObject& toggles = engine::ui::CreateUIObject("HelpToggles", &content.GetTransform());
  form::Place(toggles, {0, 18}, {kWidth - 240, 24}, {0.5f, 0});
  auto* row = toggles.AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 12;
  row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  FAQToggleItem& toggleTemplate = HelpToggleTemplate(window);
  FAQScrollSlides& left = HelpArrow(content, "LeftSlide", "<", true, *selection);
  HelpArrow(content, "RightSlide", ">", false, *selection);
  panel->leftButton = &left.GetSceneObject();
  left.GetSceneObject().SetActive(false);

  // The video channel and the online manual, top right.
  HelpButton(window, "Руководство", {-84, -32}, [p = engine::Handle<FAQPanelEnter>(panel)] {
    if (p.Exists()) p->OpenPdfFAQ();
  });
  HelpButton(window, "Видео", {-206, -32}, [p = engine::Handle<FAQPanelEnter>(panel)] {
    if (p.Exists()) p->ShowByButton();
  });
  // Beside the window's upper corners, two crosses tell that a click there closes the help; they
  // go while the pointer is over the window.
  panel->buttons = {engine::Handle<SceneObject>(&HelpCloseMark(root, "HelpCloseMarkLeft", window, false)),
                    engine::Handle<SceneObject>(&HelpCloseMark(root, "HelpCloseMarkRight", window, true))};

  // Asleep until the company's configuration is in (the server configuration may move the
  // resources folder): see WakeTheHelpSets.
  SceneObject& generatorObject = *SceneObject::Create("FAQToggleGenerator");
  generatorObject.SetActive(false);
  auto* generator = generatorObject.AddComponent<FAQToggleGenerator>();
  generator->ToggleImage = &toggleTemplate;
  generator->faqPanel = &slidesRect;
  generator->togglePanel = &engine::ui::EnsureRectTransform(toggles);
  generator->fAQPanelEnter = panel;
  generator->container = &content;
  generator->FAQToggleSelection = selection;
  generator->folder = kHelpSlidesFolder;
  panel->fAQToggleGenerator = generator;
  content.SetActive(false);
  engine::World::Current().AlwaysAliveHost().StartTask(
      WakeTheHelpSets(engine::Handle<SceneObject>(&generatorObject), engine::Handle<FAQPanelEnter>(panel)));
  engine::World::Current().AlwaysAliveHost().StartTask(
      PutTheHelpAway(engine::Handle<FAQPanelEnter>(panel), engine::Handle<FAQToggleGenerator>(generator),
                     engine::Handle<engine::ui::Canvas>(helpCanvas)));

  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  if (ShowupMenuConfigGroup* common = config ? config->GetShowupMenuConfig("CommonButton") : nullptr) {
    ShowupMenuConfigItem item;
    item.id = "HelpSlidesButton";
    item.name = "Помощь";
    item.clickedEvent->AddListener([p = engine::Handle<FAQPanelEnter>(panel), s = engine::Handle<FAQToggleSelection>(selection),
                                    g = engine::Handle<FAQToggleGenerator>(generator),
                                    c = engine::Handle<engine::ui::Canvas>(helpCanvas),
                                    t = engine::Handle<engine::ui::RectTransform>(&engine::ui::EnsureRectTransform(toggles))] {
      if (!p.Exists()) return;
      if (c.Exists()) c->SetEnabled(true);
      // A set that is not in yet (or whose download failed) is asked for again; its outcome
      // closes the panel and offers the manual when it cannot come.
      if (g.Exists() && !g->IsReadyToShow()) {
        g->GetSceneObject().SetActive(true);
        g->SwitchFAQPanel(g->currentFAQ);
      }
      p->Show();
      // The toggles are collected while the panel is on the screen: the set may have been
      // switched while it was put away. The help opens on the set's first slide.
      if (s.Exists()) s->InitItens();
      // Toggles made while the panel was put away are laid out now it shows.
      if (t.Exists()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*t);
    });
    // After «Что нового».
    auto at = common->items.begin();
    while (at != common->items.end() && at->id != "ChangelogButton") ++at;
    common->items.insert(at == common->items.end() ? at : at + 1, std::move(item));
  }
  return *generator;
}

}  // namespace DuduverudIzeriv

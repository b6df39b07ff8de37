/*
 * Builds the console and error report windows in code, connects them to a ConsolePanelManager and
 * adds their two rows to the main menu. InstallConsoleWindows drives it in a fixed order: both
 * views first, then the manager that refers to them, then the console's buttons, which need both,
 * and last the menu rows. Clicks reach the manager or a view through handles checked at click
 * time, so a listener that outlives its target does nothing.
 */
#include "core/app/ConsoleWindows.h"

#include <functional>
#include <string>
#include <utility>

#include "core/shell/ConsolePanelItemView.h"
#include "core/shell/ConsolePanelManager.h"
#include "core/shell/ConsolePanelView.h"
#include "core/shell/ErrorReportPopupView.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/BugReportController.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;

const engine::Color kWindow(1, 1, 1, 1), kInk(0.12f, 0.12f, 0.14f, 1), kList(0.96f, 0.96f, 0.97f, 1);

engine::ui::Text& ConsoleLabel(SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                               engine::Vector2 size, int fontSize = 14) {
  return form::Label(parent, name, text, at, size, fontSize, kInk);
}

// A labelled button at `at` (y down) from the window's top-left corner.
SceneObject& WindowButton(SceneObject& window, const char* label, engine::Vector2 at) {
  // Callers measure y downwards while the UI's y axis points up, hence the sign change: {20, 414}
  // becomes (20, -414) from the top-left anchor.
  SceneObject& o = CreateLabelledButton(window, label, {at.x, -at.y}, {0, 1});
  // With the pivot in the top-left corner too, the given point is the button's own corner,
  // whatever its size.
  engine::ui::RectTransform::Of(o)->SetPivot({0, 1});
  return o;
}

// A window of `size` in the middle of the screen, on a canvas of its own at `order`.
SceneObject& CentredWindow(const char* canvasName, const char* name, engine::Vector2 size, int order) {
  // Having a canvas per window lets the order decide which covers which: the report uses 29 and
  // the console 28, so a report opened from the console appears over it.
  SceneObject& canvasObject = engine::ui::CreateUIObject(canvasName, nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(order);
  SceneObject& window = engine::ui::CreateUIObject(name, &canvasObject.GetTransform());
  form::Place(window, {0, 0}, size, {0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(kWindow);
  return window;
}

// One row of the console: the message over the list's width, its count at the right.
ConsolePanelItemView& RowTemplate(SceneObject& holder, float width) {
  // For the list's width of 680 the message spans 6 to 622 and the count 628 to 674, which leaves
  // gaps of 6 between them and at the right edge. Changing one of these offsets means changing the
  // others.
  SceneObject& row = form::Block(holder, "ConsoleRow", {0, 0}, {width, 36});
  auto* element = row.AddComponent<engine::ui::LayoutElement>();
  element->preferredHeight = element->minHeight = 36;
  auto* item = row.AddComponent<ConsolePanelItemView>();
  engine::ui::Text& text = ConsoleLabel(row, "Message", "", {6, 0}, {width - 64, 36}, 12);
  text.alignment = engine::ui::TextAnchor::UpperLeft;
  item->text = &text;
  engine::ui::Text& count = ConsoleLabel(row, "Count", "1", {width - 52, 0}, {46, 36}, 12);
  count.alignment = engine::ui::TextAnchor::MiddleRight;
  item->countText = &count;
  return *item;
}

ConsolePanelView& BuildConsoleView() {
  constexpr float kWidth = 720, kHeight = 470, kListWidth = kWidth - 40;
  SceneObject& window = CentredWindow("ConsoleCanvas", "ConsolePanel", {kWidth, kHeight}, 28);
  auto* view = window.AddComponent<ConsolePanelView>();
  view->panel = &window;
  ConsoleLabel(window, "Title", "Консоль", {20, 12}, {300, 30}, 18);

  SceneObject& viewport = form::Block(window, "Viewport", {20, 52}, {kListWidth, 340});
  viewport.AddComponent<engine::ui::Image>()->SetColor(kList);
  viewport.AddComponent<engine::ui::Mask>();
  // The content starts with no height and the size fitter below stretches it to its rows. Ten rows
  // take 10 * 36 + 9 * 2 = 378, more than the viewport's 340, and from about there the list has
  // something to scroll.
  SceneObject& content = form::Block(viewport, "Content", {0, 0}, {kListWidth, 0});
  auto* layout = content.AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = 2;
  // The group positions the rows without resizing them, so they keep the width and the height of
  // 36 given by RowTemplate.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  content.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport.AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::ui::RectTransform::Of(content);
  scroll->horizontal = false;
  view->layout = &content.GetTransform();
  // The template stays under a hidden holder: its copies are made active.
  SceneObject& holder = form::Block(window, "Templates", {0, 0}, {0, 0});
  holder.SetActive(false);
  view->itemViewTemplate = &RowTemplate(holder, kListWidth);
  return *view;
}

ErrorReportPopupView& BuildReportView() {
  constexpr float kWidth = 560, kHeight = 330;
  SceneObject& window = CentredWindow("BugReportCanvas", "BugReportPopup", {kWidth, kHeight}, 29);
  auto* view = window.AddComponent<ErrorReportPopupView>();
  view->panel = &window;
  // Read once while the window is built, so a controller created afterwards is not picked up here.
  view->client = BugReportController::Instance();
  ConsoleLabel(window, "Title", "Сообщить об ошибке", {20, 12}, {400, 30}, 18);
  ConsoleLabel(window, "DescriptionTitle", "Опишите, что случилось", {20, 50}, {400, 22});
  // The input helper is passed a negative y, unlike the labels around it, which are passed
  // positive ones. The 76 leaves a small gap after the caption, which ends at 50 + 22 = 72.
  engine::ui::InputField& description = form::AddInput(window, "Description", {20, -76}, {kWidth - 40, 36}, kInk);
  // A field that stands out of the white window.
  if (auto* face = description.GetSceneObject().GetComponent<engine::ui::Image>()) face->SetColor(kList);
  view->inputField = &description;
  engine::ui::Text& exception = ConsoleLabel(window, "ExceptionText", "", {20, 122}, {kWidth - 40, 120}, 12);
  exception.alignment = engine::ui::TextAnchor::UpperLeft;
  exception.SetColor(engine::Color(0.8f, 0.1f, 0.1f, 1));
  view->exceptionText = &exception;
  const engine::Handle<ErrorReportPopupView> self(view);
  SceneObject& picture = WindowButton(window, "Приложить снимок", {20, kHeight - 56});
  picture.SetName("ScreenshotButton");
  engine::ui::Image& attached = AddLitFace(picture, false);
  picture.AddComponent<engine::ui::Button>()->onClick.AddListener([self, face = engine::Handle<engine::ui::Image>(&attached)] {
    if (!self.Exists()) return;
    // The mark is set from the data present after the refresh, not from the click, so an attempt
    // that leaves no picture, or an empty one, also leaves the button unlit.
    self->RefreshScreenshotData();
    if (face.Exists()) face->SetEnabled(self->screenshotData && !self->screenshotData->empty());
  });
  SceneObject& send = WindowButton(window, "Отправить", {kWidth - 230, kHeight - 56});
  send.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnClickSend();
  });
  SceneObject& close = WindowButton(window, "Закрыть", {kWidth - 110, kHeight - 56});
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self, face = engine::Handle<engine::ui::Image>(&attached)] {
    // The mark belongs to this button's face and not to the view, so it is switched off here
    // separately from Hide.
    if (face.Exists()) face->SetEnabled(false);
    if (self.Exists()) self->Hide();
  });
  // Its picture's mark goes with the rest of the report whenever the window closes.
  send.GetComponent<engine::ui::Button>()->onClick.AddListener([face = engine::Handle<engine::ui::Image>(&attached)] {
    // This second listener on the same button is added after the one that calls OnClickSend, so
    // the send starts first. The mark goes off with the click and does not depend on the outcome.
    if (face.Exists()) face->SetEnabled(false);
  });
  return *view;
}

void AddConsoleButtons(SceneObject& window, ConsolePanelManager& manager, ConsolePanelView& view) {
  const engine::Handle<ConsolePanelManager> m(&manager);
  const engine::Handle<ConsolePanelView> v(&view);
  // Repeats the console window's height of 470 from BuildConsoleView, so the two must change
  // together. The row then starts at 414, below the list that ends at 52 + 340 = 392.
  constexpr float kRow = 470 - 56;
  SceneObject& errors = WindowButton(window, "Только ошибки", {20, kRow});
  engine::ui::Toggle& errorsOnly = AddPressedFace(errors, false);
  // The toggle passes its new state along, so the manager is told which mode to take and does not
  // have to flip a flag of its own.
  errorsOnly.onValueChanged.AddListener([m](bool on) {
    if (m.Exists()) m->ToggleErrorsOnly(on);
  });
  WindowButton(window, "Очистить", {160, kRow}).AddComponent<engine::ui::Button>()->onClick.AddListener([m] {
    if (m.Exists()) m->ClearLogs();
  });
  WindowButton(window, "Сохранить в файл", {260, kRow}).AddComponent<engine::ui::Button>()->onClick.AddListener([m] {
    if (m.Exists()) m->SaveLogsOnDisk();
  });
  WindowButton(window, "Сообщить об ошибке", {420, kRow}).AddComponent<engine::ui::Button>()->onClick.AddListener([m] {
    if (m.Exists()) m->ShowBugReport();
  });
  WindowButton(window, "Закрыть", {610, kRow}).AddComponent<engine::ui::Button>()->onClick.AddListener([v] {
    if (v.Exists()) v->Hide();
  });
}

ShowupMenuConfigItem MenuRow(const char* id, const char* name, std::function<void()> click) {
  ShowupMenuConfigItem item;
  item.id = id;
  item.name = name;
  item.clickedEvent->AddListener(std::move(click));
  return item;
}

}  // namespace

// The windows are installed even when the menu configuration or its group is missing; just the
// menu rows are left out then, and the returned manager still works.
ConsolePanelManager& InstallConsoleWindows(StartScene&) {
  ConsolePanelView& console = BuildConsoleView();
  ErrorReportPopupView& report = BuildReportView();
  // Made on an inactive object so that its fields are set when it wakes and starts the capture.
  SceneObject& holder = *SceneObject::Create("Console");
  holder.SetActive(false);
  auto* manager = holder.AddComponent<ConsolePanelManager>();
  manager->consolePanelView = &console;
  manager->bugReport = &report;
  AddConsoleButtons(console.GetSceneObject(), *manager, console);
  holder.SetActive(true);
  // Both windows are built active and hidden here, after the manager has woken with its views set,
  // so that neither is on screen at the start.
  console.GetSceneObject().SetActive(false);
  report.GetSceneObject().SetActive(false);

  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  if (ShowupMenuConfigGroup* common = config ? config->GetShowupMenuConfig("CommonButton") : nullptr) {
    const engine::Handle<ConsolePanelView> c(&console);
    const engine::Handle<ConsolePanelManager> m(manager);
    // After «Новости», before «Свернуть» and «Выход».
    auto at = common->items.begin() + (common->items.empty() ? 0 : 1);
    // The offset is 0 for an empty list, since stepping past its beginning would be invalid, and 1
    // otherwise. Inserting may reallocate the vector, so the iterator is taken again from the
    // result. A list A, B, C becomes A, Console, B, C.
    at = common->items.insert(at, MenuRow("ConsoleButton", "Консоль", [c] {
      if (c.Exists()) c->Show();
    }));
    // Because the iterator now points at the console row, the next position puts this one directly
    // after it: A, Console, BugReport, B, C. It opens the window through the manager, as the
    // console's own button does, not by showing the view directly.
    common->items.insert(at + 1, MenuRow("BugReportButton", "Сообщить об ошибке", [m] {
      if (m.Exists()) m->ShowBugReport();
    }));
  }
  return *manager;
}

}  // namespace DuduverudIzeriv

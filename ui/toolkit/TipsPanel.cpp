/*
 * Builds the whole tips card in code: a canvas, a hidden card on it, one page object per text,
 * three buttons, and a controller tied to the view. The position of a text in kTipTexts is also
 * its index in the view's items, and that index is what TipsController selects by. The caller gets
 * the controller, which opens the card later.
 */
#include "ui/toolkit/TipsPanel.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/StepsAsideFromRightEdge.h"

namespace DuduverudIzeriv {

namespace {

// The order is fixed by TipsController's tipsDictionary, which names pages by index: "wall" is 3,
// the text about clicking a wall. A text inserted in the middle shifts the later topics.
// Neighbouring literals join into one tip, so a lost comma would merge two tips and leave a null
// pointer at the end of the table.
constexpr const char* kTipTexts[kTipPageCount] = {
    "Сетка помогает ставить стены и мебель ровно: предметы привязываются к её клеткам. Вид сетки "
    "выбирается в настройках.",
    "Нарисуйте стены комнаты на плане в 2D, затем перейдите в 3D, чтобы увидеть комнату и расставить "
    "мебель.",
    "Светильники ставятся из каталога, как мебель. Время суток и солнце меняются на панели «Время».",
    "Щёлкните по стене, чтобы изменить её длину, толщину и материал.",
    "Перетащите карточку из каталога в комнату, чтобы поставить предмет; «Вид» на карточке показывает "
    "его ближе.",
    "Кухни и шкафы собираются из модулей: выберите набор и меняйте его модули в его режиме.",
    "Перетащите текстуру из раздела «Текстуры» на стену, пол или предмет, чтобы сменить его отделку.",
};

const engine::Color kCard(1, 1, 1, 0.97f), kInk(0.12f, 0.12f, 0.14f, 1), kTitleInk(0.2f, 0.4f, 0.75f, 1);

engine::ui::Text& CardText(engine::SceneObject& parent, const char* name, const char* text, engine::Vector2 at,
                           engine::Vector2 size, int fontSize) {
  engine::SceneObject& o = form::Block(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->SetColor(kInk);
  // The text takes no pointer hits, so they reach whatever lies beneath it.
  label->SetRaycastTarget(false);
  return *label;
}

engine::ui::Button& CardButton(engine::SceneObject& card, const char* label, engine::Vector2 at) {
  engine::SceneObject& o = CreateLabelledButton(card, label, at, {1, 0});
  // With the pivot in the button's bottom right corner, `at` places that corner: {-10, 8} is 10
  // units left and 8 up from the card's own corner, whatever the width of the label.
  engine::ui::RectTransform::Of(o)->SetPivot({1, 0});
  return *o.AddComponent<engine::ui::Button>();
}

}  // namespace

// An index outside the table gives an empty text, not null, so the result can be used as a string
// without a check.
const char* TipPageText(int page) { return page >= 0 && page < kTipPageCount ? kTipTexts[page] : ""; }

TipsController& BuildTipsPanel() {
  // Over the screens and their windows, under the tooltip: a tip never hides the name of a control.
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("TipsCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(85);
  engine::SceneObject& card = engine::ui::CreateUIObject("TipsView", &canvasObject.GetTransform());
  // Low on the right, above the camera panel and the quick buttons' row.
  constexpr float kWidth = 330, kHeight = 132;
  // The card must be placed before StepsAsideFromRightEdge is added, because that component's
  // first Step takes the position it finds as the card's home.
  form::Place(card, {-10, kRightSlotBottomMargin + 10}, {kWidth, kHeight}, {1, 0});
  card.AddComponent<engine::ui::Image>()->SetColor(kCard);
  // Beside a panel open down the right edge, never over its rows.
  card.AddComponent<StepsAsideFromRightEdge>();
  card.SetActive(false);
  auto* view = card.AddComponent<TipsView>();
  engine::ui::Text& title = CardText(card, "Title", "Подсказка", {12, 8}, {kWidth - 24, 20}, 14);
  title.SetColor(kTitleInk);
  // Page objects are named from Tip1 but indexed from 0, so Tip4 is items[3]. The page width of
  // 306 leaves 12 units on both sides of the 330 wide card.
  for (int page = 0; page < kTipPageCount; ++page) {
    engine::SceneObject& pageObject = form::Block(card, "Tip" + std::to_string(page + 1), {12, 30}, {kWidth - 24, 56});
    CardText(pageObject, "Text", kTipTexts[page], {0, 0}, {kWidth - 24, 56}, 13);
    view->items.emplace_back(pageObject.AddComponent<TipItem>());
    // Pages start hidden, so opening the card does not show all the texts on top of each other.
    pageObject.SetActive(false);
  }
  // The listeners keep a handle, not the raw pointer, and check it on each click because the view
  // may be gone by then.
  engine::Handle<TipsView> handle(view);
  CardButton(card, "Закрыть", {-10, 8}).onClick.AddListener([handle] {
    if (handle.Exists()) handle->ClosePanel();
  });
  CardButton(card, "Далее", {-96, 8}).onClick.AddListener([handle] {
    if (handle.Exists()) handle->NextTip();
  });
  CardButton(card, "Назад", {-170, 8}).onClick.AddListener([handle] {
    if (handle.Exists()) handle->PreviousTip();
  });

  // The controller sits on the canvas object, not on the card: the card is inactive while no tip
  // is shown, and OnUpdate has to keep running then to time the next one.
  auto* controller = canvasObject.AddComponent<TipsController>();
  // The view, its pages and showTips must all be in place before the controller's OnStart, which
  // counts the pages once and subscribes to the closing event.
  controller->tipsView = view;
  controller->showTips = true;
  return *controller;
}

}  // namespace DuduverudIzeriv

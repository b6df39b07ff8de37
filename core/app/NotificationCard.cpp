/*
 * Builds the notification card from code: a background, a title, a description and two buttons,
 * all wired to one NotificationPopupView. The builder only creates and connects the parts; the
 * button clicks go to the view, which the caller gets back by reference.
 */
#include "core/app/NotificationCard.h"

#include "core/shell/NotificationPopupView.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

// The label ignores raycasts, so it does not catch clicks meant for what lies behind it. The
// card's object owns the returned text.
engine::ui::Text& CardLine(engine::SceneObject& card, const char* name, engine::Vector2 at, engine::Vector2 size,
                           int fontSize, engine::Color ink) {
  engine::SceneObject& o = form::Block(card, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(ink);
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

NotificationPopupView& BuildNotificationCard(engine::SceneObject& canvasObject) {
  // The text rows are 300 - 24 = 276 wide, which leaves a margin of 12 on each side.
  constexpr float kWidth = 300, kHeight = 104;
  engine::SceneObject& card = engine::ui::CreateUIObject("NotificationPopup", &canvasObject.GetTransform());
  // Under the top rows at the right, above the camera menu's handle.
  form::Place(card, {-10, -68}, {kWidth, kHeight}, {1, 1});
  card.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.97f));
  auto* view = card.AddComponent<NotificationPopupView>();
  view->canvasGroup = card.AddComponent<engine::ui::CanvasGroup>();
  // Starts fully transparent, so that the first showing has something to fade in from.
  view->canvasGroup->alpha = 0;
  view->titleText = &CardLine(card, "Title", {12, 8}, {kWidth - 24, 22}, 14, engine::Color(0.2f, 0.4f, 0.75f, 1));
  view->descriptionText = &CardLine(card, "Description", {12, 32}, {kWidth - 24, 22}, 13, engine::Color(0.12f, 0.12f, 0.14f, 1));
  const engine::Handle<NotificationPopupView> self(view);
  engine::SceneObject& close = CreateLabelledButton(card, "Закрыть", {-10, 8}, {1, 0});
  // With the pivot in the button's lower right corner, its right edge stays at the given offset
  // however wide the label makes it.
  engine::ui::RectTransform::Of(close)->SetPivot({1, 0});
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnCloseButton();
  });
  // Its right edge lies 90 units left of the close button's, so a close label wider than that
  // would overlap it.
  engine::SceneObject& select = CreateLabelledButton(card, "Посмотреть", {-100, 8}, {1, 0});
  engine::ui::RectTransform::Of(select)->SetPivot({1, 0});
  select.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnSelectButton();
  });
  card.SetActive(false);
  return *view;
}

}  // namespace DuduverudIzeriv

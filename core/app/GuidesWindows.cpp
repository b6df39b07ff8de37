/*
 * Builds the guide cards on a canvas of their own and the controllers that drive them under a
 * separate "Guides" object. The card is made first, then the controller that points at it, and the
 * buttons last, since their listeners need both. The manager receives the finished guide objects
 * before the whole group is switched on.
 */
#include "core/app/GuidesWindows.h"


#include "core/shell/GuidesManager.h"
#include "core/shell/PriceGuideController.h"
#include "core/shell/PriceGuideView.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;

// The label takes no pointer hits, so text never blocks what lies under it.
engine::ui::Text& GuideText(SceneObject& parent, const char* name, const char* text, engine::Vector2 at,
                            engine::Vector2 size, int fontSize) {
  SceneObject& o = form::Block(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
  label->SetRaycastTarget(false);
  return *label;
}

// The price guide's card in the middle of the screen.
PriceGuideView& BuildPriceGuideView(SceneObject& canvasObject) {
  constexpr float kWidth = 440, kHeight = 190;
  SceneObject& card = engine::ui::CreateUIObject("PriceGuideView", &canvasObject.GetTransform());
  form::Place(card, {0, 0}, {kWidth, kHeight}, {0.5f, 0.5f});
  card.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.98f));
  auto* view = card.AddComponent<PriceGuideView>();
  // The text block leaves the card's lowest 56 units to the buttons: 190 - 56 = 134, and the
  // longer text ends at 48 + 80 = 128.
  SceneObject& online = form::Block(card, "OnlineGuide", {0, 0}, {kWidth, kHeight - 56});
  GuideText(online, "Title", "Цены и смета", {20, 14}, {kWidth - 40, 26}, 18);
  GuideText(online, "Text",
            "Цена каждого предмета видна на его карточке в каталоге. Смета комнаты собирается в «Смета», "
            "свой прайс загружается в «Цены».",
            {20, 48}, {kWidth - 40, 80}, 14);
  view->onlineGuide = &online;
  card.SetActive(false);
  return *view;
}

// The buttons live under the canvas and the controller under "Guides", so either may be destroyed
// first; the listeners hold a handle and do nothing once the controller is gone.
void AddPriceGuideButtons(PriceGuideView& view, PriceGuideController& guide) {
  SceneObject& card = view.GetSceneObject();
  const engine::Handle<PriceGuideController> g(&guide);
  SceneObject& never = CreateLabelledButton(card, "Больше не показывать", {20, 14}, {0, 0});
  engine::ui::RectTransform::Of(never)->SetPivot({0, 0});
  // The toggle's state is passed on as it is, so releasing it reports false to the controller.
  AddPressedFace(never, false).onValueChanged.AddListener([g](bool on) {
    if (g.Exists()) g->DoNotShowAgain(on);
  });
  // Anchor and pivot share the lower right corner, so the right edge stays 20 units inside the
  // card whatever the label's width.
  SceneObject& ok = CreateLabelledButton(card, "Понятно", {-20, 14}, {1, 0});
  engine::ui::RectTransform::Of(ok)->SetPivot({1, 0});
  ok.AddComponent<engine::ui::Button>()->onClick.AddListener([g] {
    if (g.Exists()) g->Hide();
  });
}

}  // namespace

GuidesManager& InstallGuides(StartScene&) {
  SceneObject& canvasObject = engine::ui::CreateUIObject("GuidesCanvas", nullptr);
  // Order 24 keeps the guides below the help window's canvas, which uses 27.
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(24);
  PriceGuideView& priceView = BuildPriceGuideView(canvasObject);
  // Made inactive so that each wakes with its parts set.
  SceneObject& root = *SceneObject::Create("Guides");
  root.SetActive(false);
  SceneObject& priceObject = *SceneObject::Create("PriceGuide");
  // Parented before the controller is added: under the inactive root the new component cannot wake
  // early.
  priceObject.GetTransform().SetParent(&root.GetTransform(), false);
  auto* price = priceObject.AddComponent<PriceGuideController>();
  price->priceGuideView = &priceView;
  AddPriceGuideButtons(priceView, *price);
  // The graphics guide's view is never shown: it only asks which version the device runs.
  SceneObject& graphicsView = engine::ui::CreateUIObject("GraphicsGuideView", &canvasObject.GetTransform());
  graphicsView.SetActive(false);
  SceneObject& graphicsObject = *SceneObject::Create("GraphicsGuide");
  graphicsObject.GetTransform().SetParent(&root.GetTransform(), false);
  graphicsObject.AddComponent<GraphicsGuideController>()->graphicsGuideView = graphicsView.AddComponent<GraphicsGuideView>();
  auto* manager = root.AddComponent<GuidesManager>();
  manager->priceGuide = &priceObject;
  // The price guide comes first in the list, and is the same object as priceGuide.
  manager->guides = {&priceObject, &graphicsObject};
  root.SetActive(true);
  return *manager;
}

}  // namespace DuduverudIzeriv

#include "ui/catalog/CatalogWidgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/catalog/CatalogCard.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace DuduverudIzeriv::catalog_widgets {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

SceneObject& Box(const std::string& name, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                 Vector2 offsetMax) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return o;
}

SceneObject& Fill(const std::string& name, SceneObject& parent) { return Box(name, parent, {0, 0}, {1, 1}); }

ui::Image* Paint(SceneObject& o, const engine::Color& color, bool raycast) {
  auto* image = o.AddComponent<ui::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

ui::Text* Label(const std::string& name, SceneObject& parent, int size, ui::TextAnchor anchor, Vector2 anchorMin,
                Vector2 anchorMax, float inset) {
  SceneObject& o = Box(name, parent, anchorMin, anchorMax, {inset, 0}, {-inset, 0});
  auto* text = o.AddComponent<ui::Text>();
  text->fontSize = size;
  text->alignment = anchor;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  return text;
}

SceneObject& Row(const std::string& name, SceneObject& parent, float height) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = height;
  return o;
}

SceneObject& ScrollView(const std::string& name, SceneObject& parent, ui::ScrollRect*& scroll, SceneObject*& viewport) {
  SceneObject& view = Fill(name, parent);
  Paint(view, engine::Color(0.97f, 0.97f, 0.97f, 1));
  // Rows scrolled past the view's edges are cut off there, not drawn over the title above or the
  // buttons below, and take no clicks.
  view.AddComponent<ui::Mask>();
  scroll = view.AddComponent<ui::ScrollRect>();
  scroll->horizontal = false;
  viewport = &view;
  SceneObject& content = Box("Content", view, {0, 1}, {1, 1});
  auto* rect = ui::RectTransform::Of(content);
  rect->SetPivot({0.5f, 1});
  content.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = rect;
  return content;
}

SceneObject& RightEdgePanel(const std::string& canvasName, const std::string& panelName) {
  SceneObject& canvasObject = ui::CreateUIObject(canvasName, nullptr);
  canvasObject.AddComponent<ui::Canvas>();
  SceneObject& o = ui::CreateUIObject(panelName, &canvasObject.GetTransform());
  auto* rect = ui::RectTransform::Of(o);
  // From under the camera menu's handle, which stays over the panels of this edge (a row under it
  // could not be clicked), down to the bottom right corner's camera panel.
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1 - kCameraMenuFromTop});
  rect->SetPivot({1, 1});
  rect->SetOffsetMin({-8 - 340, kRightSlotBottomMargin});
  rect->SetOffsetMax({-8, -kCameraMenuHeight - 8});
  // And lower with the handle when the head of the edge's panels pushes it down.
  o.AddComponent<FollowsCameraMenu>();
  return o;
}

ui::Text* CardFace(SceneObject& card, CatalogCardParts& parts, float iconBottom, float rowTop, float inset) {
  Paint(card, engine::Color(0.9f, 0.92f, 0.95f, 1), false);
  SceneObject& icon = Box("Icon", card, {0, iconBottom}, {1, 1}, {8, 0}, {-8, -6});
  parts.icon = Paint(icon, engine::Color::White(), false);
  icon.AddComponent<ItemSpriteLoader>();
  ui::Text* name = Label("Name", card, 12, ui::TextAnchor::MiddleCenter, {0, rowTop}, {1, iconBottom}, inset);
  // A name too long for one line takes two at a smaller size rather than losing its second word.
  name->resizeTextForBestFit = true;
  name->resizeTextMinSize = 9;
  name->resizeTextMaxSize = 12;
  SceneObject& box = Box("DescriptionAndPrice", card, {0, 0}, {1, rowTop});
  parts.decriptionAndPriceContainer = &box;
  // The size over the price, each on its own line across the card: a size of three figures and a
  // price of five do not fit side by side in a card's width.
  parts.description = Label("Size", box, 10, ui::TextAnchor::MiddleCenter, {0, 0.5f}, {1, 1}, inset);
  parts.price = Label("Price", box, 12, ui::TextAnchor::MiddleCenter, {0, 0}, {1, 0.5f}, inset);
  // The title's box hangs from under the icon across the card, as tall as the name and, while
  // either is shown, the size and price: the card's title area as it is filled now.
  SceneObject& title = Box("TitleContainer", card, {0, iconBottom}, {1, iconBottom});
  ui::RectTransform::Of(title)->SetPivot({0.5f, 1});
  auto* fitter = title.AddComponent<RectTransformSizeFitter>();
  fitter->targetRect = ui::RectTransform::Of(title);
  fitter->contents = {&name->GetRectTransform(), ui::RectTransform::Of(box)};
  fitter->constrainX = true;
  parts.titleContainer = fitter;
  return name;
}

}  // namespace DuduverudIzeriv::catalog_widgets

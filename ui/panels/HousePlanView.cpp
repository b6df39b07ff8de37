#include "ui/panels/HousePlanView.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void HousePlanView::Set2DScreenshot(const Bytes& floorImage) { AddTile("Floor", floorImage); }

void HousePlanView::FillPlanView(const std::vector<std::pair<std::string, Bytes>>& screenshots) {
  for (const auto& [key, png] : screenshots) AddTile(key, png);
}

void HousePlanView::Clear() {
  for (const auto& tile : tiles_)
    if (engine::ui::RawImage* image = tile.Get()) engine::Object::Destroy(&image->GetSceneObject());
  for (const auto& view : items_)
    if (WallPlanItemView* itemView = view.Get()) engine::Object::Destroy(&itemView->GetSceneObject());
  tiles_.clear();
  items_.clear();
}

std::vector<engine::ui::RawImage*> HousePlanView::Tiles() const {
  std::vector<engine::ui::RawImage*> live;
  for (const auto& tile : tiles_) {
    if (engine::ui::RawImage* image = tile.Get()) live.push_back(image);
  }
  return live;
}

void WallPlanItemView::InitIcon(engine::Texture2D* texture) {
  engine::ui::Image* image = icon.Get();
  if (!image || !texture) return;
  const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  image->SetSprite(engine::ui::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y), {0.5f, 0.5f}));
}

void WallPlanItemView::OnCloned(const engine::CloneMap& map) {
  icon = map.Remap(icon);
  hide = map.Remap(hide);
  del = map.Remap(del);
}

void HousePlanViewItem::FillItem(std::shared_ptr<engine::ui::Sprite> floorSprite,
                                 const std::vector<std::shared_ptr<engine::ui::Sprite>>& wallSprites) {
  if (engine::ui::Image* floor = floorPlan.Get()) floor->SetSprite(std::move(floorSprite));
  engine::Transform* parent = wallsView.Get();
  if (!parent) return;
  for (const auto& sprite : wallSprites) {
    engine::SceneObject& object = engine::ui::CreateUIObject("WallImage", parent);
    engine::ui::RectTransform::Of(object)->SetSizeDelta({256, 256});
    auto* image = object.AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    images.emplace_back(image);
  }
}

void HousePlanView::AddTile(const std::string& name, const Bytes& png) {
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256, engine::TextureFormat::RGBA32, false);
  texture->SetName(name);
  texture->LoadImage(png);  // a broken picture is logged and leaves the texture blank
  engine::Transform* parent = tilesParent.IsNull() ? &GetTransform() : tilesParent.Get();
  if (const WallPlanItemView* templateItem = item.Get()) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(templateItem->GetSceneObject(), parent);
    copy->SetName(name);
    copy->SetActive(true);
    if (auto* view = copy->GetComponent<WallPlanItemView>()) {
      view->InitIcon(texture);
      items_.emplace_back(view);
    }
    // The tiles' layout (a grid, a list) places the new one.
    if (auto* parentRect = engine::ui::RectTransform::Of(parent->GetSceneObject()))
      engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*parentRect);
    return;
  }
  engine::SceneObject& object = engine::ui::CreateUIObject(name, parent);
  auto* image = object.AddComponent<engine::ui::RawImage>();
  image->SetTexture(texture, engine::Vector2(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())));
  tiles_.emplace_back(image);
}

}  // namespace DuduverudIzeriv

#include "ui/panels/HousePlanView.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void HousePlanView::Set2DScreenshot(const Bytes& floorImage) { AddTile("Floor", floorImage); }

void HousePlanView::FillPlanView(const std::vector<std::pair<std::string, Bytes>>& screenshots) {
  for (const auto& [key, png] : screenshots) AddTile(key, png);
}

std::vector<engine::ui::RawImage*> HousePlanView::Tiles() const {
  std::vector<engine::ui::RawImage*> live;
  for (const auto& tile : tiles_) {
    if (engine::ui::RawImage* image = tile.Get()) live.push_back(image);
  }
  return live;
}

void HousePlanView::AddTile(const std::string& name, const Bytes& png) {
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256, engine::TextureFormat::RGBA32, false);
  texture->SetName(name);
  texture->LoadImage(png);  // a broken picture is logged and leaves the texture blank
  engine::Transform* parent = tilesParent.IsNull() ? &GetTransform() : tilesParent.Get();
  engine::SceneObject& object = engine::ui::CreateUIObject(name, parent);
  auto* image = object.AddComponent<engine::ui::RawImage>();
  image->SetTexture(texture, engine::Vector2(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())));
  tiles_.emplace_back(image);
}

}  // namespace DuduverudIzeriv

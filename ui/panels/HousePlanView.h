#pragma once
// HousePlanView: the house plan window; one picture tile per floor plan or wall picture, as
// children of `tilesParent` (of its own object when not set): a copy of the `item` template when
// one is set (its icon shows the picture), else a plain picture. WallPlanItemView is such a tile;
// a wall's tile ("<room>_<wall>") opens its room in `roomView`, a HousePlanViewItem showing the
// floor's plan with that room's walls, until «Назад» (`backButton`) brings the tiles back.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Texture2D;
}
namespace engine::ui {
class Button;
class ScrollRect;
}

namespace DuduverudIzeriv {

class WallPlanItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Button> hide, del;
  // The icon shows the whole texture (pivot at its centre).
  void InitIcon(engine::Texture2D* texture);

 protected:
  // A tile copied from the template shows its picture in its own icon, not the template's.
  void OnCloned(const engine::CloneMap& map) override;
};

class HousePlanViewItem : public engine::Component {
 public:
  engine::Handle<engine::Transform> wallsView;
  engine::Handle<engine::ui::Image> floorPlan;
  std::vector<engine::Handle<engine::ui::Image>> images;
  // The floor image shows `floorSprite`; each wall sprite a new 256 × 256 image under wallsView.
  void FillItem(std::shared_ptr<engine::ui::Sprite> floorSprite,
                const std::vector<std::shared_ptr<engine::ui::Sprite>>& wallSprites);
  // Takes the wall images away and empties the floor image.
  void Clear();
};

class HousePlanView : public engine::Component {
 public:
  engine::Handle<WallPlanItemView> item;  // the tile template; none: plain pictures
  using Bytes = std::vector<std::uint8_t>;

  engine::Handle<engine::Transform> tilesParent;
  engine::Handle<HousePlanViewItem> roomView;       // one room's pictures, shown instead of the tiles
  engine::Handle<engine::SceneObject> backButton;   // shown with a room: back to the tiles
  engine::Handle<engine::ui::ScrollRect> scroll;    // scrolls the tiles or the room shown
  // The pictures by their keys ("Floor", "<room>_<wall>"), in the order they were added.
  std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Sprite>>> sprites;
  static constexpr const char* kFloorKey = "Floor";

  // Loads the PNG into a 256 by 256 texture and adds one tile showing it.
  void Set2DScreenshot(const Bytes& floorImage);
  // One tile per entry with the entry's picture.
  void FillPlanView(const std::vector<std::pair<std::string, Bytes>>& screenshots);
  void Hide() { GetSceneObject().SetActive(false); }
  // Takes every tile away (before a new run fills the view again); the tiles page shows.
  void Clear();
  // The room's page: the floor's plan and the pictures of the keys "<room>_<n>", in their order.
  void ShowRoom(const std::string& room);
  // Back from a room to the tiles.
  void ShowTiles();
  // The room shown, empty while the tiles show.
  const std::string& ShownRoom() const { return shownRoom_; }
  // The tiles added so far, in order; destroyed ones are skipped.
  std::vector<engine::ui::RawImage*> Tiles() const;

 private:
  void AddTile(const std::string& name, const Bytes& png);
  std::vector<engine::Handle<engine::ui::RawImage>> tiles_;
  std::vector<engine::Handle<WallPlanItemView>> items_;
  std::string shownRoom_;
};

}  // namespace DuduverudIzeriv

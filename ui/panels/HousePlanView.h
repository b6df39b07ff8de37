#pragma once
// HousePlanView: the house plan window; one picture tile per floor plan or wall picture, as
// children of `tilesParent` (of its own object when not set).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace DuduverudIzeriv {

class HousePlanView : public engine::Component {
 public:
  using Bytes = std::vector<std::uint8_t>;

  engine::Handle<engine::Transform> tilesParent;

  // Loads the PNG into a 256 by 256 texture and adds one tile showing it.
  void Set2DScreenshot(const Bytes& floorImage);
  // One tile per entry with the entry's picture.
  void FillPlanView(const std::vector<std::pair<std::string, Bytes>>& screenshots);
  // The tiles added so far, in order; destroyed ones are skipped.
  std::vector<engine::ui::RawImage*> Tiles() const;

 private:
  void AddTile(const std::string& name, const Bytes& png);
  std::vector<engine::Handle<engine::ui::RawImage>> tiles_;
};

}  // namespace DuduverudIzeriv

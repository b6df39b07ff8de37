#pragma once
// ICupboardGeometryBaker: the wardrobe manager's baking of a saved wardrobe into one static
// scene object, as the wardrobe room object asks for it. The wardrobe constructor implements it
// and hands it through Provider; without one no geometry is made.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ICupboardGeometryBaker {
 public:
  virtual ~ICupboardGeometryBaker() = default;
  // The baked geometry of the wardrobe a CupboardAreaData JSON text describes; null when none.
  virtual engine::SceneObject* BakeSerializedCupboardGeometry(const std::string& json) = 0;
};

}  // namespace DuduverudIzeriv

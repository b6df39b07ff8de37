#pragma once
// RODistributionGroup: lines up room objects in a row that starts at the group's position, side
// by side towards the group's left or one above the other along its up axis. Each step advances
// by the width of the object just placed plus `spacing`. When the list holds fewer objects than
// `count`, the first one is cloned through its record until the count is reached.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;

class RODistributionGroup : public engine::Component {
 public:
  enum class Aligment { Horizontal = 0, Vertical = 1 };
  using Objects = std::vector<engine::Handle<RoomObject>>;

  Aligment m_aligment = Aligment::Horizontal;
  float spacing = 0.1f;
  int count = 3;
  Objects m_objects;

  // Aligns the group's own list and replaces it by the row.
  void UpdateAligment();
  // Places the objects from `position` along `direction`; the given list itself when it is empty.
  static Objects UpdateAligment(engine::Vector3 position, engine::Vector3 direction, float spacing, int count,
                                const Objects& objects);
  // The existing objects, with clones of the first one's record up to `count`.
  static Objects TryMakeObjectsClones(int count, const Objects& objects);
};

}  // namespace DuduverudIzeriv

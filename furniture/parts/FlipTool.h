#pragma once
// FlipTool: a furniture model's own mirror along x or z (its object's local scale negated on that
// axis), reported through `onFlip` with the mirror axis. A model carries it from its bundle; a room
// object whose children hold one counts as flippable along x and z. Main thread only.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FlipTool : public engine::Component {
 public:
  engine::Event<engine::Vector3> onFlip;
  void FlipX();
  void FlipZ();
};

}  // namespace DuduverudIzeriv

#pragma once
// CupboardCoverManager: the simple room drawn around the wardrobe being edited.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CupboardCoverManager : public engine::Component {
 public:
  bool enableCoverManager = false;  // whether the cover is drawn at all
};

}  // namespace DuduverudIzeriv

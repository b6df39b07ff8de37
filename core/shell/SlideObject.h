#pragma once
// FAQType and SlideObject: the help set kinds and one loaded set's root and slides.

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

// Help set kind; its name is part of the package address.
enum class FAQType : std::int32_t { Planer = 0, Cupboard = 1 };

struct SlideObject {
  FAQType type = FAQType::Planer;
  engine::Handle<engine::SceneObject> panel;                // the set's root object
  std::vector<engine::Handle<engine::SceneObject>> slides;  // in showing order
};

}  // namespace DuduverudIzeriv

#pragma once
// FacadeAttacmentData: the attachment of a facade to a piece of furniture; so far only the side
// it is attached on.
#include <cstdint>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FacadeAttacmentData : public engine::Component {
 public:
  enum class Side : std::int32_t { Unknown = 0, Left = 1, Right = 2, Center = 3, NotDefined = 4 };
};

}  // namespace DuduverudIzeriv
